// GMLoginScene: the screen, the sign-in chain after the HTTP reply, the remembered values and the
// dialogs of the login screen.
#include "lobby/GMLoginScene.h"

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMKeepAlive.h"
#include "core/GMSDKFacebook.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/base/MainThread.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "lobby/GMKakalot.h"
#include "lobby/GMDialogForgotPass.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMPopupUpdateClient.h"
#include "lobby/GMSelectGame.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "platform/bridge/Bridge.h"
#include "platform/credentials/CredentialStore.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogWaitReconnect.h"
#include "ui/GMPressScale.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

const engine::Color4B kOutline(0, 0, 0, 255);
const engine::Color3B kPlaceholderGrey(127, 127, 127);
// The size of an input frame when its picture is missing.
const engine::Size kInputSize(420, 72);

engine::Sprite* addSprite(engine::Node* parent, const std::string& key, const std::string& name, float x, float y) {
  engine::Sprite* sprite = key.empty() ? GMImageManager::getInstance()->sprite(name)
                                       : GMImageManager::getInstance()->sprite(key, name);
  if (!sprite) return nullptr;
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

// An input frame with an edit box over it, 30 narrower.
engine::ui::EditBox* addInput(engine::Node* parent, float y, const std::string& placeholder, int maxLength,
                              bool password, engine::ui::EditBoxDelegate* delegate, const std::string& name) {
  engine::Sprite* frame = addSprite(parent, kKeyRes, "res_bg_input.png", 0, y);
  const engine::Size frameSize = frame ? frame->getContentSize() : kInputSize;
  engine::ui::EditBox* box = engine::ui::EditBox::create(
      {frameSize.width - 30, frameSize.height}, GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
  if (!box) return nullptr;
  box->setPosition(0, y);
  box->setFont(kFontSystem2Medium, 28);
  box->setFontColor(engine::Color3B(255, 255, 255));
  box->setPlaceHolder(text(placeholder));
  box->setPlaceholderFont(kFontSystem2Medium, 28);
  box->setPlaceholderFontColor(kPlaceholderGrey);
  box->setMaxLength(maxLength);
  box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  box->setInputFlag(password ? engine::ui::EditBox::InputFlag::PASSWORD : engine::ui::EditBox::InputFlag::SENSITIVE);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setDelegate(delegate);
  box->setName(name);
  parent->addChild(box);
  return box;
}

GMButtonFrameWithLabel* addButton(engine::Node* parent, const std::string& frame, const std::string& caption,
                                  float x, float y, float normal, float pressed, std::function<void()> onRelease,
                                  const std::string& name) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kKeyRes, frame, kKeyRes, frame);
  if (!button) return nullptr;
  button->setPosition(x, y);
  button->setScale(normal);
  button->setName(name);
  if (!caption.empty()) {
    button->setTitleFontName(kFontSystem2BigBold);
    button->setTitleFontSize(30);
    button->setTitleText(text(caption));
    button->setTitleOutline(kOutline, 2);
  }
  GMPressScale::attach(button, normal, pressed, std::move(onRelease));
  parent->addChild(button);
  return button;
}

engine::Label* addLabel(engine::Node* parent, const std::string& content, int size, float x, float y) {
  engine::Label* label = engine::Label::createWithTTF(content, kFontSystem2Medium, static_cast<float>(size));
  if (!label) return nullptr;
  label->setPosition(x, y);
  parent->addChild(label);
  return label;
}

}  // namespace

GMLoginScene::GMLoginScene() {
  GMCommon* c = common();
  c->meData.userName.clear();
  c->meData.password.clear();
  c->meData.token.clear();
  c->meData.userId = 0;
  c->removeAvartar();
  GMKakalot::clearAllData();
  GMSelectGame::dialogEventTaixiuShow = false;
  GMSelectGame::dialogActiveShow = false;
}

GMLoginScene::~GMLoginScene() = default;

bool GMLoginScene::init() {
  if (!GMBaseScene::init()) return false;
  const engine::Size visible = getVisibleSize();
  addSprite(this, "", "loading/load_background.png", visible.width / 2, visible.height / 2);
  if (engine::Sprite* logo = addSprite(this, "", "loading/load_logo.png", 890, 663)) {
    logo->setScale(0.5f);
    common()->autoScaleNode(logo);
  }
  if (engine::Sprite* girl = addSprite(this, "", "loading/load_girl.png", 303.95f, 388.2f))
    common()->autoScaleNode(girl);
  return true;
}

