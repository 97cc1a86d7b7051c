/*
 * Builds the pay table once, when the popup first enters a scene, and afterwards changes only
 * texts and tab pictures. onEnter places the popup, adds the close button and calls ondraw, which
 * draws the tabs, the grid and a row for each hand. A tap on a tab ends in showTable, which copies
 * that currency's table and rewrites the prize labels kept by column. Those labels are retained in
 * ondraw and released in the destructor.
 */
#include "mini/PopupHelpMiniGame.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "mini/MiniListPopup.h"
#include "mini/MiniPokerRules.h"
#include "ui/GMButtonFrame.h"

namespace {

namespace R = MiniPokerRules;
constexpr char kSheet[] = "minipoker.plist";
constexpr engine::Color4B kYellow{255, 255, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
// The x of the three prize columns, which show 1, 10 and 100 times the table's value.
constexpr float kPrizeXs[3] = {520, 700, 880};
constexpr int kRowHeight = 55;

// Row 0 stands at 495 and each further row 55 lower, so row 8 stands at 495 - 440 = 55.
float rowY(int i) { return 495.f - kRowHeight * static_cast<float>(i); }

}  // namespace

PopupHelpMiniGame* PopupHelpMiniGame::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupHelpMiniGame();
  // The && keeps a null from the nothrow new away from initDraggable.
  return engine::autoreleaseOrDelete(popup, popup && MiniListPopup::initDraggable(popup));
}

PopupHelpMiniGame::~PopupHelpMiniGame() {
  // Only the prize labels were retained. The hand labels are held as plain pointers to children,
  // so releasing them here would be one release too many.
  for (auto* column : {&prizeLabels1, &prizeLabels2, &prizeLabels3})
    for (engine::Label* label : *column) label->release();
}

void PopupHelpMiniGame::onEnter() {
  engine::Sprite::onEnter();
  // Set on every entry, so a popup that was dragged is back at its starting place when it enters
  // again.
  setPosition(640, 300);
  setLocalZOrder(999);
  // A child with this tag stands for a popup already built; running ondraw twice would add a
  // second set of rows and labels.
  if (getChildByTag(kTagClose)) return;  // entered again after a scene change
  MiniListPopup::addCloseButton(this, kSheet, {980, 590});
  ondraw();
}

GMButtonFrame* PopupHelpMiniGame::addTab(int tag, const char* frame, float x, const char* key, bool yellow,
                                         float labelShift) {
  GMButtonFrame* tab = GMButtonFrame::create(kSheet, frame, kSheet, frame);
  if (!tab) return nullptr;
  tab->setTag(tag);
  tab->setPosition({x, 555});
  const engine::Size size = tab->getContentSize();
  if (engine::Label* label = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(key), kFontSystem2Bold, 30,
                                                          {183, 100}, engine::TextHAlignment::CENTER,
                                                          engine::TextVAlignment::CENTER)) {
    if (yellow) label->setTextColor(kYellow);
    label->setPosition(size.width / 2 + labelShift, size.height / 2);
    tab->addChild(label);
  }
  const bool real = tag == kTagReal;
  tab->addTouchEventListener([this, tab, real](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    if (type == T::BEGAN) {
      tab->setScale(1.05f);
      return;
    }
    // Every event after the press restores the size, but only an end on the tab changes the table.
    tab->setScale(1);
    if (type == T::ENDED) showTable(real);
  });
  addChild(tab, 1);
  return tab;
}

