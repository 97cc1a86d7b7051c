#include "tools/testserver/dealers/PhomDealer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/games/phom_maubinh/PhomHands.h"
#include "tests/tools/testserver/HostedTablesFixture.h"
#include "tests/tools/testserver/dealers/RecordingContext.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

constexpr double kMe = 1001, kBot = 9401, kTable = 77, kBet = 1000;

std::vector<int> cards(const char* diagram) { return diagram::ids(diagram); }
std::string idText(const char* diagram) {
  std::string out;
  for (int id : cards(diagram)) out += (out.empty() ? "" : "#") + std::to_string(id);
  return out;
}
std::string idOf(const char* card) { return std::to_string(cards(card).at(0)); }

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t next = text.find(separator, from);
    out.push_back(text.substr(from, next - from));
    if (next == std::string::npos) return out;
    from = next + 1;
  }
}

TEST(PhomDealer, RankingAndMoneyOfANormalEnd) {
  using S = PhomDealer::Standing;
  struct Case {
    const char* name;
    std::vector<S> standings;  // play order
    std::vector<double> ranking;
    std::vector<double> money;  // in ranking order, bet 1000
  } cases[] = {
      {"four by points", {{1, 12, false}, {2, 30, false}, {3, 5, false}, {4, 18, false}}, {3, 1, 4, 2}, {6000, -1000, -2000, -3000}},
      {"a tie keeps the play order", {{1, 9, false}, {2, 9, false}}, {1, 2}, {1000, -1000}},
      {"mom ranks last and pays four", {{1, 3, true}, {2, 40, false}, {3, 20, false}}, {3, 2, 1}, {5000, -1000, -4000}},
      {"everyone mom: the lowest points win", {{1, 30, true}, {2, 10, true}}, {2, 1}, {4000, -4000}},
  };
  for (const Case& c : cases) {
    const auto ranked = PhomDealer::rank(c.standings);
    std::vector<double> ids, money;
    for (const S& s : ranked) ids.push_back(s.id);
    for (const auto& [id, m] : PhomDealer::endMoney(kBet, ranked)) money.push_back(m);
    EXPECT_EQ(ids, c.ranking) << c.name;
    EXPECT_EQ(money, c.money) << c.name;
  }
  EXPECT_EQ(PhomDealer::points(cards("A♠ 10♦ K♥")), 24);
  EXPECT_EQ(PhomDealer::takeMoney(kBet, false), 1000);
  EXPECT_EQ(PhomDealer::takeMoney(kBet, true), 4000);
}

