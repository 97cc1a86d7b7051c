/*
 * A fake login kit stands in for the social SDK: it records the calls GMSDKFacebook makes and
 * plays back prepared graph answers. A login goes from permissions to a graph request, and its
 * outcome reaches the login callback as e-mail, id and name, with three empty texts for a failure.
 * Kit answers arrive with later frames, so the tests settle before they look at them.
 */
#include "core/GMSDKFacebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/FakeSocialLoginKit.h"
#include "tests/support/ClientFixture.h"

namespace {

// The fields stand in the order of the callback's arguments, e-mail first, because the expected
// values are written as bare lists.
struct Answer {
  std::string email, id, name;
  bool operator==(const Answer& o) const { return email == o.email && id == o.id && name == o.name; }
};

class GMSDKFacebookTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    platform::SocialLoginKit::setInstance(&kit_);
    GMSDKFacebook::getInstance()->setCallBackLogin(
        [this](const std::string& e, const std::string& i, const std::string& n) { answers_.push_back({e, i, n}); });
  }
  // The callback captures this fixture and the kit is its member, while both singletons live on,
  // so both are unhooked here.
  void TearDown() override {
    GMSDKFacebook::getInstance()->setCallBackLogin(nullptr);
    platform::SocialLoginKit::setInstance(nullptr);
    ClientFixture::TearDown();
  }
  void settle() { harness().advance(0.1); }

  platform::FakeSocialLoginKit kit_;
  std::vector<Answer> answers_;
};

// The request as the fake kit records it. It is compared as a whole, so a change to the requested
// fields must be made here too.
const char* const kGraph = "graph me GET fields=id,name,email me";

TEST_F(GMSDKFacebookTest, KitOffInitialisesNothing) {
  GMSDKFacebook::getInstance()->initKit();
  EXPECT_TRUE(kit_.calls().empty());
  bridge_.kitEnabled = true;
  GMSDKFacebook::getInstance()->initKit();
  EXPECT_EQ(kit_.calls(), std::vector<std::string>{"init"});
}

TEST_F(GMSDKFacebookTest, LoginWithEmailAnswersEmailFirstAndLogsOut) {
  kit_.graphAnswers["me"] = R"({"id":"1001","name":"Lan Anh","email":"lan@example.com"})";
  GMSDKFacebook::getInstance()->login();
  settle();
  // With an e-mail in the answer the player is logged out again once the data is in.
  EXPECT_EQ(kit_.calls(), (std::vector<std::string>{"login public_profile,email", kGraph, "logout"}));
  EXPECT_EQ(answers_, (std::vector<Answer>{{"lan@example.com", "1001", "Lan Anh"}}));
  EXPECT_FALSE(kit_.loggedIn);
}

TEST_F(GMSDKFacebookTest, LoggedInWithBothPermissionsAsksTheGraphAtOnce) {
  kit_.loggedIn = true;
  kit_.permissions = {"email", "public_profile"};
  kit_.graphAnswers["me"] = R"({"id":"77","name":"Minh"})";
  GMSDKFacebook::getInstance()->login();
  // Checked before any frame runs: the request goes out within login(), with no login or
  // permission call ahead of it.
  EXPECT_EQ(kit_.calls(), std::vector<std::string>{kGraph});
  settle();
  // No e-mail: the social id stands in for it, and the player stays logged in.
  EXPECT_EQ(answers_, (std::vector<Answer>{{"77", "77", "Minh"}}));
  EXPECT_TRUE(kit_.loggedIn);
}

TEST_F(GMSDKFacebookTest, MissingPermissionIsAskedForUntilGranted) {
  kit_.loggedIn = true;
  kit_.permissions = {"public_profile"};
  kit_.graphAnswers["me"] = R"({"id":"5","name":"Hoa","email":"h@example.com"})";
  GMSDKFacebook::getInstance()->login();
  settle();
  EXPECT_EQ(kit_.calls(), (std::vector<std::string>{"requestReadPermissions public_profile,email", kGraph, "logout"}));
  EXPECT_EQ(answers_.size(), 1u);

  // Refused: nothing more happens.
  kit_.clearCalls();
  answers_.clear();
  // The first half ended in a logout, so the logged-in state has to be set up again.
  kit_.loggedIn = true;
  kit_.permissions = {"public_profile"};
  kit_.refusedPermissions = {"email"};
  GMSDKFacebook::getInstance()->login();
  settle();
  EXPECT_EQ(kit_.calls(), std::vector<std::string>{"requestReadPermissions public_profile,email"});
  EXPECT_TRUE(answers_.empty());
}

TEST_F(GMSDKFacebookTest, FailuresAnswerThreeEmptyTexts) {
  kit_.loginSucceeds = false;
  GMSDKFacebook::getInstance()->login();
  settle();
  kit_.loginSucceeds = true;
  // A name alone is not enough: an answer without an id counts as a failure.
  kit_.graphAnswers["me"] = R"({"name":"no id"})";
  GMSDKFacebook::getInstance()->login();
  settle();
  kit_.graphAnswers["me"] = "not json";
  GMSDKFacebook::getInstance()->onGraphResult("me", true, "not json");
  GMSDKFacebook::getInstance()->onGraphResult("friends", true, R"({"id":"1","name":"x"})");  // other tags ignored
  // Three answers for four attempts: the failed login, the missing id and the unreadable text. The
  // "friends" result adds none.
  EXPECT_EQ(answers_, (std::vector<Answer>{{"", "", ""}, {"", "", ""}, {"", "", ""}}));
}

}  // namespace
