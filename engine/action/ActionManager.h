#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every started action once a frame, in the order the actions were started. An action
// started during the frame's update first steps in the next frame. Stopping actions from inside
// an action's step is safe: the stopped ones never step again and are released only after the
// frame's loop, so none is freed while its own step runs.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Retains the action and binds it to the target (startWithTarget).
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActions();
  // Null when no running action of the target has the tag.
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  void update(float dt);
  // Running actions (tests and diagnostics).
  size_t size() const;

  // The target is being destroyed: drop its actions without calling into it.
  void forgetTarget(const Node* target);

 private:
  struct Entry {
    Action* action;
    Node* target;
    bool paused;
    bool removed;
  };
  void markRemoved(size_t index, bool stop);
  void compact();

  std::vector<Entry> entries_;
  bool updating_ = false;
  bool hasRemoved_ = false;
};

}  // namespace engine
