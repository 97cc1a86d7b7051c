#pragma once

// One seat of a card table: empty (offering to sit down, or to invite once the player is seated)
// or holding a user with avatar, name, money, the owner or ready mark and the turn timer. The
// seat is the round avatar frame and takes the touches; it keeps a copy of the user's record.
// Game seats derive from it and reach the avatar and the owner mark to tint or move them.

#include <functional>
#include <string>

#include "net/GMUserData.h"
#include "ui/GMImageViewFrame.h"

namespace engine {
class Label;
class ProgressTimer;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
}  // namespace engine
class GMAvartarCircles;

class GMBaseUser : public GMImageViewFrame {
 public:
  static GMBaseUser* create();
  bool init() override;

  virtual void reset();
  virtual void onUserStandUp();
  // Stands up leaving the game's cards of the hand where they lie (the results stay readable).
  void onUserStandUpNotResetCards() { GMBaseUser::onUserStandUp(); }
  // After a hand: the record's user takes no part in the next until it starts.
  virtual void resetCardEndGame();
  virtual bool getChangeIndex() const { return changeIndex_; }
  virtual void setChangeIndex(bool changed) { changeIndex_ = changed; }
  virtual std::function<void()> getCallBackOnSitdown() const { return onSitdown_; }
  virtual void setCallBackOnSitdown(std::function<void()> callback) { onSitdown_ = std::move(callback); }
  virtual std::function<void(GMBaseUser*)> getCallBackOnStandup() const { return onStandup_; }
  virtual void setCallBackOnStandup(std::function<void(GMBaseUser*)> callback) { onStandup_ = std::move(callback); }
  virtual std::function<void(GMBaseUser*)> getCallBackOnInvite() const { return onInvite_; }
  virtual void setCallBackOnInvite(std::function<void(GMBaseUser*)> callback) { onInvite_ = std::move(callback); }
  virtual std::function<void(GMBaseUser*)> getCallBackOnInfo() const { return onInfo_; }
  virtual void setCallBackOnInfo(std::function<void(GMBaseUser*)> callback) { onInfo_ = std::move(callback); }
  virtual int getIndex() const { return index_; }
  virtual void setIndex(int index) { index_ = index; }

  void turnMe(float seconds);
  void nextTURN();
  void refreshStatus();
  GMUserData& getGMUserData() { return user_; }
  const GMUserData& getGMUserData() const { return user_; }
  engine::SpriteFrame* getAvartarFrame() const;
  void setDisplaySisdown();
  void displayInvite();
  // Shows the user's name (cut to 9 bytes); it does not rename the node.
  void setName(const std::string& name);
  void setMoney(double money);
  void refreshMoney();
  void onUserSitdownSuccess(const GMUserData& user);
  bool isOccupied() const;
  bool getInviteMode() const { return inviteMode_; }

  // The name a seat, a list row or a profile shows for a user: a name of 5 bytes or fewer of a
  // user with an id above 0 reads as "zv" and the id.
  static std::string displayName(const std::string& name, double userId);

  GMAvartarCircles* getAvatar() const { return avatar_; }
  engine::Sprite* getOwnerMark() const { return ownerMark_; }
  engine::Sprite* getReadyMark() const { return readyMark_; }
  engine::Sprite* getReadySpinner() const { return readySpinner_; }
  engine::ProgressTimer* getTimerRing() const { return timer_; }
  engine::Sprite* getSpark() const { return spark_; }
  engine::Label* getNameLabel() const { return nameLabel_; }
  engine::Label* getMoneyLabel() const { return moneyLabel_; }
  engine::Label* getSitdownLabel() const { return sitdownLabel_; }

 protected:
  GMBaseUser() = default;
  void callbackTouchMe();

 private:
  void stopSpinner();

  bool changeIndex_ = false;
  std::function<void()> onSitdown_;
  std::function<void(GMBaseUser*)> onStandup_;
  std::function<void(GMBaseUser*)> onInvite_;
  std::function<void(GMBaseUser*)> onInfo_;
  int index_ = 0;
  engine::ProgressTimer* timer_ = nullptr;
  engine::Sprite* spark_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Label* moneyLabel_ = nullptr;
  engine::Scale9Sprite* nameBackground_ = nullptr;
  engine::Sprite* ownerMark_ = nullptr;
  engine::Sprite* readyMark_ = nullptr;
  engine::Sprite* readySpinner_ = nullptr;
  GMAvartarCircles* avatar_ = nullptr;
  GMUserData user_;
  bool inviteMode_ = false;
  engine::Label* sitdownLabel_ = nullptr;
};
