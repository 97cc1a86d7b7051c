#pragma once

// The popup of an invitation received: the scene base fills and shows it. Yes accepts (the
// confirm action), the decline button closes it and runs the decline callback, and the
// decline-all box asks to decline every later invitation.

#include <functional>

#include "ui/GMDialog.h"

class GMButtonFrameWithLabel;
class GMCheckBoxFrame;

class GMInviteMe : public GMDialog {
 public:
  static GMInviteMe* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;

  virtual std::function<void()> getCallBackOnDeline() const { return callBackOnDeline_; }
  virtual void setCallBackOnDeline(std::function<void()> callback) { callBackOnDeline_ = std::move(callback); }
  virtual bool getDecline() const { return decline_; }
  virtual void setDecline(bool decline) { decline_ = decline; }

  GMButtonFrameWithLabel* getDeclineButton() const { return declineButton_; }
  GMCheckBoxFrame* getDeclineAllBox() const { return declineAll_; }

 protected:
  GMInviteMe() = default;

 private:
  std::function<void()> callBackOnDeline_;
  bool decline_ = false;
  GMButtonFrameWithLabel* declineButton_ = nullptr;
  GMCheckBoxFrame* declineAll_ = nullptr;
};
