/*
 * Provides the large popups in two forms and ties them to their scene. init reuses GMDialog's
 * content on a larger frame, while initBig lays out a screen of its own with just a close button
 * and a title. show and callBackOnClose tell the scene about opening and closing, and the handlers
 * added by addSceneEvent last until onExit.
 */
#include "ui/GMDialogExtend.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMTitleBand.h"

GMDialogExtend* GMDialogExtend::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialogExtend();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMDialogExtend::init(GMBaseScene* scene) {
  if (!engine::Sprite::init()) return false;
  setGMSceneTarget(scene);
  if (!buildContent(kKeySysDialog_Extend, "sys_dialog_extend2.png")) return false;
  setPositionBtnYes({435.95f, 88.13f});
  setPositionBtnNo({815.62f, 487.05f});
  setLBTitle({441.04f, 484.20f}, 36);
  // Clears the "Text" that buildContent puts in.
  setGMContent("");
  return true;
}

void GMDialogExtend::show() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->callBackDialogExtendOnOpen();
  GMCommon::getInstance()->createActionShowPopup(this, kDialogTimeShow);
  GMAudio::getInstance()->showPopUpExtend();
}

void GMDialogExtend::callBackOnClose() {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->callBackDialogExtendOnClose();
  GMAudio::getInstance()->closePopUpExtend();
}

// This skips buildContent, so GMDialog's title, content and button pointers stay null. Its
// setters, such as setGMTitle, must not be called on a screen made this way.
bool GMDialogExtend::initBig(GMBaseScene* scene, const std::string& title) {
  if (!engine::Sprite::init()) return false;
  setGMSceneTarget(scene);
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_extend_big.png"))
    setSpriteFrame(frame);
  else
    setContentSize({1280, 720});
  setPosition(640, 360);
  if (GMButtonFrame* close = GMButtonFrame::create(kKeySysDialog_Extend, "sys_button_x2.png")) {
    close->setPosition({1186, 596});
    close->setName("btn_close");
    GMPressScale::attach(close, 1.0f, 1.1f, [this] { forceCloseWithCallBack(); });
    addChild(close);
  }
  if (engine::Label* label = engine::Label::createWithTTF(title, kFontSystem2BigBold, 40)) {
    label->setTextColor(engine::Color4B(0, 255, 239, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    label->setPosition(614, 596);
    addChild(label);
    GMTitleBand::under(label);
  }
  setVisible(false);
  return true;
}

void GMDialogExtend::hideKeepingState() {
  GMCommon::getInstance()->createActionHiddenPopup(this, kDialogTimeHiden);
  // The delay lasts as long as the hide animation, so the scene hears of the closing when the
  // screen has gone from view. The screen isn't removed, so onExit doesn't run and its reply
  // handlers stay registered.
  runAction(engine::Sequence::create(engine::DelayTime::create(kDialogTimeHiden),
                                     engine::CallFunc::create([this] { callBackOnClose(); })));
}

GMButtonFrame* GMDialogExtend::addTab(const std::string& caption, const engine::Vec2& position, engine::Node* parent) {
  GMButtonFrame* tab = GMButtonFrame::create(kKeySysDialog_Extend, "sys_dl_tab.png");
  if (!tab) return nullptr;
  if (!parent) parent = this;
  tab->setPosition(position);
  parent->addChild(tab);
  // Beside the tab, not on it: an unchosen tab fades its picture to nothing, its caption stays.
  if (engine::Label* label = engine::Label::createWithTTF(caption, kFontSystem2Bold, 30)) {
    label->setTextColor(engine::Color4B(0, 255, 239, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    // The caption is the tab's sibling, so it needs the parent's coordinates: a tab at x 300 has
    // its caption centred at 290.
    label->setPosition(position.x - 10, position.y);
    parent->addChild(label, 1);
  }
  return tab;
}

void GMDialogExtend::addSceneEvent(const std::string& id, std::function<void(GMJsonMessage)> handler) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  scene->addGMEvent(id, std::move(handler));
  // The id is remembered only after a scene has taken the handler, so listening() stays false for
  // a screen without a scene.
  sceneEvents_.push_back(id);
}

void GMDialogExtend::onExit() {
  if (GMBaseScene* scene = getGMSceneTarget())
    for (const std::string& id : sceneEvents_) scene->removeGMEvent(id);
  // Emptying the list makes listening() false again, so a screen that comes back can tell that it
  // must register anew.
  sceneEvents_.clear();
  GMDialog::onExit();
}
