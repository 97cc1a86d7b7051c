// The login scene end to end, headless, against the local sign-in services: fail-over across
// hosts, bad replies, the update popup, remembered passwords, registration, social login.
#include <fstream>
#include <sstream>

#include "engine/ui/Button.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMPopupUpdateClient.h"
#include "lobby/GMSelectGame.h"
#include "tests/support/LobbyFixture.h"
#include "mini/MiniGameManager.h"
#include "platform/sdk/FakeSocialLoginKit.h"
#include "ui/GMButtonFrame.h"

namespace {

using Mode = testserver::HttpScenario::Mode;

// Drives the real scene from typed text to the socket login. signIn starts an attempt, the tests
// step frames until something shows, and socketLogins tells what reached the game server.
class LoginFlow : public LobbyFixture {
 protected:
  // Returns as soon as doLogin does, before any reply is handled, so the caller has to step
  // frames. Each call starts a new login scene.
  GMLoginScene* signIn(const std::string& user, const std::string& password) {
    GMLoginScene* scene = runLogin();
    scene->getUserBox()->setText(user);
    scene->getPasswordBox()->setText(password);
    scene->doLogin();
    return scene;
  }
  // Compares the pointer without following it, so it still works once the scene has been freed.
  // After a true result the caller should not use the scene again.
  bool leftLogin(GMLoginScene* scene) {
    return stepUntil([&] { return harness_->runningScene() != scene; });
  }
  // Collects the fields of each "1000" message in the order received. Field 0 is the user name and
  // field 1 the token.
  std::vector<std::vector<std::string>> socketLogins() {
    std::vector<std::vector<std::string>> out;
    for (const auto& r : game_->received())
      if (r.message.cmd == "1000") out.push_back(r.message.fields);
    return out;
  }
};

TEST_F(LoginFlow, RefusedThen500ThenAnsweringHostSignsIn) {
  // Three hosts are asked in turn: two fail in different ways and the third answers. The order
  // matters because each failure moves the attempt on by one host.
  startServices();
  hosts_[0]->setMode(Mode::Refuse);
  hosts_[1]->setMode(Mode::Error500);
  GMLoginScene* scene = signIn("tester", "matkhau1");
  EXPECT_TRUE(scene->getWaitLoginLayer()->isVisible());

  const std::string busy = "Server busy. Auto connect next server!";
  // Host 1 refuses: the toast, and host 2 is asked.
  ASSERT_TRUE(stepUntil([&] { return toastText(scene) == busy; }));
  // A refused connection never becomes a request, so the count stays at zero, while the 500
  // further down counts as one.
  EXPECT_EQ(hosts_[0]->requestCount(), 0u);
  // Both failures show the same text. Without removing the first toast the next wait would be met
  // at once by the old one.
  scene->removeChildByName("gm_toast");
  // Host 2 answers 500: the toast again, and host 3 is asked.
  ASSERT_TRUE(stepUntil([&] { return toastText(scene) == busy; }));
  EXPECT_EQ(hosts_[1]->requestCount(), 1u);

  // Host 3 signs in; the socket login carries the name and the token it issued.
  ASSERT_TRUE(leftLogin(scene));
  const auto logins = socketLogins();
  ASSERT_EQ(logins.size(), 1u);
  // Checked before field 1 is read below. The message may carry more fields than these two.
  ASSERT_GE(logins[0].size(), 2u);
  EXPECT_EQ(logins[0][0], "tester");
  EXPECT_TRUE(tokens_->valid("tester", logins[0][1]));
  EXPECT_EQ(GMCommon::getInstance()->meData.token, logins[0][1]);
  EXPECT_TRUE(GMCommon::getInstance()->meData.passwordLogin);
  EXPECT_EQ(GMCommon::getInstance()->meData.userId, 1001);
  // Once signed in the record holds a salted digest, never the password itself.
  EXPECT_EQ(GMCommon::getInstance()->meData.password, GMSendData::passwordDigest("matkhau1"));

  // The third host is asked once, and sizeMatches ties the size in the URL to the body that
  // arrived.
  const auto seen = hosts_[2]->received();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/login");
  EXPECT_TRUE(seen[0].sizeMatches);
  EXPECT_EQ(seen[0].form.at("username"), "tester");
  EXPECT_EQ(seen[0].form.at("password"), "matkhau1");
  // Each host got its own key.
  EXPECT_NE(seen[0].query.at("key"), hosts_[1]->received()[0].query.at("key"));
}

// The service reads the body raw: an escaped "@" would be another password.
TEST_F(LoginFlow, PasswordGoesOutUnescaped) {
  testserver::HttpScenario scenario;
  // The scenario's account has the raw password, so an escaped one would also fail the sign-in
  // itself.
  scenario.accounts = {{"tester", "abc@123"}};
  startServices(scenario);
  GMLoginScene* scene = signIn("tester", "abc@123");
  ASSERT_TRUE(leftLogin(scene));
  const auto seen = hosts_[0]->received().at(0);
  // plainBody is the body after the service has unscrambled it.
  EXPECT_EQ(seen.plainBody, "username=tester&password=abc@123");
  EXPECT_TRUE(seen.sizeMatches);
}

TEST_F(LoginFlow, LastHostFailingShowsServerOffWithoutToast) {
  startServices();
  // With no saved hosts the built-in one is both first and last, so its failure ends the attempt.
  saveHosts({});
  hosts_[0]->setMode(Mode::Error500);
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return openDialog(scene) != nullptr; }));
  EXPECT_EQ(dialogContent(scene), text("server_off_content"));
  // The toast announces a next host. Here there is none, so the dialog stands alone.
  EXPECT_EQ(scene->getChildByName("gm_toast"), nullptr);
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
  // The extra frames give a wrong second attempt time to reach the host before the count is read.
  stepFor(100);
  EXPECT_EQ(hosts_[0]->requestCount(), 1u);  // the built-in host is never tried twice
}

