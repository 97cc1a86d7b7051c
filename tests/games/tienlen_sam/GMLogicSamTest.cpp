#include "games/tienlen_sam/GMLogicSam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/games/tienlen_sam/SamHands.h"
#include "DealHelpers.h"
#include "EngineCases.h"
#include "RuleBook.h"

namespace {

using deal::holds;
using deal::idsOf;
using deal::Subset;
using deal::subset;
using deal::within;
using diagram::sam;
using diagram::sam1;
using diagram::set;
using diagram::show;
using diagram::showSet;

GMLogicSam& engine() { return *GMLogicSam::getInstance(); }

std::vector<int> ranksOf(const GMSamCardList& list) {
  std::vector<int> ranks;
  for (const GMSamCardValue& c : list) ranks.push_back(c.rank);
  return ranks;
}

// ---- Scales ----------------------------------------------------------------------------------

TEST(GMLogicSamTest, RescalingRewritesTheRanksInPlace) {
  GMSamCardList king = sam("K♦");
  EXPECT_EQ(ranksOf(king), std::vector<int>{13});
  engine().convertListSamType(king);
  EXPECT_EQ(ranksOf(king), std::vector<int>{12});
  engine().convertListTLMNType(king);
  EXPECT_EQ(ranksOf(king), std::vector<int>{12});
  king[0].resetRanks();
  EXPECT_EQ(ranksOf(king), std::vector<int>{13});

  GMSamCardList aceTwo = sam("A♠ 2♥");
  EXPECT_EQ(ranksOf(engine().convertToCardTLMN(aceTwo)), (std::vector<int>{11, 13}));
  EXPECT_EQ(ranksOf(engine().convertToCardSam(aceTwo)), (std::vector<int>{14, 15}));
  engine().convertListTLMNType(aceTwo);
  EXPECT_EQ(ranksOf(aceTwo), (std::vector<int>{13, 15}));
  engine().convertListSamType(aceTwo);
  EXPECT_EQ(ranksOf(aceTwo), (std::vector<int>{0, 1}));
  EXPECT_EQ(aceTwo[0].type, 1);  // suits are never touched

  GMSamCardList none;
  EXPECT_TRUE(engine().convertToCardSam(none).empty());
  EXPECT_TRUE(engine().isListSameValue(none));
  EXPECT_TRUE(engine().isListSameValue(sam("9♠")));
  EXPECT_TRUE(engine().isListSameValue(sam("9♠ 9♥")));
  EXPECT_FALSE(engine().isListSameValue(sam("9♠ 10♥")));
}

TEST(GMLogicSamTest, SortListPicksTheScaleThatJudgesTheSet) {
  struct Row {
    const char* cards;
    const char* order;
    std::vector<int> ranks;
  };
  const std::vector<Row> rows = {
      {"A♠ 2♠ 3♠", "A♠ 2♠ 3♠", {0, 1, 2}},   // a 2 among others: ace and 2 low
      {"K♠ A♠ 2♠", "A♠ 2♠ K♠", {0, 1, 12}},
      {"A♦ Q♠ K♠", "Q♠ K♠ A♦", {12, 13, 14}},  // an ace without a 2 stays high
      {"2♥ 2♠", "2♠ 2♥", {15, 15}},            // one number: no low scale
      {"2♥", "2♥", {13}},                      // a single card is judged on the Tien Len scale
      {"A♥", "A♥", {11}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cards);
    GMSamCardList list = sam(row.cards);
    GMSamCardList sortedList = engine().sortList(list);
    EXPECT_EQ(show(sortedList), row.order);
    EXPECT_EQ(ranksOf(sortedList), row.ranks);
  }
  // The list given is rescaled too (in its own order); a single card is returned as it is.
  GMSamCardList list = sam("2♠ A♠ 3♠");
  engine().sortList(list);
  EXPECT_EQ(ranksOf(list), (std::vector<int>{1, 0, 2}));
}

// ---- Validity and beating, a table per play type ---------------------------------------------

TEST(GMLogicSamTest, GroupTypes) {
  struct Row {
    const char* cards;
    int group;
  };
  const Row rows[] = {
      {"", 0},
      {"9♠", 1},
      {"9♠ 10♠", 0},
      {"2♠ 2♥", 2},
      {"9♠ 9♥ 9♦", 3},
      {"9♠ 9♥ 9♦ 9♣", 4},
      {"3♠ 4♥ 5♦", 5},
      {"A♠ 2♠ 3♠", 5},
      {"2♠ 3♠ 4♠", 5},
      {"Q♠ K♠ A♠", 5},
      {"10♠ J♠ Q♠ K♠ A♠", 5},
      {"A♠ 2♠ 3♠ 4♠ 5♠", 5},
      {"K♠ A♠ 2♠", 0},  // no run through both ends
      {"Q♠ K♠ A♠ 2♠", 0},
      {"A♠ 3♠ 4♠", 0},
      {"3♠ 3♥ 4♠ 4♥ 5♠ 5♥", 0},  // no pair runs in Sam
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cards);
    EXPECT_EQ(engine().getGroupType(sam(row.cards)), row.group);
    EXPECT_EQ(engine().isValidSerialGroup(sam(row.cards)), row.group == 5);
  }
  EXPECT_FALSE(engine().isValidSerialGroup(sam("5♠ 6♠")));  // two cards are no straight
}

