// The Phom table driven by server messages and taps in design coordinates, with the requests it
// sends read off a local game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Screenshot.h"
#include "games/phom_maubinh/GMDialogSettingPhom.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "table/GMCard.h"
#include "tests/support/TableClientFixture.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

constexpr double kMe = 1001;
// Splits the fields inside one record; whole records are joined by SEPERATOR_ARRAY and the
// sections of a message by SEPERATOR_DIFF_ARRAY.
const char kE = '\x01';

std::string f(std::initializer_list<std::string> fields) {
  std::string out;
  // The first field is recognised by its address as well as by the empty output, so an empty first
  // field keeps its place: f({"", "a"}) gives the separator followed by a.
  for (const std::string& s : fields) out += (out.empty() && &s == fields.begin() ? "" : std::string(1, kE)) + s;
  return out;
}

// Builds one player record. A waiting player has seven fields; one in the game has three more,
// with his discards, taken cards and laid melds. Empty lists are still sent, so the later fields
// keep their positions.
std::string user(double id, const std::string& name, bool waiting = false, const std::string& fire = "",
                 const std::string& eat = "", const std::string& laid = "") {
  std::string u = f({std::to_string(static_cast<long long>(id)), name, "", "50000", "0", waiting ? "1" : "0", "0"});
  if (!waiting) u += kE + fire + kE + eat + kE + laid;
  return u;
}

}  // namespace

// Each test feeds server bodies in through receive, moves the clock with harness_->advance so that
// delays and animations run, and reads the requests the scene sent through sent, by command
// number.
class PhomSceneTest : public TableClientFixture<GMPhomScene> {
 protected:
  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathBinh, kKeyBinh});
    return all;
  }
  int gameId() const override { return 4; }
  // Invitations stay as the client left them.
  void beforeSignIn() override {}
  // Puts the success flag last so that it can default to true. The name hides the base method,
  // hence the qualified call with the arguments in the base's order.
  void receive(const std::string& cmd, const std::string& body, bool success = true) {
    TableClientFixture::receive(cmd, success, body);
  }

  // Four at the table, the player first in play order, no game yet.
  void fourAtTable(bool playing = false, const std::string& header = "") {
    // A header passed in replaces the default one entirely, and the playing flag then has no
    // effect.
    const std::string head = header.empty()
                                 ? f({"77", "1000", playing ? "1" : "0", "4", "", "5", "1", "1", "1"})
                                 : header;
    receive("1105", head + SEPERATOR_DIFF_ARRAY + user(2002, "player_two") + SEPERATOR_ARRAY + user(kMe, "tester_me") +
                        SEPERATOR_ARRAY + user(3003, "player_three") + SEPERATOR_ARRAY + user(4004, "player_four") +
                        SEPERATOR_DIFF_ARRAY + "0");
  }
  // Sends a deal: the player who starts, the tester's own cards and the play order. The hand must
  // match the start: ten cards if the tester begins, nine if another player does.
  void deal(double first, const std::string& cards, const std::string& order = "1001#2002#3003#4004") {
    receive("1112", f({std::to_string(static_cast<long long>(first)), cards, "0", order}));
  }
  // Returns null when nobody with this id is seated, which the tests also use to check that a
  // player has left.
  GMPhomUser* seat(double id) const {
    for (GMPhomUser* s : scene_->getUsers())
      if (s->getGMUserData().userId == id) return s;
    return nullptr;
  }
  GMButtonFrame* button(GMPhomScene::Button b) const { return scene_->getButton(b); }
  void tapButton(GMPhomScene::Button b) { harness_->tap(button(b)->getPosition()); }
  // The message names the discarded card and the next player but not who discarded; the scene
  // works that out from the turn it knows. Tests must therefore keep the turns in play order.
  void nextTurn(int card, double next) { receive("1104", f({std::to_string(card), std::to_string(static_cast<long long>(next))})); }

  // The player last in play order; the three before him draw and discard once each.
  void threeDiscardsBeforeMe() {
    // The tester comes last in this order, so 2002, 3003 and 4004 all act before him.
    deal(2002, "3#4#5#20#33#46#9#24#38", "2002#3003#4004#1001");
    harness_->advance(1.1);
    nextTurn(13, 3003);
    receive("1125", f({"0", "0"}));
    nextTurn(12, 4004);
    // This is the draw of 4004, whose discard is still open. The test sends it as its own next
    // message and so picks the card the player is offered: 6 fits his run, 26 fits nothing.
    receive("1125", f({"0", "0"}));
  }
};

