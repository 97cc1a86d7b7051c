#pragma once

// The settings dialog: sound, vibration and receiving invitations. The values live in the dialog
// until it is confirmed; closing drops them. The per-game table settings dialogs derive from it.

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "ui/GMDialogExtend.h"

class GMDialogSetting : public GMDialogExtend {
 public:
  static GMDialogSetting* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;

  // The frame shared with the per-game dialogs; false when the frame image cannot be set.
  bool initUI(GMBaseScene* scene);
  // One check-box row: its state, the label's language key, its place and the change callback.
  void addItem(bool selected, const std::string& key, const engine::Vec2& position,
               std::function<void(bool)> onChange);
  // The same row, drawn at opacity 150 and ignoring touches when not enabled.
  void addItem(bool enabled, bool selected, const std::string& key, const engine::Vec2& position,
               std::function<void(bool)> onChange);

  bool getSoundOn() const { return soundOn_; }
  void setSoundOn(bool on) { soundOn_ = on; }
  bool getVibrateOn() const { return vibrateOn_; }
  void setVibrateOn(bool on) { vibrateOn_ = on; }
  bool getInviteOn() const { return inviteOn_; }
  void setInviteOn(bool on) { inviteOn_ = on; }

 protected:
  GMDialogSetting() = default;

 private:
  bool soundOn_ = true;
  bool vibrateOn_ = true;
  bool inviteOn_ = true;
};
