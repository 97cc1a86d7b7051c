#include "ui/GMPressScale.h"

#include <utility>

#include "engine/ui/Widget.h"

void GMPressScale::attach(engine::ui::Widget* button, float normal, float pressed, std::function<void()> onRelease) {
  if (!button) return;
  // The button owns its listener, so the raw pointer lives exactly as long as the callback.
  button->addTouchEventListener([button, normal, pressed, onRelease = std::move(onRelease)](
                                    engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    switch (type) {
      case Type::BEGAN: button->setScale(pressed); break;
      case Type::ENDED:
        button->setScale(normal);
        if (onRelease) onRelease();
        break;
      case Type::CANCELED: button->setScale(normal); break;
      case Type::MOVED: break;
    }
  });
}
