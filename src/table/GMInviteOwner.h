#pragma once

// The two-button offer of the banker's seat: Yes runs the confirm action, the second button
// closes the popup and then runs the owner callback.

#include <functional>

#include "ui/GMDialog.h"

class GMButtonFrameWithLabel;

class GMInviteOwner : public GMDialog {
 public:
  static GMInviteOwner* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;

  virtual std::function<void()> getCallBackOwner() const { return callBackOwner_; }
  virtual void setCallBackOwner(std::function<void()> callback) { callBackOwner_ = std::move(callback); }

  GMButtonFrameWithLabel* getSecondButton() const { return second_; }

 protected:
  GMInviteOwner() = default;

 private:
  std::function<void()> callBackOwner_;
  GMButtonFrameWithLabel* second_ = nullptr;
};