TEST_F(PhomSceneTest, DealFillsTheCounterAndTheHandAndStartsTheFirstTurnAfterASecond) {
  fourAtTable();
  deal(kMe, "3#4#5#20#33#46#9#24#38#52");
  // Ten cards go to the starter and nine to each of the other three, 37 in all, which leaves 52 -
  // 37 = 15.
  EXPECT_EQ(scene_->getNumberCardsCenter(), 15);
  EXPECT_EQ(scene_->getLbCardsCenter()->getString(), "15");
  ASSERT_EQ(scene_->getCardsHandMe().size(), 10u);
  EXPECT_EQ(scene_->getCardsHandMe()[0]->getGMDefautlPos(), engine::Vec2(222, 100));
  EXPECT_EQ(seat(2002)->hand().size(), 9u);
  EXPECT_EQ(scene_->getListUser().front(), seat(kMe));
  EXPECT_EQ(seat(kMe)->getIndex(), 0);
  // An id of 0 or less means that no turn has begun; the deal alone does not open one.
  EXPECT_LE(scene_->getIdUserTurn(), 0);
  harness_->advance(1.1);
  EXPECT_EQ(scene_->getIdUserTurn(), kMe);
  // Ten cards on the player's turn: discard, no draw; the buttons stand at the right edge.
  EXPECT_TRUE(button(GMPhomScene::kFire)->isVisible());
  EXPECT_FALSE(button(GMPhomScene::kDraw)->isVisible());
  EXPECT_FLOAT_EQ(button(GMPhomScene::kFire)->getPositionX(), 1198);

  // Two players: 33 in the deck.
  receive("1114", f({"1001", "0", "1000", "0"}) + SEPERATOR_DIFF_ARRAY + "" + SEPERATOR_DIFF_ARRAY + "1");
  // Runs past the 5.5 seconds the end of a game stays on the table, so the next deal meets a table
  // that is waiting again.
  harness_->advance(6);
  // The order names two players, so 10 + 9 cards are dealt and 52 - 19 = 33 remain.
  deal(2002, "3#4#5#20#33#46#9#24#38", "2002#1001");
  EXPECT_EQ(scene_->getNumberCardsCenter(), 33);
}

TEST_F(PhomSceneTest, ADiscardBeforeTheDelayStartsTheTurnAndTheDelayedStartDoesNothing) {
  fourAtTable();
  deal(2002, "3#4#5#20#33#46#9#24#38");
  // Half a second is short of the one-second start, so the scene has no current turn when the
  // discard arrives.
  harness_->advance(0.5);
  nextTurn(26, 3003);  // no turn known: the one before 3003 discarded
  EXPECT_EQ(scene_->getIdUserTurn(), 3003);
  EXPECT_EQ(seat(2002)->sizeOfCardsFire(), 1);
  // The clock now stands at 1.5 seconds, past the delayed start. If that start still took effect,
  // the turn would jump back to 2002.
  harness_->advance(1);
  EXPECT_EQ(scene_->getIdUserTurn(), 3003);
  // A discard by an id nobody holds still opens the next turn.
  nextTurn(27, 9999);
  EXPECT_EQ(scene_->getIdUserTurn(), 9999);
}