void expectFights(const std::vector<cases::Fight>& rows) { cases::expectFights(engine(), sam, rows); }

TEST(GMLogicSamTest, FightsOnSinglesPairsTriples) {
  expectFights({
      {"6♥", "7♠", true},
      {"7♠", "7♥", false},  // suits never break ties
      {"A♥", "2♠", true},
      {"2♠", "2♥", false},
      {"K♥", "A♠", true},
      {"A♠", "K♥", false},
      {"A♠ A♥", "2♠ 2♣", true},  // a pair of 2s is the highest pair
      {"9♠ 9♥", "9♦ 9♣", false},
      {"9♠ 9♥", "10♦ 10♣", true},
      {"9♠ 9♥ 9♦", "10♦ 10♣ 10♠", true},
      {"9♠ 9♥", "3♠ 4♠", false},
      {"", "3♠", true},
      {"", "3♠ 5♠", false},
      {"", "K♠ A♠ 2♠", false},
      {"5♠ 9♥", "6♠ K♥", false},  // an invalid set never beats, even of the same count
  });
}

TEST(GMLogicSamTest, FightsOnStraights) {
  expectFights({
      {"A♠ 2♠ 3♠", "2♥ 3♥ 4♥", true},  // A-2-3 is the lowest straight
      {"2♥ 3♥ 4♥", "A♠ 2♠ 3♠", false},
      {"2♠ 3♠ 4♠", "3♥ 4♥ 5♥", true},
      {"3♥ 4♥ 5♥", "2♠ 3♠ 4♠", false},
      {"A♠ 2♠ 3♠", "3♥ 4♥ 5♥", true},
      {"J♠ Q♠ K♠", "Q♥ K♥ A♥", true},  // Q-K-A is the highest
      {"Q♠ K♠ A♠", "Q♥ K♥ A♥", false},
      {"Q♠ K♠ A♠", "A♥ 2♥ 3♥", false},
      {"Q♠ K♠ A♠", "K♥ A♥ 2♥", false},
      {"9♠ 10♠ J♠ Q♠ K♠", "10♥ J♥ Q♥ K♥ A♥", true},
      {"A♠ 2♠ 3♠ 4♠", "2♥ 3♥ 4♥ 5♥", true},
      {"3♥ 4♥ 5♥", "3♠ 4♠ 5♠ 6♠", false},  // lengths must match
      {"3♥ 4♥ 5♥", "5♠ 5♣ 5♦", false},
  });
}

TEST(GMLogicSamTest, FoursChopOnlyASingleTwo) {
  expectFights({
      {"2♠", "3♠ 3♣ 3♦ 3♥", true},
      {"2♠ 2♥", "3♠ 3♣ 3♦ 3♥", false},
      {"A♠", "3♠ 3♣ 3♦ 3♥", false},
      {"4♠ 4♣ 4♦ 4♥", "5♠ 5♣ 5♦ 5♥", true},
      {"5♠ 5♣ 5♦ 5♥", "4♠ 4♣ 4♦ 4♥", false},
      {"A♠ A♣ A♦ A♥", "2♠ 2♣ 2♦ 2♥", true},
      {"3♠ 4♠ 5♠ 6♠", "9♠ 9♣ 9♦ 9♥", false},
  });
}

// ---- Dimming ---------------------------------------------------------------------------------

