/*
 * Tests the two card mini-games at two levels: hand ranking, quotes and settings as plain function
 * calls, and whole rounds played through a logged-in client. The round tests share one stack of
 * server, sessions, account book and client, and compare what the replies say with what the book
 * and the pots hold afterwards. A fixed seed makes the draws repeatable, so loops that wait for a
 * win or a jackpot hand behave the same on each run. The poker hands use card ids from 1, while
 * the higher-or-lower game counts its cards from 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/tools/testserver/RawClient.h"
#include "tools/testserver/rounds/CaoThapRounds.h"
#include "tools/testserver/rounds/MiniPokerRounds.h"
#include "tools/testserver/dealers/PokerHands.h"

namespace testserver {
namespace {

using PokerHands::Category;

// Card ids 1..52 from a rank ('2' = 0 .. ace = 12) and a suit 0..3.
int card(int rank, int suit) { return 4 * rank + suit + 1; }

// Row 0 means no prize and 9 the jackpot; the rows between run from the straight flush at 1 down
// to the pair at 8. The hands sit on the borders of the rules: the ace counts low in A-2-3-4-5 but
// K-A-2-3-4 is no straight, and a pair pays from jacks (rank 9) while tens (rank 8) get row 0
// though the category is still a pair.
TEST(PokerHands, EveryCategoryAndTheMiniPokerRows) {
  struct Case {
    std::array<int, 5> ids;
    Category category;
    int row;  // with the royal flush as the jackpot
  } cases[] = {
      {{card(8, 2), card(9, 2), card(10, 2), card(11, 2), card(12, 2)}, Category::RoyalFlush, 9},
      {{card(0, 0), card(1, 0), card(2, 0), card(3, 0), card(4, 0)}, Category::StraightFlush, 1},
      {{card(12, 1), card(0, 1), card(1, 1), card(2, 1), card(3, 1)}, Category::StraightFlush, 1},  // ace low
      {{card(12, 0), card(12, 1), card(12, 2), card(12, 3), card(11, 0)}, Category::Four, 2},
      {{card(3, 0), card(3, 1), card(3, 2), card(0, 0), card(0, 3)}, Category::FullHouse, 3},
      {{card(0, 2), card(2, 2), card(3, 2), card(5, 2), card(11, 2)}, Category::Flush, 4},
      {{card(8, 0), card(9, 1), card(10, 2), card(11, 3), card(12, 0)}, Category::Straight, 5},
      {{card(12, 0), card(0, 1), card(1, 2), card(2, 3), card(3, 0)}, Category::Straight, 5},
      {{card(11, 0), card(12, 1), card(0, 2), card(1, 3), card(2, 0)}, Category::HighCard, 0},  // no wrap past the ace
      {{card(1, 0), card(1, 1), card(1, 2), card(4, 0), card(7, 3)}, Category::Three, 6},
      {{card(7, 0), card(7, 1), card(11, 2), card(11, 3), card(12, 1)}, Category::TwoPair, 7},
      {{card(9, 0), card(9, 3), card(0, 1), card(7, 2), card(4, 0)}, Category::Pair, 8},   // jacks
      {{card(8, 0), card(8, 3), card(0, 1), card(7, 2), card(4, 0)}, Category::Pair, 0},   // tens
      {{card(0, 0), card(2, 1), card(4, 2), card(6, 3), card(9, 0)}, Category::HighCard, 0},
  };
  for (const Case& c : cases) {
    const auto hand = PokerHands::evaluate(c.ids);
    ASSERT_TRUE(hand) << c.row;
    EXPECT_EQ(hand->category, c.category) << c.ids[0] << "," << c.ids[1];
    EXPECT_EQ(PokerHands::miniPokerRow(*hand, Category::RoyalFlush), c.row) << c.ids[0] << "," << c.ids[1];
  }
  // Another jackpot hand: the royal flush is then a straight flush, four of a kind the jackpot.
  const auto royal = PokerHands::evaluate(cases[0].ids);
  EXPECT_EQ(PokerHands::miniPokerRow(*royal, Category::Four), 1);
  EXPECT_EQ(PokerHands::miniPokerRow(*PokerHands::evaluate(cases[3].ids), Category::Four), 9);
  // A hand with a repeated card or an id outside 1..52 yields no result at all, so callers must
  // test the result before reading it.
  EXPECT_FALSE(PokerHands::evaluate({1, 1, 2, 3, 4}));
  EXPECT_FALSE(PokerHands::evaluate({0, 1, 2, 3, 4}));
  EXPECT_FALSE(PokerHands::evaluate({1, 2, 3, 4, 53}));
  EXPECT_EQ(PokerHands::categoryNamed("fullHouse"), Category::FullHouse);
  EXPECT_FALSE(PokerHands::categoryNamed("quads"));
}

// A mini-game server with one account logged in on a raw link.
struct MiniStack {
  // The round host is built in the body because it needs the finished sessions and the game handed
  // in. The account must be in the book before the login below, which names the same user as its
  // token.
  explicit MiniStack(std::unique_ptr<RoundHost::Game> game, double money = 100000, double moneyFree = 0) {
    Account a;
    a.id = 1001;
    a.user = "tester";
    a.money = money;
    a.moneyFree = moneyFree;
    accounts->add(a);
    RoundSettings settings;
    settings.live = false;
    settings.seed = 5;
    rounds = std::make_unique<RoundHost>(sessions, settings, std::move(game));
    EXPECT_TRUE(client.connect(server.port()));
    client.send("2016008", {"tester", tokens->issue("tester")});
    EXPECT_TRUE(client.waitFor("2016008"));
  }
  const wire::Message* ask(const std::string& cmd, std::vector<std::string> fields) {
    // The position is taken before sending, so an older reply with the same command cannot be
    // mistaken for the answer to this request.
    const size_t from = client.messages.size();
    client.send(cmd, std::move(fields));
    return client.waitFor(cmd, from);
  }
  double money() const { return accounts->findById(1001)->money; }
  double moneyFree() const { return accounts->findById(1001)->moneyFree; }

  // The order of these members matters: the server takes the host, the sessions take the server
  // and both books, and members are initialised in the order they are declared. Destruction runs
  // backwards, so the client and the rounds go before the sessions and the server they use.
  Host host;
  FrameServer server{host, "mini", {}};
  std::shared_ptr<TokenBook> tokens = std::make_shared<TokenBook>();
  std::shared_ptr<AccountBook> accounts = std::make_shared<AccountBook>();
  MiniSessions sessions{server, tokens, accounts};
  std::unique_ptr<RoundHost> rounds;
  RawClient client;
};

TEST(MiniPokerRounds, SpinsPayTheirRowIntoTheBookAndGrowThePot) {
  MiniStack stack(std::make_unique<MiniPokerRounds>(), 100000, 150);
  stack.client.send("2200", {"MINI_POKER", "1"});
  ASSERT_TRUE(stack.client.waitFor("2440"));
  EXPECT_EQ(stack.client.waitFor("2440")->fields[0], "500000,5000000,50000000,5000000,50000000,500000000");
  auto& game = stack.rounds->gameAs<MiniPokerRounds>();

  // The balance is tracked by hand from the row of each dealt hand, so a spin that reports one win
  // and books another shows up after the loop.
  double expected = 100000;
  int wins = 0;
  for (int i = 0; i < 40; ++i) {
    const wire::Message* spin = stack.ask("2400", {"1000", "1", "1001", "1"});
    ASSERT_TRUE(spin);
    ASSERT_EQ(RawClient::statusOf(*spin), 1);
    ASSERT_EQ(spin->fields.size(), 5u);
    std::array<int, 5> ids{};
    size_t at = 0;
    for (int& id : ids) {
      // For the last id there is no further comma; find then gives npos, substr takes the rest of
      // the text, and the wrapped value of `at` is no longer used.
      const size_t comma = spin->fields[0].find(',', at);
      id = std::atoi(spin->fields[0].substr(at, comma - at).c_str());
      at = comma + 1;
    }
    const int row = PokerHands::miniPokerRow(*PokerHands::evaluate(ids), Category::RoyalFlush);
    EXPECT_EQ(spin->fields[3], std::to_string(row));
    EXPECT_EQ(std::atof(spin->fields[1].c_str()), MiniPokerRounds::winOf(1, row));
    expected += MiniPokerRounds::winOf(1, row) - 1000;
    if (row > 0) ++wins;
  }
  EXPECT_GT(wins, 0);
  EXPECT_EQ(stack.money(), expected);
  // Each spin puts 1% of its bet into the pot, 10 of 1000, so 40 spins add 400. This also relies
  // on the seed dealing no royal flush here, as a jackpot would set the pot back.
  EXPECT_EQ(game.pots()[1], 5000000 + 40 * 10);
  const wire::Message* pot = stack.ask("2410", {"1"});
  ASSERT_TRUE(pot);
  EXPECT_EQ(pot->fields[0], "5000400");

  // Short of the bet: code 12 and nothing taken; a bet that is not the room's is refused.
  const wire::Message* shortSpin = stack.ask("2400", {"1000", "3", "1001", "0"});
  ASSERT_TRUE(shortSpin);
  EXPECT_EQ(shortSpin->fields[3], "12");
  EXPECT_EQ(stack.moneyFree(), 150);
  const wire::Message* wrong = stack.ask("2400", {"5", "1", "1001", "1"});
  ASSERT_TRUE(wrong);
  EXPECT_EQ(RawClient::statusOf(*wrong), 0);
}

TEST(MiniPokerRounds, TheJackpotHandTakesThePotOfTheRoom) {
  MiniPokerRounds::Settings settings;
  settings.jackpot = Category::Pair;  // common enough to come within a few seeded spins
  MiniStack stack(std::make_unique<MiniPokerRounds>(settings));
  for (int i = 0; i < 60; ++i) {
    // The spin's own 1% (1 of 100) joins the pot before the hand is paid, so a jackpot wins the
    // old pot plus 1. The value is read anew for each spin because misses make the pot grow.
    const double before = stack.rounds->gameAs<MiniPokerRounds>().pots()[0] + 1;
    const wire::Message* spin = stack.ask("2400", {"100", "0", "1001", "1"});
    ASSERT_TRUE(spin);
    if (spin->fields[3] != "9") continue;
    EXPECT_EQ(std::atof(spin->fields[1].c_str()), before);
    // After the payout the pot restarts from its configured value, without the contribution of the
    // winning spin.
    EXPECT_EQ(stack.rounds->gameAs<MiniPokerRounds>().pots()[0], settings.pots[0]);
    return;
  }
  FAIL() << "no jackpot hand in 60 spins";
}

// A pot list must have the length its game expects, six for the poker game; a shorter one is
// refused as a whole, as is an unknown hand name.
TEST(MiniPokerRounds, SettingsFromTheScenario) {
  std::string error;
  auto s = MiniPokerRounds::Settings::parse(
      R"({"mini":{"rounds":{"MINI_POKER":{"pots":[1,2,3,4,5,6],"jackpot":"four"}}}})", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->pots[5], 6);
  EXPECT_EQ(s->jackpot, Category::Four);
  EXPECT_FALSE(MiniPokerRounds::Settings::parse(R"({"mini":{"rounds":{"MINI_POKER":{"jackpot":"x"}}}})", error));
  EXPECT_FALSE(MiniPokerRounds::Settings::parse(R"({"mini":{"rounds":{"MINI_POKER":{"pots":[1]}}}})", error));
  EXPECT_FALSE(CaoThapRounds::Settings::parse(R"({"mini":{"rounds":{"CAO_THAP":{"pots":[1,2]}}}})", error));
}

// Card ids start at 0 here and id / 4 is the rank, so 7 is a 3 and 48 an ace. The expected values
// fit prize * 51 / winning cards * 0.95, rounded down: for an 8 that is 1000 * 51 / 24 * 0.95 =
// 2018.75, giving 2018. A side that cannot win is quoted as 0.
TEST(CaoThapRounds, QuotesComeFromTheRanksBelowAndAbove) {
  EXPECT_EQ(CaoThapRounds::lowerQuote(0, 1000), 0);        // nothing is below a 2
  EXPECT_EQ(CaoThapRounds::higherQuote(0, 1000), 1009);    // 48 of 51 cards win
  EXPECT_EQ(CaoThapRounds::higherQuote(48, 1000), 0);      // nothing is above an ace
  EXPECT_EQ(CaoThapRounds::lowerQuote(48, 1000), 1009);
  EXPECT_EQ(CaoThapRounds::higherQuote(24, 1000), 2018);   // an 8: 24 cards above, 24 below
  EXPECT_EQ(CaoThapRounds::lowerQuote(24, 1000), 2018);
  EXPECT_EQ(CaoThapRounds::lowerQuote(7, 1000), 12112);    // a 3: only the four 2s are lower
}

TEST(CaoThapRounds, ARoundStartsGuessesAndPaysOrLoses) {
  MiniStack stack(std::make_unique<CaoThapRounds>(), 100000, 500);
  stack.client.send("2200", {"CAO_THAP", "0"});
  ASSERT_TRUE(stack.client.waitFor("2016007"));
  auto& game = stack.rounds->gameAs<CaoThapRounds>();

  EXPECT_EQ(RawClient::statusOf(*stack.ask("2016004", {"1001", "0", "1000", "5"})), 0);  // 500 xu only
  EXPECT_EQ(RawClient::statusOf(*stack.ask("2016004", {"1001", "1", "1000", "3"})), 0);  // not the stake's room
  EXPECT_EQ(RawClient::statusOf(*stack.ask("2016004", {"1001", "1", "1e308", "0"})), 0);  // no stake of the list
  // Guessing and taking the prize both need an open round, and none has been started yet because
  // the three starts above were refused.
  EXPECT_EQ(RawClient::statusOf(*stack.ask("2016003", {"1001", "1"})), 0);               // no round
  EXPECT_EQ(RawClient::statusOf(*stack.ask("2016006", {"1001", "1"})), 0);

  // Guess the likelier side until the round is lost or the prize has grown, then take it.
  double paid = 0;
  for (int round = 0; round < 20 && paid == 0; ++round) {
    const double before = stack.money();
    const wire::Message* start = stack.ask("2016004", {"1001", "1", "1000", "0"});
    ASSERT_TRUE(start);
    ASSERT_EQ(RawClient::statusOf(*start), 1);
    EXPECT_EQ(stack.money(), before - 1000);
    EXPECT_EQ(start->fields[2], "1000");
    int shown = std::atoi(start->fields[1].c_str());
    EXPECT_EQ(start->fields[3], std::to_string(static_cast<long>(CaoThapRounds::lowerQuote(shown, 1000))));
    bool lost = false;
    for (int guess = 0; guess < 2 && !lost; ++guess) {
      // Ranks below 6 have more cards above than below. An 8 (rank 6) has 24 on both sides and is
      // guessed downwards.
      const bool up = shown / 4 < 6;
      const wire::Message* next = stack.ask("2016003", {"1001", up ? "1" : "-1"});
      ASSERT_TRUE(next);
      const int code = std::atoi(next->fields[1].c_str());
      const int drawn = std::atoi(next->fields[2].c_str());
      if (code == -1) {
        // An equal rank loses whichever side was guessed, hence <= and >= here and strict
        // comparisons for a win.
        EXPECT_TRUE(up ? drawn / 4 <= shown / 4 : drawn / 4 >= shown / 4);
        EXPECT_FALSE(game.roundOf(1001));
        lost = true;
      } else {
        EXPECT_TRUE(up ? drawn / 4 > shown / 4 : drawn / 4 < shown / 4);
        shown = drawn;
      }
    }
    if (lost) continue;
    // The prize is read while the round is still open, since the request below ends it and books
    // that amount.
    const double prize = game.roundOf(1001)->prize;
    const wire::Message* finish = stack.ask("2016006", {"1001", "1"});
    ASSERT_TRUE(finish);
    EXPECT_EQ(RawClient::statusOf(*finish), 1);
    EXPECT_EQ(stack.money(), before - 1000 + prize);
    paid = prize;
  }
  EXPECT_GT(paid, 1000);
  EXPECT_GT(game.pots()[0], CaoThapRounds::Settings().pots[0]);
}

TEST(CaoThapRounds, TheClockEndsARoundAfter120SecondsAndPaysItsPrize) {
  MiniStack stack(std::make_unique<CaoThapRounds>());
  ASSERT_EQ(RawClient::statusOf(*stack.ask("2016004", {"1001", "1", "10000", "1"})), 1);
  EXPECT_EQ(stack.money(), 90000);
  // The seconds are driven by hand, so no real time passes. After 119 the round must still be open
  // and the next one closes it; with no guess made, the prize is still the stake of 10000, which
  // brings the balance back to 100000.
  for (int s = 0; s < 119; ++s) stack.rounds->second();
  EXPECT_TRUE(stack.rounds->gameAs<CaoThapRounds>().roundOf(1001));
  stack.rounds->second();
  EXPECT_FALSE(stack.rounds->gameAs<CaoThapRounds>().roundOf(1001));
  EXPECT_EQ(stack.money(), 100000);
}

}  // namespace
}  // namespace testserver
