#include "games/phom_maubinh/GMLogicPhom2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>

#include "tests/games/phom_maubinh/PhomHands.h"

namespace {

GMLogicPhom2& logic() { return *GMLogicPhom2::getInstance(); }

struct MeldCase {
  const char* hand;
  const char* melds;
  bool mended;  // the sets-first / runs-first search alone answers otherwise
};

TEST(GMLogicPhom2Test, FindsTheMelds) {
  const MeldCase cases[] = {
      {"", "", false},
      {"A♠ 3♣ 5♦ 7♥ 9♠ J♣ K♦ Q♠ 2♥", "", false},
      {"Q♠ K♠ A♠ 9♦", "", false},  // the Ace is low only
      {"A♠ 2♠ 3♠ 9♦", "A♠ 2♠ 3♠", false},
      // A set and a run that share the 5♠: sets win the tie.
      {"3♠ 4♠ 5♠ 5♣ 5♦", "5♠ 5♣ 5♦", false},
      // A four-card set gives up the 5♠ to the run.
      {"3♠ 4♠ 5♠ 5♣ 5♦ 5♥", "5♣ 5♦ 5♥ | 3♠ 4♠ 5♠", false},
      {"3♠ 4♠ 5♠ 6♠ 7♠ 8♠", "3♠ 4♠ 5♠ | 6♠ 7♠ 8♠", false},
      {"3♠ 4♠ 5♠ 6♠ 7♠ 8♠ 9♠", "3♠ 4♠ 5♠ | 6♠ 7♠ 8♠ 9♠", false},
      // The taken five has to be melded, so the run beats the set of sevens.
      {"5♠* 6♠ 7♠ 7♣ 7♦", "5♠* 6♠ 7♠", false},
      {"3♠ 4♠ 5♠ 7♥ 7♦ 7♣ 9♣ 10♣ J♣ K♦", "7♣ 7♦ 7♥ | 3♠ 4♠ 5♠ | 9♣ 10♣ J♣", false},
      // Three melds where the sets-first search saw two (an instant win it missed).
      {"6♦ 7♣ 6♣ 6♥ 3♣ 5♣ 6♠ 4♠ 5♠ 4♣", "6♣ 6♦ 6♥ | 4♠ 5♠ 6♠ | 3♣ 4♣ 5♣", true},
      // More cards: the run of four hearts instead of the sixes.
      {"4♠* 6♥ 4♥ 6♣ 5♦ 8♥ 5♥ 7♥ 6♦ 3♥ 4♦", "4♠* 4♦ 4♥ | 5♥ 6♥ 7♥ 8♥", true},
      // Both taken cards fit; the sets-first search gave up on an empty candidate list.
      {"3♥* 3♠* 4♣ 3♣ 7♠ 4♠ 3♦ 5♣ 5♠ 5♥ 7♥", "3♣ 3♦ 3♥* | 3♠* 4♠ 5♠", true},
      // The taken 5♣ and 8♣ cannot both be melded without sharing the 6♣: nothing.
      {"5♣* 8♣* 4♣ 7♣ 6♥ 6♣ 5♥ 3♠ 8♥ 6♦ 7♠", "", true},
  };
  for (const MeldCase& c : cases) {
    const auto hand = diagram::cards(c.hand);
    EXPECT_EQ(diagram::of(logic().findPhom(hand)), c.melds) << c.hand;
    if (c.mended) {
      EXPECT_NE(diagram::of(logic().findPhomByPreference(hand)), c.melds) << c.hand;
    }
  }
}

TEST(GMLogicPhom2Test, IgnoresBadCards) {
  std::vector<PhomCard2> hand = diagram::cards("3♠ 4♠ 5♠");
  hand.push_back(PhomCard2::create(0));
  hand.push_back(PhomCard2::create(77));
  hand.push_back(hand[0]);  // the same card twice
  EXPECT_EQ(diagram::of(logic().findPhom(hand)), "3♠ 4♠ 5♠");
  // A whole deck (no hand is so long) is searched within a bound and still answered with melds.
  std::vector<PhomCard2> deck;
  for (int id = 1; id <= 52; ++id) deck.push_back(PhomCard2::create(id, id % 7 == 0));
  const auto melds = logic().findPhom(deck);
  EXPECT_TRUE(logic().isLegalPacking(melds, deck));
  EXPECT_GE(melds.size(), 13u);
}

struct EatCase {
  const char* hand;
  const char* card;
  bool allowed;
};

TEST(GMLogicPhom2Test, EatingNeedsAMeldForTheCard) {
  const EatCase cases[] = {
      {"5♠ 6♠ 9♦ K♣", "7♠", true},
      {"5♠ 9♣ K♥", "7♠", false},
      {"7♣ 7♦ 2♥", "7♠", true},
      {"5♠* 6♠ 7♠ 9♦ 9♣", "9♥", true},
      // 5-6-7-8 would hold two taken cards and the 8 fits nowhere else.
      {"5♠* 6♠ 7♠ 2♥", "8♠", false},
      {"5♠ 6♠ 7♠", "7♠", false},  // already held
  };
  for (const EatCase& c : cases) {
    EXPECT_EQ(logic().checkEatCard(diagram::ids(c.card)[0], diagram::cards(c.hand)), c.allowed) << c.hand << " + " << c.card;
  }
}

TEST(GMLogicPhom2Test, DiscardKeepsEveryTakenCardMelded) {
  const EatCase cases[] = {
      {"5♠ 6♠ 9♦ K♣", "6♠", true},     // no taken card
      {"5♠* 6♠ 7♠ 9♦", "5♠", false},   // a taken card never goes
      {"5♠* 6♠ 7♠ 9♦", "9♦", true},
      {"5♠* 6♠ 7♠ 9♦", "7♠", false},   // the taken five melds only with it
      {"5♠* 5♣ 5♦ 6♠ 7♠ 9♦", "7♠", true},
      {"5♠* 6♠ 7♠", "K♦", false},      // not in the hand
      // Kept only by the exact search: 5♦ 5♠ 5♥ and 7♦ 7♣ 7♠ keep both taken cards.
      {"5♦* 7♦* 7♣ 6♦ 4♠ 5♠ 5♥ 8♦ 7♠", "8♦", true},
  };
  for (const EatCase& c : cases) {
    EXPECT_EQ(logic().checkFireCard(diagram::ids(c.card)[0], diagram::cards(c.hand)), c.allowed) << c.hand << " - " << c.card;
  }
  EXPECT_FALSE(logic().checkFireCard(PhomCard2::create(5, true), diagram::cards("5♠ 6♠ 7♠")));
}

struct UuCase {
  const char* hand;
  const char* laid;
  GMGMUuType2 type;
  const char* card;
};

TEST(GMLogicPhom2Test, InstantWins) {
  const UuCase cases[] = {
      {"3♠ 4♠ 5♠ 7♥ 7♦ 7♣ 9♣ 10♣ J♣ K♦", "", GMGMUuType2::U, "K♦"},
      {"3♠* 4♠ 5♠ 7♥* 7♦ 7♣ 9♣* 10♣ J♣ K♦", "", GMGMUuType2::UManyTaken, "K♦"},
      {"3♠ 4♠ 5♠ 6♠ 7♠ 9♣ 10♣ J♣ Q♣ K♣", "", GMGMUuType2::U, ""},   // two melds of five
      {"3♠ 4♠ 5♠ 6♠ 9♣ 10♣ J♣ Q♣ K♣", "", GMGMUuType2::U, ""},      // nine cards, all melded
      {"3♠ 4♠ 5♠ 6♠ 9♣ 10♣ J♣ Q♣ K♣ 2♥", "", GMGMUuType2::U, "2♥"},
      {"3♠ 4♠ 5♠ 6♠ 9♣ 10♣ J♣ Q♣ 2♥ 5♦", "", GMGMUuType2::None, ""},
      {"A♠ 3♣ 5♦ 7♥ 9♠ J♣ K♦ Q♠ 2♥ 4♦", "", GMGMUuType2::None, ""},
      {"9♣ 10♣ J♣ K♦", "3♠ 4♠ 5♠ | 7♥ 7♦ 7♣", GMGMUuType2::U, "K♦"},
      {"9♣ 10♣ J♣ K♦", "3♠* 4♠ 5♠ | 7♥* 7♦ 7♣", GMGMUuType2::U, "K♦"},
      {"9♣* 10♣ J♣ K♦", "3♠* 4♠ 5♠ | 7♥* 7♦ 7♣", GMGMUuType2::UManyTaken, "K♦"},
      {"3♠ 4♠ 5♠ 9♣ 10♣ J♣ K♦", "7♥ 7♦ 7♣", GMGMUuType2::None, ""},  // one meld laid
      {"K♦ 2♥ 5♠ 8♣", "3♠ 4♠ 5♠ | 7♥ 7♦ 7♣", GMGMUuType2::None, ""},
      // The three melds the sets-first search missed.
      {"6♦ 7♣ 6♣ 6♥ 3♣ 5♣ 6♠ 4♠ 5♠ 4♣", "", GMGMUuType2::U, "7♣"},
  };
  for (const UuCase& c : cases) {
    const auto hand = diagram::cards(c.hand);
    const GMUuData2 u = logic().checkUu(hand, logic().findPhom(hand), diagram::melds(c.laid));
    EXPECT_EQ(u.getUType(), c.type) << c.hand;
    EXPECT_EQ(u.getCard(), *c.card ? diagram::ids(c.card)[0] : 0) << c.hand;
  }
  EXPECT_EQ(logic().checkUu({}, diagram::cards("3♠ 4♠"), {}, 0).getUType(), GMGMUuType2::None);
}

TEST(GMLogicPhom2Test, UKhanIsAHandWithNothingClose) {
  EXPECT_TRUE(logic().checkUKhan(diagram::cards("A♠ 4♠ 7♠ 10♠ K♠ 2♣ 5♣ 8♣ J♣")));
  EXPECT_FALSE(logic().checkUKhan(diagram::cards("A♠ 4♠ 7♠ 9♠ K♠ 2♣ 5♣ 8♣ J♣")));   // 7♠ and 9♠
  EXPECT_FALSE(logic().checkUKhan(diagram::cards("A♠ 4♠ 7♠ 10♠ K♠ 2♣ 5♣ 8♣ 10♦")));  // two tens
  EXPECT_FALSE(logic().checkUKhan(diagram::cards("A♠ 4♠ 7♠ 10♠ K♠ 2♣ 5♣ 8♣")));      // eight cards
}

TEST(GMLogicPhom2Test, HandOrder) {
  struct Case {
    const char* cards;
    const char* melds;
    const char* order;
  };
  const Case cases[] = {
      // A pair with a lone card of its first card's suit next to it.
      {"9♣ 2♥ 9♠ K♦ 8♠", "", "8♠ 9♠ 9♣ 2♥ K♦"},
      {"10♣ 9♣ 9♠ 8♠", "", "8♠ 9♠ 9♣ 10♣"},
      // Melds first, then pairs, then close cards of one suit, then the rest by value.
      {"K♣ 9♥ 3♠ 2♦ 4♠ 9♦ Q♣ 5♠", "3♠ 4♠ 5♠", "3♠ 4♠ 5♠ 9♦ 9♥ Q♣ K♣ 2♦"},
      {"4♥ 5♠ A♠ J♥ 6♥ 5♣ J♦", "", "J♦ J♥ 5♠ 5♣ 4♥ 6♥ A♠"},
      // Three of one value unmelded: one pair, the third card stays with the rest.
      {"7♦ 2♥ 7♣ 7♠", "", "7♠ 7♣ 2♥ 7♦"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(diagram::of(logic().sort(diagram::cards(c.cards), diagram::melds(c.melds))), c.order) << c.cards;
  }
  // A meld card the hand does not hold is listed by sort but not laid out.
  const auto cards = diagram::cards("4♠ 5♠ 9♦");
  EXPECT_EQ(diagram::of(logic().sort(cards, diagram::melds("3♠ 4♠ 5♠"))), "3♠ 4♠ 5♠ 9♦");
  EXPECT_EQ(diagram::ofIds(logic().me_sortCardsHand(cards, diagram::melds("3♠ 4♠ 5♠"))), "4♠ 5♠ 9♦");
}

TEST(GMLogicPhom2Test, HandPlaces) {
  EXPECT_EQ(GMLogicPhom2::me_getDefaultPosCardByIndex(0), (GMLayoutPoint{222, 100}));
  EXPECT_EQ(GMLogicPhom2::me_getDefaultPosCardByIndex(9), (GMLayoutPoint{1050, 100}));
  EXPECT_EQ(GMLogicPhom2::me_getDefaultPosCardByIndex(-1), (GMLayoutPoint{90, 120}));
  EXPECT_EQ(GMLogicPhom2::me_getPlaceCardHand(3).z, 103);
}

// ---------------------------------------------------------------------------------------------
// Brute force: every subset of the hand that is a meld, every packing of those.

struct Oracle {
  std::vector<PhomCard2> hand;
  std::uint32_t taken = 0;
  std::vector<std::uint32_t> melds;     // by hand position
  std::vector<std::uint32_t> packings;  // unions of disjoint melds covering every taken card
  int bestMelds = -1;
  int bestCards = -1;

  explicit Oracle(std::vector<PhomCard2> cards) : hand(std::move(cards)) {
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) taken |= hand[i].taken ? 1u << i : 0;
    for (std::uint32_t s = 1; s < (1u << n); ++s) {
      if (std::popcount(s) >= 3 && std::popcount(s & taken) <= 1 && isMeld(s)) melds.push_back(s);
    }
    walk(0, 0, 0);
  }

  bool isMeld(std::uint32_t s) const {
    std::vector<PhomCard2> cs;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
      if (s >> i & 1) cs.push_back(hand[i]);
    }
    const bool sameValue = std::all_of(cs.begin(), cs.end(), [&](auto& c) { return c.value == cs[0].value; });
    if (sameValue) return cs.size() <= 4;
    if (!std::all_of(cs.begin(), cs.end(), [&](auto& c) { return c.suit == cs[0].suit; })) return false;
    std::sort(cs.begin(), cs.end(), [](auto& a, auto& b) { return a.value < b.value; });
    for (size_t i = 1; i < cs.size(); ++i) {
      if (cs[i].value != cs[i - 1].value + 1) return false;
    }
    return true;
  }

