/*
 * Keeps one flat list of started actions and steps it from update. Removal has two phases: an
 * entry is first flagged, then compact erases the flagged entries and releases their actions.
 * While update walks the list, removals only flag, so its indices stay valid, and update compacts
 * once at its end. Each target's actionCount_ rises when an entry is added and falls when it is
 * flagged.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Gives back the reference held by each entry, flagged or not; no action is stopped and no target
// is touched.
ActionManager::~ActionManager() {
  for (auto& e : entries_) e.action->release();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // One action object runs on one node at a time; run a clone to run it twice.
  for (const Entry& e : entries_)
    if (e.action == action && !e.removed) {
      log("ActionManager: action already running (tag %d), not started again", action->getTag());
      return;
    }
  action->retain();
  // The entry and the count are in place before startWithTarget, so a lookup made from inside that
  // call already finds the action running.
  entries_.push_back(Entry{action, target, paused, false});
  ++target->actionCount_;
  action->startWithTarget(target);
}

void ActionManager::markRemoved(size_t index, bool stop) {
  Entry& e = entries_[index];
  if (e.removed) return;
  // Flag and count are settled before stop(), so a removal of the same entry made from inside
  // stop() returns at the check above and the count drops only once.
  e.removed = true;
  hasRemoved_ = true;
  --e.target->actionCount_;
  Action* action = e.action;
  if (stop) action->stop();
}

void ActionManager::compact() {
  if (!hasRemoved_) return;
  // Cleared before the releases below: a destructor that removes further actions sets it again and
  // gets its own pass.
  hasRemoved_ = false;
  // Release after the list is consistent: an action's destructor may release nodes.
  std::vector<Action*> released;
  // remove_if tests each entry once and keeps the survivors in order, so the predicate can also
  // collect the actions to release.
  auto keep = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    if (e.removed) released.push_back(e.action);
    return e.removed;
  });
  entries_.erase(keep, entries_.end());
  for (Action* action : released) action->release();
}

void ActionManager::removeAction(Action* action) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].action == action && !entries_[i].removed) {
      markRemoved(i, true);
      break;
    }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  // Stopping may start or stop other actions; walk by index over what is there now.
  const size_t count = entries_.size();
  // The target's own count ends the walk early: with its only action at index 3, the loop leaves
  // at index 4.
  for (size_t i = 0; i < count && target->actionCount_ > 0; ++i)
    if (entries_[i].target == target && !entries_[i].removed) markRemoved(i, true);
  if (!updating_) compact();
}

// The list is in start order, so of several actions with this tag the earliest started one goes.
void ActionManager::removeActionByTag(int tag, Node* target) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.target == target && !e.removed && e.action->getTag() == tag) {
      markRemoved(i, true);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = entries_[i];
    if (e.target == target && !e.removed && e.action->getTag() == tag) markRemoved(i, true);
  }
  if (!updating_) compact();
}

void ActionManager::removeAllActions() {
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i)
    if (!entries_[i].removed) markRemoved(i, true);
  if (!updating_) compact();
}

void ActionManager::forgetTarget(const Node* target) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].target == target && !entries_[i].removed) {
      markRemoved(i, false);
      // markRemoved releases nothing, so the action is still alive here. Other owners may keep it
      // longer than the node, so its pointer to the node is cleared.
      entries_[i].action->setTarget(nullptr);
    }
  if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return target ? target->actionCount_ : 0;
}

// update reads the flag as it reaches each entry, so a pause made during a step already holds back
// the target's later entries in that pass.
void ActionManager::pauseTarget(const Node* target) {
  for (Entry& e : entries_)
    if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  for (Entry& e : entries_)
    if (e.target == target) e.paused = false;
}

size_t ActionManager::size() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Actions started during the loop first step next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed || entries_[i].paused) continue;
    Action* action = entries_[i].action;
    Node* target = entries_[i].target;
    // The step may remove the node and drop its last owner; it dies after the step, not in it.
    target->retain();
    // The entry's reference keeps the action alive through its own step, because removals made
    // meanwhile only flag it.
    action->step(dt);
    // entries_ may have grown: index again.
    if (!entries_[i].removed && action->isDone()) markRemoved(i, true);
    target->release();
  }
  // Lowered before compacting, so a removal made by a destructor during the releases compacts by
  // itself.
  updating_ = false;
  compact();
}

}  // namespace engine