void GMLoginScene::onEnter() {
  GMBaseScene::onEnter();
  if (built_) return;
  built_ = true;
  buildLoginPanel();
  buildRegisterPanel();

  if (engine::Label* version = addLabel(this, "Version " + common()->clientVersionName, 26, 49.1f, 753.13f)) {
    version->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
  }
  std::string hotline = common()->GetStringHelpByKey("thongtin_6_2");
  GMCommon::replaceSpace(hotline);
  if (engine::ui::Text* call = engine::ui::Text::create("Hotline : " + hotline, kFontSystem2Medium, 26)) {
    call->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    call->setPosition(49.1f, 64);
    call->setTouchEnabled(true);
    call->setName("hotline");
    call->addClickEventListener([hotline](engine::Ref*) {
      if (common()->getEnablePayment()) GMEngine::getInstance()->callNumber(hotline);
    });
    common()->autoScaleNode(call);
    addChild(call);
  }
  showDialogNotConnectInternet();
}

void GMLoginScene::onExit() {
  // A reply for a screen no longer shown must not connect or raise dialogs.
  ++attempt_;
  GMBaseScene::onExit();
}

void GMLoginScene::buildLoginPanel() {
  loginPanel_ = engine::Node::create();
  loginPanel_->setPosition(890, 400);
  loginPanel_->setName("login_panel");
  common()->autoScaleNode(loginPanel_);
  addChild(loginPanel_);

  userBox_ = addInput(loginPanel_, 99, "username_field", 25, false, this, "login_user");
  passwordBox_ = addInput(loginPanel_, 7, "password_field", 20, true, this, "login_password");

  if (GMCheckBoxFrame* remember = GMCheckBoxFrame::create(kKeyRes, "res_checkbox1.png", kKeyRes, "res_checkbox2.png")) {
    remember->setPosition(-197.73f, -83.85f);
    remember->setName("remember");
    remember->setSelected(settings()->getBoolForKey(k_RememberPass, true));
    remember->addEventListener([](engine::Ref*, engine::ui::CheckBox::EventType type) {
      settings()->setBoolForKey(k_RememberPass, type == engine::ui::CheckBox::EventType::SELECTED);
      settings()->flush();
    });
    loginPanel_->addChild(remember);
  }
  addLabel(loginPanel_, text("remember_pass"), 24, -117.38f, -84.45f);
  if (engine::ui::Text* forgot = engine::ui::Text::create(text("forgot_pass"), kFontSystem2Medium, 24)) {
    forgot->setPosition(132.5f, -84.45f);
    forgot->setTouchEnabled(true);
    forgot->setName("forgot");
    forgot->addClickEventListener([this](engine::Ref*) { showDialogFogetPass(); });
    loginPanel_->addChild(forgot);
  }
  addButton(loginPanel_, "res_btn_yellow.png", "login", -120.18f, -178.22f, 1.0f, 1.05f, [this] { doLogin(); },
            "btn_login");
  addButton(loginPanel_, "res_btn_blue.png", "register", 119.74f, -178.22f, 1.0f, 1.05f,
            [this] { showLoginPanel(false); }, "btn_to_register");
  // The line introduces the social button: without the kit both stay hidden.
  const bool social = GMEngine::getInstance()->isEnableFaceBookSDK();
  if (engine::Label* line = addLabel(loginPanel_, "Hoặc đăng nhập bằng", 24, 0, -254.36f)) {
    line->setName("social_line");
    line->setVisible(social);
  }
  if (GMButtonFrameWithLabel* button = addButton(loginPanel_, "res_fb_ico.png", "", 0, -330, 0.7f, 0.75f,
                                                 [this] { doLoginFB(); }, "btn_social")) {
    button->setVisible(social);
  }
  fillRemembered();
}

