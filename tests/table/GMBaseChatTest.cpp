/*
 * Checks the chat popup's text filter as a plain static function, then the popup itself as a tap
 * opens it at a running test table. The filter cases need no scene. The popup cases go through
 * openChat, which seats the player first, because the table answers a chat tap from someone
 * without a seat with a toast and makes no popup.
 */
#include "table/GMBaseChat.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/ui/EditBox.h"
#include "ui/GMPayTab2.h"

namespace {

TEST(GMBaseChatFilter, TypedTextIsLoweredMaskedAndStrippedOfControlBytes) {
  struct Case {
    std::string typed;
    std::string sent;
  };
  const Case cases[] = {
      {"Ok VL", "ok ***"},
      {"Hello", "hello"},
      {"Vlog", "***og"},               // banned words match inside words
      {"DKM lon dit", "*** *** ***"},
      {"buoi vkl", "*** ***"},
      {"a\x01" "b\x02" "c\x05" "d", "abcd"},  // field separators would reshape the message
      {"x\ty\n", "xy"},
      {"Chào bạn", "chào bạn"},        // bytes above 0x7f are kept as typed
      {"", ""},
  };
  for (const Case& c : cases) {
    // The filter rewrites its argument in place, so each case works on a copy and keeps the typed
    // form for the failure text.
    std::string text = c.typed;
    GMBaseChat::repareMessageChat(text);
    EXPECT_EQ(text, c.sent) << c.typed;
  }
}

class GMBaseChatTest : public TableFixture {
 protected:
  GMBaseChat* openChat() {
    seatedTable();
    tapAt(1120, 740);
    settle();
    return scene_->getChatPopup();
  }
};

TEST_F(GMBaseChatTest, QuickMessagesComeFromTheGamesFileAndTabsSwitchTheirPages) {
  GMBaseChat* chat = openChat();
  ASSERT_NE(chat, nullptr);
  ASSERT_EQ(chat->getQuickMessages().size(), 12u);
  EXPECT_FALSE(chat->getQuickMessages()[0].empty());  // Tien Len's first quick message
  EXPECT_TRUE(chat->getContents().at(0)->isVisible());
  EXPECT_FALSE(chat->getContents().at(1)->isVisible());
  chat->onClickTab(chat->getTabs().at(1));
  EXPECT_TRUE(chat->getTabs().at(1)->IsOpen());
  EXPECT_FALSE(chat->getTabs().at(0)->IsOpen());
  EXPECT_TRUE(chat->getContents().at(1)->isVisible());
  EXPECT_FALSE(chat->getContents().at(0)->isVisible());
}

TEST_F(GMBaseChatTest, AGameMissingFromTheFileLeavesTheQuickMessagesEmpty) {
  GMCommon::getInstance()->meData.gameId = 999;
  GMBaseChat* chat = openChat();
  ASSERT_NE(chat, nullptr);
  // An unknown game still gets twelve slots, each an empty string, so code that indexes the list
  // stays in range.
  ASSERT_EQ(chat->getQuickMessages().size(), 12u);
  for (const std::string& message : chat->getQuickMessages()) EXPECT_EQ(message, "");
}

}  // namespace
