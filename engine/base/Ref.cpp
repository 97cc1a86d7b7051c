/*
 * Keeps a plain, non-atomic owner count and deletes the object at zero; autorelease leaves the
 * count alone and queues one release for later.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  assert(refCount_ > 0 && "retain of a released object");
  ++refCount_;
}

void Ref::release() {
  assert(refCount_ > 0 && "release of a released object");
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

}  // namespace engine
