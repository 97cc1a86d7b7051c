#pragma once

// The password change of the own profile: old, new and repeated new password, checked locally
// before "10901" goes out; the scene base handles the reply.

#include <string>

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"

class GMUserChangePassDialog : public engine::ui::Layout, public engine::ui::EditBoxDelegate {
 public:
  static GMUserChangePassDialog* create();
  bool init() override;

  void editBoxReturn(engine::ui::EditBox*) override {}
  void callBackYes();
  void callbackClose();

  // The language key of the first rule the input fails ("" when it passes): any box empty, the
  // new one shorter than 6 bytes, the repeat differing, the old one not the sign-in's (compared
  // by `signInDigest`, the record's digest of it), the new one equal to the old one.
  static std::string passwordError(const std::string& oldPassword, const std::string& newPassword,
                                   const std::string& repeat, const std::string& signInDigest);

  engine::ui::EditBox* getOldBox() const { return old_; }
  engine::ui::EditBox* getNewBox() const { return new_; }
  engine::ui::EditBox* getRepeatBox() const { return repeat_; }

 protected:
  GMUserChangePassDialog() = default;

 private:
  engine::ui::EditBox* old_ = nullptr;
  engine::ui::EditBox* new_ = nullptr;
  engine::ui::EditBox* repeat_ = nullptr;
};
