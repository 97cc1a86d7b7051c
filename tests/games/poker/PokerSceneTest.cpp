/*
 * Drives a signed-in client's poker table by queuing server messages and then checks what the
 * scene shows and which requests it sends. The fixture's helpers build the bodies: a test first
 * seats the players, then starts a hand, then sends bets, rounds and the end in the order a server
 * would. The helpers keep no totals, so each test passes stacks and pots that fit together. Much
 * of the scene runs on timers, so the harness clock is advanced to just before or just after a
 * step, and the waits within a test add up.
 */
#include "games/poker/PokerScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/poker/AvaPokerComp.h"
#include "games/poker/PokerRaiseBar.h"
#include "games/poker/PopupBuyIn.h"
#include "table/GMCard.h"
#include "tests/support/TableClientFixture.h"
#include "ui/CustomImageView.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMSliderFrame.h"

namespace {

// E parts the fields of a record, A the records of a list, and D the large parts of a body.
const std::string E = SEPERATOR_ELEMENT;
const std::string A = SEPERATOR_ARRAY;
const std::string D = SEPERATOR_DIFF_ARRAY;

std::string num(double x) { return GMCommon::doubleToStr(x); }

}  // namespace

// Ids and sums are doubles, as in the client, and go into the messages through num.
class PokerTable : public TableClientFixture<PokerScene> {
 protected:
  static constexpr double kBet = 1000;
  static constexpr double kLan = 2002;
  static constexpr double kTuan = 3003;

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathPoker, kKeyPoker});
    return all;
  }
  int gameId() const override { return 15; }
  // The minimum is a static that outlives a test, so it is cleared here; otherwise a bet left by
  // one test would change the buy-in of the next.
  void beforeSignIn() override {
    TableClientFixture::beforeSignIn();
    PopupBuyIn::lMinMoney = 0;
  }

  void setBalance(double money) { GMCommon::getInstance()->meData.money = money; }

  // A guest at a table with these players (id, money) and no hand running.
  void enterAsGuest(const std::vector<std::pair<double, double>>& players) {
    std::vector<std::string> items;
    // The sixth field marks each player as waiting, so the record ends after seven fields, with no
    // action or hand bet.
    for (const auto& [id, money] : players)
      items.push_back(join({num(id), "player_" + num(id), "", num(money), "0", "1", "0"}, E));
    receive("1105", true, join({num(kTable), num(kBet), "0", "0", "", "12", "1"}, E) + D + join(items, A) + D + "0");
  }
  // I opened the table with 30,000; Lan and Tuan sat down with 30,000 each.
  void seatedWithTwo() {
    // The answer to a new table seats me, so it comes before the others sit down.
    receive("1100", true, join({num(kTable), num(kBet), "30000", "0", "12", "1"}, E));
    for (double id : {kLan, kTuan}) receive("1106", true, join({num(id), "player_" + num(id), "", "30000"}, E));
  }
  // A hand of the three: dealer me, Lan the small blind, Tuan the big blind, my turn first
  // 0.25 s after the deal.
  void handStarts(double firstTurn = kMe) {
    // The 2000 ms wait less 1.75 s gives the 0.25 s, which the 0.6 s below covers. The message has
    // no blind amounts. Pass kLan as first turn when others should act before me.
    receive("1108", true,
            join({num(kMe), num(kLan), num(kTuan), num(firstTurn), "10#23", "2000", "20000",
                  num(kMe) + "#" + num(kLan) + "#" + num(kTuan)},
                 E));
    harness_->advance(0.6);  // the deal and the counts are done
  }
  // Action codes used here: -1 fold, 0 call, 1 raise, 2 check, 3 all in. callPart and raisePart
  // are what this action adds, handTotal what the player has put in during the hand, and nextCall
  // what the next player has to pay.
  void bet(double user, double callPart, double raisePart, int action, double handTotal, double pot, double next,
           double nextCall) {
    receive("2000", true,
            join({num(user), num(callPart), num(raisePart), std::to_string(action), num(handTotal), "0", num(pot),
                  num(next), num(nextCall)},
                 E));
  }
  // Pots and cards are '#' lists; code rates my own hand, and 0 stands for none.
  void newRound(double next, const std::string& pots, const std::string& cards, int code) {
    receive("1112", true, join({num(next), pots, cards, std::to_string(code)}, E));
  }
  // The leaving flag is fixed at 0 and the account money at 100000, so a test that needs others
  // builds its own record. A folded player has type -1 and no cards.
  std::string endRecord(double id, double change, double money, bool mustLeave, const std::string& pots, int type,
                        const std::string& cards) {
    return join({num(id), num(change), num(money), mustLeave ? "1" : "0", "0", "100000", pots, std::to_string(type),
                 cards, ""},
                E);
  }

  // Gives null for a player who is not seated. placeOf and frameText use the result unchecked, so
  // call those only for seated players.
  AvaPokerComp* seatOf(double id) const { return PokerScene::findUserbyID(scene_->seats(), id); }
  int placeOf(double id) const { return seatOf(id)->getIndex(); }
  std::string frameText(double id) const { return scene_->betFrameText(placeOf(id))->getString(); }
  void tapButton(GMButtonFrame* button) {
    // A failed ASSERT leaves only this helper; the test itself goes on.
    ASSERT_TRUE(button && button->isVisible());
    tapAt(button->getPosition().x, button->getPosition().y);
  }
};