TEST(GMLogicSamTest, CanFight) {
  cases::expectDimming(engine(), sam, {
      {"2♦", "2♥ A♠ 7♠ 7♣ 7♦ 7♥ K♠", "7♠ 7♣ 7♦ 7♥"},  // only fours against a single 2
      {"2♦", "2♥ A♠ K♠", ""},
      {"A♦", "2♠ 2♥ K♠ A♥", "2♠ 2♥"},  // an equal ace does not beat
      {"K♠ K♥", "A♠ A♥ A♦ 2♠ 2♣ K♦ K♣ Q♠ Q♥", "A♠ A♥ A♦ 2♠ 2♣"},
      {"9♠ 9♥ 9♦", "8♠ 8♥ 8♦ 10♠ 10♥ 10♦ 2♠ 2♥", "10♠ 10♥ 10♦"},
      {"6♠ 6♣ 6♦ 6♥", "5♠ 5♣ 5♦ 5♥ 8♠ 8♣ 8♦ 8♥", "8♠ 8♣ 8♦ 8♥"},
      {"3♥ 4♥ 5♥", "A♠ 2♠ 3♠ 4♠ 5♠ 6♠ 4♦", "4♠ 5♠ 6♠ 4♦"},  // A-2-3 is lower
      {"A♥ 2♥ 3♥", "2♠ 3♠ 4♠ 9♦", "2♠ 3♠ 4♠"},
      {"A♥ 2♥ 3♥", "A♠ 2♠ 3♠ 9♦", ""},
      {"J♠ Q♠ K♠", "Q♥ K♥ A♥ 2♥", "Q♥ K♥ A♥"},
      {"Q♠ K♠ A♠", "Q♥ K♥ A♥ J♥ 10♥", ""},  // nothing beats Q-K-A
      {"9♠ 10♠ J♠ Q♠", "10♥ J♥ Q♥ K♥ A♥ 3♣", "10♥ J♥ Q♥ K♥ A♥"},
      {"", "3♠ 4♠", ""},
  });
}

// ---- Tap suggestions -------------------------------------------------------------------------

TEST(GMLogicSamTest, FindFightCard) {
  cases::expectTaps(engine(), sam, sam1, {
      {"8♠ 8♥", "9♠ 9♦ K♥", "9♠", "9♠ 9♦"},
      {"8♠ 8♥", "9♠ K♥", "9♠", ""},  // no partner: nothing
      {"9♠ 9♥", "9♦ 9♣", "9♦", ""},
      {"2♦", "7♠ 7♣ 7♦ 7♥ 2♥", "7♦", "7♠ 7♣ 7♦ 7♥"},
      {"2♦", "7♠ 7♣ 7♦ 7♥ 2♥", "2♥", ""},
      {"6♥", "7♠ 3♦", "7♠", "7♠"},
      {"6♥", "6♦ 3♦", "6♦", ""},
      {"K♠", "A♦ 3♦", "A♦", "A♦"},
      {"5♠ 5♥ 5♦", "8♠ 8♥ 8♦", "8♥", "8♥ 8♠ 8♦"},
      {"4♠ 4♣ 4♦ 4♥", "8♠ 8♥ 8♦ 8♣", "8♥", "8♠ 8♣ 8♦ 8♥"},
      {"J♠ Q♠ K♠", "Q♥ K♦ A♣ 5♠", "K♦", "Q♥ K♦ A♣"},  // through the ace on the turn scale
      {"A♥ 2♥ 3♥", "2♠ 3♠ 4♠", "3♠", "2♠ 3♠ 4♠"},     // through the 2 on the low scale
      {"3♥ 4♥ 5♥", "A♠ 2♠ 3♠", "2♠", ""},
      {"3♥ 4♥ 5♥", "4♠ 5♠ 6♠ 7♠", "5♠", "5♠ 6♠ 7♠"},
      // Nothing beats an ace-high straight, not even another one.
      {"Q♠ K♠ A♠", "Q♥ K♥ A♥", "K♥", ""},
      {"J♠ Q♠ K♠ A♠", "J♥ Q♥ K♥ A♥", "J♥", ""},
      {"", "4♦ 4♥", "4♥", ""},
  });
}

