/*
 * Drives the staking and message rules with plain values, with no window, server or clock. A
 * Stakes object holds six rooms, 0 to 2 for xeng and 3 to 5 for xu, and the tests walk it through
 * a round in order: touch piles chips as pending, confirm returns the text to send, reply settles
 * what was confirmed, and reset starts the next round. Refusals come back as the text a player
 * reads, and an empty string means accepted. The later tests cover history, dice, badges and the
 * readers that turn server text into values.
 */
#include "mini/BaucuaRules.h"

#include <gtest/gtest.h>

namespace R = BaucuaRules;

namespace {
// Doors are indexes into the six-entry stake lists, not die faces: face 5 falls on door 2, face 2
// on door 4 and face 3 on door 5.
constexpr int kGa = 2, kCa = 3, kTom = 5;

// Joins fields as the message readers expect them, with \x01 between fields and none at the end.
// Commas inside a field stay part of that field's own list.
std::string body(std::initializer_list<std::string> fields) {
  std::string text;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) text += '\x01';
    text += f;
    first = false;
  }
  return text;
}
}  // namespace

TEST(BaucuaRules, TouchChecksEveryRoomOfTheCurrency) {
  struct Case {
    int pendingRoom0;
    bool accepted;
  } cases[] = {{4000, true}, {5000, true}, {6000, false}};
  // With 5000 more at a balance of 10000, a pile of 4000 makes 9000 and 5000 makes exactly 10000,
  // both accepted; 6000 makes 11000 and is refused, leaving the door at 0.
  for (const Case& c : cases) {
    R::Stakes s;
    ASSERT_EQ(s.touch(0, 0, c.pendingRoom0, 100000), "");
    const std::string refusal = s.touch(0, kGa, 5000, 10000);
    EXPECT_EQ(refusal, c.accepted ? "" : "Không đủ số dư") << c.pendingRoom0;
    EXPECT_EQ(s.room(0).shown[kGa], c.accepted ? 5000 : 0);
  }
  // Stakes piled in another room of the currency count; the other currency's do not.
  R::Stakes s;
  // Room 2 shares xeng with room 0, so 6000 + 5000 passes 10000. Room 4 shares xu with room 3,
  // where 9000 + 1000 just fits; counting room 2 there as well would refuse it.
  s.touch(2, 0, 6000, 100000);
  s.touch(4, 0, 9000, 100000);
  EXPECT_EQ(s.touch(0, kGa, 5000, 10000), "Không đủ số dư");
  EXPECT_EQ(s.touch(3, kGa, 1000, 10000), "");
}

// The 10M chip at a balance of 3 billion: past 2^31 the sums stay true, and the balance still
// bounds them.
TEST(BaucuaRules, StakesPastTwoBillionKeepTheirTrueSum) {
  R::Stakes s;
  const long long balance = 3000000000LL;
  // 215 taps of 10,000,000 make 2,150,000,000, just over the 32-bit signed limit of 2,147,483,647;
  // 214 taps would still fit under it.
  for (int tap = 0; tap < 215; ++tap) ASSERT_EQ(s.touch(2, kGa, 10000000, balance), "") << tap;
  EXPECT_EQ(R::stakeLabel(s.room(2).shown[kGa]), "2150000K");
  EXPECT_EQ(R::sum(s.room(2).pending), 2150000000LL);
  R::Stakes full = s;
  // The copy goes on to 300 taps, which is the whole balance, so tap 301 is refused, while s keeps
  // its 215 taps for the confirm below.
  for (int tap = 215; tap < 300; ++tap) ASSERT_EQ(full.touch(2, kGa, 10000000, balance), "") << tap;
  EXPECT_EQ(full.touch(2, kGa, 10000000, balance), "Không đủ số dư");
  EXPECT_EQ(s.confirm(2).stakes, "0,0,2150000000,0,0,0");
  EXPECT_EQ(balance - s.reply(true).debit, 850000000LL);
  EXPECT_EQ(R::readSix("0,0,2150000000,0,0,0")[kGa], 2150000000LL);
}

