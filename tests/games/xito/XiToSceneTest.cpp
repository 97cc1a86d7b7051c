/*
 * Checks the Xi To client at two levels. The parser tests feed hand-built message bodies to the
 * parse functions and read back the resulting fields, with no scene involved. The scene tests seat
 * two opponents beside the signed-in player, push server messages in the order of a hand, and step
 * the harness clock so that delayed effects fall due before they are checked. Each scene test
 * therefore depends on its order of calls: seats first, then the start of the hand, then rounds,
 * bets and the end.
 */
#include "games/xito/XiToScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/poker/AvaPokerComp.h"
#include "games/xito/XiToChooseCardPopup.h"
#include "games/xito/XiToSceneParse.h"
#include "table/GMCard.h"
#include "tests/support/TableClientFixture.h"

namespace parse = XiToSceneParse;

namespace {

// Message bodies nest: D parts the head from the lists, A parts the records of a list and E the
// fields of a record. A '#' inside one field parts cards or player ids.
const std::string E = SEPERATOR_ELEMENT;
const std::string A = SEPERATOR_ARRAY;
const std::string D = SEPERATOR_DIFF_ARRAY;

std::string num(double x) { return GMCommon::doubleToStr(x); }
// Forwards to the fixture's static join, so the plain parser tests can build bodies without a
// fixture object.
std::string join(const std::vector<std::string>& fields, const std::string& separator) {
  return TableClientFixture<XiToScene>::join(fields, separator);
}

}  // namespace

// Turn time loses two seconds and choosing time three, never going below zero: 12000 ms gives 10
// s, 10000 ms gives 7 s. Part seconds are dropped, so 3999 ms leaves 0.999 s and reads as 0. The
// huge value checks the upper limit of 600 s.
TEST(XiToSceneParse, TimingsAndHowABetReads) {
  EXPECT_EQ(parse::turnSeconds(12000), 10);
  EXPECT_EQ(parse::turnSeconds(1500), 0);
  EXPECT_EQ(parse::chooseSeconds(10000), 7);
  EXPECT_EQ(parse::chooseSeconds(3999), 0);  // closes at once
  EXPECT_EQ(parse::chooseSeconds(1e300), 600);

  struct Case {
    int action;
    double roundTotal;
    int shown;
    bool moves;
  };
  // Columns are the action received, the round's total, the action to show and whether money
  // moves. With a total of 0, actions 0 and 1 both read as 2 and move nothing; with a total above
  // 0 they keep their own number and move money. Action 3 moves money even at 0, and -1 passes
  // through without moving any.
  const Case cases[] = {{0, 0, 2, false}, {1, 0, 2, false}, {3, 0, 3, true},  {0, 1000, 0, true},
                        {1, 3000, 1, true}, {2, 0, 2, false}, {-1, 1000, -1, false}};
  for (const Case& c : cases) {
    const parse::BetShown b = parse::betShown(c.action, c.roundTotal);
    EXPECT_EQ(b.action, c.shown) << c.action << " " << c.roundTotal;
    EXPECT_EQ(b.movesMoney, c.moves) << c.action << " " << c.roundTotal;
  }
}

