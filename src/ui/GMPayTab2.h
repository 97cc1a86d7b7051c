#pragma once

// The tab button of the large dialogs (top-up, prize shop, in-table chat): a picture with a title
// that opens the content page of its index. A tab is open exactly while its opacity is not 0.

#include <string>

#include "ui/GMImageViewFrame.h"

namespace engine {
class Label;
}

class GMPayTab2 : public GMImageViewFrame {
 public:
  static GMPayTab2* create();
  bool init() override;

  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }

  void updateDisplayedOpacity(uint8_t parentOpacity) override;

  void setTitle(const std::string& title);
  bool IsOpen() const { return getOpacity() != 0; }
  void Open() { setOpacity(255); }
  void Close() { setOpacity(0); }
  engine::Label* getTitleLabel() const { return title_; }

 protected:
  GMPayTab2() = default;

 private:
  engine::Label* title_ = nullptr;
  int index_ = 0;
};
