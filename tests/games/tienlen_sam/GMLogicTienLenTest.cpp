#include "games/tienlen_sam/GMLogicTienLen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/games/tienlen_sam/SamHands.h"
#include "DealHelpers.h"
#include "EngineCases.h"
#include "RuleBook.h"

namespace {

using diagram::set;
using diagram::show;
using diagram::showSet;
using diagram::tl;
using diagram::tl1;

GMLogicTienLen& engine() { return *GMLogicTienLen::getInstance(); }

// ---- Validity --------------------------------------------------------------------------------

TEST(GMLogicTienLenTest, GroupTypes) {
  struct Row {
    const char* cards;
    int group;
  };
  const Row rows[] = {
      {"", 0},
      {"5♠", 1},
      {"5♠ 6♠", 0},
      {"5♠ 5♥", 2},
      {"5♠ 5♥ 5♦", 3},
      {"5♠ 5♥ 5♦ 5♣", 4},
      {"3♠ 4♠ 5♠", 5},
      {"5♥ 3♠ 4♦", 5},  // order does not matter
      {"Q♠ K♥ A♦", 5},
      {"10♠ J♠ Q♠ K♠ A♠", 5},
      {"K♠ A♠ 2♠", 0},  // no straight runs through the 2
      {"A♠ 2♠ 3♠", 0},
      {"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠ 10♠ J♠ Q♠ K♠ A♠ 2♠", 0},  // not even all thirteen numbers
      {"3♠ 4♠ 4♥", 0},
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥", 61},
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", 62},
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥ | 7♠ 7♥", 6},
      {"J♠ J♥ | Q♠ Q♥ | K♠ K♥ | A♠ A♥", 62},
      {"3♠ 3♥ | 4♠ 4♥", 0},
      {"K♠ K♥ | A♠ A♥ | 2♠ 2♥", 0},
      {"3♠ 3♥ 3♦ | 4♠ 4♥ | 5♠", 0},
      {"3♠ 3♥ | 5♠ 5♥ | 6♠ 6♥", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cards);
    GMSamCardList cards = tl(row.cards);
    EXPECT_EQ(engine().getGroupType(cards), row.group);
    int plain = row.group >= 61 ? 6 : row.group;
    EXPECT_EQ(engine().isValidGroup(cards), plain);
    EXPECT_EQ(engine().isValidTurn(cards), plain != 0);
    EXPECT_EQ(engine().isValidSerialList(cards), plain == 5);
    EXPECT_EQ(engine().isValidSerialCoupleList(cards), plain == 6);
  }
}

// ---- Beating, a table per play type ----------------------------------------------------------

void expectFights(const std::vector<cases::Fight>& rows) { cases::expectFights(engine(), tl, rows); }

TEST(GMLogicTienLenTest, FightsOnASingle) {
  expectFights({
      {"5♠", "5♥", true},   // same rank: the higher suit
      {"5♥", "5♠", false},
      {"5♦", "5♣", false},  // ♣ is below ♦
      {"5♣", "5♦", true},
      {"A♥", "2♠", true},   // the 2 is the highest number
      {"2♠", "2♣", true},   // ... and between 2s the suit decides
      {"2♥", "3♠", false},
      {"K♥", "A♠", true},
      {"5♠", "6♠ 6♥", false},  // counts must match
      {"", "9♦", true},         // an empty table is a free lead
  });
}

TEST(GMLogicTienLenTest, FightsOnPairsAndTriples) {
  expectFights({
      {"7♠ 7♦", "7♣ 7♥", true},  // hearts high beats diamonds high
      {"7♣ 7♥", "7♠ 7♦", false},
      {"7♠ 7♥", "8♠ 8♣", true},
      {"2♠ 2♣", "2♦ 2♥", true},
      {"2♦ 2♥", "A♠ A♥", false},
      {"9♠ 9♥", "5♠ 6♠", false},  // an invalid set never beats, even of the same count
      {"9♠ 9♥ 9♦", "10♠ 10♣ 10♦", true},
      {"10♠ 10♣ 10♦", "9♠ 9♥ 9♦", false},
      {"9♠ 9♥ 9♦", "3♠ 4♠ 5♠", false},  // a straight is not a triple
  });
}

TEST(GMLogicTienLenTest, FightsOnStraights) {
  expectFights({
      {"3♠ 4♠ 5♠", "4♠ 5♠ 6♠", true},
      {"5♠ 6♠ 7♦", "5♣ 6♣ 7♥", true},  // same length and top rank: the top card's suit
      {"5♠ 6♠ 7♦", "5♥ 6♥ 7♣", false},
      {"J♠ Q♠ K♠", "Q♦ K♦ A♦", true},  // the ace tops a straight
      {"3♠ 4♠ 5♠", "3♥ 4♥ 5♥ 6♥", false},  // lengths must match
      {"3♠ 4♠ 5♠ 6♠", "7♠ 8♠ 9♠", false},
      {"Q♠ K♠ A♠", "K♥ A♥ 2♥", false},
  });
}

TEST(GMLogicTienLenTest, BombsAndChops) {
  expectFights({
      // A four of a kind.
      {"2♥", "3♠ 3♣ 3♦ 3♥", true},
      {"2♦ 2♥", "3♠ 3♣ 3♦ 3♥", true},
      {"2♠ 2♣ 2♦", "3♠ 3♣ 3♦ 3♥", false},
      {"8♠ 8♥ | 9♠ 9♥ | 10♠ 10♥", "3♠ 3♣ 3♦ 3♥", true},
      {"8♠ 8♥ | 9♠ 9♥ | 10♠ 10♥ | J♠ J♥", "3♠ 3♣ 3♦ 3♥", false},
      {"5♠ 5♣ 5♦ 5♥", "6♠ 6♣ 6♦ 6♥", true},
      {"6♠ 6♣ 6♦ 6♥", "5♠ 5♣ 5♦ 5♥", false},
      {"A♥", "3♠ 3♣ 3♦ 3♥", false},  // fours chop only 2s
      // A run of three pairs.
      {"2♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥", true},
      {"2♦ 2♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥", false},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦", "3♦ 3♥ | 4♦ 4♥ | 5♣ 5♥", true},
      {"3♦ 3♥ | 4♦ 4♥ | 5♣ 5♥", "3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦", false},
      {"9♠ 9♥ 9♦ 9♣", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥", false},
      // A run of four pairs.
      {"2♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", true},
      {"2♦ 2♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", true},
      {"A♠ A♣ A♦ A♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", true},
      {"8♠ 8♥ | 9♠ 9♥ | 10♠ 10♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", true},
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥", "4♣ 4♦ | 5♣ 5♦ | 6♣ 6♦ | 7♣ 7♦", true},
      // Five pairs and more fall only to a higher run of as many pairs.
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥ | 7♠ 7♥", "4♣ 4♦ | 5♣ 5♦ | 6♣ 6♦ | 7♣ 7♦ | 8♣ 8♦", true},
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥ | 7♠ 7♥", "9♠ 9♣ 9♦ 9♥", false},
      {"2♥", "3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥ | 7♠ 7♥", false},
      // Sets that are no play at all never win, whatever sits on the table.
      {"5♠ 9♥", "6♠ K♥", false},
  });
}

// ---- Dimming ---------------------------------------------------------------------------------

void expectDimming(const std::vector<cases::Dimming>& rows) { cases::expectDimming(engine(), tl, rows); }

TEST(GMLogicTienLenTest, CanFightSinglesPairsTriplesFours) {
  expectDimming({
      {"9♦", "3♠ 9♠ 9♥ 10♣ 2♠", "9♥ 10♣ 2♠"},
      {"2♣", "2♠ 2♥ 9♠ 9♣ 9♦ 9♥ 4♠", "2♥ 9♠ 9♣ 9♦ 9♥"},
      {"2♥", "3♠ 3♥ 4♠ 4♥ 5♠ 5♦ 5♣ K♠", "3♠ 3♥ 4♠ 4♥ 5♠ 5♦ 5♣"},  // every card of the run's ranks
      {"8♠ 8♦", "8♣ 8♥ 3♠", "8♣ 8♥"},
      {"8♦ 8♥", "8♠ 8♣ 9♠ 9♣ 9♦ J♥", "9♠ 9♣ 9♦"},  // 8♣ is below 8♥
      {"2♠ 2♣", "2♦ 2♥ 7♠ 7♣ 7♦ 7♥ | 3♠ 3♥ 4♠ 4♥ 5♠ 5♥", "2♦ 2♥ 7♠ 7♣ 7♦ 7♥"},  // three pairs do not chop 2s
      {"9♠ 9♥ 9♦", "8♠ 8♥ 8♦ 10♠ 10♥ 10♦ J♠ J♥", "10♠ 10♥ 10♦"},
      {"6♠ 6♣ 6♦ 6♥", "5♠ 5♣ 5♦ 5♥ 8♠ 8♣ 8♦ 8♥", "8♠ 8♣ 8♦ 8♥"},
      {"3♠ 3♣ 3♦ 3♥", "2♠ 2♣ 2♦ 2♥ A♠", "2♠ 2♣ 2♦ 2♥"},
      {"A♥", "2♠ A♣ K♥ Q♥", "2♠"},
  });
}

TEST(GMLogicTienLenTest, CanFightStraightsAndPairRuns) {
  expectDimming({
      {"5♠ 6♠ 7♦", "6♥ 7♥ 8♠ 6♣ 7♣ K♠", "6♥ 7♥ 8♠ 6♣ 7♣"},
      {"J♠ Q♠ K♠", "Q♦ K♦ A♦ 2♦ 3♠", "Q♦ K♦ A♦"},
      {"Q♠ K♠ A♦", "Q♦ K♦ A♥ 2♦", "Q♦ K♦ A♥"},
      // Cards of the table's top rank that cannot top a beating run stay dimmed ...
      {"3♠ 4♠ 5♦", "3♥ 4♥ 5♥ 5♣ 5♠ 9♦", "3♥ 4♥ 5♥"},
      // ... unless a beating run goes past that rank.
      {"3♠ 4♠ 5♦", "3♥ 4♥ 5♥ 5♣ 5♠ 6♠", "3♥ 4♥ 5♥ 5♣ 5♠ 6♠"},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦", "4♦ 4♥ 5♣ 5♥ 6♠ 6♥ 6♦ 9♠", "4♦ 4♥ 5♣ 5♥ 6♠ 6♥ 6♦"},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦", "3♦ 3♥ 4♦ 4♥ 5♣ 5♥", "3♦ 3♥ 4♦ 4♥ 5♣ 5♥"},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♥", "3♦ 3♥ 4♦ 4♥ 5♣ 5♦", ""},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦", "9♠ 9♣ 9♦ 9♥ 2♥", "9♠ 9♣ 9♦ 9♥"},
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦ | 6♠ 6♦", "9♠ 9♣ 9♦ 9♥ | 7♠ 7♥ 8♠ 8♥ J♠ J♥", ""},  // a four does not chop four pairs
      {"3♠ 3♣ | 4♠ 4♣ | 5♠ 5♦ | 6♠ 6♦", "7♠ 7♥ 8♠ 8♥ 9♠ 9♥ 10♠ 10♥", "7♠ 7♥ 8♠ 8♥ 9♠ 9♥ 10♠ 10♥"},
      {"9♠ 9♣ 9♦ 9♥", "3♠ 3♥ 4♠ 4♥ 5♠ 5♥ 6♠ 6♥", "3♠ 3♥ 4♠ 4♥ 5♠ 5♥ 6♠ 6♥"},
      // Five pairs: the higher run of five pairs stays playable.
      {"3♠ 3♥ | 4♠ 4♥ | 5♠ 5♥ | 6♠ 6♥ | 7♠ 7♥", "4♣ 4♦ 5♣ 5♦ 6♣ 6♦ 7♣ 7♦ 8♣ 8♦ 2♠",
       "4♣ 4♦ 5♣ 5♦ 6♣ 6♦ 7♣ 7♦ 8♣ 8♦"},
      {"", "3♠ 4♠", ""},
  });
}

