/*
 * Tests the bar that shows the signed-in player's name, id, balances and mail badge on both the
 * game selection and the lobby. The static helpers for the name and for reading replies are
 * checked on plain values, without a sign-in. The other tests sign in, run a scene, find its bar
 * and drive it by taps, notifications or direct calls, then compare the labels, meData, the
 * account book and the commands the home server received. A currency switch is followed from the
 * tap through the server's answer, once accepted and once refused.
 */
#include "lobby/GMHeaderBarLayer.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMScrollMenu.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMDialogSystem.h"
#include "ui/GMImageViewFrame.h"

namespace {

// Lengths are UTF-8 bytes, not letters. In "Người c" the letter ư takes two bytes and ờ three,
// which with the other five characters makes exactly 10, so the cut falls before the h.
TEST(GMHeaderBarLayerRules, NameShownOnEntering) {
  struct Case {
    const char* display;
    const char* user;
    const char* shown;
  } cases[] = {
      {"Người chơi", "tester", "Người c"},      // cut to 10 bytes, never inside a letter
      {"abcdef", "tester", "abcdef"},           // 6 bytes: the display name
      {"abcde", "tester", "tester"},            // 5 bytes: the user name instead
      {"", "averyveryverylongname", "averyveryv"},  // the user name cut as well
      {"Đỗ", "tester", "tester"},              // 4 bytes however many letters
  };
  for (const auto& c : cases) {
    GM_ME_Data me;
    me.displayName = c.display;
    me.userName = c.user;
    EXPECT_EQ(GMHeaderBarLayer::barName(me), c.shown) << c.display;
  }
}

TEST(GMHeaderBarLayerRules, RepliesReadInTheirOrder) {
  // The literals are split after \x01 because a hex escape swallows the hex digits that follow it:
  // "\x011500000" would be one oversized character. The x between the two info texts is a field of
  // its own, so infoText3 is 0912.
  const GMUserInfoData info =
      GMHeaderBarLayer::parsePlayerInfo("1001\x01" "1500000\x01" "3\x01Người chơi\x01" "012345\x01x\x01" "0912\x01" "250000");
  EXPECT_EQ(info.userId, 1001);
  EXPECT_EQ(info.money, 1500000);
  EXPECT_EQ(info.level, 3);
  EXPECT_EQ(info.userName, "Người chơi");
  EXPECT_EQ(info.infoText1, "012345");
  EXPECT_EQ(info.infoText3, "0912");
  EXPECT_EQ(info.moneyFree, 250000);
  EXPECT_EQ(GMHeaderBarLayer::parsePlayerInfo("").userName, "");  // a short body reads as empty

  // The body holds the price, the number to send to and the message text. In the template #1
  // becomes the text, at both places, #2 the number and #3 the price with its thousands separated.
  const auto a = GMHeaderBarLayer::parseActivation("Soạn #1 gửi #2 (#3 đ), #1", "10000\x01" "8079\x01ZV ACTIVE tester");
  EXPECT_EQ(a.text, "Soạn ZV ACTIVE tester gửi 8079 (10.000 đ), ZV ACTIVE tester");
  EXPECT_EQ(a.number, "8079");
  EXPECT_EQ(a.smsText, "ZV ACTIVE tester");
}

class GMHeaderBarLayerTest : public AccountFixture {
 protected:
  // Fields of the latest such command. With none received it gives an empty list, so the
  // comparison fails cleanly where back() on an empty vector would be undefined.
  std::vector<std::string> sentFields(const std::string& cmd) {
    auto all = fieldsOf(*home_, cmd);
    return all.empty() ? std::vector<std::string>{} : all.back();
  }
};

TEST_F(GMHeaderBarLayerTest, ShowsTheSignedInPlayerOnSelectionAndLobby) {
  signInAs("tester");
  EXPECT_TRUE(GMCommon::getInstance()->meData.hasNewMail);  // one of three mails unread
  GMSelectGame* selection = runSelection();
  GMHeaderBarLayer* bar = barOf(selection);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getLocalZOrder(), 10);
  EXPECT_EQ(bar->getNameLabel()->getString(), "Người c");
  EXPECT_EQ(bar->getIdLabel()->getString(), "UID-1001");
  EXPECT_EQ(bar->getMoneyLabel()->getString(), GMCommon::convertMoney(1500000));
  EXPECT_EQ(bar->getXuLabel()->getString(), GMCommon::convertMoney(250000));
  EXPECT_TRUE(bar->getMailBadge()->isVisible());
  EXPECT_EQ(bar->getMenu()->getItems().size(), 6u);
  // A balance change reaches the labels.
  GMCommon::getInstance()->notificationUpdateMoney(2000000, 1000);
  // The labels need not change within the notifying call, so the new Xu value is awaited first.
  ASSERT_TRUE(settle([&] { return bar->getXuLabel()->getString() == GMCommon::convertMoney(1000); }));
  EXPECT_EQ(bar->getMoneyLabel()->getString(), GMCommon::convertMoney(2000000));
  // The back button is the device's back key.
  bool back = false;
  bar->setCallBackQuit([&] { back = true; });
  tapOn(bar->getBackButton());
  EXPECT_TRUE(back);
  ASSERT_TRUE(saveScreen("selection.png"));