TEST_F(LoginFlow, NonJsonReplyGivesLoginErrorAndNoFurtherHost) {
  startServices();
  // The host answers normally but not with JSON. Unlike a refusal or a 500, that ends the attempt
  // at once, and the remaining hosts are not asked.
  hosts_[0]->setMode(Mode::NotJson);
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return openDialog(scene) != nullptr; }));
  EXPECT_EQ(dialogContent(scene), text("login_fail_content"));
  // Time for a wrong fail-over or a socket connection to show up before the counts are checked.
  stepFor(150);
  EXPECT_EQ(hosts_[1]->requestCount(), 0u);
  EXPECT_EQ(game_->accepted(), 0);
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
}

// A reply nested 200,000 levels deep used to exhaust the stack in the parse.
TEST_F(LoginFlow, DeeplyNestedReplyStillSignsIn) {
  startServices();
  // The brackets balance, so the reply is well-formed, and its own result and token must still be
  // read around the deep member.
  hosts_[0]->setReplyMembers("\"deep\":" + std::string(200000, '[') + std::string(200000, ']'));
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(leftLogin(scene));
  EXPECT_EQ(socketLogins().at(0).at(0), "tester");
}

TEST_F(LoginFlow, WrongPasswordIsAFailedLoginAndNothingIsSaved) {
  startServices();
  hosts_[0]->setReplyMembers("\"listlogin\":[]");
  GMLoginScene* scene = signIn("tester", "wrong-pass");
  ASSERT_TRUE(stepUntil([&] { return openDialog(scene) != nullptr; }));
  EXPECT_EQ(dialogContent(scene), text("login_fail_content"));
  EXPECT_EQ(game_->accepted(), 0);
  // Remembering is on unless "rememberPass" is saved as false. An entry here would mean the
  // password was stored before the service had accepted it.
  EXPECT_EQ(credentials_.size(), 0u);
}

TEST_F(LoginFlow, EmptyFieldsShowTheirDialogAndSendNothing) {
  startServices();
  struct Case {
    std::string user, password, key;
  };
  // A new scene for each row, so that no dialog is left over from the row before.
  for (const Case& c : {Case{"", "x", "login_fail_user"}, Case{"x", "", "login_fail_pass"},
                        Case{"", "", "login_fail_user_pass"}}) {
    GMLoginScene* scene = signIn(c.user, c.password);
    // No frame is stepped between doLogin and this check: the empty fields are found within the
    // call, before anything is sent.
    EXPECT_EQ(dialogContent(scene), text(c.key));
    EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
  }
  GMLoginScene* blanks = signIn(" ", " ");  // blanks are not empty
  EXPECT_EQ(openDialog(blanks), nullptr);
  stepFor(100);
  // The one request is the attempt with the blanks. The three attempts with an empty field added
  // none.
  EXPECT_EQ(hosts_[0]->requestCount(), 1u);
}

