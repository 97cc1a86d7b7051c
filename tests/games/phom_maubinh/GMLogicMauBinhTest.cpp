#include "games/phom_maubinh/GMLogicMauBinh.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "engine/base/Log.h"
#include "tests/games/phom_maubinh/PhomHands.h"

namespace {

GMLogicMauBinh& logic() { return *GMLogicMauBinh::getInstance(); }

GMChiData chi(const char* cards) { return logic().getChiType(diagram::ids(cards)); }

TEST(GMLogicMauBinhTest, ChiTypesAndTheirOrder) {
  struct Case {
    const char* cards;
    int type;
    const char* order;
  };
  const Case cases[] = {
      {"A♥ J♥ K♥ 10♥ Q♥", kChiStraightFlush, "10♥ J♥ Q♥ K♥ A♥"},
      {"3♠ A♠ 5♠ 2♠ 4♠", kChiStraightFlush, "A♠ 2♠ 3♠ 4♠ 5♠"},
      {"3♦ 9♥ 9♠ 9♦ 9♣", kChiFourOfAKind, "9♠ 9♣ 9♦ 9♥ 3♦"},
      {"4♠ K♠ 4♦ K♥ K♣", kChiFullHouse, "K♥ K♣ K♠ 4♦ 4♠"},
      {"2♦ 9♦ 5♦ J♦ K♦", kChiFlush, "2♦ 5♦ 9♦ J♦ K♦"},
      {"10♠ 7♥ 8♦ 6♠ 9♣", kChiStraight, "6♠ 7♥ 8♦ 9♣ 10♠"},
      {"5♠ 2♦ A♣ 4♠ 3♥", kChiStraight, "A♣ 2♦ 3♥ 4♠ 5♠"},
      {"Q♠ K♦ A♥ 2♣ 3♣", kChiHighCard, "2♣ 3♣ Q♠ K♦ A♥"},  // no straight wraps
      {"K♣ 7♦ 2♠ 7♠ 7♥", kChiThreeOfAKind, "7♠ 7♦ 7♥ 2♠ K♣"},
      {"2♠ K♥ A♠ K♣ A♦", kChiTwoPairs, "A♦ A♠ K♥ K♣ 2♠"},
      {"K♠ 9♣ 3♠ 9♥ 8♦", kChiOnePair, "9♥ 9♣ 3♠ 8♦ K♠"},
      {"7♥ 7♠ 7♦", kChiThreeOfAKind, "7♠ 7♦ 7♥"},
      {"2♥ 7♠ 7♦", kChiOnePair, "7♦ 7♠ 2♥"},
      {"A♠ K♠ Q♠", kChiHighCard, "Q♠ K♠ A♠"},  // three cards are never a straight or a flush
      {"3♠ A♠ 2♠", kChiHighCard, "2♠ 3♠ A♠"},
  };
  for (const Case& c : cases) {
    const GMChiData d = chi(c.cards);
    EXPECT_EQ(d.type, c.type) << c.cards;
    EXPECT_EQ(diagram::ofIds(d.cards), c.order) << c.cards;
  }
  EXPECT_EQ(chi("9♥ 9♣ 3♠ 8♦ K♠").getDescKey(), "MauBinh_Chi2");
  EXPECT_EQ(logic().getChiType(std::vector<int>{0, 99, 5, 5}).cards.size(), 1u);  // bad and repeated ids
}

TEST(GMLogicMauBinhTest, SameTypeComparisons) {
  struct Case {
    const char* lower;
    const char* upper;
    bool weaker;
  };
  const Case cases[] = {
      {"5♠ 5♣ 2♦ 7♥ 9♠", "9♦ 9♥ 3♣ 4♦ 8♠", true},
      {"9♠ 9♣ 2♦ 7♥ K♠", "9♦ 9♥ 3♣ 4♦ Q♠", false},   // the higher kicker
      {"9♠ 9♣ 2♦ 7♥ Q♣", "9♦ 9♥ 3♣ 4♦ K♠", true},
      {"9♠ 9♣ 3♦ 7♥ Q♣", "9♦ 9♥ 3♣ 7♦ Q♠", false},   // equal
      {"9♠ 9♣ K♦ 8♥ 3♠", "9♦ 9♥ Q♣", false},         // five cards against three: the top kicker
      {"9♠ 9♣ K♦ 8♥ 3♠", "9♦ 9♥ A♣", true},
      {"2♦ 5♦ 9♦ J♦ K♦", "3♥ 5♥ 9♥ J♥ A♥", true},   // flushes from the top card down
      {"2♦ 5♦ 9♦ J♦ K♦", "2♥ 5♥ 9♥ J♥ K♥", false},
      {"2♦ 5♦ 9♦ J♦ K♦", "2♥ 6♥ 9♥ J♥ K♥", true},
      {"A♣ 2♦ 3♥ 4♠ 5♠", "2♣ 3♦ 4♥ 5♣ 6♠", true},   // the wheel is the lowest straight
      {"A♥ 2♥ 3♥ 4♥ 5♥", "2♠ 3♠ 4♠ 5♠ 6♠", true},
      {"A♦ A♠ 5♥ 5♣ 2♠", "A♥ A♣ 5♦ 5♠ 3♠", true},    // two pairs down to the kicker
      {"K♦ K♠ Q♥ Q♣ A♠", "A♥ A♣ 2♦ 2♠ 3♠", true},
  };
  for (const Case& c : cases) {
    const GMChiData lower = chi(c.lower), upper = chi(c.upper);
    ASSERT_EQ(lower.type, upper.type) << c.lower;
    EXPECT_EQ(logic().checkBinhLung(lower.ids(), upper.ids(), lower.type), c.weaker) << c.lower << " / " << c.upper;
  }
}

struct Arrangement {
  const char* chi;  // "chi 1 | chi 2 | chi 3"
  bool foul;
  int special;
};

GMBinhArrangement arrange(const char* text, bool promote = true) {
  const auto groups = diagram::idGroups(text);
  return logic().computeStrongCardList(groups.at(0), groups.at(1), groups.at(2), promote);
}

TEST(GMLogicMauBinhTest, FoulsWhileArranging) {
  const Arrangement cases[] = {
      {"5♠ 5♣ 2♦ 7♥ J♠ | 9♦ 9♥ 3♣ 4♦ 8♠ | K♣ 10♦ 6♥", true, 0},
      {"9♠ 9♣ 2♦ 7♥ K♠ | 9♦ 9♥ 3♣ 4♦ Q♠ | A♣ 10♦ 6♥", false, 0},
      {"9♠ 9♣ 3♦ 7♥ Q♣ | 9♦ 9♥ 3♣ 7♦ Q♠ | A♣ 10♦ 6♥", false, 0},
      {"2♣ 3♦ 4♥ 5♠ 6♣ | 9♠ 9♣ K♦ 8♥ 3♠ | 9♦ 9♥ Q♣", false, 0},
      {"2♣ 3♦ 4♥ 5♠ 6♣ | 9♠ 9♣ K♦ 8♥ 3♠ | 9♦ 9♥ A♣", true, 0},
      {"7♠ 7♦ 7♥ K♣ 2♠ | 2♦ 5♦ 9♦ J♦ K♦ | 3♣ 4♣ 6♥", true, 0},  // three of a kind under a flush
      {"2♦ 5♦ 9♦ J♦ K♦ | 2♥ 5♥ 9♥ J♥ K♥ | 3♣ 4♠ 6♣", false, 0},  // identical flushes
      {"A♠ A♦ 5♣ 5♥ 8♠ | K♠ K♦ 6♣ 6♥ 2♠ | Q♣ Q♥ 3♦", false, 0},
  };
  for (const Arrangement& c : cases) {
    const GMBinhArrangement a = arrange(c.chi);
    EXPECT_EQ(a.foul, c.foul) << c.chi;
    EXPECT_EQ(a.special, c.special) << c.chi;
  }
}

// Rankings are kept by card set: over every split of a hand, and again with repeated and
// foreign ids in the chi, an arrangement's chi are what ranking each chi alone gives, and its
// verdict is what comparing those chi gives. The second hand's two fours of a kind put pairs and
// two pairs of the same ranks in two chi, so that kickers decide.
TEST(GMLogicMauBinhTest, KeptRankingsMatchRankingEachChiAlone) {
  auto same = [](const GMChiData& a, const GMChiData& b) {
    return a.type == b.type && std::vector<int>(a.cards.begin(), a.cards.end()) == std::vector<int>(b.cards.begin(), b.cards.end());
  };
  for (const char* text : {"6♠ 7♠ 9♠ 10♠ Q♠ 2♣ 4♣ 5♣ 9♣ Q♣ A♦ A♥ 3♦", "9♠ 9♥ 9♦ 9♣ K♠ K♥ K♦ K♣ 4♣ 4♦ 2♠ 3♥ J♣"}) {
    const std::vector<int> hand = diagram::ids(text);
    int splits = 0, wrong = 0, fouls = 0, wrongVerdicts = 0;
    for (unsigned m1 = 0; m1 < (1u << 13); ++m1) {
      if (std::popcount(m1) != 5) continue;
      std::vector<int> c1, rest;
      for (int i = 0; i < 13; ++i) (m1 >> i & 1 ? c1 : rest).push_back(hand[i]);
      for (unsigned m2 = 0; m2 < (1u << 8); m2 += 7) {  // a spread of the second chi
        if (std::popcount(m2) != 5) continue;
        std::vector<int> c2, c3;
        for (int i = 0; i < 8; ++i) (m2 >> i & 1 ? c2 : c3).push_back(rest[i]);
        if (splits % 3 == 0) c2.insert(c2.begin() + 1, {c2[0], 0, 99});  // ignored ids
        const GMBinhArrangement a = logic().computeStrongCardList(c1, c2, c3, false);
        const GMChiData r1 = logic().getChiType(c1), r2 = logic().getChiType(c2), r3 = logic().getChiType(c3);
        wrong += !same(a.chi1, r1) + !same(a.chi2, r2) + !same(a.chi3, r3);
        wrongVerdicts += a.foul != logic().checkFoul(r1, r2, r3);
        fouls += a.foul;
        ++splits;
      }
    }
    EXPECT_GT(splits, 5000) << text;
    EXPECT_EQ(wrong, 0) << text;
    EXPECT_EQ(wrongVerdicts, 0) << text;
    EXPECT_GT(fouls, 0) << text;
    EXPECT_LT(fouls, splits) << text;
  }
}

TEST(GMLogicMauBinhTest, PromotedFrontChiMakesTheSpecialHand) {
  struct Case {
    const char* chi;
    int type3;
    const char* chi3;
    int special;
    bool foulByOrder;  // what the order of the chi alone would say
  };
  const Case cases[] = {
      // Three flushes; the front Q-K-A would have beaten the middle flush's top three: no foul.
      {"3♥ 5♥ 7♥ 10♥ K♥ | 2♦ 4♦ 6♦ 8♦ 9♦ | A♠ Q♠ K♠", kChiFlush, "Q♠ K♠ A♠", kSpecialBaThung, true},
      {"3♥ 5♥ 7♥ 10♥ K♥ | 2♦ 4♦ 6♦ 8♦ J♦ | 4♠ 2♠ 3♠", kChiFlush, "2♠ 3♠ 4♠", kSpecialBaThung, false},
      // Three straights with a Q-K-A in front, above the middle straight.
      {"9♠ 10♣ J♦ Q♥ K♠ | 2♣ 3♦ 4♥ 5♠ 6♣ | Q♣ K♦ A♥", kChiStraight, "Q♣ K♦ A♥", kSpecialBaSanh, true},
      // An A-2-3 in front puts its Ace first.
      {"2♠ 3♣ 4♦ 5♥ 6♠ | 3♦ 4♥ 5♠ 6♣ 7♦ | 3♠ A♥ 2♣", kChiStraight, "A♥ 2♣ 3♠", kSpecialBaSanh, true},  // and chi 1 below chi 2
      // One straight flush of thirteen numbers, cut in three: also thirteen different ranks.
      {"9♠ 10♠ J♠ Q♠ K♠ | 4♥ 5♥ 6♥ 7♥ 8♥ | 2♦ A♦ 3♦", kChiStraightFlush, "A♦ 2♦ 3♦", kSpecialSanhRong, false},
  };
  for (const Case& c : cases) {
    const GMBinhArrangement a = arrange(c.chi);
    EXPECT_FALSE(a.foul) << c.chi;
    EXPECT_EQ(a.chi3.type, c.type3) << c.chi;
    EXPECT_EQ(diagram::ofIds(a.chi3.cards), c.chi3) << c.chi;
    EXPECT_EQ(a.special, c.special) << c.chi;
    EXPECT_EQ(logic().checkFoul(a.chi1, a.chi2, a.chi3), c.foulByOrder) << c.chi;
    // The whole hand, however it is given, is the same special hand.
    EXPECT_EQ(logic().checkSpecialCase(diagram::ids(c.chi)).type, c.special) << c.chi;
  }
  // Without the promotion the front chi stays a high card, and a lower front chi is no foul.
  const GMBinhArrangement plain = arrange("3♥ 5♥ 7♥ 10♥ K♥ | 2♦ 4♦ 6♦ 8♦ 9♦ | A♠ Q♠ K♠", false);
  EXPECT_EQ(plain.chi3.type, kChiHighCard);
  EXPECT_FALSE(plain.foul);
  EXPECT_EQ(plain.special, kSpecialNone);
  // A front chi that does not fit keeps its type: a flush and a straight in the back chi.
  const GMBinhArrangement mixed = arrange("3♥ 5♥ 7♥ 10♥ K♥ | 2♣ 3♦ 4♥ 5♠ 6♣ | A♠ Q♠ K♠");
  EXPECT_EQ(mixed.chi3.type, kChiHighCard);
  EXPECT_EQ(mixed.special, kSpecialNone);
}

TEST(GMLogicMauBinhTest, SpecialHands) {
  engine::setLogEcho(false);
  struct Case {
    const char* cards;
    int type;
    const char* order;  // "" when only the type is checked
  };
  const Case cases[] = {
      {"2♣ 3♣ 4♣ 5♣ 6♣ 7♣ 8♣ 9♣ 10♣ J♣ Q♣ K♣ A♣", kSpecialSanhRongDongHoa,
       "A♣ K♣ Q♣ J♣ 10♣ 9♣ 8♣ 7♣ 6♣ 5♣ 4♣ 3♣ 2♣"},
      {"2♣ 3♦ 4♣ 5♥ 6♣ 7♣ 8♠ 9♣ 10♣ J♦ Q♣ K♣ A♥", kSpecialSanhRong, "A♥ K♣ Q♣ J♦ 10♣ 9♣ 8♠ 7♣ 6♣ 5♥ 4♣ 3♦ 2♣"},
      // Eight hearts and five spades.
      {"2♥ 4♥ 5♥ 7♥ 8♥ 10♥ J♥ K♥ 3♠ 5♠ 9♠ Q♠ A♠", kSpecialBaThung,
       "K♥ J♥ 10♥ 8♥ 7♥ A♠ Q♠ 9♠ 5♠ 3♠ 5♥ 4♥ 2♥"},
      {"2♥ 4♥ 5♥ 7♥ 8♥ 3♠ 5♠ 9♠ Q♠ A♠ 4♦ 9♦ K♦", kSpecialBaThung, ""},
      // Ten hearts and three spades: two flushes of one suit.
      {"2♥ 3♥ 4♥ 5♥ 7♥ 8♥ 9♥ 10♥ J♥ Q♥ 3♠ 5♠ 9♠", kSpecialBaThung,
       "Q♥ J♥ 10♥ 9♥ 8♥ 7♥ 5♥ 4♥ 3♥ 2♥ 9♠ 5♠ 3♠"},
      {"10♠ J♣ Q♦ K♥ A♠ 5♣ 6♦ 7♥ 8♠ 9♣ 5♥ 6♠ 7♦", kSpecialBaSanh, "10♠ J♣ Q♦ K♥ A♠ 5♥ 6♦ 7♥ 8♠ 9♣ 7♦ 6♠ 5♣"},
      // An Ace in the three-card straight: Q-K-A and A-2-3.
      {"9♠ 10♣ J♦ Q♥ K♠ 2♣ 3♦ 4♥ 5♠ 6♣ Q♣ K♦ A♥", kSpecialBaSanh, "9♠ 10♣ J♦ Q♥ K♦ 2♣ 3♦ 4♥ 5♠ 6♣ A♥ K♠ Q♣"},
      {"2♠ 3♣ 4♦ 5♥ 6♠ 3♦ 4♥ 5♠ 6♣ 7♦ A♥ 2♣ 3♠", kSpecialBaSanh, "3♦ 4♥ 5♥ 6♣ 7♦ 2♣ 3♣ 4♦ 5♠ 6♠ 3♠ 2♠ A♥"},
      {"2♠ 2♦ 5♣ 5♥ 7♠ 7♦ 9♣ 9♥ J♠ J♦ K♣ K♥ A♠", kSpecialLucPheBon, "K♥ K♣ J♦ J♠ 9♥ 9♣ 7♦ 7♠ 5♥ 5♣ 2♦ 2♠ A♠"},
      // A four of a kind counts as two pairs.
      {"2♠ 2♣ 2♦ 2♥ 7♠ 7♦ 9♣ 9♥ J♠ J♦ K♣ K♥ A♠", kSpecialLucPheBon, ""},
      // Five pairs and a three of a kind are a hand of their own.
      {"2♠ 2♦ 5♣ 5♥ 7♠ 7♦ 9♣ 9♥ J♠ J♦ K♣ K♥ K♠", kSpecialNamDoiMotXam, "J♦ J♠ 9♥ 9♣ 7♦ 7♠ 5♥ 5♣ 2♦ 2♠ K♥ K♣ K♠"},
      {"2♠ 2♦ 5♣ 5♥ 7♠ 7♦ 9♣ 9♥ J♠ J♦ K♣ 4♥ A♠", kSpecialNone, ""},
      {"2♠ 3♠ 4♠ 5♠", kSpecialNone, ""},
  };
  for (const Case& c : cases) {
    const GMSpecialChiData s = logic().checkSpecialCase(diagram::ids(c.cards));
    EXPECT_EQ(s.type, c.type) << c.cards;
    if (*c.order) {
      EXPECT_EQ(diagram::ofIds(s.cards), c.order) << c.cards;
    }
    EXPECT_EQ(s.cards.size(), c.type != kSpecialNone ? 13u : 0u) << c.cards;
  }
  engine::LogCapture log;
  logic().checkSpecialCase(diagram::ids("2♠ 2♦ 5♣ 5♥ 7♠ 7♦ 9♣ 9♥ J♠ J♦ K♣ K♥ A♠"));
  EXPECT_TRUE(log.contains("LUC_PHE_BON :: 13CO | 13TEP | 11RO"));
  EXPECT_STREQ((GMSpecialChiData{{}, kSpecialBaThung}.getDesc()), "binh_tamthung.png");
  EXPECT_STREQ(GMSpecialChiData{}.getDesc(), "binh_binhlung.png");
}

TEST(GMLogicMauBinhTest, BonusCodesOfMiddleAndFrontChi) {
  struct Case {
    const char* cards;
    int position;
    int code;
    const char* after;
  };
  const Case cases[] = {
      {"7♠ 7♦ 7♥", 3, 33, "7♠ 7♦ 7♥"},
      {"2♥ 7♠ 7♦", 3, kChiOnePair, "7♦ 7♠ 2♥"},
      {"A♠ K♠ Q♠", 3, 38, "Q♠ K♠ A♠"},
      {"3♠ A♠ 2♠", 3, 38, "A♠ 2♠ 3♠"},
      {"3♠ A♦ 2♠", 3, kChiHighCard, "2♠ 3♠ A♦"},
      {"5♥ 7♥ 6♥", 3, 38, "5♥ 6♥ 7♥"},
      {"4♠ K♠ 4♦ K♥ K♣", 2, 26, ""},
      {"3♦ 9♥ 9♠ 9♦ 9♣", 2, 27, ""},
      {"A♥ J♥ K♥ 10♥ Q♥", 2, 28, ""},
      {"2♦ 9♦ 5♦ J♦ K♦", 2, kChiFlush, ""},
  };
  for (const Case& c : cases) {
    GMChiData d = chi(c.cards);
    EXPECT_EQ(logic().getSpecialCaseChi(d, c.position), c.code) << c.cards;
    if (*c.after) {
      EXPECT_EQ(diagram::ofIds(d.cards), c.after) << c.cards;
    }
  }
  GMChiData full = chi("4♠ K♠ 4♦ K♥ K♣");
  EXPECT_EQ(logic().getDescKeySpecialCaseChi(full, 2), "MauBinh_Chi26");
}

TEST(GMLogicMauBinhTest, SortDataAndLayout) {
  std::vector<int> cards = diagram::ids("2♠ A♣ K♥ A♥ 2♦");
  GMLogicMauBinh::sortData(cards);
  EXPECT_EQ(diagram::ofIds(cards), "A♥ A♣ K♥ 2♦ 2♠");

  const GMLayoutPoint base{640, 300};
  EXPECT_EQ(GMLogicMauBinh::Me_GetDefaultPosCard(base, 1, 0), (GMLayoutPoint{424, 159}));
  EXPECT_EQ(GMLogicMauBinh::Me_GetDefaultPosCard(base, 3, 4), (GMLayoutPoint{856, 441}));
  EXPECT_FLOAT_EQ(GMLogicMauBinh::Guest_GetDefaultPosCard(base, 0, 2, 0).x, 640 - 2 * 0.65f * 72);
  EXPECT_FLOAT_EQ(GMLogicMauBinh::Guest_GetDefaultPosCard(base, 1, 2, 0).x, 640 + 2 * 0.65f * 72);  // right to left
  EXPECT_EQ(GMLogicMauBinh::GetGMPosCardEndGame(base, 0, 1, 0), (GMLayoutPoint{640 - 2 * 1.3f * 72, 300}));
  EXPECT_EQ(GMLogicMauBinh::GetGMPosCardEndGame(base, 0, 3, 0), (GMLayoutPoint{640 - 1.3f * 72, 300}));
  EXPECT_EQ(GMLogicMauBinh::Me_GetZOrderCard(1, 0), 95);
  EXPECT_EQ(GMLogicMauBinh::Me_GetZOrderCard(3, 4), 89);
  EXPECT_EQ(GMLogicMauBinh::Guest_GetZOrderCard(1, 1, 0), 30);
  EXPECT_EQ(GMLogicMauBinh::Guest_GetZOrderCard(3, 1, 0), 25);

  const std::vector<GMLayoutRect> boxes = {{0, 0, 50, 70}, {40, 0, 50, 70}, {100, 0, 50, 70}};
  EXPECT_EQ(GMLogicMauBinh::Me_GetGMCardContainsCard(boxes, 0, {45, 30}), 1);  // not the dragged card
  EXPECT_EQ(GMLogicMauBinh::Me_GetGMCardContainsCard(boxes, 2, {45, 30}), 0);
  EXPECT_EQ(GMLogicMauBinh::Me_GetGMCardContainsCard(boxes, 0, {95, 30}), -1);
}

}  // namespace