TEST(PhomDealer, DiscardsMoveAlongTheCircleAfterATake) {
  struct Case {
    std::vector<std::vector<int>> before, after;  // the previous player last
    bool moves;
  } cases[] = {
      {{{1}, {}}, {{}, {1}}, true},                                  // two players: his first discard was taken
      {{{}, {}, {3}, {4}, {}}, {{}, {}, {}, {3}, {4}}, true},        // a step along the line
      {{{1}, {2}, {3}, {}}, {{}, {1}, {2}, {3}}, true},           // down to the taker
      {{{1}, {2}, {3}, {4}}, {{1}, {2}, {3}, {4}}, false},           // nobody short
      {{{}, {}, {}, {}}, {{}, {}, {}, {}}, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(PhomDealer::needsBalancing(c.before), c.moves);
    auto piles = c.before;
    if (c.moves) PhomDealer::balance(piles);
    EXPECT_EQ(piles, c.after);
    EXPECT_FALSE(PhomDealer::needsBalancing(piles));
  }
}

TEST(PhomDealer, BotsDiscardTheHighestCardOutsideTheirMelds) {
  struct Case {
    const char* hand;  // '*' marks a taken card
    const char* discard;
  } cases[] = {
      {"3♠ 4♠ 5♠ 9♣ K♦ 2♥", "K♦"},
      {"J♠ Q♠ K♠ 9♣ 9♦ 2♥", "9♦"},           // the run is kept; of two nines the higher id
      {"5♠ 6♠ 7♠* 9♦ 2♥ Q♣", "Q♣"},
      {"3♠ 4♠ 5♠ 6♠ 9♦ 9♣ 9♥", "6♠"},        // all melded: the card whose loss keeps both melds
  };
  for (const Case& c : cases) {
    std::set<int> taken;
    for (const auto& g : diagram::groups(c.hand))
      for (const auto& t : g)
        if (t.taken) taken.insert(t.id);
    EXPECT_EQ(diagram::name(PhomDealer::botDiscard(cards(c.hand), taken)), c.discard) << c.hand;
  }
}

// A two-player game on a fixed deck: I am first with ten cards, the bot has nine.
class PhomGame : public testing::Test {
 protected:
  // Mine: a run and three sevens; the bot's 6♠ will complete my run.
  static constexpr const char* kMine = "3♠ 4♠ 5♠ 7♥ 7♦ 7♣ 9♣ J♦ K♠ Q♥";
  static constexpr const char* kBots = "6♠ 2♣ 2♦ 8♥ 10♣ A♦ 4♥ 9♦ 5♣";
  static constexpr const char* kDeck = "10♥ Q♣ 8♦ 3♥ K♦ J♠ 2♠";

  void deal(const std::string& deck) {
    ctx.gameConfig.gameId = 4;
    ctx.gameConfig.json = R"({"game": 4, "decks": [[)" + deck + "]]}";
    ctx.view.gameId = 4;
    ctx.view.id = kTable;
    ctx.view.bet = kBet;
    ctx.view.owner = kMe;
    ctx.view.playing = true;
    ctx.view.seats = {{kMe, "tester", "", 100000, false, false, true}, {kBot, "Phỏm An", "", 100000, true, false, true}};
    dealer = std::make_unique<PhomDealer>(ctx.gameConfig);
    dealer->deal(ctx);
  }
  static std::string commas(const std::string& diagram) {
    std::string out;
    for (int id : diagram::ids(diagram)) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
  }
  // A request; true when it was answered with something other than a refusal.
  bool send(double from, const std::string& cmd, Fields fields) {
    if (cmd == "1104")
      fields.insert(fields.begin(), {"4", num(kTable)});
    else
      fields.insert(fields.begin(), num(kTable));
    const size_t before = ctx.sent.size();
    dealer->onCommand(ctx, from, {cmd, fields, ""});
    return ctx.sent.size() > before && !ctx.sent.back().refused;
  }
  bool discard(double from, const char* card) { return send(from, "1104", {idOf(card)}); }
  bool draw(double from) { return send(from, "1125", {}); }
  Fields last(const std::string& cmd) {
    auto all = ctx.of(cmd);
    return all.empty() ? Fields{} : all.back().fields;
  }
  std::vector<std::string> users() { return split(split(dealer->tableState(ctx.view, kMe)[0], '\x03').at(1), '\x02'); }

  RecordingContext ctx;
  std::unique_ptr<PhomDealer> dealer;
};

TEST_F(PhomGame, ARoundFromTheDealToTheEnd) {
  deal(commas(std::string(kMine) + " " + kBots + " " + kDeck));
  ASSERT_EQ(ctx.of("1112").size(), 1u) << "bots get no deal message";
  EXPECT_EQ(ctx.of("1112")[0].fields, (Fields{"1001", idText(kMine), "0", "1001#9401"}));
  ASSERT_EQ(ctx.turns.size(), 1u);
  EXPECT_EQ(ctx.turns[0].first, kMe);

  // My first turn: ten cards, so no draw; only a card I hold goes.
  EXPECT_FALSE(draw(kMe));
  EXPECT_FALSE(discard(kMe, "2♥"));
  EXPECT_FALSE(discard(kBot, "6♠")) << "not his turn";
  ASSERT_TRUE(discard(kMe, "K♠"));
  EXPECT_EQ(last("1104"), (Fields{idOf("K♠"), "9401"}));

  // The bot cannot take the king; it draws (the card to it alone) and gives up its six.
  EXPECT_FALSE(send(kBot, "1126", {}));
  ASSERT_TRUE(draw(kBot));
  EXPECT_EQ(ctx.of("1125")[0].to, "9401");
  EXPECT_EQ(ctx.of("1125")[0].fields, (Fields{idOf("10♥"), "0"}));
  EXPECT_EQ(ctx.of("1125")[1].to, "all but 9401");
  EXPECT_EQ(ctx.of("1125")[1].fields, (Fields{"0", "0"}));
  ASSERT_TRUE(discard(kBot, "6♠"));

  // I take it into my run: the bot pays a bet, and my king moves to his discards.
  ASSERT_TRUE(send(kMe, "1126", {}));
  EXPECT_EQ(last("1126"), (Fields{"1001", "0", "1000", "1000"}));
  EXPECT_EQ(split(users()[0], '\x01').at(7), "") << "my discards";
  EXPECT_EQ(split(users()[1], '\x01').at(7), idOf("K♠")) << "his discards";
  EXPECT_EQ(split(users()[0], '\x01').at(8), idOf("6♠")) << "my taken card";
  // The deck left: 33 - 1, sent so that the client's reading (+ 52 - 13 x 2) gives it.
  EXPECT_EQ(split(split(dealer->tableState(ctx.view, kMe)[0], '\x03')[0], '\x01').at(11), "6");
  EXPECT_FALSE(discard(kMe, "6♠")) << "a taken card stays";
  ASSERT_TRUE(discard(kMe, "9♣"));

  ASSERT_TRUE(draw(kBot));
  ASSERT_TRUE(discard(kBot, "Q♣"));
  ASSERT_TRUE(draw(kMe));
  EXPECT_FALSE(send(kMe, "1127", {"0", "3#4#5#6;20#33#46", "0"})) << "not the lay-down stage yet";
  EXPECT_FALSE(send(kMe, "1127", {"1", "3#4#5#6;20#33#46", "0"})) << "no instant win";
  ASSERT_TRUE(discard(kMe, "8♦"));
  ASSERT_TRUE(draw(kBot));
  ASSERT_TRUE(discard(kBot, "3♥"));
  ASSERT_TRUE(draw(kMe));
  ASSERT_TRUE(discard(kMe, "K♦"));

  // Six discards: the lay-down stage. The bot draws at once and, after a pause, has no meld
  // (mom) and gives up its highest card.
  dealer->onBotTurn(ctx, kBot);
  EXPECT_EQ(ctx.of("1125").back().fields, (Fields{"0", "0"}));
  const size_t momBefore = ctx.of("1127").size();
  ctx.runUntil(ctx.clock + 1);
  ASSERT_EQ(ctx.of("1127").size(), momBefore + 1);
  EXPECT_EQ(last("1127"), (Fields{"0", "", "0", "0"}));
  EXPECT_EQ(last("1104"), (Fields{idOf("J♠"), "1001"}));

  // My last turn: I hold the taken six, so I must lay it down before I discard.
  ASSERT_TRUE(draw(kMe));
  EXPECT_FALSE(discard(kMe, "J♦"));
  EXPECT_FALSE(send(kMe, "1127", {"0", idText("7♣ 7♦ 7♥"), "0"})) << "the taken six left out";
  EXPECT_FALSE(send(kMe, "1127", {"0", idText("3♠ 4♠ 5♠ 6♠") + ";" + idText("7♣ 7♦ 8♦"), "0"}));
  ASSERT_TRUE(send(kMe, "1127", {"0", idText("3♠ 4♠ 5♠ 6♠") + ";" + idText("7♣ 7♦ 7♥"), "0"}));
  EXPECT_EQ(last("1127"), (Fields{"0", idText("3♠ 4♠ 5♠ 6♠") + ";" + idText("7♣ 7♦ 7♥"), "0", "0"}));
  EXPECT_FALSE(send(kMe, "1128", {"1001", idOf("J♦"), "0"}));
  EXPECT_FALSE(send(kMe, "1128", {"1001", idOf("2♠"), "5"})) << "no such meld";
  ASSERT_TRUE(send(kMe, "1128", {"1001", idOf("2♠"), "0"}));
  EXPECT_EQ(last("1128"), (Fields{"1001", idOf("2♠"), "0"}));
  ASSERT_TRUE(discard(kMe, "J♦"));

  // Eight discards: the end. I rank first with the queen (12 points), the mom bot pays four bets
  // and the bet of my take.
  EXPECT_EQ(ctx.changes, (std::vector<std::pair<double, double>>{{kMe, 5000}, {kBot, -5000}}));
  HandResult result{{{kMe, 5000, 105000}, {kBot, -5000, 95000}}, kMe};
  const auto end = split(dealer->endOfHand(ctx.view, result)[0], '\x03');
  ASSERT_EQ(end.size(), 3u);
  EXPECT_EQ(end[0], "1001\x01" "0\x01" "1001\x01" "0");
  const auto records = split(end[1], '\x02');
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], "1001\x01" "12\x01" + idOf("Q♥") + "\x01" "5000\x01" "105000\x01" "0\x01" "0");
  EXPECT_EQ(split(records[1], '\x01').at(1), "1000") << "a mom hand's score";
}

