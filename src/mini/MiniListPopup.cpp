#include "mini/MiniListPopup.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "mini/MiniListPages.h"
#include "ui/GMButtonFrame.h"

namespace {
constexpr char kBackground[] = "bkg-popup.png";
constexpr float kPressedScale = 1.05f;
}  // namespace

bool MiniListPopup::initPopup() {
  // Without its picture the popup keeps the size its layout assumes.
  if (!initWithFile(kBackground)) {
    if (!engine::Sprite::init()) return false;
    setContentSize({1000, 568});
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    if (!parent || !isVisible()) return false;
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    engine::log("pos: %f-%f, touch: %f -%f", getPositionX(), getPositionY(), point.x, point.y);
    return getBoundingBox().containsPoint(point);
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { setPosition(getPosition() + touch->getDelta()); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

void MiniListPopup::onEnter() {
  engine::Sprite::onEnter();
  if (layout_.asksOnEnter) requestPage();
  setVisible(true);
  setPosition(layout_.position);
  setLocalZOrder(999);
  if (getChildByTag(kTagClose)) return;  // entered again after a scene change
  GMButtonFrame* close = GMButtonFrame::create(sheetKey(), "ico_close.png", sheetKey(), "ico_close.png");
  if (!close) return;
  close->setPosition(layout_.close);
  close->setTag(kTagClose);
  close->addTouchEventListener([this, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    if (type == T::BEGAN) {
      close->setScale(kPressedScale);
    } else if (type == T::ENDED) {
      close->setScale(1);
      // The button's own touch handling still runs after this: the popup goes at the frame's end.
      retain();
      removeFromParentAndCleanup(true);
      autorelease();
    }
  });
  addChild(close);
}

void MiniListPopup::onExit() {
  engine::Sprite::onExit();
  GMCommon::getInstance()->createActionHiddenPopup(this, kDialogTimeHiden);
}

void MiniListPopup::requestPage() {
  GMCommon::getInstance()->API_Minigame(MiniListPages::pageUrl(pageType()),
                                        [this](const std::string& body) { onPageArrived(body); }, this);
}

void MiniListPopup::onPageArrived(const std::string& body) {
  std::vector<engine::Node*> stale;
  for (engine::Node* child : getChildren())
    if (child->getTag() != kTagClose) stale.push_back(child);
  for (engine::Node* child : stale) child->removeFromParentAndCleanup(true);
  drawPage(body);
}

std::string MiniListPopup::formatdate(std::string text) { return MiniListPages::formatdate(text); }

void MiniListPopup::drawTable(engine::Node* parent, int left, int rightMargin, int top, int rowHeight,
                              const engine::Color4F& fill, int borderWidth, const engine::Color4F& borderColour,
                              int row) {
  if (!parent) return;
  engine::DrawNode* cell = engine::DrawNode::create();
  if (!cell) return;
  const engine::Size size = parent->getBoundingBox().size;
  const float x0 = static_cast<float>(left);
  const float x1 = size.width - static_cast<float>(rightMargin);
  const float y0 = size.height - static_cast<float>(top + rowHeight * row);
  const float y1 = size.height - static_cast<float>(top + rowHeight * (row - 1));
  const engine::Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  cell->drawPolygon(corners, 4, fill, static_cast<float>(borderWidth), borderColour);
  parent->addChild(cell);
}

void MiniListPopup::drawGrid(const std::vector<Column>& columns) {
  const engine::Color4F header{0.5f, 0.5f, 0.5f, 0.5f};
  const engine::Color4F clear{1, 1, 1, 0};
  const engine::Color4F white{1, 1, 1, 1};
  for (const Column& c : columns) {
    drawTable(this, c.left, c.rightMargin, layout_.tableTop, kRowHeight, header, 1, white, 0);
    for (int row = 1; row <= MiniListPages::kRowsPerPage; ++row)
      drawTable(this, c.left, c.rightMargin, layout_.tableTop, kRowHeight, clear, 1, white, row);
  }
}

GMButtonFrame* MiniListPopup::addTab(const std::string& frame, float x, const std::string& textKey, bool yellow) {
  GMButtonFrame* tab = GMButtonFrame::create(sheetKey(), frame, sheetKey(), frame);
  if (!tab) return nullptr;
  tab->setPosition({x, layout_.tabY});
  const engine::Size size = tab->getContentSize();
  engine::Label* label = !layout_.tabTitles ? nullptr
                         : engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(textKey),
                                                        kFontSystem2Bold, 30, {183, 100},
                                                        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (label) {
    if (yellow) label->setTextColor({255, 255, 0, 255});
    label->setPosition(size.width / 2, size.height / 2);
    tab->addChild(label);
  }
  tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    if (type == T::BEGAN) {
      tab->setScale(kPressedScale);
    } else if (type == T::ENDED) {
      // Both tabs load the same list: the page has no currency parameter.
      if (tabReturnsOnRelease()) tab->setScale(1);
      if (tabAction_) tabAction_();
      else requestPage();
    }
  });
  addChild(tab);
  return tab;
}

void MiniListPopup::drawTabs() {
  const std::array<std::string, 2> keys = tabKeys();
  addTab(layout_.mainTab, layout_.tabXs[0], keys[0], true);
  addTab(layout_.freeTab, layout_.tabXs[1], keys[1], false);
}

engine::Label* MiniListPopup::addLabel(const std::string& text, const std::string& font, int size, float x, float y,
                                       const engine::Size& box, int tag) {
  engine::Label* label = engine::Label::createWithTTF(text, font, static_cast<float>(size), box,
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (!label) return nullptr;
  label->setPosition(x, y);
  if (tag >= 0) label->setTag(tag);
  addChild(label);
  return label;
}

bool MiniListPopup::drawTopPlayers(const std::string& body, const std::vector<Column>& columns,
                                   const std::array<std::string, 3>& headers, const std::array<float, 3>& xs) {
  const auto rows = MiniListPages::readTopPlayers(body);
  if (!rows) return false;
  drawTabs();
  drawGrid(columns);
  for (int c = 0; c < 3; ++c) addLabel(headers[c], kFontSystem2Bold, 22, xs[c], layout_.headerY);
  for (size_t i = 0; i < MiniListPages::rowsShown(rows->size()); ++i) {
    const int row = static_cast<int>(i);
    addLabel(std::to_string(row + 1), kFontSystem2Medium, 20, xs[0], rowY(row), {250, 100});
    addLabel((*rows)[i].acc, kFontSystem2Medium, 22, xs[1], rowY(row));
    addLabel(GMCommon::addDot((*rows)[i].money), kFontSystem2Medium, 22, xs[2], rowY(row));
  }
  return true;
}