  void walk(size_t from, std::uint32_t used, int count) {
    if ((used & taken) == taken) {
      packings.push_back(used);
      const int cards = std::popcount(used);
      if (count > bestMelds || (count == bestMelds && cards > bestCards)) bestMelds = count, bestCards = cards;
    }
    for (size_t j = from; j < melds.size(); ++j) {
      if (!(melds[j] & used)) walk(j + 1, used | melds[j], count + 1);
    }
  }

  bool mayDiscard(int i) const {
    if (hand[i].taken) return false;
    if (!taken) return true;
    return std::any_of(packings.begin(), packings.end(), [&](std::uint32_t p) { return !(p >> i & 1); });
  }
};

// Dense hands: nine to eleven cards of a few neighbouring values, some of them taken.
std::vector<PhomCard2> denseHand(std::mt19937& rng) {
  std::vector<int> pool;
  const int low = 1 + static_cast<int>(rng() % 7);
  for (int s = 0; s < 4; ++s) {
    for (int v = low; v < low + 6; ++v) pool.push_back(s * 13 + v);
  }
  std::shuffle(pool.begin(), pool.end(), rng);
  const int n = 9 + static_cast<int>(rng() % 3);
  const int nTaken = static_cast<int>(rng() % 4);
  std::vector<PhomCard2> hand;
  for (int i = 0; i < n; ++i) hand.push_back(PhomCard2::create(pool[i], i < nTaken));
  std::shuffle(hand.begin(), hand.end(), rng);
  return hand;
}

