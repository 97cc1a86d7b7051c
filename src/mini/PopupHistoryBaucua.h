#pragma once

// The Bau Cua jackpot winners (type 4): ten rows at most of rank, account and win.

#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"

class PopupHistoryBaucua : public MiniListPopup {
 public:
  static PopupHistoryBaucua* create(GMBaseScene* scene);
  void onLoadHistorySuccess(const std::string& body) { onPageArrived(body); }

 protected:
  PopupHistoryBaucua() = default;
  int pageType() const override { return MiniListPages::kTypeJackpot; }
  std::string sheetKey() const override { return "baucua.plist"; }
  std::array<std::string, 2> tabKeys() const override { return {"baucua_xeng", "baucua_xu"}; }
  bool drawPage(const std::string& body) override;
};
