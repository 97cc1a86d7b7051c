/*
 * Builds the bar at the top of the lobby and keeps it in step with the player's data. Construction
 * waits for the first onEnter, while the event handlers are registered on each one. Buttons either
 * open a screen directly or send a request whose reply opens it, as with the own profile. Screens
 * are mostly made on first use, added to the running scene and kept in a member for the next
 * opening. The currency switch moves its highlight at once, then corrects it from common()->meData
 * when the type event comes.
 */
#include "lobby/GMHeaderBarLayer.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lobby/GMAccountKit.h"
#include "lobby/GMChangeFreeMoneyUI.h"
#include "lobby/GMHistoriesUI.h"
#include "lobby/GMKakalot.h"
#include "lobby/GMPayUI2.h"
#include "lobby/GMRankUI.h"
#include "lobby/GMEmailUI.h"
#include "lobby/GMHelpUI.h"
#include "lobby/GMUserMeInfoUI.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMScrollMenu.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

// Null when no scene runs or when the running one is not a GMBaseScene; callers test for that and
// then do nothing.
GMBaseScene* runningScene() {
  return dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
}

// The activation notice lies one step above the kept screens, so it shows even while one of them
// is open.
constexpr int kZScreen = kZoderShadowExtend + 1;     // cached screens and the own profile
constexpr int kZActivation = kZoderShadowExtend + 2;  // the SMS activation notice
constexpr float kTabMoveTime = 0.1f;
// Centres of the two currency tabs inside the panel; the touch areas and the highlight share them,
// so they have to stay in line with the panel picture.
const engine::Vec2 kMainTabPlace(137.22f, 45.22f);
const engine::Vec2 kXuTabPlace(402.17f, 45.22f);

GMButtonFrame* button(const std::string& frame) { return GMButtonFrame::create(kKeySelectGame, frame, kKeySelectGame, frame); }

}  // namespace

GMHeaderBarLayer* GMHeaderBarLayer::create(GMBaseScene* scene) {
  auto* bar = new (std::nothrow) GMHeaderBarLayer();
  // A failed init ends here with the object already deleted, so bar must not be touched on that
  // path.
  if (!engine::autoreleaseOrDelete(bar, bar && bar->init())) return nullptr;
  bar->setGMSceneTarget(scene);
  return bar;
}

void GMHeaderBarLayer::onEnter() {
  engine::Layer::onEnter();
  // Entering again must not build a second set of children, as the first set stays attached to the
  // bar.
  if (!built_) {
    built_ = true;
    build();
  }
  // The scene drops every handler when it is left, so they are registered on each entering.
  registerHandlers();
}

// ---- pure parts -----------------------------------------------------------------------------------

std::string GMHeaderBarLayer::barName(const GM_ME_Data& me) {
  // Shows the cut display name only if more than 5 bytes remain, otherwise the user name, also
  // cut. A display name "Bob" (3 bytes) gives way to the user name, while "Player" (6 bytes) is
  // kept. size() counts bytes, so accented letters in UTF-8 weigh more than one.
  const std::string display = GMCommon::cutString(me.displayName, 10);
  return display.size() > 5 ? display : GMCommon::cutString(me.userName, 10);
}

GMUserInfoData GMHeaderBarLayer::parsePlayerInfo(const std::string& body) {
  GMJsonMessageData data(body);
  GMUserInfoData info;
  // The fields are read strictly in sequence, so a read added, removed or moved here shifts the
  // meaning of all that follow.
  info.userId = data.readDouble();
  info.money = data.readDouble();
  info.level = data.readInt();
  info.userName = data.readUTF();
  info.infoText1 = data.readUTF();
  info.infoText2 = data.readUTF();
  info.infoText3 = data.readUTF();
  info.moneyFree = data.readDouble();
  return info;
}