TEST(GMLogicSamTest, FindAutoCards) {
  cases::expectLeads(engine(), sam, {
      {"A♠ 3♥", "A♠ 3♥ 2♦", "A♠ 2♦ 3♥"},  // on the second, low pass
      {"5♠ 7♥", "5♠ 7♥ 6♦ 6♣", "5♠ 6♣ 7♥"},
      {"5♠ 7♥", "5♠ 7♥ 8♦", ""},
      {"8♠ 8♥", "8♠ 8♥ 8♦ 9♠", "8♠ 8♥ 8♦"},
      {"8♠ 8♥", "8♠ 8♥ 9♠", "8♠ 8♥"},
      {"Q♠ K♥", "Q♠ K♥ A♦", "Q♠ K♥ A♦"},
      {"Q♠ A♦", "Q♠ K♥ A♦", "Q♠ K♥ A♦"},
      {"2♠ 3♥", "2♠ 3♥ 4♦ 5♦", "2♠ 3♥ 4♦ 5♦"},
      {"A♠ 2♥", "A♠ 2♥ 3♦", "A♠ 2♥ 3♦"},
      {"K♠ 2♥", "K♠ 2♥ A♦", ""},
      {"4♠", "4♠ 4♥", ""},
  });
}

TEST(GMLogicSamTest, VerifySelectedCardFindsEveryStraight) {
  cases::expectSelections(engine(), sam, {
      {"A♠ 2♠ 3♠ 9♦", "", "A♠ 2♠ 3♠"},
      {"3♠ 4♠ 5♠ 9♦", "", "3♠ 4♠ 5♠"},
      {"Q♠ K♠ A♠ 5♦", "", "Q♠ K♠ A♠"},  // the ace-high straight is found too
      {"10♠ J♠ Q♠ K♠ A♠ 5♦", "", "10♠ J♠ Q♠ K♠ A♠"},
      {"Q♠ K♠ A♠ 2♠", "", "Q♠ K♠ A♠"},
      {"2♠ 3♠ 4♠ 9♦", "", "2♠ 3♠ 4♠"},
      {"3♠ 9♦", "", ""},
      {"K♠ A♠ 2♠", "", ""},
      {"Q♠ K♠ A♠", "", "Q♠ K♠ A♠"},  // valid already: unchanged
      {"3♠ 5♠ 9♦", "8♠", "3♠ 5♠ 9♦"},  // with a table set the selection is judged elsewhere
  });
}

TEST(GMLogicSamTest, SortAndLayout) {
  auto solutions = engine().getSortSolution(sam("2♠ 3♥ A♦ 3♠ K♣"));
  ASSERT_FALSE(solutions.empty());
  EXPECT_EQ(show(solutions.front()), "3♠ 3♥ K♣ A♦ 2♠");
  EXPECT_EQ(engine().me_getDefaultPosCardByIndex(-1).x, 90);
  EXPECT_EQ(engine().me_getDefaultPosCardByIndex(2).x, 406);
}

// ---- Property: the engine against the rule book ----------------------------------------------

// The questions choose their own scales, so the cards may come on any of them.
GMSamCardList values(const std::vector<int>& ids, int scale) {
  static int (*const kScales[])(int) = {GMSamCardValue::samHighRank, GMSamCardValue::tienLenRank,
                                        GMSamCardValue::samLowRank, GMSamCardValue::turnRank};
  GMSamCardList list;
  for (int id : ids) {
    GMSamCardValue card = GMSamCardValue::sam(id);
    card.rank = kScales[scale](card.getNumber());
    list.push_back(card);
  }
  return list;
}

struct Deal {
  std::vector<int> hand;
  std::vector<int> table;
};

