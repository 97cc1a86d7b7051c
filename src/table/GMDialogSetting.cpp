/*
 * Shows three check boxes for sound, vibration and automatic invites, and stores their states when
 * the dialog is confirmed. init takes the current values into members, builds a box from each, and
 * installs the confirm action that writes the members back.
 */
#include "table/GMDialogSetting.h"

#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/UserDefault.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMPressScale.h"

GMDialogSetting* GMDialogSetting::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialogSetting();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

// Prepares the frame without any settings: the base dialog first, then its confirm button and
// title. The confirm action is left empty here, and init sets it once the boxes exist.
bool GMDialogSetting::initUI(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_dialog_extend2.png");
  if (!frame) return false;
  setCallBackOnConfirm(nullptr);
  setPositionBtnYes({435.95f, 97.29f});
  GMButtonFrame* confirm = getConfirmButton();
  confirm->setScale(1.0f);
  // The caption is looked up by tag and restyled only if it is a label; otherwise the button keeps
  // its look.
  if (auto* caption = dynamic_cast<engine::Label*>(confirm->getChildByTag(kCaptionTag))) {
    caption->setTTFConfig(engine::TTFConfig(kFontSystem2BigBold, 32));
    caption->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  }
  GMPressScale::attach(confirm, 1.0f, 1.05f, [this] { callBackYes(); });
  setGMTitle(GMCommon::getInstance()->getStringforKey("setting_title"));
  return true;
}

// Short form for a box the player can change.
void GMDialogSetting::addItem(bool selected, const std::string& key, const engine::Vec2& position,
                              std::function<void(bool)> onChange) {
  addItem(true, selected, key, position, std::move(onChange));
}

void GMDialogSetting::addItem(bool enabled, bool selected, const std::string& key, const engine::Vec2& position,
                              std::function<void(bool)> onChange) {
  GMCheckBoxFrame* box = GMCheckBoxFrame::create(kKeyRes, "res_checkbox1.png", kKeyRes, "res_checkbox2.png");
  engine::Label* label = engine::Label::createWithTTF(GMCommon::getInstance()->getStringforKey(key), kFontSystem2Medium, 30);
  // Both parts are checked before either is added, so a box never appears without its caption.
  if (!box || !label) return;
  box->setPosition(position);
  box->setSelected(selected);
  // Turns the box's event into a plain bool; an empty onChange is allowed and ignored.
  box->addEventListener([onChange = std::move(onChange)](engine::Ref*, GMCheckBoxFrame::EventType type) {
    if (onChange) onChange(type == GMCheckBoxFrame::EventType::SELECTED);
  });
  // Anchored at its left middle, the caption starts 70 points right of the box's position and
  // lines up with it: a box at 234 has its text from 304.
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(position.x + 70, position.y);
  // A disabled row still shows its state, but is dimmed and takes no touches.
  if (!enabled) {
    box->setOpacity(150);
    label->setOpacity(150);
    box->setTouchEnabled(false);
  }
  addChild(box);
  addChild(label);
}

bool GMDialogSetting::init(GMBaseScene* scene) {
  if (!initUI(scene)) return false;
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  // Sound comes from the audio object, the other two from the stored settings, where a missing key
  // counts as on.
  soundOn_ = GMAudio::getInstance()->getEnableAudio();
  vibrateOn_ = settings->getBoolForKey(kVibrate, true);
  inviteOn_ = settings->getBoolForKey(kInviteOn, true);
  addItem(soundOn_, "setting_sound", {234, 366}, [this](bool on) { setSoundOn(on); });
  addItem(vibrateOn_, "setting_vibrate", {234, 283}, [this](bool on) { setVibrateOn(on); });
  addItem(inviteOn_, "setting_auto_invite", {234, 200}, [this](bool on) { setInviteOn(on); });
  // Captures the dialog rather than the values, so it stores what the members hold at the moment
  // of confirming. The flush writes the settings out, and the audio object is then switched to
  // match.
  setCallBackOnConfirm([this] {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kVibrate, vibrateOn_);
    store->setBoolForKey(kSoundOn, soundOn_);
    store->setBoolForKey(kInviteOn, inviteOn_);
    store->flush();
    GMAudio::getInstance()->setEnableAudio(soundOn_);
  });
  return true;
}
