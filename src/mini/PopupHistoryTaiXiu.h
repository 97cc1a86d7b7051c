#pragma once

// The Tai Xiu winners list (ranking page, type 1): ten rows at most of number, account and win.

#include <vector>

#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"

class PopupHistoryTaiXiu : public MiniListPopup {
 public:
  static PopupHistoryTaiXiu* create(GMBaseScene* scene);
  void onLoadHistorySuccess(const std::string& body) { onPageArrived(body); }

 protected:
  PopupHistoryTaiXiu() = default;
  int pageType() const override { return MiniListPages::kTypeRanking; }
  std::string sheetKey() const override { return "taixiu.plist"; }
  std::array<std::string, 2> tabKeys() const override { return {"minipoker_xeng", "minipoker_xu"}; }
  bool drawPage(const std::string& body) override;
};
