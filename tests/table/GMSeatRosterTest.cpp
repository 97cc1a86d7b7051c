/*
 * Exercises the roster that seats, queues, removes and orders the players of a table, once for
 * each of six games' seat classes. The fixture hands GMSeatRoster a set of hooks that create real
 * seats in the scene and write what happens to events_, so tests can compare both the resulting
 * seats and the order of notifications. Most tests start from threeSeated(), which fills three of
 * the four seats and clears that log. playing_ stands for a running hand: while it is true,
 * mayRefresh answers no and no "refresh" is logged.
 */
#include "table/GMSeatRoster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/poker/AvaPokerComp.h"
#include "games/betting/GMBaCayUser.h"
#include "games/phom_maubinh/GMMauBinhUser.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "games/tienlen_sam/GMSamUser.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "tests/table/TableFixture.h"

namespace {

// The seating flow every table shares, run over each game's own seat: the roster must hold for
// whatever a game's seat does on top of the base seat.
template <class Seat>
class GMSeatRosterTest : public TableClientFixture<TestTableScene> {
 protected:
  static constexpr int kSeats = 4;

  // Extends a copy of the common table sheets, so the seats find those as well as the two added
  // here.
  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.insert(all.end(), {{kPathSam, kKeySam}, {kPathBinh, kKeyBinh}});
    return all;
  }

  // The order matters: the base SetUp comes first because makeSeat adds to scene_, and the hooks
  // are set before build(), which needs them to create the seats. The hooks capture this, so the
  // roster must not outlive the fixture, which holds it as a member.
  void SetUp() override {
    TableClientFixture<TestTableScene>::SetUp();
    roster_.setHooks({
        .makeSeat = [this](int) -> GMBaseUser* {
          Seat* seat = Seat::create();
          if (seat) scene_->addChild(seat);
          return seat;
        },
        .placeOf = [](int place) { return engine::Vec2(100.0f * place, 50); },
        .afterSeated = [this](GMBaseUser* seat) { events_.push_back("seated " + name(seat)); },
        .afterLeft = [this](GMBaseUser*) { events_.push_back("left"); },
        .mayRefresh = [this] { return !playing_; },
        .refresh = [this] { events_.push_back("refresh"); },
    });
    roster_.build(kSeats);
    ASSERT_EQ(roster_.all().size(), static_cast<size_t>(kSeats));
  }

  static std::string name(GMBaseUser* seat) { return seat->getGMUserData().userName; }
  static GMUserData user(double id, const std::string& name, bool ready = false) {
    GMUserData u;
    u.userId = id;
    u.userName = name;
    u.money = 5000;
    u.isReady = ready;
    return u;
  }
  std::vector<std::string> seatedNames() const {
    std::vector<std::string> names;
    for (GMBaseUser* seat : roster_.seated()) names.push_back(name(seat));
    return names;
  }
  // Me and two others, between hands.
  void threeSeated() {
    roster_.seatAll({user(2002, "player_two"), user(kMe, "tester_me"), user(3003, "player_three")});
    events_.clear();
  }

  GMSeatRoster roster_;
  // Hook calls in the order they came. Tests compare the whole log, so an extra or missing
  // notification fails too.
  std::vector<std::string> events_;
  bool playing_ = false;
};

using Seats = ::testing::Types<GMTLUser, GMSamUser, GMPhomUser, GMMauBinhUser, GMBaCayUser, AvaPokerComp>;
// The fixture is a template, so the test bodies have to reach its members through this->.
TYPED_TEST_SUITE(GMSeatRosterTest, Seats);

TYPED_TEST(GMSeatRosterTest, ATableStateSeatsTheRecordsInOrderAndFindsMe) {
  auto& roster = this->roster_;
  std::vector<GMUserData> records;
  // Five records for four seats, with me as the second: the ids run 5001, kMe, 5003, 5004, 5005,
  // and the last one is dropped.
  for (int i = 1; i <= 5; ++i) records.push_back(this->user(i == 2 ? this->kMe : 5000 + i, "user_" + std::to_string(i)));
  roster.seatAll(records);  // the fifth finds no seat
  EXPECT_EQ(this->seatedNames(), (std::vector<std::string>{"user_1", "user_2", "user_3", "user_4"}));
  ASSERT_NE(roster.me(), nullptr);
  EXPECT_EQ(roster.me()->getGMUserData().userId, this->kMe);
  EXPECT_EQ(roster.count(), 4);
  EXPECT_EQ(this->events_.back(), "refresh");
  // A second state starts from empty seats.
  roster.seatAll({this->user(6006, "only_one")});
  EXPECT_EQ(this->seatedNames(), (std::vector<std::string>{"only_one"}));
  EXPECT_EQ(roster.me(), nullptr);
}