void GMLoginScene::buildRegisterPanel() {
  registerPanel_ = engine::Node::create();
  registerPanel_->setPosition(890, 400);
  registerPanel_->setName("register_panel");
  common()->autoScaleNode(registerPanel_);
  registerPanel_->setVisible(false);
  addChild(registerPanel_);

  registerUserBox_ = addInput(registerPanel_, 99, "username_field", 25, false, this, "register_user");
  registerPasswordBox_ = addInput(registerPanel_, 7, "password_field", 20, true, this, "register_password");
  registerRepeatBox_ = addInput(registerPanel_, -85, "password_field", 20, true, this, "register_repeat");
  addButton(registerPanel_, "res_btn_yellow.png", "login", -120.18f, -178.22f, 1.0f, 1.05f,
            [this] { showLoginPanel(true); }, "btn_to_login");
  addButton(registerPanel_, "res_btn_blue.png", "register", 119.74f, -178.22f, 1.0f, 1.05f,
            [this] {
              cbRegister(registerUserBox_ ? registerUserBox_->getText() : "",
                         registerPasswordBox_ ? registerPasswordBox_->getText() : "",
                         registerRepeatBox_ ? registerRepeatBox_->getText() : "");
            },
            "btn_register");
}

void GMLoginScene::showLoginPanel(bool login) {
  if (loginPanel_) loginPanel_->setVisible(login);
  if (registerPanel_) registerPanel_->setVisible(!login);
}

void GMLoginScene::fillRemembered() {
  engine::UserDefault* saved = settings();
  platform::CredentialStore& store = platform::CredentialStore::getInstance();
  const std::string user = saved->getStringForKey(k_Save_User, "");
  // An earlier installation kept the password in the clear: move it once, then delete it.
  if (saved->isKeyPresent(k_Save_Pass)) {
    const std::string plain = saved->getStringForKey(k_Save_Pass, "");
    if (!user.empty() && !plain.empty()) store.setPassword(user, plain);
    saved->deleteValueForKey(k_Save_Pass);
    saved->flush();
  }
  if (!saved->getBoolForKey(k_RememberPass, true)) return;
  if (!user.empty() && userBox_) userBox_->setText(user);
  const std::string password = user.empty() ? "" : store.getPassword(user);
  if (!password.empty() && passwordBox_) passwordBox_->setText(password);
}

// ---- back key and handlers ----------------------------------------------------------------------

