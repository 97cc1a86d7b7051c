#pragma once

#include <functional>

namespace engine::ui {
class Widget;
}

// The client's press feedback: a button takes the pressed scale while a finger is on it, goes
// back to its normal scale when the touch ends or is cancelled, and acts only when released over
// it. A move keeps the pressed look, the finger still being down.
class GMPressScale {
 public:
  static void attach(engine::ui::Widget* button, float normal, float pressed, std::function<void()> onRelease);
};
