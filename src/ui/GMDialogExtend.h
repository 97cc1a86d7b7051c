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

  // The big screens (mail, help): the "sys_extend_big.png" frame at (640, 360) with its own close
  // button (closing with forceCloseWithCallBack) and title; hidden until shown.
  bool initBig(GMBaseScene* scene, const std::string& title);
  // Their closing: the hide animation, then the scene is told; the screen stays in the scene,
  // hidden, with what it shows, to be shown again.
  void hideKeepingState();
  // A tab button "sys_dl_tab.png" with its caption, added to the parent (null: the screen).
  GMButtonFrame* addTab(const std::string& caption, const engine::Vec2& position, engine::Node* parent = nullptr);
};
