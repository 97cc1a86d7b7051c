/*
 * Drives the base table scene, through its small test subclass, as a server and a player would:
 * messages are queued with receive, taps and the back key go through the harness, and results are
 * read from the scene's nodes or from the requests the local server recorded. The two parser tests
 * call static functions with no scene at all. Recorded requests pile up during a test, so expected
 * lists and counts include earlier ones unless clearReceived was called. Dialogs take time to open
 * and close, which is why settle calls stand between taps.
 */
#include "table/GMBaseGameScene.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/render/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "table/GMBaseChat.h"
#include "table/GMDialogInvite.h"
#include "table/GMDialogSetting.h"
#include "table/GMInviteMe.h"
#include "table/GMItemInvite.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMChatToast.h"
#include "ui/GMDialog.h"
#include "ui/GMPayTab2.h"

namespace {

// Held as std::string so that + can join them with literals on either side.
const std::string E = SEPERATOR_ELEMENT;
const std::string A = SEPERATOR_ARRAY;

// ---- replies read apart from a scene ---------------------------------------------------------

TEST(GMBaseGameSceneParse, FreePlayersWithShortNamesAreLeftOut) {
  // Records are split by A and their fields by E: id, name, money. The five letters of "abcde"
  // drop the second record while the six of "sixsix" pass, so index 1 below is the third record
  // sent.
  const auto players = GMBaseGameScene::parseListUserFree("11" + E + "longname" + E + "500" + A + "12" + E + "abcde" +
                                                          E + "9" + A + "13" + E + "sixsix" + E + "7");
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].userId, 11);
  EXPECT_EQ(players[0].name, "longname");
  EXPECT_EQ(players[0].money, 500);
  EXPECT_EQ(players[1].name, "sixsix");
  EXPECT_TRUE(GMBaseGameScene::parseListUserFree("").empty());
  EXPECT_TRUE(GMBaseGameScene::parseListUserFree("1" + E + "ab" + E + "2").empty());
}

TEST(GMBaseGameSceneParse, AProfileOfSomeoneElseLosesItsPrivateTexts) {
  // The order is id, money, level, name, three texts, free money. The second argument of
  // parseUserInfo is the viewer's id: 1001 is not 2002, so all three texts come back empty, while
  // a viewer of 2002 keeps them.
  const std::string body = "2002" + E + "900" + E + "3" + E + "player_two" + E + "B123" + E + "x" + E + "0909" + E + "40";
  const GMUserInfoData other = GMBaseGameScene::parseUserInfo(body, 1001);
  EXPECT_EQ(other.userId, 2002);
  EXPECT_EQ(other.money, 900);
  EXPECT_EQ(other.level, 3);
  EXPECT_EQ(other.userName, "player_two");
  EXPECT_EQ(other.moneyFree, 40);
  EXPECT_EQ(other.infoText1 + other.infoText2 + other.infoText3, "");
  const GMUserInfoData mine = GMBaseGameScene::parseUserInfo(body, 2002);
  EXPECT_EQ(mine.infoText1, "B123");
  EXPECT_EQ(mine.infoText3, "0909");
}

// ---- the test table --------------------------------------------------------------------------

class GMBaseGameSceneTest : public TableFixture {
 protected:
  GMButtonFrameWithLabel* ready() { return scene_->getReadyButton(); }
  // The rows of the open invitation list.
  std::vector<GMItemInvite*> inviteRows() {
    GMDialogInvite* dialog = only<GMDialogInvite>();
    // No open dialog and a dialog without rows both give an empty vector, so callers check the
    // size before they index.
    std::vector<GMItemInvite*> rows;
    if (!dialog) return rows;
    for (engine::ui::Widget* item : dialog->getList()->getItems()) rows.push_back(dynamic_cast<GMItemInvite*>(item));
    return rows;
  }
  // Four records, of which "abc" is too short to be listed. The rows are then ids 11, 13 and 14.
  std::string freeList() {
    return "11" + E + "long_one" + E + "500" + A + "12" + E + "abc" + E + "9" + A + "13" + E + "long_two" + E + "700" +
           A + "14" + E + "long_three" + E + "800";
  }
};

TEST_F(GMBaseGameSceneTest, TheHeaderShowsGameTableNumberBetAndCurrency) {
  seatedTable();
  ASSERT_NE(scene_->getTableNameLabel(), nullptr);
  EXPECT_EQ(scene_->getTableNameLabel()->getString(),
            GMCommon::getInstance()->GetCurrentZone() + " - " + text("name_room") + " 12");
  EXPECT_EQ(scene_->getBetLabel()->getString(), GMCommon::convertMoney(5000));
  EXPECT_TRUE(scene_->getCurrencyIcon()->isVisible());
}