TEST_F(LoginFlow, OptionalUpdateOpensTheLinkAndClosingGoesOn) {
  startServices();
  // The reply names the local game server, so the login can go on to a real connection once the
  // popup is closed. An apk of 2 with mustup 0 offers the update without forcing it.
  hosts_[0]->setReplyMembers("\"servergame\":\"127.0.0.1\",\"port\":" + std::to_string(game_->port()) +
                             ",\"apk\":2,\"mustup\":0,\"linkapk\":\"http://example.test/new.apk\"");
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return scene->getChildByName("popup_update") != nullptr; }));
  auto* popup = static_cast<GMPopupUpdateClient*>(scene->getChildByName("popup_update"));
  EXPECT_TRUE(popup->getCloseButton()->isVisible());
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
  // The apk number of the reply is saved even though the player has not updated.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("server_version"), 2);

  // Confirm twice: the link twice, the popup stays, no connection yet.
  for (int i = 0; i < 2; ++i) popup->getCallBackOnConfirm()();
  EXPECT_EQ(bridge_.count("openURL"), 2u);
  EXPECT_EQ(bridge_.calls().back().args.at(0), "http://example.test/new.apk");
  // The socket login waits for the popup. Frames pass here to show that neither the reply nor the
  // confirm button starts it.
  stepFor(100);
  EXPECT_EQ(game_->accepted(), 0);

  // The close is played by hand in two steps, first the popup itself and then its callback, which
  // lets the login continue. Together they must give a single socket login.
  popup->onClose();
  popup->getCallBackOnClose()();
  ASSERT_TRUE(leftLogin(scene));
  EXPECT_EQ(socketLogins().size(), 1u);
}

TEST_F(LoginFlow, ForcedUpdateHasNoWayPast) {
  startServices();
  // With mustup 1 the popup has no visible close button, so the step that led on to the game
  // server in the optional case is not offered.
  hosts_[0]->setReplyMembers("\"apk\":5,\"mustup\":1,\"linkapk\":\"http://example.test/new.apk\"");
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return scene->getChildByName("popup_update") != nullptr; }));
  auto* popup = static_cast<GMPopupUpdateClient*>(scene->getChildByName("popup_update"));
  EXPECT_FALSE(popup->getCloseButton()->isVisible());
  harness_->advance(0.5);
  harness_->pressBack();  // a dialog is open: no quit dialog
  EXPECT_EQ(openDialog(scene), nullptr);
  // Even with time passing after the back key, no connection is made and the login scene keeps
  // running.
  stepFor(100);
  EXPECT_EQ(game_->accepted(), 0);
  EXPECT_EQ(harness_->runningScene(), scene);
}

TEST_F(LoginFlow, RememberedPasswordLivesInTheCredentialStore) {
  startServices();
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(leftLogin(scene));
  engine::UserDefault* saved = engine::UserDefault::getInstance();
  // UserDefault keeps the name and the credential store keeps the password under that name. The
  // "password" key of UserDefault must stay absent.
  EXPECT_EQ(saved->getStringForKey("username"), "tester");
  EXPECT_EQ(credentials_.getPassword("tester"), "matkhau1");
  EXPECT_FALSE(saved->isKeyPresent("password"));

  // A new scene fills its boxes from both places: it reads the name first and uses it to look up
  // the password.
  GMLoginScene* next = runLogin();
  EXPECT_EQ(next->getUserBox()->getText(), "tester");
  EXPECT_EQ(next->getPasswordBox()->getText(), "matkhau1");
}

TEST_F(LoginFlow, RememberOffForgetsNameAndPassword) {
  startServices();
  // Name and password of an earlier sign-in are put in place first, so that the checks below prove
  // a removal and not just that nothing was written.
  credentials_.setPassword("tester", "old");
  engine::UserDefault::getInstance()->setStringForKey("username", "tester");
  engine::UserDefault::getInstance()->setBoolForKey("rememberPass", false);
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(leftLogin(scene));
  // The name is saved as empty text. A removed key would have given the default "x".
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("username", "x"), "");
  EXPECT_EQ(credentials_.size(), 0u);
  GMLoginScene* next = runLogin();
  EXPECT_EQ(next->getUserBox()->getText(), "");
  EXPECT_EQ(next->getPasswordBox()->getText(), "");
}

