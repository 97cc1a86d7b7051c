#pragma once

// The prize shop's confirmation of cancelling a pending redemption, laid out as the redeem
// confirmation.

#include "lobby/KakalotConfirm2.h"

class KakalotConfirmCancel2 : public engine::ui::Layout {
 public:
  static KakalotConfirmCancel2* create(GMBaseScene* scene);
  using engine::ui::Layout::init;
  bool init(GMBaseScene* scene);

  virtual double getIDOfItem() const { return id_; }
  virtual void setIDOfItem(double id) { id_ = id; }

  // "400006" with the id, the spinner; the confirmation closes.
  void callBackYes();
  void callbackClose();

 protected:
  KakalotConfirmCancel2() = default;

 private:
  // A whole number kept as a double: ids above 2^31 must not wrap to another row's.
  double id_ = 0;
  GMBaseScene* scene_ = nullptr;
};