TEST(XiToSceneParse, MessagesInTheirOwnOrder) {
  const parse::Start s = parse::start(join({"7#20", "10000", "12000", "1#2"}, E));
  EXPECT_EQ(s.myCards, "7#20");
  EXPECT_EQ(s.players.size(), 2u);

  const parse::Round r = parse::round(join({"2", "3000"}, E) + D + join({join({"1", "33", "250"}, E), join({"2", "40", "0"}, E)}, A));
  ASSERT_TRUE(r.valid);
  ASSERT_EQ(r.cards.size(), 2u);
  EXPECT_EQ(r.cards[0].handCode, 250);
  // A body without the separator between head and records is marked invalid.
  EXPECT_FALSE(parse::round("1").valid);

  const parse::End e = parse::end(join({"0", "9000"}, E) + D + join({"1", "4000", "29000", "0", "1", "80000", "0", "7#20#33", "250"}, E));
  ASSERT_EQ(e.records.size(), 1u);
  EXPECT_EQ(e.records[0].cards, "7#20#33");
  EXPECT_EQ(e.records[0].handType, 250);
  EXPECT_TRUE(e.records[0].leaves);

  // A player who sat down during the hand waits: not in it.
  const parse::Rejoin j = parse::rejoin(join({"1", "1000", "77", "3", "0", "1", "1", "5000", "7#20", "5000"}, E) + D +
                                        join({join({"1", "Me", "29000", "0", "0", "0", "1000", "20"}, E),
                                              join({"3", "New", "30000", "0", "1", "0", "0", ""}, E)},
                                             A));
  ASSERT_EQ(j.players.size(), 2u);
  EXPECT_TRUE(j.players[0].inHand);
  EXPECT_FALSE(j.players[1].inHand);

  // The player record differs from the rejoin one: an empty field follows the name, so 29000 comes
  // fourth here and third there.
  const parse::TableState t = parse::tableState(join({"77", "1000", "1", "0", "", "3", "1", "2", "5000"}, E) + D +
                                                join({"2", "Lan", "", "29000", "0", "0", "0", "0", "1000", "33#40"}, E) + D + "0");
  ASSERT_TRUE(t.valid);
  EXPECT_EQ(t.pots, "5000");
  EXPECT_EQ(t.players[0].shownText, "33#40");
}

class XiToTable : public TableClientFixture<XiToScene> {
 protected:
  static constexpr double kBet = 1000;
  static constexpr double kLan = 2002;
  static constexpr double kTuan = 3003;

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathPoker, kKeyPoker});
    return all;
  }
  int gameId() const override { return 13; }

  // Needed before handStarts, whose player list names both opponents. Everyone sits with 30000,
  // which the later money checks count from.
  void seatedWithTwo() {
    receive("1100", true, join({num(kTable), num(kBet), "30000", "0", "12", "1"}, E));
    for (double id : {kLan, kTuan}) receive("1106", true, join({num(id), "player_" + num(id), "", "30000"}, E));
  }
  // The default 10000 ms leaves the popup open for 7 s; the 12000 ms turn time becomes 10 s.
  void handStarts(double chooseMs = 10000) {
    receive("1108", true, join({"7#20", num(chooseMs), "12000", num(kMe) + "#" + num(kLan) + "#" + num(kTuan)}, E));
  }
  AvaPokerComp* seatOf(double id) const { return PokerScene::findUserbyID(scene_->seats(), id); }
  // With GM_SHOTS set, the frame is written there as <name>.png.
  void shot(const char* name) {
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/" + name + ".png");
  }
  // Calls straight through the found seat, so the id must already be seated. The result is the
  // first argument of poolCard; my own place is 0.
  int placeOf(double id) const { return seatOf(id)->getIndex(); }
};

TEST_F(XiToTable, TheAnteTheDealAndThePopupTwoSecondsLater) {
  seatedWithTwo();
  handStarts();
  EXPECT_EQ(scene_->nextCall(), 0);
  EXPECT_EQ(scene_->turnSeconds(), 10);
  // The ante is taken as the hand starts: 30000 - 1000 = 29000.
  EXPECT_EQ(seatOf(kLan)->getShownMoney(), 29000);
  harness_->advance(0.6);
  EXPECT_EQ(scene_->poolCard(0, 0)->getIndex(), 7);
  EXPECT_EQ(scene_->poolCard(placeOf(kLan), 1)->getIndex(), 0);  // face down
  EXPECT_TRUE(scene_->poolCard(placeOf(kLan), 1)->isVisible());
  EXPECT_FALSE(scene_->choosePopup()->isVisible());
  // 0.6 + 1.5 = 2.1 s since the start, just past the popup's two-second delay.
  harness_->advance(1.5);
  ASSERT_TRUE(scene_->choosePopup()->isVisible());
  ASSERT_EQ(scene_->centrePots().size(), 1u);
  // Three antes of 1000.
  EXPECT_EQ(scene_->centrePots()[0]->getString(), GMCommon::convertMoney(3000));

  // A tap on a card sends it.
  harness_->advance(0.3);
  shot("xito_choose_card");
  GMCard* second = scene_->choosePopup()->cards()[1];
  tapAt(second->getGMWorldPos().x, second->getGMWorldPos().y);
  EXPECT_EQ(sent("1245").back(), (std::vector<std::string>{num(kTable), "20"}));

  // My own card-shown event dims the other card; Lan's shows his second card.
  receive("1245", true, join({num(kMe), "20", num(kLan)}, E));
  EXPECT_TRUE(scene_->poolCard(0, 0)->getFace()->getColor().r < 255);
  receive("1245", true, join({num(kLan), "33", num(kTuan)}, E));
  EXPECT_EQ(scene_->poolCard(placeOf(kLan), 1)->getIndex(), 33);
}

