/*
 * Tests the thirteen-card table in two layers. The static parsers are called directly on
 * hand-built message strings, and their records, ordering and timing are checked as plain values.
 * The table tests drive a live scene through the fixture: they open a table, deal, feed in server
 * messages by command code, tap or drag, and step a simulated clock with harness_->advance. They
 * then read back what the scene shows, plays or sends. Time moves in these tests by explicit
 * steps, so many checks sit just before and just after a delay.
 */
#include "games/phom_maubinh/GMMauBinhScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "tests/games/phom_maubinh/MauBinhFixture.h"
#include "ui/GMButtonFrame.h"

namespace {

// Gives the free helpers and the plain TEST cases, which do not derive from the fixture, the
// fixture's static join under its short name.
std::string join(const std::vector<std::string>& fields, const std::string& separator) {
  return MauBinhFixture::join(fields, separator);
}
// The three separators nest: E splits the fields of one item, A splits the items of one part, and
// D splits the parts of a message. Card lists sit inside a single field and use "#", so they
// survive all three splits.
const std::string E = SEPERATOR_ELEMENT;
const std::string A = SEPERATOR_ARRAY;
const std::string D = SEPERATOR_DIFF_ARRAY;

// One player's part of a comparison: id, hand code, chi type, cards, chi; then (opponent, money).
std::string comparePart(double id, int code, int type, const std::string& cards, int chi,
                        const std::vector<std::pair<double, double>>& results) {
  // The player's own header is the first item. For example, comparePart(2002, -1, 1, "1#2#3", 0,
  // {{1001, -2500}}) yields the fields 2002, -1, 1, 1#2#3, 0, then after one A the fields 1001,
  // -2500, 0.
  std::vector<std::string> items{join({MauBinhFixture::num(id), std::to_string(code), std::to_string(type), cards,
                                       std::to_string(chi)},
                                      E)};
  for (const auto& [opponent, money] : results)
    items.push_back(join({MauBinhFixture::num(opponent), MauBinhFixture::num(money), std::to_string(chi)}, E));
  // With no results there is only the header and no A at all, which is how a player without
  // opponents' items is written.
  return join(items, A);
}

// Reduces the records to their user ids, so that an expected order can be compared as one vector.
std::vector<double> idsOf(const std::vector<GMBinhCompareRecord>& records) {
  std::vector<double> out;
  for (const auto& r : records) out.push_back(r.userId);
  return out;
}

}  // namespace

// ---- the pure parts ----------------------------------------------------------------------------

TEST(GMMauBinhSceneParse, CompareReadsTheLastChiNumberAndTruncatedTotals) {
  const std::string body = comparePart(1001, 0, 5, "14#15#16#17#18", 2, {{2002, 2500}, {3003, -1000}}) + D +
                           comparePart(2002, -1, 1, "1#2#3", 0, {{1001, -2500}}) + D +
                           comparePart(3003, 0, 2, "", 0, {});
  const GMBinhCompare compare = GMMauBinhScene::parseCompareChi(body, 1000);
  ASSERT_EQ(compare.records.size(), 3u);
  EXPECT_EQ(compare.chi, 2);  // the later parts carry 0, which does not count
  EXPECT_EQ(compare.records[0].chiTotal, 1);  // (2500 - 1000) / 1000, truncated
  // -2500 / 1000 is -2.5 and is cut towards zero to -2; rounding down would give -3.
  EXPECT_EQ(compare.records[1].chiTotal, -2);
  // The hand code -1 marks a foul hand; the code 0 of the first part does not.
  EXPECT_TRUE(compare.records[1].foul);
  EXPECT_FALSE(compare.records[0].foul);
  EXPECT_EQ(compare.records[0].chiType, 5);
  EXPECT_EQ(compare.records[0].cards, "14#15#16#17#18");
  // Nothing at all, and a bet of 0, never divide by zero.
  EXPECT_TRUE(GMMauBinhScene::parseCompareChi("", 1000).records.empty());
  // The same money that gives 1 at a bet of 1000 must give a total of 0 here, not a division.
  EXPECT_EQ(GMMauBinhScene::parseCompareChi(body, 0).records[0].chiTotal, 0);
}

