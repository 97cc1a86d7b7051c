// The Phom table's decisions that need no sprite: play order, the lay-down stage, the last
// discard, the discard balancing after a take, the buttons of a turn and the end ranking.

#include <gtest/gtest.h>

#include "net/GMCardList.h"

#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "games/phom_maubinh/GMUserPhomEndGame.h"

namespace {

using Seats = std::vector<GMPhomSeatState>;

Seats seats(std::vector<bool> playing, std::vector<int> discards) {
  Seats out;
  for (size_t i = 0; i < playing.size(); ++i) out.push_back({double(i + 1), playing[i], discards[i]});
  return out;
}

}  // namespace

TEST(GMPhomTableRules, UserPreIsThePlayingSeatBeforeWrapping) {
  struct Case {
    Seats list;
    int index;
    int expected;
  };
  const std::vector<Case> cases = {
      {seats({true, true, true, true}, {0, 0, 0, 0}), 0, 3},
      {seats({true, true, true, true}, {0, 0, 0, 0}), 2, 1},
      {seats({true, false, true, true}, {0, 0, 0, 0}), 2, 0},  // skips a seat that waits
      {seats({true, false, true}, {0, 0, 0}), 1, -1},          // the seat does not play
      {seats({true, false}, {0, 0}), 0, -1},                   // one player
      {seats({true}, {0}), 0, -1},
      {seats({true, true}, {0, 0}), 5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GMPhomScene::userPreIndex(c.list, c.index), c.expected) << c.index;
}

TEST(GMPhomTableRules, LayDownStageAndLastDiscard) {
  // Three discards a player, counted over the players only.
  EXPECT_FALSE(GMPhomScene::checkHaBai(seats({true, true, true, true}, {3, 3, 3, 2})));
  EXPECT_TRUE(GMPhomScene::checkHaBai(seats({true, true, true, true}, {3, 3, 3, 3})));
  EXPECT_TRUE(GMPhomScene::checkHaBai(seats({true, true, false}, {3, 3, 0})));
  EXPECT_FALSE(GMPhomScene::checkHaBai(seats({false, false}, {0, 0})));
  // The last discard: in the stage and behind every other player.
  EXPECT_TRUE(GMPhomScene::isBackTurn(seats({true, true, true}, {3, 4, 4}), 0));
  EXPECT_FALSE(GMPhomScene::isBackTurn(seats({true, true, true}, {4, 4, 3}), 0));
  EXPECT_FALSE(GMPhomScene::isBackTurn(seats({true, true, true}, {3, 3, 4}), 0));
  EXPECT_FALSE(GMPhomScene::isBackTurn(seats({true, true}, {2, 3}), 0));  // before the stage
  EXPECT_TRUE(GMPhomScene::isBackTurn(seats({true, true, false}, {3, 4, 0}), 0));
}

TEST(GMPhomTableRules, CircleStartsAfterThePreviousPlayerAndEndsWithHim) {
  const Seats four = seats({true, true, true, true}, {0, 0, 0, 0});
  EXPECT_EQ(GMPhomScene::circleOrder(four, 3, 0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(GMPhomScene::circleOrder(four, 1, 2), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(GMPhomScene::circleOrder(seats({true, false, true}, {0, 0, 0}), 0, 2), (std::vector<int>{2, 0}));
  EXPECT_TRUE(GMPhomScene::circleOrder(four, -1, 0).empty());
  EXPECT_TRUE(GMPhomScene::circleOrder(seats({true, false}, {0, 0}), 0, 1).empty());
}

TEST(GMPhomTableRules, BalancingGivesTheShortSeatTheDiscardBeforeIt) {
  struct Case {
    std::vector<int> counts;  // the circle, the previous player last
    bool needed;
    std::vector<std::pair<int, int>> moves;
  };
  const std::vector<Case> cases = {
      // After the take the previous player is one short: each seat passes one along.
      {{0, 1, 1, 0}, true, {{2, 3}, {1, 2}}},
      {{1, 1, 1, 0}, true, {{2, 3}, {1, 2}, {0, 1}}},
      {{2, 2, 1}, true, {{1, 2}, {0, 1}}},  // each move is seen by the next step
      {{1, 1, 1, 1}, false, {}},
      {{0, 0}, false, {}},
      {{1, 0}, true, {{0, 1}}},
      {{3}, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GMPhomScene::needsBalancing(c.counts), c.needed);
    EXPECT_EQ(GMPhomScene::balanceMoves(c.counts), c.moves);
  }
}

TEST(GMPhomTableRules, ButtonsByCountAndStage) {
  GMPhomButtonInput nine;
  nine.myTurn = true;
  nine.cards = 9;
  GMPhomButtonPlan p = GMPhomScene::planButtons(nine);
  EXPECT_TRUE(p.draw);
  EXPECT_FALSE(p.fire);
  EXPECT_FALSE(p.eat);

  nine.lastFire = true;
  nine.canEat = true;
  p = GMPhomScene::planButtons(nine);
  EXPECT_TRUE(p.eat && p.eatMark && p.draw);

  GMPhomButtonInput ten = nine;
  ten.cards = 10;
  ten.lastFire = false;
  p = GMPhomScene::planButtons(ten);
  EXPECT_TRUE(p.fire);
  EXPECT_FALSE(p.draw);
  EXPECT_EQ(p.fireOpacity, 150);
  ten.selectedRaised = true;
  EXPECT_EQ(GMPhomScene::planButtons(ten).fireOpacity, 255);

  // Not the player's turn: everything but sort goes.
  GMPhomButtonInput other = ten;
  other.myTurn = false;
  EXPECT_TRUE(GMPhomScene::planButtons(other).hideAll);

  // Instant wins: claimed at once without a leftover, in the stage, or with three taken cards.
  struct UCase {
    int card;
    bool stage;
    int taken;
    bool claim;
  };
  for (const UCase& u : std::vector<UCase>{{12, false, 0, false}, {0, false, 0, true}, {12, true, 0, true},
                                           {12, false, 3, true}, {12, false, 2, false}}) {
    GMPhomButtonInput in = ten;
    in.uType = 1;
    in.uCard = u.card;
    in.layDownStage = u.stage;
    in.takenCount = u.taken;
    const GMPhomButtonPlan plan = GMPhomScene::planButtons(in);
    EXPECT_EQ(plan.claimUu, u.claim) << u.card << u.stage << u.taken;
    EXPECT_EQ(plan.offerUu, !u.claim);
  }

  // The lay-down stage.
  GMPhomButtonInput stage = ten;
  stage.layDownStage = true;
  stage.handMelds = true;
  p = GMPhomScene::planButtons(stage);
  EXPECT_TRUE(p.downPhom && p.raiseMelds && p.fire);
  EXPECT_EQ(p.fireOpacity, 150);
  EXPECT_FALSE(p.sendNoMeld);

  stage.handMelds = false;
  p = GMPhomScene::planButtons(stage);
  EXPECT_TRUE(p.sendNoMeld);
  EXPECT_FALSE(p.autoLastFire);
  stage.backTurn = true;
  EXPECT_TRUE(GMPhomScene::planButtons(stage).autoLastFire);
  stage.mom = true;  // declared already: not again, but lay-offs are looked at
  p = GMPhomScene::planButtons(stage);
  EXPECT_FALSE(p.sendNoMeld);
  EXPECT_TRUE(p.offerGui);
  stage.mom = false;
  stage.takenInHand = 1;  // a taken card in hand always melds: no mom goes out by itself
  EXPECT_FALSE(GMPhomScene::planButtons(stage).sendNoMeld);
  stage.takenInHand = 0;
  stage.laidMelds = true;
  p = GMPhomScene::planButtons(stage);
  EXPECT_FALSE(p.sendNoMeld);
  EXPECT_TRUE(p.offerGui);
}

TEST(GMPhomTableRules, MeldsTextJoinsMeldsAndIds) {
  EXPECT_EQ(GMPhomScene::meldsText({{3, 4, 5}, {7, 20, 33}}), "3#4#5;7#20#33");
  EXPECT_EQ(GMPhomScene::meldsText({}), "");
}

namespace {

std::string record(double id, int score, const std::string& cards, double change, double money, bool poor = false,
                   bool leave = false) {
  return std::to_string(static_cast<long long>(id)) + SEPERATOR_ELEMENT + std::to_string(score) + SEPERATOR_ELEMENT +
         cards + SEPERATOR_ELEMENT + std::to_string(static_cast<long long>(change)) + SEPERATOR_ELEMENT +
         std::to_string(static_cast<long long>(money)) + SEPERATOR_ELEMENT + (poor ? "1" : "0") + SEPERATOR_ELEMENT +
         (leave ? "1" : "0");
}

std::string endBody(double winner, int type, const std::vector<std::string>& records) {
  std::string list;
  for (size_t i = 0; i < records.size(); ++i) list += (i ? SEPERATOR_ARRAY : "") + records[i];
  return std::to_string(static_cast<long long>(winner)) + SEPERATOR_ELEMENT + std::to_string(type) +
         SEPERATOR_ELEMENT + "1" + SEPERATOR_ELEMENT + "0" + SEPERATOR_DIFF_ARRAY + list + SEPERATOR_DIFF_ARRAY + "1";
}

std::vector<double> idsOf(const std::vector<GMUserPhomEndGame>& records) {
  std::vector<double> ids;
  for (const auto& r : records) ids.push_back(r.userId);
  return ids;
}

}  // namespace

TEST(GMPhomEndGame, ReadsTheRecordsAndMarksTheWinner) {
  const GMPhomEndGame end =
      GMPhomEndGame::parse(endBody(3, 0, {record(1, 12, "1#2", -500, 9500), record(3, 5, "13#26", 1500, 11500, true, true)}));
  ASSERT_TRUE(end.complete);
  EXPECT_EQ(end.winnerId, 3);
  EXPECT_EQ(end.ownerId, 1);
  ASSERT_EQ(end.records.size(), 2u);
  EXPECT_FALSE(end.records[0].isWinner);
  EXPECT_TRUE(end.special.isWinner);
  EXPECT_EQ(end.special.cards, "13#26");
  EXPECT_EQ(end.special.moneyChange, 1500);
  EXPECT_TRUE(end.special.notEnoughMoney && end.special.isLeave);
  // No winner among the records: an empty special record. A short body: nothing.
  EXPECT_EQ(GMPhomEndGame::parse(endBody(9, 0, {record(1, 1, "", 0, 0)})).special, GMUserPhomEndGame{});
  EXPECT_FALSE(GMPhomEndGame::parse("3\x01" "0").complete);
}

TEST(GMPhomEndGame, RanksWinnerFirstThenScoresWithStableTies) {
  auto rec = [](double id, int score, bool winner) {
    GMUserPhomEndGame r;
    r.userId = id;
    r.score = score;
    r.isWinner = winner;
    return r;
  };
  // Scores 12, 30, 5, 18 with the 5 winning: 5, 12, 18, 30.
  EXPECT_EQ(idsOf(GMPhomEndGame::ranked({rec(1, 12, false), rec(2, 30, false), rec(3, 5, true), rec(4, 18, false)})),
            (std::vector<double>{3, 1, 4, 2}));
  // A winner with 0 points is first, not tied with another 0.
  EXPECT_EQ(idsOf(GMPhomEndGame::ranked({rec(1, 0, false), rec(2, 0, true), rec(3, 7, false)})),
            (std::vector<double>{2, 1, 3}));
  // Equal scores keep the message order.
  EXPECT_EQ(idsOf(GMPhomEndGame::ranked({rec(4, 9, false), rec(2, 9, false), rec(3, 9, false), rec(1, 1, true)})),
            (std::vector<double>{1, 4, 2, 3}));
  // Badges: first, second, third, last; two players: first and last.
  EXPECT_EQ((std::vector<int>{GMPhomEndGame::rankBadge(0, 4), GMPhomEndGame::rankBadge(1, 4),
                              GMPhomEndGame::rankBadge(2, 4), GMPhomEndGame::rankBadge(3, 4)}),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(GMPhomEndGame::rankBadge(1, 2), 4);
  EXPECT_EQ(GMPhomEndGame::rankBadge(1, 3), 2);
}

TEST(GMPhomUserCards, ScoresAndIds) {
  EXPECT_EQ(GMPhomUser::getScoreCardsHand("13#26"), 26);
  EXPECT_EQ(GMPhomUser::getScoreCardsHand("1#14#x#60"), 2);  // bad pieces count nothing
  EXPECT_EQ(GMPhomUser::getScoreCardsHand(""), 0);
  EXPECT_EQ(GMCardList::ids("3#4##0#53#52"), (std::vector<int>{3, 4, 52}));
}