TEST_F(XiToTable, AShortChooseTimeClosesThePopupAtOnce) {
  seatedWithTwo();
  handStarts(3500);
  // Passes the two-second mark at which the popup is due. 3500 ms less three seconds is 0.5 s,
  // which rounds down to 0, so there is no time to choose.
  harness_->advance(2.1);
  harness_->advance(0.4);
  EXPECT_FALSE(scene_->choosePopup()->isVisible());
  // Closing on time sends no choice on the player's behalf.
  EXPECT_TRUE(sentNow("1245").empty());
}

TEST_F(XiToTable, TheFifthCardIsFaceDownForTheOthersAndTheTableClearsAfterFiveAndAHalfSeconds) {
  seatedWithTwo();
  handStarts();
  // Goes past the popup's two-second delay before the next cards arrive.
  harness_->advance(2.5);
  // Gives three consecutive card numbers to me, Lan and Tuan: deal(40) sends 40, 41 and 42. The
  // pause lets the cards land before they are checked.
  auto deal = [&](int card) {
    receive("1112", true,
            join({num(kLan), "6000"}, E) + D +
                join({join({num(kMe), std::to_string(card), "250"}, E), join({num(kLan), std::to_string(card + 1), "0"}, E),
                      join({num(kTuan), std::to_string(card + 2), "0"}, E)},
                     A));
    harness_->advance(0.6);
  };
  deal(30);
  EXPECT_EQ(scene_->handTypeImage(0)->getName(), "poker_doi.png");
  deal(40);
  EXPECT_EQ(scene_->poolCard(placeOf(kTuan), 3)->getIndex(), 42);
  // Only my record is in this last round, so the others' fifth cards must appear with index 0,
  // face down.
  receive("1112", true, join({num(kLan), "6000"}, E) + D + join({num(kMe), "50", "250"}, E));
  harness_->advance(0.6);
  EXPECT_EQ(scene_->cardsDealt(), 5);
  EXPECT_EQ(scene_->poolCard(0, 4)->getIndex(), 50);
  EXPECT_TRUE(scene_->poolCard(placeOf(kLan), 4)->isVisible());
  EXPECT_EQ(scene_->poolCard(placeOf(kLan), 4)->getIndex(), 0);

  // A check of the opening bet moves no money.
  receive("2000", true, join({num(kLan), "0", "0", "0", "1000", "3000", num(kTuan), "0"}, E));
  harness_->advance(0.6);
  // Action 0 on a round total of 0 is marked as 2, the rule checked in the parser test.
  EXPECT_EQ(scene_->actionMark(placeOf(kLan))->getTag(), 2);
  EXPECT_EQ(seatOf(kLan)->getShownMoney(), 29000);

  receive("1114", true,
          join({"0", "3000"}, E) + D +
              join({join({num(kMe), "2000", "32000", "0", "0", "90000", "0", "7#20#30#40#50", "250"}, E),
                    join({num(kLan), "-1000", "29000", "0", "0", "90000", "", "1#21#31#41#51", "100"}, E)},
                   A));
  harness_->advance(1.2);
  shot("xito_end");
  // 1.2 + 4.1 = 5.3 s after the end, still short of the 5.5 s at which the table clears; the 0.3 s
  // step below crosses it.
  harness_->advance(4.1);
  EXPECT_TRUE(scene_->handEnded());
  EXPECT_EQ(scene_->poolCard(placeOf(kLan), 4)->getIndex(), 51);  // shown at the end
  harness_->advance(0.3);
  EXPECT_FALSE(scene_->handEnded());
  EXPECT_EQ(scene_->cardsDealt(), 0);
  EXPECT_FALSE(scene_->poolCard(0, 0)->isVisible());
  // Clearing the table keeps the final stack: 29000 after the ante plus the pot of 3000.
  EXPECT_EQ(scene_->me()->getShownMoney(), 32000);
}
