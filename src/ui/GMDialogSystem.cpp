/*
 * Builds a notice that covers the screen and closes itself by leaving its parent. init shades the
 * layer, then fills one frame with the title, the text and the buttons. The close button goes
 * straight to callbackClose, while the confirm button runs the stored callback first.
 */
#include "ui/GMDialogSystem.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMScreenShade.h"

namespace {
const engine::Color4B kOutline(0, 0, 0, 255);
}

GMDialogSystem* GMDialogSystem::create(GMBaseScene* scene, const std::string& content) {
  auto* notice = new (std::nothrow) GMDialogSystem();
  return engine::autoreleaseOrDelete(notice, notice && notice->init(scene, content));
}

bool GMDialogSystem::init(GMBaseScene* scene, const std::string& content) {
  if (!engine::ui::Layout::init()) return false;
  scene_ = scene;
  shadeScreen(this);
  setPosition(0, 0);

  GMCommon* common = GMCommon::getInstance();
  frame_ = GMImageViewFrame::create(kKeySysDialog, "sys_dialog2.png");
  confirm_ = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  close_ = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png", kKeySysDialog_Extend, "sys_button_x2.png");
  title_ = engine::Label::createWithTTF(common->getStringforKey("server_mess_title"), kFontSystem2BigBold, 36);
  content_ = engine::Label::createWithTTF(content, kFontSystem2Medium, 32);
  // Checked before the first use, so that create returns null instead of a notice with parts
  // missing.
  if (!frame_ || !confirm_ || !close_ || !title_ || !content_) return false;

  frame_->setPosition(640, 400);
  addChild(frame_, 10);

  // From here on the positions count from the frame's lower left corner, not the screen's, because
  // these parts become its children.
  confirm_->setPosition(344.84f, 84.48f);
  confirm_->setScale(0.9f);
  confirm_->setTitleFontPath(kFontSystem2BigBold);
  confirm_->setTitleFontSize(34);
  confirm_->setTitleOutline(kOutline, 2);
  confirm_->setTitleText(common->getStringforKey("ok"));
  GMPressScale::attach(confirm_, 0.9f, 0.95f, [this] {
    retain();  // the callback may change scenes; the notice goes after it
    if (cbConfirm_) {
      // A copy, since the callback may set another one on this notice while it runs.
      std::function<void()> confirm = cbConfirm_;
      confirm();
    }
    // If the callback has already taken the notice off the screen, there is no parent left and
    // this does nothing. The release must stay last, as it may free the notice.
    callbackClose();
    release();
  });
  frame_->addChild(confirm_);

  title_->enableOutline(kOutline, 2);
  title_->setTextColor(engine::Color4B(0, 255, 239, 255));
  title_->setPosition(342.47f, 378.15f);
  frame_->addChild(title_);

  close_->setPosition(637.70f, 378.87f);
  GMPressScale::attach(close_, 1.0f, 1.05f, [this] { callbackClose(); });
  frame_->addChild(close_);

  content_->setWidth(565);
  content_->setAlignment(engine::TextHAlignment::CENTER);
  content_->setPosition(342.74f, 235.46f);
  frame_->addChild(content_);

  // Scaling the frame scales its children with it; the dark layer itself keeps its size.
  common->autoScaleNode(frame_);
  return true;
}

void GMDialogSystem::callbackClose() { removeFromParent(); }

// With the confirm button hidden, the close button remains as the player's way out.
void GMDialogSystem::setEnableConfirm(bool enable) { confirm_->setVisible(enable); }

// Moves the text down from y 235.46 to 206; its width and alignment stay.
void GMDialogSystem::setCenterGMContent() { content_->setPosition(344.93f, 206); }