TEST(BaucuaRules, RefusedReplyTakesTheConfirmedStakesOffTheDoor) {
  R::Stakes s;
  s.touch(0, kCa, 1000, 1000000);
  s.touch(0, kCa, 1000, 1000000);
  s.touch(0, kCa, 5000, 1000000);
  s.touch(0, kGa, 3000, 1000000);
  s.showMoneyBet(0, {0, 0, 0, 2000, 0, 0});  // the server already held 2000 elsewhere: no change
  // Confirm sends the sum per door, 1000 + 1000 + 5000 = 7000 on ca, and leaves the shown stakes
  // in place until the reply.
  const R::Stakes::Confirm c = s.confirm(0);
  EXPECT_EQ(c.stakes, "0,0,3000,7000,0,0");
  EXPECT_EQ(s.room(0).shown[kCa], 7000);
  // A refusal still names the room it belongs to, but debits nothing and takes the 7000 and the
  // 3000 off again.
  const R::Stakes::Reply r = s.reply(false);
  EXPECT_EQ(r.room, 0);
  EXPECT_EQ(r.debit, 0);
  EXPECT_EQ(s.room(0).shown[kCa], 0);
  EXPECT_EQ(s.room(0).shown[kGa], 0);
  EXPECT_EQ(s.room(0).pendingSum, 0);
}

TEST(BaucuaRules, ConfirmSendsOnceAndTheReplyKeepsItsRoomAndAmounts) {
  R::Stakes s;
  // An empty confirm returns only a notice and must not start waiting, or the real confirm below
  // would be blocked.
  EXPECT_EQ(s.confirm(0).notice, "Vui lòng đặt cửa");
  EXPECT_FALSE(s.awaitingReply());
  s.touch(1, kGa, 10000, 1000000);
  ASSERT_EQ(s.confirm(1).stakes, "0,0,10000,0,0,0");
  // A second confirm before the reply sends nothing and says why.
  EXPECT_EQ(s.confirm(1).stakes, "");
  EXPECT_EQ(s.confirm(1).notice, "Đang chờ kết quả đặt cửa");
  // A touch after the confirm, then a move to room 4 with its own pile.
  s.touch(1, kTom, 50000, 1000000);
  s.touch(4, kCa, 10000, 1000000);
  // The reply settles the room and amounts taken at the confirm: 10000 is debited, not 60000, and
  // tom stays unmarked because its 50000 came later.
  const R::Stakes::Reply r = s.reply(true);
  EXPECT_EQ(r.room, 1);
  EXPECT_EQ(r.debit, 10000);
  EXPECT_TRUE(r.red[kGa]);
  EXPECT_FALSE(r.red[kTom]);
  EXPECT_TRUE(s.room(1).betConfirmed);
  EXPECT_FALSE(s.room(4).betConfirmed);
  // The later touch was never sent: it stays pending, to be confirmed.
  EXPECT_EQ(s.room(1).pending[kTom], 50000);
  EXPECT_EQ(s.room(1).pendingSum, 50000);
  EXPECT_EQ(s.room(4).pending[kCa], 0);
  EXPECT_EQ(s.confirm(1).stakes, "0,0,0,0,0,50000");
  // Without a confirm waiting a reply changes no room.
  s.reset();
  // The reset also drops the confirm made just above, so this reply finds none waiting and gives
  // room -1.
  EXPECT_EQ(s.reply(true).room, -1);
}

TEST(BaucuaRules, ClearAfterAnUnansweredConfirm) {
  R::Stakes s;
  s.touch(0, kGa, 5000, 100000);
  s.confirm(0);
  // Clear empties the door but not the amounts of the confirm still waiting; the accepted reply
  // below needs them to debit 5000.
  s.clear(0);
  EXPECT_EQ(s.room(0).shown[kGa], 0);
  EXPECT_EQ(s.repeat(0, false, 100000), "Chưa có dữ liệu đặt cửa");
  // The server took it all the same: the door shows it again, without going below 0 on refusal.
  R::Stakes accepted = s;
  EXPECT_EQ(accepted.reply(true).debit, 5000);
  EXPECT_EQ(accepted.room(0).shown[kGa], 5000);
  // Both answers start from the same cleared state, one on the copy and one here. Taking 5000 off
  // a door already at 0 must leave 0.
  s.reply(false);
  EXPECT_EQ(s.room(0).shown[kGa], 0);
}

