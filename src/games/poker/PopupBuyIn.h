#pragma once

// The poker tables' buy-in dialog: how much money to bring to the table when sitting down, or
// to add later (save money). The limits are 25 and 50 table bets, capped by the balance; the
// amounts come from PokerTableRules. In sit-down mode a remember box offers the automatic
// top-up at the end of a hand.

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"

namespace engine {
class Label;
}
class GMButtonFrame;
class GMCheckBoxFrame;
class GMSliderFrame;

class PopupBuyIn : public engine::Sprite {
 public:
  static PopupBuyIn* create();
  bool init() override;

  // The bet of the table picked in the lobby: preferred while above 0, cleared by every agree.
  static inline double lMinMoney = 0;

  // False (with a toast, the dialog hidden) when the balance is below the minimum.
  bool showBuyInBox(double bet, bool sitDown);
  void buyInChange(engine::Ref* sender, engine::ui::Slider::EventType event);
  void onPercent(int percent);
  double roundNumber(double x) const;
  void setPositionBySlider(float percent);

  std::function<void()> getCallBackOnClose() const { return onClose_; }
  void setCallBackOnClose(std::function<void()> callback) { onClose_ = std::move(callback); }
  std::function<void()> getCallBackOnAgree() const { return onAgree_; }
  void setCallBackOnAgree(std::function<void()> callback) { onAgree_ = std::move(callback); }

  double getAmount() const { return amount_; }
  bool isSitDownMode() const { return sitDown_; }
  bool isRemembered() const;
  double getMinimum() const { return minimum_; }
  double getMaximum() const { return maximum_; }
  // What the buttons do once released.
  void agree();
  void close();

  GMSliderFrame* slider() const { return slider_; }
  GMCheckBoxFrame* rememberBox() const { return remember_; }
  GMButtonFrame* okButton() const { return ok_; }
  GMButtonFrame* closeButton() const { return close_; }
  engine::Label* amountLabel() const { return amountLabel_; }
  engine::Label* titleLabel() const { return title_; }

 protected:
  PopupBuyIn() = default;

 private:
  void initUI();
  void showAmount();

  double amount_ = 0;
  GMSliderFrame* slider_ = nullptr;
  GMCheckBoxFrame* remember_ = nullptr;
  int lastPercent_ = 0;
  bool sitDown_ = true;
  double step_ = 0;
  double baseBet_ = 0;
  double minimum_ = 0;
  double maximum_ = 0;
  engine::Label* amountLabel_ = nullptr;
  engine::Label* minLabel_ = nullptr;
  engine::Label* maxLabel_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* rememberText_ = nullptr;
  GMButtonFrame* ok_ = nullptr;
  GMButtonFrame* close_ = nullptr;
  std::function<void()> onClose_;
  std::function<void()> onAgree_;
};
