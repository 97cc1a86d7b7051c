/*
 * Fills a vertical list with one button per history row, built in createItem. The rows are also
 * kept in rows_, which tells the dialog whether this currency is already loaded. An empty result
 * leaves it counted as not loaded.
 */
#include "lobby/GMHistoriesLayer.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

bool GMHistoriesLayer::init() {
  if (!engine::ui::ListView::init()) return false;
  setDirection(Direction::VERTICAL);
  setBounceEnabled(true);
  setContentSize({940, 422});
  setPosition({236, 53});
  return true;
}

void GMHistoriesLayer::addEnter(std::string& text) {
  if (text.size() <= 13) return;
  // Works from the end, the step of 8 being seven characters plus the break just inserted. 15
  // characters get breaks at 8 and then at 1, giving lines of 1, 7 and 7; 14 give two lines of 7.
  for (size_t o = 7; o < text.size(); o += 8) text.insert(text.size() - o, "\n");
}

void GMHistoriesLayer::setRankData(std::vector<GM_HISTORIES_DATA> rows) {
  // Holds just the latest batch, while the list keeps its earlier items; numbering restarts at 1
  // for each batch.
  rows_ = rows;
  for (size_t i = 0; i < rows.size(); ++i)
    if (engine::ui::Button* item = createItem(static_cast<int>(i) + 1, rows[i])) pushBackCustomItem(item);
}

engine::ui::Button* GMHistoriesLayer::createItem(int number, const GM_HISTORIES_DATA& row) {
  engine::ui::Button* item = engine::ui::Button::create();
  if (!item) return nullptr;
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog, "sys_item_big.png")) {
    item->loadTextureNormal(frame);
    item->setScale9Enabled(true);
  }
  item->setOpacity(number % 2 ? 120 : 255);
  std::string reference = GMCommon::doubleToStr(row.reference);
  addEnter(reference);
  // Column positions shared with the titles in GMHistoriesUI::createTitle; both sets must change
  // together.
  const float xs[] = {80, 410, 695, 855};
  engine::Label* labels[4] = {
      engine::Label::createWithTTF(reference, kFontSystem2Medium, 22),
      engine::Label::createWithTTF(row.textA, kFontSystem2Medium, 22),
      engine::Label::createWithTTF(GMCommon::convertMoney(row.amount), kFontSystem2Medium, 22),
      engine::Label::createWithTTF(row.textB, kFontSystem2Medium, 22),
  };
  if (labels[0]) labels[0]->setAlignment(engine::TextHAlignment::CENTER);
  // Widths are set before measuring, since wrapping makes a label taller. A tallest text of 40
  // gives a row 100 high with the texts placed at 50.
  if (labels[1]) labels[1]->setWidth(420);
  if (labels[3]) {
    labels[3]->setWidth(170);
    labels[3]->setAlignment(engine::TextHAlignment::CENTER);
  }
  // The row is as high as its tallest text; the amount is one short line.
  float tallest = 0;
  for (int i : {0, 1, 3})
    if (labels[i]) tallest = std::max(tallest, labels[i]->getContentSize().height);
  const engine::Size size(item->getContentSize().width, tallest + 60);
  item->setContentSize(size);
  for (int i = 0; i < 4; ++i) {
    if (!labels[i]) continue;
    labels[i]->setPosition(xs[i], size.height / 2);
    item->addChild(labels[i]);
  }
  return item;
}
