#pragma once

// A full-screen layer for peeling a three-card hand by sliding the cards apart: the top card is
// dragged left, the bottom one right; a card taken a full card width sideways (or a card height
// up) glides to its side, a shorter drag snaps back. When one card is left in the middle the
// layer calls its owner back and closes. No table opens it: the tables peel with card masks.

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class GMBaCayCard;

class GMNan3Cay : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(GMNan3Cay);
  ~GMNan3Cay() override;
  bool init() override;

  static constexpr float kCardWidth = 120;
  static constexpr float kCardHeight = 150;

  void initListCardHand(const std::vector<std::string>& ids);
  void setCallbackFunc(std::function<void(engine::Node*)> callback) { callback_ = std::move(callback); }
  void movePockerFinish(GMBaCayCard* card, int index);
  void closeLayerNanBai();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  const std::vector<GMBaCayCard*>& cards() const { return cards_; }
  int topIndex() const { return top_; }
  int bottomIndex() const { return bottom_; }

 protected:
  GMNan3Cay() = default;

 private:
  engine::Vec2 centre() const { return {centreX_, centreY_}; }
  GMBaCayCard* cardAt(int index) const;

  engine::Size screen_;
  engine::Vec2 grab_;
  engine::Vec2 touchStart_;
  float centreY_ = 0;
  float centreX_ = 0;
  bool touching_ = false;
  engine::Vec2 lastMove_;
  engine::Vec2 lastLocation_;
  engine::Vec2 startLocation_;
  // No card on top until cards are given: drags are ignored meanwhile.
  int top_ = -1;
  int bottom_ = 0;
  int leftDrag_ = -1;
  int rightDrag_ = -1;
  int directionCount_ = 0;
  int movedIndex_ = -1;
  bool closing_ = false;
  std::vector<GMBaCayCard*> cards_;  // retained
  std::function<void(engine::Node*)> callback_;
};
