#pragma once

#include <memory>

// Keeps a node (any engine::Ref) alive across an asynchronous callback: captured in the callback,
// it holds one reference for as long as some copy of it lives. The hold ends when the callback
// has run and been dropped, or when it is dropped without ever running, so a reply that never
// comes cannot leak the node. All copies share the one reference; drop them on the main thread.
template <class T>
class GMKeepAlive {
 public:
  GMKeepAlive() = default;
  explicit GMKeepAlive(T* node) : held_(hold(node)) {}

  T* get() const { return held_.get(); }
  explicit operator bool() const { return held_ != nullptr; }
  // Lets go of this copy's share now, for a callback that stays stored after it has run.
  void reset() { held_.reset(); }

 private:
  static std::shared_ptr<T> hold(T* node) {
    if (!node) return nullptr;
    node->retain();
    return std::shared_ptr<T>(node, [](T* n) { n->release(); });
  }

  std::shared_ptr<T> held_;
};