// Results are read from the first player's items with the sign turned, not from each opponent's
// own part. The data tells the two apart: 2002's own part claims 3000, which would give 3, while
// the first player's item of -2999 gives 2.
TEST(GMMauBinhSceneParse, OrderingRotatesToTheFirstPlayerAndReadsResultsAgainstIt) {
  // orderCompareRecords reorders its argument in place, so each case needs a freshly parsed list.
  auto records = [] {
    return GMMauBinhScene::parseCompareChi(
               comparePart(2002, 0, 1, "", 1, {{1001, 3000}}) + D +
                   comparePart(3003, 0, 1, "", 1, {{1001, -1000}}) + D +
                   comparePart(1001, 0, 1, "", 1, {{2002, -2999}, {3003, 1000}, {4004.7, 500}}) + D +
                   comparePart(4004, 0, 1, "", 1, {}),
               1000)
        .records;
  };
  struct Case {
    const char* name;
    double first;
    // The order is a rotation, not a sort: 2002, 3003, 1001, 4004 turned to start at 1001 becomes
    // 1001, 4004, 2002, 3003.
    std::vector<double> order;
    std::vector<int> results;  // against the first, from the second record on
  } cases[] = {
      // -(int)(-2999 / 1000) = 2; the item of 4004.7 counts for 4004 (whole numbers compared).
      {"rotated to the first player", 1001, {1001, 4004, 2002, 3003}, {0, 2, -1}},
      {"a missing first keeps the order", 9999, {2002, 3003, 1001, 4004}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<GMBinhCompareRecord> r = records();
    GMMauBinhScene::orderCompareRecords(r, c.first, 1000);
    EXPECT_EQ(idsOf(r), c.order) << c.name;
    // Record 0 is the one the others are compared against, so the check starts at 1 and the
    // results list is one shorter than the order.
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].resultVsFirst, c.results[i - 1]) << c.name << " #" << i;
  }
}

