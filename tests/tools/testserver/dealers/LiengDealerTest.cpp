/*
 * Checks the Liêng rules and dealer from the bottom up. The first tests call the plain rule
 * functions, which turn three cards into a comparable code and stakes into money changes. Next
 * come the dealer's betting decisions, fed with hand-made players. The last two tests run a whole
 * dealer against a RecordingContext: deal() starts the game, commands, time-outs or a bot's turn
 * drive it, and the recorded messages, turns and money changes are compared with expected ones.
 * Within those two the order of steps matters, as each bet builds on the stakes before it.
 */
#include "tools/testserver/dealers/LiengDealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "tests/tools/testserver/dealers/RecordingContext.h"
#include "tools/testserver/dealers/LiengRules.h"

namespace testserver {
namespace {

// Numbers run from 1 (ace) to 13 (king) and suits from 0 to 3, which gives the ids 1 to 52: id(13,
// 1) is 26 and id(1, 2) is 27.
int id(int number, int suit) { return suit * 13 + number; }

}  // namespace

TEST(LiengRules, EveryHandCountsAsTheWrittenRulesSay) {
  // Worked out by hand from the rules: sáp 13 numbers x C(4,3) suits; liêng 12 rows (A-2-3 to
  // Q-K-A) x 4^3 suits; ảnh C(12,3) face-card hands less the 12 face sáp and the 64 J-Q-K rows.
  std::map<std::string, int> count;
  std::map<int, int> points;
  // Indexed by kind, from 0 (points) to 3 (sáp). The start values lie outside the range of codes,
  // so the first hand of a kind replaces them.
  int lowest[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30}, highest[4] = {-1, -1, -1, -1};
  // a < b < c visits each set of three cards once: 52 x 51 x 50 / 6 = 22,100 hands.
  for (int a = 1; a <= 52; ++a)
    for (int b = a + 1; b <= 52; ++b)
      for (int c = b + 1; c <= 52; ++c) {
        const int code = lieng::code({a, b, c});
        // The thresholds are tried from the top down, because a sáp code such as 10002 passes the
        // lower ones too.
        const int kind = code >= lieng::kSap ? 3 : code >= lieng::kLieng ? 2 : code >= lieng::kAnh ? 1 : 0;
        ++count[kind == 3 ? "sap" : kind == 2 ? "lieng" : kind == 1 ? "anh" : "points"];
        if (kind == 0) ++points[code];
        lowest[kind] = std::min(lowest[kind], code);
        highest[kind] = std::max(highest[kind], code);
      }
  EXPECT_EQ(count["sap"], 52);
  EXPECT_EQ(count["lieng"], 768);
  EXPECT_EQ(count["anh"], 144);
  EXPECT_EQ(count["points"], 22100 - 52 - 768 - 144);
  // Each kind beats every hand of the kinds below it.
  for (int k = 1; k < 4; ++k) EXPECT_GT(lowest[k], highest[k - 1]) << k;
  EXPECT_EQ(lowest[0], 0);
  EXPECT_EQ(highest[0], 9);
  // A row's code is 100 plus its top number. The ace counts 14 after a king but 1 before a two,
  // hence 114 for Q-K-A and 103 for A-2-3.
  EXPECT_EQ(lowest[2], 103);
  EXPECT_EQ(highest[2], 114);
  EXPECT_EQ(lowest[3], 10002);
  EXPECT_EQ(highest[3], 10014);
  int sum = 0;
  for (const auto& [p, n] : points) sum += n;
  EXPECT_EQ(sum, count["points"]);
}

TEST(LiengRules, HandCodes) {
  struct Case {
    const char* name;
    lieng::Hand hand;
    int code;
  } cases[] = {
      {"three aces top the sáp", {id(1, 0), id(1, 1), id(1, 2)}, 10014},
      {"three twos", {id(2, 0), id(2, 1), id(2, 3)}, 10002},
      {"Q-K-A is the top row", {id(12, 0), id(13, 1), id(1, 2)}, 114},
      {"A-2-3 the lowest", {id(3, 0), id(1, 1), id(2, 2)}, 103},
      {"K-A-2 is no row", {id(13, 0), id(1, 1), id(2, 2)}, 3},
      {"J-Q-K is a row, not ảnh", {id(11, 0), id(12, 1), id(13, 2)}, 113},
      {"three face cards", {id(11, 0), id(11, 1), id(13, 2)}, 10},
      {"points modulo 10", {id(9, 0), id(8, 1), id(13, 2)}, 7},
      {"a ten and two faces make 0", {id(10, 0), id(12, 1), id(13, 2)}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lieng::code(c.hand), c.code) << c.name;
}

TEST(LiengRules, PotsAndSplits) {
  using S = lieng::Stake;
  struct Case {
    const char* name;
    // A stake is the player, what he put in, whether he folded and his hand's code. A folded hand
    // wins nothing, even with the best code.
    std::vector<S> stakes;
    // Net results in the order of the stakes: winnings less what was put in. In the odd split the
    // pot of 3,003 divides into 1,502 and 1,501, which leaves 501 and 500.
    std::vector<double> changes;
  } cases[] = {
      {"the best hand takes all", {{1, 5000, false, 7}, {2, 5000, false, 9}, {3, 1000, true, 10000}}, {-5000, 6000, -1000}},
      {"equal codes split", {{1, 3000, false, 9}, {2, 3000, false, 9}, {3, 3000, false, 1}}, {1500, 1500, -3000}},
      {"an odd split leaves its remainder with the first", {{1, 1001, false, 9}, {2, 1001, false, 9}, {3, 1001, false, 1}},
       {501, 500, -1001}},
      {"a stake nobody matched goes back", {{1, 1000, false, 9}, {2, 1000, false, 1}, {3, 1500, false, 0}}, {2000, -1000, -1000}},
          // The short all-in wins only what each other put in up to his own stake; the next best
      // hand takes the layer above it.
      {"a short all-in wins its layer", {{1, 2000, false, 10000}, {2, 8000, false, 5}, {3, 8000, false, 3}}, {4000, 4000, -8000}},
      {"the last one standing", {{1, 1000, true, 10000}, {2, 4000, false, 0}}, {-1000, 1000}},
  };
  for (const Case& c : cases) {
    // For the short all-in, the lowest layer is 3 x 2,000 = 6,000 and gives player 1 a gain of
    // 4,000. The layer above, 2 x 6,000 = 12,000, goes to player 2, who had put in 8,000.
    const auto changes = lieng::settle(c.stakes);
    ASSERT_EQ(changes.size(), c.changes.size()) << c.name;
    double sum = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].second, c.changes[i]) << c.name << " #" << i;
      sum += changes[i].second;
    }
    EXPECT_EQ(sum, 0) << c.name;
  }
}

