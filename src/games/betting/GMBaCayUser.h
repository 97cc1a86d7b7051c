#pragma once

// The seat of the three-card tables (Ba Cay, Lieng): the framework seat plus a counting money
// display, the banker mark, the chicken-pot mark, the side-bet badge, the Ba Cay side-bet
// buttons with their blinking offer, a points label, fold dimming and both games' resets.
// The hand lives in the dealer layer (GMCardInGameBaCay); this seat only keeps where it lies.

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"
#include "table/GMBaseUser.h"

class GMButtonFrame;

class GMBaCayUser : public GMBaseUser {
 public:
  ENGINE_CREATE_FUNC(GMBaCayUser);
  ~GMBaCayUser() override;
  bool init() override;

  using ButtonCallback = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>;
  enum ButtonType { kDanhBien = 1, kDanhBienDouble = 2, kKeCua = 3 };
  static constexpr int kStatusTag = 777;
  static constexpr int kOwnStatusTag = 999;

  virtual void setMoney(double money) { GMBaseUser::setMoney(money); }
  virtual bool getCardShow() const { return cardShow_; }
  virtual void setCardShow(bool shown) { cardShow_ = shown; }
  virtual bool getWaitingAccept() const { return waitingAccept_; }
  virtual void setWaitingAccept(bool waiting) { waitingAccept_ = waiting; }
  virtual engine::Vec2 getDefaulPosCardHand() const { return handPos_; }
  virtual void setDefaulPosCardHand(const engine::Vec2& at) { handPos_ = at; }
  virtual bool getDatGa() const { return datGa_; }
  virtual void setDatGa(bool paid) { datGa_ = paid; }
  virtual bool getIsFold() const { return isFold_; }
  virtual void setIsFold(bool folded) { isFold_ = folded; }
  virtual double getMoneyStart() const { return moneyStart_; }
  virtual void setMoneyStart(double money) { moneyStart_ = money; }

  // Ba Cay: the owner mark becomes the banker's.
  void initWithGame3c();
  void dimAvatar(bool dim);
  // Counts the shown money from one amount to another in ten steps, 0.05 s apart.
  void effectUpdateMoney(double from, double to);

  // The side-bet buttons: the two danh bien buttons go on `parent` (the table's side-bet layer),
  // the ke cua button on the seat. The player's own seat (index 0) gets them hidden and off.
  void initButton(engine::Node* parent, double bet, ButtonCallback danhBien, ButtonCallback danhBienDouble,
                  ButtonCallback keCua);
  GMButtonFrame* createButton(int type, const std::string& text, ButtonCallback callback, engine::Node* parent);
  void showBtn(bool show);
  engine::Node* getButtonByTag(int tag);
  void showKeCua(bool show);
  void onConfirmDanhBien(int answer);
  void showDanhBien(bool show, double amount);
  // Another player offers this seat a side bet: its button trembles until answered or reset.
  void blinkButton(int type, double amount);
  // The badge of an agreed side bet; the chicken-pot mark.
  void danhBien(bool show, double amount);
  void datGa(bool paid);

  // The plain sum of the card numbers of ids joined by "#".
  static int getScoreCardsHand(const std::string& ids);

  void resetCardEndGame() override;
  void onResetGame3Cay();
  void onResetGame_Lieng();
  void onUserStandUpNotResetCards();
  void onUserStandUpNotResetCards_3cay() { onUserStandUpNotResetCards(); }

  GMButtonFrame* danhBienButton() const { return danhBienButton_; }
  GMButtonFrame* danhBienDoubleButton() const { return danhBienDoubleButton_; }
  GMButtonFrame* keCuaButton() const { return keCuaButton_; }
  engine::Sprite* chickenMark() const { return chickenMark_; }
  engine::Sprite* sideBetBadge() const { return badge_; }
  engine::Label* scoreLabel() const { return scoreLabel_; }

 protected:
  GMBaCayUser() = default;

 private:
  void placeOnParent(GMButtonFrame* button, float dx, float dy);
  void setButtonText(GMButtonFrame* button, const std::string& text);

  engine::Label* scoreLabel_ = nullptr;
  std::vector<GMButtonFrame*> buttons_;
  GMButtonFrame* danhBienButton_ = nullptr;
  GMButtonFrame* danhBienDoubleButton_ = nullptr;
  GMButtonFrame* keCuaButton_ = nullptr;
  bool cardShow_ = false;
  bool waitingAccept_ = false;
  engine::Vec2 handPos_;
  bool datGa_ = false;
  bool isFold_ = false;
  engine::Sprite* chickenMark_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Label* badgeLabel_ = nullptr;
  double moneyStart_ = 0;
};
