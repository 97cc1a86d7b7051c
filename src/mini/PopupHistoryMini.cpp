/*
 * Draws the winners' page from its body: the tabs and the grid first, then five headers and the
 * rows, where index c means the same column in headers and xs.
 */
#include "mini/PopupHistoryMini.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"

PopupHistoryMini* PopupHistoryMini::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupHistoryMini();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

bool PopupHistoryMini::drawPage(const std::string& body) {
  const auto rows = MiniListPages::readTopPlayers(body);
  // Tested before the first drawing call, so a body that can't be read adds nothing to the popup.
  if (!rows) return false;
  GMCommon* common = GMCommon::getInstance();
  drawTabs();
  drawGrid({{50, 750}, {250, 600}, {400, 430}, {570, 270}, {730, 50}});
  const char* headers[5] = {"minipoker_thoigian", "minipoker_taikhoan", "minipoker_dat", "minipoker_thang",
                            "minipoker_bobai"};
  const float xs[5] = {150, 320, 480, 650, 830};
  for (int c = 0; c < 5; ++c) addLabel(common->getStringforKey(headers[c]), kFontSystem2Bold, 22, xs[c], kHeaderY);
  // A short page draws only the rows it has.
  for (size_t i = 0; i < MiniListPages::rowsShown(rows->size()); ++i) {
    const TopPlayer& p = (*rows)[i];
    const float y = rowY(static_cast<int>(i));
    addLabel("25/05/2016 16:04:08", kFontSystem2Medium, 20, xs[0], y, {250, 100});
    addLabel(p.acc, kFontSystem2Medium, 22, xs[1], y);
    addLabel(GMCommon::addDot(p.money), kFontSystem2Medium, 22, xs[2], y);
    addLabel(GMCommon::addDot(p.money), kFontSystem2Medium, 22, xs[3], y);
    addLabel("No quy thuong", kFontSystem2Medium, 22, xs[4], y);
  }
  return true;
}