TEST_F(PhomSceneTest, DrawTakeAndDiscardByTaps) {
  fourAtTable();
  // 4004 is last in the default order, so the turn wraps round to the tester after his discard.
  deal(4004, "3#4#5#20#33#46#9#24#38");
  harness_->advance(1.1);
  nextTurn(26, kMe);  // a king nobody melds
  ASSERT_EQ(scene_->getIdUserTurn(), kMe);
  // With nine cards on his turn the player has to draw first. Taking is not offered, because the
  // king completes no meld in his hand.
  EXPECT_TRUE(button(GMPhomScene::kDraw)->isVisible());
  EXPECT_TRUE(scene_->getArrowBoc()->isVisible());
  EXPECT_FALSE(button(GMPhomScene::kEat)->isVisible());
  harness_->tap(640, 405);  // the deck
  EXPECT_EQ(sent("1125").size(), 1u);
  // The reply carries the id of the drawn card, here 1. For another player's draw the tests send
  // 0, as that card stays unknown.
  receive("1125", f({"1", "0"}));
  harness_->advance(0.6);
  EXPECT_EQ(scene_->getNumberCardsCenter(), 14);
  ASSERT_EQ(scene_->getCardsHandMe().size(), 10u);
  EXPECT_TRUE(button(GMPhomScene::kFire)->isVisible());
  // Raise the last card by a tap and discard it.
  GMCard* last = scene_->getCardsHandMe().back();
  // The tap goes to the card's resting position, and the id is read from the card itself, so the
  // test does not depend on how the hand was sorted.
  harness_->tap(last->getGMDefautlPos());
  EXPECT_TRUE(last->getReadyFire());
  tapButton(GMPhomScene::kFire);
  const auto fired = sent("1104");
  ASSERT_EQ(fired.size(), 1u);
  // 77 is the table id from the header that fourAtTable sent.
  EXPECT_EQ(fired[0], (std::vector<std::string>{"4", "77", std::to_string(last->getIndex())}));
  // The server confirms the discard with the same card id and passes the turn on; the hand and the
  // discard pile are checked after this message, not after the request.
  nextTurn(last->getIndex(), 2002);
  EXPECT_EQ(seat(kMe)->sizeOfCardsFire(), 1);
  EXPECT_EQ(scene_->getCardsHandMe().size(), 9u);
  EXPECT_FALSE(button(GMPhomScene::kFire)->isVisible());
}

TEST_F(PhomSceneTest, ATakeShiftsTheDiscardsAlongTheCircle) {
  fourAtTable();
  threeDiscardsBeforeMe();
  nextTurn(6, kMe);  // the six joins the player's 3-4-5
  ASSERT_TRUE(button(GMPhomScene::kEat)->isVisible());
  // The mark is set before anything is taken: it shows that the last discard can be taken, not
  // that it has been.
  EXPECT_TRUE(scene_->getCardLastFire()->getEated());
  harness_->advance(0.5);  // the discard lands
  harness_->tap(scene_->getCardLastFire()->getGMDefautlPos());
  EXPECT_EQ(sent("1126").size(), 1u);
  // Before the take the discards are 13 for 2002, 12 for 3003 and 6 for 4004. The 6 leaves, 12
  // moves to 4004 and 13 to 3003, so 2002 ends with none.
  receive("1126", f({"0", "0", "500", "500"}));
  // The player holds the card; 4004 is owed a discard and gets 3003's, which gets 2002's.
  ASSERT_EQ(scene_->getCardsHandMe().size(), 10u);
  EXPECT_EQ(seat(4004)->sizeOfCardsFire(), 1);
  EXPECT_EQ(seat(4004)->getCardFireEnd()->getIndex(), 12);
  EXPECT_EQ(seat(3003)->getCardFireEnd()->getIndex(), 13);
  EXPECT_EQ(seat(2002)->sizeOfCardsFire(), 0);
  harness_->advance(1);
  EXPECT_TRUE(button(GMPhomScene::kFire)->isVisible());
}