// ---- Tap suggestions -------------------------------------------------------------------------

TEST(GMLogicTienLenTest, FindFightCardProposesAPlayThroughTheTappedCard) {
  cases::expectTaps(engine(), tl, tl1, {
      {"8♠ 8♥", "9♠ 9♦ 9♣ K♥", "9♠", "9♠ 9♦"},  // the highest-suit other 9
      {"8♠ 8♥", "9♠ K♥", "9♠", "9♠"},          // no partner: only the tapped card
      {"8♦ 8♥", "8♠ 8♣", "8♣", ""},            // the pair's top 8♣ is below 8♥
      {"6♥", "7♠ 3♦", "7♠", "7♠"},
      {"6♥", "6♦ 3♦", "6♦", ""},
      {"2♦", "7♠ 7♣ 7♦ 7♥ 2♥", "7♦", "7♠ 7♣ 7♦ 7♥"},
      {"2♦", "3♠ 3♥ 4♠ 4♥ 5♠ 5♥", "4♥", "3♠ 3♥ 4♥ 4♠ 5♥ 5♠"},
      {"2♦", "2♥ 2♠", "2♥", "2♥"},
      {"2♦", "2♥ 2♠", "2♠", ""},
      {"2♠ 2♣", "2♦ 2♥ 9♠", "2♦", "2♦ 2♥"},
      {"2♠ 2♣", "9♠ 9♣ 9♦ 9♥", "9♣", "9♠ 9♣ 9♦ 9♥"},
      {"5♠ 5♥ 5♦", "8♠ 8♥ 8♦ 8♣", "8♥", "8♥ 8♠ 8♣"},
      {"5♠ 5♣ 5♦ 5♥", "8♠ 8♥ 8♦ 8♣", "8♥", "8♠ 8♣ 8♦ 8♥"},
      {"5♠ 5♣ 5♦ 5♥", "4♠ 4♥ 4♦ 4♣", "4♥", ""},
      {"3♠ 4♠ 5♦", "4♣ 5♥ 6♠ 6♥", "4♣", "4♣ 5♥ 6♥"},  // the run's top raised to the highest suit
      {"3♠ 4♠ 5♦", "3♣ 4♣ 5♣", "4♣", ""},             // 5♣ is below 5♦
      {"3♠ 4♠ 5♦", "9♠ 10♠ 3♦ 4♦", "10♠", ""},         // no run of three through the 10
      {"3♠ 3♣ 4♠ 4♣ 5♠ 5♦", "9♠ 9♣ 9♦ 9♥", "9♦", "9♠ 9♣ 9♦ 9♥"},
      {"3♠ 3♣ 4♠ 4♣ 5♠ 5♦", "4♦ 4♥ 5♣ 5♥ 6♠ 6♥", "5♥", "4♦ 4♥ 5♥ 5♣ 6♥ 6♠"},
      // A four does not beat a run of four pairs: only a higher run of four pairs is proposed.
      {"3♠ 3♣ 4♠ 4♣ 5♠ 5♦ 6♠ 6♦", "9♠ 9♣ 9♦ 9♥", "9♦", ""},
      {"3♠ 3♣ 4♠ 4♣ 5♠ 5♦ 6♠ 6♦", "4♦ 4♥ 5♣ 5♥ 6♣ 6♥ 7♠ 7♥", "4♥", "4♥ 4♦ 5♥ 5♣ 6♥ 6♣ 7♥ 7♠"},
      {"", "4♦ 4♥", "4♥", ""},
  });
}

