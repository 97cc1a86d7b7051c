#pragma once

// The message box on the large frame: the base of the full-size popups of the account and table
// screens. It is not one of the scene's ordinary dialogs, so an ordinary dialog opened over it
// does not close it; it dims behind itself with the scene's large-dialog layer.

#include "ui/GMDialog.h"

class GMDialogExtend : public GMDialog {
 public:
  static GMDialogExtend* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;
  void show() override;
  void callBackOnClose() override;

 protected:
  GMDialogExtend() = default;
};
