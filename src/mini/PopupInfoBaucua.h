#pragma once

// The Bau Cua session history (type 5): six columns, ten rows a page, with page buttons when the
// records fill more than one page.

#include <vector>

#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"

class PopupInfoBaucua : public MiniListPopup {
 public:
  static constexpr int kTagBases[6] = {1000, 2000, 3000, 4000, 5000, 6000};

  static PopupInfoBaucua* create(GMBaseScene* scene);
  void onLoadInfoSuccess(const std::string& body) { onPageArrived(body); }
  // "1,2,3" reads "Bau,Cua,Tom"; pieces that name no face add nothing.
  static std::string convertNameById(const std::string& ids);
  // Shows records 10 p to 10 p + 9 (as many as there are) and marks button p current.
  void showPage(int page);
  int getPageCount() const { return pageCount_; }

 protected:
  PopupInfoBaucua() = default;
  int pageType() const override { return MiniListPages::kTypeSession; }
  std::string sheetKey() const override { return "baucua.plist"; }
  std::array<std::string, 2> tabKeys() const override { return {"baucua_xeng", "baucua_xu"}; }
  bool tabReturnsOnRelease() const override { return false; }
  bool drawPage(const std::string& body) override;

 private:
  std::vector<InfoPlayerBaucua> records_;
  int pageCount_ = 0;
};