TEST(LiengDealer, ActionsAndTheEndOfTheBetting) {
  using P = LiengDealer::Player;
  P rich;
  rich.money = 20000;
  rich.total = 1000;
  P poor;
  // The money still includes what is already staked, so this player can add only 3,000 - 1,000 =
  // 2,000.
  poor.money = 3000;
  poor.total = 1000;
  struct Case {
    const char* name;
    const P* p;
    // The amount is the raise on top of the call, not the whole payment; a negative one folds.
    double highest, amount, put;
    // -1 is a fold, 0 a yield or a call, 1 a raise and 3 an all-in.
    int type;
  } cases[] = {
      {"a yield puts nothing", &rich, 1000, 0, 0, 0},
      {"a call matches the largest bet", &rich, 5000, 0, 4000, 0},
      {"a raise adds the call and the raise", &rich, 5000, 2000, 6000, 1},
      {"a short call goes all in", &poor, 5000, 0, 2000, 3},
      {"a raise over the purse goes all in", &poor, 1000, 9000, 2000, 3},
      {"a fold", &rich, 5000, -1, 0, -1},
  };
  for (const Case& c : cases) {
    const LiengDealer::Action a = LiengDealer::actionOf(*c.p, c.highest, c.amount);
    EXPECT_EQ(a.put, c.put) << c.name;
    EXPECT_EQ(a.type, c.type) << c.name;
  }
  auto player = [](double total, bool acted, bool folded = false, bool allIn = false) {
    P p;
    p.total = total;
    p.acted = acted;
    p.folded = folded;
    p.allIn = allIn;
    return p;
  };
  // Equal stakes are not enough: after the ante everyone is level, yet each player must still get
  // his turn.
  EXPECT_FALSE(LiengDealer::bettingOver({player(1000, true), player(1000, false)}, 1000)) << "one still to act";
  EXPECT_TRUE(LiengDealer::bettingOver({player(1000, true), player(1000, true)}, 1000));
  EXPECT_FALSE(LiengDealer::bettingOver({player(1000, true), player(3000, true)}, 3000)) << "not matched";
  EXPECT_TRUE(LiengDealer::bettingOver({player(1000, true, true), player(3000, true)}, 3000)) << "one left";
  // An all-in player has nothing to add, so his 2,000 need not reach the 3,000.
  EXPECT_TRUE(LiengDealer::bettingOver({player(2000, true, false, true), player(3000, true)}, 3000)) << "all in";
}