// From two records on, the expected steps equal (duration - 2) / (count - 1): for three, (3.465 -
// 2) / 2 = 0.7325, and for four, (5.544 - 2) / 3 = 1.18133. For two the step is negative, 1.848 -
// 2 = -0.152. One record has no gap to divide by, so its step is 0.
TEST(GMMauBinhSceneParse, TimingOfOneToFourRecords) {
  struct Case {
    int count;
    float duration;
    float step;
  } cases[] = {{1, 1.5f, 0}, {2, 1.848f, -0.152f}, {3, 3.465f, 0.7325f}, {4, 5.544f, 1.18133f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(GMMauBinhScene::compareDuration(c.count), c.duration, 1e-4) << c.count;
    EXPECT_NEAR(GMMauBinhScene::compareStep(c.count), c.step, 1e-4) << c.count;
  }
  EXPECT_EQ(GMMauBinhScene::compareStep(0), 0);
}

// The header item of each part is not counted. For 1001 the two further items add up to 1 + 1 = 2
// sweeps and 0 + 1 = 1 whole; 3003 has a header only and produces no entry, hence two results from
// three parts.
TEST(GMMauBinhSceneParse, SweepsSumTheFurtherItemsAndSkipLonePlayers) {
  // Only the third and fifth fields carry values the test looks at; the zeros keep those two in
  // their places.
  auto item = [](int sweeps, int whole) { return join({"0", "0", std::to_string(sweeps), "0", std::to_string(whole)}, E); };
  const std::string body = join({join({"1001", "0"}, E), item(1, 0), item(1, 1)}, A) + D +
                           join({join({"2002", "0"}, E), item(-1, 0)}, A) + D + join({"3003", "0"}, E);
  const std::vector<GMBinhSweep> sweeps = GMMauBinhScene::parseSoSapHam(body);
  ASSERT_EQ(sweeps.size(), 2u);
  EXPECT_EQ(sweeps[0].userId, 1001);
  EXPECT_EQ(sweeps[0].sweeps, 2);
  EXPECT_EQ(sweeps[0].whole, 1);
  EXPECT_EQ(sweeps[1].sweeps, -1);
  EXPECT_EQ(sweeps[1].whole, 0);
}

// The body is the owner's id, one D, then the records joined by A. The second record sets the
// flags the first leaves at 0, and its -1 in the eighth field is what makes it foul.
TEST(GMMauBinhSceneParse, EndRecordsAndTheBanner) {
  const std::string body = "2002" + D + join({join({"1001", "5000", "3", "3000", "0", "0", "0", "0", "1#2"}, E),
                                              join({"2002", "-40", "-3", "-3000", "1", "1", "0", "-1", ""}, E)},
                                             A);
  const GMBinhEndRound end = GMMauBinhScene::parseEndGame(body);
  ASSERT_TRUE(end.valid);
  EXPECT_EQ(end.ownerId, 2002);
  ASSERT_EQ(end.records.size(), 2u);
  EXPECT_EQ(end.records[0].chiWon, 3);
  EXPECT_EQ(end.records[0].change, 3000);
  EXPECT_EQ(end.records[0].cards, "1#2");
  EXPECT_TRUE(end.records[1].notEnoughMoney);
  EXPECT_TRUE(end.records[1].leaving);
  EXPECT_TRUE(end.records[1].foul);
  // An owner's id without a records part is reported as not valid rather than as a round with no
  // players.
  EXPECT_FALSE(GMMauBinhScene::parseEndGame("2002").valid);
  EXPECT_STREQ(GMMauBinhScene::endBanner(true), "binh_hoacalang.png");
  EXPECT_STREQ(GMMauBinhScene::endBanner(false), "binh_ketqua.png");
}

// ---- the table ---------------------------------------------------------------------------------

using MauBinhTable = MauBinhFixture;

// The checks bracket the deal's timeline: at 0.55 s the last card has not moved, at 1.15 s it has
// landed but the buttons are still hidden, and at 1.55 s the arrangement is open.
TEST_F(MauBinhTable, TheDealLandsThirteenCardsThenOpensTheArrangement) {
  openTable(1);
  ASSERT_NE(me(), nullptr);
  deal(60000, {kMe, 2002});
  ASSERT_EQ(me()->getAllCards().size(), 13u);
  GMCard* last = me()->chi(3).back();
  const engine::Vec2 start = last->getPosition();
  harness_->advance(0.55);
  EXPECT_EQ(last->getPosition(), start) << "the 13th card waits 0.6 s";
  harness_->advance(0.6);
  EXPECT_NEAR(last->getPosition().x, last->getGMDefautlPos().x, 0.5);
  EXPECT_FALSE(scene_->getSortDoneButton()->isVisible());
  EXPECT_EQ(seatOf(2002)->getAllCards().size(), 13u);
  harness_->advance(0.4);  // 1.55 s after the deal
  EXPECT_TRUE(scene_->getSortDoneButton()->isVisible());
  EXPECT_TRUE(scene_->getDeclareButton()->isVisible());
  EXPECT_TRUE(scene_->getDescPanel()->isVisible());
  EXPECT_TRUE(scene_->getIsTouch());
  EXPECT_EQ(scene_->getChiLine(1)->getString(), "1. Thùng phá sảnh");
  EXPECT_EQ(scene_->getChiLine(3)->getString(), "3. Sám cô");
  EXPECT_FALSE(scene_->getFoulBadge()->isVisible());
  EXPECT_EQ(me()->getPosition(), GMMauBinhScene::kSeatPlaces[0]);
  // My seat is index 0, so a lone opponent goes to index 2 and not to the next seat, 1.
  EXPECT_EQ(seatOf(2002)->getIndex(), 2) << "two players face each other";
}

// Ids 13 apart share a rank, so 20, 33 and 46 are the three sevens of chi 3, and chi 1 starts as 2
// to 6 of one suit.
TEST_F(MauBinhTable, DraggingOntoACardOfAnotherChiSwapsThemAndTheFoulBadgeFollows) {
  arranging();
  GMCard* dragged = me()->chi(1)[4];  // the six of chi 1
  GMCard* target = me()->chi(3)[0];   // a seven of chi 3
  const engine::Vec2 home = dragged->getGMDefautlPos();
  harness_->touchDown(dragged->getGMWorldPos());
  harness_->touchMove(dragged->getGMWorldPos() + engine::Vec2(-100, 100));
  harness_->touchMove(target->getGMWorldPos());
  EXPECT_TRUE(target->getEated()) << "the card under the dragged one is highlighted";
  harness_->touchUp(target->getGMWorldPos());
  EXPECT_EQ(chiIds(1), (std::vector<int>{2, 3, 4, 5, 20}));
  EXPECT_EQ(chiIds(3), (std::vector<int>{6, 33, 46}));
  EXPECT_FALSE(target->getEated());
  // The swap exchanges the home positions as well as the places in the chi lists, so the target
  // now belongs where the dragged card came from.
  EXPECT_EQ(target->getGMDefautlPos(), home);
  // Chi 1 is left with 2, 3, 4, 5 and 7 of mixed suits, a mere high card, while chi 3 still has
  // the pair 33 and 46. Chi 3 now outranks chi 1, which makes the hand foul.
  EXPECT_TRUE(scene_->getFoul());
  EXPECT_TRUE(scene_->getFoulBadge()->isVisible());
  EXPECT_EQ(scene_->getChiLine(1)->getString(), "1. Mậu thầu");
  EXPECT_EQ(scene_->getChiLine(3)->getString(), "3. Đôi");

  // Released over no card: back home in 0.1 s, nothing swapped.
  GMCard* lone = me()->chi(2)[0];
  const engine::Vec2 loneHome = lone->getGMDefautlPos();
  harness_->touchDown(lone->getGMWorldPos());
  harness_->touchMove(engine::Vec2(1100, 650));
  harness_->touchUp(engine::Vec2(1100, 650));
  // The card must still be away right after the release, because the way home is animated and not
  // a jump.
  EXPECT_NE(lone->getPosition(), loneHome);
  harness_->advance(0.12);
  EXPECT_NEAR(lone->getPosition().distance(loneHome), 0, 0.5);
  EXPECT_EQ(me()->chi(2)[0], lone);
}

// Both requests use command 1245 and differ by their field count: sort-done sends two fields, the
// second being the cards, and re-sort sends the first field alone.
TEST_F(MauBinhTable, SortDoneAndReSortSendTheirRequests) {
  arranging();
  tapOn(scene_->getSortDoneButton());
  std::vector<std::vector<std::string>> done = sent("1245");
  ASSERT_EQ(done.size(), 1u);
  ASSERT_EQ(done[0].size(), 2u);
  EXPECT_EQ(done[0][0], "77");
  EXPECT_EQ(done[0][1], me()->cardsText()) << "the arrangement as typed";
  // The text sent follows the arrangement on the table, so the ids are sorted before they are
  // compared with kHand, which is in ascending order.
  std::vector<int> sentIds;
  for (const std::string& id : GMCommon::splitString(done[0][1], "#")) sentIds.push_back(std::stoi(id));
  std::sort(sentIds.begin(), sentIds.end());
  EXPECT_EQ(sentIds, kHand);
  EXPECT_TRUE(scene_->getReSortButton()->isVisible());
  EXPECT_FALSE(scene_->getSortDoneButton()->isVisible());
  EXPECT_FALSE(scene_->getIsTouch());

  // The server's confirmation makes re-sort usable after 0.5 s.
  receive("1245", true, join({num(kMe), "0", ids(kHand)}, E));
  tapOn(scene_->getReSortButton());
  EXPECT_TRUE(scene_->getReSortButton()->isVisible()) << "not usable yet";
  harness_->advance(0.6);
  tapOn(scene_->getReSortButton());
  done = sent("1245", 2);
  // Two in all also proves that the early tap sent nothing; had it worked there would be three.
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[1], (std::vector<std::string>{"77"}));
  EXPECT_TRUE(scene_->getSortDoneButton()->isVisible());
  EXPECT_TRUE(scene_->getIsTouch());
}

