/*
 * Builds a profile popup from a framed round avatar, an optional kick button and five rows of
 * icon, caption and value. Creation runs init, which has rowsFor turn the profile into five
 * display strings and passes them on to createInfo row by row. rowsFor touches no nodes, so the
 * choice of what may be shown stays apart from the layout. init sets no picture; changeAvartar
 * does that and needs the avatar init made.
 */
#include "table/GMUserInfoUI.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "net/GMSendData.h"
#include "table/GMBaseUser.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

std::string orHidden(const std::string& text) { return text.empty() ? GMUserInfoUI::kHidden : text; }

}  // namespace

GMUserInfoUI* GMUserInfoUI::create(GMBaseScene* scene, const GMUserInfoData& info, bool tableOwner, double tableId) {
  auto* dialog = new (std::nothrow) GMUserInfoUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene, info, tableOwner, tableId));
}

// The choice depends on whose profile it is and on the viewer's currency. With real money in play,
// another player's row 1 shows info.money and row 2 the stars; otherwise row 1 has the stars and
// row 2 info.moneyFree.
GMUserInfoUI::Rows GMUserInfoUI::rowsFor(const GMUserInfoData& info, double tableId) {
  const GM_ME_Data me = GMCommon::getInstance()->meData;
  const bool mine = info.userId == me.userId;
  Rows rows;
  const std::string name = tableId > 0 ? GMBaseUser::displayName(info.userName, info.userId) : info.userName;
  rows.values[0] = GMCommon::cutString(name, 15);
  // The player's own balances come from the session data, not from the profile passed in.
  if (mine) {
    rows.values[1] = GMCommon::convertMoney(me.money);
    rows.values[2] = GMCommon::convertMoney(me.moneyFree);
  } else if (me.isRealMoney) {
    rows.values[1] = GMCommon::convertMoney(info.money);
    rows.values[2] = kHidden;
  } else {
    rows.values[1] = kHidden;
    rows.values[2] = GMCommon::convertMoney(info.moneyFree);
  }
  // Phone and identity card are private: only the signed-in player's own are shown, whatever
  // the reply carried.
  rows.values[3] = mine ? orHidden(info.infoText3) : kHidden;
  rows.values[4] = mine ? orHidden(info.infoText1) : kHidden;
  return rows;
}

bool GMUserInfoUI::init(GMBaseScene* scene, const GMUserInfoData& info, bool tableOwner, double tableId) {
  if (!GMDialogExtend::init(scene)) return false;
  GMCommon* common = GMCommon::getInstance();
  setGMTitle(common->getStringforKey("info_user_title"));
  setEnableConfirmButton(false);

  GMImageViewFrame* frame = GMImageViewFrame::create(kKeySelectGame, "bg_avatar_header.png");
  avatar_ = GMAvartarCircles::create();
  if (!frame || !avatar_) return false;
  frame->setPosition(408, 380);
  frame->setScale(0.9f);
  // The avatar is centred in the frame's own coordinates and is its child, so it follows the
  // frame's 0.9 scale and the later move to x 308.
  const engine::Size size = frame->getContentSize();
  avatar_->setPosition(size.width / 2, size.height / 2);
  frame->addChild(avatar_);
  addChild(frame);

  // The owner gets no kick button on their own profile.
  if (tableOwner && info.userId != common->meData.userId) {
    kick_ = GMButtonFrame::create();
    if (!kick_) return false;
    if (tableId > 0) {
      kick_->loadFrameTextureNormal(kKeySysDialog_Extend, "user_btn_kick.png");
      kick_->setPosition(508, 380);
      frame->setPosition(308, 380);
    }
    // Copied by value because info is a reference and the listener runs long after init has
    // returned.
    const double kickedId = info.userId;
    kick_->addTouchEventListener([this, tableId, kickedId](engine::Ref*, GMButtonFrame::TouchEventType type) {
      if (type == GMButtonFrame::TouchEventType::BEGAN) kick_->setScale(1.1f);
      if (type != GMButtonFrame::TouchEventType::ENDED) return;
      kick_->setScale(1.0f);
      // Closing is animated and removal comes later, so the dialog still exists while the kick
      // request is sent.
      forceCloseWithCallBack();
      GMSendData::getInstance()->kickUser(tableId, kickedId);
    });
    addChild(kick_);
  }

  const Rows rows = rowsFor(info, tableId);
  createInfo(0, "user_ic_name.png", rows.values[0]);
  createInfo(1, "user_ic_money.png", rows.values[1]);
  createInfo(2, "user_ic_money.png", rows.values[2]);
  createInfo(3, "user_ic_phone.png", rows.values[3]);
  createInfo(4, "user_ic_passport.png", rows.values[4]);
  return true;
}

void GMUserInfoUI::changeAvartar(engine::SpriteFrame* frame) { avatar_->changeAvartar(frame); }

void GMUserInfoUI::createInfo(int row, const std::string& icon, const std::string& value) {
  engine::Node* line = engine::Node::create();
  if (!line) return;
  // Rows step down 52 points: row 0 sits at y 280 and row 4 at 280 - 208 = 72.
  line->setPosition(408, 280 - 52.0f * row);
  // The row icons are pictures of the dialog sheet.
  if (engine::Sprite* picture = GMImageManager::getInstance()->sprite(kKeySysDialog, icon)) {
    picture->setPosition(-204, 0);
    line->addChild(picture);
  }
  GMCommon* common = GMCommon::getInstance();
  engine::Label* caption =
      engine::Label::createWithTTF(common->getStringforKey("ui_info_" + std::to_string(row)), kFontSystem2Medium, 32);
  engine::Label* text = engine::Label::createWithTTF(value, kFontSystem2Medium, 32);
  if (caption) line->addChild(caption);
  if (text) {
    text->setPosition(204, 0);
    line->addChild(text);
  }
  addChild(line);
}