TEST_F(LoginFlow, PlainPasswordOfAnEarlierInstallationMovesToTheStore) {
  engine::UserDefault* saved = engine::UserDefault::getInstance();
  saved->setStringForKey("username", "tester");
  saved->setStringForKey("password", "plain-old");
  saved->flush();
  // The move happens while the scene is being set up, so no service and no sign-in is needed. The
  // password must be in the store and in the box, and gone from UserDefault.
  GMLoginScene* scene = runLogin();
  EXPECT_EQ(scene->getPasswordBox()->getText(), "plain-old");
  EXPECT_EQ(credentials_.getPassword("tester"), "plain-old");
  EXPECT_FALSE(saved->isKeyPresent("password"));
}

TEST_F(LoginFlow, ReplyAfterTheWaitGaveUpIsIgnored) {
  startServices();
  GMLoginScene* scene = signIn("tester", "matkhau1");
  // What the waiting layer does at 30 s, before the reply is handled.
  scene->showDialogConnectServerFail();
  // Makes sure the host really got the request. Without this the checks below could pass simply
  // because no reply was ever due.
  ASSERT_TRUE(hosts_[0]->waitForRequests(1));
  stepFor(200);
  // A late reply that was still handled would store its token and open the socket connection.
  EXPECT_EQ(game_->accepted(), 0);
  EXPECT_EQ(GMCommon::getInstance()->meData.token, "");
  EXPECT_EQ(dialogContent(scene), text("connect_fail_content"));
}

TEST_F(LoginFlow, LoginReplyConfigurationIsAppliedAndSaved) {
  startServices();
  // One reply carries every setting at once. Its servergame and port point to the local game
  // server, so the sign-in can still finish after they are applied.
  hosts_[0]->setReplyMembers(
      "\"servergame\":\"127.0.0.1\",\"port\":" + std::to_string(game_->port()) +
      ",\"apk\":1,\"enable_payment\":1,\"servermini\":\"mini.test\",\"portmini\":7777,\"eventid\":[\"x\",\"tx0001\"],"
      "\"listgame\":[{\"address\":\"g1\",\"port\":1,\"idGame\":5},{\"address\":\"g2\",\"port\":2,\"idGame\":37}],"
      "\"verlistgame\":9,\"listlogin\":[{\"ip\":\"h1\",\"port\":81},{\"ip\":\"h2\",\"port\":82}]");
  engine::UserDefault::getInstance()->setIntegerForKey("VerListLogin", 3);
  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(leftLogin(scene));
  engine::UserDefault* saved = engine::UserDefault::getInstance();
  // Each game is saved as id, address and port joined by "#", with "$" between games: id 5 on g1
  // port 1 gives "5#g1#1".
  EXPECT_EQ(saved->getStringForKey("kKeyListGame_new"), "5#g1#1$37#g2#2");
  // The process-wide list is replaced by the reply, not only saved for the next run.
  ASSERT_EQ(GMSelectGame::VecIDZone.size(), 2u);
  EXPECT_EQ(GMSelectGame::VecIDZone[1].host, "g2");
  EXPECT_EQ(GMSelectGame::VecIDZone[1].port, 2);
  EXPECT_EQ(GMSelectGame::VecIDZone[1].idGame, 37);
  // The game list takes its version from the reply's "verlistgame". The host list has no such
  // member: its version is counted up by one on the device, here from 3 to 4.
  EXPECT_EQ(saved->getIntegerForKey("VerListGame"), 9);
  EXPECT_EQ(saved->getStringForKey("saveHostHttp"), "h1#81$h2#82");
  EXPECT_EQ(saved->getIntegerForKey("VerListLogin"), 4);
  EXPECT_EQ(GMCommon::getInstance()->serverMiniHost, "mini.test");
  EXPECT_EQ(GMCommon::getInstance()->serverMiniPort, 7777);
  EXPECT_TRUE(GMCommon::getInstance()->getEnablePayment());
  // The second of the two "eventid" entries is the one used.
  EXPECT_EQ(MiniGameManager::getInstance()->getTaiXiuEventID(), "tx0001");
}