TEST(GMLogicTienLenTest, FindAutoCardsCompletesAFreeLead) {
  cases::expectLeads(engine(), tl, {
      {"5♠ 7♥", "5♠ 7♥ 6♦ 6♣ K♠", "5♠ 6♣ 7♥"},  // the gap filled with the lowest suit
      {"7♥ 5♠", "5♠ 7♥ 6♦", "5♠ 6♦ 7♥"},
      {"5♠ 7♥", "5♠ 7♥ 8♦", ""},
      {"5♠ 6♥", "5♠ 6♥ 7♦ 8♠ 8♥ 10♠", "5♠ 6♥ 7♦ 8♥"},  // upward; the top raised to the highest suit
      {"5♠ 6♥", "5♠ 6♥", ""},
      {"K♠ A♥", "Q♠ K♠ A♥", ""},  // completion runs upward only, and never into the 2
      {"A♠ 2♠", "A♠ 2♠ 3♠ K♠", ""},
      {"Q♠ A♥", "Q♠ K♣ A♥", "Q♠ K♣ A♥"},
      {"4♠ 4♥", "4♠ 4♥ 5♠ 5♦ 6♣ 6♥", "4♠ 4♥ 5♦ 5♠ 6♥ 6♣"},
      {"4♠ 4♥", "4♠ 4♥ 4♣ 9♠", "4♠ 4♥ 4♣"},
      {"4♠ 4♥", "4♠ 4♥ 5♠ 5♦", "4♠ 4♥"},
      {"4♠", "4♠ 4♥", ""},
      {"4♠ 5♠ 6♠", "4♠ 5♠ 6♠", ""},
  });
  EXPECT_TRUE(engine().findAutoCards(tl("5♠ 7♥"), tl("3♦"), tl("5♠ 6♦ 7♥")).empty());
}

