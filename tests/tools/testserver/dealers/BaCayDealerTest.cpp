/*
 * Plays whole Ba Cay hands against the dealer with a recording context in place of a real table.
 * Commands go in through onCommand, timed steps run when a test moves the clock with runUntil, and
 * the results are read from the context's sent messages, balance changes and view. With the deck
 * fixed, each amount can be worked out by hand. Order matters: stakes, backs, side bets and the
 * pot belong to the 15 seconds of betting, the cards follow, the settlement comes 8 seconds later,
 * and the bank is sold between hands.
 */
#include "tools/testserver/dealers/BaCayDealer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/testserver/dealers/RecordingContext.h"
#include "tools/testserver/dealers/BaCayRules.h"

namespace testserver {
namespace {

constexpr double kUser = 1001;
constexpr double kBanker = 11001;
constexpr double kBot = 11002;

// The banker bot, me and another bot; the deck deals three by three in the hand's order:
// the banker 2, 3, 4 (9 points), me 1, 14, 40 (ace, ace, ace: sáp), the bot 5, 6, 7 (8 points).
class BaCayHand : public testing::Test {
 protected:
  void SetUp() override {
    ctx.gameConfig.gameId = 11;
    ctx.gameConfig.json =
        R"({"game": 11, "betSeconds": 15, "turnSeconds": 8, "decks": [[2, 3, 4, 1, 14, 40, 5, 6, 7]]})";
    ctx.view.gameId = 11;
    ctx.view.id = 77;
    ctx.view.bet = 1000;
    ctx.view.owner = kBanker;
    ctx.view.playing = true;
    // The seats start with the user although the banker leads the hand, so the "banker first"
    // checks cannot pass by seat order alone.
    ctx.view.seats = {{kUser, "tester", "", 100000, false, false, true},
                      {kBanker, "Bot Chương", "", 60000, true, false, true},
                      {kBot, "Bot Ba", "", 50000, true, false, true}};
    dealer = std::make_unique<BaCayDealer>(ctx.gameConfig);
    // Dealing here means that a test body starts at second 0 with the betting open and the start
    // message already recorded.
    dealer->deal(ctx);
  }
  void send(const std::string& cmd, const Fields& fields, double from = kUser) {
    dealer->onCommand(ctx, from, {cmd, fields, ""});
  }
  // Needs at least one recorded message, and refers to the newest one, so read it before sending
  // the next command.
  const RecordingContext::Sent& last() const { return ctx.sent.back(); }