// A Sam deal of ten cards a hand: fours and straights through the ace are planted now and then,
// and half the hands take the cards left of the table's numbers and their neighbours.
Deal dealHand(std::mt19937& rng, bool lead) {
  std::vector<int> deck = deal::shuffledDeck(rng);
  std::vector<int> other;
  auto plantStraight = [&](std::vector<int>& into, std::initializer_list<int> powers) {
    for (int p : powers) deal::takePower(deck, into, p, 1);
  };
  switch (rng() % 5) {
    case 0: deal::takePower(deck, other, 1 + static_cast<int>(rng() % 13), 4); break;
    case 1: plantStraight(other, {12, 13, 1}); break;        // A-2-3
    case 2: plantStraight(other, {10, 11, 12}); break;       // Q-K-A
    default: break;
  }
  deal::fill(deck, other, 10);
  Deal d;
  if (!lead) {
    std::vector<std::pair<int, std::vector<unsigned>>> byKind;
    for (unsigned mask = 1; mask < (1u << other.size()); ++mask) {
      rulebook::Play play = rulebook::classifySam(Subset(other, mask).span());
      if (play.kind == rulebook::Kind::None) continue;
      int key = static_cast<int>(play.kind);
      auto it = std::find_if(byKind.begin(), byKind.end(), [&](const auto& k) { return k.first == key; });
      if (it == byKind.end()) it = byKind.insert(byKind.end(), {key, {}});
      it->second.push_back(mask);
    }
    const auto& plays = byKind[rng() % byKind.size()].second;
    d.table = subset(other, plays[rng() % plays.size()]);
  }
  switch (rng() % 6) {
    case 0: deal::takePower(deck, d.hand, 1 + static_cast<int>(rng() % 13), 4); break;
    case 1: plantStraight(d.hand, {12, 13, 1, 2}); break;     // A-2-3-4
    case 2: plantStraight(d.hand, {9, 10, 11, 12}); break;    // J-Q-K-A
    case 3:
    case 4:
      if (!d.table.empty()) {
        // The ace counts at both ends of a straight: take its neighbours on either side.
        std::vector<int> powers;
        for (int id : d.table) {
          int p = deal::powerOf(id);
          for (int q : {p - 1, p, p + 1}) powers.push_back(q == 0 ? 12 : q == 14 ? 13 : q);
          if (p == 12) powers.insert(powers.end(), {13, 1});
          if (p == 13) powers.push_back(1);
        }
        std::shuffle(powers.begin(), powers.end(), rng);
        for (int p : powers) deal::takePower(deck, d.hand, p, 1 + rng() % 2);
        std::shuffle(d.hand.begin(), d.hand.end(), rng);
        if (d.hand.size() > 10) d.hand.resize(10);
      }
      break;
    default: break;
  }
  std::shuffle(deck.begin(), deck.end(), rng);
  deal::fill(deck, d.hand, 10);
  return d;
}

TEST(GMLogicSamTest, PropertyEngineAgreesWithTheRuleBook) {
  std::mt19937 rng(37);
  for (int round = 0; round < 1500; ++round) {
    Deal d = dealHand(rng, round % 20 == 19);
    SCOPED_TRACE("hand " + diagram::showSet(d.hand) + " | table " + diagram::showSet(d.table));
    const int handScale = static_cast<int>(rng() % 4);
    const GMSamCardList hand = values(d.hand, handScale);
    const GMSamCardList table = values(d.table, static_cast<int>(rng() % 4));
    deal::expectDealAgreesWithRuleBook(
        engine(), d.hand, d.table, hand, table, [&](const std::vector<int>& ids) { return values(ids, handScale); },
        rulebook::classifySam, rulebook::beatsSam, rng, 8);
  }
}

TEST(GMLogicSamTest, PropertyLeadSuggestionsAreValidAndFindEveryStraight) {
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    Deal d = dealHand(rng, true);
    const int scale = static_cast<int>(rng() % 4);
    const GMSamCardList hand = values(d.hand, scale);
    SCOPED_TRACE("hand " + diagram::showSet(d.hand));

    deal::expectFreeLeadCompletion(
        engine(), d.hand, hand, [&](const std::vector<int>& ids) { return values(ids, scale); },
        rulebook::classifySam, rng);

    // A selection that is no play snaps to a straight inside it whenever it holds one.
    std::vector<int> selection = subset(d.hand, rng() & ((1u << d.hand.size()) - 1));
    std::vector<int> part = idsOf(engine().verifySelectedCard(values(selection, scale), {}));
    bool valid = rulebook::classifySam(selection).kind != rulebook::Kind::None;
    bool holdsStraight = false;
    for (unsigned mask = 1; mask < (1u << selection.size()) && !holdsStraight; ++mask)
      holdsStraight = rulebook::classifySam(Subset(selection, mask).span()).kind == rulebook::Kind::Straight;
    if (valid) {
      EXPECT_EQ(diagram::showSet(part), diagram::showSet(selection));
    } else if (holdsStraight) {
      EXPECT_TRUE(!part.empty() && within(part, selection) &&
                  rulebook::classifySam(part).kind == rulebook::Kind::Straight)
          << diagram::showSet(selection) << " keeps " << diagram::showSet(part);
    } else {
      EXPECT_TRUE(part.empty()) << diagram::showSet(selection) << " keeps " << diagram::showSet(part);
    }
  }
}

}  // namespace