// The refusal must outlive the trip through sort-done and re-sort. Re-sort opens the arrangement
// again, and in a fresh deal the declare button appears along with the sort-done button.
TEST_F(MauBinhTable, ARefusedDeclarationStaysHiddenAfterReSort) {
  arranging();
  tapOn(scene_->getDeclareButton());
  const auto declared = sent("121005");
  ASSERT_EQ(declared.size(), 1u);
  EXPECT_EQ(declared[0].back(), ids(kHand));
  receive("121005", false, "Không phải mậu binh");
  EXPECT_EQ(toastText(), "Không phải mậu binh");
  EXPECT_TRUE(scene_->getDeclareRefused());
  tapOn(scene_->getSortDoneButton());
  receive("1245", true, join({num(kMe), "0", ids(kHand)}, E));
  harness_->advance(0.6);
  tapOn(scene_->getReSortButton());
  EXPECT_TRUE(scene_->getSortDoneButton()->isVisible());
  EXPECT_FALSE(scene_->getDeclareButton()->isVisible());
}

TEST_F(MauBinhTable, TheCountdownsEndForcesSortDone) {
  openTable(1);
  deal(7000, {kMe, 2002});  // 7 s - 5 = 2 s, shown 1.5 s after the deal
  harness_->advance(1.6);
  EXPECT_TRUE(scene_->getCountdownPanel()->isVisible());
  EXPECT_TRUE(sentNow("1245").empty());
  // The countdown starts 1.5 s after the deal and runs 2 s, so it ends at 3.5 s; the clock now
  // stands at 3.7 s.
  harness_->advance(2.1);
  const auto done = sent("1245");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].size(), 2u);
  EXPECT_FALSE(scene_->getCountdownPanel()->isVisible());
  // Unlike a tapped sort-done, the forced one offers no re-sort, so the arrangement is final.
  EXPECT_FALSE(scene_->getReSortButton()->isVisible());
  EXPECT_FALSE(scene_->getIsTouch());
}