TEST(BaucuaRules, RepeatAndDoubleChecksInOrder) {
  // Plays one full round: stakes of 2000 and 5000, accepted by the server, then reset. That 7000
  // outlives the reset and is what repeat and double work from.
  auto sentLastRound = [] {
    R::Stakes s;
    s.touch(0, kGa, 2000, 100000);
    s.touch(0, kTom, 5000, 100000);
    s.confirm(0);
    s.reply(true);
    s.reset();
    return s;
  };
  R::Stakes s = sentLastRound();
  EXPECT_EQ(s.repeat(0, false, 100000), "");
  EXPECT_EQ(R::stakeLabel(s.room(0).shown[kGa]), "2K");
  EXPECT_EQ(R::stakeLabel(s.room(0).shown[kTom]), "5K");
  EXPECT_EQ(s.confirm(0).stakes, "0,0,2000,0,0,5000");
  // Having repeated, the player gets one text for doubling and another for repeating again. Once
  // the reply is accepted, both give way to the text that staking is over.
  EXPECT_EQ(s.repeat(0, true, 100000), "Đã đặt lại không được gấp thếp");
  EXPECT_EQ(s.repeat(0, false, 100000), "Chỉ được đặt lại một lần");
  s.reply(true);
  EXPECT_EQ(s.repeat(0, false, 100000), "Đã hết phiên đặt");
  EXPECT_EQ(s.repeat(0, true, 100000), "Đã hết phiên đặt");

  struct Case {
    bool twice;
    long long balance;
    const char* text;
  } cases[] = {
      {true, 14000, ""},
      {true, 13999, "Không đủ tiền gấp thếp"},
      {false, 7000, ""},
      {false, 6999, "Không đủ tiền đặt lại"},
  };
  // Repeating costs 7000 and doubling 14000; the exact balance passes and one less fails. Every
  // case takes a fresh round, since a second repeat would be refused for another reason.
  for (const Case& c : cases) {
    R::Stakes fresh = sentLastRound();
    EXPECT_EQ(fresh.repeat(0, c.twice, c.balance), c.text) << c.balance;
  }
  R::Stakes doubled = sentLastRound();
  ASSERT_EQ(doubled.repeat(0, true, 100000), "");
  EXPECT_EQ(doubled.room(0).pending[kTom], 10000);
  EXPECT_EQ(doubled.repeat(0, true, 100000), "Chỉ được gấp thếp một lần");
  EXPECT_EQ(doubled.repeat(0, false, 100000), "Đã Gấp thếp không được đặt lại");
  EXPECT_EQ(R::Stakes().repeat(0, true, 100000), "Chưa có dữ liệu đặt cửa");
}

TEST(BaucuaRules, CurrencySwitchTargetAndTabs) {
  R::Stakes s;
  // The arguments are the current room, the saved xeng room and the saved xu room. The target lies
  // in the other currency, whose first room, 0 or 3, is the fallback.
  EXPECT_EQ(s.switchTarget(0, 0, 0), 3);   // nothing saved
  EXPECT_EQ(s.switchTarget(0, 0, 5), 5);   // saved xu room
  EXPECT_EQ(s.switchTarget(0, 0, 1), 3);   // a xeng room saved under xu
  // Room 7 does not exist, so the saved value is ignored and xeng starts at room 0.
  EXPECT_EQ(s.switchTarget(4, 7, 0), 0);
  s.touch(4, 0, 10000, 100000);
  s.confirm(4);
  s.reply(true);
  EXPECT_EQ(s.switchTarget(1, 0, 3), 4);  // a confirmed room wins over the saved one

  R::Stakes one;
  one.touch(1, 0, 10000, 100000);
  one.confirm(1);
  one.reply(true);
  // Index 0 is passed as current, yet tab 1 comes out current and alone enabled, because room 1
  // holds the confirmed stake.
  const auto tabs = R::tabsAfterRedraw(one, true, 0);
  EXPECT_FALSE(tabs[0].enabled);
  EXPECT_TRUE(tabs[1].enabled && tabs[1].current);
  EXPECT_FALSE(tabs[2].enabled);
  // The confirmed stake is in xeng, so the xu tabs stay open and the index passed in decides the
  // current one.
  const auto free = R::tabsAfterRedraw(one, false, 2);
  EXPECT_TRUE(free[0].enabled && free[1].enabled && free[2].enabled && free[2].current && !free[0].current);
}

