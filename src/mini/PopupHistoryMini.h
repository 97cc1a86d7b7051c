#pragma once

// The mini poker's jackpot winners (type 4): time, account, bet, win and hand, a row per record
// up to ten.

#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"

class PopupHistoryMini : public MiniListPopup {
 public:
  static PopupHistoryMini* create(GMBaseScene* scene);
  void onLoadHistorySuccess(const std::string& body) { onPageArrived(body); }

 protected:
  PopupHistoryMini() = default;
  int pageType() const override { return MiniListPages::kTypeJackpot; }
  std::string sheetKey() const override { return "minipoker.plist"; }
  std::array<std::string, 2> tabKeys() const override { return {"minipoker_xeng", "minipoker_xu"}; }
  bool drawPage(const std::string& body) override;
};