TEST_F(GMBaseGameSceneTest, TheThreeFixedButtonsActWhereTheyStand) {
  seatedTable();
  // The taps go to fixed screen places, not to nodes, so a button that moves in the layout fails
  // here.
  tapAt(1215, 740);
  EXPECT_EQ(scene_->settingsOpened, 1);
  settle();
  ASSERT_NE(only<GMDialogSetting>(), nullptr);
  // The dialog has to be closed and settled before the next tap, or it would still lie over the
  // table.
  only<GMDialogSetting>()->forceCloseWithCallBack();
  settle();
  tapAt(1120, 740);
  settle();
  ASSERT_NE(scene_->getChatPopup(), nullptr);
  EXPECT_TRUE(scene_->getChatPopup()->isVisible());
  scene_->getChatPopup()->forceCloseWithCallBack();
  settle();
  // Closing hides the popup but keeps it, so getChatPopup still returns it and the next opening
  // can use it again.
  EXPECT_FALSE(scene_->getChatPopup()->isVisible());
  tapAt(65, 740);  // seated between hands: leave, and wait for the table's answer
  EXPECT_EQ(sent("1103"), (std::vector<std::vector<std::string>>{{"77"}}));
  EXPECT_FALSE(onLobby());
}

TEST_F(GMBaseGameSceneTest, ReadyButtonSendsStartForTheOwnerAndReadyForAGuest) {
  seatedTable();  // a guest: the ready button shows
  ASSERT_NE(ready(), nullptr);
  ASSERT_TRUE(ready()->isVisible());
  EXPECT_EQ(ready()->getName(), "ready_ok");
  EXPECT_EQ(bridge_.count("vibrate"), 1u);
  tapOn(ready());
  tapOn(ready());  // hidden by the first press: nothing more
  EXPECT_FALSE(ready()->isVisible());
  EXPECT_EQ(sent("1110"), (std::vector<std::vector<std::string>>{{"77", "1"}}));

  // A new table state on the same scene, now with the local player as owner. onTableState asks for
  // the button only when the player is not the owner, so it stays hidden until a guest's ready
  // message arrives.
  seatedTable(kMe);  // the owner: start once someone is ready
  EXPECT_FALSE(ready()->isVisible());
  // onReady calls showBtnReady(true, true) because the local player owns the table and the flag is
  // 1; the second true gives the button its start face.
  receive("1110", true, "2002" + E + "1");
  ASSERT_TRUE(ready()->isVisible());
  EXPECT_EQ(ready()->getName(), "ready_start");
  tapOn(ready());
  EXPECT_EQ(sent("1108"), (std::vector<std::vector<std::string>>{{"77"}}));
  // The one request counted here is the guest's from the first half, so pressing start sent no
  // ready request of its own.
  EXPECT_EQ(sentNow("1110").size(), 1u);
}

TEST_F(GMBaseGameSceneTest, NoReadyButtonDuringAHandAndVibrationOnlyWhenSwitchedOn) {
  seatedTable(2002, true);
  // The hand is in progress, so the call is refused as a whole: no button and no vibration.
  scene_->showBtnReady(true, false);
  EXPECT_FALSE(ready()->isVisible());
  EXPECT_EQ(bridge_.count("vibrate"), 0u);

  // Between hands the same call shows the button, but with kVibrate off the device stays still.
  // The count only goes from 0 to 1 with the call made after the setting is on again.
  scene_->setPlaying(false);
  engine::UserDefault::getInstance()->setBoolForKey(kVibrate, false);
  scene_->showBtnReady(true, false);
  EXPECT_TRUE(ready()->isVisible());
  EXPECT_EQ(bridge_.count("vibrate"), 0u);
  engine::UserDefault::getInstance()->setBoolForKey(kVibrate, true);
  scene_->showBtnReady(true, true);
  EXPECT_EQ(bridge_.count("vibrate"), 1u);
  EXPECT_EQ(dynamic_cast<engine::Label*>(ready()->getChildByTag(0))->getString(), text("ready_start"));
}

TEST_F(GMBaseGameSceneTest, BackKeyCases) {
  // Watching: back to the lobby at once, asking for the game's tables.
  tableState(2002, false, {{2002, "player_two", 90000}});
  // Only 2002 sits at the table, so meSeated_ is false and GetmUserMe returns null. The scene then
  // leaves without waiting for a reply to its 1103.
  harness_->pressBack();
  EXPECT_EQ(sent("1103"), (std::vector<std::vector<std::string>>{{"77"}}));
  EXPECT_EQ(sent("110701"), (std::vector<std::vector<std::string>>{{"5", "1", "0"}}));
  harness_->step();
  EXPECT_TRUE(onLobby());
}