GMHeaderBarLayer::Activation GMHeaderBarLayer::parseActivation(const std::string& templateText,
                                                               const std::string& body) {
  GMJsonMessageData data(body);
  // The amount comes first in the body although it fills the last placeholder, so it is read
  // before the two strings. With the template "Send #1 to #2", the SMS text "ACT" and the number
  // "800", the result is "Send ACT to 800". The number and SMS text are also returned on their
  // own, for the sending step.
  const double amount = data.readDouble();
  Activation a;
  a.number = data.readUTF();
  a.smsText = data.readUTF();
  a.text = templateText;
  GMCommon::replaceString(a.text, "#1", a.smsText);
  GMCommon::replaceString(a.text, "#2", a.number);
  GMCommon::replaceString(a.text, "#3", GMCommon::addDot(amount));
  return a;
}

// ---- building -------------------------------------------------------------------------------------

engine::Node* GMHeaderBarLayer::holder(engine::Node* parent, engine::Node* element, const engine::Vec2& position) {
  // The extra node keeps two scalings apart: autoScaleNode works on the wrapper, while
  // GMPressScale changes the scale of the button inside. The wrapper carries the position, so the
  // element sits at its origin. A null element leaves an empty wrapper.
  engine::Node* node = engine::Node::create();
  node->setPosition(position);
  parent->addChild(node);
  if (element) {
    element->setPosition(0, 0);
    node->addChild(element);
  }
  common()->autoScaleNode(node);
  return node;
}

