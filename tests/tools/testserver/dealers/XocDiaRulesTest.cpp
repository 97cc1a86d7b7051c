/*
 * Tests the Xoc Dia rule functions with plain numbers, with no server, clock or money book behind
 * them. The payout and refusal tests walk tables of cases. The other two run one stake list
 * through the return of uncovered stakes and the netting, where each user id ends with one signed
 * result. In both settled examples the nets of players, buyer and host add up to zero.
 */
#include "tools/testserver/dealers/XocDiaRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace testserver {
namespace {

TEST(XocDiaRules, PaysByDoorAndRedDiscsStakeIncluded) {
  struct Case {
    int door;
    int reds;
    double pay;  // of a 1,000 stake
  };
  // Doors 0 and 1 double on an even or odd count of reds, 2 and 3 pay fifteenfold on four or no
  // reds, 4 and 5 threefold on one or three. A doubled 1,000 is thus 1,000 won plus the stake.
  // Door 6 does not exist and pays 0.
  const Case cases[] = {
      {0, 0, 2000}, {0, 2, 2000}, {0, 4, 2000}, {0, 1, 0},     {0, 3, 0},     {1, 1, 2000}, {1, 3, 2000},
      {1, 2, 0},    {2, 4, 15000}, {2, 3, 0},   {3, 0, 15000}, {3, 1, 0},     {4, 1, 3000}, {4, 3, 0},
      {5, 3, 3000}, {5, 1, 0},    {6, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(xocDiaPay(c.door, 1000, c.reds), c.pay) << c.door << " on " << c.reds;
}

TEST(XocDiaRules, BetRefusals) {
  XocDiaBetCheck ok;
  ok.betting = true;
  ok.hasHost = true;
  ok.money = 50000;
  ok.tableBet = 1000;
  struct Case {
    const char* what;
    XocDiaBetCheck check;
    int door;
    double amount;
    bool refused;
  };
  // Each case gets its own copy of the accepted check, so a change never reaches the next case.
  auto with = [&](auto change) {
    XocDiaBetCheck c = ok;
    change(c);
    return c;
  };
  // The door limits count what already lies there: 19,000 + 1,000 still passes on a special door,
  // 19,500 + 1,000 does not. The even limit case also raises the money, so that only the 99,500 on
  // the door can cause the refusal.
  const Case cases[] = {
      {"a fair bet", ok, 2, 1000, false},
      {"outside betting", with([](auto& c) { c.betting = false; }), 0, 1000, true},
      {"from the host", with([](auto& c) { c.fromHost = true; }), 0, 1000, true},
      {"special door without a host", with([](auto& c) { c.hasHost = false; }), 3, 1000, true},
      {"even without a host", with([](auto& c) { c.hasHost = false; }), 0, 1000, false},
      {"refused side's special door", with([](auto& c) { c.refusedSide = 0; }), 3, 1000, true},
      {"other side of a refusal", with([](auto& c) { c.refusedSide = 0; }), 4, 1000, false},
      {"sold door", with([](auto& c) { c.soldSide = 1; }), 1, 1000, true},
      {"special door of a sold side", with([](auto& c) { c.soldSide = 1; }), 5, 1000, false},
      {"over the money", ok, 0, 60000, true},
      {"over the even limit", with([](auto& c) { c.money = 500000, c.onDoor = 99500; }), 0, 1000, true},
      {"up to the special limit", with([](auto& c) { c.onDoor = 19000; }), 2, 1000, false},
      {"over the special limit", with([](auto& c) { c.onDoor = 19500; }), 2, 1000, true},
      {"no such door", ok, 6, 1000, true},
      {"nothing", ok, 0, 0, true},
      {"no number", ok, 0, std::numeric_limits<double>::quiet_NaN(), true},
  };
  for (const Case& c : cases) EXPECT_EQ(xocDiaRefusal(c.check, c.door, c.amount).has_value(), c.refused) << c.what;
}

TEST(XocDiaRules, TheHostGivesBackWhatHeCannotCoverLatestFirst) {
  // Even 9,000 against odd 2,000 and a host with 4,000: 3,000 comes back, latest stakes first.
  const std::vector<XocDiaStake> stakes{{1, 0, 5000}, {2, 1, 2000}, {3, 0, 2000}, {1, 0, 2000}, {4, 2, 9000}};
  // Going back from the end of the list, user 1's second 2,000 returns whole and user 3 loses
  // 1,000 of his 2,000. The 9,000 on door 2 counts for neither side.
  const XocDiaReturn r = xocDiaReturn(stakes, 4000);
  EXPECT_EQ(r.door, 0);
  EXPECT_EQ(r.amounts, (std::map<double, double>{{1, 2000}, {3, 1000}}));
  // 2,000 on odd and 7,000 from the host match the 9,000 on even exactly, so door -1 reports that
  // nothing comes back.
  EXPECT_EQ(xocDiaReturn(stakes, 7000).door, -1);  // covered
  EXPECT_EQ(xocDiaReturn({{2, 1, 3000}}, 1000).amounts, (std::map<double, double>{{2, 2000}}));

  // Even wins (two red): the returned part neither wins nor loses; the host nets minus the rest.
  const auto nets = xocDiaNets(stakes, r, {}, -1, 2, 9);
  EXPECT_EQ(nets.at(1), 5000);  // 5,000 + 2,000 - 2,000 back
  EXPECT_EQ(nets.at(3), 1000);
  EXPECT_EQ(nets.at(2), -2000);
  EXPECT_EQ(nets.at(4), -9000);
  // The host pays 6,000 on even and takes 2,000 and 9,000, which leaves him 5,000 up.
  EXPECT_EQ(nets.at(9), -(5000 + 1000 - 2000 - 9000));
}

TEST(XocDiaRules, ABuyerTakesTheHostsPartOfTheSoldDoor) {
  const std::vector<XocDiaStake> stakes{{1, 0, 10000}, {2, 1, 3000}};
  // Odd sold, 2,000 bought by user 3. Three red: odd wins, so the buyer pays 2,000 of it.
  auto nets = xocDiaNets(stakes, {}, {{3, 2000}}, 1, 3, 9);
  EXPECT_EQ(nets.at(3), -2000);
  EXPECT_EQ(nets.at(2), 3000);
  EXPECT_EQ(nets.at(1), -10000);
  // The buyer's 2,000 leaves the host only 1,000 of odd's 3,000 to pay: 10,000 - 1,000 = 9,000.
  EXPECT_EQ(nets.at(9), 10000 - 3000 + 2000);
  // Two red: odd loses, the buyer wins what he bought.
  nets = xocDiaNets(stakes, {}, {{3, 2000}}, 1, 2, 9);
  EXPECT_EQ(nets.at(3), 2000);
  EXPECT_EQ(nets.at(9), -10000 + 3000 - 2000);
  // Without a host nobody nets for the table.
  EXPECT_EQ(xocDiaNets(stakes, {}, {}, -1, 2, -1).count(-1), 0u);
}

}  // namespace
}  // namespace testserver
