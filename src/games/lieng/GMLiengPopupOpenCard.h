#pragma once

// The Lieng choice of one of the player's three cards to turn face up for the others. Cards
// already turned are dimmed and cannot be chosen; the popup closes by itself after 5 s.

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class EventListenerTouchOneByOne;
class ProgressTimer;
class Touch;
class Event;
}  // namespace engine
class GMBaCayCard;
class GMButtonFrame;
class GMCard;

class GMLiengPopupOpenCard : public engine::Sprite {
 public:
  ENGINE_CREATE_FUNC(GMLiengPopupOpenCard);
  ~GMLiengPopupOpenCard() override;
  bool init() override;

  static constexpr float kSeconds = 5;

  virtual const std::function<void(int, int)>& getCallBackOnChoiceCard() const { return onChoice_; }
  virtual void setCallBackOnChoiceCard(std::function<void(int, int)> callback) { onChoice_ = std::move(callback); }
  virtual const std::function<void()>& getCallBackOnClose() const { return onClose_; }
  virtual void setCallBackOnClose(std::function<void()> callback) { onClose_ = std::move(callback); }
  virtual bool getIsTouch() const { return isTouch_; }
  virtual void setIsTouch(bool touch) { isTouch_ = touch; }

  void initUI();
  // `cards`: the player's ids joined by "#"; `shown`: his cards turned up already.
  void showView(const std::string& cards, const std::vector<GMCard*>& shown);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  // Picks the first card that is not dimmed, is shown and holds the point; false for none.
  bool chooseAt(const engine::Vec2& location);
  void onBtnCancel(engine::Ref* sender, engine::ui::Widget::TouchEventType event);
  void autoClose();

  const std::vector<GMBaCayCard*>& cards() const { return cards_; }
  engine::ProgressTimer* timerBar() const { return timer_; }
  GMButtonFrame* closeButton() const { return close_; }

 protected:
  GMLiengPopupOpenCard() = default;

 private:
  engine::ProgressTimer* timer_ = nullptr;
  std::function<void(int, int)> onChoice_;
  std::function<void()> onClose_;
  bool isTouch_ = false;
  std::vector<GMBaCayCard*> cards_;  // retained
  GMButtonFrame* close_ = nullptr;
};
