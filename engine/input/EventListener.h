#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A registered receiver of input events, bound to a node (scene-graph priority) or to a fixed
// priority. The dispatcher owns a reference while it is registered.
class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, Keyboard };

  Type getType() const { return type_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  // The node it listens for; null for a fixed-priority listener.
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long long order_ = 0;  // registration order, for equal priorities
};

}  // namespace engine