TEST_F(PhomSceneTest, LayDownsAndLayOffs) {
  fourAtTable();
  deal(2002, "3#4#5#20#33#46#9#24#38");
  harness_->advance(1.1);
  // Another player lays down a run; a lay-off fits the meld, another names a meld he lacks.
  receive("1127", f({"0", "8#7#9", "0", "0"}));
  ASSERT_EQ(seat(2002)->laidMelds().size(), 1u);
  EXPECT_EQ(seat(2002)->laidMelds()[0][0]->getIndex(), 7);  // ids in ascending order
  // The fields are the owner of the meld, the card and the index of the meld. Card 10 extends
  // 7-8-9 at index 0.
  receive("1128", f({"2002", "10", "0"}));
  EXPECT_EQ(seat(2002)->laidMelds()[0].size(), 4u);
  // Card 11 would continue the run, but index 5 does not exist for a player with one meld, so the
  // message must leave the meld as it is.
  receive("1128", f({"2002", "11", "5"}));
  EXPECT_EQ(seat(2002)->laidMelds()[0].size(), 4u);
  int visibleElevens = 0;
  // Looks through the whole card pool, since a sprite left visible on the table would not show up
  // in the size of the meld.
  for (GMCard* card : seat(2002)->pool()) visibleElevens += card->isVisible() && card->getIndex() == 11;
  EXPECT_EQ(visibleElevens, 0);
  // No melds: mom, and no win effect.
  receive("1127", f({"2002", "", "1", "0"}));
  EXPECT_TRUE(seat(2002)->getMOM());
  EXPECT_FALSE(scene_->getIsUu());
}

TEST_F(PhomSceneTest, InstantWinAtTheEndDiscardsOnlyALeftoverTheWinnerHolds) {
  fourAtTable();
  deal(kMe, "3#4#5#20#33#46#9#24#38#52");
  harness_->advance(1.1);
  // The fields of an end record are id, score, cards left, change of money, new total, a flag for
  // too little money and a flag for leaving.
  const std::string records = f({"1001", "0", "3#4#5#20#33#46#9#24#38#52", "3000", "53000", "0", "0"}) +
                              SEPERATOR_ARRAY + f({"2002", "20", "1#2", "-1000", "49000", "0", "0"});
  // The player wins by U with a leftover he does not hold: nothing of his is discarded.
  receive("1114", f({"1001", "1", "1001", "0"}) + SEPERATOR_DIFF_ARRAY + records + SEPERATOR_DIFF_ARRAY + "1");
  // The second field of the message is 1 for an instant win, where a normal end sends 0; it sets
  // the win effect as well as the end of the game.
  EXPECT_TRUE(scene_->getIsEndGame());
  EXPECT_TRUE(scene_->getIsUu());
  EXPECT_EQ(seat(kMe)->sizeOfCardsFire(), 1);  // his leftover, 3, is in hand
  harness_->advance(0.3);
  EXPECT_NE(seat(kMe)->getRootNodeEffects()->getChildByName("badge"), nullptr);
  // 5.5 s later the table is back to waiting.
  harness_->advance(5.5);
  EXPECT_FALSE(scene_->getIsEndGame());
  EXPECT_FALSE(scene_->isPlaying());
  EXPECT_TRUE(scene_->getCardsHandMe().empty());
  EXPECT_LE(scene_->getIdUserTurn(), 0);
}

