#pragma once

// The display-name editor game selection forces on a player whose display name is too short: a
// full-screen dialog that takes every touch and goes only when the server accepts a name.

#include <string>

#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "net/GMJsonMessage.h"

class GMBaseScene;

class GMUserEditDisPlayName : public engine::ui::Layout, public engine::ui::EditBoxDelegate {
 public:
  static GMUserEditDisPlayName* create(GMBaseScene* scene);

  void editBoxReturn(engine::ui::EditBox*) override {}
  virtual GMBaseScene* getGMSceneTarget() const { return scene_; }
  virtual void setGMSceneTarget(GMBaseScene* scene) { scene_ = scene; }

  void callBackYes();
  static bool checkUser(const std::string& name);
  static bool checkSpecialChar(const std::string& name);
  void setDisplayName(const std::string& name);
  void notificationUpdateName();
  void onGMEventChangeName(GMJsonMessage message);

  // The language key of the first rule the name fails ("" when it passes): empty, shorter than 6
  // bytes, the user name itself, a character other than letters, digits, "_" and ".", banned.
  static std::string nameError(const std::string& name, const std::string& userName);
  // The starting text: the display name, or the user name when that is shorter than 6 bytes, cut
  // to 19 bytes.
  static std::string startingName(const std::string& displayName, const std::string& userName);

  engine::ui::EditBox* getNameBox() const { return box_; }

 protected:
  GMUserEditDisPlayName() = default;
  using engine::ui::Layout::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene);

 private:
  GMBaseScene* scene_ = nullptr;
  engine::ui::EditBox* box_ = nullptr;
};
