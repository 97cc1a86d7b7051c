/*
 * Plays whole hands of PokerDealer and XiToDealer with no host, a FakeTable giving the table's
 * services. Each test seats players in the view, gives them stacks with onSeated, calls deal, then
 * feeds bets to onCommand until finishHand is recorded. Two tests play many seeded random hands
 * and check that no chip is lost or made, and one follows a scripted hand message by message.
 * Delayed calls wait in the fake until runLater, so a test decides when they happen.
 */
#include "tools/testserver/dealers/PokerDealer.h"
#include "tools/testserver/dealers/XiToDealer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace testserver {
namespace {

// The host's side of one table, kept by hand: the dealer's messages, its turn and calls.
class FakeTable : public TableContext {
 public:
  TableView view;
  GameConfig cfg;
  std::mt19937 random{7};
  double turn = 0;
  std::vector<std::function<void(TableContext&)>> later;
  // The receiver is dropped: a message sent privately to three players stands here as three
  // entries, told apart only by their order.
  std::vector<std::pair<std::string, Fields>> sent;
  std::vector<std::pair<double, double>> changes;
  bool finished = false;

  const TableView& table() const override { return view; }
  const GameConfig& config() const override { return cfg; }
  std::mt19937& rng() override { return random; }
  double now() const override { return 0; }
  void sendTo(double, const std::string& cmd, const Fields& f) override { sent.push_back({cmd, f}); }
  void sendToAll(const std::string& cmd, const Fields& f) override { sent.push_back({cmd, f}); }
  void sendToAllBut(double, const std::string& cmd, const Fields& f) override { sent.push_back({cmd, f}); }
  void refuse(double, const std::string& cmd, const std::string&) override { sent.push_back({cmd + " refused", {}}); }
  void startTurn(double user, double) override { turn = user; }
  void stopTurn() override { turn = 0; }
  void after(double, std::function<void(TableContext&)> call) override { later.push_back(std::move(call)); }
  void afterThink(double, std::function<void(TableContext&)> call) override { later.push_back(std::move(call)); }
  double moveMoney(double, double) override { return 0; }
  void finishHand(const std::vector<std::pair<double, double>>& c) override {
    changes = c;
    finished = true;
  }
  void log(const std::string&) override {}

  void runLater() {
    // The list is moved out first because a call may schedule another, which then waits for the
    // next runLater instead of growing the vector under the loop.
    auto calls = std::move(later);
    later.clear();
    for (auto& call : calls) call(*this);
  }
};

wire::Message betOf(double table, double amount) { return {"2000", {"15", num(table), num(amount)}, ""}; }

}  // namespace

TEST(PokerDealer, OverManySeededHandsChipsAreConservedAndNoFolderWins) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    FakeTable t;
    t.random.seed(seed);
    t.view.gameId = 15;
    t.view.id = 101;
    t.view.bet = 1000;
    t.view.playing = true;
    const int seats = 2 + static_cast<int>(seed % 5);
    PokerDealer dealer(t.cfg);
    for (int i = 0; i < seats; ++i) {
      TableSeat s;
      s.id = 1 + i;
      s.money = 1000000;
      t.view.seats.push_back(s);
      // Different stacks, so that all-ins make side pots.
      dealer.onSeated(t.view, s, 25000 + 5000 * (i % 6));
    }
    // Taken before the deal, so the blinds still count as part of the stacks.
    double before = 0;
    for (const auto& s : t.view.seats) before += dealer.stackOf(s.id);
    // A generator of its own keeps the random moves from using up numbers the dealer draws from
    // the table's rng.
    std::mt19937 moves(seed * 31);
    dealer.deal(t);
    // The first turn starts in a delayed call; later turns come straight out of onCommand, so the
    // loop needs no runLater.
    t.runLater();
    std::set<double> folded;
    for (int step = 0; step < 200 && !t.finished; ++step) {
      ASSERT_NE(t.turn, 0) << "nobody to act in an open hand";
      const double who = t.turn;
      const int pick = static_cast<int>(moves() % 10);
      // Of ten picks two fold (-1), five check or call (0), two raise by 1000 to 5000 and one asks
      // for more than any stack holds.
      const double amount = pick < 2 ? -1 : pick < 7 ? 0 : pick < 9 ? 1000.0 * (1 + moves() % 5) : 1e9;
      // Index of the first message the command will cause: the reply to the action comes before
      // any new street or end of hand.
      const size_t at = t.sent.size();
      dealer.onCommand(t, who, betOf(101, amount));
      ASSERT_GT(t.sent.size(), at);
      ASSERT_EQ(t.sent[at].first, "2000");
      if (t.sent[at].second[3] == "-1") folded.insert(who);
      // |A| + |B| is what the action added to his total.
      const double added = std::fabs(std::strtod(t.sent[at].second[1].c_str(), nullptr)) +
                           std::fabs(std::strtod(t.sent[at].second[2].c_str(), nullptr));
      EXPECT_GE(added, 0);
    }
    ASSERT_TRUE(t.finished);
    double sum = 0;
    for (const auto& [id, change] : t.changes) {
      sum += change;
      // Zero is allowed, for a player who folds before putting a chip in.
      if (folded.count(id)) {
        EXPECT_LE(change, 0) << id;
      }
    }
    EXPECT_EQ(sum, 0);
    double after = 0;
    for (const auto& s : t.view.seats) after += dealer.stackOf(s.id);
    EXPECT_EQ(after, before);
  }
}

