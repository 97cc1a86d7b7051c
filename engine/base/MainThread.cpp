/*
 * Collects callables under a mutex and runs them in posting order, on the thread that calls drain.
 */
#include "engine/base/MainThread.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_tasks;
}  // namespace

void MainThread::post(std::function<void()> task) {
  std::lock_guard lock(g_mutex);
  g_tasks.push_back(std::move(task));
}

size_t MainThread::drain() {
  std::unique_lock lock(g_mutex);
  // Most frames have nothing to run: no allocation for them.
  if (g_tasks.empty()) return 0;
  std::deque<std::function<void()>> batch;
  batch.swap(g_tasks);
  // Unlocked before the tasks run: a task may call post, which locks the same non-recursive mutex
  // and adds to the now empty queue.
  lock.unlock();
  for (auto& task : batch) task();
  return batch.size();
}

size_t MainThread::pending() {
  std::lock_guard lock(g_mutex);
  return g_tasks.size();
}

void MainThread::clear() {
  std::lock_guard lock(g_mutex);
  g_tasks.clear();
}

}  // namespace engine
