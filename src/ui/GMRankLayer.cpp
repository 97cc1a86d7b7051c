/*
 * Turns rank records into list rows: setRankData sorts them, createItem builds each row and
 * rowTexts prepares its three strings. Rows and header take their x offsets from the same
 * kColumns, so a change there moves titles and values together. A row or label that cannot be made
 * is left out without stopping the rest.
 */
#include "ui/GMRankLayer.h"

#include <algorithm>
#include <cstdio>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "ui/GMImageViewFrame.h"

bool GMRankLayer::init() {
  if (!engine::ui::ListView::init()) return false;
  setDirection(Direction::VERTICAL);
  setBounceEnabled(true);
  setContentSize({754, 303});
  setPosition(58, 58);
  return true;
}

GMRankLayer::RowTexts GMRankLayer::rowTexts(int number, const GM_RANK_DATA& row) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  std::string name = row.name;
  // A name of five bytes or fewer is replaced by "zv" and the row's id, provided the id is
  // positive.
  if (name.size() <= 5 && row.id > 0) name = "zv" + GMCommon::doubleToStr(row.id);
  return {digits, GMCommon::cutString(name, 15), GMCommon::convertMoney(row.value)};
}

void GMRankLayer::setRankData(std::vector<GM_RANK_DATA> rows) {
  // The rows are kept in the order given; only the local copy is sorted. The stable sort leaves
  // rows of equal value in that order.
  rows_ = rows;
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GM_RANK_DATA& a, const GM_RANK_DATA& b) { return a.value > b.value; });
  for (size_t i = 0; i < rows.size(); ++i) {
    // The number comes from the sorted position, so a row that cannot be built leaves a gap in the
    // numbering.
    if (GMImageViewFrame* item = createItem(static_cast<int>(i) + 1, rows[i])) pushBackCustomItem(item);
  }
}

GMImageViewFrame* GMRankLayer::createItem(int number, const GM_RANK_DATA& row) {
  GMImageViewFrame* item = GMImageViewFrame::create(kKeySysDialog, "sys_rankmid.png");
  if (!item) return nullptr;
  // Odd rows are fainter, so neighbouring rows can be told apart.
  item->setOpacity(number % 2 == 1 ? 100 : 255);
  const RowTexts texts = rowTexts(number, row);
  const float middle = item->getContentSize().height / 2;
  const std::string* values[] = {&texts.number, &texts.name, &texts.money};
  for (int c = 0; c < 3; ++c) {
    engine::Label* label = engine::Label::createWithTTF(*values[c], kFontSystem2Medium, 24);
    if (!label) continue;
    label->setPosition(kColumns[c], middle);
    item->addChild(label);
  }
  return item;
}

void GMRankLayer::addHeader(engine::Node* parent, const engine::Vec2& position, const std::string (&keys)[3],
                            float fontSize) {
  engine::Sprite* header = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_ranktop.png");
  if (!header) header = engine::Sprite::create();
  if (!header) return;
  header->setPosition(position);
  parent->addChild(header, 10);
  for (int c = 0; c < 3; ++c) {
    engine::Label* title =
        engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(keys[c]), kFontSystem2Bold, fontSize);
    if (!title) continue;
    title->setTextColor(engine::Color4B(0, 255, 239, 255));
    title->setPosition(kColumns[c], 32.5f);
    header->addChild(title);
  }
}
