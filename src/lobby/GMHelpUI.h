#pragma once

// The help dialog of the header bar's menu: four tabs (game rules and a playing guide that unfold
// title by title, the terms of use, and six information rows, the last of which dials the
// hotline). Every text comes from the help text file by key.

#include <string>

#include "engine/base/RefVector.h"
#include "ui/GMDialogExtend.h"

class GMImageViewFrame;

class GMHelpUI : public GMDialogExtend {
 public:
  static GMHelpUI* create(GMBaseScene* scene);
  ~GMHelpUI() override;

  bool init(GMBaseScene* scene) override;
  void forceCloseWithCallBack() override;

  void initTab(int index, const std::string& caption, engine::Node* parent);
  void cbTab(engine::Node* tab);
  void initContent(engine::Node* parent);
  void initInfo(engine::Node* parent);
  GMImageViewFrame* createItemInfo(const std::string& icon, int number);
  GMImageViewFrame* createItemInfo(const std::string& icon, const std::string& label, const std::string& value);
  void cbItemInfo(int number);

  // The number the hotline row dials: its help text without blanks.
  static std::string hotline(std::string value);

  const engine::RefVector<engine::Node>& getTabs() const { return tabs_; }
  const engine::RefVector<engine::Node>& getPages() const { return pages_; }

 protected:
  GMHelpUI() = default;

 private:
  engine::RefVector<engine::Node> tabs_;
  engine::RefVector<engine::Node> pages_;
};