  // Declared before the dealer and therefore destroyed after it.
  RecordingContext ctx;
  std::unique_ptr<BaCayDealer> dealer;
};

}  // namespace

// The expected cap is the smallest of five table bets, the banker's money shared over the other
// players, and the player's own money. With 60000 and 3 players it is 60000 / 2 = 30000, below 5 x
// 10000. The last case has one player, so nobody to share over, and still gives 50000.
TEST(BaCayDealerRules, TheStakeCap) {
  struct Case {
    double bankerMoney;
    int players;
    double own;
    double cap;
  } cases[] = {{60000, 3, 500000, 30000}, {1000000, 3, 500000, 50000}, {1000000, 3, 25000, 25000}, {1e6, 1, 1e6, 50000}};
  for (const Case& c : cases) EXPECT_EQ(BaCayDealer::stakeCap(10000, c.bankerMoney, c.players, c.own), c.cap) << c.bankerMoney;
}

TEST_F(BaCayHand, StakesSideBetsThePotTheDealAndTheSettlement) {
  const auto start = ctx.of("1108");
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].to, "all");
  // The betting time goes out in milliseconds: 15 seconds is "15000".
  EXPECT_EQ(start[0].fields, (Fields{"15000", "0", "11001#1001#11002"})) << "the banker first";

  // Outside (table bet, cap) is refused with a text; the cap here is 60000 / 2 = 30000 > 5000.
  for (const char* amount : {"999", "5001"}) {
    send("2000", {"11", "77", amount});
    EXPECT_TRUE(last().refused) << amount;
    EXPECT_EQ(last().fields[0], "Mức cược từ 1000 đến 5000");
  }
  send("2000", {"11", "77", "5000"});
  EXPECT_EQ(last().to, "all");
  EXPECT_EQ(last().fields, (Fields{"5000", "1001"}));
  send("2000", {"11", "77", "1000"});
  EXPECT_TRUE(last().refused) << "one stake a hand";

  send("50000", {"77", "11002", "1000"});
  EXPECT_EQ(last().to, "1001") << "the backer alone";
  EXPECT_EQ(last().fields, (Fields{"0", "11002", "1000"}));
  send("50000", {"77", "11001", "1000"});
  EXPECT_TRUE(last().refused) << "the banker's hand cannot be backed";

  send("50001", {"77", "1001", "11002", "2000"});
  // The fourth field is the state of the side bet: 1 is agreed here, while a bot's open offer
  // carries 0 and an answer with the wrong amount gets 2.
  EXPECT_EQ(last().fields, (Fields{"0", "1001", "11002", "1", "2000"})) << "a bot takes the offer";
  send("50002", {"77", "1001"});
  EXPECT_EQ(last().to, "all");
  EXPECT_EQ(last().fields, (Fields{"0", "1001"}));

  ctx.runUntil(1.5);  // the bot stakes
  // The three refused stakes are not counted under "2000", which leaves my 5000 and the bot's
  // table bet.
  ASSERT_EQ(ctx.of("2000").size(), 2u);
  EXPECT_EQ(ctx.of("2000")[1].fields, (Fields{"1000", "11002"}));

  ctx.runUntil(15);
  const auto dealt = ctx.of("1112");
  ASSERT_EQ(dealt.size(), 1u) << "only the user gets the deal";
  EXPECT_EQ(dealt[0].to, "1001");
  const std::string body = dealt[0].fields.at(0);
  EXPECT_EQ(body.substr(0, body.find('\x03')), "1#14#40") << "his own cards and nobody else's";
  EXPECT_EQ(body.find("2#3#4"), std::string::npos);

  // Second 22 is one before the turn time ends at 15 + 8 = 23: both bots have shown, but no money
  // may have moved yet.
  ctx.runUntil(14 + 8);
  ASSERT_EQ(ctx.of("1245").size(), 2u) << "the bots turn their cards up";
  EXPECT_TRUE(ctx.changes.empty());
  ctx.runUntil(15 + 8);
  ASSERT_EQ(ctx.changes.size(), 3u);
  double sum = 0;
  for (const auto& [id, change] : ctx.changes) sum += change;
  // Banker: -5000 to me, +1000 from my lost back, +1000 from the bot's stake, so -3000. Bot: -1000
  // stake and -2000 side bet, so -3000. Me: +6000.
  EXPECT_EQ(sum, 0);
  // Sáp beats the banker's 9: stake 5000 and the back on the bot's 8 lost (1000) against the
  // banker; the side bet 2000 won from the bot; the pot (1000, mine alone) comes back.
  EXPECT_EQ(ctx.changes[1], (std::pair<double, double>{kUser, 5000 - 1000 + 2000}));
  EXPECT_EQ(ctx.view.owner, kUser) << "sáp beating the banker takes the bank";

  HandResult result;
  // The same changes added to the opening money: 60000 - 3000, 100000 + 6000 and 50000 - 3000.
  result.players = {{kBanker, -3000, 57000}, {kUser, 6000, 106000}, {kBot, -3000, 47000}};
  result.newOwner = kUser;
  const std::string end = dealer->endOfHand(ctx.view, result).at(0);
  EXPECT_EQ(end.substr(0, end.find('\x03')), "1001\x01" "1001") << "new banker, pot winner";
  EXPECT_NE(end.find("1001\x01" "6000\x01" "106000\x01" "12\x01" "1#14#40\x01" "0\x01" "0"), std::string::npos);
}

TEST_F(BaCayHand, WhoStakesNothingStakesTheTableBetAndALateStakeIsRefused) {
  ctx.runUntil(15);
  const auto stakes = ctx.of("2000");
  ASSERT_EQ(stakes.size(), 2u);
  // The bot staked during the betting, so the stake made for the silent user at the close comes
  // second.
  EXPECT_EQ(stakes[1].fields, (Fields{"1000", "1001"}));
  send("2000", {"11", "77", "2000"});
  EXPECT_TRUE(last().refused);
  send("50002", {"77", "1001"});
  EXPECT_TRUE(last().refused) << "the pot closes with the betting";
}