TEST(LiengDealer, AGameFromTheAnteToThePayment) {
  RecordingContext ctx;
  ctx.view.id = 40;
  ctx.view.bet = 1000;
  for (double user : {1001.0, 2002.0, 3003.0}) {
    TableSeat s;
    s.id = user;
    // After the ante 3003 has 1,500 left, few enough to force him all in later.
    s.money = user == 3003 ? 2500 : 50000;
    s.inHand = true;
    ctx.view.seats.push_back(s);
  }
  // 1001: Q-K-A (114); 2002: three fives (10005); 3003: 7 points.
  std::vector<int> deck{id(12, 0), id(13, 1), id(1, 2), id(5, 0), id(5, 1), id(5, 2), id(3, 0), id(4, 1), id(10, 2)};
  // The first nine cards fix the hands, three in a row for each seat; the other 43 complete the
  // deck without repeating a card.
  for (int c = 1; c <= 52; ++c)
    if (std::find(deck.begin(), deck.end(), c) == deck.end()) deck.push_back(c);
  std::string decks = "[";
  for (size_t i = 0; i < deck.size(); ++i) decks += (i ? "," : "") + std::to_string(deck[i]);
  ctx.gameConfig.json = "{\"decks\": [" + decks + "]]}";
  LiengDealer dealer(ctx.gameConfig);
  dealer.deal(ctx);
  const auto starts = ctx.of("1108");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].to, "1001");
  EXPECT_EQ(starts[0].fields[1], joinWith({std::to_string(deck[0]), std::to_string(deck[1]), std::to_string(deck[2])}, '#'));
  EXPECT_EQ(starts[0].fields[2], "114");
  EXPECT_EQ(starts[1].fields[2], "10005");
  EXPECT_EQ(starts[0].fields[4], "1001#2002#3003");
  EXPECT_EQ(ctx.turns.back().first, 1001);

  // Passes a request to the dealer as if the user's client had sent it. In a "2000" the second
  // field is the table and the third the amount.
  auto request = [&](double user, const std::string& cmd, const Fields& fields) {
    wire::Message m;
    m.cmd = cmd;
    m.fields = fields;
    dealer.onCommand(ctx, user, m);
  };
  // Out of turn: refused.
  request(2002, "2000", {"9", "40", "0"});
  EXPECT_TRUE(ctx.sent.back().refused);
  // 1001 raises 2,000: puts 2,000 in; 2002 has 2,000 to match.
  request(1001, "2000", {"9", "40", "2000"});
  auto bets = ctx.of("2000");
  ASSERT_EQ(bets.size(), 1u);
  // Among the fields: 2,000 put in, type 1, his total of 3,000, the pot of 3 x 1,000 + 2,000 =
  // 5,000, then the next player and the 2,000 he must match.
  EXPECT_EQ(bets[0].fields, (Fields{"1001", "2000", "1000", "1", "3000", "5000", "2002", "2000", "1"}));
  // 2002 raises 1,000 more: 3,000 in.
  request(2002, "2000", {"9", "40", "1000"});
  EXPECT_EQ(ctx.of("2000").back().fields[1], "3000");
  // 3003 cannot pay 3,000 more: all in with his 1,500.
  request(3003, "2000", {"9", "40", "0"});
  EXPECT_EQ(ctx.of("2000").back().fields[3], "3");
  // 1001 has already acted, but his 3,000 is below the 4,000 of 2002, so the turn returns to him.
  EXPECT_EQ(ctx.of("2000").back().fields[6], "1001");
  // Cards turned: twice at most, only one's own, at its place.
  request(1001, "1245", {"40", std::to_string(deck[0]), "0"});
  request(1001, "1245", {"40", std::to_string(deck[0]), "0"});
  // deck[5] was dealt to 2002, whose cards are deck[3] to deck[5].
  request(1001, "1245", {"40", std::to_string(deck[5]), "2"});
  request(1001, "1245", {"40", std::to_string(deck[2]), "2"});
  request(1001, "1245", {"40", std::to_string(deck[1]), "1"});
  EXPECT_EQ(ctx.of("1245").size(), 2u);
  EXPECT_EQ(ctx.of("1245")[0].fields, (Fields{"1001", std::to_string(deck[0]), "0"}));
  EXPECT_EQ(ctx.of("1245")[0].to, "all");
  // 1001 calls the 1,000 left: every live player matched, the game ends with no "2000".
  const size_t before = ctx.of("2000").size();
  request(1001, "2000", {"9", "40", "0"});
  EXPECT_EQ(ctx.of("2000").size(), before);
  ASSERT_EQ(ctx.changes.size(), 3u);
  // 2002's sáp takes both layers: 2,500 from each, then the 1,500 more from 1001.
  EXPECT_EQ(ctx.changes[0], (std::pair<double, double>{1001, -4000}));
  // The pot is 3 x 2,500 + 2 x 1,500 = 10,500; less his own 4,000 that leaves 6,500.
  EXPECT_EQ(ctx.changes[1], (std::pair<double, double>{2002, 6500}));
  EXPECT_EQ(ctx.changes[2], (std::pair<double, double>{3003, -2500}));

  HandResult result;
  for (const auto& [user, change] : ctx.changes) result.players.push_back({user, change, 1000, false, false});
  const std::string end = dealer.endOfHand(ctx.view, result)[0];
  // Keeps empty pieces, so that a blank field does not shift the indexes used below.
  const auto parts = [](const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char ch : s) {
      if (ch == sep) out.emplace_back();
      else out.back().push_back(ch);
    }
    return out;
  };
  const auto head = parts(parts(end, '\x03')[0], '\x01');
  EXPECT_EQ(head[1], "1001");  // the ending action: 1001's call of 1,000
  EXPECT_EQ(head[2], "1000");
  EXPECT_EQ(head[5], "10500");
  const auto records = parts(parts(end, '\x03')[1], '\x02');
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(parts(records[1], '\x01')[7], "10005");
}