TEST_F(PokerTable, AGuestWithOneOtherPlayerSeesNoCountdownButTwoStartIt) {
  enterAsGuest({{kLan, 40000}});
  EXPECT_EQ(scene_->getNumberUser(), 1);
  EXPECT_FALSE(scene_->countdownLabel()->isVisible());
  EXPECT_EQ(scene_->me(), nullptr);

  // A second table state replaces the first: the count is 2, not 3.
  enterAsGuest({{kLan, 40000}, {kTuan, 35000}});
  EXPECT_EQ(scene_->getNumberUser(), 2);
  EXPECT_TRUE(scene_->countdownLabel()->isVisible());
  EXPECT_TRUE(scene_->waitLabel()->isVisible());
  EXPECT_EQ(seatOf(kTuan)->getMoneyLabel()->getString(), GMCommon::convertMoney(35000));
}

TEST_F(PokerTable, AFreeTableOpensWithTheBuyInAndSendsTheNewTable) {
  setBalance(30000);
  PopupBuyIn::lMinMoney = 1000;  // the lobby's hand-over
  GMCommon::getInstance()->meData.tableValue = 2;
  scene_->cbMySitDown();
  ASSERT_TRUE(scene_->buyIn()->isVisible());
  // The balance is below 50 bets, so it is the upper end. Halfway from 25,000 to 30,000 is 27,500,
  // and the odd 500 is dropped.
  EXPECT_EQ(scene_->buyIn()->getAmount(), 27000);
  EXPECT_TRUE(scene_->buyIn()->rememberBox()->isVisible());
  scene_->buyIn()->agree();
  // The bet handed over by the lobby, the table value set above and the amount chosen make up the
  // last three fields.
  EXPECT_EQ(sent("1100").back(), (std::vector<std::string>{"0", "0", "1000", "2", "27000"}));
  EXPECT_EQ(PopupBuyIn::lMinMoney, 0);

  receive("1100", true, join({num(kTable), num(kBet), "27000", "0", "12", "1"}, E));
  ASSERT_NE(scene_->me(), nullptr);
  // My seat is place 0, which is why later checks read my cards and marks at 0.
  EXPECT_EQ(scene_->me()->getIndex(), 0);
  EXPECT_TRUE(scene_->me()->getGMUserData().isOwner);

  // The next buy-in uses the bet it is given, and a balance below 25 bets only toasts.
  setBalance(20000);
  EXPECT_FALSE(scene_->buyIn()->showBuyInBox(1000, false));
  EXPECT_FALSE(scene_->buyIn()->isVisible());
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("txt_notice_not_enough_to_save"));
}