TEST_F(BaCayHand, ARejoinCarriesTheStateAndOnlyTheViewersCards) {
  send("2000", {"11", "77", "3000"});
  send("50000", {"77", "11002", "1000"});
  ctx.runUntil(15.5);
  const std::string state = dealer->rejoinState(ctx.view, kUser).at(0);
  std::vector<std::string> parts;
  // Splits at 0x03 and keeps empty parts, so that the indexes below stay fixed even when a part
  // has nothing in it.
  for (size_t from = 0;;) {
    const size_t to = state.find('\x03', from);
    parts.push_back(state.substr(from, to == std::string::npos ? std::string::npos : to - from));
    if (to == std::string::npos) break;
    from = to + 1;
  }
  ASSERT_EQ(parts.size(), 6u);
  EXPECT_EQ(parts[0].substr(0, parts[0].find("\x01" "11001")), "1\x01" "1000\x01" "77\x01" "0\x01" "0\x01" "1\x01" "1\x01" "0");
  EXPECT_EQ(parts[2], "11002\x01" "1000");
  // The money is still 100000 beside a stake of 3000: a stake is not taken off before the
  // settlement.
  EXPECT_NE(parts[5].find("1001\x01" "tester\x01" "100000\x01" "0\x01" "3000\x01" "1#14#40"), std::string::npos);
  EXPECT_EQ(parts[5].find("2#3#4"), std::string::npos);
  EXPECT_EQ(parts[5].substr(0, 5), "11001") << "the banker first";
}

TEST_F(BaCayHand, TheBankIsSoldBetweenHandsAndABotBuysIt) {
  ctx.runUntil(30);
  ASSERT_EQ(ctx.view.owner, kUser);
  ctx.view.playing = false;
  ctx.sent.clear();
  send("50003", {"77", "1001"}, kBot);
  EXPECT_TRUE(last().refused) << "only the banker sells";
  send("50003", {"77", "1001"});
  const auto offered = ctx.of("50003");
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].to, "all but 1001");
  // The sale is already recorded when the sell command returns, so the clock need not move.
  const auto sold = ctx.of("50004");
  ASSERT_EQ(sold.size(), 1u);
  EXPECT_EQ(sold[0].fields, (Fields{"0", "1001", "11001", "100000", "60000"}));
  EXPECT_EQ(ctx.view.owner, kBanker);
  send("50004", {"77", "11001", "1001"});
  EXPECT_TRUE(last().refused) << "nothing for sale any more";
}

}  // namespace testserver

namespace testserver {

TEST_F(BaCayHand, ABotOffersASideBetToAUserWhoStakedAndTheUserAccepts) {
  ctx.sent.clear();
  // SetUp has already dealt a hand; its queued steps must go, or they would run among those of the
  // new one.
  ctx.later.clear();
  ctx.gameConfig.json = R"({"game": 11, "botsOffer": true, "decks": [[2, 3, 4, 1, 14, 40, 5, 6, 7]]})";
  dealer = std::make_unique<BaCayDealer>(ctx.gameConfig);
  dealer->deal(ctx);
  send("2000", {"11", "77", "1000"});
  ctx.runUntil(1.1);
  const auto offers = ctx.of("50001");
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].to, "1001");
  EXPECT_EQ(offers[0].fields, (Fields{"0", "11002", "1001", "0", "1000"}));
  send("50001", {"77", "11002", "1001", "2000"});
  EXPECT_EQ(last().fields[3], "2") << "not the amount offered";
  // The wrong amount did not use up the offer, so the right one can still be accepted.
  send("50001", {"77", "11002", "1001", "1000"});
  const auto agreed = ctx.of("50001");
  // In order: the bot's offer, the answer with state 2, then the agreement sent to either side.
  ASSERT_EQ(agreed.size(), 4u);
  EXPECT_EQ(agreed[2].to, "11002");
  EXPECT_EQ(agreed[3].to, "1001");
  EXPECT_EQ(agreed[3].fields, (Fields{"0", "11002", "1001", "1", "1000"}));
}

}  // namespace testserver