TEST(LiengDealer, TimeOutsYieldOrFoldAndBotsPlay) {
  RecordingContext ctx;
  ctx.view.bet = 1000;
  for (double user : {1001.0, 9101.0}) {
    TableSeat s;
    s.id = user;
    s.money = 50000;
    s.inHand = true;
    s.bot = user > 9000;
    ctx.view.seats.push_back(s);
  }
  // No deck is configured, so the bot's cards are not fixed here and the checks below allow for
  // either course of the game.
  LiengDealer dealer(ctx.gameConfig);
  dealer.deal(ctx);
  ASSERT_EQ(ctx.turns.back().first, 1001);
  dealer.onTurnTimeout(ctx, 1001);
  ASSERT_EQ(ctx.of("2000").size(), 1u);
  EXPECT_EQ(ctx.of("2000")[0].fields[3], "0");  // nobody raised: a yield
  EXPECT_EQ(ctx.turns.back().first, 9101);
  dealer.onBotTurn(ctx, 9101);
  // The bot acted: the game went on or ended; money changes always sum to zero.
  if (!ctx.changes.empty()) {
    double sum = 0;
    for (const auto& c : ctx.changes) sum += c.second;
    EXPECT_EQ(sum, 0);
  } else {
    EXPECT_EQ(ctx.turns.back().first, 1001);
    dealer.onTurnTimeout(ctx, 1001);  // a raise to match: the time-out folds
    ASSERT_FALSE(ctx.changes.empty());
    // He loses just his ante: the part of the bot's raise that nobody matched goes back to the
    // bot.
    EXPECT_EQ(ctx.changes[0].second, -1000);
  }
}

}  // namespace testserver