TEST_F(PhomSceneTest, ANormalEndShowsBadgesAndMoney) {
  fourAtTable();
  deal(kMe, "3#4#5#20#33#46#9#24#38#52");
  harness_->advance(1.1);
  const std::string records = f({"2002", "12", "1#2", "-500", "49500", "0", "0"}) + SEPERATOR_ARRAY +
                              f({"3003", "30", "13#26", "-900", "49100", "0", "1"}) + SEPERATOR_ARRAY +
                              f({"1001", "5", "3#4", "2000", "0", "0", "0"}) + SEPERATOR_ARRAY +
                              f({"4004", "18", "", "-600", "-20", "0", "0"});
  // The balance is read before the message because the tester's own record sends 0 as his total.
  const double before = seat(kMe)->getGMUserData().money;
  receive("1114", f({"1001", "0", "1000", "0"}) + SEPERATOR_DIFF_ARRAY + records + SEPERATOR_DIFF_ARRAY + "1");
  // For the tester the change of 2000 is added to his balance and the sent total is not used. For
  // the others the total replaces the balance, so 2002 stands at 49500.
  EXPECT_DOUBLE_EQ(seat(kMe)->getGMUserData().money, before + 2000);
  EXPECT_DOUBLE_EQ(seat(2002)->getGMUserData().money, 49500);
  EXPECT_DOUBLE_EQ(seat(4004)->getGMUserData().money, 0);  // never below 0
  // All four seats must have both effects, winner and losers alike. The id is printed on failure,
  // as the loop would otherwise hide which seat lacks one.
  for (double id : {kMe, 2002.0, 3003.0, 4004.0}) {
    EXPECT_NE(seat(id)->getRootNodeEffects()->getChildByName("badge"), nullptr) << id;
    EXPECT_NE(seat(id)->getRootNodeEffects()->getChildByName("runEffectMoney"), nullptr) << id;
  }
  // The change for 2002 is -500, so his money label must have the loss colour. The cast also
  // checks that the node of this name is a label.
  auto* loss = dynamic_cast<engine::Label*>(seat(2002)->getRootNodeEffects()->getChildByName("runEffectMoney"));
  ASSERT_NE(loss, nullptr);
  EXPECT_EQ(loss->getTextColor(), kColorMoneyLoss);
  // 3003 registered to leave: his seat empties at the reset.
  harness_->advance(5.6);
  EXPECT_EQ(seat(3003), nullptr);
}

TEST_F(PhomSceneTest, AGuestEntersARunningGame) {
  // For a running game the header goes on after its nine usual fields with, among others, the
  // player whose turn it is, 3003, and the server's deck count, 10.
  const std::string header = f({"77", "1000", "1", "4", "", "5", "1", "1", "1", "0", "3003", "10", "0"});
  receive("1105", header + SEPERATOR_DIFF_ARRAY + user(2002, "player_two", false, "13#12", "", "7#8#9") +
                      SEPERATOR_ARRAY + user(3003, "player_three", false, "11") + SEPERATOR_ARRAY +
                      user(kMe, "tester_me", true) + SEPERATOR_DIFF_ARRAY + "0");
  // Two players: the deck count gains 13 for each of the two missing players.
  EXPECT_EQ(scene_->getNumberCardsCenter(), 10 + 26);
  EXPECT_EQ(seat(2002)->sizeOfCardsFire(), 2);
  EXPECT_EQ(seat(2002)->laidMelds().size(), 1u);
  EXPECT_EQ(scene_->getIdUserTurn(), 3003);
  // The tester sits in the list but waits, so the search backwards from 3003 finds 2002. The last
  // entry of his list 13#12 is then the last discard.
  EXPECT_EQ(scene_->getIdUserPre(), 2002);
  EXPECT_EQ(scene_->getCardLastFire()->getIndex(), 12);
}

// With fewer than four players the server's own count is below the client's share: it may read
// negative and still shows the true count once the share is added.
TEST_F(PhomSceneTest, AGuestSeesTheDeckCountOfATwoPlayerGame) {
  // The deck count sent is -20. Two missing players add 13 each, so the scene shows -20 + 26 = 6.
  // The tester has no record here at all.
  const std::string header = f({"77", "1000", "1", "4", "", "5", "1", "1", "1", "0", "3003", "-20", "0"});
  receive("1105", header + SEPERATOR_DIFF_ARRAY + user(2002, "player_two", false, "13#12") + SEPERATOR_ARRAY +
                      user(3003, "player_three", false, "11") + SEPERATOR_DIFF_ARRAY + "0");
  EXPECT_EQ(scene_->getNumberCardsCenter(), 6);
  EXPECT_EQ(scene_->getLbCardsCenter()->getString(), "6");
}

