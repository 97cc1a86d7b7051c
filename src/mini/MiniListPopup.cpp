/*
 * Builds a draggable popup that fills itself from a list page. Unless the layout turns it off,
 * entering the scene asks for the page; the answer reaches onPageArrived, which strips the old
 * children and hands the body to the member's drawPage, and that can use the tab, grid, label and
 * paged-row helpers here. Positions come from layout_, so setLayout has to run before onEnter. For
 * longer tables drawPagedRows keeps the row-text callback, and showRowsPage later rewrites the
 * labels it made, finding them again by tag.
 */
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

bool MiniListPopup::initPopup() { return initDraggable(this); }

bool MiniListPopup::initDraggable(engine::Sprite* popup) {
  // Without its picture the popup keeps the size its layout assumes.
  if (!popup->initWithFile(kBackground)) {
    // The qualified call runs the engine's own set-up directly, whatever the popup's class
    // overrides.
    if (!popup->engine::Sprite::init()) return false;
    popup->setContentSize({1000, 568});
  }
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [popup](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = popup->getParent();
    if (!parent || !popup->isVisible()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the popup's own.
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    engine::log("pos: %f-%f, touch: %f -%f", popup->getPositionX(), popup->getPositionY(), point.x, point.y);
    return popup->getBoundingBox().containsPoint(point);
  };
  listener->onTouchMoved = [popup](engine::Touch* touch, engine::Event*) {
    // Moves by the distance the finger travelled, not to the touch point, so the popup does not
    // jump when it is gripped near an edge.
    popup->setPosition(popup->getPosition() + touch->getDelta());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, popup);
  return true;
}

void MiniListPopup::addCloseButton(engine::Sprite* popup, const std::string& sheetKey, const engine::Vec2& at) {
  GMButtonFrame* close = GMButtonFrame::create(sheetKey, "ico_close.png", sheetKey, "ico_close.png");
  if (!close) return;
  close->setPosition(at);
  close->setTag(kTagClose);
  close->addTouchEventListener([popup, close](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    if (type == T::BEGAN) {
      close->setScale(kPressedScale);
    } else if (type == T::ENDED) {
      close->setScale(1);
      // The button's own touch handling still runs after this: the popup goes at the frame's end.
      popup->retain();
      // The removal drops the parent's reference, which may be the last one; the retain before it
      // keeps the popup alive until autorelease hands that reference to the pool.
      popup->removeFromParentAndCleanup(true);
      popup->autorelease();
    }
  });
  popup->addChild(close);
}

void MiniListPopup::onEnter() {
  engine::Sprite::onEnter();
  if (layout_.asksOnEnter) requestPage();
  // Visibility, place and order are set again on every entry, so a popup that was dragged and then
  // re-enters stands at its layout position.
  setVisible(true);
  setPosition(layout_.position);
  setLocalZOrder(999);
  if (getChildByTag(kTagClose)) return;  // entered again after a scene change
  addCloseButton(this, sheetKey(), layout_.close);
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
  // Collected first and removed afterwards, because removing a child inside the first loop would
  // change the list being walked.
  std::vector<engine::Node*> stale;
  for (engine::Node* child : getChildren())
    if (child->getTag() != kTagClose) stale.push_back(child);
  for (engine::Node* child : stale) child->removeFromParentAndCleanup(true);
  drawPage(body);
}

std::string MiniListPopup::formatdate(std::string text) { return MiniListPages::formatdate(text); }

// Rows count downwards from the parent's top edge. With a height of 568, top 120 and rowHeight 40,
// row 1 spans y 408 to 448 and row 0 spans 448 to 488, directly above it, which is where drawGrid
// puts the header.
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
  // Alpha 0 leaves only the border of a body cell visible.
  const engine::Color4F clear{1, 1, 1, 0};
  const engine::Color4F white{1, 1, 1, 1};
  for (const Column& c : columns) {
    // Each cell is a draw node of its own: two columns make 2 x (1 + 10) = 22 children, and the
    // next page removes them all.
    drawTable(this, c.left, c.rightMargin, layout_.tableTop, kRowHeight, header, 1, white, 0);
    for (int row = 1; row <= MiniListPages::kRowsPerPage; ++row)
      drawTable(this, c.left, c.rightMargin, layout_.tableTop, kRowHeight, clear, 1, white, row);
  }
}

GMButtonFrame* MiniListPopup::addTab(const std::string& frame, float x, const std::string& textKey, bool yellow) {
  // The same frame serves both button states; a press shows by the scale alone.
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
      // Comes last in the handler, after the scale is settled: the page that answers the request
      // removes this tab with the other children.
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
  // Without a tag of its own a label keeps the node's default one, so the lookups for page buttons
  // and row slots do not find it.
  if (tag >= 0) label->setTag(tag);
  addChild(label);
  return label;
}