TEST_F(PhomGame, InstantWins) {
  // A dealt hand in which no two cards could ever meld ends the game at once (U khan).
  deal(commas(std::string(kMine) + " A♠ 8♠ 2♣ 5♣ Q♣ 3♦ 10♦ 4♥ 9♥"));
  EXPECT_TRUE(ctx.turns.empty());
  EXPECT_EQ(ctx.changes, (std::vector<std::pair<double, double>>{{kBot, 5000}, {kMe, -5000}}));
  auto header = split(split(dealer->endOfHand(ctx.view, {{}, kBot})[0], '\x03')[0], '\x01');
  EXPECT_EQ(header[0], "9401");
  EXPECT_EQ(header[1], "2");

  // Three melds and a card: a U on my first turn, the leftover going to my discards.
  ctx = RecordingContext();
  deal(commas(std::string("3♠ 4♠ 5♠ 7♥ 7♦ 7♣ 9♥ 10♥ J♥ K♠ ") + kBots));
  const std::string melds = idText("3♠ 4♠ 5♠") + ";" + idText("7♣ 7♦ 7♥") + ";" + idText("9♥ 10♥ J♥");
  EXPECT_FALSE(send(kMe, "1127", {"1", idText("3♠ 4♠ 5♠") + ";" + idText("7♣ 7♦ 7♥"), "0"}));
  EXPECT_FALSE(send(kMe, "1127", {"1", idText("3♠ 4♠ 5♠") + ";" + idText("7♣ 7♦ 9♣"), "0"}));
  ASSERT_TRUE(send(kMe, "1127", {"1", melds, idOf("K♠")}));
  EXPECT_EQ(last("1127"), (Fields{"1001", melds, "1", idOf("K♠")}));
  EXPECT_EQ(ctx.changes, (std::vector<std::pair<double, double>>{{kMe, 5000}, {kBot, -5000}}));
}