TEST_F(PhomSceneTest, AReconnectRebuildsTheHandInOrder) {
  // The hand arrives unsorted, with the run and the sevens mixed, so the order checked below has
  // to come from the client.
  const std::string header = f({"1", "1000", "5", "1", "1", "1", "1001", "20", "46#3#33#5#20#4#9#24#38", "0", "77", "4"});
  receive("3", header + SEPERATOR_DIFF_ARRAY + user(2002, "player_two", false, "13") + SEPERATOR_ARRAY +
                   user(kMe, "tester_me", false, "12"));
  ASSERT_EQ(scene_->getCardsHandMe().size(), 9u);
  EXPECT_EQ(seat(kMe)->sizeOfCardsFire(), 1);
  // The melds first: the run 3-4-5 and the sevens lie together.
  std::vector<int> ids;
  for (GMCard* card : scene_->getCardsHandMe()) ids.push_back(card->getIndex());
  // No time has passed since the message, so the cards of a rebuilt hand must already lie in place
  // instead of flying in as after a deal.
  EXPECT_EQ(scene_->getCardsHandMe()[0]->getPosition(), engine::Vec2(222, 100));
  auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  // The absolute distance lets the run lie in either direction; both checks together put 4 in the
  // middle.
  EXPECT_EQ(std::abs(at(3) - at(4)), 1);
  EXPECT_EQ(std::abs(at(4) - at(5)), 1);
  EXPECT_EQ(scene_->getIdUserTurn(), kMe);
}

TEST_F(PhomSceneTest, LeaveRegistrationAndSettingsRequests) {
  fourAtTable();
  // The last field tells the two cases apart: 1 registers the player to leave after the game, 2
  // takes the registration back.
  receive("1103", f({"1001", "1000", "1"}));
  EXPECT_EQ(scene_->getLeaveState(), 1);
  receive("1103", f({"1001", "1000", "2"}));
  EXPECT_EQ(scene_->getLeaveState(), -1);
  // The settings request carries the settings bet: 0 until a "1242" came.
  receive("1100", f({"88", "1000", "50000", "4", "6", "1"}));
  scene_->onGameSetting();
  GMDialogSettingPhom* dialog = nullptr;
  // The dialog is found among the scene's children by its type. If it were not there, the
  // assertion below would stop the test before the pointer is used.
  for (engine::Node* child : scene_->getChildren())
    if (auto* d = dynamic_cast<GMDialogSettingPhom*>(child)) dialog = d;
  ASSERT_NE(dialog, nullptr);
  dialog->setSoloMode(true);
  dialog->callBackYes();
  const auto settings = sent("1242");
  ASSERT_EQ(settings.size(), 1u);
  // The request has to name table 88 from the 1100 message, no longer the 77 the test started
  // with.
  EXPECT_EQ(settings[0], (std::vector<std::string>{"88", "2", "0", "1", "1", "1"}));
  receive("1242", f({"2000", "2", "1", "0", "1"}));
  EXPECT_TRUE(scene_->getSettings()[0]);
  // In solo mode a visible opponent must not sit at an odd index. The check also passes if 2002
  // has no seat or is hidden; the first test in the chain guards against the null seat.
  EXPECT_FALSE(seat(2002) && seat(2002)->isVisible() && seat(2002)->getIndex() % 2 == 1);
}

// The pictures are not compared with anything: the test checks that the scene reaches both states
// and that the files are written to the build directory.
TEST_F(PhomSceneTest, PicturesOfARoundAndItsEnd) {
  fourAtTable();
  threeDiscardsBeforeMe();
  nextTurn(26, kMe);
  harness_->tap(640, 405);
  receive("1125", f({"1", "0"}));
  harness_->advance(1);
  ASSERT_EQ(scene_->getCardsHandMe().size(), 10u);
  EXPECT_TRUE(engine::Screenshot::save(std::string(GM_BINARY_DIR) + "/phom_midround.png"));
  const std::string records = f({"2002", "12", "1#2", "-500", "49500", "0", "0"}) + SEPERATOR_ARRAY +
                              f({"3003", "30", "13#26", "-900", "49100", "0", "0"}) + SEPERATOR_ARRAY +
                              f({"1001", "5", "3#4", "2000", "0", "0", "0"}) + SEPERATOR_ARRAY +
                              f({"4004", "18", "7#8", "-600", "500", "0", "0"});
  receive("1114", f({"1001", "0", "1000", "0"}) + SEPERATOR_DIFF_ARRAY + records + SEPERATOR_DIFF_ARRAY + "1");
  // Late enough for the badges, which the other tests find after 0.3 seconds, and well before the
  // reset at 5.5 seconds clears the table.
  harness_->advance(1.2);
  EXPECT_TRUE(engine::Screenshot::save(std::string(GM_BINARY_DIR) + "/phom_end.png"));
}