// Four records use the step 1.18133 s: 2002 appears at once, 3003 after one step, 4004 after two
// (2.363 s). The totals follow after three steps (3.544 s), and the chi picture is gone once the
// full 5.544 s have passed.
TEST_F(MauBinhTable, FourPlayersComparingChiTwoRevealOneAfterAnother) {
  arranging(3);
  const std::string chi2 = "27#28#29#30#31";
  const std::string body =
      comparePart(kMe, 0, 5, ids({14, 15, 16, 17, 18}), 2, {{2002, 1000}, {3003, -2000}, {4004, 1000}}) + D +
      comparePart(2002, 0, 1, chi2, 2, {{kMe, -1000}, {3003, -1000}, {4004, -1000}}) + D +
      comparePart(3003, 0, 7, chi2, 2, {{kMe, 2000}}) + D + comparePart(4004, 0, 2, chi2, 2, {{kMe, -1000}});
  receive("121006", true, body);
  auto typeShown = [&](double id) { return seatOf(id)->getRootNodeEffect()->getChildByName("showChiType") != nullptr; };
  // Returns an empty string while no label exists, since the cast of a null child is null; a check
  // made too early therefore fails on the text instead of crashing.
  auto winText = [&](double id) {
    auto* label = dynamic_cast<engine::Label*>(seatOf(id)->getRootNodeEffect()->getChildByName("showChiWin"));
    return label ? label->getString() : std::string();
  };
  EXPECT_TRUE(scene_->isComparing());
  EXPECT_NE(scene_->getEffectLayer()->getChildByName("binh_sochi_2.png"), nullptr);
  harness_->advance(0.05);
  EXPECT_TRUE(typeShown(2002));
  EXPECT_EQ(winText(2002), "-1 Chi") << "against the first player";
  EXPECT_FALSE(typeShown(3003));
  harness_->advance(1.05);  // about 1.12 s
  EXPECT_FALSE(typeShown(3003));
  harness_->advance(0.15);  // about 1.27 s
  EXPECT_TRUE(typeShown(3003));
  // My item against 3003 is -2000, so at 1000 a chi the other side reads +2.
  EXPECT_EQ(winText(3003), "+2 Chi");
  EXPECT_EQ(seatOf(3003)->chi(2)[0]->getIndex(), 31) << "faces shown, mirrored for the top seat";
  EXPECT_FALSE(typeShown(4004));
  harness_->advance(1.03);  // about 2.3 s
  EXPECT_FALSE(typeShown(4004));
  harness_->advance(0.12);  // about 2.42 s
  EXPECT_TRUE(typeShown(4004));
  harness_->advance(1.08);  // 3.5 s
  EXPECT_NE(winText(2002), "-3 Chi");
  harness_->advance(0.1);  // 3.6 s: the chi totals
  // The label changes from the result against the first player to the sum over all opponents:
  // three times -1000 gives -3 for 2002, and 1000 - 2000 + 1000 gives +0 for me.
  EXPECT_EQ(winText(2002), "-3 Chi");
  EXPECT_EQ(winText(kMe), "+0 Chi");
  harness_->advance(2.0);
  EXPECT_EQ(scene_->getEffectLayer()->getChildByName("binh_sochi_2.png"), nullptr);
}