TEST_F(LoginFlow, ConfigurationRulesOfTheReply) {
  GMCommon* common = GMCommon::getInstance();
  common->clientVersionCode = 3;
  // No services are needed, because the replies are handed straight to the parser. Settings carry
  // over from one reply to the next, so the order of the blocks matters.
  GMLoginScene* scene = runLogin();
  engine::UserDefault* saved = engine::UserDefault::getInstance();
  // Without "apk": both switches off, "server_version" untouched.
  saved->setIntegerForKey("server_version", 3);
  // Switched on first, so that finding it off shows the reply without "apk" turned it off.
  common->setEnablePayment(true);
  scene->readServerConfigResponse("{\"result\":1,\"token\":\"t\",\"enable_payment\":1,\"mustup\":1}");
  EXPECT_FALSE(common->getEnablePayment());
  EXPECT_EQ(saved->getIntegerForKey("server_version"), 3);
  EXPECT_FALSE(scene->getUpdateNeeded());
  // "apk" equal: the switches as the reply set them; "mustup" alone forces nothing.
  scene->readServerConfigResponse("{\"apk\":3,\"enable_payment\":1,\"mustup\":1,\"listgame\":[],\"listlogin\":[]}");
  EXPECT_TRUE(common->getEnablePayment());
  EXPECT_FALSE(scene->getUpdateNeeded());
  // An empty "listlogin" clears the saved hosts and still counts the version up, from nothing to
  // 1. An empty "listgame" writes no key at all.
  EXPECT_EQ(saved->getStringForKey("saveHostHttp", "x"), "");
  EXPECT_EQ(saved->getIntegerForKey("VerListLogin"), 1);
  EXPECT_FALSE(saved->isKeyPresent("kKeyListGame_new"));
  // Members of the wrong type are skipped one by one.
  scene->readServerConfigResponse("{\"apk\":\"9\",\"port\":\"1\",\"servergame\":7,\"enable_payment\":1}");
  EXPECT_FALSE(scene->getUpdateNeeded());
  EXPECT_NE(common->serverPort, 1);
}

TEST_F(LoginFlow, RegistrationSuccessFillsTheLoginPanel) {
  startServices();
  GMCommon::getInstance()->setEnablePayment(true);
  GMLoginScene* scene = runLogin();
  // Arguments are name, password and repeated password. The local rules run first, then the
  // request goes out.
  scene->cbRegister("newbie1", "secret1", "secret1");
  ASSERT_TRUE(stepUntil([&] { return scene->getChildByName("dialog_register_success") != nullptr; }));
  EXPECT_TRUE(hosts_[0]->hasAccount("newbie1"));
  const auto seen = hosts_[0]->received().at(0);
  EXPECT_EQ(seen.path, "/register");
  EXPECT_EQ(seen.form.at("pass"), "secret1");
  EXPECT_EQ(seen.form.at("typedevice"), "1");
  auto* dialog = static_cast<GMDialog*>(scene->getChildByName("dialog_register_success"));
  // The new name is put into the text, and the same name appears in the message sent further down.
  EXPECT_EQ(dialog->getContentLabel()->getString(),
            "Đăng ký thành công! Soạn tin ZV KH newbie1 gửi 8079 để kích hoạt tài khoản và nhận ngay 50.000 " +
                text("money_real") + ".");
  // Success fills both boxes and brings the login panel back, so the player can sign in without
  // typing again.
  EXPECT_EQ(scene->getUserBox()->getText(), "newbie1");
  EXPECT_EQ(scene->getPasswordBox()->getText(), "secret1");
  EXPECT_TRUE(scene->getLoginPanel()->isVisible());
  EXPECT_FALSE(scene->getRegisterPanel()->isVisible());
  // Confirming hands the number and the message text to the bridge.
  dialog->getCallBackOnConfirm()();
  ASSERT_EQ(bridge_.count("sendSMS"), 1u);
  EXPECT_EQ(bridge_.calls().back().args, (std::vector<std::string>{"8079", "ZV KH newbie1"}));
  // The 10-second guard was stopped: no connect-failure dialog later.
  harness_->advance(11);
  EXPECT_NE(scene->getChildByName("dialog_register_success"), nullptr);
}

TEST_F(LoginFlow, RegistrationFailureShowsTheServiceMessage) {
  startServices();
  GMLoginScene* scene = runLogin();
  // "tester" already has an account, so the service refuses. The dialog shows the message the
  // service sent and not one of the client's own texts.
  scene->cbRegister("tester", "secret1", "secret1");
  ASSERT_TRUE(stepUntil([&] { return scene->getChildByName("dialog_register_fail") != nullptr; }));
  EXPECT_EQ(dialogContent(scene), "Tên đăng nhập đã có người sử dụng. Vui lòng chọn tên khác.");
  EXPECT_FALSE(static_cast<GMDialog*>(openDialog(scene))->getCloseButton()->isVisible());
}

