#include "ui/GMBaseScene.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "engine/ui/Layout.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/GMMenuMiniLayer.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMInviteMe.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMToast.h"

namespace {

// A screen that registers its own ids after the base ones, one of them a base id.
class ProbeScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(ProbeScene)

  void registerGMEvent() override {
    GMBaseScene::registerGMEvent();
    addGMEvent("9999", [this](GMJsonMessage) { ++ownExpire; });  // ignored: the base's stays
    addGMEvent("42", [this](GMJsonMessage m) { seen.push_back(m.getCMD() + ":first"); });
    addGMEvent("42", [this](GMJsonMessage m) { seen.push_back(m.getCMD() + ":second"); });
    addGMEvent("43", [this](GMJsonMessage m) { seen.push_back(m.getCMD()); });
  }
  void onChangeMoneySuccess() override { ++moneySwitches; }
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
    ++touches;
    return GMBaseScene::onTouchBegan(touch, event);
  }

  int ownExpire = 0;
  int moneySwitches = 0;
  int touches = 0;
  std::vector<std::string> seen;
};

class GMBaseSceneTest : public ClientFixture {
 protected:
  ProbeScene* scene() { return scene_; }

  void SetUp() override {
    ClientFixture::SetUp();
    scene_ = run(ProbeScene::create());
    ASSERT_NE(scene_, nullptr);
  }

  GMDialog* onlyDialog() {
    std::vector<GMDialog*> dialogs = childrenOf<GMDialog>(scene_);
    return dialogs.size() == 1 ? dialogs[0] : nullptr;
  }

  // Lets the invitation quiet time since the scene's set-up run out.
  void pastInviteQuietTime() { harness().advance(2.0); }

  static std::vector<std::string> invitation(const std::string& name, double inviterId, int gameId = 5) {
    return {GMCommon::doubleToStr(inviterId), "57", "0", name, "5000", "", std::to_string(gameId)};
  }

  ProbeScene* scene_ = nullptr;
};

TEST_F(GMBaseSceneTest, FirstRegistrationOfAnIdWinsAndOneMessageIsHandedOverAFrame) {
  receive("42", true, {});
  receive("43", true, {});
  receive("no_handler", true, {});
  harness().step();
  EXPECT_EQ(scene()->seen, (std::vector<std::string>{"42:first"}));
  harness().step();
  EXPECT_EQ(scene()->seen, (std::vector<std::string>{"42:first", "43"}));
  harness().step();  // dropped silently
  EXPECT_EQ(scene()->seen.size(), 2u);
  EXPECT_EQ(GMExtensionResponse::getInstance()->size(), 0u);

  scene()->removeGMEvent("42");
  receive("42", true, {});
  harness().step();
  EXPECT_EQ(scene()->seen.size(), 2u);
}

TEST_F(GMBaseSceneTest, ADerivedSceneCannotReplaceABaseId) {
  receive("9999", true, {});
  harness().step();
  EXPECT_EQ(scene()->ownExpire, 0);
  EXPECT_TRUE(scene()->getSocketEXPIRE());
  GMDialog* dialog = onlyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTitleLabel()->getString(), text("server_mess_title"));
  EXPECT_EQ(dialog->getContentLabel()->getString(), text("expire_content"));
}

TEST_F(GMBaseSceneTest, LeavingTheSceneEmptiesItsRegistry) {
  EXPECT_TRUE(scene()->hasGMEvent("1101"));
  scene()->retain();  // looked at after it has left
  GMLoginScene* login = GMLoginScene::create();
  GMCommon::getInstance()->replaceScene(scene(), login);
  receive("43", true, {});  // waits in the queue through the change
  harness().step();
  EXPECT_EQ(harness().runningScene(), login);
  EXPECT_FALSE(scene_->hasGMEvent("1101"));
  EXPECT_TRUE(scene_->seen.empty());
  scene_->release();
}