void GMHeaderBarLayer::build() {
  const GM_ME_Data& me = common()->meData;
  engine::Sprite* background = GMImageManager::getInstance()->sprite(kKeySelectGame, "bg_header.png");
  // Without the picture an empty sprite of fixed size takes its place, so the children still have
  // a parent and their coordinates keep their meaning.
  if (!background) {
    background = engine::Sprite::create();
    background->setContentSize({1280, 150});
  }
  background->setPosition(640, 735);

  if (GMButtonFrame* back = button("setting_back2.png")) {
    GMPressScale::attach(back, 1.0f, 1.05f, [this] {
      // The callback is looked up at the tap, so it may be set after the bar is built; until then
      // the button does nothing.
      if (callBackQuit_) callBackQuit_();
    });
    backButton_ = back;
    holder(background, back, {53.02f, 69.85f});
  }

  if (GMButtonFrame* frame = button("bg_avatar_header.png")) {
    // The same 0.8 is the resting scale handed to GMPressScale below; change both together, or the
    // frame jumps in size at its first press.
    frame->setScale(0.8f);
    avatar_ = GMAvartarCircles::create();
    if (avatar_) {
      const engine::Size size = frame->getContentSize();
      avatar_->setPosition(size.width / 2, size.height / 2);
      avatar_->changeAvartar(common()->getAvartarMe());
      // The negative order draws the picture behind the frame, whose rim then covers its edge.
      frame->addChild(avatar_, -1);
    }
    GMPressScale::attach(frame, 0.8f, 0.83f, [this] { cbOpenUserInforDialog(); });
    avatarButton_ = frame;
    holder(background, frame, {160.26f, 70.9f});
  }

  name_ = account_kit::label(barName(me), kFontSystem2Medium, 30);
  if (name_) holder(background, name_, {305.08f, 99.72f});
  id_ = account_kit::label("UID-" + GMCommon::doubleToStr(me.userId), kFontSystem2Medium, 30,
                           engine::Color4B(30, 239, 255, 255));
  if (id_) holder(background, id_, {305.08f, 55.58f});

  GMImageViewFrame* panel = GMImageViewFrame::create(kKeySelectGame, "bg_input_header.png");
  if (panel) {
    panel->setPosition({664.13f, 77.69f});
    background->addChild(panel);
    auto tab = [&](const engine::Vec2& place) {
      GMImageViewFrame* t = GMImageViewFrame::create(kKeySelectGame, "se_bg_money.png");
      if (!t) return t;
      // The tabs are invisible touch areas only; what the player sees is the separate highlight
      // sprite, which can slide between them.
      t->setOpacity(0);
      t->setPosition(place);
      t->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        cbChangeTabMoney(sender, static_cast<int>(type));
      });
      panel->addChild(t);
      return t;
    };
    mainTab_ = tab(kMainTabPlace);
    xuTab_ = tab(kXuTabPlace);
    highlight_ = GMImageManager::getInstance()->sprite(kKeySelectGame, "se_bg_money.png");
    if (highlight_) {
      highlight_->setPosition(me.isRealMoney ? kMainTabPlace : kXuTabPlace);
      panel->addChild(highlight_);
    }
    // Just the currency not in use can be tapped. With real money active the highlight starts on
    // the main tab, that tab is locked and the xu tab is open.
    if (mainTab_) mainTab_->setTouchEnabled(!me.isRealMoney);
    if (xuTab_) xuTab_->setTouchEnabled(me.isRealMoney);
    if (engine::Sprite* icon = GMImageManager::getInstance()->sprite(kKeySelectGame, "cara_ico.png")) {
      icon->setPosition(56.46f, 42.55f);
      panel->addChild(icon);
    }
    if (engine::Sprite* icon = GMImageManager::getInstance()->sprite(kKeySelectGame, "xu_ico.png")) {
      icon->setPosition(321.66f, 42.55f);
      panel->addChild(icon);
    }
    money_ = account_kit::label(GMCommon::convertMoney(me.money), kFontSystem2Medium, 30,
                                engine::Color4B(255, 215, 75, 255));
    if (money_) {
      money_->setPosition(177.41f, 44.68f);
      panel->addChild(money_);
    }
    xu_ = account_kit::label(GMCommon::convertMoney(me.moneyFree), kFontSystem2Medium, 30);
    if (xu_) {
      xu_->setPosition(441.89f, 44.68f);
      panel->addChild(xu_);
    }
    common()->autoScaleNode(panel);
  }

  if (GMButtonFrame* topUp = button("setting_payment.png")) {
    GMPressScale::attach(topUp, 1.0f, 1.05f, [this] { cbOpenPaymentDialog(true); });
    holder(background, topUp, {1004.85f, 69});
  }
  if (GMButtonFrame* shop = button("setting_kakalot.png")) {
    std::string caption = common()->getKakalotForKey("kakalot_001");
    // A missing language text would leave the shop button without a caption, so a fixed one steps
    // in.
    if (caption.empty()) caption = "Cửa hàng";
    if (engine::Label* l = engine::Label::createWithSystemFont(caption, kFontSystem2Bold, 18)) {
      l->setPosition(shop->getContentSize().width / 2, 10);
      l->setOpacity(245);
      shop->addChild(l);
    }
    GMPressScale::attach(shop, 1.0f, 1.05f, [this] { cbOpenKakalotDialog(); });
    // The button is built even when the shop is switched off, and merely hidden.
    shop->setVisible(common()->getEnableChangeKakalot());
    holder(background, shop, {1119.56f, 70});
  }

  addUIScroll(background);
  addChild(background);
}