void PopupHelpMiniGame::ondraw() {
  GMCommon* common = GMCommon::getInstance();
  // Has to come before the rows, which read their prizes from payTable. It matches the real-money
  // tab, drawn below with the selected picture.
  payTable.assign(R::kPayReal.begin(), R::kPayReal.end());
  addTab(kTagReal, "dungquay.png", 450, "minipoker_xeng", true, -60);
  addTab(kTagFree, "tuquay.png", 600, "minipoker_xu", false, 60);

  const engine::Color4F grey{0.5f, 0.5f, 0.5f, 0.5f};
  const engine::Color4F clear{1, 1, 1, 0};
  const engine::Color4F white{1, 1, 1, 1};
  for (int row = 1; row <= R::kHands; ++row) {
    MiniListPopup::drawTable(this, 50, 800, 90, kRowHeight, grey, 1, white, row);
    // The right value of a cell and the left value of the next add up to 1000 (580 + 420, 380 +
    // 620, 200 + 800), so moving a border means changing both.
    for (auto [left, right] : {std::pair{200, 580}, {420, 380}, {620, 200}, {800, 50}})
      MiniListPopup::drawTable(this, left, right, 90, kRowHeight, clear, 1, white, row);
  }
  auto label = [this](const std::string& text, int size, const engine::Color4B& colour, float x, float y) {
    engine::Label* l = engine::Label::createWithTTF(text, kFontSystem2Bold, static_cast<float>(size), {250, 100},
                                                    engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (!l) return l;
    l->setTextColor(colour);
    l->setPosition(x, y);
    addChild(l, 1);
    return l;
  };
  for (int i = 0; i < R::kHands; ++i) {
    const float y = rowY(i);
    // Stored even when the label is null, so that handLabels_[i] stays the label of hand i.
    handLabels_.push_back(label(common->getStringforKey(R::kHandKeys[static_cast<size_t>(i)]), 20, kYellow, 125, y));
    // The last hand shows a text instead of a number. Its labels aren't kept, so showTable leaves
    // them alone.
    if (i == R::kHands - 1) {
      for (float x : kPrizeXs) label(common->getStringforKey("minipoker_nohu"), 24, kRed, x, y);
    } else {
      const int value = payTable[static_cast<size_t>(i)];
      // A table value of 5 shows as 5, 50 and 500. showTable uses the same three factors, so both
      // places must agree.
      const double values[3] = {static_cast<double>(value), 10.0 * value, 100.0 * value};
      for (size_t c = 0; c < 3; ++c)
        if (engine::Label* prize = label(GMCommon::addDot(values[c]), 22, kYellow, kPrizeXs[c], y)) {
          prize->retain();
          prizeColumn(c).push_back(prize);
        }
    }
    for (int j = 0; j < 5; ++j) {
      const int frame = R::kExampleFrames[static_cast<size_t>(i)][static_cast<size_t>(j)];
      engine::Sprite* card = GMImageManager::getInstance()->sprite(kKeyCards, "poker" + std::to_string(frame) + ".png");
      if (!card) continue;
      card->setScale(0.3f);
      card->setPosition(230.f + 40.f * static_cast<float>(j), 492.f - kRowHeight * static_cast<float>(i));
      addChild(card, 1);
    }
  }
}

void PopupHelpMiniGame::showTable(bool realMoney) {
  if (auto* other = dynamic_cast<GMButtonFrame*>(getChildByTag(realMoney ? kTagFree : kTagReal)))
    other->loadFrameTextureNormal(kSheet, "tuquay.png");
  if (auto* mine = dynamic_cast<GMButtonFrame*>(getChildByTag(realMoney ? kTagReal : kTagFree)))
    mine->loadFrameTextureNormal(kSheet, "dungquay.png");
  const auto& table = R::payTable(realMoney);
  payTable.assign(table.begin(), table.end());
  for (size_t c = 0; c < 3; ++c) {
    const double factor = c == 0 ? 1 : c == 1 ? 10 : 100;
    std::vector<engine::Label*>& labels = prizeColumn(c);
    for (size_t r = 0; r < labels.size() && r < payTable.size(); ++r)
      labels[r]->setString(GMCommon::addDot(factor * payTable[r]));
  }
}

// Columns count from 0 and rows from 1: (1, 1) is the first hand's prize in the ten-times column.
// Anything outside gives null, as does the last hand, whose labels aren't kept.
engine::Label* PopupHelpMiniGame::getPrizeLabel(int column, int row) const {
  if (column < 0 || column > 2) return nullptr;
  const auto& labels = prizeColumn(static_cast<size_t>(column));
  return row >= 1 && static_cast<size_t>(row) <= labels.size() ? labels[static_cast<size_t>(row - 1)] : nullptr;
}

engine::Label* PopupHelpMiniGame::getHandLabel(int row) const {
  return row >= 1 && static_cast<size_t>(row) <= handLabels_.size() ? handLabels_[static_cast<size_t>(row - 1)] : nullptr;
}
