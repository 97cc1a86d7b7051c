/*
 * Shows the ranking in two currency tables: requestDatas asks for a page, onLoadRankSuccess parses
 * the answer and fills one table. loadFinish has to run first, because it sets up both tables.
 */
#include "mini/TaiXiuPopupRank.h"

#include "core/GMCommon.h"
#include "engine/render/Sprite.h"
#include "mini/TaiXiuRules.h"
#include "ui/BaseTable.h"

void TaiXiuPopupRank::loadFinish() {
  engine::Sprite* background = addPopupBackground();
  addCurrencyTables(background, freeTable_, mainTable_);
  finishBuilding(background);
}

void TaiXiuPopupRank::requestDatas(const std::string& address) {
  GMCommon::getInstance()->API_Minigame(address, [this](const std::string& body) { onLoadRankSuccess(body); }, this);
}

void TaiXiuPopupRank::onLoadRankSuccess(const std::string& body) {
  const auto page = TaiXiuRules::readRankPage(body);
  if (!page) return;
  // Money type 1 goes to the main table and every other value to the free one, so table is not
  // tested further.
  BaseTable* table = page->moneyType == 1 ? mainTable_ : freeTable_;
  // Three widths for three columns, 940 in all; the titles below follow the same order.
  table->drawTable(11, 3, 40, {100, 420, 420}, {1, 1, 1, 1}, 24, 1);
  table->setDatas(page->cells, {});
  table->setTitlesWithColor({"Stt", "Người chơi", "Tiền"}, {0, 0, 0});
}