TEST(GMLogicPhom2Test, AgreesWithBruteForceOnDenseHands) {
  std::mt19937 rng(20261226);
  // A fixed number of hands, so that a slow or loaded machine checks as much as a fast one.
  int hands = 0;
  while (hands < 300) {
    const std::vector<PhomCard2> hand = denseHand(rng);
    const Oracle oracle(hand);
    ++hands;
    const auto melds = logic().findPhom(hand);
    SCOPED_TRACE(diagram::of(hand));
    if (oracle.bestMelds < 0) {
      ASSERT_TRUE(melds.empty()) << diagram::of(melds);
    } else {
      ASSERT_TRUE(logic().isLegalPacking(melds, hand)) << diagram::of(melds);
      int cards = 0;
      for (const auto& m : melds) {
        cards += m.size();
        // Each answered meld is one the brute force knows.
        std::uint32_t s = 0;
        for (const auto& c : m.getCards()) {
          for (size_t i = 0; i < hand.size(); ++i) s |= hand[i].serverValue == c.serverValue ? 1u << i : 0;
        }
        ASSERT_NE(std::find(oracle.melds.begin(), oracle.melds.end(), s), oracle.melds.end()) << diagram::of(melds);
      }
      ASSERT_EQ(static_cast<int>(melds.size()), oracle.bestMelds) << diagram::of(melds);
      ASSERT_EQ(cards, oracle.bestCards) << diagram::of(melds);
    }
    // Where the sets-first search found a best packing, that packing is the answer.
    const auto preferred = logic().findPhomByPreference(hand);
    if (oracle.bestMelds > 0 && logic().isLegalPacking(preferred, hand) &&
        static_cast<int>(preferred.size()) == oracle.bestMelds) {
      int cards = 0;
      for (const auto& m : preferred) cards += m.size();
      if (cards == oracle.bestCards) {
        ASSERT_EQ(diagram::of(melds), diagram::of(preferred));
      }
    }
    for (size_t i = 0; i < hand.size(); ++i) {
      ASSERT_EQ(logic().checkFireCard(hand[i], hand), oracle.mayDiscard(static_cast<int>(i))) << "discard " << diagram::of({hand[i]});
    }
  }
  EXPECT_GT(hands, 200);
}

TEST(GMLogicPhom2Test, EatAgreesWithBruteForce) {
  std::mt19937 rng(7);
  for (int k = 0; k < 300; ++k) {
    std::vector<PhomCard2> hand = denseHand(rng);
    hand.resize(std::min<size_t>(hand.size(), 9));
    int card = 0;
    do {
      card = 1 + static_cast<int>(rng() % 52);
    } while (std::any_of(hand.begin(), hand.end(), [&](auto& c) { return c.serverValue == card; }));
    std::vector<PhomCard2> with = hand;
    with.push_back(PhomCard2::create(card, true));
    EXPECT_EQ(logic().checkEatCard(card, hand), Oracle(with).bestMelds >= 0) << diagram::of(with);
  }
}

}  // namespace