TYPED_TEST(GMSeatRosterTest, SittingDownSeatsQueuesOrBringsALeaverBack) {
  using Sat = GMSeatRoster::Sat;
  auto& roster = this->roster_;
  this->threeSeated();
  EXPECT_EQ(roster.sitDown(this->user(4004, "player_four", true), false), Sat::Seated);
  EXPECT_EQ(this->events_, (std::vector<std::string>{"seated player_four", "refresh"}));
  EXPECT_TRUE(roster.find(4004)->getGMUserData().isReady);

  // Every seat taken: the next one waits as a spectator.
  EXPECT_EQ(roster.sitDown(this->user(5005, "player_five"), false), Sat::Queued);
  ASSERT_EQ(roster.spectators().size(), 1u);
  EXPECT_EQ(roster.spectators()[0].userId, 5005);

  // A leaver who sits down again stays, last in the order, and no longer leaves.
  roster.markLeaving(roster.find(2002));
  // The table is still full, because a marked leaver keeps the seat until standing up. Returned
  // instead of Queued shows that a known leaver is recognised before free seats are considered.
  EXPECT_EQ(roster.sitDown(this->user(2002, "player_two"), false), Sat::Returned);
  EXPECT_EQ(this->seatedNames().back(), "player_two");
  EXPECT_TRUE(roster.leavers().empty());

  // A record of nobody takes no seat.
  EXPECT_EQ(roster.sitDown(this->user(0, ""), false), Sat::Ignored);
  EXPECT_EQ(roster.count(), 4);
}

TYPED_TEST(GMSeatRosterTest, ANewcomerDuringAHandWaitsForTheNextAndTheSeatsStayPut) {
  auto& roster = this->roster_;
  this->threeSeated();
  this->playing_ = true;
  GMUserData late = this->user(4004, "player_four", true);
  // Each flag is set to the reverse of what a newcomer should have during a hand, so the roster
  // has to overwrite all four and cannot pass by leaving the record alone.
  late.isOwner = late.inGame = true;
  late.isWaiting = false;
  ASSERT_EQ(roster.sitDown(late, true), GMSeatRoster::Sat::Seated);
  const GMUserData& record = roster.find(4004)->getGMUserData();
  EXPECT_FALSE(record.inGame || record.isReady || record.isOwner);
  EXPECT_TRUE(record.isWaiting);
  // The seat is still announced, but there is no "refresh": moving seats in the middle of a hand
  // is held back by mayRefresh.
  EXPECT_EQ(this->events_, (std::vector<std::string>{"seated player_four"}));
}

TYPED_TEST(GMSeatRosterTest, StandingUpWithAndWithoutTheCardsEmptiesTheSeat) {
  auto& roster = this->roster_;
  for (const bool keepCards : {false, true}) {
    SCOPED_TRACE(keepCards ? "keeping the cards" : "cards cleared");
    this->threeSeated();
    roster.markLeaving(roster.find(3003));
    roster.spectators().push_back(this->user(7007, "watcher"));
    // The pointer is taken beforehand because find() no longer returns the seat afterwards. The
    // seat object itself survives with user id 0, ready for the next player.
    GMBaseUser* seat = roster.find(3003);
    EXPECT_TRUE(roster.standUp(3003, keepCards));
    EXPECT_EQ(seat->getGMUserData().userId, 0);
    EXPECT_EQ(roster.find(3003), nullptr);
    EXPECT_EQ(this->seatedNames(), (std::vector<std::string>{"player_two", "tester_me"}));
    EXPECT_TRUE(roster.leavers().empty());
    // Checked before the next calls to standUp, since the log is not cleared between them.
    EXPECT_EQ(this->events_, (std::vector<std::string>{"left", "refresh"}));
    // A spectator leaves the queue; nobody stands up.
    EXPECT_FALSE(roster.standUp(7007, keepCards));
    EXPECT_TRUE(roster.spectators().empty());
    // My own seat going leaves me unseated.
    EXPECT_TRUE(roster.standUp(this->kMe, keepCards));
    EXPECT_EQ(roster.me(), nullptr);
  }
}