// The second field of a part chooses the display: -1 shows the whole hand as foul, 12 brings up
// the special picture, and 0 is an ordinary chi.
TEST_F(MauBinhTable, AFoulIsShownOnceAndASpecialHandWithItsPicture) {
  arranging(2);
  const std::string hand = ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  const std::string body = comparePart(kMe, 0, 5, ids({14, 15, 16, 17, 18}), 1, {}) + D +
                           comparePart(2002, -1, 0, hand, 1, {}) + D + comparePart(3003, 12, 0, hand, 1, {});
  receive("121006", true, body);
  GMMauBinhUser* foul = seatOf(2002);
  EXPECT_TRUE(foul->getCrashAllCard());
  EXPECT_EQ(foul->chi(1)[0]->getIndex(), 5) << "the right seat's faces are mirrored";
  EXPECT_NE(seatOf(3003)->getRootNodeEffect()->getChildByName("showSpecialCase"), nullptr);
  // A second chi: the foul hand is not shown again.
  for (GMCard* card : foul->getAllCards()) card->setBinhCrash(false);
  // Chi 1 alone is flagged by hand, so a flag found on chi 2 afterwards could only have come from
  // the second message.
  foul->chi(1)[0]->setBinhCrash(true);
  receive("121006", true, body);
  EXPECT_FALSE(foul->chi(2)[0]->getBinhCrash());
  EXPECT_EQ(scene_->Get_FirstUserCompareChi(), me());

  // A foul player is never the one compared against: with me and 2002 foul, 3003 is.
  receive("121006", true,
          comparePart(kMe, -1, 0, ids(kHand), 1, {}) + D + comparePart(2002, -1, 0, hand, 1, {}) + D +
              comparePart(3003, 0, 1, ids({1, 2, 3, 4, 5}), 1, {}));
  EXPECT_EQ(scene_->Get_FirstUserCompareChi(), seatOf(3003));
}