TEST_F(GMBaseGameSceneTest, BackKeyWhileSeatedInAHandAsksToLeaveAndStays) {
  seatedTable(2002, true);
  // A leave state of 0 swallows the key before any request is made; -1, the value init sets, lets
  // it through.
  scene_->setLeaveState(0);  // leaving blocked
  harness_->pressBack();
  EXPECT_TRUE(sentNow("1103").empty());
  scene_->setLeaveState(-1);
  harness_->pressBack();
  EXPECT_EQ(sent("1103").size(), 1u);
  harness_->step();
  // For a seated player the request alone changes nothing on screen. The scene waits for the
  // table's answer, so neither the lobby nor its 110701 request follows.
  EXPECT_FALSE(onLobby());
  EXPECT_TRUE(sentNow("110701").empty());

  // With a dialog open the key does nothing.
  harness_->pressBack();
  // The total is still one, so the second press added no request.
  EXPECT_EQ(sentNow("1103").size(), 1u);
}

TEST_F(GMBaseGameSceneTest, FreePlayerListFiltersShowsRowsAndInvitesAll) {
  seatedTable();
  // With the local player seated, onTableState calls displayInvite on each seat left without a
  // user, so a tap here asks for the free players instead of a place to sit.
  tapOn(scene_->seats[3]);  // an empty seat offers to invite
  EXPECT_EQ(sent("1212").size(), 1u);
  // The single record has a three-letter name, so nothing is left after filtering: a toast appears
  // and no dialog opens.
  receive("1212", true, "12" + E + "abc" + E + "9");
  EXPECT_EQ(toastText(), text("list_free_user_null"));
  EXPECT_EQ(only<GMDialogInvite>(), nullptr);
  receive("1212", true, "");
  EXPECT_EQ(only<GMDialogInvite>(), nullptr);

  receive("1212", true, freeList());
  settle();
  std::vector<GMItemInvite*> rows = inviteRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->getNumberLabel()->getString(), "01");
  EXPECT_EQ(rows[0]->getOpacity(), 150);
  EXPECT_EQ(rows[1]->getOpacity(), 255);
  // Inviting the second removes it; the rest are numbered again, without the leading zero.
  tapOn(rows[1]);
  EXPECT_EQ(sent("1101"), (std::vector<std::vector<std::string>>{{"77", "13"}}));
  // The old vector still holds the row that was removed, so the rows are read from the dialog
  // again.
  rows = inviteRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->getNumberLabel()->getString(), "1");
  EXPECT_EQ(rows[1]->getNumberLabel()->getString(), "2");
  EXPECT_EQ(rows[1]->getNameLabel()->getString(), "long_three");
  // Invite-all invites everyone first listed, the one already invited too.
  tapOn(only<GMDialogInvite>()->getInviteAllButton());
  // Four requests in all: the earlier one for 13, then 11, 13 and 14 in list order. Passing 4
  // makes sent wait for the whole batch before the comparison.
  EXPECT_EQ(sent("1101", 4), (std::vector<std::vector<std::string>>{
                                 {"77", "13"}, {"77", "11"}, {"77", "13"}, {"77", "14"}}));
}

TEST_F(GMBaseGameSceneTest, AnInvitationAtACardTableShowsNothing) {
  seatedTable();
  harness_->advance(2.0);
  receive("1101", true, "2002" + E + "57" + E + "0" + E + "player_two" + E + "5000" + E + "" + E + "5");
  settle();
  EXPECT_EQ(only<GMInviteMe>(), nullptr);
}

