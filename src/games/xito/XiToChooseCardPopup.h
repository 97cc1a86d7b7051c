#pragma once

// The Xi To popup in which the player picks which of his two first cards to turn face up,
// against a timer bar. A tap on a card chooses it; when the bar runs out the popup closes and
// nothing is sent.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class ProgressTimer;
class Touch;
class Event;
}  // namespace engine
class GMCard;

class XiToChooseCardPopup : public engine::Sprite {
 public:
  static XiToChooseCardPopup* create();
  ~XiToChooseCardPopup() override;
  bool init() override;
  void initUI();

  using ChoiceCallback = std::function<void(int card)>;
  virtual ChoiceCallback getCallBackOnChoiceCard() const { return onChoice_; }
  virtual void setCallBackOnChoiceCard(ChoiceCallback callback) { onChoice_ = std::move(callback); }

  // Shows the cards of the ids (one id: that card only) and runs the bar over the seconds.
  void showView(const std::string& cards, int seconds);
  void autoLatBai();
  void hideView();
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  const std::vector<GMCard*>& cards() const { return cards_; }
  engine::ProgressTimer* timerBar() const { return timer_; }

 protected:
  XiToChooseCardPopup() = default;

 private:
  ChoiceCallback onChoice_;
  engine::ProgressTimer* timer_ = nullptr;
  std::vector<GMCard*> cards_;
};
