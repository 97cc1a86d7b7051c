#pragma once

// How much money the player brings to a Lieng table: on taking a seat (buy-in) and when topping
// up between games (save money). A slider from the table's minimum buy-in to five times it,
// capped at the balance, and a remember box with which the table tops up by itself after a game.
// Built once by the table, hidden between uses.

#include <functional>
#include <new>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "games/lieng/GMLiengRules.h"

namespace engine {
class Label;
}
class GMButtonFrame;
class GMCheckBoxFrame;
class GMSliderFrame;

class GMLiengBuyIn : public engine::Sprite {
 public:
  ENGINE_CREATE_FUNC(GMLiengBuyIn);
  ~GMLiengBuyIn() override;
  bool init() override;

  // The minimum buy-in of the Lieng table in use: twice its bet.
  static inline double lminMoney = 0;

  virtual const std::function<void()>& getCallBackOnClose() const { return onClose_; }
  virtual void setCallBackOnClose(std::function<void()> callback) { onClose_ = std::move(callback); }
  virtual const std::function<void()>& getCallBackOnAgree() const { return onAgree_; }
  virtual void setCallBackOnAgree(std::function<void()> callback) { onAgree_ = std::move(callback); }

  void initUI();
  // Opens in buy-in mode (true) or save-money mode; false, with a toast and nothing shown, when
  // the balance does not reach the minimum. The range comes from lminMoney, or twice `tableBet`
  // while that is 0 (after an agree).
  bool showBuyInBox(double tableBet, bool buyIn);
  void buyInChange(engine::Ref* sender, engine::ui::Slider::EventType event);
  void onPercent(int percent);
  double roundNumber(double x) const;
  void setPositionBySlider(int percent);
  void agree();
  void close();

  double getValue() const { return value_; }
  bool isBuyInMode() const { return buyIn_; }
  const GMLiengRules::BuyIn& range() const { return range_; }
  bool rememberSelected() const;
  GMCheckBoxFrame* rememberBox() const { return remember_; }
  GMSliderFrame* slider() const { return slider_; }
  engine::Label* valueLabel() const { return valueLabel_; }
  engine::Label* minimumLabel() const { return minLabel_; }
  engine::Label* maximumLabel() const { return maxLabel_; }
  engine::Label* titleLabel() const { return title_; }
  GMButtonFrame* agreeButton() const { return agree_; }
  GMButtonFrame* closeButton() const { return close_; }

 protected:
  GMLiengBuyIn() = default;

 private:
  GMButtonFrame* button(const std::string& key, const std::string& frame, std::function<void()> action);

  double value_ = 0;
  GMSliderFrame* slider_ = nullptr;
  GMCheckBoxFrame* remember_ = nullptr;
  int lastPercent_ = 0;
  bool buyIn_ = true;
  GMLiengRules::BuyIn range_;
  engine::Label* valueLabel_ = nullptr;
  engine::Label* minLabel_ = nullptr;
  engine::Label* maxLabel_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* notice_ = nullptr;
  GMButtonFrame* agree_ = nullptr;
  GMButtonFrame* close_ = nullptr;
  std::function<void()> onClose_;
  std::function<void()> onAgree_;
};