TEST_F(GMBaseGameSceneTest, ProfileHidesPrivateRowsAndOnlyTheOwnerMayKick) {
  seatedTable(kMe);
  tapOn(scene_->seats[1]);
  settle();
  GMUserInfoUI* profile = only<GMUserInfoUI>();
  ASSERT_NE(profile, nullptr);
  ASSERT_NE(profile->getKickButton(), nullptr);
  tapOn(profile->getKickButton());
  // The fields are the table id and then the id of the user to remove.
  EXPECT_EQ(sent("1117"), (std::vector<std::vector<std::string>>{{"77", "2002"}}));
  settle();
  EXPECT_EQ(only<GMUserInfoUI>(), nullptr);  // closed and removed

  // The server's profile of another player: phone and card hidden whatever it carried.
  receive("121001", true, "2002" + E + "900" + E + "3" + E + "player_two" + E + "B123" + E + "x" + E + "0909" + E + "40");
  profile = only<GMUserInfoUI>();
  ASSERT_NE(profile, nullptr);
  // This record is built by hand with its private texts still in place, unlike one parsed for
  // another viewer, so the masking in rowsFor is tested apart from the parser's.
  const GMUserInfoUI::Rows rows = GMUserInfoUI::rowsFor({2002, "player_two", 900, 3, "B123", "x", "0909", 40}, 77);
  EXPECT_EQ(rows.values[3], "******");
  EXPECT_EQ(rows.values[4], "******");
  EXPECT_EQ(rows.values[1], GMCommon::convertMoney(900));  // the main currency is in play
  EXPECT_EQ(rows.values[2], "******");
  const GMUserInfoUI::Rows mine = GMUserInfoUI::rowsFor({kMe, "tester_me", 0, 0, "B123", "", "", 0}, 77);
  // The record says 0, yet the row shows 1500000: for the local player the amount is not taken
  // from the record.
  EXPECT_EQ(mine.values[1], GMCommon::convertMoney(1500000));
  EXPECT_EQ(mine.values[3], "******");  // empty phone
  EXPECT_EQ(mine.values[4], "B123");
  // The last argument decides how a short name reads: with table 77 "abc" becomes "zv12345", with
  // 0 it stays "abc".
  EXPECT_EQ(GMUserInfoUI::rowsFor({12345, "abc", 0, 0, "", "", "", 0}, 77).values[0], "zv12345");
  EXPECT_EQ(GMUserInfoUI::rowsFor({12345, "abc", 0, 0, "", "", "", 0}, 0).values[0], "abc");
}

TEST_F(GMBaseGameSceneTest, AGuestGetsNoKickButton) {
  seatedTable(2002);
  tapOn(scene_->seats[1]);
  settle();
  ASSERT_NE(only<GMUserInfoUI>(), nullptr);
  // The profile opens for a guest as well, but its kick button does not exist, so callers must
  // expect null rather than a hidden button.
  EXPECT_EQ(only<GMUserInfoUI>()->getKickButton(), nullptr);
}

TEST_F(GMBaseGameSceneTest, RefusedQuickPlayOrInvitationLeadsBackToTheLobby) {
  for (const char* cmd : {"1246", "1102"}) {
    SCOPED_TRACE(cmd);
    // The first round ends on the lobby, so the second needs a fresh table, and scene_ must point
    // to it because the old scene has been replaced.
    if (onLobby()) {
      scene_ = TestTableScene::create();
      harness_->runScene(scene_);
      harness_->step();
    }
    receive(cmd, true, "");  // success: nothing
    EXPECT_EQ(only<GMDialog>(), nullptr);
    receive(cmd, false, "Bàn đã đầy");
    GMDialog* dialog = only<GMDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getContentLabel()->getString(), "Bàn đã đầy");
    settle();
    // Without this the second round would also find the first round's 110701 and the exact
    // comparison would fail.
    home_->clearReceived();
    tapOn(dialog->getConfirmButton());
    EXPECT_EQ(sent("110701"), (std::vector<std::vector<std::string>>{{"5", "1", "0"}}));
    harness_->step();
    EXPECT_TRUE(onLobby());
  }
}

TEST_F(GMBaseGameSceneTest, KickedOrOutOfMoneyShowsItsNoticeOnTheLobby) {
  for (const char* key : {"OwerKickedMe", "notEnoughMoney_content"}) {
    SCOPED_TRACE(key);
    scene_ = TestTableScene::create();
    harness_->runScene(scene_);
    harness_->step();
    if (std::string(key) == "OwerKickedMe")
      scene_->OwerKickedMe();
    else
      scene_->cbMeNotEnoughMoney();
    harness_->step();
    harness_->step();
    // Both calls replace the table, so a notice put on the table scene would vanish with it; it
    // has to appear on the lobby.
    ASSERT_TRUE(onLobby());
    EXPECT_EQ(toastText(), text(key));
  }
}

TEST_F(GMBaseGameSceneTest, ChatNeedsASeat) {
  // The player list lacks the local id, so GetmUserMe returns null and the chat tap ends in a
  // toast before any popup is created.
  tableState(2002, false, {{2002, "player_two", 90000}});
  tapAt(1120, 740);
  EXPECT_EQ(toastText(), text("chat_not_sitdown"));
  EXPECT_EQ(scene_->getChatPopup(), nullptr);
}