TEST(GMLogicTienLenTest, VerifySelectedCardKeepsTheValidPart) {
  cases::expectSelections(engine(), tl, {
      {"3♠ 3♥ 4♠ 4♥ 5♠ 5♥ 9♦", "", "3♥ 3♠ 4♥ 4♠ 5♥ 5♠"},
      {"3♠ 3♥ 4♠ 4♥ 5♠ 5♥ 6♠ 6♥ 9♦", "", "3♥ 3♠ 4♥ 4♠ 5♥ 5♠ 6♥ 6♠"},
      {"3♠ 4♠ 5♠ 9♦ J♦", "", "3♠ 4♠ 5♠"},
      {"3♠ 9♦", "", ""},
      {"3♠ 3♥ 8♦", "", "3♥ 3♠"},
      {"2♠ 2♥ 8♦", "", ""},  // 2s are left out of the search
      {"3♠ 4♠ 6♠", "9♦", "3♠ 4♠ 6♠"},  // with a table set the selection is judged elsewhere
      {"6♠ 5♠ 4♠", "", "6♠ 5♠ 4♠"},
  });
}

TEST(GMLogicTienLenTest, SortAndLayout) {
  auto solutions = engine().getSortSolutions(tl("2♠ 3♥ A♦ 3♠ K♣"));
  ASSERT_FALSE(solutions.empty());
  EXPECT_EQ(show(solutions.front()), "3♠ 3♥ K♣ A♦ 2♠");
  GMCardPos p = engine().me_getDefaultPosCardByIndex(-1);
  EXPECT_EQ(p.x, 90);
  EXPECT_EQ(p.y, 120);
  p = engine().me_getDefaultPosCardByIndex(0);
  EXPECT_EQ(p.x, 222);
  EXPECT_EQ(p.y, 100);
}

