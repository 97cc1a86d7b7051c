/*
 * Keeps the session records of the last page body and draws tabs, grid and headers itself, while
 * drawPagedRows lays out the rows and asks a callback for the texts of each record.
 */
#include "mini/PopupInfoMini.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"

PopupInfoMini* PopupInfoMini::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupInfoMini();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

bool PopupInfoMini::drawPage(const std::string& body) {
  auto rows = MiniListPages::readInfoPlayers(body);
  if (!rows) return false;
  // Replaced only after a successful read, and before drawPagedRows, whose callback reads it.
  records_ = std::move(*rows);
  GMCommon* common = GMCommon::getInstance();
  drawTabs();
  drawGrid({{50, 800}, {200, 600}, {400, 430}, {570, 270}, {730, 50}});
  const float xs[5] = {120, 300, 480, 650, 830};
  addLabel(common->getStringforKey("minipoker_phien"), kFontSystem2Medium, 22, xs[0], kHeaderY);
  addLabel(common->getStringforKey("minipoker_thoigian"), kFontSystem2Medium, 20, xs[1], kHeaderY, {250, 100});
  addLabel(common->getStringforKey("minipoker_phong"), kFontSystem2Medium, 22, xs[2], kHeaderY);
  addLabel(common->getStringforKey("minipoker_ketqua"), kFontSystem2Medium, 22, xs[3], kHeaderY);
  addLabel(common->getStringforKey("minipoker_muccuoc"), kFontSystem2Medium, 22, xs[4], kHeaderY);
  std::vector<SlotColumn> columns;
  for (int c = 0; c < 5; ++c) columns.push_back({xs[c], c == 1 ? 20 : 22, c == 1 ? 250.f : 183.f, kTagBases[c]});
  // The callback outlives the local rows, since later page changes may call it, so it reads the
  // member records_. Its five texts must keep the order of columns.
  drawPagedRows(columns, records_.size(), [this](size_t index) {
    const InfoPlayer& r = records_[index];
    return std::vector<std::string>{std::to_string(r.phien), formatdate(r.thoigian), std::to_string(r.phong), r.ketqua,
                                    GMCommon::addDot(r.dat)};
  });
  return true;
}
