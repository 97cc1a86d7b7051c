#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/Touch.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;
class TextInputTarget;

// Delivers touches and keys to listeners. Order: fixed priorities below 0, then scene-graph
// listeners topmost first (reverse draw order, a scene's own listener after all its
// descendants), then fixed priorities above 0. A scene-graph listener whose node or an ancestor
// is hidden, or which is off stage, gets nothing; opacity is never consulted.
// A touch began is offered down that order until a claimant swallows it; moves, end and cancel go
// to every claimant still registered and on stage. Listeners may be added and removed, and their
// nodes destroyed, from inside any handler. The program feeds it from the mouse, the harness
// from tests.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Retains the listener until removed. A listener can be registered once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and is refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  size_t listenerCount() const;

  // Touches, in design coordinates. A began while the same id is down cancels the old one.
  void touchBegan(int id, const Vec2& location);
  void touchMoved(int id, const Vec2& location);
  void touchEnded(int id, const Vec2& location);
  void touchCancelled(int id);
  bool isTouchDown(int id) const;
  // The claimants of a touch that is down (tests).
  std::vector<EventListenerTouchOneByOne*> claimantsOf(int id) const;

  void keyPressed(EventKeyboard::KeyCode code);
  void keyReleased(EventKeyboard::KeyCode code);

  // Text entry: the focused field receives typed text and editing keys.
  void setTextInputTarget(TextInputTarget* target);
  TextInputTarget* getTextInputTarget() const { return textTarget_; }
  void textInput(const std::string& utf8);

 private:
  struct ActiveTouch;
  // Retained, in dispatch order; the caller releases them.
  std::vector<EventListener*> orderedListeners(int type, bool visibleOnly);
  void collectSceneGraph(Node* node, bool visibleOnly, std::vector<Node*>& out);
  ActiveTouch* findTouch(int id) const;
  void finishTouch(int id, const Vec2* location, bool cancelled);
  void unregister(EventListener* listener);

  std::vector<EventListener*> listeners_;
  std::vector<std::unique_ptr<ActiveTouch>> touches_;
  unsigned long long nextOrder_ = 0;
  TextInputTarget* textTarget_ = nullptr;
};

}  // namespace engine
