#pragma once

// The message box on the large frame: the base of the full-size popups of the account and table
// screens. It is not one of the scene's ordinary dialogs, so an ordinary dialog opened over it
// does not close it; it dims behind itself with the scene's large-dialog layer.

#include <functional>
#include <string>
#include <vector>

#include "net/GMJsonMessage.h"
#include "ui/GMDialog.h"

class GMDialogExtend : public GMDialog {
 public:
  static GMDialogExtend* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;
  void show() override;
  void callBackOnClose() override;
  // Drops the screen's reply handlers from its scene.
  void onExit() override;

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
  // A reply handler of this screen on its scene, dropped again when the screen leaves the scene:
  // a reply that comes later never reaches a screen that may be gone.
  void addSceneEvent(const std::string& id, std::function<void(GMJsonMessage)> handler);
  bool listening() const { return !sceneEvents_.empty(); }

 private:
  std::vector<std::string> sceneEvents_;
};