void GMHeaderBarLayer::addUIScroll(engine::Node* parent) {
  menu_ = GMScrollMenu::create();
  if (!menu_) return;
  menu_->setPosition(1232.48f, 72);
  parent->addChild(menu_);
  menu_->setDistance2Item(95);
  menu_->setGMAlign(GMScrollMenuDown);
  struct Item {
    const char* image;
    const char* caption;
    void (GMHeaderBarLayer::*open)();
  };
  // Each row ties a picture and a caption key to the method that opens the screen, so a new menu
  // entry needs just one more row. The order here is the order in which items are pushed into the
  // menu.
  const Item items[] = {
      {"setting_change_money.png", "setting_desc_IAP", &GMHeaderBarLayer::cbOpenSafeDialog},
      {"setting_help.png", "setting_desc_help", &GMHeaderBarLayer::cbOpenHelpDialog},
      {"setting_histories.png", "setting_desc_histories", &GMHeaderBarLayer::cbOpenHistoriesDialog},
      {"setting_email.png", "setting_desc_inbox", &GMHeaderBarLayer::cbOpenEmailDialog},
      {"setting_rank.png", "setting_desc_rank", &GMHeaderBarLayer::cbOpenRankDialog},
      {"btn_game_setting.png", "setting_desc_setting", &GMHeaderBarLayer::cbOpenSettingDialog},
  };
  for (const Item& item : items) {
    GMButtonFrame* b = button(item.image);
    if (!b) continue;
    b->setName(item.image);
    if (engine::Label* caption = account_kit::label(text(item.caption), kFontSystem2Medium, 26,
                                                    engine::Color4B(0, 200, 176, 255))) {
      caption->setAnchorPoint({0, 0.5f});
      caption->setPosition(-130, 44);
      b->addChild(caption);
    }
    createBgBtn(b);
    // The mail entry is recognised by its method, not by its position, so rows can be reordered
    // without the badge moving to another button.
    if (item.open == &GMHeaderBarLayer::cbOpenEmailDialog) {
      badge_ = GMImageManager::getInstance()->sprite(kKeySelectGame, "bg_notification.png");
      if (badge_) {
        badge_->setPosition(65, 69);
        if (engine::Label* plus = account_kit::label("+1", kFontSystem2Italic, 20)) {
          plus->setPosition(badge_->getContentSize().width / 2, badge_->getContentSize().height / 2);
          badge_->addChild(plus);
        }
        // The starting state comes from the player data; later changes come from the callback set
        // in cbOpenEmailDialog.
        badge_->setVisible(common()->meData.hasNewMail);
        b->addChild(badge_);
      }
    }
    // open is copied into the lambda because the items table is local and gone by the time of a
    // tap. The menu folds after the screen has been asked for.
    GMPressScale::attach(b, 1.0f, 1.05f, [this, open = item.open] {
      (this->*open)();
      if (menu_) menu_->cbClose();
    });
    menu_->pushBackItem(b);
  }
}

void GMHeaderBarLayer::createBgBtn(engine::Node* item) {
  if (engine::Sprite* back = GMImageManager::getInstance()->sprite(kKeySelectGame, "bg_header_bot2.png")) {
    // Drawn behind the item by its negative order, so the plate does not cover icon or caption.
    back->setPosition(-21.45f, 45);
    item->addChild(back, -1);
  }
}

void GMHeaderBarLayer::registerHandlers() {
  // Handlers belong to the scene, not to the bar. If the running scene is not a GMBaseScene none
  // are registered, and the bar then shows only what it was built with.
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  scene->addGMEvent(cmdGetPlayerInfo, [this](GMJsonMessage m) { onGMEventGetMyInfo(m); });
  scene->addGMEvent(evtUpdateMyMoney, [this](GMJsonMessage m) { onGMEventUpdateMyMoney(m); });
  scene->addGMEvent(evtUpdateMyAvartar, [this](GMJsonMessage m) { onGMEventUpdateMyAvartar(m); });
  scene->addGMEvent(evtUpdateMyName, [this](GMJsonMessage m) { onGMEventUpdateMyName(m); });
  scene->addGMEvent(cmdSmsActiveAccount, [this](GMJsonMessage m) { onGMEventDescSmsActiveAcount(m); });
  scene->addGMEvent(evtUpdateTypeMoneyHeader, [this](GMJsonMessage m) { onGMEventUPDATE_TYPE_MONEY_HEADER(m); });
}

// ---- openers --------------------------------------------------------------------------------------

void GMHeaderBarLayer::comingSoon() {
  if (GMBaseScene* scene = runningScene()) scene->showGMToast(text("func_comingsoon"));
}

// The shops, histories and rankings come with their own screens.

// The screens made once per bar and kept in its scene, hidden, between openings.
template <class Screen>
void GMHeaderBarLayer::openKept(Screen*& screen) {
  // screen is a reference to the bar's own member, so the pointer stored here is what the next
  // opening finds. A failed create leaves it null and the next tap tries again. show is called on
  // both paths, for a new screen and for a kept one.
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  if (!screen) {
    screen = Screen::create(scene);
    if (!screen) return;
    scene->addChild(screen, kZScreen);
  }
  screen->show();
}

