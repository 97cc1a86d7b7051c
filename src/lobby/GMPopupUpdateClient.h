#pragma once

// Tells the player that a newer client exists: the confirm button opens the download link (and
// leaves the popup open); when the update is optional a close button lets the sign-in go on.

#include <functional>

#include "ui/GMBaseDialog.h"

class GMButtonFrame;

class GMPopupUpdateClient : public GMBaseDialog {
 public:
  static GMPopupUpdateClient* create(GMBaseScene* scene, bool canClose);
  using GMBaseDialog::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene, bool canClose);

  virtual std::function<void()> getCallBackOnConfirm() const { return callBackOnConfirm_; }
  virtual void setCallBackOnConfirm(std::function<void()> callback) { callBackOnConfirm_ = std::move(callback); }
  virtual std::function<void()> getCallBackOnClose() const { return callBackOnClose_; }
  virtual void setCallBackOnClose(std::function<void()> callback) { callBackOnClose_ = std::move(callback); }

  void Show();
  void onClose();

  GMButtonFrame* getConfirmButton() const { return confirm_; }
  GMButtonFrame* getCloseButton() const { return close_; }

 protected:
  GMPopupUpdateClient() = default;

 private:
  std::function<void()> callBackOnConfirm_;
  std::function<void()> callBackOnClose_;
  GMButtonFrame* confirm_ = nullptr;
  GMButtonFrame* close_ = nullptr;
};