TEST_F(GMBaseGameSceneTest, TypedQuickAndEmoticonChatGoToTheTable) {
  seatedTable();
  tapAt(1120, 740);
  settle();
  GMBaseChat* chat = scene_->getChatPopup();
  ASSERT_NE(chat, nullptr);
  // Typed, with a pasted field separator: one text field, filtered.
  chat->getTextBox()->setText("Xin chào\x01VL");
  tapOn(chat->getSendButton());
  EXPECT_EQ(sent("1300"), (std::vector<std::vector<std::string>>{{"77", "xin chào***", "0"}}));
  EXPECT_EQ(chat->getTextBox()->getText(), "");
  // The bubble is there although no chat message has been queued through receive, so sending shows
  // it locally.
  auto* bubble = dynamic_cast<GMChatToast*>(scene_->getChildByName(GMChatToast::kName));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getLabel()->getString(), "xin chào***");
  settle();
  EXPECT_FALSE(chat->isVisible());

  // An empty box sends nothing.
  tapAt(1120, 740);
  settle();
  EXPECT_EQ(scene_->getChatPopup(), chat);  // the same popup again
  tapOn(chat->getSendButton());
  EXPECT_EQ(sentNow("1300").size(), 1u);
  settle();

  // A quick message, unfiltered.
  tapAt(1120, 740);
  settle();
  const std::string quick = chat->getQuickMessages()[4];
  // The button is found by its title, so the quick message at index 4 must have a button with
  // exactly that text.
  engine::Node* quickButton = harness_->findIf(
      [&](engine::Node* n) {
        auto* b = dynamic_cast<GMButtonFrameWithLabel*>(n);
        return b && b->getTitleText() == quick;
      },
      chat);
  ASSERT_NE(quickButton, nullptr);
  tapOn(quickButton);
  // The typed message is the first 1300, so sent waits for two and the last one is compared.
  EXPECT_EQ(sent("1300", 2).back(), (std::vector<std::string>{"77", quick, "0"}));
  settle();

  // An emoticon sends its code.
  tapAt(1120, 740);
  settle();
  tapOn(chat->getTabs().at(1));
  ASSERT_TRUE(chat->getContents().at(1)->isVisible());
  // The emoticons are the touchable pictures of the page (its rows are not).
  std::vector<engine::Node*> faces = harness_->findAllIf(
      [](engine::Node* n) {
        auto* e = dynamic_cast<GMImageViewFrame*>(n);
        return e && e->isTouchEnabled();
      },
      chat->getContents().at(1));
  ASSERT_EQ(faces.size(), 21u);
  tapOn(faces[0]);
  // The first picture sends the first entry of getEmotionDesc, so the order of the faces and of
  // that list must agree.
  EXPECT_EQ(sent("1300", 3).back(), (std::vector<std::string>{"77", GMCommon::getInstance()->getEmotionDesc()[0], "0"}));
}

TEST_F(GMBaseGameSceneTest, MyMoneyFollowsTheCurrencyInPlay) {
  seatedTable();
  // The body carries two balances. With isRealMoney true the seat takes the first, 700000; with
  // false it takes the second, 3000. A message marked as failed is ignored, so 3000 stays.
  receive("UPDATE_MY_MONEY", true, "700000" + E + "3000");
  EXPECT_EQ(scene_->seats[0]->getGMUserData().money, 700000);
  EXPECT_EQ(scene_->seats[0]->getMoneyLabel()->getString(), GMCommon::convertMoney(700000));
  GMCommon::getInstance()->meData.isRealMoney = false;
  receive("UPDATE_MY_MONEY", true, "700000" + E + "3000");
  EXPECT_EQ(scene_->seats[0]->getGMUserData().money, 3000);
  receive("UPDATE_MY_MONEY", false, "1" + E + "1");
  EXPECT_EQ(scene_->seats[0]->getGMUserData().money, 3000);
}

TEST_F(GMBaseGameSceneTest, SpectatorsOfOneIdAllGo) {
  for (double id : {2002, 3003, 2002}) {
    GMUserData user;
    user.userId = id;
    scene_->getObservers().push_back(user);
  }
  // Id 2002 stands at both ends of the list, so a removal that stopped at the first match would
  // leave two records instead of one.
  scene_->removeUserObServer(2002);
  ASSERT_EQ(scene_->getObservers().size(), 1u);
  EXPECT_EQ(scene_->getObservers()[0].userId, 3003);
}

}  // namespace
