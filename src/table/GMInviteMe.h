#pragma once

// The popup of an invitation received: the scene base fills and shows it. Yes accepts (the
// confirm action), the decline button closes it and runs the decline callback, and the
// decline-all box asks to decline every later invitation.

#include <functional>
#include <string>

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

  // The layout shared with the other two-button offers: no close button, the content at
  // (342.74, 267.21), Yes at (227.01, 77) with the caption of `yesKey`, the title of `titleKey`,
  // and a blue second button at (458.02, 77) that closes the dialog and then runs `onSecond`.
  static GMButtonFrameWithLabel* buildOffer(GMDialog* dialog, const std::string& titleKey, const std::string& yesKey,
                                            std::function<void()> onSecond);
  GMCheckBoxFrame* getDeclineAllBox() const { return declineAll_; }

 protected:
  GMInviteMe() = default;

 private:
  std::function<void()> callBackOnDeline_;
  bool decline_ = false;
  GMButtonFrameWithLabel* declineButton_ = nullptr;
  GMCheckBoxFrame* declineAll_ = nullptr;
};
