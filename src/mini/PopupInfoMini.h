#pragma once

// The mini poker's session history (type 5): session, time, room, result and bet level, ten rows
// a page, with page buttons when the records fill more than one page.

#include <vector>

#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"

class PopupInfoMini : public MiniListPopup {
 public:
  static constexpr int kTagBases[5] = {6800, 6900, 7000, 7100, 7200};

  static PopupInfoMini* create(GMBaseScene* scene);
  void onLoadInfoSuccess(const std::string& body) { onPageArrived(body); }
  void showPage(int page) { showRowsPage(page); }
  int getPageCount() const { return rowsPageCount(); }

 protected:
  PopupInfoMini() = default;
  int pageType() const override { return MiniListPages::kTypeSession; }
  std::string sheetKey() const override { return "minipoker.plist"; }
  std::array<std::string, 2> tabKeys() const override { return {"minipoker_xeng", "minipoker_xu"}; }
  bool tabReturnsOnRelease() const override { return false; }
  bool drawPage(const std::string& body) override;

 private:
  std::vector<InfoPlayer> records_;
};