namespace {

// A reconnect in the lay-down stage: every player has discarded three cards and it is the
// player's turn with ten cards.
std::string layDownStage(const std::string& hand) {
  // The stage needs three discards from every player in the game. If one list here were shorter,
  // the scene would treat the turn as an ordinary one and offer no lay-down.
  return f({"1", "1000", "5", "1", "1", "1", "1001", "10", hand, "0", "77", "4"}) + SEPERATOR_DIFF_ARRAY +
         user(2002, "player_two", false, "13#26#39") + SEPERATOR_ARRAY + user(3003, "player_three", false, "1#14#27") +
         SEPERATOR_ARRAY + user(4004, "player_four", false, "2#15#28") + SEPERATOR_ARRAY +
         user(kMe, "tester_me", false, "40#41#44");
}

}  // namespace

TEST_F(PhomSceneTest, TheLayDownStageOffersTheMeldsAndLaysThemDown) {
  receive("3", layDownStage("3#4#5#20#33#46#9#24#38#51"));
  ASSERT_EQ(scene_->getIdUserTurn(), kMe);
  ASSERT_TRUE(button(GMPhomScene::kDown)->isVisible());
  int raised = 0;
  for (GMCard* card : scene_->getCardsHandMe()) raised += card->getReadyFire();
  // The run 3-4-5 and the sevens 20, 33 and 46 are raised without a tap; 9, 24, 38 and 51 fit no
  // meld and stay down.
  EXPECT_EQ(raised, 6);
  harness_->advance(0.5);  // the waiting dialog has gone
  tapButton(GMPhomScene::kDown);
  const auto down = sent("1127");
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(down[0].size(), 4u);
  const std::string melds = down[0][2];
  // Melds are separated by semicolons and cards by number signs. Either order of the two melds is
  // accepted, but the ids inside a meld must ascend.
  EXPECT_TRUE(melds == "3#4#5;20#33#46" || melds == "20#33#46;3#4#5") << melds;
  // Sends back the text exactly as the client wrote it, so the reply is right for both orders. Six
  // of the ten cards leave the hand and four remain.
  receive("1127", f({"0", melds, "0", "0"}));
  EXPECT_EQ(seat(kMe)->laidMelds().size(), 2u);
  EXPECT_EQ(scene_->getCardsHandMe().size(), 4u);
  EXPECT_TRUE(button(GMPhomScene::kFire)->isVisible());
  EXPECT_FALSE(button(GMPhomScene::kDown)->isVisible());
}

TEST_F(PhomSceneTest, AHandWithoutMeldsDeclaresMomOnce) {
  // No three of these cards share a rank and no three follow each other in one suit; 8-9 and 50-51
  // are only pairs.
  receive("3", layDownStage("9#24#38#51#36#19#30#45#8#50"));
  ASSERT_EQ(scene_->getIdUserTurn(), kMe);
  // No button is tapped: the request with an empty meld list goes out by itself once the hand is
  // rebuilt.
  const auto mom = sent("1127");
  ASSERT_EQ(mom.size(), 1u);
  EXPECT_EQ(mom[0], (std::vector<std::string>{"77", "0", "", "0"}));
  receive("1127", f({"0", "", "0", "0"}));
  EXPECT_TRUE(seat(kMe)->getMOM());
  // A refresh plans the buttons again from the same hand. Without the mom mark it would send the
  // declaration a second time.
  scene_->refreshButtonUI();
  EXPECT_EQ(sentNow("1127").size(), 1u);
}