TEST_F(PokerTable, BlindsTheDealAndMyTurnWithARaise) {
  seatedWithTwo();
  EXPECT_TRUE(scene_->countdownLabel()->isVisible());
  handStarts();
  EXPECT_FALSE(scene_->countdownLabel()->isVisible());
  EXPECT_TRUE(scene_->dealerMark()->isVisible());
  // The client works out the blinds itself: half the table bet, then the whole bet.
  EXPECT_EQ(frameText(kLan), GMCommon::convertMoney(500));
  EXPECT_EQ(frameText(kTuan), GMCommon::convertMoney(1000));
  EXPECT_EQ(seatOf(kTuan)->getShownMoney(), 29000);
  for (double id : {kMe, kLan, kTuan})
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(scene_->holeCard(placeOf(id), k)->isVisible());
  EXPECT_EQ(scene_->holeCard(0, 0)->getIndex(), 10);
  EXPECT_EQ(scene_->holeCard(0, 1)->getIndex(), 23);
  EXPECT_EQ(scene_->holeCard(placeOf(kLan), 0)->getIndex(), 0);  // face down

  // My turn: the call is the table bet, the bar offers up to what the others can cover.
  EXPECT_TRUE(scene_->callButton()->isVisible());
  EXPECT_FALSE(scene_->checkButton()->isVisible());
  EXPECT_TRUE(scene_->raiseBar()->isVisible());
  EXPECT_EQ(scene_->raiseBar()->getUpper(), 29000);
  EXPECT_LT(scene_->raiseButton()->getOpacity(), 200);  // until the bar gives a raise
  // The slider is moved and the bar's handler then called directly, in place of a drag.
  scene_->raiseBar()->slider()->setPercent(50);
  scene_->raiseBar()->onRaiseChangePercent(50);
  EXPECT_EQ(scene_->raiseButton()->getOpacity(), 255);
  tapButton(scene_->raiseButton());
  EXPECT_EQ(sent("2000").back(), (std::vector<std::string>{"15", num(kTable), num(scene_->raiseBar()->getRaiseAmount())}));
  // The check above compares the request with the bar's own value; this one fixes the number.
  EXPECT_EQ(scene_->raiseBar()->getRaiseAmount(), 14000);
  EXPECT_FALSE(scene_->raiseBar()->isVisible());
}

TEST_F(PokerTable, FoldSendsMinusOneAndDimsMyCards) {
  seatedWithTwo();
  handStarts();
  tapButton(scene_->foldButton());
  EXPECT_EQ(sent("2000").back(), (std::vector<std::string>{"15", num(kTable), "-1"}));
  // The tap sends the request, and the server's message then reports the fold. Lan is next with
  // 500 to pay, the rest of the big blind.
  bet(kMe, 0, 0, -1, 0, 1500, kLan, 500);
  EXPECT_TRUE(scene_->me()->isFolded());
  EXPECT_EQ(scene_->actionMark(0)->getTag(), -1);
  EXPECT_FALSE(scene_->foldButton()->isVisible());
  EXPECT_FALSE(scene_->checkFoldBox()->isVisible());  // a folded player gets no boxes
}

TEST_F(PokerTable, ACheckMovesNoMoneyAndTheFlopShowsMyPair) {
  seatedWithTwo();
  handStarts(kLan);
  // Lan adds 500 to his small blind, which brings his stack from 29,500 to 29,000.
  bet(kLan, 500, 0, 0, 1000, 2500, kTuan, 0);
  EXPECT_EQ(seatOf(kLan)->getShownMoney(), 29000);
  bet(kTuan, 0, 0, 2, 1000, 2500, kMe, 1000);
  // The hand total of 1000 in a check is what the blind already paid, so it must not be taken from
  // the stack again.
  EXPECT_EQ(seatOf(kTuan)->getShownMoney(), 29000);
  harness_->advance(0.6);
  EXPECT_EQ(frameText(kTuan), GMCommon::convertMoney(1000));
  EXPECT_TRUE(scene_->actionMark(placeOf(kTuan))->isVisible());
  EXPECT_EQ(scene_->actionMark(placeOf(kTuan))->getTag(), 2);

  newRound(kLan, "3000", "5#18#33", 250);
  EXPECT_EQ(scene_->boardCount(), 3);
  // The last bet message left 1000 to call; a new round has to clear that, or the first player
  // would be asked to pay.
  EXPECT_EQ(scene_->nextCall(), 0);
  EXPECT_EQ(scene_->handTypeImage(0)->getName(), "poker_doi.png");
  EXPECT_TRUE(scene_->handTypeImage(0)->isVisible());
  ASSERT_EQ(scene_->centrePots().size(), 1u);
  EXPECT_EQ(scene_->centrePots()[0]->getString(), GMCommon::convertMoney(3000));
  harness_->advance(1.0);
  EXPECT_EQ(scene_->boardCard(2)->getIndex(), 33);
  EXPECT_FALSE(scene_->actionMark(placeOf(kTuan))->isVisible());  // a check mark goes with the round
}