TEST(GMLogicTienLenTest, CardsOffTheMatrixAreIgnored) {
  // Suits 0..3 (the face-up setter) or unknown cards must not index past the matrix.
  GMSamCardValue odd;
  odd.setIndexTL(diagram::parseId("5♠"));  // suit 0
  GMSamCardValue blank;
  blank.rank = 40;
  blank.type = 9;
  GMSamCardList hand = tl("6♠ 7♠");
  hand.push_back(odd);
  hand.push_back(blank);
  EXPECT_EQ(showSet(engine().canFight(tl("4♠ 5♦ 6♦"), hand)), "");
  EXPECT_TRUE(engine().verifySelectedCard(hand, {}).empty());
  EXPECT_FALSE(engine().isValidFight(hand, tl("9♠")));
}

// ---- Property: the engine against the rule book ----------------------------------------------

using deal::holds;
using deal::idsOf;
using deal::powerOf;
using deal::subset;
using deal::Subset;
using deal::takePower;
using deal::within;

GMSamCardList values(const std::vector<int>& ids) {
  GMSamCardList list;
  for (int id : ids) list.push_back(GMSamCardValue::tienLen(id));
  return list;
}

struct Deal {
  std::vector<int> hand;
  std::vector<int> table;  // the set on the table, played from another hand; empty for a free lead
};