TEST(PhomDealer, SettingsAnswerWithTheRuleFlagsInTheClientsOrder) {
  PhomDealer dealer(GameConfig{});
  TableView t;
  t.bet = 2000;
  t.maxSeats = 2;
  // As the table sends it: table id, seats, bet, first flag, second flag, tai gui u den.
  const auto body = dealer.settings(t, {"1242", {"77", "2", "0", "1", "1", "0"}, ""});
  ASSERT_TRUE(body);
  EXPECT_EQ(*body, (Fields{"2000", "2", "1", "0", "1"}));
  t.maxSeats = 3;
  EXPECT_FALSE(dealer.settings(t, {"1242", {"77", "3", "0", "1", "1", "1"}, ""})) << "two or four seats";
  // The next guest reads the switch in the table state.
  t.maxSeats = 2;
  EXPECT_EQ(split(split(dealer.tableState(t, 0)[0], '\x03')[0], '\x01').at(8), "0");
}

// Through the host: a player at the bots' table who never moves plays a whole game by his turn
// deadlines; a guest sees the running state and the game is paid.
class PhomHosted : public HostedTablesFixture {
 protected:
  void startPhomTables() {
    startTables(R"({
      "accounts": [{"user": "tester", "password": "a", "id": 1001, "displayName": "Người chơi", "money": 1000000},
                   {"user": "lan", "password": "b", "id": 1002, "displayName": "Lan", "money": 500000}],
      "tables": {
        "bots": [{"id": 9401, "name": "Phỏm An", "money": 100000, "think": 1},
                 {"id": 9402, "name": "Phỏm Vy", "money": 100000, "think": 1.5},
                 {"id": 9403, "name": "Phỏm Na", "money": 100000, "think": 2}],
        "games": [{"game": 4, "seed": 11, "rooms": [{"type": 1, "bet": 1000, "tables": [[9401, 9402, 9403]]}]}]
      }
    })",
                [](TableHost& host) { host.addGame(4, [](const GameConfig& c) { return std::make_unique<PhomDealer>(c); }); });
  }
};

