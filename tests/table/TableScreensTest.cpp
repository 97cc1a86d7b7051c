// The test table as a player sees it, drawn offscreen: header, buttons and a ready seat, the
// chat popup, the invitation list, the settings and a profile. Set GM_TABLE_SHOTS to a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TableFixture.h"
#include "engine/testing/Screenshot.h"
#include "table/GMBaseChat.h"
#include "table/GMDialogInvite.h"
#include "table/GMDialogSetting.h"
#include "ui/GMPayTab2.h"

namespace {

class TableScreensTest : public TableFixture {
 protected:
  void shot(const std::string& name) {
    settle();
    const char* folder = std::getenv("GM_TABLE_SHOTS");
    if (folder)
      EXPECT_TRUE(engine::Screenshot::save(std::string(folder) + "/" + name + ".png"));
    else
      EXPECT_TRUE(engine::Screenshot::drawNow());
  }
};

TEST_F(TableScreensTest, TheTableAndItsPopupsDraw) {
  tableState(2002, false,
             {{kMe, "tester_me", 1500000}, {2002, "player_two", 90000}, {3003, "abc", 70000, true}});
  shot("table");
  // The ready button lies over the middle of the table, yellow.
  const auto pixel = engine::Screenshot::pixelAt(640, 400);
  EXPECT_GT(pixel.r, 150);

  tapAt(1120, 740);
  shot("chat");
  scene_->getChatPopup()->onClickTab(scene_->getChatPopup()->getTabs().at(1));
  shot("chat_emoticons");
  scene_->getChatPopup()->forceCloseWithCallBack();
  settle();

  const std::string E = SEPERATOR_ELEMENT;
  const std::string A = SEPERATOR_ARRAY;
  receive("1212", true,
          "11" + E + "Ngọc Lan" + E + "1250000" + A + "13" + E + "thanh_hai_88" + E + "70000" + A + "14" + E +
              "minh.tuan" + E + "3400000");
  shot("invite");
  ASSERT_NE(only<GMDialogInvite>(), nullptr);
  only<GMDialogInvite>()->forceCloseWithCallBack();
  settle();
  tapAt(1215, 740);
  shot("settings");
  ASSERT_NE(only<GMDialogSetting>(), nullptr);
  only<GMDialogSetting>()->forceCloseWithCallBack();
  settle();
  tapOn(scene_->seats[1]);
  shot("profile");
}

}  // namespace
