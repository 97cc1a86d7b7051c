#pragma once

// The Sam table settings: the Tien Len dialog without the hidden-cards row (Sam shows no card
// counts). The scene's callback receives (table options changed, solo, auto ready).

#include <functional>

#include "games/tienlen_sam/GMDialogSettingTLMN.h"

class GMDialogSettingSam : public GMDialogSettingTLMN {
 public:
  using ConfirmSettingSam = std::function<void(bool, bool, bool)>;

  static GMDialogSettingSam* create(GMBaseScene* scene, bool owner, bool solo, bool autoReady);
  using GMDialogSettingTLMN::init;
  bool init(GMBaseScene* scene, bool owner, bool solo, bool autoReady);

  using GMDialogSettingTLMN::getCallBackOnConfirmSetting;
  using GMDialogSettingTLMN::setCallBackOnConfirmSetting;
  virtual ConfirmSettingSam getCallBackOnConfirmSettingSam() const { return callBackSam_; }
  virtual void setCallBackOnConfirmSetting(ConfirmSettingSam callback) { callBackSam_ = std::move(callback); }

 protected:
  GMDialogSettingSam() = default;
  void report() override;

 private:
  ConfirmSettingSam callBackSam_;
};