void GMHeaderBarLayer::cbOpenChangeFreeMoneyDialog() { openKept(exchange_); }
void GMHeaderBarLayer::cbOpenHistoriesDialog() { openKept(histories_); }
void GMHeaderBarLayer::cbOpenRankDialog() { openKept(rank_); }

void GMHeaderBarLayer::cbOpenPaymentDialog(bool realMoney) {
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  if (!pay_) {
    pay_ = GMPayUI2::create(scene);
    if (!pay_) return;
    scene->addChild(pay_, kZScreen);
  }
  // Set on each opening and before show, since the kept screen would otherwise still have the type
  // from last time.
  pay_->setTypeRealMoney(realMoney);
  pay_->show();
}
void GMHeaderBarLayer::cbOpenKakalotDialog() {
  // build reads this setting once to hide the button; it is read again here, so a shop switched
  // off since then gives the notice instead of opening.
  if (!common()->getEnableChangeKakalot()) {
    comingSoon();
    return;
  }
  openKept(kakalot_);
}

void GMHeaderBarLayer::cbOpenHelpDialog() { openKept(help_); }

void GMHeaderBarLayer::cbOpenEmailDialog() {
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  // Written out instead of using openKept because a new mail box also needs its callback; a kept
  // one already has it.
  if (email_) {
    email_->show();
    return;
  }
  email_ = GMEmailUI::create(scene);
  if (!email_) return;
  scene->addChild(email_, kZScreen);
  email_->show();
  // Both the badge and the player data are changed: the badge for this bar, hasNewMail for any bar
  // built later, which takes its starting state from it.
  email_->setCallBackReadedAllEmail([this](bool allRead) {
    if (badge_) badge_->setVisible(!allRead);
    common()->meData.hasNewMail = !allRead;
  });
}

void GMHeaderBarLayer::cbOpenSettingDialog() {
  if (GMBaseScene* scene = runningScene()) scene->onSetting();
}

void GMHeaderBarLayer::cbOpenUserInforDialog() {
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  // Only asks for the data; the profile itself opens in onGMEventGetMyInfo, which also closes the
  // waiting dialog raised here.
  GMSendData::getInstance()->getplayerInfo(common()->meData.userId);
  scene->showDialogWaiting();
}

// ---- handlers -------------------------------------------------------------------------------------

void GMHeaderBarLayer::onGMEventGetMyInfo(GMJsonMessage message) {
  GMBaseScene* scene = runningScene();
  // Done before the success test, so a refused request does not leave the waiting dialog standing.
  if (scene) scene->forceCloseAllDialog();
  if (!message.getSuccess()) return;
  GMUserInfoData info = parsePlayerInfo(message.readDataReceiver());
  const GM_ME_Data& me = common()->meData;
  // The reply's balances are replaced by those held locally. A user name under 6 bytes is replaced
  // as well: "abcde" gives way to the stored name, "abcdef" stays.
  info.money = me.money;
  info.moneyFree = me.moneyFree;
  if (info.userName.size() < 6) info.userName = me.userName;
  if (!scene) return;
  // Made anew for each reply, unlike the kept screens, because its contents come from this reply.
  GMUserMeInfoUI* profile = GMUserMeInfoUI::create(scene, info);
  if (!profile) return;
  scene->addChild(profile, kZScreen);
  profile->setPosition(640, 400);
  profile->changeAvartar(common()->getAvartarMe());
  profile->show();
}

void GMHeaderBarLayer::onGMEventUpdateMyMoney(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData data(message.readDataReceiver());
  // Main balance first, then xu. The labels take the values from the event and meData is not
  // written here.
  const double main = data.readDouble();
  const double xu = data.readDouble();
  if (money_) money_->setString(GMCommon::convertMoney(main));
  if (xu_) xu_->setString(GMCommon::convertMoney(xu));
}

void GMHeaderBarLayer::onGMEventUpdateMyAvartar(GMJsonMessage message) {
  // The event only signals a change; the picture itself is fetched from the common data.
  if (message.getSuccess() && avatar_) avatar_->changeAvartar(common()->getAvartarMe());
}

