/*
 * Turns one touch at a time into a choice among the menu's items. A touch that begins on an item
 * sets tracking_; moves reselect whatever lies under the finger, possibly nothing; the end
 * activates the item still selected, while a cancel or leaving the stage only drops it. Selection
 * changes go through select, which also holds the reference on selectedItem_.
 */
#include "engine/ui/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine::ui {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new (std::nothrow) Menu();
  return autoreleaseOrDelete(menu, menu && menu->initWithArray(items));
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  Director* director = Director::getInstance();
  Size size = director->getWinSize();
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(size);
  setPosition(size.width / 2, size.height / 2);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  int z = 0;
  for (MenuItem* item : items) {
    // Null entries are skipped without using up a z-order: {a, null, b} puts a at 0 and b at 1.
    if (item) addChild(item, z++);
  }
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

Menu::~Menu() {
  if (selectedItem_) selectedItem_->release();
}

MenuItem* Menu::getItemForTouch(Touch* touch, const Camera*) {
  Vec2 location = touch->getLocation();
  const auto& children = getChildren().raw();
  // Walks the children backwards, so of two overlapping items the later child wins. Children that
  // aren't menu items are passed over.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(location)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  if (item == selectedItem_) return;
  // The new item is retained before the old one is let go, since unselected() may run a subclass's
  // code.
  if (item) item->retain();
  if (selectedItem_) {
    selectedItem_->unselected();
    selectedItem_->release();
  }
  selectedItem_ = item;
  if (selectedItem_) selectedItem_->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
  // While one touch is tracked, a second is refused, so it can't move the selection.
  if (tracking_ || !enabled_ || !isVisibleOnStage()) return false;
  MenuItem* item = getItemForTouch(touch, nullptr);
  if (!item) return false;
  tracking_ = true;
  select(item);
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  if (!tracking_) return;
  select(getItemForTouch(touch, nullptr));
}

void Menu::onTouchEnded(Touch*, Event*) {
  if (!tracking_) return;
  tracking_ = false;
  MenuItem* item = selectedItem_;
  // The reference taken in select passes to the local item, and both fields are cleared before the
  // callback runs. If the callback removes the menu, onExit then finds nothing tracked and doesn't
  // release the item a second time.
  selectedItem_ = nullptr;
  if (!item) return;
  retain();  // the callback may take the menu away
  item->unselected();
  item->activate();
  item->release();
  release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
  if (!tracking_) return;
  tracking_ = false;
  select(nullptr);
}

void Menu::onExit() {
  if (tracking_) {
    tracking_ = false;
    select(nullptr);
  }
  Layer::onExit();
}

}  // namespace engine::ui
