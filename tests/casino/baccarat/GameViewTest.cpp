// The Baccarat table view by touches and node reads: chip flights and piles, seats and the
// spectators, the reveal's timing, wins and losses, the road.
#include "casino/baccarat/GameView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "casino/baccarat/GameScene.h"
#include "engine/testing/Screenshot.h"
#include "tests/casino/baccarat/BaccaratFixture.h"
#include "ui/GMAvartarCircles.h"

namespace {

using baccarat::GameView;
using baccarat::RoundResult;

class BaccaratView : public BaccaratFixture {
 protected:
  // The chips on the table as (type, door) pairs, seats left out.
  std::vector<std::pair<int, int>> chipsOnTable() const {
    std::vector<std::pair<int, int>> out;
    for (int name : view()->visibleChips()) out.emplace_back((name % 100) / 10, name % 10);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(BaccaratView, BetsFlyAsTheirChipDecomposition) {
  openTable();  // chips 1,000 / 2,000 / 5,000 / 10,000 / 20,000
  using Chips = std::vector<std::pair<int, int>>;
  const struct {
    double amount;
    int door;
    Chips chips;
  } cases[] = {
      {5000, 0, {{2, 0}}},
      {27000, 1, {{1, 1}, {2, 1}, {4, 1}}},
      {350, 2, {{0, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    betEvent(kMe, c.amount, c.door);
    wait(0.6);
    Chips onDoor;
    for (const auto& chip : chipsOnTable())
      if (chip.second == c.door) onDoor.push_back(chip);
    EXPECT_EQ(onDoor, c.chips);
  }
}

TEST_F(BaccaratView, AFifthSmallChipFoldsThePileIntoALargerOne) {
  openTable();
  for (int i = 0; i < 4; ++i) betEvent(kMe, 1000, 4);
  wait(0.6);
  EXPECT_EQ(chipsOnTable(), (std::vector<std::pair<int, int>>(4, {0, 4})));
  EXPECT_EQ(view()->pileCounter(4, 0), 3);
  betEvent(kMe, 1000, 4);
  wait(0.6);
  EXPECT_EQ(chipsOnTable(), (std::vector<std::pair<int, int>>{{1, 4}}));
  EXPECT_EQ(view()->pileCounter(4, 0), -1);
  EXPECT_EQ(view()->pileCounter(4, 1), 0);
}

TEST_F(BaccaratView, ASeventhUserWaitsWithoutASeatUntilOneIsFreed) {
  openTable();
  for (double id : {2002, 3003, 4004, 5005, 6006}) sitDown(id, "nguoi_choi_" + num(id));
  EXPECT_FALSE(view()->spectatorsButton()->isVisible());
  sitDown(7007, "nguoi_choi_bay");
  EXPECT_EQ(view()->seatOf(7007), GameView::kNoSeat);
  EXPECT_TRUE(view()->spectatorsButton()->isVisible());
  EXPECT_EQ(view()->spectatorsLabel()->getString(), "1");
  const int freed = view()->seatOf(4004);
  receive("1103", true, fields({"4004", "-1"}));
  EXPECT_EQ(view()->seatOf(7007), freed);
  EXPECT_FALSE(view()->spectatorsButton()->isVisible());
  EXPECT_EQ(view()->getSpectatorCount(), 0);
}

TEST_F(BaccaratView, ASeatShowsNineCharactersOfTheNameAndZeroMoney) {
  openTable();
  sitDown(2002, "abcdefghijkl", 0);
  const int seat = view()->seatOf(2002);
  EXPECT_EQ(view()->seatName(seat)->getString(), "abcdefghi");
  EXPECT_EQ(view()->seatMoney(seat)->getString(), "0");
  EXPECT_EQ(view()->seatAvatar(seat)->getName(), "2002_user");
}

TEST_F(BaccaratView, TouchesReachTheScene) {
  openTable();
  sitDown(2002, "nguoi_choi_hai");
  // A seated avatar asks for the profile; a free seat invites.
  tapAt(GameView::kSeatPlaces[0].x, GameView::kSeatPlaces[0].y);
  EXPECT_EQ(sent("121001")[0], (std::vector<std::string>{"2002"}));
  receive("121001", false, "");
  settle();
  tapAt(GameView::kSeatPlaces[3].x, GameView::kSeatPlaces[3].y);
  EXPECT_EQ(sent("1212").size(), 1u);
  receive("1212", true, "");
  settle();
  // The host may not bet.
  baccarat::Params::lHostId = kMe;
  tapDoor(2);
  EXPECT_EQ(notice(), key("xocdia_host_can_not_bet"));
  baccarat::Params::lHostId = -1;
  // Chat opens the table chat, kept for the next press.
  tapAt(1140, 750);
  ASSERT_NE(scene_->getChatPopup(), nullptr);
}

TEST_F(BaccaratView, AShortRevealShowsEverythingAtOnce) {
  openTable();
  view()->showEffectResultCards({5, 8}, {0, 3, -1}, {6, 1, -1}, 10);
  wait(0.05);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(view()->card(true, i)->isVisible());
    EXPECT_TRUE(view()->card(false, i)->isVisible());
  }
  EXPECT_FALSE(view()->card(true, 2)->isVisible());
  EXPECT_TRUE(view()->scoreBox(true)->isVisible());
  EXPECT_TRUE(view()->scoreBox(false)->isVisible());
  EXPECT_EQ(view()->scoreLabel(false)->getString(), "8");
  EXPECT_GT(view()->caption(false)->getScale(), 1.0f);  // the player's caption pulses
  EXPECT_EQ(view()->caption(true)->getScale(), 1.0f);
  EXPECT_EQ(view()->card(true, 0)->getName(), "1");  // card 0 is the face "poker1.png"
}

TEST_F(BaccaratView, ThirdCardsShowTheTwoCardScoreFirst) {
  openTable();
  // Banker 3 with a king third (two cards 3), player 3 with a five third (two cards 8).
  // With 15 s left the 18-second plan runs 3 s early.
  view()->showEffectResultCards({3, 3}, {0, 1, 12}, {6, 1, 4}, 15);
  wait(0.05);
  EXPECT_EQ(view()->scoreLabel(true)->getString(), "3");
  wait(0.3);
  EXPECT_EQ(view()->scoreLabel(false)->getString(), "8");
  EXPECT_FALSE(view()->card(true, 2)->isVisible());
  wait(0.7);
  EXPECT_TRUE(view()->card(true, 2)->isVisible());  // planned at 4 s
  wait(2);
  EXPECT_TRUE(view()->card(false, 2)->isVisible());  // planned at 6 s after a banker draw
  wait(1);
  EXPECT_EQ(view()->scoreLabel(false)->getString(), "3");
  wait(2.5);
  EXPECT_EQ(view()->caption(true)->getScale(), 1.0f);  // a tie pulses no caption
  view()->setHistories({0, 0, 300, 1, 41, 1, 2, 342, 0, 1, 1, 1, 1, 1, 1, 1, 2});
  if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/baccarat_third_cards.png");
  EXPECT_EQ(view()->caption(false)->getScale(), 1.0f);
}

TEST_F(BaccaratView, WinsAndLossesShowTheirNetAndChipsGoWhereTheyBelong) {
  openTable();
  sitDown(2002, "nguoi_choi_hai");
  sitDown(3003, "nguoi_choi_ba");
  betEvent(kMe, 1000, 2);
  betEvent(2002, 2000, 0);
  betEvent(3003, 5000, 1);
  wait(0.6);
  view()->showEffectUserWin({{kMe, 0}, {2002, 12000}, {3003, -5000}});
  const int winner = view()->seatOf(2002);
  const int loser = view()->seatOf(3003);
  EXPECT_EQ(view()->seatWinLabel(winner)->getString(), "+12K");
  EXPECT_EQ(view()->seatWinLabel(loser)->getString(), "-5.000");
  EXPECT_FALSE(view()->seatWinLabel(2)->isVisible());  // net 0 shows nothing
  EXPECT_TRUE(view()->seatGlow(winner)->isVisible());
  EXPECT_EQ(view()->totalLabel(0)->getString(), "");
  wait(1.5);
  // Every chip has left; the loser's had no host to go to.
  EXPECT_TRUE(view()->visibleChips().empty());
}

TEST_F(BaccaratView, TheRoadFollowsTheHistoryAndItsCounters) {
  openTable();
  view()->setHistories({0, 0, 0, 0, 0, 0, 0, 341});
  const auto& marks = view()->road().marks();
  ASSERT_EQ(view()->roadSprites().size(), marks.size());
  EXPECT_EQ(view()->roadSprites()[5]->getPositionY(), 19);
  EXPECT_EQ(view()->roadSprites()[6]->getPositionX(), 14 + 29);
  EXPECT_EQ(view()->roadCounter(0)->getString(), "7");
  EXPECT_EQ(view()->roadCounter(1)->getString(), "1");
  view()->addHistoryResult({-1, 4, 2});
  EXPECT_EQ(view()->roadCounter(2)->getString(), "1");
  // A second rebuild counts afresh, and an empty one changes nothing.
  view()->setHistories({1, 1});
  EXPECT_EQ(view()->roadCounter(0)->getString(), "0");
  EXPECT_EQ(view()->roadCounter(1)->getString(), "2");
  view()->setHistories({});
  EXPECT_EQ(view()->roadCounter(1)->getString(), "2");
  for (auto* sprite : view()->roadSprites()) {
    EXPECT_FALSE(sprite->isVisible());
  }
}

}  // namespace
