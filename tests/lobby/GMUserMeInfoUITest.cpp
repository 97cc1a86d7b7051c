#include "lobby/GMUserMeInfoUI.h"

#include <gtest/gtest.h>

#include "lobby/GMUserChangePassDialog.h"
#include "net/GMCommandID.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMDialogSystem.h"

namespace {

TEST(GMUserMeInfoUIRules, PageButtonsCentreOn408) {
  EXPECT_EQ(GMUserMeInfoUI::buttonPlaces(1), (std::vector<float>{408}));
  EXPECT_EQ(GMUserMeInfoUI::buttonPlaces(2), (std::vector<float>{308, 508}));
  EXPECT_EQ(GMUserMeInfoUI::buttonPlaces(3), (std::vector<float>{208, 408, 608}));
}

TEST(GMUserMeInfoUIRules, TheStoredAvatarMarksAButtonOnlyWhenBuiltIn) {
  const std::pair<const char*, int> cases[] = {
      {"5", 4}, {"1", 0}, {"11", 10},
      {"0", -1}, {"12", -1}, {"-3", -1}, {"", -1},
      {"fb1234567890", -1},  // a social-network id
  };
  for (const auto& [text, index] : cases)
    EXPECT_EQ(GMUserMeInfoUI::avatarIndexFor(text, GMUserMeInfoUI::kAvatarCount), index) << text;
}

class GMUserMeInfoUITest : public AccountFixture {
 protected:
  GMUserMeInfoUI* openProfile() {
    GMSelectGame::dialogActiveShow = true;  // the activation warning is not what these are about
    scene_ = runSelection();
    GMHeaderBarLayer* bar = barOf(scene_);
    EXPECT_NE(bar, nullptr);
    if (!bar) return nullptr;
    harness_->step();
    tapOn(bar->getAvatarButton());
    EXPECT_TRUE(home_->waitForMessage("121001"));
    EXPECT_EQ(fieldsOf(*home_, "121001").at(0), (std::vector<std::string>{"1001"}));
    GMUserMeInfoUI* profile = nullptr;
    EXPECT_TRUE(settle([&] { return (profile = find<GMUserMeInfoUI>(scene_)) != nullptr; }));
    stepFor(0.3);
    return profile;
  }
  std::vector<float> buttonXs(GMUserMeInfoUI* profile) {
    std::vector<float> xs;
    for (engine::Node* b : profile->getPageButtons()) xs.push_back(b->getPositionX());
    return xs;
  }
  GMSelectGame* scene_ = nullptr;
};

TEST_F(GMUserMeInfoUITest, OwnProfileFromTheBookAndAnAvatarChosen) {
  book_->update(1001, [](testserver::Account& a) { a.phone = "0912345678"; });
  signInAs("tester");
  GMUserMeInfoUI* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->getLocalZOrder(), 991);
  std::vector<std::string> values;
  for (engine::Label* l : profile->getValueLabels()) values.push_back(l->getString());
  EXPECT_EQ(values, (std::vector<std::string>{"Người chơi", GMCommon::convertMoney(1500000), GMCommon::convertMoney(250000),
                                              "0912345678", "******"}));
  // Signed in with a password and activated: the avatar and the password buttons.
  EXPECT_EQ(buttonXs(profile), (std::vector<float>{308, 508}));
  ASSERT_TRUE(saveScreen("profile.png"));

  tapOn(profile->getPageButtons()[0]);
  EXPECT_TRUE(profile->getAvatarPage()->isVisible());
  EXPECT_EQ(profile->getIDAvartarSelected(), 2);  // the record's avatar "3"
  stepFor(0.5);
  tapOn(profile->getAvatarButtons().at(4));
  EXPECT_EQ(profile->getIDAvartarSelected(), 4);
  ASSERT_TRUE(saveScreen("profile_avatars.png"));
  tapOn(profile->getConfirmButton());
  EXPECT_TRUE(profile->getInfoPage()->isVisible());
  ASSERT_TRUE(home_->waitForMessage("2016012"));
  EXPECT_EQ(fieldsOf(*home_, "2016012").at(0), (std::vector<std::string>{"5"}));
  EXPECT_EQ(GMCommon::getInstance()->meData.avatar, "5");
  ASSERT_TRUE(home_->waitFor([&] { return book_->findById(1001)->avatar == "5"; }));

  // The twelfth tile is no avatar.
  profile->cbOpenTab2();
  profile->cbSelectedAvartar(profile->getAvatarButtons().at(11), static_cast<int>(engine::ui::Widget::TouchEventType::ENDED));
  profile->callBackYes();
  ASSERT_TRUE(home_->waitForMessage("2016012", 2));
  EXPECT_EQ(fieldsOf(*home_, "2016012").at(1), (std::vector<std::string>{"0"}));
  EXPECT_EQ(GMCommon::getInstance()->meData.avatar, "0");