void GMLoginScene::onBackButtonKey() {
  if (IsDisPlayingDialog()) return;
  if (getWaitLoginLayer() && getWaitLoginLayer()->isVisible()) return;
  if (getReconnectLayer() && getReconnectLayer()->isVisible()) return;
  GMDialog* dialog = GMDialog::create(this);
  if (!dialog) return;
  addChild(dialog, kZoderShadow + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setGMTitle(text("quit_title"));
  dialog->setGMContent(text("quit_content"));
  dialog->setGMConfirm(text("ok"));
  dialog->setEnableCloseButton(true);
  dialog->setCallBackOnConfirm([] { engine::Director::getInstance()->end(); });
  dialog->show();
}

void GMLoginScene::onGMEventConnectionLost(GMJsonMessage) { SFSConnection::getInstance()->disconnectToServer(); }
void GMLoginScene::onGMEventEXPIRE(GMJsonMessage) {}
void GMLoginScene::onGMEventInviteMe(GMJsonMessage) {}
void GMLoginScene::registerGMEvent() { GMBaseScene::registerGMEvent(); }

void GMLoginScene::showDialogConnectServerFail() {
  ++attempt_;
  GMBaseScene::showDialogConnectServerFail();
}

// ---- sign-in ------------------------------------------------------------------------------------

bool GMLoginScene::checkErrorBaseLogin(const std::string& user, const std::string& password) {
  if (!user.empty() && !password.empty()) return false;
  showDialogLoginError(user.empty(), password.empty());
  return true;
}

void GMLoginScene::doLogin() {
  const std::string user = userBox_ ? userBox_->getText() : "";
  const std::string password = passwordBox_ ? passwordBox_->getText() : "";
  if (checkErrorBaseLogin(user, password)) return;
  if (getWaitLoginLayer()) getWaitLoginLayer()->Show();
  loginHosts_ = buildHostHttp();
  httpLogin(user, password);
}

void GMLoginScene::doLoginFB() {
  if (getWaitLoginLayer()) getWaitLoginLayer()->Show();
  loginHosts_ = buildHostHttp();
  onLoginFB();
}

void GMLoginScene::onLoginFB() {
  // The kit keeps the callback after it has run; the hold ends then, or when the kit drops a
  // callback that will never run (a refused permission).
  GMSDKFacebook* kit = GMSDKFacebook::getInstance();
  kit->setCallBackLogin([this, hold = GMKeepAlive<GMLoginScene>(this)](
                            const std::string& email, const std::string& id, const std::string& name) mutable {
    if (!hold) return;
    GMKeepAlive<GMLoginScene> last = std::move(hold);
    callBackLoginWithFB(email, id, name);
  });
  kit->login();
}

void GMLoginScene::callBackLoginWithFB(const std::string& email, const std::string& id, const std::string& name) {
  if (email.empty()) {
    showGMToast(text("login_fb_fail"));
    if (getWaitLoginLayer()) getWaitLoginLayer()->Close();
  } else {
    httpLoginFB(GMCommon::buildEmailFacebook(email), name, GMCommon::buildIDFacebook(id));
    common()->downloadMyAvartar(id);
  }
}

void GMLoginScene::applyRememberPassword(const std::string& user, const std::string& password) {
  engine::UserDefault* saved = settings();
  platform::CredentialStore& store = platform::CredentialStore::getInstance();
  const std::string previous = saved->getStringForKey(k_Save_User, "");
  // Another account's password is not left behind in the store.
  if (!previous.empty() && previous != user) store.clearPassword(previous);
  if (saved->getBoolForKey(k_RememberPass, true)) {
    saved->setStringForKey(k_Save_User, user);
    store.setPassword(user, password);
  } else {
    saved->setStringForKey(k_Save_User, "");
    store.clearPassword(user);
  }
  saved->flush();
}

void GMLoginScene::cbHttpLoginResponse(const std::string& user, const std::string& password) {
  applyRememberPassword(user, password);
  // From here on only the password change compares against it: the record keeps a digest.
  common()->meData.password = password.empty() ? "" : GMSendData::passwordDigest(password);
  GMSendData::getInstance()->setGMReconnect(false);
  connectToServer();
  setCallBackLoginSuccess([this] { common()->replaceScene(this, GMSelectGame::create()); });
}

void GMLoginScene::cbHttpLoginFBResponse(const std::string&, const std::string&) {
  engine::MainThread::post([this, hold = GMKeepAlive<GMLoginScene>(this)] {
    connectToServer();
    setCallBackLoginSuccess([this] { common()->replaceScene(this, GMSelectGame::create()); });
  });
}

void GMLoginScene::connectToServer() {
  SFSConnection::getInstance()->connectToServer(common()->serverHost.c_str(), common()->serverPort);
}

void GMLoginScene::showPopupUpdate() {
  stopAllActions();
  if (getWaitLoginLayer()) getWaitLoginLayer()->Close();
  GMPopupUpdateClient* popup = GMPopupUpdateClient::create(this, !forcedUpdate_);
  if (!popup) return;
  addChild(popup, kZoderShadow + 1);
  popup->setName("popup_update");
  popup->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  popup->setCallBackOnConfirm([this] { platform::Bridge::getInstance().openURL(linkApk_); });
  popup->setCallBackOnClose([this] {
    if (getWaitLoginLayer()) getWaitLoginLayer()->Show();
    const GM_ME_Data& me = common()->meData;
    if (me.passwordLogin) {
      cbHttpLoginResponse(me.userName, me.password);
    } else {
      cbHttpLoginFBResponse(me.userName, "");
    }
  });
  popup->Show();
}

// ---- dialogs ------------------------------------------------------------------------------------

void GMLoginScene::showDialogLoginError(bool userEmpty, bool passwordEmpty) {
  if (getWaitLoginLayer()) getWaitLoginLayer()->Close();
  std::string content = "login_fail_content";
  if (userEmpty && passwordEmpty) content = "login_fail_user_pass";
  else if (userEmpty) content = "login_fail_user";
  else if (passwordEmpty) content = "login_fail_pass";
  showServerStyleDialog(text("login_fail_title"), text(content), nullptr);
}

void GMLoginScene::showDialogServerOff() {
  if (getWaitLoginLayer()) getWaitLoginLayer()->Close();
  showServerStyleDialog(text("server_off_title"), text("server_off_content"), nullptr);
}

void GMLoginScene::showDialogNotConnectInternet() {
  if (GMEngine::getInstance()->tryIsInternetConnection()) return;
  showServerStyleDialog(text("not_connect_internet_title"), text("not_connect_internet_content"),
                  [this] { showDialogNotConnectInternet(); });
}

void GMLoginScene::showDialogFogetPass() {
  forceCloseAllDialog();
  GMDialogForgotPass* dialog = GMDialogForgotPass::create(this);
  if (!dialog) return;
  dialog->setName("dialog_forgot_pass");
  addChild(dialog, kZoderShadowExtend);
}
