/*
 * Animates a number shown as text: the start value is read from the node when the action starts,
 * and each update writes an interpolated value back. Both text helpers accept the same two node
 * types and leave others alone.
 */
#include "ui/GMActionText.h"

#include <new>
#include <string>

#include "core/GMCommon.h"
#include "engine/render/Label.h"
#include "engine/ui/Text.h"

namespace {

// The text a node shows, when it shows one.
bool readText(engine::Node* node, std::string* text) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) {
    *text = label->getString();
    return true;
  }
  if (auto* widget = dynamic_cast<engine::ui::Text*>(node)) {
    *text = widget->getString();
    return true;
  }
  return false;
}

void writeText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) {
    label->setString(text);
  } else if (auto* widget = dynamic_cast<engine::ui::Text*>(node)) {
    widget->setString(text);
  }
}

}  // namespace

GMActionText* GMActionText::create(float duration, float target, bool integerDisplay) {
  auto* action = new (std::nothrow) GMActionText();
  if (!engine::autoreleaseOrDelete(action, action && action->initWithDuration(duration))) return nullptr;
  action->targetValue_ = target;
  action->integerDisplay_ = integerDisplay;
  return action;
}

GMActionText* GMActionText::clone() const { return create(getDuration(), targetValue_, integerDisplay_); }

// The start value is known only once the action has started; reversed before that, it counts to 0.
GMActionText* GMActionText::reverse() const { return create(getDuration(), startValue_, integerDisplay_); }

void GMActionText::startWithTarget(engine::Node* target) {
  engine::ActionInterval::startWithTarget(target);
  std::string text;
  // A node without readable text counts from 0.
  startValue_ = readText(target, &text) ? GMCommon::strToFloat(text) : 0;
}

void GMActionText::update(float t) {
  // From 100 to 200, t = 0.25 gives 125. Whole-number display drops the fraction, so 2.5 shows as
  // 2.
  const float value = startValue_ + (targetValue_ - startValue_) * t;
  writeText(getTarget(), integerDisplay_ ? GMCommon::intToStr(static_cast<int>(value)) : GMCommon::floatToStr(value));
}
