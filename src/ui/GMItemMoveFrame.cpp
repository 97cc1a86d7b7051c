/*
 * Moves the button with the finger while dragging is allowed, and pulls it back from the screen
 * edge on release. Both touch handlers run the base button's handling first and stop there while
 * canMove_ is false.
 */
#include "ui/GMItemMoveFrame.h"

#include <algorithm>

#include "engine/action/ActionInterval.h"

GMItemMoveFrame* GMItemMoveFrame::create() { return createButton<GMItemMoveFrame>(); }

GMItemMoveFrame* GMItemMoveFrame::create(const std::string& key, const std::string& frame) {
  return createButton<GMItemMoveFrame>(key, frame);
}

GMItemMoveFrame* GMItemMoveFrame::create(const std::string& key, const std::string& frame,
                                         const std::string& pressedKey, const std::string& pressedFrame) {
  return createButton<GMItemMoveFrame>(key, frame, pressedKey, pressedFrame);
}

void GMItemMoveFrame::onTouchMoved(engine::Touch* touch, engine::Event* event) {
  GMButtonFrame::onTouchMoved(touch, event);
  if (!canMove_) return;
  setPosition(getPosition() + getTouchDelta());
  // Measured in a straight line from where the touch began; once set, the flag stays even if the
  // finger comes back.
  if (getTouchMovePosition().distance(getTouchBeganPosition()) > kDragThreshold) moving_ = true;
}

void GMItemMoveFrame::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  GMButtonFrame::onTouchEnded(touch, event);
  engine::Node* parent = getParent();
  if (!canMove_ || !parent) return;
  const engine::Size size = getContentSize();
  const engine::Vec2 centre = convertToWorldSpace(engine::Vec2::ZERO) +
                              engine::Vec2(size.width / 2 * parent->getScaleX(), size.height / 2 * parent->getScaleY());
  // The centre may lie from 55 to 1225 across and from 55 to 745 up, so a button released at
  // (1270, 400) slides to (1225, 400).
  const engine::Vec2 clamped(std::clamp(centre.x, kMargin, 1280 - kMargin), std::clamp(centre.y, kMargin, 800 - kMargin));
  if (clamped == centre) return;
  stopActionByTag(kTagSlideBack);
  // MoveTo works in the parent's coordinates, so the world point is converted back.
  engine::Action* slide = engine::MoveTo::create(0.1f, parent->convertToNodeSpace(clamped));
  slide->setTag(kTagSlideBack);
  runAction(slide);
}