TEST_F(PokerTable, TheCheckFoldBoxChecksWhenCallingIsFree) {
  seatedWithTwo();
  handStarts(kLan);
  newRound(kLan, "3000", "5#18#33", 0);
  ASSERT_TRUE(scene_->checkFoldBox()->isVisible());
  // Ticked before my turn, the box answers by itself as soon as a bet message names me as next.
  scene_->checkFoldBox()->setSelected(true);
  bet(kLan, 0, 0, 2, 1000, 3000, kMe, 0);
  EXPECT_EQ(sent("2000").back(), (std::vector<std::string>{"15", num(kTable), "0"}));
  // The box works once, so the second half has to tick it again.
  EXPECT_FALSE(scene_->checkFoldBox()->isSelected());

  // After a bet it folds; the call-any box calls.
  bet(kMe, 0, 0, 2, 1000, 3000, kTuan, 0);
  scene_->checkFoldBox()->setSelected(true);
  bet(kTuan, 2000, 0, 1, 3000, 5000, kLan, 2000);
  // Now 2000 is to be paid, so the same box sends a fold.
  bet(kLan, 2000, 0, 0, 3000, 7000, kMe, 2000);
  EXPECT_EQ(sent("2000", 2).back(), (std::vector<std::string>{"15", num(kTable), "-1"}));
}

TEST_F(PokerTable, AnAllInOnTheFlopRunsOutTheBoardAndPaysThePots) {
  seatedWithTwo();
  handStarts(kLan);
  newRound(kLan, "3000", "5#18#33", 0);
  harness_->advance(1.2);
  bet(kLan, 29000, 0, 3, 30000, 32000, kTuan, 29000);
  bet(kTuan, 0, 0, -1, 1000, 32000, kMe, 29000);
  // Nobody is left to act, so the next player is 0. The pot holds 30,000 from each of us two and
  // 1000 from Tuan.
  bet(kMe, 29000, 0, 3, 30000, 61000, 0, 0);
  receive("1114", true,
          join({"0", "0", "0", "5#18#33#40#51", "61000"}, E) + D +
              join({endRecord(kMe, 31000, 61000, false, "0", 3, "10#23"),
                    endRecord(kLan, -30000, 0, false, "", 2, "1#2"), endRecord(kTuan, -1000, 29000, false, "", -1, "")},
                   A));
  EXPECT_TRUE(scene_->handEnded());
  // The count jumps to 5 at once, though the new cards turn over later.
  EXPECT_EQ(scene_->boardCount(), 5);
  harness_->advance(1.1);
  EXPECT_EQ(scene_->boardCard(3)->getIndex(), 0);  // still face down
  harness_->advance(0.2);
  EXPECT_EQ(scene_->boardCard(3)->getIndex(), 40);
  EXPECT_EQ(scene_->boardCard(4)->getIndex(), 51);
  EXPECT_EQ(scene_->holeCard(placeOf(kLan), 0)->getIndex(), 1);  // Lan's cards shown at 1 s

  harness_->advance(0.8);  // 2.1 s: the pot flies to me
  // The flying chips are found by node name among the scene's direct children; the one pot won
  // makes ten.
  int chips = 0;
  for (engine::Node* child : scene_->getChildren()) chips += child->getName() == "chip_win";
  EXPECT_EQ(chips, 10);
  EXPECT_EQ(scene_->me()->getShownMoney(), 61000);
  // This is the account balance from the record, not the 61,000 on the table.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000);
  harness_->advance(0.7);
  EXPECT_FALSE(scene_->centrePots()[0]->isVisible());

  harness_->advance(4.0);  // 6.8 s
  EXPECT_TRUE(scene_->handEnded());
  // The table is cleared between 6.8 s and 7.2 s after the end.
  harness_->advance(0.4);
  EXPECT_FALSE(scene_->handEnded());
  EXPECT_FALSE(scene_->boardCard(0)->isVisible());
  EXPECT_TRUE(scene_->centrePots().empty());
  EXPECT_TRUE(scene_->saveMoneyButton()->isVisible());
  EXPECT_TRUE(scene_->countdownLabel()->isVisible());
  // Lan ran out: his money shows 0, the seat stays until the server says he went.
  EXPECT_EQ(seatOf(kLan)->getShownMoney(), 0);
}

TEST_F(PokerTable, MustLeaveReturnsToTheLobbyAtTheClearing) {
  seatedWithTwo();
  handStarts(kLan);
  receive("1114", true,
          join({"0", "0", "0", "", ""}, E) + D + join({endRecord(kMe, -1000, 29000, true, "", -1, "")}, A));
  // The way out waits for the clearing, so the result stays in view: still here at 6.9 s, gone by
  // 7.1 s.
  harness_->advance(6.9);
  EXPECT_FALSE(onLobby());
  harness_->advance(0.2);
  EXPECT_TRUE(onLobby());
  EXPECT_TRUE(sentNow("121010").empty());
}

