/*
 * Tests SamDealer's static rules for money and bot moves, then whole hands on a RecordingContext.
 * The fixture seats two bots and a person, writes fixed hands into the config and deals; a test
 * then moves the clock with runUntil, sends commands and reads back what was sent. Order matters:
 * the config needs its hands before the dealer is built, and no card can be played until the
 * declaration window has closed.
 */
#include "tools/testserver/dealers/SamDealer.h"

#include <gtest/gtest.h>

#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/tools/testserver/dealers/RecordingContext.h"

namespace testserver {
namespace {

std::vector<int> cards(const char* diagram) { return diagram::ids(diagram); }
std::string shown(const std::vector<int>& ids) { return diagram::ofIds(ids, diagram::kSwappedOrder); }
// The comma goes before each id but the first, and no cards give [].
std::string json(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
  return "[" + out + "]";
}

TEST(SamDealer, MoneyOfAPlayedOutHand) {
  EXPECT_EQ(SamDealer::lossOf(1000, 0), 0);
  EXPECT_EQ(SamDealer::lossOf(1000, 4), 4000);
  EXPECT_EQ(SamDealer::lossOf(1000, 9), 9000);
  EXPECT_EQ(SamDealer::lossOf(1000, 10), 15000);  // never played: more
  EXPECT_EQ(SamDealer::samStake(1000), 20000);
  using Changes = std::vector<std::pair<double, double>>;
  // Pairs of player id and cards left.
  const std::vector<std::pair<double, int>> players = {{1, 0}, {2, 3}, {3, 10}};
  struct Row {
    const char* name;
    double winner, declarer;
    Changes changes;
  };
  // A declaration replaces the count of cards: player 2 pays 20000 for three cards just as player
  // 3 does for ten. A beaten declarer pays that stake for each of the two others, and the winner
  // takes all 40000, so player 1 gets 0. A declarer of 0 means nobody declared.
  const Row rows[] = {
      {"played out", 1, 0, {{1, 18000}, {2, -3000}, {3, -15000}}},
      {"Sam made", 1, 1, {{1, 40000}, {2, -20000}, {3, -20000}}},
      {"declarer beaten", 2, 3, {{2, 40000}, {1, 0}, {3, -40000}}},
  };
  for (const Row& row : rows) EXPECT_EQ(SamDealer::changesOf(players, row.winner, row.declarer, 1000), row.changes) << row.name;
}

TEST(SamDealer, BotsLeadTheirLowestCardAndBeatWithTheLowestPlay) {
  struct Row {
    const char* hand;
    const char* table;
    bool lead;
    const char* move;
  };
  // An empty move is a pass. In a run the 2 counts low, so 5-6-7 beats 2-3-4, though a lone 2 is
  // above the king.
  const Row rows[] = {
      {"K♥ 4♦ A♣ 2♠", "", true, "4♦"},
      {"K♥ 4♦ A♣ 2♠", "Q♥", false, "K♥"},
      {"K♥ 4♦ 9♣", "9♥", false, "K♥"},  // suits never beat in Sam
      {"K♥ 4♦ 3♣", "2♥", false, ""},
      {"6♠ 6♣ 6♦ 6♥ 4♦", "2♥", false, "6♠ 6♣ 6♦ 6♥"},
      {"5♠ 6♣ 7♦ K♥", "2♠ 3♦ 4♥", false, "5♠ 6♣ 7♦"},
      {"", "", true, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(shown(SamDealer::botMove(cards(row.hand), cards(row.table), row.lead)), row.move) << row.hand;
}

// Three players: a bot that declares, me, and a bot that declines; scripted hands.
class SamDealerHand : public testing::Test {
 protected:
  void SetUp() override {
    ctx.gameConfig.gameId = 37;
    ctx.view.gameId = 37;
    ctx.view.id = 77;
    ctx.view.bet = 1000;
    ctx.view.playing = true;
    ctx.view.owner = 1001;
    // Seat order decides who gets which scripted hand: the first list goes to 9001, the second to
    // me, the third to 9002.
    for (double id : {9001.0, 1001.0, 9002.0}) {
      TableSeat seat;
      seat.id = id;
      seat.name = "p" + num(id);
      seat.bot = id != 1001;
      seat.inHand = true;
      seat.money = 1000000;
      ctx.view.seats.push_back(seat);
    }
  }
  // The script is written before the dealer is built from the config, and deal opens the window at
  // once.
  std::unique_ptr<SamDealer> dealer(double declarer) {
    ctx.gameConfig.json = R"({"game": 37, "declareMs": 8000, "declarer": )" + num(declarer) + R"(, "hands": [)" +
                          json(cards(kDeclarer)) + "," + json(cards(kMine)) + "," + json(cards(kOther)) + "]}";
    auto d = std::make_unique<SamDealer>(ctx.gameConfig);
    d->deal(ctx);
    return d;
  }
  void playMine(SamDealer& d, const char* play) {
    std::string ids;
    for (int id : cards(play)) ids += (ids.empty() ? "" : "#") + std::to_string(id);
    d.onCommand(ctx, 1001, wire::Message{"1104", {"37", "77", ids}, ""});
  }
  // Counted here because ctx.of leaves refused messages out.
  size_t refusals(const std::string& cmd) const {
    size_t n = 0;
    for (const auto& s : ctx.sent) n += s.refused && s.cmd == cmd;
    return n;
  }

  static constexpr const char* kDeclarer = "3♠ 4♣ 5♦ 6♥ 7♠ 8♣ 9♦ 10♥ J♠ Q♦";
  static constexpr const char* kMine = "A♠ A♣ K♦ K♥ Q♠ Q♣ J♦ J♥ 10♠ 2♥";
  static constexpr const char* kOther = "3♣ 4♦ 5♥ 6♠ 7♣ 8♦ 9♥ 10♣ J♣ K♠";
  RecordingContext ctx;
};

TEST_F(SamDealerHand, ABeatenDeclarerPaysForTheTable) {
  auto d = dealer(9001);
  const auto deals = ctx.of("1112");
  ASSERT_EQ(deals.size(), 3u);
  EXPECT_EQ(deals[1].to, "1001");
  EXPECT_EQ(deals[1].fields[0], "9001");  // the holder of the 3 of spades
  EXPECT_EQ(deals[1].fields[2], "8000");
  EXPECT_EQ(deals[1].fields[3], "9001#1001#9002");
  EXPECT_EQ(ctx.turnUser, 0);
  // No play while the window is open.
  playMine(*d, "10♠");
  EXPECT_EQ(refusals("1104"), 1u);
  // The bots answer after their think delay: the scripted one declares and leads.
  ctx.runUntil(1);
  const auto window = ctx.of("1131");
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0].fields, (Fields{"1", "9001"}));
  EXPECT_EQ(ctx.turnUser, 9001);
  EXPECT_EQ(ctx.turnSeconds, 25);
  // A late answer is refused.
  d->onCommand(ctx, 1001, wire::Message{"1131", {"77", "1"}, ""});
  EXPECT_EQ(refusals("1131"), 1u);
  // startTurn is only recorded here, so the test calls the bot's turn itself.
  d->onBotTurn(ctx, 9001);
  ASSERT_EQ(ctx.of("1104").size(), 1u);
  EXPECT_EQ(ctx.of("1104")[0].fields[2], std::to_string(cards("3♠")[0]));
  // I beat his play: the hand ends at once, told by "1114" alone.
  playMine(*d, "10♠");
  EXPECT_EQ(ctx.of("1104").size(), 1u);
  const std::vector<std::pair<double, double>> expected = {{1001, 40000}, {9001, -40000}, {9002, 0}};
  EXPECT_EQ(ctx.changes, expected);
  HandResult result;
  for (const auto& [id, change] : ctx.changes) result.players.push_back({id, change, 0, false, false});
  const Fields end = d->endOfHand(ctx.view, result);
  ASSERT_EQ(end.size(), 1u);
  // Records are parted by \x03, and the winner's comes first.
  const std::string head = end[0].substr(0, end[0].find('\x03'));
  EXPECT_EQ(head, item({"1001", "0", "", std::to_string(cards("10♠")[0]), "-1"}));
}

TEST_F(SamDealerHand, TheWindowClosesAtItsTimeOrAtTheFirstDeclaration) {
  auto d = dealer(0);  // every bot declines
  // Both bots declined at second 1, but the window waits for my answer or the full 8000 ms.
  ctx.runUntil(2);
  EXPECT_TRUE(ctx.of("1131").empty());  // I have not answered
  ctx.runUntil(8);
  ASSERT_EQ(ctx.of("1131").size(), 1u);
  EXPECT_EQ(ctx.of("1131")[0].fields, (Fields{"0", "9001"}));

  // The next hand: I declare, which closes the window at once, and lead.
  ctx.sent.clear();
  ctx.view.hands = 1;
  d->deal(ctx);
  // The clock still stands at 8, so the bots' answers, due at 9, play no part.
  d->onCommand(ctx, 1001, wire::Message{"1131", {"77", "1"}, ""});
  ASSERT_EQ(ctx.of("1131").size(), 1u);
  EXPECT_EQ(ctx.of("1131")[0].fields, (Fields{"1", "1001"}));
  // The rejoin tells the declaration and the turn time left.
  ctx.view.now = ctx.clock + 12.5;
  const Fields rejoin = d->rejoinState(ctx.view, 1001);
  const std::string head = rejoin[0].substr(0, rejoin[0].find('\x03'));
  const auto fields = wire::parseValue(std::string("3\x04") + head).fields;
  ASSERT_EQ(fields.size(), 12u);
  EXPECT_EQ(fields[9], "1");
  EXPECT_EQ(fields[10], "1001");
  EXPECT_EQ(fields[11], "12500");
}

}  // namespace
}  // namespace testserver
