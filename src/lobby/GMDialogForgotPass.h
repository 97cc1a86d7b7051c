#pragma once

// Password recovery: the player types the user name and the client offers to send the recovery
// SMS to the operator's service.

#include <string>

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"

class GMBaseScene;

class GMDialogForgotPass : public engine::ui::Layout, public engine::ui::EditBoxDelegate {
 public:
  static GMDialogForgotPass* create(GMBaseScene* scene);
  using engine::ui::Layout::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene);

  void editBoxReturn(engine::ui::EditBox*) override {}
  virtual GMBaseScene* getGMSceneTarget() const { return scene_; }
  virtual void setGMSceneTarget(GMBaseScene* scene) { scene_ = scene; }

  void callBackYes();
  void callbackClose();
  // True when the name holds a character outside letters, digits, "_" and ".".
  static bool checkSpecialChar(const std::string& name);
  // The language key of the first rule the name fails; "" when it passes.
  static std::string nameError(const std::string& name);
  // The number of the operator's password-recovery SMS service (a deployment setting).
  static std::string recoveryNumber();

  engine::ui::EditBox* getNameBox() const { return nameBox_; }

 protected:
  GMDialogForgotPass() = default;

 private:
  GMBaseScene* scene_ = nullptr;
  engine::ui::EditBox* nameBox_ = nullptr;
};