TEST_F(MauBinhTable, SweepSoundsFollowTheCounts) {
  arranging(2);
  auto item = [](int sweeps, int whole) { return join({"0", "0", std::to_string(sweeps), "0", std::to_string(whole)}, E); };
  struct Case {
    const char* name;
    int sweeps;
    int whole;
    std::vector<std::string> heard;
    // Checked as strictly as the heard list, so that a sound for the opposite sign or for the
    // wrong counter is caught.
    std::vector<std::string> silent;
  } cases[] = {
      {"lost a sweep, no whole-table", -1, 0, {"bi_an_chot.mp3"}, {"an_cay_chot.mp3", "phom_nhat.mp3", "phom_bet.mp3"}},
      {"won everything", 2, 1, {"an_cay_chot.mp3", "phom_nhat.mp3"}, {"bi_an_chot.mp3", "phom_bet.mp3"}},
      {"nothing at 0", 0, 0, {}, {"an_cay_chot.mp3", "bi_an_chot.mp3", "phom_nhat.mp3", "phom_bet.mp3"}},
  };
  for (const Case& c : cases) {
    // Played files stay recorded from case to case. Without clearing, bi_an_chot.mp3 from the
    // first case would break the silence the second one expects.
    engine::AudioEngine::getInstance()->clearRecords();
    receive("121009", true, join({join({num(kMe), "0"}, E), item(c.sweeps, c.whole)}, A));
    harness_->advance(2.1);
    for (const std::string& file : c.heard) EXPECT_TRUE(playedFile(file)) << c.name << ": " << file;
    for (const std::string& file : c.silent) EXPECT_FALSE(playedFile(file)) << c.name << ": " << file;
  }
}

TEST_F(MauBinhTable, EndOfRoundPaysShowsTheBannerAndTheResetSeatsAQueuedUser) {
  arranging(3);
  // With three opponents and me all four seats are taken, so this user can only be queued.
  sitDown(5005);  // no seat free during the round
  ASSERT_EQ(scene_->getQueuedSitters().size(), 1u);
  const double before = me()->getGMUserData().money;
  const std::string body =
      num(kMe) + D +
      join({join({num(kMe), "1", "3", "3000", "0", "0", "0", "0", ids(kHand)}, E),
            join({"2002", "5000", "-1", "-1000", "0", "0", "0", "0", ""}, E),
            join({"3003", "-50", "-1", "-1000", "0", "1", "0", "-1", ""}, E),
            join({"4004", "9000", "-1", "-1000", "0", "0", "0", "0", ""}, E)},
           A);
  receive("1114", true, body);
  // My record says 1 in the money field and 3000 in the change field. My balance is the old one
  // plus the change, while the other players take the money field as it is.
  EXPECT_EQ(me()->getGMUserData().money, before + 3000);
  // The shared copy of my data must move together with the seat's, or the two balances drift
  // apart.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, before + 3000);
  EXPECT_EQ(seatOf(2002)->getGMUserData().money, 5000);
  EXPECT_EQ(seatOf(3003)->getGMUserData().money, 0) << "a negative balance shows as 0";
  EXPECT_TRUE(seatOf(3003)->getCrashAllCard());
  EXPECT_NE(scene_->getEffectLayer()->getChildByName("binh_ketqua.png"), nullptr);
  EXPECT_TRUE(playedFile("phom_nhi.mp3"));
  harness_->advance(3.9);
  EXPECT_TRUE(scene_->isComparing());
  // The reset falls between 3.9 s and 4.1 s after the message.
  harness_->advance(0.2);
  EXPECT_FALSE(scene_->isComparing());
  EXPECT_EQ(seatOf(3003), nullptr) << "the leaving player is gone";
  // This depends on the order inside the reset: the leaving player has to go first, as no seat is
  // free for the queued user until then.
  EXPECT_NE(seatOf(5005), nullptr) << "the queued user took the freed seat";
  EXPECT_TRUE(scene_->getQueuedSitters().empty());
  EXPECT_TRUE(me()->getAllCards().empty());
  EXPECT_TRUE(scene_->getWillStartLabel()->isVisible());
  EXPECT_EQ(scene_->getChiLine(1)->getString(), "1. ------");

  // A round in which nobody wins a chi is a draw.
  receive("1114", true, num(kMe) + D + join({num(kMe), "1", "0", "0", "0", "0", "0", "0", ""}, E));
  // My record, the only one, has 0 chi won, which selects the other banner.
  EXPECT_NE(scene_->getEffectLayer()->getChildByName("binh_hoacalang.png"), nullptr);
}