TEST_F(GMBaseSceneTest, ASecondOrdinaryDialogRemovesTheFirstAtOnceAndTheDimmingStays) {
  engine::ui::Layout* shadow = scene()->getShadowLayer();
  GMDialog* first = GMDialog::create(scene());
  scene()->addChild(first, 1000);
  first->show();
  harness().advance(0.3);
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->getOpacity(), 200);

  // The first starts closing; before its close completes the second opens.
  first->forceCloseWithCallBack();
  harness().advance(0.05);
  GMDialog* second = GMDialog::create(scene());
  scene()->addChild(second, 1000);
  second->show();
  EXPECT_EQ(childrenOf<GMDialog>(scene()).size(), 1u);
  EXPECT_EQ(scene()->getOpenDialogCount(), 1u);

  // The first one's pending close died with it: the dimming stays under the second.
  harness().advance(0.5);
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->getOpacity(), 200);
  EXPECT_TRUE(scene()->IsDisPlayingDialog());
  EXPECT_EQ(scene()->getOpenDialogCount(), 1u);

  // Closing the second takes the dimming away.
  second->callBackYes();
  harness().advance(0.5);
  EXPECT_FALSE(shadow->isVisible());
  EXPECT_FALSE(scene()->IsDisPlayingDialog());
  EXPECT_EQ(scene()->getOpenDialogCount(), 0u);
  EXPECT_TRUE(childrenOf<GMDialog>(scene()).empty());
}

TEST_F(GMBaseSceneTest, ConfirmRunsOnceAndCloseNever) {
  int confirms = 0;
  GMDialog* dialog = GMDialog::create(scene());
  scene()->addChild(dialog, 1000);
  dialog->setCallBackOnConfirm([&] { ++confirms; });
  dialog->show();
  harness().advance(0.3);
  dialog->callBackYes();
  dialog->callBackYes();  // a second press while it shrinks away
  EXPECT_EQ(confirms, 1);
  harness().advance(0.3);
  EXPECT_TRUE(childrenOf<GMDialog>(scene()).empty());

  GMDialog* other = GMDialog::create(scene());
  scene()->addChild(other, 1000);
  other->setCallBackOnConfirm([&] { ++confirms; });
  other->show();
  other->forceCloseWithCallBack();
  harness().advance(0.3);
  EXPECT_EQ(confirms, 1);
}

TEST_F(GMBaseSceneTest, ServerDialogsShowTheirKeysTexts) {
  struct Case {
    std::function<void(GMBaseScene*)> raise;
    std::string title;
    std::string content;
  };
  const Case cases[] = {
      {[](GMBaseScene* s) { s->showDialogDisconnect(); }, text("disconnect_title"), text("disconnect_content")},
      {[](GMBaseScene* s) { s->showDialogSocketExpire(); }, text("disconnect_title"), text("expire_socket_content")},
      {[](GMBaseScene* s) { s->showDialogConnectServerFail(); }, "ADMIN", text("connect_fail_content")},
      {[](GMBaseScene* s) { s->showDialogServer("Bảo trì lúc 2 giờ", nullptr); }, text("server_mess_title"),
       "Bảo trì lúc 2 giờ"},
  };
  for (const Case& c : cases) {
    c.raise(scene());
    GMDialog* dialog = onlyDialog();
    ASSERT_NE(dialog, nullptr) << c.title;
    EXPECT_EQ(dialog->getTitleLabel()->getString(), c.title);
    EXPECT_EQ(dialog->getContentLabel()->getString(), c.content);
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    EXPECT_EQ(dialog->getLocalZOrder(), 1000);
    auto* caption = dynamic_cast<engine::Label*>(dialog->getConfirmButton()->getChildByTag(GMDialog::kCaptionTag));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), text("ok"));
    dialog->forceClose();
    scene()->forceCloseAllDialog();
  }
}