TEST_F(LoginFlow, RegistrationLocalFailureSendsNothing) {
  startServices();
  GMLoginScene* scene = runLogin();
  // "zv_" is banned, so the local rules stop the attempt inside the call and the dialog is there
  // without stepping a frame.
  scene->cbRegister("zv_someone", "secret1", "secret1");
  EXPECT_EQ(dialogContent(scene), text("register_fail_baned"));
  stepFor(100);
  EXPECT_EQ(hosts_[0]->requestCount(), 0u);
}

// Registration reports neither the refusal nor a next host. The ten-second guard is what ends the
// attempt.
TEST_F(LoginFlow, RegistrationWithoutReplyShowsConnectFailureAfterTenSeconds) {
  startServices();
  hosts_[0]->setMode(Mode::Refuse);
  GMLoginScene* scene = runLogin();
  scene->cbRegister("newbie1", "secret1", "secret1");
  stepFor(100);
  // 9.5 seconds keep the guard waiting and 0.6 more take it past ten, so the two checks enclose
  // the limit from both sides.
  harness_->advance(9.5);
  EXPECT_NE(dialogContent(scene), text("connect_fail_content"));
  harness_->advance(0.6);
  EXPECT_EQ(dialogContent(scene), text("connect_fail_content"));
}

// A build whose host configuration lacks the scramble offset sends no sign-in body at all: the
// service could not read one scrambled with a made-up offset.
TEST_F(LoginFlow, NoScrambleOffsetSendsNothingAndReportsTheServerUnreachable) {
  // Starts from the shipped file and cuts out a single entry, so every other setting stays as in a
  // normal build.
  std::ifstream shipped(std::string(GM_TEST_RESOURCES) + "/lang/host_config.plist");
  std::stringstream all;
  all << shipped.rdbuf();
  std::string config = all.str();
  const size_t key = config.find("<key>login_scramble_offset</key>");
  // Stops here if the entry is not found, since the erase below needs a valid position.
  ASSERT_NE(key, std::string::npos);
  // Removes everything from the opening key tag to the end of the next closing integer tag, so the
  // key goes together with its value and the plist stays well-formed.
  config.erase(key, config.find("</integer>", key) + std::string("</integer>").size() - key);
  std::filesystem::create_directories(root_ / "override/lang");
  std::ofstream(root_ / "override/lang/host_config.plist") << config;
  engine::FileUtils::getInstance()->addSearchPath((root_ / "override").string() + "/", true);
  // Has to come after the search path is added, so that the configuration is read from the edited
  // copy.
  GMCommon::getInstance()->loadConfiguration();
  // A missing offset reads as zero, and the login and register paths both treat zero as not
  // configured.
  ASSERT_EQ(GMLoginScene::scrambleOffset(), 0);
  startServices();

  GMLoginScene* scene = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return openDialog(scene) != nullptr; }));
  EXPECT_EQ(dialogContent(scene), text("server_off_content"));
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());

  // Clears the first dialog, so that the next check reads the one registration opens.
  scene->removeChild(openDialog(scene));
  scene->cbRegister("newbie1", "secret1", "secret1");
  // Appears inside the call. Registration does not wait for its ten-second guard when it cannot
  // send.
  EXPECT_EQ(dialogContent(scene), text("connect_fail_content"));
  stepFor(100);
  harness_->advance(11);  // nor does the register guard fire later
  for (auto& host : hosts_) EXPECT_EQ(host->requestCount(), 0u);
}

TEST_F(LoginFlow, SocialLoginOnTheDesktopReportsNotAvailable) {
  // Without the kit the button and the line that introduces it are hidden.
  bridge_.kitEnabled = false;
  GMLoginScene* bare = runLogin();
  EXPECT_FALSE(bare->getLoginPanel()->getChildByName("btn_social")->isVisible());
  EXPECT_FALSE(bare->getLoginPanel()->getChildByName("social_line")->isVisible());

  bridge_.kitEnabled = true;
  GMLoginScene* scene = runLogin();
  ASSERT_TRUE(scene->getLoginPanel()->getChildByName("btn_social")->isVisible());
  EXPECT_TRUE(scene->getLoginPanel()->getChildByName("social_line")->isVisible());
  scene->doLoginFB();
  // Waits for whatever toast comes first, so a wrong text shows up as a mismatch in the next line
  // instead of a timeout.
  ASSERT_TRUE(stepUntil([&] { return !toastText(scene).empty(); }));
  EXPECT_EQ(toastText(scene), text("login_fb_fail"));
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
}