TEST_F(PhomSceneTest, AnotherPlayersInstantWinDiscardsTheCardThatCompletedIt) {
  fourAtTable();
  deal(2002, "3#4#5#20#33#46#9#24#38");
  harness_->advance(1.1);
  // Three melds make nine cards. The 1 marks the instant win and 52 is the tenth card, which must
  // end up as the winner's discard.
  receive("1127", f({"2002", "7#8#9;20#33#46;1#14#27", "1", "52"}));
  EXPECT_TRUE(scene_->getIsUu());
  EXPECT_EQ(seat(2002)->laidMelds().size(), 3u);
  ASSERT_EQ(seat(2002)->sizeOfCardsFire(), 1);
  EXPECT_EQ(seat(2002)->getCardFireEnd()->getIndex(), 52);
  EXPECT_TRUE(seat(2002)->getGMUserData().flag2);
  // The badge comes with a short delay, so it must be missing right after the message and present
  // 0.3 seconds later.
  EXPECT_EQ(seat(2002)->getRootNodeEffects()->getChildByName("badge"), nullptr);
  harness_->advance(0.3);
  EXPECT_NE(seat(2002)->getRootNodeEffects()->getChildByName("badge"), nullptr);
  // The buttons are no longer refreshed for the rest of the game.
  nextTurn(0, kMe);
  EXPECT_FALSE(button(GMPhomScene::kDraw)->isVisible());
}

TEST_F(PhomSceneTest, TheSettingsDialogLetsOnlyTheOwnerChangeTheRules) {
  struct Case {
    bool owner;
    bool toggleSolo;
    bool toggleAuto;
    int calls;
    bool rulesChanged;
  };
  // The owner may change both kinds of setting. Another player can still switch the auto option,
  // which is reported with the rules flag false; if nothing changed, confirming makes no call.
  for (const Case& c : std::vector<Case>{{false, true, false, 0, false},  // dimmed rows change nothing
                                         {true, true, false, 1, true},
                                         {true, false, true, 1, false},
                                         {false, false, true, 1, false}}) {
    fourAtTable();  // the waiting dialog goes
    harness_->advance(0.5);
    GMDialogSettingPhom* dialog = GMDialogSettingPhom::create(scene_, c.owner, false, true, false);
    ASSERT_NE(dialog, nullptr);
    scene_->addChild(dialog, kZoderShadowExtend + 1);
    dialog->setPosition(640, 400);
    dialog->show();
    harness_->advance(0.5);
    int calls = 0;
    bool changed = false;
    dialog->setCallBackOnConfirmSetting([&](bool rules, bool, bool, bool) {
      ++calls;
      changed = rules;
    });
    // The boxes are told apart by their order among the dialog's children: 0 is the solo box and 2
    // the auto box. A new box in the dialog shifts these indexes, and the count of five catches
    // it.
    std::vector<GMCheckBoxFrame*> boxes;
    for (engine::Node* child : dialog->getChildren())
      if (auto* box = dynamic_cast<GMCheckBoxFrame*>(child)) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0]->getOpacity(), c.owner ? 255 : 150);
    // The point {0, 0} relative to the anchor becomes a world position, as the box's own position
    // is relative to the dialog and would send the tap elsewhere.
    if (c.toggleSolo) harness_->tap(boxes[0]->convertToWorldSpaceAR({0, 0}));
    if (c.toggleAuto) harness_->tap(boxes[2]->convertToWorldSpaceAR({0, 0}));
    dialog->callBackYes();
    EXPECT_EQ(calls, c.calls) << c.owner << c.toggleSolo << c.toggleAuto;
    EXPECT_EQ(changed, c.rulesChanged);
    // Gives the confirmed dialog time to go, so that it does not take the taps of the next case.
    harness_->advance(0.6);
  }
}