TEST(BaucuaRules, HistoryPushRowsAndCounts) {
  std::vector<std::string> history = {"3", "2", "1", "6", "6", "6"};
  // The oldest three dice leave and the new round goes in front with its dice reversed: 6,6,6
  // drops off and 5,5,2 enters as 2,5,5. The rows below turn the order back.
  R::pushResult(history, {"5", "5", "2"});
  EXPECT_EQ(history, (std::vector<std::string>{"2", "5", "5", "3", "2", "1"}));
  const auto rows = R::historyRows(history);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::array<std::string, 3>{"5", "5", "2"}));
  EXPECT_EQ(rows[1], (std::array<std::string, 3>{"1", "2", "3"}));
  // Counts are indexed by face minus one, not by door: faces 2 and 5 appear twice, 4 and 6 not at
  // all.
  const auto counts = R::historyCounts(history);
  EXPECT_EQ(counts, (std::array<int, 6>{1, 2, 1, 0, 2, 0}));
  // A short result fills the missing dice with nothing; a part round is not listed.
  std::vector<std::string> shortOne = {"1"};
  R::pushResult(shortOne, {"4"});
  EXPECT_EQ(shortOne, (std::vector<std::string>{"", "", "4"}));
  EXPECT_EQ(R::historyRows({"1", "2"}).size(), 0u);
  // 90 dice are 30 rounds, of which 20 are listed.
  EXPECT_EQ(R::historyRows(std::vector<std::string>(90, "1")).size(), 20u);
}

TEST(BaucuaRules, WinDoorsAndBadges) {
  // A double lists its door twice, so the result has one entry for each valid die. Faces outside 1
  // to 6 and non-numbers add none.
  EXPECT_EQ(R::winDoors("5,5,2"), (std::vector<int>{kGa, kGa, 4}));
  EXPECT_EQ(R::winDoors("0,x,7"), std::vector<int>{});
  struct Case {
    const char* type;
    int door;
    const char* frame;
  } cases[] = {{"5,2", kGa, "x2.png"}, {"3,3", kTom, "x3.png"}, {"6,4", 0, ""},
               {"5,1", -1, nullptr}, {"", -1, nullptr}, {"9,2", -1, nullptr}, {"5", -1, nullptr}};
  // The type is a face and how often it fell. A count of 4 still finds its door but has no
  // picture, while a count of 1, a bad face or a missing count gives no badge.
  for (const Case& c : cases) {
    const auto badge = R::badgeOf(c.type);
    EXPECT_EQ(badge.has_value(), c.frame != nullptr) << c.type;
    if (badge && c.frame) {
      EXPECT_EQ(badge->door, c.door) << c.type;
      EXPECT_EQ(badge->frame, c.frame) << c.type;
    }
  }
}

TEST(BaucuaRules, MessagesAndShortLists) {
  const R::Info full = R::readInfo(body({"77", "40", "true", "0,0,2000,0,0,5000", "1", "1,2,3,4,5,6"}));
  EXPECT_EQ(full.session, 77);
  EXPECT_TRUE(full.open);
  EXPECT_EQ(full.stakes[kTom], 5000);
  EXPECT_EQ(full.room, 1);
  EXPECT_TRUE(full.hasHistory);
  EXPECT_EQ(full.history.size(), 6u);
  // Without a sixth field there is no history, and a short stake list is filled with zeros up to
  // six doors; a longer one is cut at six.
  const R::Info bare = R::readInfo(body({"77", "40", "false", "1000,2000", "1"}));
  EXPECT_FALSE(bare.open);
  EXPECT_FALSE(bare.hasHistory);
  EXPECT_EQ(bare.stakes, (R::Six{1000, 2000, 0, 0, 0, 0}));
  EXPECT_EQ(R::readSix("1,2,3,4,5,6,7,8"), (R::Six{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(R::readUpdate(body({"3"})).totals, R::Six{});
  EXPECT_TRUE(R::readPrize(body({"25000", "xeng"})).xeng);
  EXPECT_FALSE(R::readPrize(body({"25000", "au"})).xeng);
  EXPECT_EQ(R::getItemById("1"), "bau.png");
  EXPECT_EQ(R::getItemById("0"), "");
  EXPECT_EQ(R::getNameItembyId(6), "huou");
  EXPECT_EQ(R::chipValues(2)[4], 10000000);
  EXPECT_EQ(R::chipLabels(1)[4], "1M");
}
