/*
 * Checks the rules behind the card windows without a scene or a server: ids, stakes or reply text
 * go in, and picture names, rooms or parsed fields come out. The two games number their cards
 * differently, Cao Thap from 0 and mini poker from 1, so an id of one names another card in the
 * other. The readers also get lists that are too long, empty or unreadable, which pins what they
 * fall back to.
 */
#include <gtest/gtest.h>

#include "mini/CaothapRules.h"
#include "mini/MiniListPages.h"
#include "mini/MiniPokerRules.h"

namespace {

// The id holds rank and suit as id / 4 and id % 4, with 2 lowest and the ace highest. Pictures
// instead run in blocks of 13 per suit, ace first: id 33 has rank index 8, a 10, and suit 1, so
// its picture is 13 + 10 = 23. Ids outside 0 to 51 give the back and empty texts.
TEST(CaothapRules, CardPicturesRanksAndSuits) {
  struct Row {
    int id;
    const char* frame;
    const char* rank;
    const char* suit;
  };
  for (const Row& r : {Row{0, "poker2.png", "2", "ct_bich.png"}, Row{48, "poker1.png", "A", "ct_bich.png"},
                       Row{51, "poker40.png", "A", "ct_co.png"}, Row{44, "poker13.png", "K", "ct_bich.png"},
                       Row{7, "poker42.png", "3", "ct_co.png"}, Row{33, "poker23.png", "10", "ct_tep.png"},
                       Row{36, "poker11.png", "J", "ct_bich.png"}, Row{39, "poker50.png", "J", "ct_co.png"},
                       Row{42, "poker38.png", "Q", "ct_ro.png"}, Row{-1, "poker0.png", "", ""},
                       Row{52, "poker0.png", "", ""}}) {
    // Names the card id in a failure, which the loop would otherwise hide.
    SCOPED_TRACE(r.id);
    EXPECT_EQ(CaothapRules::cardFrame(r.id), r.frame);
    EXPECT_EQ(CaothapRules::rankText(r.id), r.rank);
    EXPECT_EQ(CaothapRules::suitFrame(r.id), r.suit);
  }
}

TEST(CaothapRules, GuessesClockAndRooms) {
  // The limits lie at the edges of the deck: 0 to 3 are the twos, with nothing lower, and 48 is
  // the first ace, with nothing higher. Ids 4 and 47 are their nearest neighbours.
  EXPECT_FALSE(CaothapRules::guessesAfter(3).lower);
  EXPECT_TRUE(CaothapRules::guessesAfter(3).higher);
  EXPECT_TRUE(CaothapRules::guessesAfter(4).lower);
  EXPECT_FALSE(CaothapRules::guessesAfter(48).higher);
  EXPECT_TRUE(CaothapRules::guessesAfter(47).higher);
  // Fractions are cut, not rounded, so 9.9 reads 00:09, and a time below zero reads as zero.
  for (auto [seconds, text] : {std::pair{120.f, "02:00"}, {65.f, "01:05"}, {9.f, "00:09"}, {9.9f, "00:09"},
                               {-0.5f, "00:00"}})
    EXPECT_EQ(CaothapRules::clockText(seconds), text) << seconds;
  EXPECT_EQ(CaothapRules::roomOf(2, true), 2);
  EXPECT_EQ(CaothapRules::roomOf(2, false), 7);
  EXPECT_EQ(CaothapRules::stakeIndexOf(100000), 3);
  // An amount that is no stake gives -1, which must not be used as an index.
  EXPECT_EQ(CaothapRules::stakeIndexOf(7), -1);
}

TEST(CaothapRules, RepliesAndPots) {
  const std::string sep = "\x01";
  // Fields are split at the character \x01. The card is the second field, after one that isn't
  // checked here.
  const auto deal = CaothapRules::readStart("9" + sep + "17" + sep + "1000" + sep + "250" + sep + "3800");
  EXPECT_EQ(deal.card, 17);
  EXPECT_EQ(deal.prize, 1000);
  EXPECT_EQ(deal.lower, 250);
  EXPECT_EQ(deal.higher, 3800);
  const auto guess = CaothapRules::readNext("9" + sep + "-1" + sep + "30" + sep + "0" + sep + "0" + sep + "0");
  EXPECT_EQ(guess.code, -1);
  EXPECT_EQ(guess.card, 30);
  CaothapRules::Pots pots{};
  // There is room for ten pots, so the eleventh entry is dropped. Stake 0 in the second currency
  // is index 5, which holds 6.
  CaothapRules::readPots("1,2,3,4,5,6,7,8,9,10,11", pots);
  EXPECT_EQ(CaothapRules::potOf(pots, 0, false), 6);
  EXPECT_EQ(pots[9], 10);
  // An unreadable entry overwrites its pot with 0, whereas pots past the end of the list keep
  // their values.
  CaothapRules::readPots("x,20", pots);
  EXPECT_EQ(pots[0], 0);
  EXPECT_EQ(pots[1], 20);
  EXPECT_EQ(pots[2], 3);
}

// Counting starts at 1 here, so rank and suit come from id - 1: id 2 is the two of the second
// suit, picture 13 + 2 = 15. Both 0 and 53 fall outside the deck.
TEST(MiniPokerRules, CardPicturesAndRooms) {
  for (auto [id, frame] : {std::pair{1, "poker2.png"}, {2, "poker15.png"}, {4, "poker41.png"}, {5, "poker3.png"},
                           {9, "poker4.png"}, {49, "poker1.png"}, {52, "poker40.png"}, {0, "poker0.png"},
                           {53, "poker0.png"}})
    EXPECT_EQ(MiniPokerRules::cardFrame(id), frame) << id;
  struct Row {
    int button;
    bool real;
    int room, bet;
    const char* label;
  };
  // Rooms 3 to 5 repeat the three buttons for the other currency at ten times the bet. buttonOf
  // undoes roomOf, so each room leads back to its button.
  for (const Row& r : {Row{0, true, 0, 100, "100"}, Row{1, true, 1, 1000, "1K"}, Row{2, true, 2, 10000, "10K"},
                       Row{0, false, 3, 1000, "1K"}, Row{1, false, 4, 10000, "10K"}, Row{2, false, 5, 100000, "100K"}}) {
    const auto room = MiniPokerRules::roomOf(r.button, r.real);
    EXPECT_EQ(room.room, r.room);
    EXPECT_EQ(room.bet, r.bet);
    EXPECT_STREQ(room.label, r.label);
    EXPECT_EQ(MiniPokerRules::buttonOf(r.room), r.button);
  }
  EXPECT_EQ(MiniPokerRules::buttonOf(6), -1);
}

TEST(MiniPokerRules, SpinReplyAndPots) {
  const std::string sep = "\x01";
  const auto spin = MiniPokerRules::readSpin("1,5,9,49,52" + sep + "2500" + sep + "1" + sep + "8" + sep + "0");
  EXPECT_EQ(spin.ids, (std::vector<std::string>{"1", "5", "9", "49", "52"}));
  EXPECT_EQ(spin.money, 2500);
  EXPECT_EQ(spin.code, 8);
  EXPECT_FALSE(spin.realMoney);
  // An empty reply gives no ids at all, not a single empty one.
  EXPECT_TRUE(MiniPokerRules::readSpin("").ids.empty());
  const std::vector<std::string> pots = {"10", "20", "30", "40"};
  EXPECT_EQ(MiniPokerRules::potOf(pots, 3), 40);
  // An index outside the list gives no pot, which a caller has to tell apart from a pot of 0.
  EXPECT_FALSE(MiniPokerRules::potOf(pots, 5));
  EXPECT_FALSE(MiniPokerRules::potOf(pots, -1));
}

// The first row decides the member names, and each row gets its place number in front, so a row is
// one cell longer than the list of members. Null and true become empty cells, and 2.7 is rounded
// to 3.
TEST(MiniListPages, RankingRowsNumberedWithTheFirstRowsMembers) {
  const auto ranking = MiniListPages::readRanking(
      R"({"data":[{"acc":"vuasongbac","money":152000000,"x":null},{"acc":"b","money":2.7,"x":true}]})");
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->members, (std::vector<std::string>{"acc", "money", "x"}));
  ASSERT_EQ(ranking->rows.size(), 2u);
  EXPECT_EQ(ranking->rows[0], (std::vector<std::string>{"1", "vuasongbac", "152000000", ""}));
  EXPECT_EQ(ranking->rows[1], (std::vector<std::string>{"2", "b", "3", ""}));
  for (const char* empty : {R"({"data":[]})", R"({"data":{}})", R"([1])", R"({"data":[1]})", "not json"})
    EXPECT_FALSE(MiniListPages::readRanking(empty)) << empty;
}

}  // namespace
