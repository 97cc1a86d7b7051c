/*
 * Keeps the registered listeners and the touches that are down, and builds a fresh ordered list of
 * listeners for each new touch and each key that the text field does not take. Handlers may remove
 * listeners, so the lists walked during dispatch hold references and each listener's state is
 * checked again just before its call. Claims made in touchBegan are stored with the touch, and
 * touchMoved and finishTouch serve that stored list without ordering anew. Listeners leave through
 * unregister, which drops their claims and the reference taken at registration.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/TextInputTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// One touch that is down. Each claimant entry holds a reference of its own, apart from the one
// held for the registration.
struct EventDispatcher::ActiveTouch {
  Touch touch;
  std::vector<EventListenerTouchOneByOne*> claimants;  // retained
};

namespace {

// Gives back the references that orderedListeners took; each call of that method needs one call of
// this.
void releaseAll(std::vector<EventListener*>& listeners) {
  for (EventListener* l : listeners) l->release();
  listeners.clear();
}

// A scene-graph listener may take an event only while its node is on stage.
bool nodeOnStage(const EventListener* l) {
  Node* node = l->getAssociatedNode();
  // Without a node, a nonzero priority marks a fixed listener. A scene-graph listener that has
  // been removed has no node and priority 0, so it is refused.
  return node ? node->isRunning() : l->getFixedPriority() != 0;
}

}  // namespace

// Defined here, where ActiveTouch is complete, as the vector of unique_ptr needs the full type to
// destroy its elements.
EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->registered_) return;
  listener->retain();
  listener->registered_ = true;
  // The node is not retained, so its listeners must be removed before it is destroyed.
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->order_ = nextOrder_++;
  ++node->listenerCount_;
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener || listener->registered_) return;
  if (priority == 0) {
    log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
    return;
  }
  listener->retain();
  listener->registered_ = true;
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->order_ = nextOrder_++;
  listeners_.push_back(listener);
}

// The caller must already have taken the listener out of listeners_. The registration's reference
// goes last, because that release may destroy the listener.
void EventDispatcher::unregister(EventListener* listener) {
  listener->registered_ = false;
  if (listener->node_) --listener->node_->listenerCount_;
  listener->node_ = nullptr;
  // Claims die with the listener.
  for (auto& t : touches_) {
    auto it = std::find(t->claimants.begin(), t->claimants.end(), listener);
    if (it != t->claimants.end()) {
      t->claimants.erase(it);
      listener->release();
    }
  }
  listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  if (node->listenerCount_ > 0) {
    // Collects first and unregisters afterwards, so that no release runs while erase_if is still
    // moving the elements of listeners_.
    std::vector<EventListener*> removed;
    std::erase_if(listeners_, [&](EventListener* l) {
      if (l->node_ != node) return false;
      removed.push_back(l);
      return true;
    });
    for (EventListener* l : removed) unregister(l);
  }
  if (recursive)
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> removed;
  // Emptying the member first means that code run by a release finds no listeners left to remove a
  // second time.
  removed.swap(listeners_);
  for (EventListener* l : removed) unregister(l);
  for (auto& t : touches_)
    for (auto* c : t->claimants) c->release();
  touches_.clear();
}

size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

// Lists nodes in draw order and relies on children being sorted by local z order. Children at -1,
// 0 and 2 give: child -1, the node, child 0, child 2. A hidden node cuts off its whole subtree
// when visibleOnly is set.
void EventDispatcher::collectSceneGraph(Node* node, bool visibleOnly, std::vector<Node*>& out) {
  if (visibleOnly && !node->isVisible()) return;
  const auto& children = node->getChildren().raw();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    collectSceneGraph(children[i], visibleOnly, out);
  out.push_back(node);
  for (; i < children.size(); ++i) collectSceneGraph(children[i], visibleOnly, out);
}

std::vector<EventListener*> EventDispatcher::orderedListeners(int type, bool visibleOnly) {
  std::vector<EventListener*> result;
  std::vector<EventListener*> fixedLow, fixedHigh;
  bool anySceneGraph = false;
  for (EventListener* l : listeners_) {
    if (static_cast<int>(l->type_) != type) continue;
    if (l->node_) {
      anySceneGraph = true;
    } else if (l->fixedPriority_ < 0) {
      fixedLow.push_back(l);
    } else {
      fixedHigh.push_back(l);
    }
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    // std::sort does not keep equal elements in order, so registration order settles ties.
    return a->order_ < b->order_;
  };
  std::sort(fixedLow.begin(), fixedLow.end(), byPriority);
  std::sort(fixedHigh.begin(), fixedHigh.end(), byPriority);
  result = fixedLow;

  Scene* scene = Director::getInstance()->getRunningScene();
  // Nodes outside the running scene are not reached by the walk, so their listeners are left out.
  if (anySceneGraph && scene) {
    std::vector<Node*> drawOrder;
    collectSceneGraph(scene, visibleOnly, drawOrder);
    auto addListenersOf = [&](Node* node) {
      if (node->listenerCount_ == 0) return;
      // listeners_ is in registration order, so several listeners on one node are called in that
      // order.
      for (EventListener* l : listeners_)
        if (l->node_ == node && static_cast<int>(l->type_) == type) result.push_back(l);
    };
    // Topmost first; the scene's own listeners after all its descendants.
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
      if (*it != scene) addListenersOf(*it);
    if (!drawOrder.empty()) addListenersOf(scene);
  }
  result.insert(result.end(), fixedHigh.begin(), fixedHigh.end());
  // Keeps each listener alive until the caller's releaseAll, even if a handler removes it
  // meanwhile.
  for (EventListener* l : result) l->retain();
  return result;
}

// Null if the id is not down. Callers also compare the result with a pointer they hold, to learn
// whether a handler has ended their touch.
EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) const {
  for (const auto& t : touches_)
    if (t->touch.getId() == id) return t.get();
  return nullptr;
}

bool EventDispatcher::isTouchDown(int id) const { return findTouch(id) != nullptr; }

std::vector<EventListenerTouchOneByOne*> EventDispatcher::claimantsOf(int id) const {
  ActiveTouch* t = findTouch(id);
  return t ? t->claimants : std::vector<EventListenerTouchOneByOne*>{};
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
  if (findTouch(id)) touchCancelled(id);
  auto active = std::make_unique<ActiveTouch>();
  active->touch.setTouchInfo(id, location);
  ActiveTouch* t = active.get();
  // Listed before any handler runs, so a nested end or cancel can find it. The touch lives on the
  // heap, so t stays valid when the vector grows.
  touches_.push_back(std::move(active));

  std::vector<EventListener*> ordered =
      orderedListeners(static_cast<int>(EventListener::Type::TouchOneByOne), true);
  for (EventListener* base : ordered) {
    auto* l = static_cast<EventListenerTouchOneByOne*>(base);
    if (!l->registered_ || !l->enabled_ || !l->onTouchBegan) continue;
    // Earlier handlers may have hidden or removed it.
    if (l->node_ && !l->node_->isVisibleOnStage()) continue;
    Event event(Event::Type::Touch);
    event.setCurrentTarget(l->node_);
    bool claimed = l->onTouchBegan(&t->touch, &event);
    // The handler may have ended this touch (a nested dispatch); stop offering it then.
    if (findTouch(id) != t) break;
    // A listener that removed itself in its own handler gets no claim, since unregister has
    // already run for it.
    if (claimed && l->registered_) {
      l->retain();
      t->claimants.push_back(l);
      if (l->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  releaseAll(ordered);
  // A touch nobody claimed is forgotten at once; its later moves and end find nothing and return.
  if (findTouch(id) == t && t->claimants.empty())
    std::erase_if(touches_, [t](const auto& p) { return p.get() == t; });
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
  ActiveTouch* t = findTouch(id);
  if (!t) return;
  t->touch.moveTo(location);
  // Works on a copy, because unregister erases from the live list when a handler removes a
  // listener.
  std::vector<EventListenerTouchOneByOne*> claimants = t->claimants;
  for (auto* l : claimants) l->retain();
  for (auto* l : claimants) {
    if (findTouch(id) != t) break;
    if (!l->registered_ || !l->enabled_ || !nodeOnStage(l) || !l->onTouchMoved) continue;
    Event event(Event::Type::Touch);
    event.setCurrentTarget(l->node_);
    l->onTouchMoved(&t->touch, &event);
    if (event.isStopped()) break;
  }
  for (auto* l : claimants) l->release();
}

void EventDispatcher::touchEnded(int id, const Vec2& location) { finishTouch(id, &location, false); }

void EventDispatcher::touchCancelled(int id) { finishTouch(id, nullptr, true); }

void EventDispatcher::finishTouch(int id, const Vec2* location, bool cancelled) {
  ActiveTouch* found = findTouch(id);
  if (!found) return;
  // Out of the list first: a handler that starts a new touch with the same id starts afresh.
  std::unique_ptr<ActiveTouch> t;
  for (auto it = touches_.begin(); it != touches_.end(); ++it)
    if (it->get() == found) {
      t = std::move(*it);
      touches_.erase(it);
      break;
    }
  // A cancel brings no location, so the touch keeps its last one.
  if (location) t->touch.moveTo(*location);
  // The touch has left touches_, so unregister cannot alter this list during the loop, and its
  // references last until the release below.
  for (auto* l : t->claimants) {
    auto& handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
    if (!l->registered_ || !l->enabled_ || !nodeOnStage(l) || !handler) continue;
    Event event(Event::Type::Touch);
    event.setCurrentTarget(l->node_);
    // The copy keeps the function alive if the handler replaces or clears the listener's own while
    // it runs.
    auto call = handler;
    call(&t->touch, &event);
    if (event.isStopped()) break;
  }
  for (auto* l : t->claimants) l->release();
}

void EventDispatcher::keyPressed(EventKeyboard::KeyCode code) {
  // The focused field is asked first and returns true to consume the key; otherwise listeners get
  // it. The back key skips the field, and so does Escape, which has the same code.
  if (textTarget_ && code != EventKeyboard::KeyCode::KEY_BACK && textTarget_->onTextKey(code)) return;
  // With visibleOnly false, hidden nodes stay in the order for keys.
  std::vector<EventListener*> ordered = orderedListeners(static_cast<int>(EventListener::Type::Keyboard), false);
  for (EventListener* base : ordered) {
    auto* l = static_cast<EventListenerKeyboard*>(base);
    if (!l->registered_ || !l->enabled_ || !nodeOnStage(l) || !l->onKeyPressed) continue;
    EventKeyboard event(code, true);
    event.setCurrentTarget(l->node_);
    auto call = l->onKeyPressed;
    call(code, &event);
    if (event.isStopped()) break;
  }
  releaseAll(ordered);
}

void EventDispatcher::keyReleased(EventKeyboard::KeyCode code) {
  // A focused field keeps its keys; the back key still reaches the scene.
  if (textTarget_ && code != EventKeyboard::KeyCode::KEY_BACK) return;
  std::vector<EventListener*> ordered = orderedListeners(static_cast<int>(EventListener::Type::Keyboard), false);
  for (EventListener* base : ordered) {
    auto* l = static_cast<EventListenerKeyboard*>(base);
    if (!l->registered_ || !l->enabled_ || !nodeOnStage(l) || !l->onKeyReleased) continue;
    EventKeyboard event(code, false);
    event.setCurrentTarget(l->node_);
    auto call = l->onKeyReleased;
    call(code, &event);
    if (event.isStopped()) break;
  }
  releaseAll(ordered);
}

void EventDispatcher::setTextInputTarget(TextInputTarget* target) {
  if (target == textTarget_) return;
  TextInputTarget* old = textTarget_;
  // Set before the old field is told, so that its callback already sees the new target. Null just
  // clears the focus.
  textTarget_ = target;
  if (old) old->onTextFocusLost();
}

void EventDispatcher::textInput(const std::string& utf8) {
  if (textTarget_ && !utf8.empty()) textTarget_->onTextInput(utf8);
}

}  // namespace engine