  // Closing on the avatar page only goes back; on the info page it closes.
  profile->cbOpenTab2();
  profile->forceCloseWithCallBack();
  EXPECT_TRUE(profile->getInfoPage()->isVisible());
  profile->forceCloseWithCallBack();
  stepFor(0.3);
  EXPECT_EQ(find<GMUserMeInfoUI>(scene_), nullptr);
  EXPECT_FALSE(scene_->hasGMEvent(evtActiveAccountSuccess));
}

TEST_F(GMUserMeInfoUITest, SocialPlayerGetsNoPasswordButtonNorAvatarPage) {
  signInAs("tester");
  GMCommon::getInstance()->meData.passwordLogin = false;
  GMUserMeInfoUI* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(buttonXs(profile), (std::vector<float>{408}));
  profile->cbOpenTab2();
  EXPECT_FALSE(profile->getAvatarPage()->isVisible());
}

TEST_F(GMUserMeInfoUITest, PasswordChangeSendsDigestsAndTheNewPasswordSignsIn) {
  signInAs("tester");
  GMUserMeInfoUI* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  profile->cbOpenChangePasswordDialog();
  auto* dialog = find<GMUserChangePassDialog>(scene_);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 992);
  stepFor(0.3);
  ASSERT_TRUE(saveScreen("change_pass.png"));
  dialog->getOldBox()->setText("matkhau1");
  dialog->getNewBox()->setText("matkhau2");
  dialog->getRepeatBox()->setText("matkhau2");
  dialog->callBackYes();
  ASSERT_TRUE(home_->waitForMessage("10901"));
  EXPECT_EQ(fieldsOf(*home_, "10901").at(0),
            (std::vector<std::string>{testserver::md5Hex("matkhau1"), testserver::md5Hex("matkhau2"),
                                      testserver::md5Hex("matkhau2")}));
  EXPECT_EQ(find<GMUserChangePassDialog>(scene_), nullptr);
  // The scene base ends the sign-in with the server's words.
  ASSERT_TRUE(settle([&] { return scene_->getSocketEXPIRE(); }));
  EXPECT_FALSE(SFSConnection::getInstance()->isConnected());
  EXPECT_TRUE(book_->checkPassword("tester", "matkhau2"));
  EXPECT_FALSE(book_->checkPassword("tester", "matkhau1"));
}

TEST_F(GMUserMeInfoUITest, SmsActivationDialogThenTheOperatorsConfirmationClosesTheProfile) {
  book_->setActivated(1001, false);
  signInAs("tester");
  GMCommon::getInstance()->setEnablePayment(true);
  GMUserMeInfoUI* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(buttonXs(profile), (std::vector<float>{208, 408, 608}));
  tapOn(profile->getPageButtons()[2]);
  ASSERT_TRUE(home_->waitForMessage("400009"));
  GMDialogSystem* notice = nullptr;
  ASSERT_TRUE(settle([&] { return (notice = harness_->findByName<GMDialogSystem>("dialog_active_account")) != nullptr; }));
  EXPECT_EQ(notice->getLocalZOrder(), 992);
  const auto expected = GMHeaderBarLayer::parseActivation(GMCommon::getInstance()->getStringforKey("desc_active_account"),
                                                          "10000\x01" "8079\x01ZV ACTIVE tester");
  EXPECT_EQ(notice->getContentLabel()->getString(), expected.text);
  EXPECT_NE(expected.text.find("ZV ACTIVE tester"), std::string::npos);
  ASSERT_TRUE(notice->getConfirmButton()->isVisible());
  stepFor(0.3);
  tapOn(notice->getConfirmButton());
  EXPECT_EQ(bridge_.count("sendSMS"), 1);
  EXPECT_EQ(bridge_.calls().back().args, (std::vector<std::string>{"8079", "ZV ACTIVE tester"}));
  // The pushed confirmation ("2016011" kind 2) closes the profile.
  EXPECT_TRUE(settle([&] {
    stepFor(0.02);
    return find<GMUserMeInfoUI>(scene_) == nullptr;
  }));
  EXPECT_TRUE(book_->findById(1001)->activated);
}

TEST_F(GMUserMeInfoUITest, WithoutPaymentTheActivationNoticeCannotSend) {
  book_->setActivated(1001, false);
  signInAs("tester");
  GMCommon::getInstance()->setEnablePayment(false);
  GMUserMeInfoUI* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  profile->cbActiveAccount();
  GMDialogSystem* notice = nullptr;
  ASSERT_TRUE(settle([&] { return (notice = harness_->findByName<GMDialogSystem>("dialog_active_account")) != nullptr; }));
  EXPECT_FALSE(notice->getConfirmButton()->isVisible());
}

}  // namespace
