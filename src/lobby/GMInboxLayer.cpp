#include "lobby/GMInboxLayer.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "lobby/GMAccountKit.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

constexpr int kTagIcon = 1;
constexpr float kTextWidth = 860;
constexpr float kRowWidth = 940;
constexpr float kInboxDelay = 0.15f;
constexpr float kInboxScroll = 0.5f;

void setIcon(GMImageViewFrame* row, bool open) {
  row->loadFrameTexture(kKeySysDialog, open ? "sys_item_big2.png" : "sys_item_big.png");
  if (auto* icon = dynamic_cast<engine::Sprite*>(row->getChildByTag(kTagIcon))) {
    if (engine::SpriteFrame* frame =
            GMImageManager::getInstance()->spriteFrame(kKeySysDialog, open ? "sys_icon_close.png" : "sys_icon_open.png"))
      icon->setSpriteFrame(frame);
  }
}

}  // namespace

// ---- the shared row model -------------------------------------------------------------------------

GMImageViewFrame* GMInboxLayer::makeTitleRow(void* owner) {
  GMImageViewFrame* row = GMImageViewFrame::create(kKeySysDialog, "sys_item_big.png");
  if (!row) return nullptr;
  if (engine::Sprite* icon = GMImageManager::getInstance()->sprite(kKeySysDialog, "sys_icon_open.png")) {
    icon->setPosition(910, row->getContentSize().height / 2);
    row->addChild(icon, 1, kTagIcon);
  }
  row->setTouchEnabled(true);
  row->setUserData(owner);
  return row;
}

GMButtonFrame* GMInboxLayer::makeTextRow(const std::string& text) {
  GMButtonFrame* row = GMButtonFrame::create(kKeyChat, "chat_inbox_content.png");
  if (!row) return nullptr;
  row->setScale9Enabled(true);
  engine::Label* label = account_kit::label(text, kFontSystem2Medium, 26);
  const float height = label ? label->getContentSize().height : 0;
  if (label) label->setDimensions(kTextWidth, 0);
  const float wrapped = label ? label->getContentSize().height : height;
  row->setContentSize({kRowWidth, wrapped + 40});
  if (label) {
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(40, row->getContentSize().height / 2);
    row->addChild(label);
  }
  return row;
}

void GMInboxLayer::setRowOpen(GMImageViewFrame* row, void* owner, bool open) {
  if (!row) return;
  setIcon(row, open);
  row->setUserData(open ? nullptr : owner);
}

bool GMInboxLayer::isRowOpen(const GMImageViewFrame* row) { return row && row->getUserData() == nullptr; }

void GMInboxLayer::setUpList(engine::ui::ListView* list) {
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setBounceEnabled(true);
  list->setContentSize({kRowWidth, 492});
  list->setAnchorPoint({0, 0});
  list->setPosition({236, 53});
}

void GMInboxLayer::scrollToTop(engine::ui::ListView* list, engine::ui::Widget* row, float delay, float time) {
  list->stopAllActions();
  list->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([list, row, time] {
                                             const long index = list->getIndex(row);
                                             if (index >= 0) list->scrollToItem(index, {0, 1}, {0, 1}, time);
                                           })));
}

int GMInboxLayer::touchTitle(engine::ui::ListView* list, const engine::RefVector<GMImageViewFrame>& titles,
                             GMImageViewFrame* touched, void* owner, const std::function<void(int)>& openText,
                             const std::function<void(int)>& removeText) {
  for (size_t i = 0; i < titles.size(); ++i) {
    GMImageViewFrame* other = titles.at(i);
    if (other == touched || !isRowOpen(other)) continue;
    setRowOpen(other, owner, false);
    removeText(static_cast<int>(i));
  }
  const int index = static_cast<int>(titles.getIndex(touched));
  if (index < 0) return index;
  if (!isRowOpen(touched)) {
    setRowOpen(touched, owner, true);
    openText(index);
  } else {
    setRowOpen(touched, owner, false);
    removeText(index);
    list->doLayout();
  }
  return index;
}

// ---- the layer ------------------------------------------------------------------------------------

GMInboxLayer* GMInboxLayer::create(std::vector<GM_INBOX_DATA> entries) {
  auto* layer = new (std::nothrow) GMInboxLayer();
  return engine::autoreleaseOrDelete(layer, layer && layer->init(std::move(entries)));
}

GMInboxLayer::~GMInboxLayer() {
  titles_.clear();
  texts_.clear();
}

bool GMInboxLayer::init(std::vector<GM_INBOX_DATA> entries) {
  if (!engine::ui::ListView::init()) return false;
  setUpList(this);
  entries_ = std::move(entries);
  for (const GM_INBOX_DATA& entry : entries_) {
    GMImageViewFrame* title = createTitle(entry.title);
    GMButtonFrame* text = createContent(entry.content);
    if (!title || !text) return false;
    titles_.pushBack(title);
    texts_.pushBack(text);
    pushBackCustomItem(title);
  }
  return true;
}

GMImageViewFrame* GMInboxLayer::createTitle(const std::string& title) {
  GMImageViewFrame* row = makeTitleRow(this);
  if (!row) return nullptr;
  if (engine::Label* label = account_kit::label(title, kFontSystem2Medium, 28)) {
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(40, row->getContentSize().height / 2);
    row->addChild(label);
  }
  row->addTouchEventListener([this, row](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    touchTitle(
        this, titles_, row, this,
        [this](int index) {
          insertCustomItem(texts_.at(static_cast<size_t>(index)), index + 1);
          cbInsertSuccess(titles_.at(static_cast<size_t>(index)));
        },
        [this](int index) { removeText(index); });
  });
  return row;
}

GMButtonFrame* GMInboxLayer::createContent(const std::string& text) { return makeTextRow(text); }

void GMInboxLayer::removeText(int index) {
  GMButtonFrame* text = texts_.at(static_cast<size_t>(index));
  const long at = getIndex(text);
  if (at >= 0) removeItem(at);
}

void GMInboxLayer::cbInsertSuccess(GMImageViewFrame* row) { scrollToTop(this, row, kInboxDelay, kInboxScroll); }