void GMHeaderBarLayer::onGMEventUpdateMyName(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData data(message.readDataReceiver());
  setDisPlayName(data.readUTF());
}

void GMHeaderBarLayer::setDisPlayName(const std::string& name) {
  if (name_) name_->setString(GMCommon::cutString(name, 10));
}

void GMHeaderBarLayer::onGMEventDescSmsActiveAcount(GMJsonMessage message) {
  // Closed on success and on failure alike; in the failing case the body holds the text to show,
  // not the activation fields.
  if (scene_) scene_->forceCloseAllDialog();
  if (!message.getSuccess()) {
    if (scene_) scene_->showGMToast(message.readDataReceiver());
    return;
  }
  const Activation a = parseActivation(text("desc_active_account"), message.readDataReceiver());
  cbActiveAccountDialog(a.text, a.number, a.smsText);
}

void GMHeaderBarLayer::cbActiveAccountDialog(const std::string& message, const std::string& number,
                                             const std::string& smsText) {
  if (!scene_) return;
  GMDialogSystem* dialog = GMDialogSystem::create(scene_, message);
  if (!dialog) return;
  // With payment switched off the notice is information only: confirming is disabled and the
  // content is centred.
  if (!common()->getEnablePayment()) {
    dialog->setEnableConfirm(false);
    dialog->setCenterGMContent();
  }
  dialog->setName("dialog_active_account");
  scene_->addChild(dialog, kZActivation);
  // Both strings are captured by value, as the references passed in are no longer valid when the
  // player confirms. The bar is not captured, so the callback does not depend on it.
  dialog->setcbConfirm([number, smsText] { GMEngine::getInstance()->sendSMS(number, smsText); });
}

// ---- currency switch ------------------------------------------------------------------------------

void GMHeaderBarLayer::cbChangeTabMoney(engine::Ref* sender, int touchType) {
  if (touchType != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
  // Both tabs are locked until the type event arrives and moveHighlight opens one of them again. A
  // second tap in between would send a second change request.
  if (mainTab_) mainTab_->setTouchEnabled(false);
  if (xuTab_) xuTab_->setTouchEnabled(false);
  const bool mainTapped = sender == mainTab_;
  if (highlight_) {
    highlight_->stopAllActions();
    highlight_->runAction(engine::MoveTo::create(kTabMoveTime, mainTapped ? kMainTabPlace : kXuTabPlace));
    // The tag records where the highlight is heading, which its position cannot tell during the
    // move; moveHighlight compares against it.
    highlight_->setTag(mainTapped ? kTagMainTab : kTagXuTab);
  }
  // The request names no currency, so what the server makes of it is learned only from the event
  // that follows.
  GMSendData::getInstance()->changeMoneyType();
}

void GMHeaderBarLayer::moveHighlight(bool realMoney) {
  // The touch flags are set before the early return, because after a tap both tabs are locked even
  // if the highlight is already right. Tapping xu, for example, sets the xu tag; if real money is
  // then off, only the main tab is reopened. If real money is still on, the tags differ and the
  // highlight slides back.
  if (mainTab_) mainTab_->setTouchEnabled(!realMoney);
  if (xuTab_) xuTab_->setTouchEnabled(realMoney);
  const int tag = realMoney ? kTagMainTab : kTagXuTab;
  if (!highlight_ || highlight_->getTag() == tag) return;
  // Stops a slide still under way, which would otherwise pull the sprite towards the other tab at
  // the same time.
  highlight_->stopAllActions();
  highlight_->runAction(engine::MoveTo::create(kTabMoveTime, realMoney ? kMainTabPlace : kXuTabPlace));
  highlight_->setTag(tag);
}

void GMHeaderBarLayer::onGMEventUPDATE_TYPE_MONEY_HEADER(GMJsonMessage) {
  // The event's own content is ignored; the currency in meData decides, so it has to be up to date
  // before this event is raised.
  moveHighlight(common()->meData.isRealMoney);
}
