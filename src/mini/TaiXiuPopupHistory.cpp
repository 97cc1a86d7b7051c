/*
 * Shows the player's bets in two currency tables. requestDatas sends the request, and the answer
 * goes to onLoadHistorySuccess, which parses it and fills the table of the currency named in the
 * page. The tables must exist by then, so loadFinish comes first.
 */
#include "mini/TaiXiuPopupHistory.h"

#include "core/GMCommon.h"
#include "engine/render/Sprite.h"
#include "mini/TaiXiuRules.h"
#include "ui/BaseTable.h"

void TaiXiuPopupHistory::loadFinish() {
  engine::Sprite* background = addPopupBackground();
  addCurrencyTables(background, freeTable_, mainTable_);
  finishBuilding(background);
}

void TaiXiuPopupHistory::requestDatas(const std::string& address) {
  GMCommon::getInstance()->API_Minigame(address, [this](const std::string& body) { onLoadHistorySuccess(body); }, this);
}

void TaiXiuPopupHistory::onLoadHistorySuccess(const std::string& body) {
  const auto page = TaiXiuRules::readHistoryPage(body);
  if (!page) return;
  // The page's own money type picks the table, not the last request, so a late answer still lands
  // in its own currency. A type other than 0 or 1 is dropped.
  BaseTable* table = page->moneyType == 1 ? mainTable_ : page->moneyType == 0 ? freeTable_ : nullptr;
  if (!table) return;
  table->drawTable(11, 7, 40, {100, 340, 100, 100, 100, 100, 100}, {1, 1, 1, 1}, 24, 1);
  table->setDatas(TaiXiuRules::historyCells(*page), {});
  table->setTitlesWithColor({"Phiên", "Thời gian", "Cửa đặt", "Đặt", "Kết quả", "Nhận", "Hoàn"}, {0, 0, 0});
}
