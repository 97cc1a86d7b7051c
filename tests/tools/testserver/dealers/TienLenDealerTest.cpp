/*
 * Tests TienLenDealer's static rules row by row: what a loser pays, what a chop is worth, which
 * dealt hands win outright and what a bot plays. The last test deals two fixed hands on a
 * RecordingContext and plays a four of a kind on a pair of 2s through onCommand, to see that the
 * chop is told with the play itself.
 */
#include "tools/testserver/dealers/TienLenDealer.h"

#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/tools/testserver/dealers/RecordingContext.h"

namespace testserver {
namespace {

std::vector<int> cards(const char* diagram) { return diagram::ids(diagram); }
std::string shown(const std::vector<int>& ids) { return diagram::ofIds(ids, diagram::kSwappedOrder); }

TEST(TienLenDealer, MoneyOfAPlayedOutHandAndOfChops) {
  EXPECT_EQ(TienLenDealer::lossOf(1000, 0), 0);
  EXPECT_EQ(TienLenDealer::lossOf(1000, 5), 5000);
  EXPECT_EQ(TienLenDealer::lossOf(1000, 12), 12000);
  EXPECT_EQ(TienLenDealer::lossOf(1000, 13), 26000);  // never played: doubled
  struct Row {
    const char* play;
    const char* table;
    double amount;
  };
  // The price is twice the bet for each 2 beaten: 2000 for one, 4000 for a pair, whichever kind of
  // chop does it.
  const Row rows[] = {
      {"5♠ 5♦ 6♠ 6♦ 7♣ 7♦", "2♥", 2000},        // three pairs on a 2
      {"9♠ 9♣ 9♦ 9♥", "2♥ 2♠", 4000},           // four of a kind on a pair of 2s
      {"5♠ 5♦ 6♠ 6♦ 7♣ 7♦ 8♠ 8♦", "2♥ 2♠", 4000},
      {"9♠ 9♣ 9♦ 9♥", "8♠ 8♣ 8♦ 8♥", 0},        // no 2 beaten
      {"2♥", "2♠", 0},                           // a 2 on a 2 is no chop
      {"5♠ 5♦ 6♠ 6♦ 7♣ 7♦", "", 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(TienLenDealer::chopAmount(1000, cards(row.play), cards(row.table)), row.amount) << row.play;
}

TEST(TienLenDealer, InstantWinsOfADealtHand) {
  struct Row {
    const char* hand;
    int type;
  };
  // Type 7 is a run from 3 to ace, 8 four 2s, 9 six pairs, 10 five pairs in a row, 11 four 3s and
  // 0 no instant win. The seventh hand stops at the king, and its 2s do not stand in for the ace.
  const Row rows[] = {
      {"3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠", 7},
      {"2♠ 2♣ 2♦ 2♥ 3♠ 5♦ 7♥ 9♣ J♠ K♦ A♥ 4♣ 6♠", 8},
      {"3♠ 3♣ 5♦ 5♥ 7♠ 7♣ 9♦ 9♥ J♠ J♣ K♦ K♥ 2♠", 9},
      {"3♠ 3♣ 4♦ 4♥ 5♠ 5♣ 6♦ 6♥ 7♠ 7♣ 9♦ J♥ 2♠", 10},
      {"3♠ 3♣ 4♦ 4♥ 5♠ 5♣ 6♦ 6♥ 7♠ 7♣ 9♦ 9♥ 2♠", 9},  // six pairs come before the run
      {"3♠ 3♣ 3♦ 3♥ 5♠ 7♣ 9♦ J♥ K♠ A♣ 2♦ 4♥ 6♦", 11},
      {"3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ 2♣ 2♠", 0},
      {"3♠ 4♦", 0},
  };
  for (const Row& row : rows) EXPECT_EQ(TienLenDealer::instantWin(cards(row.hand)), row.type) << row.hand;
}

TEST(TienLenDealer, BotsLeadTheirLowestCardAndBeatWithTheLowestPlay) {
  struct Row {
    const char* hand;
    const char* table;
    bool lead;
    const char* move;
  };
  // A pair is answered with a pair: on the 8s the bot gives its 9s and keeps the kings.
  const Row rows[] = {
      {"K♥ 4♦ 3♣ 9♠", "", true, "3♣"},
      {"K♥ 4♦ 3♣ 9♠", "8♥", false, "9♠"},
      {"K♥ 4♦ 3♣ 9♠", "A♥", false, ""},  // nothing beats: a pass
      {"K♥ K♠ 4♦ 9♠ 9♦", "8♠ 8♣", false, "9♠ 9♦"},
      {"6♠ 6♣ 6♦ 6♥ 4♦", "2♥", false, "6♠ 6♣ 6♦ 6♥"},  // a four chops the 2
      {"", "", true, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(shown(TienLenDealer::botMove(cards(row.hand), cards(row.table), row.lead)), row.move) << row.hand;
}

}  // namespace
}  // namespace testserver

namespace testserver {
namespace {

// Scripted hands in the config are JSON arrays, while idsText joins the same ids with '#' as
// commands do.
std::string idsJson(const char* diagram) {
  std::string out;
  for (int id : diagram::ids(diagram)) out += (out.empty() ? "" : ",") + std::to_string(id);
  return "[" + out + "]";
}

std::string idsText(const char* diagram) {
  std::string out;
  for (int id : diagram::ids(diagram)) out += (out.empty() ? "" : "#") + std::to_string(id);
  return out;
}

TEST(TienLenDealer, AChopOnATableTwoMovesMoneyAtOnce) {
  RecordingContext ctx;
  ctx.view.gameId = 5;
  ctx.view.id = 77;
  ctx.view.bet = 1000;
  ctx.view.playing = true;
  for (double id : {1001.0, 1002.0}) {
    TableSeat seat;
    seat.id = id;
    seat.inHand = true;
    ctx.view.seats.push_back(seat);
  }
  // Neither hand is an instant win: the first has no 9, so it does not run from 3 to ace, and the
  // second has no ace.
  ctx.gameConfig.json = R"({"game": 5, "hands": [)" + idsJson("3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 10♠ J♠ Q♠ K♠ A♠ 2♥ 2♦") + "," +
                        idsJson("9♠ 9♣ 9♦ 9♥ 3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 10♣ J♣ K♣") + "]}";
  TienLenDealer dealer(ctx.gameConfig);
  dealer.deal(ctx);
  ASSERT_EQ(ctx.turnUser, 1001);  // the 3 of spades leads
  dealer.onCommand(ctx, 1001, wire::Message{"1104", {"5", "77", idsText("2♥ 2♦")}, ""});
  ASSERT_EQ(ctx.turnUser, 1002);
  // A four chops the pair of 2s: the chop fields follow the play (the chopped, the chopper, bet x 2
  // for each 2, kind 0).
  dealer.onCommand(ctx, 1002, wire::Message{"1104", {"5", "77", idsText("9♠ 9♣ 9♦ 9♥")}, ""});
  // Refused plays are left out by of, so two entries mean that both were accepted.
  const auto turns = ctx.of("1104");
  ASSERT_EQ(turns.size(), 2u);
  // The amount is 1000 * 2 * 2 = 4000. RecordingContext keeps no list of moveMoney calls, so the
  // chop shows only in the last four fields.
  const Fields chop = {"1002", "1001", idsText("9♠ 9♣ 9♦ 9♥"), "0", "0", "0", "1001", "1002", "4000", "0"};
  EXPECT_EQ(turns[1].fields, chop);
}

}  // namespace
}  // namespace testserver