TEST(PokerDealer, BlindsRaiseAndTheFlow) {
  FakeTable t;
  t.view.gameId = 15;
  t.view.id = 101;
  t.view.bet = 1000;
  t.view.playing = true;
  PokerDealer dealer(t.cfg);
  for (double id : {1.0, 2.0, 3.0}) {
    TableSeat s;
    s.id = id;
    s.money = 100000;
    t.view.seats.push_back(s);
    dealer.onSeated(t.view, s, 30000);
  }
  dealer.deal(t);
  // Dealer 1, blinds 2 and 3, the first turn 1 once the cards are out.
  ASSERT_EQ(t.sent.front().first, "1108");
  EXPECT_EQ(t.sent.front().second[0], "1");
  EXPECT_EQ(t.sent.front().second[1], "2");
  EXPECT_EQ(t.sent.front().second[2], "3");
  EXPECT_EQ(t.turn, 0);
  t.runLater();
  EXPECT_EQ(t.turn, 1);
  // Half the table's bet for the small blind, all of it for the big: 30000 - 500 and 30000 - 1000.
  EXPECT_EQ(dealer.stackOf(2), 29500);
  EXPECT_EQ(dealer.stackOf(3), 29000);

  // A raise of 2,000 adds the call (1,000) plus 2,000.
  dealer.onCommand(t, 1, betOf(101, 2000));
  // Player 1 has 3000 in, the pot is 500 + 1000 + 3000 = 4500, and player 2 is next with 3000 -
  // 500 = 2500 to call.
  EXPECT_EQ(t.sent.back().second, (Fields{"1", "1000", "2000", "1", "3000", "0", "4500", "2", "2500"}));
  dealer.onCommand(t, 3, betOf(101, 0));  // out of turn
  EXPECT_EQ(t.sent.back().first, "2000 refused");
  dealer.onCommand(t, 2, betOf(101, 0));
  dealer.onCommand(t, 3, betOf(101, -1));
  // The flop: pots of what was put in, the folded big blind's chips included.
  ASSERT_EQ(t.sent.back().first, "1112");
  EXPECT_EQ(t.sent.back().second[1], "7000");
  EXPECT_EQ(dealer.board().size(), 3u);
  EXPECT_EQ(t.turn, 2);  // the first after the dealer still in
  dealer.onCommand(t, 2, betOf(101, -1));
  ASSERT_TRUE(t.finished);
  // The pot of 7000 less his own 3000 leaves player 1 with 4000; the others lose just what they
  // put in.
  EXPECT_EQ(t.changes, (std::vector<std::pair<double, double>>{{1, 4000}, {2, -3000}, {3, -1000}}));

  // Money brought between hands stays within the balance.
  t.view.playing = false;
  // Player 3 holds 29000 and asks for 90000 more; 119000 would pass his balance of 100000, so the
  // stack stops there.
  dealer.onCommand(t, 3, {"121010", {"101", "90000"}, ""});
  EXPECT_EQ(t.sent.back().second, (Fields{"3", "100000"}));
}

}  // namespace testserver

namespace testserver {

TEST(XiToDealer, AnteChoiceFiveCardsAndConservedChips) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE(seed);
    FakeTable t;
    t.random.seed(seed);
    t.view.gameId = 13;
    t.view.id = 101;
    t.view.bet = 1000;
    t.view.playing = true;
    XiToDealer dealer(t.cfg);
    const int seats = 2 + static_cast<int>(seed % 4);
    for (int i = 0; i < seats; ++i) {
      TableSeat s;
      s.id = 1 + i;
      s.money = 1000000;
      t.view.seats.push_back(s);
      dealer.onSeated(t.view, s, 25000 + 5000 * i);
    }
    dealer.deal(t);
    ASSERT_EQ(t.sent.front().first, "1108");
    EXPECT_EQ(dealer.stackOf(1), 24000);  // the ante
    // Everyone shows his second card; the last one opens the betting.
    for (int i = 0; i < seats; ++i) {
      // One deal for each seat, in seat order, so entry i belongs to player i + 1; his second card
      // is the text after the '#'.
      const Fields& mine = t.sent[i].second;
      const std::string second = mine[0].substr(mine[0].find('#') + 1);
      dealer.onCommand(t, 1 + i, {"1245", {"101", second}, ""});
      ASSERT_EQ(t.sent.back().first, "1245");
      EXPECT_EQ(t.sent.back().second[2], i + 1 < seats ? "0" : "1");
    }
    std::mt19937 moves(seed * 17);
    for (int step = 0; step < 200 && !t.finished; ++step) {
      ASSERT_NE(t.turn, 0);
      const int pick = static_cast<int>(moves() % 10);
      const double amount = pick < 1 ? -1 : pick < 7 ? 0 : 1000.0 * (1 + moves() % 3);
      const size_t at = t.sent.size();
      dealer.onCommand(t, t.turn, betOf(101, amount));
      ASSERT_EQ(t.sent[at].first, "2000");
      EXPECT_EQ(t.sent[at].second.size(), 8u);
      // The fifth card goes to its owner only: one item in each receiver's copy.
      if (t.sent.back().first == "1112" && dealer.cardsHeld() == 5) {
        // Items are parted by \x02, and as the fake keeps no receivers, the lack of a separator is
        // what shows a single item.
        const std::string& body = t.sent.back().second[0];
        EXPECT_EQ(std::count(body.begin(), body.end(), '\x02'), 0) << body;
      }
    }
    ASSERT_TRUE(t.finished);
    double sum = 0;
    for (const auto& [id, change] : t.changes) sum += change;
    EXPECT_EQ(sum, 0);
  }
}

}  // namespace testserver