TEST_F(GMBaseSceneTest, ConnectServerFailClearsTheSignInAndDisconnectLeadsToLogin) {
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  me.userName = "hoa";
  me.password = "secret";
  me.token = "t0k3n";
  scene()->showDialogConnectServerFail();
  EXPECT_TRUE(me.userName.empty());
  EXPECT_TRUE(me.password.empty());
  EXPECT_TRUE(me.token.empty());
  onlyDialog()->callBackYes();
  harness().step();
  EXPECT_EQ(harness().runningScene(), scene());  // confirming only closes it

  scene()->showDialogDisconnect();
  onlyDialog()->callBackYes();
  harness().step();
  EXPECT_NE(dynamic_cast<GMLoginScene*>(harness().runningScene()), nullptr);
}

TEST_F(GMBaseSceneTest, AfterExpiryNoNoticeAndNoInvitation) {
  receive("9999", true, {});
  harness().step();
  scene()->forceCloseAllDialog();
  for (GMDialog* dialog : childrenOf<GMDialog>(scene())) dialog->forceClose();
  pastInviteQuietTime();

  GMCommon::getInstance()->setServerMessageSlide("trước");
  for (const char* kind : {"0", "1", "2", "-1"}) receive("2016020", true, {kind, "Bảo trì"});
  receive("1101", true, invitation("nguyenvana", 77));
  harness().advance(0.2);
  EXPECT_TRUE(childrenOf<GMDialogSystem>(scene()).empty());
  EXPECT_EQ(GMCommon::getInstance()->getServerMessageSlide(), "trước");
  EXPECT_TRUE(childrenOf<GMInviteMe>(scene()).empty());
  scene()->showDialogServer("late", nullptr);
  EXPECT_TRUE(childrenOf<GMDialog>(scene()).empty());
}

TEST_F(GMBaseSceneTest, ServerNoticesByKind) {
  GMCommon* common = GMCommon::getInstance();
  receive("2016020", true, {"1", ""});
  harness().step();
  EXPECT_TRUE(childrenOf<GMDialogSystem>(scene()).empty());

  receive("2016020", true, {"0", "Sự kiện cuối tuần"});
  harness().step();
  std::vector<GMDialogSystem*> notices = childrenOf<GMDialogSystem>(scene());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0]->getLocalZOrder(), 992);
  EXPECT_EQ(notices[0]->getContentLabel()->getString(), "Sự kiện cuối tuần");
  EXPECT_EQ(common->getServerMessageSlide(), "Sự kiện cuối tuần");

  receive("2016020", true, {"-1", "ignored"});
  harness().step();
  EXPECT_EQ(common->getServerMessageSlide(), text("sys_mess1"));

  receive("2016020", true, {"2", "Chỉ chạy chữ"});
  harness().step();
  EXPECT_EQ(common->getServerMessageSlide(), "Chỉ chạy chữ");
  EXPECT_EQ(childrenOf<GMDialogSystem>(scene()).size(), 1u);
}