TEST_F(MauBinhTable, EnteringARunningRoundShowsTheHandsAndTheCountdown) {
  receive("1100", true, join({num(kTable), num(kBet), "1500000", "4", "12", "1"}, E));
  const std::string head = join({num(kTable), num(kBet), "1", "4", "kept", "12", "1", "0", "20000"}, E);
  const std::string users =
      join({join({"2002", "player_two", "", "90000", "0", "0", "0", "1", "0", ""}, E),
            join({"3003", "player_three", "", "80000", "0", "0", "0", "0", "0", ids(kHand)}, E),
            join({num(kMe), "tester", "", "1500000", "0", "1", "0"}, E)},
           A);
  receive("1105", true, head + D + users + D + "0");
  EXPECT_TRUE(scene_->isPlaying());
  EXPECT_EQ(seatOf(2002)->getAllCards().size(), 13u);
  EXPECT_TRUE(seatOf(2002)->getGMUserData().isOwner);
  const int index = seatOf(3003)->getIndex();
  // Seats 1 and 2 lay each chi out mirrored, so the first card of 2 to 6 is the 6 there and the 2
  // at the remaining seats.
  EXPECT_EQ(seatOf(3003)->getAllCards().front()->getIndex(), index == 1 || index == 2 ? 6 : 2) << "faces shown";
  EXPECT_TRUE(me()->getAllCards().empty()) << "I wait for the next round";
  harness_->advance(1.6);
  EXPECT_TRUE(scene_->getCountdownPanel()->isVisible());
  EXPECT_EQ(scene_->getCountdownNumber()->getString().empty(), false);
}

TEST_F(MauBinhTable, BackgroundResetsAndForegroundAsksForTheState) {
  arranging();
  scene_->applicationDidEnterBackground();
  EXPECT_TRUE(me()->getAllCards().empty());
  EXPECT_FALSE(scene_->getSortDoneButton()->isVisible());
  scene_->applicationWillEnterForeground();
  EXPECT_EQ(sent("3").size(), 1u) << "I was dealt in";
  EXPECT_TRUE(sentNow("121007").empty());

  scene_->applicationDidEnterBackground();
  scene_->applicationWillEnterForeground();
  EXPECT_EQ(sent("121007").size(), 1u) << "not in a round any more";
}

TEST_F(MauBinhTable, SettingsSendTheSoloChangeAndTheTableFollowsTheServer) {
  openTable(1);
  scene_->confirmSettingBinh(true, true);
  const auto change = sent("1242");
  ASSERT_EQ(change.size(), 1u);
  EXPECT_EQ(change[0], (std::vector<std::string>{"77", "2", "0"}));
  receive("1242", true, join({"0", "2"}, E));
  EXPECT_TRUE(scene_->getSolo());
  // In the 1242 reply the second field is the number of players. With 2 the side seats 1 and 3 are
  // hidden, leaving 0 and 2 opposite each other; with 4 they come back.
  EXPECT_FALSE(scene_->findUserbyIndexArr(1)->isVisible());
  EXPECT_FALSE(scene_->findUserbyIndexArr(3)->isVisible());
  receive("1242", true, join({"0", "4"}, E));
  EXPECT_TRUE(scene_->findUserbyIndexArr(1)->isVisible());
}