TYPED_TEST(GMSeatRosterTest, EachLeaveKindAsTheLocalPlayerReadsIt) {
  using Leave = GMSeatRoster::Leave;
  const double me = this->kMe;
  // The same code means different things depending on whose id comes with it: 1 is LeaveRegistered
  // for me but OtherPending for player 2002. For me, both 2 and -1 cancel, and id 0 counts as
  // somebody else.
  const struct {
    double userId;
    int code;
    Leave kind;
  } rows[] = {
      {me, 0, Leave::MeLeft},        {2002, 0, Leave::OtherLeft},      {me, 1, Leave::LeaveRegistered},
      {me, 2, Leave::LeaveCancelled}, {me, -1, Leave::LeaveCancelled}, {2002, 1, Leave::OtherPending},
      {0, 0, Leave::OtherLeft},
  };
  for (const auto& row : rows)
    EXPECT_EQ(GMSeatRoster::leaveKind(row.userId, row.code), row.kind) << row.userId << " code " << row.code;
}

TYPED_TEST(GMSeatRosterTest, TheOwnerMarkMovesAndBothWaitForTheNextHand) {
  auto& roster = this->roster_;
  this->threeSeated();
  GMBaseUser* former = roster.find(2002);
  // getGMUserData() returns a reference, so this writes into the seat's own record. The ready flag
  // on 3003 is there to be cleared by the switch.
  former->getGMUserData().isOwner = true;
  roster.find(3003)->getGMUserData().isReady = true;
  roster.switchOwner(2002, 3003);
  const GMUserData& was = former->getGMUserData();
  const GMUserData& now = roster.find(3003)->getGMUserData();
  EXPECT_FALSE(was.isOwner);
  EXPECT_TRUE(now.isOwner);
  EXPECT_FALSE(now.isReady || now.inGame || was.inGame);
  EXPECT_TRUE(now.isWaiting && was.isWaiting);
  // An owner on no seat (a spectator) marks nobody.
  roster.switchOwner(3003, 9999);
  // The former owner loses the mark even though no seat takes it over.
  EXPECT_FALSE(roster.find(3003)->getGMUserData().isOwner);
}

TYPED_TEST(GMSeatRosterTest, MyselfFirstAndTwoPlayersFaceEachOther) {
  auto& roster = this->roster_;
  this->threeSeated();
  auto names = [&] {
    std::vector<std::string> out;
    for (GMBaseUser* seat : roster.displaySeats()) out.push_back(this->name(seat));
    return out;
  };
  // The seating order two, me, three is rotated to begin with me and wraps around at the end.
  EXPECT_EQ(names(), (std::vector<std::string>{"tester_me", "player_three", "player_two"}));
  // Me and player_two play a hand, player_three watches between us.
  roster.me()->getGMUserData().inGame = true;
  roster.find(2002)->getGMUserData().inGame = true;
  EXPECT_EQ(names(), (std::vector<std::string>{"tester_me", "player_three", "player_two"}));
  // Now player_three is my opponent. Plain rotation would put that seat right after mine, so the
  // watcher moves in between and the opponent goes last.
  roster.find(2002)->getGMUserData().inGame = false;
  roster.find(3003)->getGMUserData().inGame = true;
  EXPECT_EQ(names(), (std::vector<std::string>{"tester_me", "player_two", "player_three"}));
  // With two seats shown, index 1 goes to place 2, opposite me; with three, it keeps place 1.
  EXPECT_EQ(GMSeatRoster::displayPlace(2, 1), 2);
  EXPECT_EQ(GMSeatRoster::displayPlace(3, 1), 1);
}

TYPED_TEST(GMSeatRosterTest, AtTheResetLeaversGoAndSpectatorsTakeTheFreeSeats) {
  auto& roster = this->roster_;
  this->threeSeated();
  roster.markLeaving(roster.find(2002));
  roster.markLeaving(roster.find(2002));  // kept once
  roster.spectators() = {this->user(4004, "player_four"), this->user(5005, "player_five"),
                         this->user(6006, "player_six")};
  // takeLeavers() hands over the list and empties it but frees no seat. The caller has to stand
  // each leaver up before seatSpectators(), or that seat would still count as taken.
  const std::vector<GMBaseUser*> leaving = roster.takeLeavers();
  ASSERT_EQ(leaving.size(), 1u);
  EXPECT_TRUE(roster.leavers().empty());
  roster.standUp(leaving[0]->getGMUserData().userId, false);
  // Two of the four seats are free, so player_four and player_five sit down. player_six finds no
  // seat, and the queue is emptied all the same.
  roster.seatSpectators();
  EXPECT_EQ(this->seatedNames(),
            (std::vector<std::string>{"tester_me", "player_three", "player_four", "player_five"}));
  EXPECT_TRUE(roster.spectators().empty());
  // player_five is named twice but counted once, and the two players left out of the list drop out
  // of the seated order.
  roster.reorder({roster.find(5005), roster.find(this->kMe), roster.find(5005)});
  EXPECT_EQ(this->seatedNames(), (std::vector<std::string>{"player_five", "tester_me"}));
}

}  // namespace
