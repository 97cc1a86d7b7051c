#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
// Never destroyed, so objects still waiting at exit stay reachable rather than leaked.
std::vector<Ref*>& pool() {
  static auto* objects = new std::vector<Ref*>();
  return *objects;
}
}  // namespace

void AutoreleasePool::add(Ref* object) {
  if (object) pool().push_back(object);
}

size_t AutoreleasePool::drain() {
  std::vector<Ref*> batch;
  batch.swap(pool());
  const size_t count = batch.size();
  for (Ref* object : batch) object->release();
  // Keep the capacity for the next frame so steady frames do not allocate.
  if (pool().empty()) {
    batch.clear();
    pool().swap(batch);
  }
  return count;
}

size_t AutoreleasePool::size() { return pool().size(); }

bool AutoreleasePool::contains(const Ref* object) {
  return std::find(pool().begin(), pool().end(), object) != pool().end();
}

}  // namespace engine
