#include "lobby/GMUserEditDisPlayName.h"

#include <gtest/gtest.h>

#include "net/GMCommandID.h"
#include "tests/lobby/AccountFixture.h"

namespace {

class GMUserEditDisPlayNameRules : public CleanClientFixture {
 protected:
  void SetUp() override { setUpClient("gm_edit_name_", GM_TEST_RESOURCES); }
  void TearDown() override { tearDownClient(); }
};

TEST_F(GMUserEditDisPlayNameRules, FirstFailingRuleInOrder) {
  // The shipped list bans "admin", "hotro", ... anywhere in the name.
  struct Case {
    const char* name;
    const char* error;
  } cases[] = {
      {"", "register_fail_null"},
      {"abcde", "edit_info_error1"},
      {"abcdef", ""},                           // exactly 6 ASCII letters
      {"tester", "edit_info_error2"},           // the user name, long enough
      {"ten hay", "edit_name_fail_special"},    // a blank
      {"Người_chơi", "edit_name_fail_special"}, // Vietnamese letters
      {"ab!", "edit_info_error1"},              // length before characters
      {"superADMINx", "edit_name_fail_baned"},  // inside a longer name, any case
      {"HoTro_99", "edit_name_fail_baned"},
      {"Minh.Anh_2", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GMUserEditDisPlayName::nameError(c.name, "tester"), c.error) << c.name;
}

TEST(GMUserEditDisPlayNameStart, ShortDisplayNameStartsFromTheUserName) {
  EXPECT_EQ(GMUserEditDisPlayName::startingName("", "tester"), "tester");
  EXPECT_EQ(GMUserEditDisPlayName::startingName("abcde", "tester"), "tester");
  EXPECT_EQ(GMUserEditDisPlayName::startingName("abcdef", "tester"), "abcdef");
  EXPECT_EQ(GMUserEditDisPlayName::startingName("", "abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrs");  // 19
}

class GMUserEditDisPlayNameTest : public AccountFixture {};

TEST_F(GMUserEditDisPlayNameTest, NewAccountMustChooseANameThenTheBarShowsIt) {
  testserver::Account fresh;
  fresh.user = "newplayer";
  fresh.password = "matkhau2";
  fresh.activated = true;
  ASSERT_TRUE(book_->add(fresh));
  signInAs("newplayer");
  EXPECT_EQ(GMCommon::getInstance()->meData.displayName, "");
  GMSelectGame* scene = runSelection();
  auto* editor = find<GMUserEditDisPlayName>(scene);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->getLocalZOrder(), 993);
  EXPECT_EQ(editor->getNameBox()->getText(), "newplayer");
  stepFor(0.3);
  ASSERT_TRUE(saveScreen("edit_name.png"));

  // Nothing below takes a touch: the bar's avatar would ask for the profile.
  tapOn(barOf(scene)->getAvatarButton());
  harness_->tap(640, 30);
  EXPECT_TRUE(fieldsOf(*home_, "121001").empty());

  // A local rule: a toast, the editor stays.
  editor->setDisplayName("newplayer");
  editor->callBackYes();
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("edit_info_error2"));
  // A name in use: the server's words shown, the editor stays.
  ASSERT_TRUE(book_->setDisplayName(1001, "trung_kien"));
  editor->setDisplayName("Trung_Kien");
  editor->callBackYes();
  ASSERT_TRUE(settle([&] {
    return !harness_->findAllIf([](engine::Node* n) {
      auto* l = dynamic_cast<engine::Label*>(n);
      return l && l->getString() == "Tên hiển thị đã có người dùng.";
    }, scene).empty();
  }));
  EXPECT_NE(find<GMUserEditDisPlayName>(scene), nullptr);

  editor->setDisplayName("Minh.Anh");
  editor->callBackYes();
  ASSERT_TRUE(home_->waitForMessage("121004", 2));
  EXPECT_EQ(fieldsOf(*home_, "121004").back(), (std::vector<std::string>{"", "Minh.Anh", ""}));
  ASSERT_TRUE(settle([&] { return barOf(scene)->getNameLabel()->getString() == "Minh.Anh"; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.displayName, "Minh.Anh");
  EXPECT_EQ(book_->findByName("newplayer")->displayName, "Minh.Anh");
  harness_->step();
  EXPECT_EQ(find<GMUserEditDisPlayName>(scene), nullptr);
  EXPECT_FALSE(scene->hasGMEvent(cmdChangeName));
}

}  // namespace
