// Baccarat and Xoc Dia as a player sees them: each table in the states of a round, checked by the
// screen-fit check (screenshots in build/screens/), with the shipped Vietnamese texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/common/TableRules.h"
#include "casino/xocdia/RaiseBar.h"
#include "core/GMImageManager.h"
#include "engine/render/ProgressTimer.h"
#include "tests/casino/baccarat/BaccaratFixture.h"
#include "tests/casino/xocdia/XocDiaFixture.h"
#include "tests/screens/ScreenFit.h"
#include "ui/GMAvartarCircles.h"

namespace {

// ---- Baccarat ---------------------------------------------------------------------------------

// The sheets a table draws from beyond the fixture's, unless an earlier test loaded them (a
// loaded sheet calls no one back).
void addSheets(std::vector<std::pair<std::string, std::string>>& all) {
  for (const auto& sheet : {std::pair{kPathSelectGame, kKeySelectGame}, std::pair{kPathLobby, kKeyLobby}})
    if (!GMImageManager::getInstance()->plistLoaded(sheet.first)) all.push_back(sheet);
}

class BaccaratScreens : public BaccaratFixture {
 protected:
  Sheets sheets() const override {
    Sheets all = BaccaratFixture::sheets();
    addSheets(all);
    return all;
  }

  // Me and five others, one on each seat, money of every length.
  void fullTable() {
    openTable();
    sitDown(2002, "Nguyễn Văn Hải", 12500000);
    sitDown(2003, "Tuấn", 800);
    sitDown(2004, "bot_phuong_thao", 999999);
    sitDown(2005, "Hoàng Minh", 45000000);
    sitDown(2006, "Lan Chi Ngọc", 0);
    settle();
  }
  void betOnEveryDoor() {
    const double ids[] = {kMe, 2002, 2003, 2004, 2005};
    for (int door = 0; door < 5; ++door) {
      betEvent(ids[door], 5000, door);
      betEvent(2006 - door % 2, 27000, door);
    }
    wait(1);
  }

  screenfit::ScreenState state(const std::string& name) {
    screenfit::ScreenState s("baccarat", name);
    for (int seat = 0; seat < 6; ++seat) {
      if (!view()->seatAvatar(seat)->isVisible()) continue;
      s.seat(view()->seatPlates(seat));
      // A winner's light turns over his own money; his win or loss label rises over the seat.
      for (engine::Node* plate : view()->seatPlates(seat)) s.placedOver(view()->seatGlow(seat), plate);
      s.placedOver(view()->seatWinLabel(seat));
    }
    s.placedOver(view()->timer());
    s.placedOver(view()->bankerMarker());
    return s;
  }
};

TEST_F(BaccaratScreens, BettingOpenWithChipsOnEveryDoor) {
  fullTable();
  betOnEveryDoor();
  EXPECT_TRUE(state("betting").fits());
}

TEST_F(BaccaratScreens, TheRevealAndTheWinnersPaid) {
  fullTable();
  betOnEveryDoor();
  wait(20);
  receive("1114", true,
          endBody({5, 7}, {3, 4, 1}, {0, 13, 7, 1, 14, 4},
                  {{kMe, 5000}, {2002, -27000}, {2003, 0}, {2004, -5000}, {2005, 30000}, {2006, -27000}}));
  wait(8);
  EXPECT_TRUE(state("reveal").fits());
  wait(3.5);
  EXPECT_TRUE(state("result").fits());
}

TEST_F(BaccaratScreens, TheRoadFullAndTheBankerSeatTaken) {
  fullTable();
  std::vector<int> codes;
  for (int i = 0; i < 150; ++i) codes.push_back(i % 7 == 0 ? 342 : i % 3 == 0 ? 40 : i % 2);
  view()->setHistories(codes);
  receive("4300", true, "2005");
  wait(20);
  receive("1114", true, endBody({7, 3}, {-1, -1, 0}, {0, 1, -1, 2, 3, -1}, {{kMe, 0}, {2005, 0}}, 2005));
  wait(15.5);
  ASSERT_EQ(scene_->getHostId(), 2005);
  EXPECT_TRUE(state("road-full-host").fits());
}

TEST_F(BaccaratScreens, ASpectatorsView) {
  fullTable();
  sitDown(2007, "Khách xem", 50000);
  wait(0.5);
  ASSERT_EQ(view()->getSpectatorCount(), 1);
  betOnEveryDoor();
  EXPECT_TRUE(state("spectator").fits());
}

TEST_F(BaccaratScreens, ALateBetIsToldOnAReadableNotice) {
  fullTable();
  wait(20.1);
  tapDoor(1);
  ASSERT_EQ(notice(), key("xocdia_bet_time_out"));
  EXPECT_TRUE(state("late-bet").fits());
}

// ---- Xoc Dia ----------------------------------------------------------------------------------

class XocDiaScreens : public XocDiaFixture {
 protected:
  Sheets sheets() const override {
    Sheets all = XocDiaFixture::sheets();
    addSheets(all);
    return all;
  }

