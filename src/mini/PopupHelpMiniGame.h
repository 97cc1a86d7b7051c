#pragma once

// The mini poker's rules and pay table: the nine hands from best to jackpot, an example hand of
// each, and the prizes of the three rooms of a currency, one tab per currency. Draggable by a
// touch that starts on it; it sends and receives nothing.

#include <array>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Label;
}
class GMBaseScene;
class GMButtonFrame;

class PopupHelpMiniGame : public engine::Sprite {
 public:
  static constexpr int kTagClose = 888;
  static constexpr int kTagReal = 10;
  static constexpr int kTagFree = 11;

  static PopupHelpMiniGame* create(GMBaseScene* scene);
  ~PopupHelpMiniGame() override;
  void onEnter() override;
  void ondraw();
  // Shows a currency's prizes and marks its tab.
  void showTable(bool realMoney);

  const std::vector<int>& getPayTable() const { return payTable; }
  engine::Label* getPrizeLabel(int column, int row) const;
  engine::Label* getHandLabel(int row) const;

 protected:
  PopupHelpMiniGame() = default;

 private:
  GMButtonFrame* addTab(int tag, const char* frame, float x, const char* key, bool yellow, float labelShift);

  std::vector<int> payTable;
  // The prize columns' labels, rows 1 to 8; retained.
  std::vector<engine::Label*> prizeLabels1;
  std::vector<engine::Label*> prizeLabels2;
  std::vector<engine::Label*> prizeLabels3;
  std::vector<engine::Label*>& prizeColumn(size_t c) { return c == 0 ? prizeLabels1 : c == 1 ? prizeLabels2 : prizeLabels3; }
  const std::vector<engine::Label*>& prizeColumn(size_t c) const {
    return c == 0 ? prizeLabels1 : c == 1 ? prizeLabels2 : prizeLabels3;
  }
  std::vector<engine::Label*> handLabels_;
};
