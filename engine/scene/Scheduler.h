#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame updates and keyed timers, run in the order they were scheduled. A callback may
// schedule or unschedule anything, itself included: what it schedules first runs next frame,
// and nothing is freed while it runs.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `target` may be null for a callback that belongs to no node (the key alone names it).
  // Scheduling a (target, key) pair again replaces the old entry.
  void schedule(Callback callback, Node* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  void unschedule(const std::string& key, const Node* target);
  bool isScheduled(const std::string& key, const Node* target) const;

  // The node's update(dt) once a frame.
  void scheduleUpdate(Node* target, bool paused);
  void unscheduleUpdate(const Node* target);
  bool isUpdateScheduled(const Node* target) const;

  void unscheduleAllForTarget(const Node* target);
  void unscheduleAll();
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // One frame: every due callback in schedule order.
  void update(float dt);
  // Live entries (tests and diagnostics).
  size_t size() const;

 private:
  struct Entry;
  Entry* find(const Node* target, const std::string& key, bool isUpdate) const;
  void remove(Entry* entry);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  bool updating_ = false;
  bool hasRemoved_ = false;
};

}  // namespace engine