  // A host (seat 1 or me) and seven others.
  void fullTable(const std::string& host) {
    std::vector<std::string> users{user(kMe, "Người chơi", 2500000), user(9001, "XD Bot Nam", 3540000)};
    const char* names[] = {"Nguyễn Văn Hải", "Tuấn", "bot_phuong_thao", "Hoàng Minh", "Lan Chi Ngọc", "XD Bot Hòa",
                           "Trần Thị Bích"};
    for (int i = 0; i < 7; ++i) users.push_back(user(9002 + i, names[i], 120000 * (i + 1)));
    joinTable(host, 2, -1, -1, users);
    settle();
  }
  void betOnEveryDoor() {
    for (int door = 0; door < 6; ++door) {
      receive("3200", true, f({std::to_string(9002 + door), "5000", std::to_string(door)}));
      receive("3200", true, f({"9008", "17000", std::to_string(door)}));
    }
    harness_->advance(1);
  }

  screenfit::ScreenState state(const std::string& name) {
    screenfit::ScreenState s("xocdia", name);
    for (int seat = 0; seat < 9; ++seat) {
      const std::vector<engine::Node*> plates = view()->seatPlates(seat);
      if (!plates.front()->isVisible()) continue;
      s.seat(plates);
      // A winner's light turns over his own money; his win or loss label rises over the seat.
      for (engine::Node* plate : plates) s.placedOver(view()->getSeatLight(seat), plate);
      s.placedOver(view()->getWinLabel(seat));
    }
    s.placedOver(view()->getTimer());
    s.placedOver(view()->getHostMark());
    // The lifted bowl rests beside the plate, under the top row's names and money, until the next shake.
    s.placedOver(view()->getBowl());
    return s;
  }
};

TEST_F(XocDiaScreens, BettingOpenWithChipsOnEveryDoor) {
  fullTable("9001");
  betOnEveryDoor();
  EXPECT_TRUE(state("betting").fits());
}

TEST_F(XocDiaScreens, TheRevealAndTheWinnersPaid) {
  fullTable("9001");
  betOnEveryDoor();
  std::vector<std::string> items;
  for (int i = 0; i < 7; ++i) items.push_back(f({"0", std::to_string(9002 + i), i % 2 ? "-5000" : "10000", "0"}));
  items.push_back(f({"0", "1001", "0", "0"}));
  items.push_back(f({"0", "9001", "-20000", "0"}));
  endRound(-1, 1, "9001", items);
  harness_->advance(3.6);
  EXPECT_TRUE(state("reveal").fits());
  harness_->advance(4);  // the winners' chips have flown home
  EXPECT_TRUE(state("result").fits());
}

TEST_F(XocDiaScreens, TheRoadFull) {
  fullTable("9001");
  std::vector<int> codes;
  for (int i = 0; i < 90; ++i) codes.push_back(i % 5 == 0 ? 2 : i % 3 == 0 ? 4 : i % 2 ? 5 : 0);
  receive("3800", true, casino::historyText(codes));
  EXPECT_TRUE(state("road-full").fits());
}

TEST_F(XocDiaScreens, TheHostSeatTakenAndASideSold) {
  fullTable("1001");
  ASSERT_EQ(scene_->getHostId(), 1001);
  betOnEveryDoor();
  ASSERT_TRUE(view()->getRefuseButton(0)->isVisible());
  EXPECT_TRUE(state("host").fits());
  tapAt(view()->getSellButton(1)->getPosition().x, view()->getSellButton(1)->getPosition().y);
  receive("3500", true, f({"34000", "1"}));
  receive("3600", true, f({"5000", "9003"}));
  EXPECT_TRUE(state("host-sold").fits());
}

TEST_F(XocDiaScreens, ThePurchaseSlider) {
  fullTable("9001");
  betOnEveryDoor();
  receive("3500", true, f({"34000", "1"}));
  tapAt(1200, 50);
  ASSERT_TRUE(view()->getBuySlider()->isVisible());
  view()->getBuySlider()->onRaiseChangePercent(40);
  // The slider opens over the right-hand seats until the player confirms.
  screenfit::ScreenState s = state("purchase");
  s.placedOver(view()->getBuySlider());
  EXPECT_TRUE(s.fits());
}

TEST_F(XocDiaScreens, ASpectatorsView) {
  std::vector<std::string> users{user(kMe, "Người chơi", 200000)};
  for (int i = 1; i <= 9; ++i) users.push_back(user(9000 + i, "Khách số " + std::to_string(i), 100000 * i));
  joinTable("-1", 4, -1, -1, users);
  settle();
  ASSERT_EQ(view()->getSeatlessCount(), 1);
  receive("3200", true, f({"9002", "5000", "0"}));
  receive("3200", true, f({"9003", "2000", "1"}));
  harness_->advance(1);
  EXPECT_TRUE(state("spectator").fits());
}

}  // namespace