TEST_F(LoginFlow, SocialSignInUsesTheZvIdentity) {
  startServices();
  // The kit is a local object and setInstance gets its address, so the instance must be reset
  // before the test returns.
  platform::FakeSocialLoginKit kit;
  // The identity is built from this answer: "zv_" plus the e-mail becomes the user name, and "fb"
  // plus the id becomes the avatar id.
  kit.graphAnswers["me"] = "{\"id\":\"12345\",\"name\":\"An\",\"email\":\"an@mail.vn\"}";
  platform::SocialLoginKit::setInstance(&kit);
  GMLoginScene* scene = runLogin();
  scene->doLoginFB();
  // The result is kept and asserted after the reset. A failing ASSERT returns at once and would
  // leave the instance pointing to a dead object.
  const bool left = leftLogin(scene);
  platform::SocialLoginKit::setInstance(nullptr);
  ASSERT_TRUE(left);
  const auto seen = hosts_[0]->received().at(0);
  EXPECT_EQ(seen.path, "/loginsocial");
  // Raw, so the token the service issued is for the very name the socket login carries.
  EXPECT_EQ(seen.plainBody, "idSocial=zv_an@mail.vn");
  EXPECT_EQ(seen.query.at("avatarid"), "fb12345");
  EXPECT_EQ(socketLogins().at(0).at(0), "zv_an@mail.vn");
  // Marks the session as one without a password, in contrast to the ordinary sign-in, which sets
  // this to true.
  EXPECT_FALSE(GMCommon::getInstance()->meData.passwordLogin);
  EXPECT_EQ(credentials_.size(), 0u);  // a social sign-in remembers nothing
}

// A refused e-mail permission never answers the social login: the scene it held must be let go.
TEST_F(LoginFlow, RefusedSocialPermissionReleasesTheScene) {
  platform::FakeSocialLoginKit kit;
  kit.refusedPermissions = {"email"};
  platform::SocialLoginKit::setInstance(&kit);
  GMLoginScene* scene = runLogin();
  harness_->step();  // the frame's pool lets go of the new scene
  // Taken after that step, so the pool's own reference does not count. Otherwise the count would
  // fall later for a reason that has nothing to do with the login.
  const unsigned before = scene->getReferenceCount();
  scene->doLoginFB();
  EXPECT_GT(scene->getReferenceCount(), before);  // held while the kit works
  stepFor(100);
  // The count and the call list are read before the kit is taken away, so they describe the state
  // the refusal itself left behind.
  const unsigned after = scene->getReferenceCount();
  const std::vector<std::string> calls = kit.calls();
  platform::SocialLoginKit::setInstance(nullptr);
  // The permission request is the last call the kit saw: the login went no further after the
  // refusal.
  EXPECT_EQ(calls.back(), "requestReadPermissions public_profile,email");
  EXPECT_EQ(after, before);
}

TEST_F(LoginFlow, BackKeyAsksToQuitUnlessBusy) {
  GMLoginScene* scene = runLogin();
  // While the waiting layer is shown the back key is swallowed. Once it is closed the same key
  // opens the quit dialog.
  scene->getWaitLoginLayer()->Show();
  harness_->pressBack();
  EXPECT_EQ(openDialog(scene), nullptr);
  scene->getWaitLoginLayer()->Close();
  harness_->pressBack();
  EXPECT_EQ(dialogContent(scene), text("quit_content"));
}

TEST_F(LoginFlow, PanelButtonsOnlySwitchPanels) {
  startServices();
  bool loaded = false;
  // Loading ends in a callback, so the test steps frames until the flag is set before it makes the
  // scene.
  GMImageManager::getInstance()->load_plist("res.plist", "res", [&](const std::string&, const std::string&) { loaded = true; });
  ASSERT_TRUE(stepUntil([&] { return loaded; }));
  GMLoginScene* scene = runLogin();
  harness_->step();
  // Taps the anchor point of the button in world coordinates, so the test follows the layout and
  // goes through real touch handling rather than calling a handler.
  auto tap = [&](engine::Node* button) { harness_->tap(button->convertToWorldSpaceAR({0, 0})); };
  tap(scene->getLoginPanel()->getChildByName("btn_to_register"));
  EXPECT_TRUE(scene->getRegisterPanel()->isVisible());
  EXPECT_FALSE(scene->getLoginPanel()->isVisible());
  tap(scene->getRegisterPanel()->getChildByName("btn_to_login"));
  EXPECT_TRUE(scene->getLoginPanel()->isVisible());
  stepFor(50);
  // A tap that also submitted the form would show up here as a request or, with empty boxes, leave
  // the wrong panel on top.
  EXPECT_EQ(hosts_[0]->requestCount(), 0u);
}

}  // namespace