TEST_F(PokerTable, ALowStackIsToppedUpOrAskedButALeaverIsNot) {
  struct Case {
    const char* what;
    bool remember;
    bool leaving;
    std::vector<std::string> bring;  // empty: none sent
    bool lobby;
    bool popup;
  };
  const Case cases[] = {
      {"remembered: 50 bets", true, false, {num(kTable), "50000"}, false, false},
      {"asked: the popup, whose agree brings money", false, false, {}, false, true},
      {"leaving: no top-up", true, true, {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new table. The first TearDown closes the SetUp that the test framework
    // ran, and the framework's own TearDown closes the last SetUp, so the calls stay paired.
    TearDown();
    SetUp();
    setBalance(200000);
    seatedWithTwo();
    // The box decides what happens at the clearing, so it is set before the hand ends.
    scene_->buyIn()->rememberBox()->setSelected(c.remember);
    handStarts(kLan);
    // Built by hand because endRecord cannot set the leaving flag. The stack falls from 30,000 to
    // 500, below one bet.
    const std::string record =
        join({num(kMe), "-29500", "500", "0", c.leaving ? "1" : "0", "200000", "", "-1", "", ""}, E);
    receive("1114", true, join({"0", "0", "0", "", ""}, E) + D + record);
    harness_->advance(7.2);
    EXPECT_EQ(onLobby(), c.lobby);
    if (!c.bring.empty()) {
      EXPECT_EQ(sent("121010").back(), c.bring);
    }
    if (c.popup) {
      ASSERT_TRUE(scene_->buyIn()->isVisible());
      EXPECT_TRUE(scene_->buyIn()->isSitDownMode());
      scene_->buyIn()->agree();
      EXPECT_EQ(sent("121010").back(), (std::vector<std::string>{num(kTable), "37000"}));
      EXPECT_TRUE(sentNow("1105").empty());
    }
    if (c.bring.empty() && !c.popup) {
      EXPECT_TRUE(sentNow("121010").empty());
    }
  }
}

TEST_F(PokerTable, ARejoinRestoresTheHandWithoutTheWaitingPlayer) {
  const std::string head =
      join({"1", num(kBet), num(kTable), "12", "0", "1", num(kLan), num(kMe), "4000", "10#23", "3000", "5#18#33", "0"}, E);
  const std::string players =
      join({join({num(kMe), "Me", "29000", "0", "0", "0", "1000"}, E), join({num(kLan), "Lan", "29000", "0", "0", "1", "1000"}, E),
            join({num(kTuan), "Tuan", "50000", "0", "1", "0", "0"}, E)},
           A);
  // Tuan's record has the waiting flag set, so he gets a seat but no cards, and his 50,000 must
  // not count towards a raise.
  receive("3", true, head + D + players);
  ASSERT_NE(scene_->me(), nullptr);
  EXPECT_EQ(scene_->boardCount(), 3);
  EXPECT_EQ(scene_->holeCard(0, 0)->getIndex(), 10);
  EXPECT_FALSE(scene_->holeCard(placeOf(kTuan), 0)->isVisible());
  EXPECT_FALSE(seatOf(kTuan)->getGMUserData().inGame);
  // The record gives 29,000 with 1000 bet in the hand, and the seat shows the difference.
  EXPECT_EQ(seatOf(kLan)->getShownMoney(), 28000);
  // My turn: the waiting player's big stack is no opponent's.
  EXPECT_TRUE(scene_->checkButton()->isVisible());
  EXPECT_EQ(scene_->findMaxCanRaise(), 28000);
}

TEST_F(PokerTable, LeavingAndForceOut) {
  seatedWithTwo();
  // With 0 in the last field the player is gone at once; with 1, as for me below, the leave is
  // only registered and a toast says so.
  receive("1103", true, join({num(kTuan), num(kMe), "0"}, E));
  EXPECT_EQ(seatOf(kTuan), nullptr);
  EXPECT_TRUE(scene_->countdownLabel()->isVisible());  // two are left
  receive("1103", true, join({num(kLan), num(kMe), "0"}, E));
  EXPECT_FALSE(scene_->countdownLabel()->isVisible());
  EXPECT_FALSE(scene_->waitLabel()->isVisible());
  receive("1103", true, join({num(kMe), num(kMe), "1"}, E));
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("register_leave_table"));
  // Being put out by the server takes me to the lobby without a request of my own.
  receive("1116", true, join({num(kMe), "Me", "out", "0", "0", "0"}, E));
  EXPECT_TRUE(onLobby());
}