bool MiniListPopup::drawTopPlayers(const std::string& body, const std::vector<Column>& columns,
                                   const std::array<std::string, 3>& headers, const std::array<float, 3>& xs) {
  const auto rows = MiniListPages::readTopPlayers(body);
  // The body is read before anything is drawn, so an unreadable page leaves no half-built table.
  if (!rows) return false;
  drawTabs();
  drawGrid(columns);
  // The layout's header texts count only as a full set of three; with any other number the
  // member's keyed ones are used.
  const bool own = layout_.headers.size() == headers.size();
  for (size_t c = 0; c < headers.size(); ++c)
    addLabel(own ? layout_.headers[c] : headers[c], own ? kFontSystem2Medium : kFontSystem2Bold, 22, xs[c], layout_.headerY);
  for (size_t i = 0; i < MiniListPages::rowsShown(rows->size()); ++i) {
    const int row = static_cast<int>(i);
    // With the default first row at 470, i = 0 stands at y 470 and i = 9 at 470 - 360 = 110.
    addLabel(std::to_string(row + 1), kFontSystem2Medium, 20, xs[0], rowY(row), {250, 100});
    addLabel((*rows)[i].acc, kFontSystem2Medium, 22, xs[1], rowY(row));
    addLabel(GMCommon::addDot((*rows)[i].money), kFontSystem2Medium, 22, xs[2], rowY(row));
  }
  return true;
}

// The columns, count and callback are stored because the page buttons need them long after this
// call returns. Whatever texts captures must therefore stay valid for as long as the popup can be
// touched.
void MiniListPopup::drawPagedRows(const std::vector<SlotColumn>& columns, size_t records, RowTexts texts) {
  slotColumns_ = columns;
  records_ = records;
  rowTexts_ = std::move(texts);
  // Ten row slots, made empty once; pages only change their texts.
  for (int j = 1; j <= MiniListPages::kRowsPerPage; ++j)
    for (const SlotColumn& c : columns)
      addLabel("", kFontSystem2Medium, c.size, c.x, rowY(j - 1), {c.boxWidth, 100}, c.tagBase + j);
  pageCount_ = MiniListPages::pageCount(records);
  if (pageCount_ > 1) {
    const engine::Size size = getBoundingBox().size;
    const std::string& other = layout_.pageFrame;
    const std::string& current = layout_.currentPageFrame;
    for (int p = 0; p < pageCount_; ++p) {
      // The first page starts as the current one, so its button has the two frames swapped.
      const std::string& normal = p == 0 ? current : other;
      const std::string& pressed = p == 0 ? other : current;
      GMButtonFrame* button = GMButtonFrame::create(sheetKey(), normal, sheetKey(), pressed);
      // A missing button only leaves a gap; showRowsPage tests each lookup before using it.
      if (!button) continue;
      // Page buttons take the tags from 0 to pageCount_ - 1, so the slot tags must stay clear of
      // them and of each other: three pages use 0, 1 and 2, while a column with tagBase 100 uses
      // 101 to 110.
      button->setTag(p);
      button->setScale(layout_.pageButtonScale);
      // The row starts 80 left of the centre: on a width of 1000 the buttons stand at x 420, 500,
      // 580 and so on.
      button->setPosition({size.width / 2 - 80 + 80.f * static_cast<float>(p), size.height - layout_.pageButtonsDepth});
      button->addTouchEventListener([this, p](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) showRowsPage(p);
      });
      addChild(button);
    }
  }
  showRowsPage(0);
}

void MiniListPopup::showRowsPage(int page) {
  // Before drawPagedRows has run, pageCount_ is 0 and every page is refused; calling an empty
  // callback would throw.
  if (page < 0 || page >= pageCount_ || !rowTexts_) return;
  if (pageCount_ > 1) {
    for (int p = 0; p < pageCount_; ++p)
      if (auto* button = dynamic_cast<GMButtonFrame*>(getChildByTag(p)))
        button->loadFrameTextureNormal(sheetKey(), p == page ? layout_.currentPageFrame : layout_.pageFrame);
  }
  for (int i = 0; i < MiniListPages::kRowsPerPage; ++i) {
    // Page 2, slot 3 is record 2 x 10 + 3 = 23. With 24 records that is the last one shown, and
    // slots 4 to 9 are emptied.
    const size_t index = static_cast<size_t>(page) * MiniListPages::kRowsPerPage + static_cast<size_t>(i);
    // A short last page leaves its remaining slots empty.
    const std::vector<std::string> texts = index < records_ ? rowTexts_(index) : std::vector<std::string>{};
    // Slot tags count from 1, hence i + 1. A record with fewer texts than columns blanks the rest,
    // so nothing of the page shown before remains.
    for (size_t c = 0; c < slotColumns_.size(); ++c)
      if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(slotColumns_[c].tagBase + i + 1)))
        label->setString(c < texts.size() ? texts[c] : "");
  }
}