namespace {

// The account of the scenario scripts/run serves signs in, and a newly registered one too.
TEST_F(LoginFlow, DefaultScenarioAccountsSignIn) {
  const std::string data = GM_TEST_DATA;  // <source>/tests/data
  // Cuts the fixed ending "/tests/data" off by length, so GM_TEST_DATA has to end in exactly that
  // text, with no slash after it.
  const std::string source = data.substr(0, data.size() - std::string("/tests/data").size());
  std::ifstream in(source + "/tools/testserver/scenarios/default.json");
  std::stringstream all;
  all << in.rdbuf();
  std::string error;
  auto scenario = testserver::HttpScenario::parse(all.str(), error);
  ASSERT_TRUE(scenario) << error;
  EXPECT_EQ(scenario->port, 8080);
  // The scenario and the client's configuration each hold the offset. If they drifted apart, the
  // service could not read a body.
  EXPECT_EQ(scenario->offset, GMLoginScene::scrambleOffset());
  // Port 0 lets the system choose a free port, so the test does not collide with a service already
  // running on 8080.
  scenario->port = 0;
  startServices(*scenario);
  // Leaves the built-in host alone in the list, so the sign-in asks the host that holds the new
  // account.
  saveHosts({});
  GMLoginScene* scene = runLogin();
  scene->cbRegister("newplayer", "matkhau2", "matkhau2");
  ASSERT_TRUE(stepUntil([&] { return scene->getChildByName("dialog_register_success") != nullptr; }));
  scene->doLogin();  // the boxes hold the new account
  ASSERT_TRUE(leftLogin(scene));
  EXPECT_EQ(socketLogins().at(0).at(0), "newplayer");

  GMLoginScene* again = signIn("tester", "matkhau1");
  ASSERT_TRUE(leftLogin(again));
  // The second socket login of the test, because the new player's is still at index 0.
  EXPECT_EQ(socketLogins().at(1).at(0), "tester");
  // The scenario's own game list (the services here reply with theirs): every game with a lobby
  // is listed on a host that is not the loopback address, so each is open.
  GMSelectGame::VecIDZone.clear();
  // replyMembers holds bare members without the outer braces, so they are added to make a JSON
  // object.
  runLogin()->readServerConfigResponse("{" + scenario->replyMembers + "}");
  for (int i = 0; i < kSizeZone; ++i) {
    // A game without a lobbyCreator has no lobby to open, so it needs no entry in the list.
    if (!kListZone[i].lobbyCreator) continue;
    const GMSerVerLoginHttp* server = GMSelectGame::serverOfGame(kListZone[i].id);
    // An ASSERT and not an EXPECT, because the next line follows the pointer.
    ASSERT_NE(server, nullptr) << kListZone[i].id;
    EXPECT_EQ(server->host, "localhost");
  }
}

}  // namespace

namespace {

// After a password change the service knows only the new password's digest: the old password
// no longer signs in, the new one does.
TEST_F(LoginFlow, AfterAPasswordChangeOnlyTheNewPasswordSignsIn) {
  startServices();
  // Changes every host, so the outcome does not depend on which one is asked.
  for (auto& host : hosts_) {
    auto accounts = host->accounts();
    // The service stores an MD5 digest, so the new password is set in that form. The lookup result
    // is followed directly, which needs "tester" to exist in the scenario.
    ASSERT_TRUE(accounts->setPasswordMd5(accounts->findByName("tester")->id, testserver::md5Hex("matkhau2")));
  }
  GMLoginScene* refused = signIn("tester", "matkhau1");
  ASSERT_TRUE(stepUntil([&] { return openDialog(refused) != nullptr; }));
  EXPECT_EQ(dialogContent(refused), text("login_fail_content"));
  GMLoginScene* scene = signIn("tester", "matkhau2");
  ASSERT_TRUE(leftLogin(scene));
  // Takes the latest socket login, which belongs to the attempt with the new password.
  EXPECT_EQ(socketLogins().back().at(0), "tester");
}

}  // namespace
