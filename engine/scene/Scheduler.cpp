/*
 * Runs per-frame updates and keyed timed callbacks from one flat list, in the order they were
 * scheduled. Removal takes two steps: an entry is first marked, which hides it from lookups and
 * lowers its node's count, and compact erases it later. That lets callbacks schedule and
 * unschedule while update walks the list. Targets are raw pointers, so a node's entries must be
 * removed before the node dies.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Entry {
  Node* target = nullptr;
  std::string key;
  Callback callback;
  bool isUpdate = false;
  double interval = 0;
  double delay = 0;
  bool delayPending = false;
  double elapsed = 0;      // towards the next firing
  double sinceFired = 0;   // what the callback is handed
  unsigned repeat = kRepeatForever;
  unsigned fired = 0;
  bool paused = false;
  bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// A null target matches entries that belong to no node. Update entries ignore the key, so a node
// has at most one live one.
Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key, bool isUpdate) const {
  for (const auto& e : entries_)
    if (!e->removed && e->target == target && e->isUpdate == isUpdate && (isUpdate || e->key == key))
      return e.get();
  return nullptr;
}

void Scheduler::remove(Entry* entry) {
  if (entry->removed) return;
  entry->removed = true;
  if (entry->target) --entry->target->scheduleCount_;
  hasRemoved_ = true;
}

void Scheduler::compact() {
  // Never while the frame's loop walks the list.
  if (!hasRemoved_ || updating_) return;
  hasRemoved_ = false;
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (!callback) return;
  // A new entry rather than an edit: the old callback may be the one running now.
  if (Entry* old = find(target, key, false)) remove(old);
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->key = key;
  entry->callback = std::move(callback);
  entry->interval = std::max(0.0f, interval);
  entry->delay = std::max(0.0f, delay);
  // With no delay the first firing waits one full interval; with a delay it comes after the delay
  // alone.
  entry->delayPending = delay > 0;
  entry->repeat = repeat;
  entry->paused = paused;
  if (target) ++target->scheduleCount_;
  entries_.push_back(std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
  if (Entry* e = find(target, key, false)) remove(e);
  compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  return find(target, key, false) != nullptr;
}

// A second call changes nothing, not even the paused state. Refusing null here is what lets update
// call the target unchecked.
void Scheduler::scheduleUpdate(Node* target, bool paused) {
  if (!target || find(target, {}, true)) return;
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->isUpdate = true;
  entry->paused = paused;
  ++target->scheduleCount_;
  entries_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const Node* target) {
  if (Entry* e = find(target, {}, true)) remove(e);
  compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const { return find(target, {}, true) != nullptr; }

void Scheduler::unscheduleAllForTarget(const Node* target) {
  for (auto& e : entries_)
    if (e->target == target && !e->removed) remove(e.get());
  compact();
}

void Scheduler::unscheduleAll() {
  for (auto& e : entries_)
    if (!e->removed) remove(e.get());
  compact();
}

// Paused entries gather no time, so a timer resumes with the elapsed time it had.
void Scheduler::pauseTarget(const Node* target) {
  for (auto& e : entries_)
    if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(const Node* target) {
  for (auto& e : entries_)
    if (e->target == target) e->paused = false;
}

size_t Scheduler::size() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const auto& e) { return !e->removed; }));
}

void Scheduler::update(float dt) {
  updating_ = true;
  // Entries added during the loop first run next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // The entry itself stays put when a callback's scheduling reallocates the list, so this
    // pointer remains good after the call.
    Entry* e = entries_[i].get();
    if (e->removed || e->paused) continue;
    Node* target = e->target;
    if (target) target->retain();  // a callback may drop the last reference to its node
    if (e->isUpdate) {
      target->update(dt);
    } else {
      e->elapsed += dt;
      e->sinceFired += dt;
      bool due = false;
      if (e->delayPending) {
        if (e->elapsed + kActionTimeEpsilon >= e->delay) {
          due = true;
          e->delayPending = false;
          // Overshoot counts towards the next interval: a delay of 1 reached at 1.25 leaves 0.25.
          e->elapsed = std::max(0.0, e->elapsed - e->delay);
        }
      } else if (e->elapsed + kActionTimeEpsilon >= e->interval) {
        due = true;
        // Keep the remainder so the rate holds, but never owe more than one firing.
        e->elapsed = e->interval > 0 ? std::fmod(std::max(0.0, e->elapsed - e->interval), e->interval) : 0;
      }
      if (due) {
        float handed = static_cast<float>(e->sinceFired);
        e->sinceFired = 0;
        ++e->fired;
        // The repeat count excludes the first firing: 2 gives three calls, 0 gives one.
        bool last = e->repeat != kRepeatForever && e->fired > e->repeat;
        e->callback(handed);
        // Does nothing if the callback already unscheduled this entry. It must come before the
        // release below, because remove writes to the target's count.
        if (last) remove(e);
      }
    }
    if (target) target->release();
  }
  // Cleared first, or compact would return without erasing.
  updating_ = false;
  compact();
}

}  // namespace engine
