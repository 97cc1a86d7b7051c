#pragma once

#include <functional>

#include "engine/ui/Widget.h"

// The client's press feedback: a button takes the pressed scale while a finger is on it, goes
// back to its normal scale when the touch ends or is cancelled, and acts only when released over
// it. A move keeps the pressed look, the finger still being down.
class GMPressScale {
 public:
  static void attach(engine::ui::Widget* button, float normal, float pressed, std::function<void()> onRelease);
};

// The press feel of the table and dialog buttons: the widget grows to `down` while pressed, goes
// back to `up` on a move, a cancel or the end, and acts only on the end.
inline void addPressScale(engine::ui::Widget* widget, float down, float up, std::function<void()> onEnd,
                          std::function<void()> rescale = nullptr) {
  widget->addTouchEventListener([widget, down, up, onEnd = std::move(onEnd), rescale = std::move(rescale)](
                                    engine::Ref*, engine::ui::Widget::TouchEventType type) {
    widget->setScale(type == engine::ui::Widget::TouchEventType::BEGAN ? down : up);
    if (rescale) rescale();
    if (type == engine::ui::Widget::TouchEventType::ENDED && onEnd) onEnd();
  });
}