TEST_F(PhomHosted, TheShippedScenarioServesPhomTables) {
  std::ifstream in(std::string(GM_SOURCE_DIR) + "/tools/testserver/scenarios/default.json");
  std::stringstream all;
  all << in.rdbuf();
  startTables(all.str().c_str(), addDefaultTablePlugins);
  auto& c = signIn("tester");
  c.send("110701", {"4", "1", "0"});
  auto zone = c.last("110701");
  ASSERT_TRUE(zone);
  const auto rooms = split(zone->body, '\x03');
  ASSERT_EQ(rooms.size(), 2u);
  ASSERT_EQ(split(rooms[0], '\x02').size(), 2u) << "the bots' table of the first room";
  EXPECT_EQ(split(split(rooms[0], '\x02')[1], '\x01').at(1), "2");
}

TEST_F(PhomHosted, AGameAgainstThreeBotsPlayedOutByTheDeadlines) {
  startPhomTables();
  auto& me = signIn("tester");
  me.send("121007", {"101"});
  ASSERT_TRUE(me.waitFor("1105"));
  me.send("1110", {"101", "1"});
  ASSERT_TRUE(me.waitFor("1110"));
  advance(1);  // the owner starts
  auto dealt = me.last("1112");
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->fields[0], "9401");
  EXPECT_EQ(split(dealt->fields[1], '#').size(), 9u);
  EXPECT_EQ(split(dealt->fields[3], '#').size(), 4u);

  // A few turns in, a guest watches: the running state, the deck as the client reads it.
  for (int i = 0; i < 4; ++i) advance(1);
  auto& guest = signIn("lan");
  guest.send("121007", {"101"});
  auto state = guest.last("1105");
  ASSERT_TRUE(state);
  const auto header = split(split(state->body, '\x03')[0], '\x01');
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(header[2], "1");
  me.quietOn("1125", 50ms);  // what was sent before the guest's state has arrived
  const int drawn = static_cast<int>(me.all("1125").size());
  EXPECT_EQ(std::stoi(header[11]) + 52 - 13 * 4, 15 - drawn);
  // I ask for my table again: my cards.
  me.send("121007", {"101"});
  auto rejoin = me.last("3");
  ASSERT_TRUE(rejoin);
  EXPECT_FALSE(split(split(rejoin->body, '\x03')[0], '\x01').at(8).empty());

  bool ended = false;
  for (int i = 0; i < 600 && !ended; ++i) {
    advance(0.5);
    ended = me.waitFor("1114", 1, 2ms);
  }
  ASSERT_TRUE(ended);
  EXPECT_GE(me.all("1104").size(), 16u) << "four discards each";
  const auto records = split(split(me.all("1114")[0].body, '\x03').at(1), '\x02');
  ASSERT_EQ(records.size(), 4u);
  double change = 0, sum = 0;
  for (const auto& r : records) {
    const auto f = split(r, '\x01');
    sum += std::stod(f.at(3));
    if (f[0] == "1001") change = std::stod(f[3]);
  }
  EXPECT_EQ(sum, 0) << "what the winner takes the others pay";
  EXPECT_EQ(balance(1001), 1000000 + change);
  EXPECT_FALSE(tables->table(101)->playing);
}

}  // namespace
}  // namespace testserver