  // The lobby has a bar of its own, so it is looked up afresh; the selection's bar is not used
  // once its scene has been replaced.
  GMLobbyScene* lobby = GMLobbyScene::create();
  harness_->runScene(lobby);
  harness_->step();
  GMHeaderBarLayer* lobbyBar = barOf(lobby);
  ASSERT_NE(lobbyBar, nullptr);
  EXPECT_EQ(lobbyBar->getLocalZOrder(), 10);
  EXPECT_EQ(lobbyBar->getNameLabel()->getString(), "Người c");
  ASSERT_TRUE(saveScreen("lobby.png"));
}

TEST_F(GMHeaderBarLayerTest, CurrencyTabsSwitchAndARefusalPutsThemBack) {
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  // The tab of the currency in play does not react.
  EXPECT_FALSE(bar->getMainTab()->isTouchEnabled());
  tapOn(bar->getMainTab());
  EXPECT_TRUE(fieldsOf(*home_, "2016001").empty());

  tapOn(bar->getXuTab());
  ASSERT_TRUE(home_->waitForMessage("2016001"));
  // The second field names the currency asked for: 0 is Xu, and both meData and the book have
  // isRealMoney and realMoney false afterwards.
  EXPECT_EQ(sentFields("2016001"), (std::vector<std::string>{"1001", "0"}));
  EXPECT_FALSE(bar->getXuTab()->isTouchEnabled());  // both wait for the answer
  ASSERT_TRUE(settle([&] { return bar->getMainTab()->isTouchEnabled(); }));
  EXPECT_FALSE(GMCommon::getInstance()->meData.isRealMoney);
  EXPECT_FALSE(book_->findById(1001)->realMoney);
  // The highlight gets a moment to reach its tab before positions are compared; the same wait
  // follows the refusal below.
  stepFor(0.2);
  EXPECT_EQ(bar->getTabHighlight()->getTag(), GMHeaderBarLayer::kTagXuTab);
  EXPECT_EQ(bar->getTabHighlight()->getPosition(), bar->getXuTab()->getPosition());

  // From here the desk refuses switches, and the currency in play is Xu, so a refusal has to lead
  // back to the Xu tab.
  desk_->setRefuseMoneySwitch(true);
  tapOn(bar->getMainTab());
  EXPECT_EQ(bar->getTabHighlight()->getTag(), GMHeaderBarLayer::kTagMainTab);  // moved at once
  // The main tab becoming touchable again marks the answer as handled. After the refusal the Xu
  // tab is the disabled one, as its currency is still in play.
  ASSERT_TRUE(settle([&] { return bar->getMainTab()->isTouchEnabled(); }));
  stepFor(0.2);
  EXPECT_EQ(toastText(), "Không thể đổi loại tiền lúc này.");
  EXPECT_EQ(bar->getTabHighlight()->getTag(), GMHeaderBarLayer::kTagXuTab);
  EXPECT_EQ(bar->getTabHighlight()->getPosition(), bar->getXuTab()->getPosition());
  EXPECT_FALSE(bar->getXuTab()->isTouchEnabled());
  EXPECT_FALSE(GMCommon::getInstance()->meData.isRealMoney);
}

TEST_F(GMHeaderBarLayerTest, ShopOpenersNotYetBuiltAreComingSoonAndHandlersComeBackOnReentering) {
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  const std::string soon = GMCommon::getInstance()->getStringforKey("func_comingsoon");
  // An opener joins this check by being added to the list. The old toast is removed before the
  // call, so a leftover one can't satisfy the comparison.
  for (auto open : {&GMHeaderBarLayer::cbOpenKakalotDialog}) {
    scene->removeChildByName("gm_toast");
    (bar->*open)();
    EXPECT_EQ(toastText(), soon);
  }

  // Leaving drops the handlers; entering again registers them on the same nodes.
  scene->onExit();
  EXPECT_FALSE(scene->hasGMEvent(evtUpdateMyName));
  engine::Node* name = bar->getNameLabel();
  scene->onEnter();
  EXPECT_TRUE(scene->hasGMEvent(evtUpdateMyName));
  EXPECT_EQ(bar->getNameLabel(), name);
  EXPECT_EQ(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMHeaderBarLayer*>(n) != nullptr; }, scene).size(), 1u);
}

}  // namespace
