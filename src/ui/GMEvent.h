#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "net/GMJsonMessage.h"

// A reference-counted holder of one message handler, as a scene's handler registry stores it.
class GMEvent : public engine::Ref {
 public:
  using Callback = std::function<void(GMJsonMessage)>;

  static GMEvent* create();
  ~GMEvent() override = default;

  virtual Callback getCallback() const { return callback; }
  virtual void setCallback(Callback value) { callback = std::move(value); }

 private:
  GMEvent() = default;

  Callback callback;
};
