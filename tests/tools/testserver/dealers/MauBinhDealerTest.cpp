#include "tools/testserver/dealers/MauBinhDealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "games/phom_maubinh/GMLogicMauBinh.h"
#include "tests/tools/testserver/dealers/RecordingContext.h"

namespace testserver {
namespace {

std::string joinIds(const std::vector<int>& ids) {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : "#") + std::to_string(id);
  return out;
}

// Two hands in dealing order: the player's (a straight flush, a straight and three sevens) and
// the bot's (whatever is left of the first 26 of this deck).
std::vector<int> deck() {
  std::vector<int> d = {2, 3, 4, 5, 6, 14, 15, 16, 17, 18, 20, 33, 46};
  for (int id = 1; id <= 52; ++id)
    if (std::find(d.begin(), d.end(), id) == d.end()) d.push_back(id);
  return d;
}

}  // namespace

TEST(MauBinhDealer, BestArrangementIsNoFoulAndKeepsTheCards) {
  std::vector<int> cards = {1, 14, 27, 40, 13, 26, 39, 52, 12, 25, 2, 3, 4};  // four aces, four kings, ...
  const std::vector<int> best = MauBinhDealer::bestArrangement(cards);
  EXPECT_FALSE(MauBinhDealer::isFoul(best));
  std::vector<int> a = best, b = cards;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  // Chi 1 is a four of a kind: nothing stronger can be made of these cards.
  EXPECT_EQ(GMLogicMauBinh::getInstance()->getChiType(std::vector<int>(best.begin(), best.begin() + 5)).type, 9);
  // A dealt order that is a foul is mended.
  const std::vector<int> foul = {20, 33, 46, 7, 8, 2, 3, 4, 5, 6, 14, 15, 16};
  EXPECT_TRUE(MauBinhDealer::isFoul(foul));
  EXPECT_FALSE(MauBinhDealer::isFoul(MauBinhDealer::bestArrangement(foul)));
}

TEST(MauBinhDealer, ChiMoneyFollowsTheShortRule) {
  MauBinhDealer::Hand strong{{}, {2, 3, 4, 5, 6, 14, 15, 16, 17, 18, 20, 33, 46}};
  MauBinhDealer::Hand weak{{}, {8, 22, 36, 50, 12, 9, 23, 37, 51, 11, 10, 24, 38}};
  MauBinhDealer::Hand special = weak;
  special.special = 9;
  struct Case {
    const char* name;
    const MauBinhDealer::Hand* a;
    bool aFoul;
    const MauBinhDealer::Hand* b;
    bool bFoul;
    int money;
  } cases[] = {
      {"a sweep pays double", &strong, false, &weak, false, 6},
      {"swept", &weak, false, &strong, false, -6},
      {"a foul loses three", &strong, true, &weak, false, -3},
      {"two fouls draw", &strong, true, &weak, true, 0},
      {"a special hand wins six", &special, false, &strong, false, 6},
      {"against a special hand", &strong, false, &special, false, -6},
  };
  for (const Case& c : cases) {
    const auto results = MauBinhDealer::chiResults(*c.a, c.aFoul, *c.b, c.bFoul);
    EXPECT_EQ(MauBinhDealer::chiMoney(results, *c.a, c.aFoul, *c.b, c.bFoul), c.money) << c.name;
  }
}

TEST(MauBinhDealer, ARoundAgainstABotFromTheDealToThePayment) {
  RecordingContext ctx;
  ctx.gameConfig.gameId = 14;
  ctx.gameConfig.json = R"({"game": 14, "arrangeSeconds": 30, "decks": [[)" + [] {
    std::string ids;
    for (int id : deck()) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return ids;
  }() + "]]}";
  ctx.view.gameId = 14;
  ctx.view.id = 77;
  ctx.view.bet = 1000;
  ctx.view.owner = 1001;
  ctx.view.playing = true;
  ctx.view.seats = {{1001, "tester", "", 100000, false, false, true}, {9001, "Bot An", "", 100000, true, false, true}};
  MauBinhDealer dealer(ctx.gameConfig);
  dealer.deal(ctx);

  const std::vector<int> cards = deck();
  const std::vector<int> myHand(cards.begin(), cards.begin() + 13);
  const std::string mine = joinIds(myHand);
  const auto dealt = ctx.of("1108");
  ASSERT_EQ(dealt.size(), 1u) << "bots get no deal message";
  EXPECT_EQ(dealt[0].to, "1001");
  EXPECT_EQ(dealt[0].fields, (Fields{joinIds(myHand), "30000", "0", "1001#9001"}));

  ctx.runUntil(1.5);  // the bot's think time
  ASSERT_EQ(ctx.of("1245").size(), 1u);
  EXPECT_EQ(ctx.of("1245")[0].fields, (Fields{"9001", "1"}));

  // Cards that were not dealt are refused; the dealt ones are confirmed to me and told the others.
  dealer.onCommand(ctx, 1001, {"1245", {"77", "1#2#3#4#5#6#7#8#9#10#11#12#13"}, ""});
  EXPECT_TRUE(ctx.sent.back().refused);
  dealer.onCommand(ctx, 1001, {"121005", {"77", "1", mine}, ""});
  EXPECT_TRUE(ctx.sent.back().refused) << "no special hand";
  dealer.onCommand(ctx, 1001, {"1245", {"77", mine}, ""});
  const auto sortDone = ctx.of("1245");
  ASSERT_EQ(sortDone.size(), 3u);
  EXPECT_EQ(sortDone[1].fields, (Fields{"1001", "0", mine}));
  EXPECT_EQ(sortDone[1].to, "1001");
  EXPECT_EQ(sortDone[2].to, "all but 1001");

  // All done: three comparisons spaced by the client's time for two players plus 1 s, then pay.
  ctx.runUntil(30);
  std::vector<double> compareTimes;
  for (const auto& [cmd, at] : ctx.sentAt)
    if (cmd == "121006") compareTimes.push_back(at);
  ASSERT_EQ(compareTimes.size(), 3u);
  EXPECT_NEAR(compareTimes[1] - compareTimes[0], 2 * 0.924 + 1, 1e-9);
  EXPECT_NEAR(compareTimes[2] - compareTimes[1], 2 * 0.924 + 1, 1e-9);
  ASSERT_EQ(ctx.changes.size(), 2u);
  EXPECT_EQ(ctx.changes[0].second + ctx.changes[1].second, 0) << "what one wins the other pays";
  EXPECT_NE(ctx.changes[0].second, 0);
  const std::string firstChi = ctx.of("121006")[0].fields.at(0);
  EXPECT_NE(firstChi.find("1001\x01" "0\x01" "10\x01" "2#3#4#5#6\x01" "1"), std::string::npos) << "chi 1, my straight flush";
}

}  // namespace testserver
