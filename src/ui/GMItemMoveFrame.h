#pragma once

// A button that can be dragged around the screen (the mini-games' launcher). Once dragging is
// switched on, it follows the finger; a touch that travelled more than 20 points sets moving,
// which only its owner clears (on a new touch) to tell a drag from a tap. Released too near the
// edge of the 1280 x 800 design area, it slides back inside a 55-point margin.

#include <string>

#include "engine/base/Types.h"
#include "ui/GMButtonFrame.h"

class GMItemMoveFrame : public GMButtonFrame {
 public:
  static GMItemMoveFrame* create();
  static GMItemMoveFrame* create(const std::string& key, const std::string& frame);
  static GMItemMoveFrame* create(const std::string& key, const std::string& frame, const std::string& pressedKey,
                                 const std::string& pressedFrame);

  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  virtual bool getCanMove() const { return canMove_; }
  virtual void setCanMove(bool canMove) { canMove_ = canMove; }
  virtual bool getMoving() const { return moving_; }
  virtual void setMoving(bool moving) { moving_ = moving; }
  virtual engine::Vec2 getLastPosition() const { return lastPosition_; }
  virtual void setLastPosition(const engine::Vec2& position) { lastPosition_ = position; }

  static constexpr int kTagSlideBack = 678;
  static constexpr float kDragThreshold = 20;
  static constexpr float kMargin = 55;

  GMItemMoveFrame() = default;

 private:
  bool canMove_ = false;
  bool moving_ = false;
  engine::Vec2 lastPosition_;
};