TEST_F(GMBaseSceneTest, SmsPaymentToastsTheAmountAndCreditsIt) {
  GMCommon* common = GMCommon::getInstance();
  common->meData.money = 500;
  receive("2016011", true, {"10000", "1"});
  harness().step();
  auto* toast = dynamic_cast<GMToast*>(scene()->getChildByName("gm_toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), "Bạn đã nạp 10.000 Xu");
  EXPECT_EQ(common->meData.money, 10500);
  EXPECT_EQ(bridge_.count("logPurchase"), 1u);
  drainQueue();

  receive("2016011", true, {"2000", "2"});
  harness().step();
  toast = dynamic_cast<GMToast*>(scene()->getChildByName("gm_toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), "Kích hoạt thành công, nhận 2.000 Xu");
  GMJsonMessage event;
  ASSERT_TRUE(GMExtensionResponse::getInstance()->takeFront(event));
  EXPECT_EQ(event.getCMD(), "Active_My_AccountSuccess");
}

TEST_F(GMBaseSceneTest, CurrencySwitchAndBalanceOfAnotherUserChangeNothing) {
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  me.userId = 1234;
  me.money = 100;
  me.isRealMoney = false;
  receive("2016001", true, {"999", "1"});
  receive("121002", true, {"999", "5000", "6000"});
  harness().advance(0.1);
  EXPECT_FALSE(me.isRealMoney);
  EXPECT_EQ(me.money, 100);
  EXPECT_EQ(scene()->moneySwitches, 0);

  receive("2016001", true, {"1234", "1"});
  harness().step();
  EXPECT_TRUE(me.isRealMoney);
  EXPECT_EQ(scene()->moneySwitches, 1);
  receive("121002", true, {"1234", "5000", "6000"});
  harness().advance(0.1);  // also hands over the header event queued above
  EXPECT_EQ(me.money, 5000);
  EXPECT_EQ(me.moneyFree, 6000);
}

TEST_F(GMBaseSceneTest, PasswordChangeEndsTheSignInAndForgetsThePassword) {
  GMCommon::getInstance()->meData.userName = "hoa";
  credentials_.setPassword("hoa", "old");
  receive("10901", false, {"Mật khẩu cũ không đúng"});
  harness().step();
  auto* toast = dynamic_cast<GMToast*>(scene()->getChildByName("gm_toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), "Mật khẩu cũ không đúng");
  EXPECT_FALSE(scene()->getSocketEXPIRE());

  receive("10901", true, {"Đổi mật khẩu thành công"});
  harness().step();
  EXPECT_TRUE(scene()->getSocketEXPIRE());
  EXPECT_EQ(credentials_.getPassword("hoa"), "");
  GMDialog* dialog = onlyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getContentLabel()->getString(), "Đổi mật khẩu thành công");
  dialog->callBackYes();
  harness().step();
  EXPECT_NE(dynamic_cast<GMLoginScene*>(harness().runningScene()), nullptr);
}

TEST_F(GMBaseSceneTest, TwoInvitationsOneSecondApartOpenOnePopup) {
  pastInviteQuietTime();
  engine::LogCapture log;
  receive("1101", true, invitation("abc", 1234));
  harness().advance(1.0);
  receive("1101", true, invitation("other_player", 55));
  harness().step();
  std::vector<GMInviteMe*> popups = childrenOf<GMInviteMe>(scene());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_TRUE(log.contains("wait old invite sleep"));
  // A short name shows as "zv" and the id.
  EXPECT_EQ(popups[0]->getContentLabel()->getString(), "zv1234 mời bạn chơi Tiến Lên mức cược 5K Xu");

  // 1.5 s after the first, the next one opens.
  harness().advance(0.6);
  receive("1101", true, invitation("other_player", 55));
  harness().step();
  EXPECT_EQ(childrenOf<GMInviteMe>(scene()).size(), 1u);  // the new popup replaced the first
  EXPECT_EQ(childrenOf<GMInviteMe>(scene())[0]->getContentLabel()->getString(),
            "other_player mời bạn chơi Tiến Lên mức cược 5K Xu");
}

TEST_F(GMBaseSceneTest, InviterNameIsCutToTwentyTwoBytesAtACharacterBoundary) {
  pastInviteQuietTime();
  GMCommon::getInstance()->meData.isRealMoney = true;
  receive("1101", true, invitation("Trần Hương Giang ở Hà Nội", 9));
  harness().step();
  std::vector<GMInviteMe*> popups = childrenOf<GMInviteMe>(scene());
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->getContentLabel()->getString(), "Trần Hương Giang  mời bạn chơi Tiến Lên mức cược 5K Vàng");
}

TEST_F(GMBaseSceneTest, InvitationsSwitchedOffOrDeclinedOpenNothing) {
  pastInviteQuietTime();
  engine::UserDefault::getInstance()->setBoolForKey("invite_enable", false);
  receive("1101", true, invitation("nguyenvana", 77));
  harness().step();
  EXPECT_TRUE(childrenOf<GMInviteMe>(scene()).empty());

  engine::UserDefault::getInstance()->setBoolForKey("invite_enable", true);
  receive("1101", true, invitation("nguyenvana", 77));
  harness().step();
  std::vector<GMInviteMe*> popups = childrenOf<GMInviteMe>(scene());
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->setDecline(true);  // the decline-all box ticked
  popups[0]->getCallBackOnDeline()();
  EXPECT_TRUE(GMBaseScene::mBlockAllInvite);
  popups[0]->forceClose();

  harness().advance(2.0);
  receive("1101", true, invitation("nguyenvana", 77));
  harness().step();
  EXPECT_TRUE(childrenOf<GMInviteMe>(scene()).empty());
}

TEST_F(GMBaseSceneTest, AcceptingAnInvitationToAGameWithoutTableSceneStaysAndSaysSo) {
  ASSERT_TRUE(GMSelectGame::setTableSceneCreator(5, nullptr));  // Tien Len without its table
  pastInviteQuietTime();
  GMCommon::getInstance()->meData.gameId = 0;
  receive("1101", true, invitation("nguyenvana", 77, 5));
  harness().step();
  std::vector<GMInviteMe*> popups = childrenOf<GMInviteMe>(scene());
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->callBackYes();
  harness().advance(0.3);
  EXPECT_EQ(harness().runningScene(), scene());
  EXPECT_EQ(GMCommon::getInstance()->meData.gameId, 0);
  auto* toast = dynamic_cast<GMToast*>(scene()->getChildByName("gm_toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), text("game_comingsoon"));
}

std::vector<std::string> loginReply(double tableId, int gameId, const std::string& avatar = "3") {
  return {"1234", "50000", "0", "0", "1", "", "", "0", "7000", "1", "Hoa Hồng", avatar, "1",
          std::to_string(gameId), GMCommon::doubleToStr(tableId)};
}

TEST_F(GMBaseSceneTest, LoginReplyFillsTheRecordAndRunsTheLoginCallback) {
  int logins = 0;
  scene()->setCallBackLoginSuccess([&] { ++logins; });
  receive("1000", true, loginReply(0, 0));
  harness().step();
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  EXPECT_EQ(me.userId, 1234);
  EXPECT_EQ(me.money, 50000);
  EXPECT_TRUE(me.hasNewMail);
  EXPECT_EQ(me.moneyFree, 7000);
  EXPECT_TRUE(me.isRealMoney);
  EXPECT_EQ(me.displayName, "Hoa Hồng");
  EXPECT_TRUE(me.isActivated);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("has_new_email", false));
  EXPECT_EQ(logins, 1);
}

TEST_F(GMBaseSceneTest, RejoinOfAGameWithoutTableSceneFallsBackToTheLoginCallback) {
  ASSERT_TRUE(GMSelectGame::setTableSceneCreator(5, nullptr));  // Tien Len without its table
  int logins = 0;
  scene()->setCallBackLoginSuccess([&] { ++logins; });
  receive("1000", true, loginReply(57, 5));
  harness().advance(0.1);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(harness().runningScene(), scene());
}

TEST_F(GMBaseSceneTest, RejoinSwitchesToTheTableSceneOfTheGame) {
  const int index = GMSelectGame::getIndexOfZone(5);
  ASSERT_GE(index, 0);
  GMBaseScene* table = nullptr;
  kListZone[index].tableSceneCreator = [&table] {
    table = GMBaseScene::create();
    return table;
  };
  int logins = 0;
  scene()->setCallBackLoginSuccess([&] { ++logins; });
  receive("1000", true, loginReply(57, 5));
  harness().advance(0.1);
  kListZone[index].tableSceneCreator = nullptr;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(harness().runningScene(), table);
  EXPECT_EQ(logins, 0);
  const GM_ME_Data& me = GMCommon::getInstance()->meData;
  EXPECT_EQ(me.gameId, 5);
  EXPECT_EQ(me.tableId, 57);
  EXPECT_EQ(me.avatar, "3");
  // Every later login of the process says it is a reconnection.
  EXPECT_TRUE(GMSendData::getInstance()->getGMReconnect());
  GMSendData::getInstance()->setGMReconnect(false);
}

TEST_F(GMBaseSceneTest, RefusedLoginShowsTheReasonAndLeadsToLogin) {
  receive("1000", false, {"Tài khoản bị khóa"});
  harness().step();
  GMDialog* dialog = onlyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "ADMIN");
  EXPECT_EQ(dialog->getContentLabel()->getString(), "Tài khoản bị khóa");
  dialog->callBackYes();
  harness().step();
  EXPECT_NE(dynamic_cast<GMLoginScene*>(harness().runningScene()), nullptr);
}

TEST_F(GMBaseSceneTest, ToastReplacesThePreviousOne) {
  scene()->showGMToast("một");
  scene()->showGMToast("hai");
  std::vector<GMToast*> toasts = childrenOf<GMToast>(scene());
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->getLabel()->getString(), "hai");
  EXPECT_EQ(toasts[0]->getLocalZOrder(), 9999);
  EXPECT_FLOAT_EQ(toasts[0]->getPositionX(), 640);
  EXPECT_FLOAT_EQ(toasts[0]->getPositionY(), 120);
  harness().advance(3.3);
  EXPECT_TRUE(childrenOf<GMToast>(scene()).empty());
}

TEST_F(GMBaseSceneTest, ALostConnectionAfterExpiryIsNotRetried) {
  receive("9999", true, {});
  harness().step();
  engine::LogCapture log;
  receive("ConnectionLost", true, {});
  harness().step();
  EXPECT_FALSE(log.contains("reconnectToServer:: request"));
}

TEST_F(GMBaseSceneTest, MiniGameLauncherAndWaitingSpinner) {
  EXPECT_FALSE(scene()->getEnableMiniGame());
  scene()->addMiniGame({1119.56f, 745});
  EXPECT_TRUE(scene()->getEnableMiniGame());
  ASSERT_NE(scene()->getMiniGameMenu(), nullptr);
  EXPECT_EQ(scene()->getMiniGameMenu()->getLocalZOrder(), 998);

  scene()->showDialogWaitingMiniGame();
  scene()->showDialogWaitingMiniGame();  // replaces the first
  EXPECT_TRUE(scene()->IsShowDialogWaitingMiniGame());
  EXPECT_EQ(scene()->getChildByName("dialog_wait_mini")->getLocalZOrder(), 993);
  harness().advance(20.1);  // gives up with a toast
  EXPECT_FALSE(scene()->IsShowDialogWaitingMiniGame());
  auto* toast = dynamic_cast<GMToast*>(scene()->getChildByName("gm_toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), text("gamemini_donotload"));

  scene()->showDialogWaitingMiniGame();
  scene()->hidenDialogWaitingMiniGame();
  EXPECT_FALSE(scene()->IsShowDialogWaitingMiniGame());
}

TEST_F(GMBaseSceneTest, TheDimmingTakesTheTouchesWhileADialogIsOpen) {
  harness().tap(100, 100);
  EXPECT_EQ(scene()->touches, 1);
  scene()->showDialogServer("Bảo trì", nullptr);
  harness().advance(0.3);
  harness().tap(100, 100);
  EXPECT_EQ(scene()->touches, 1);
  scene()->forceCloseAllDialog();
  harness().advance(0.3);
  harness().tap(100, 100);
  EXPECT_EQ(scene()->touches, 2);
}

TEST_F(GMBaseSceneTest, SignInWaitGivesUpAfterThirtySeconds) {
  GMDialogWaitLogin* wait = scene()->getWaitLoginLayer();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->getLocalZOrder(), 1000);
  wait->Show();
  harness().advance(15.5);  // no token held: the retry does nothing
  EXPECT_TRUE(wait->isVisible());
  EXPECT_TRUE(childrenOf<GMDialog>(scene()).empty());
  harness().advance(15.0);
  EXPECT_FALSE(wait->isVisible());
  GMDialog* dialog = onlyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTitleLabel()->getString(), "ADMIN");
  EXPECT_EQ(dialog->getContentLabel()->getString(), text("connect_fail_content"));
}

}  // namespace
