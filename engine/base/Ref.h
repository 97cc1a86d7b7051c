#pragma once

#include <cstdint>
#include <new>

namespace engine {

// Intrusive reference count. A new object starts owned once by its creator; `autorelease` hands
// that ownership to the autorelease pool, which gives it up at the end of the frame, so a
// `create()` result that nobody adds or retains is gone after the frame.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Deletes the object when the last owner lets go.
  void release();
  // Gives one ownership to the current frame's pool; returns this.
  Ref* autorelease();
  unsigned getReferenceCount() const { return refCount_; }

 private:
  unsigned refCount_ = 1;
};

// Two-phase construction: the object autoreleased when `ok`, else deleted and null.
template <class T>
T* autoreleaseOrDelete(T* object, bool ok) {
  if (!object) return nullptr;
  if (!ok) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine

// `static Type* create()`: new, virtual init(), autoreleased; null when init fails.
#define ENGINE_CREATE_FUNC(Type)                                  \
  static Type* create() {                                         \
    Type* object = new (std::nothrow) Type();                     \
    return ::engine::autoreleaseOrDelete(object, object && object->init()); \
  }
