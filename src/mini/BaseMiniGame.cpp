/*
 * Carries a mini-game window from its first sheet request to its removal. init stores the scene
 * and starts a chain in which each loaded sheet asks for the next one, and an empty queue leads to
 * loadFinish, where the derived class builds itself. The stake limits come from the player's
 * shared data in GMCommon, and dragging works through a touch listener tied to the handle node.
 * The derived class must have filled loadingPlist in initLoadingPlist before the queue is made.
 */
#include "mini/BaseMiniGame.h"

#include "ui/GMToast.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "mini/MiniGameManager.h"
#include "net/SFSConnection.h"
#include "ui/GMBaseScene.h"

namespace {
constexpr float kDesignWidth = 1280;
constexpr float kDesignHeight = 800;
constexpr float kMoveBackSeconds = 0.1f;
}  // namespace

bool BaseMiniGame::init(GMBaseScene* scene) {
  if (!engine::Node::init()) return false;
  setGMSceneTarget(scene);
  initLoadingPlist();
  doLoadResourcePlist();
  return true;
}

void BaseMiniGame::Close() {
  // The registry and the parent may hold the last references: keep the window alive to the end.
  retain();
  // The handlers go while the window is still whole; left behind in the scene, they would call
  // into a freed object.
  if (getGMSceneTarget()) removeAllGMEvent(getGMSceneTarget());
  MiniGameManager::getInstance()->removeEventTouchMiniGame(this);
  removeFromParent();
  release();
}

void BaseMiniGame::setMiniZoder(int z) {
  miniZoder_ = z;
  setLocalZOrder(z);
}

void BaseMiniGame::doLoadResourcePlist() {
  GMImageManager* images = GMImageManager::getInstance();
  for (const std::string& plist : loadingPlist) {
    if (!images->plistLoaded(plist)) loadingQueue.emplace_back(plist, plist);
  }
  if (loadingQueue.empty()) {
    loadFinish();
    return;
  }
  // Two empty strings start the chain: nothing has been loaded yet, so there is nothing to log.
  callbackLoadingRes("", "");
}

void BaseMiniGame::callbackLoadingRes(const std::string& file, const std::string& key) {
  if (!file.empty()) engine::log("BaseMiniGame :: load res success :: %s :: %s", file.c_str(), key.c_str());
  GMImageManager* images = GMImageManager::getInstance();
  // A sheet that another screen loaded meanwhile would never call back: skip it.
  while (!loadingQueue.empty() && images->plistLoaded(loadingQueue.front().file)) loadingQueue.pop_front();
  if (loadingQueue.empty()) {
    loadFinish();
    return;
  }
  // Copied, as pop_front destroys the element that front() refers to.
  const __GMPlistLoadingData next = loadingQueue.front();
  loadingQueue.pop_front();
  // Kept alive until the sheet is in; a window closed (or left with its scene) meanwhile has no
  // parent by then and is not built.
  retain();
  images->load_plist(next.file, next.key, [this](const std::string& plist, const std::string& plistKey) {
    if (getParent()) callbackLoadingRes(plist, plistKey);
    release();
  });
}

void BaseMiniGame::addTouchMoveListerner(engine::Node* handle) {
  if (!handle) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, handle](engine::Touch* touch, engine::Event*) {
    engine::Node* parent = handle->getParent();
    if (!parent) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to them first.
    // Returning false lets the touch pass on to whatever lies below.
    const engine::Vec2 point = parent->convertToNodeSpace(touch->getLocation());
    if (!handle->isVisible() || !handle->getBoundingBox().containsPoint(point)) return false;
    MiniGameManager::getInstance()->changeZOrderMiniGame(this);
    // Touching a window is playing: it keeps the main connection's keep-alive going.
    SFSConnection::getInstance()->ActiveClient();
    return true;
  };
  listener->onTouchMoved = [handle](engine::Touch* touch, engine::Event*) {
    handle->setPosition(handle->getPosition() + touch->getDelta());
  };
  listener->onTouchEnded = [handle](engine::Touch*, engine::Event*) {
    engine::Node* parent = handle->getParent();
    if (!parent) return;
    const engine::Size& size = handle->getContentSize();
    // The handle's lower-left corner in world coordinates, moved by half its size at the parent's
    // scale, gives the centre. A handle 800 wide under a parent scaled 0.5 adds 200.
    engine::Vec2 centre = handle->convertToWorldSpace(engine::Vec2(0, 0));
    centre.x += size.width / 2 * parent->getScaleX();
    centre.y += size.height / 2 * parent->getScaleY();
    // It is the centre that is kept on the 1280 x 800 screen, so up to half of the window may hang
    // outside. A centre let go at (1300, 400) slides back to (1280, 400); one at (1270, 400)
    // stays.
    const engine::Vec2 clamped(std::clamp(centre.x, 0.f, kDesignWidth), std::clamp(centre.y, 0.f, kDesignHeight));
    if (clamped.x == centre.x && clamped.y == centre.y) return;
    handle->stopAllActionsByTag(kTagMoveBack);
    engine::Action* back = engine::MoveTo::create(kMoveBackSeconds, parent->convertToNodeSpace(clamped));
    back->setTag(kTagMoveBack);
    handle->runAction(back);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, handle);
}

double BaseMiniGame::getCurrentMoneyBlock(bool mainCurrency) const {
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  // Both flags have to agree: with 30000 held by a main-currency table, the main currency gives
  // 30000 and the free one 0. A main balance of 100000 then leaves 70000 to stake.
  return mainCurrency == me.isRealMoney ? me.moneyBlock : 0;
}

double BaseMiniGame::getMaxBetMiniGame(bool mainCurrency) const {
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  const double balance = mainCurrency ? me.money : me.moneyFree;
  return std::max(0.0, balance - getCurrentMoneyBlock(mainCurrency));
}

void BaseMiniGame::showToastOn(engine::Node* background, const std::string& name, const std::string& text) {
  if (!background) return;
  if (engine::Node* old = background->getChildByName(name)) old->removeFromParentAndCleanup(true);
  GMToast* toast = GMToast::create();
  if (!toast) return;
  toast->setName(name);
  background->addChild(toast, 9999);
  toast->setPosition(background->getContentSize().width * 0.5f, background->getContentSize().height * 0.15f);
  toast->show(text, 3);
}