// A table set from the other hand: a kind (and for pair runs a length) chosen first, so that
// bombs and runs show up as often as singles; now and then a 2 (the chops' target) or the
// longest pair run.
std::vector<int> tablePlay(const std::vector<int>& other, std::mt19937& rng) {
  std::vector<std::pair<int, std::vector<unsigned>>> byKind;
  std::vector<unsigned> twos;
  for (unsigned mask = 1; mask < (1u << other.size()); ++mask) {
    rulebook::Play play = rulebook::classifyTienLen(Subset(other, mask).span());
    if (play.kind == rulebook::Kind::None) continue;
    int key = static_cast<int>(play.kind) * 100 + (play.kind == rulebook::Kind::PairRun ? play.size : 0);
    auto it = std::find_if(byKind.begin(), byKind.end(), [&](const auto& k) { return k.first == key; });
    if (it == byKind.end()) it = byKind.insert(byKind.end(), {key, {}});
    it->second.push_back(mask);
    if (play.isTwo && play.size <= 2) twos.push_back(mask);
  }
  if (!twos.empty() && rng() % 5 == 0) return subset(other, twos[rng() % twos.size()]);
  // The longest pair run held, for the runs of five pairs and more.
  auto longest = std::max_element(byKind.begin(), byKind.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (longest->first > 606 && rng() % 3 == 0) return subset(other, longest->second[rng() % longest->second.size()]);
  const auto& plays = byKind[rng() % byKind.size()].second;
  return subset(other, plays[rng() % plays.size()]);
}

// A deal where the hand often meets the table set: bombs and pair runs are planted (they are rare
// in a fair deal), and half the hands take the cards left of the table's numbers, starting one
// below, at or one above its lowest, where ties of rank and suit and the longer chops are decided.
Deal dealHand(std::mt19937& rng, int handSize, bool lead) {
  std::vector<int> deck = deal::shuffledDeck(rng);
  auto plantRun = [&](std::vector<int>& into, int low, int pairs) {
    for (int p = low; p < low + pairs && p <= 12; ++p) takePower(deck, into, p, 2);
  };
  Deal d;
  std::vector<int> other;
  switch (rng() % 4) {
    case 0: takePower(deck, other, 1 + static_cast<int>(rng() % 13), 4); break;
    case 1: plantRun(other, 1 + static_cast<int>(rng() % 8), 3 + static_cast<int>(rng() % 3)); break;
    default: break;
  }
  deal::fill(deck, other, 13);
  if (!lead) d.table = tablePlay(other, rng);
  switch (rng() % 6) {
    case 0: takePower(deck, d.hand, 1 + static_cast<int>(rng() % 13), 4); break;
    case 1: plantRun(d.hand, 1 + static_cast<int>(rng() % 8), 3 + static_cast<int>(rng() % 3)); break;
    case 2:
    case 3:
      if (!d.table.empty()) {
        int low = 13;
        for (int id : d.table) low = std::min(low, powerOf(id));
        for (int p = std::max(low - 1 + static_cast<int>(rng() % 3), 1);
             p <= 13 && static_cast<int>(d.hand.size()) < handSize; ++p)
          takePower(deck, d.hand, p, static_cast<size_t>(handSize) - d.hand.size());
      }
      break;
    default: break;
  }
  std::shuffle(deck.begin(), deck.end(), rng);
  deal::fill(deck, d.hand, static_cast<size_t>(handSize));
  return d;
}

TEST(GMLogicTienLenTest, PropertyEngineAgreesWithTheRuleBook) {
  std::mt19937 rng(20261226);
  constexpr int kDeals = 400;
  for (int round = 0; round < kDeals; ++round) {
    Deal d = dealHand(rng, 13, round % 20 == 19);
    SCOPED_TRACE("hand " + diagram::showSet(d.hand) + " | table " + diagram::showSet(d.table));
    const GMSamCardList hand = values(d.hand);
    const GMSamCardList table = values(d.table);
    deal::expectDealAgreesWithRuleBook(engine(), d.hand, d.table, hand, table, values, rulebook::classifyTienLen,
                                       rulebook::beatsTienLen, rng, 32);
  }
}

TEST(GMLogicTienLenTest, PropertyLeadSuggestionsAreValidLeads) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    Deal d = dealHand(rng, 13, true);
    const GMSamCardList hand = values(d.hand);
    SCOPED_TRACE("hand " + diagram::showSet(d.hand));

    deal::expectFreeLeadCompletion(engine(), d.hand, hand, values, rulebook::classifyTienLen, rng);

    // A random selection on a free lead snaps to a valid part of itself.
    std::vector<int> selection = subset(d.hand, rng() & ((1u << 13) - 1));
    std::vector<int> part = idsOf(engine().verifySelectedCard(values(selection), {}));
    if (!part.empty()) {
      EXPECT_TRUE(within(part, selection) && rulebook::classifyTienLen(part).kind != rulebook::Kind::None)
          << diagram::showSet(selection) << " keeps " << diagram::showSet(part);
    }
  }
}

}  // namespace
