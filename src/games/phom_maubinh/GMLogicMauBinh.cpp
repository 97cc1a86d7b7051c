#include "games/phom_maubinh/GMLogicMauBinh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "engine/base/Log.h"
#include "games/phom_maubinh/PhomCard2.h"

namespace {

using Logic = GMLogicMauBinh;

// Card ids by grid key 4 * rank + suit - 1, worked out once.
constexpr std::array<int, 56> makeKeyIds() {
  std::array<int, 56> ids{};
  for (int r = 1; r <= 13; ++r) {
    for (int s = 1; s <= 4; ++s) ids[4 * r + s - 1] = GMCardId::idOf(s - 1, r == 13 ? 1 : r + 1);
  }
  return ids;
}
constexpr std::array<int, 56> kKeyIds = makeKeyIds();

int idOf(int suit, int rank) { return kKeyIds[4 * rank + suit - 1]; }

constexpr std::array<int, 53> makeRanks() {
  std::array<int, 53> ranks{};
  for (int id = 1; id <= 52; ++id) ranks[id] = GMLogicMauBinh::rankOf(id);
  return ranks;
}
constexpr std::array<int, 53> kRanks = makeRanks();

// Each card id's bits in the grid below, worked out once.
struct CardBits {
  std::uint64_t card = 0;
  unsigned rank = 0;
};

constexpr std::array<CardBits, 53> makeCardBits() {
  std::array<CardBits, 53> bits{};
  for (int id = 1; id <= 52; ++id) {
    const int s = Logic::suitOf(id), r = Logic::rankOf(id);
    bits[id] = {std::uint64_t{1} << (4 * r + s - 1), 1u << r};
  }
  return bits;
}
constexpr std::array<CardBits, 53> kCardBits = makeCardBits();

// A card id's grid bit, 0 for an id outside 1..52 (every such id reads the last, empty place).
constexpr std::array<std::uint64_t, 54> makeCardBit64() {
  std::array<std::uint64_t, 54> bits{};
  for (int id = 1; id <= 52; ++id) bits[id] = kCardBits[id].card;
  return bits;
}
constexpr std::array<std::uint64_t, 54> kCardBit64 = makeCardBit64();

inline std::uint64_t cardBit(int id) { return kCardBit64[std::min(static_cast<unsigned>(id), 53u)]; }

constexpr std::uint64_t kSuit1 = 0x1111111111111110ull;  // the keys of suit 1, ranks 1..13

// The finders' grid, packed into a few machine words since ranking every split of a hand runs it
// millions of times: the cards as bits 4 * rank + suit - 1 (so ascending bits are rank, then suit,
// ascending), and the ranks held at least once, twice, three and four times.
struct Grid {
  std::uint64_t cards = 0;
  unsigned any = 0, pairs = 0, trips = 0, quads = 0;
  int n = 0;

  explicit Grid(std::span<const int> ids) {
    std::uint64_t c64 = 0;
    unsigned a = 0, p = 0, t = 0, q = 0;
    int total = 0;
    for (int id : ids) {
      if (!GMCardId::isValid(id) || total == 13) continue;
      const CardBits& k = kCardBits[id];
      if (c64 & k.card) continue;
      c64 |= k.card;
      q |= t & k.rank;
      t |= p & k.rank;
      p |= a & k.rank;
      a |= k.rank;
      ++total;
    }
    cards = c64, any = a, pairs = p, trips = t, quads = q, n = total;
  }
  // The cards of a suit, one bit a rank at the keys of suit 1.
  std::uint64_t suitKeys(int s) const { return cards >> (s - 1) & kSuit1; }
  // The ranks of a suit as bits 1..13.
  unsigned suit(int s) const {
    unsigned ranks = 0;
    for (std::uint64_t k = suitKeys(s); k; k &= k - 1) ranks |= 1u << (std::countr_zero(k) / 4);
    return ranks;
  }
  // Adding up the one-bit nibbles of a suit into the top nibble (at most 13, so nothing carries).
  int suitCount(int s) const { return static_cast<int>((suitKeys(s) * 0x1111111111111111ull) >> 60); }
  // Some suit holds five cards or more.
  bool flushy() const {
    if (n == 5) return (cards & ~(kSuit1 << (std::countr_zero(cards) & 3))) == 0;
    for (int s = 1; s <= 4; ++s) {
      if (suitCount(s) >= 5) return true;
    }
    return false;
  }
  bool has(int s, int r) const { return cards >> (4 * r + s - 1) & 1; }
  // The suits present at a rank, as bits 0..3 (suit 1 lowest).
  unsigned suitsAt(int r) const { return static_cast<unsigned>(cards >> (4 * r)) & 0xFu; }
  int count(int r) const { return std::popcount(suitsAt(r)); }
  void remove(int id) {
    const int s = Logic::suitOf(id), r = Logic::rankOf(id);
    const std::uint64_t card = std::uint64_t{1} << (4 * r + s - 1);
    if (!(cards & card)) return;
    cards &= ~card;
    const unsigned b = 1u << r;
    const int c = count(r);
    auto keep = [&](unsigned& mask, bool on) { mask = on ? mask | b : mask & ~b; };
    keep(quads, c >= 4), keep(trips, c >= 3), keep(pairs, c >= 2), keep(any, c >= 1);
    --n;
  }
};

int idOfKey(int key) { return kKeyIds[key]; }

int highest(unsigned bits) { return std::bit_width(bits) - 1; }
int lowest(unsigned bits) { return std::countr_zero(bits); }

constexpr unsigned kWheel = (1u << 13) | 0x1E;  // A, 2, 3, 4, 5

// Top rank of the highest five in a row among the rank bits; 4 for the wheel; 0 for none.
int straightTop(unsigned ranks) {
  const unsigned starts = ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4);
  if (starts) return highest(starts) + 4;
  return (ranks & kWheel) == kWheel ? 4 : 0;
}

// Ranks of a straight from its top, in the order the chi lists them (the wheel's Ace first).
std::array<int, 5> straightRanks(int top) {
  if (top == 4) return {13, 1, 2, 3, 4};
  return {top - 4, top - 3, top - 2, top - 1, top};
}

int highestSuit(const Grid& g, int r) {
  const unsigned at = g.suitsAt(r);
  return at ? highest(at) + 1 : 0;
}

void addFromTop(const Grid& g, GMChiData& chi, int r, int n) {
  for (unsigned at = g.suitsAt(r); at && n > 0; at &= ~(1u << highest(at)), --n) chi.cards.push_back(idOf(highest(at) + 1, r));
}

void addFromBottom(const Grid& g, GMChiData& chi, int r, int n) {
  for (unsigned at = g.suitsAt(r); at && n > 0; at &= at - 1, --n) chi.cards.push_back(idOf(lowest(at) + 1, r));
}

// One card of each rank not skipped, from rank 2 upward (suit 1 first), until the chi holds five.
void addKickers(const Grid& g, GMChiData& chi, unsigned skip) {
  // The lowest suit of every rank at once: a card with no lower card in its rank's nibble.
  const std::uint64_t c = g.cards;
  std::uint64_t low = c & ~((c & 0x7777777777777777ull) << 1) & ~((c & 0x3333333333333333ull) << 2) &
                      ~((c & 0x1111111111111111ull) << 3);
  for (unsigned r = skip; r; r &= r - 1) low &= ~(std::uint64_t{0xF} << (4 * lowest(r)));
  for (; low && chi.cards.size() < 5; low &= low - 1) chi.cards.push_back(idOfKey(std::countr_zero(low)));
}

bool findStraightFlush(const Grid& g, GMChiData& chi) {
  for (int s = 4; s >= 1; --s) {
    if (g.suitCount(s) < 5) continue;
    if (const int top = straightTop(g.suit(s))) {
      for (int r : straightRanks(top)) chi.cards.push_back(idOf(s, r));
      chi.type = kChiStraightFlush;
      return true;
    }
  }
  return false;
}

bool findFourOfAKind(const Grid& g, GMChiData& chi) {
  if (!g.quads) return false;
  const int r = highest(g.quads);
  addFromBottom(g, chi, r, 4);
  addKickers(g, chi, 1u << r);
  chi.type = kChiFourOfAKind;
  return true;
}

bool findFullHouse(const Grid& g, GMChiData& chi) {
  if (!g.trips) return false;
  const int three = highest(g.trips);
  const unsigned twos = g.pairs & ~g.trips;  // exactly two cards
  if (!twos) return false;
  addFromTop(g, chi, three, 3);
  addFromTop(g, chi, lowest(twos), 2);
  chi.type = kChiFullHouse;
  return true;
}

bool findFlush(const Grid& g, GMChiData& chi) {
  for (int s = 4; s >= 1; --s) {
    if (g.suitCount(s) < 5) continue;
    unsigned top = g.suit(s);
    for (int extra = g.suitCount(s) - 5; extra > 0; --extra) top &= top - 1;  // its five highest
    for (; top; top &= top - 1) chi.cards.push_back(idOf(s, lowest(top)));
    chi.type = kChiFlush;
    return true;
  }
  return false;
}

bool findStraight(const Grid& g, GMChiData& chi) {
  const int top = straightTop(g.any);
  if (!top) return false;
  for (int r : straightRanks(top)) chi.cards.push_back(idOf(highestSuit(g, r), r));
  chi.type = kChiStraight;
  return true;
}

bool findThreeOfAKind(const Grid& g, GMChiData& chi) {
  if (!g.trips) return false;
  const int r = highest(g.trips);
  addFromBottom(g, chi, r, 3);
  addKickers(g, chi, 1u << r);
  chi.type = kChiThreeOfAKind;
  return true;
}

bool findTwoPairs(const Grid& g, GMChiData& chi) {
  if (!(g.pairs & (g.pairs - 1))) return false;
  const int high = highest(g.pairs);
  const int low = highest(g.pairs & ~(1u << high));
  addFromTop(g, chi, high, 2);
  addFromTop(g, chi, low, 2);
  const unsigned rest = g.any & ~(1u << high) & ~(1u << low);
  if (rest) addFromBottom(g, chi, lowest(rest), 1);
  chi.type = kChiTwoPairs;
  return true;
}

bool findOnePair(const Grid& g, GMChiData& chi) {
  if (!g.pairs) return false;
  const int r = highest(g.pairs);
  addFromTop(g, chi, r, 2);
  addKickers(g, chi, 1u << r);
  chi.type = kChiOnePair;
  return true;
}

// Types a chi into chi, which is filled in place (the arrangement holds three).
void rank(const Grid& g, GMChiData& chi) {
  chi.cards.clear();
  // Straights, flushes and full houses need five cards; a three-card chi skips them.
  const bool five = g.n >= 5;
  const bool flushy = five && g.flushy();
  if ((flushy && findStraightFlush(g, chi)) || findFourOfAKind(g, chi) || (five && findFullHouse(g, chi)) ||
      (flushy && findFlush(g, chi)) || (five && findStraight(g, chi)) || findThreeOfAKind(g, chi) ||
      findTwoPairs(g, chi) || findOnePair(g, chi)) {
    return;
  }
  chi.cards.overwrite(static_cast<std::size_t>(g.n), [&](int* out, std::size_t n) {
    std::uint64_t c = g.cards;
    for (std::size_t k = 0; k < n; ++k, c &= c - 1) out[k] = idOfKey(std::countr_zero(c));
  });
  chi.type = kChiHighCard;
}

// What decides between two chi of one type, as one number: checkBinhLung on two ranked chi of
// five cards, or of five against three, is strength(lower) < strength(upper). Ranks sit four bits
// apiece, the deciding card highest; a three-card chi leaves the places of its missing cards 0, so
// equal top cards never make the five-card chi the weaker.
std::uint32_t strength(const GMChiData& chi) {
  const GMCardIds& c = chi.cards;
  const int n = static_cast<int>(c.size());
  if (n == 0) return 0;
  auto r = [&](int i) { return static_cast<std::uint32_t>(kRanks[c[static_cast<std::size_t>(i)]]); };
  // Ranks from the top card down, from index from, in places first..0.
  auto fromTop = [&](int from, int first) {
    std::uint32_t s = 0;
    for (int k = 0; n - 1 - k >= from && first - k >= 0; ++k) s |= r(n - 1 - k) << (4 * (first - k));
    return s;
  };
  switch (chi.type) {
    case kChiHighCard:
    case kChiFlush:
      return fromTop(0, 4);
    case kChiOnePair:
      return r(0) << 12 | fromTop(2, 2);
    case kChiTwoPairs:
      return n < 5 ? 0 : r(0) << 8 | r(2) << 4 | r(n - 1);
    case kChiThreeOfAKind:
    case kChiFullHouse:
    case kChiFourOfAKind:
      return r(0);
    default:  // straights
      return r(n - 1);
  }
}

// Ranking is a function of the set of cards alone, and a search of arrangements ranks the same
// few thousand chi of one hand over and over (C(13,5) + C(13,3) of them): rankings of three- and
// five-card chi are kept by card set, per thread, in a direct-mapped table made on first use.
// An entry is 24 bytes (the card set, the type, the strength and the ids as bytes), so the part
// of the table a search touches stays in the nearest caches.
class ChiMemo {
 public:
  // Ranks ids into chi and returns its strength.
  std::uint32_t rank(std::span<const int> ids, GMChiData& chi) {
    if (ids.size() > 13) return rankAlone(ids, chi);  // past the cap the grid decides which cards count
    // The set of cards as the grid would hold it: a repeat or a foreign id adds nothing. The
    // usual sizes get a loop of fixed count, which the compiler lays out without branches.
    std::uint64_t cards = 0;
    if (ids.size() == 5) {
      for (std::size_t i = 0; i < 5; ++i) cards |= cardBit(ids[i]);
    } else if (ids.size() == 3) {
      for (std::size_t i = 0; i < 3; ++i) cards |= cardBit(ids[i]);
    } else {
      for (int id : ids) cards |= cardBit(id);
    }
    const std::uint64_t key = cards | kFilled;
    const std::size_t slot = static_cast<std::size_t>((cards * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    Entry& e = entries_[slot];
    if (e.key != key) {
      const std::uint32_t s = rankAlone(ids, chi);
      store(e, key, chi, s);
      return s;
    }
    // Always five ids, the fixed count the compiler copies at once: the list holds thirteen and
    // ids past its size are never read.
    chi.cards.overwrite(e.n, [&](int* out, std::size_t) {
      for (std::size_t k = 0; k < 5; ++k) out[k] = e.ids[k];
    });
    chi.type = e.type;
    return e.strength;
  }

  static ChiMemo& forThisThread() {
    thread_local std::unique_ptr<ChiMemo> memo = std::make_unique<ChiMemo>();
    return *memo;
  }

 private:
  static constexpr int kBits = 13;
  static constexpr std::uint64_t kFilled = std::uint64_t{1} << 63;  // above every card bit
  struct Entry {
    std::uint64_t key = 0;
    std::uint32_t strength = 0;
    std::uint8_t type = 0;
    std::uint8_t n = 0;
    std::array<std::uint8_t, 5> ids{};
  };
  static_assert(sizeof(Entry) == 24);

  static std::uint32_t rankAlone(std::span<const int> ids, GMChiData& chi) {
    ::rank(Grid(ids), chi);
    return strength(chi);
  }

  // Keeps a ranked chi in e, or leaves e empty for a chi the entry cannot hold.
  static void store(Entry& e, std::uint64_t key, const GMChiData& chi, std::uint32_t s) {
    e.key = 0;
    const std::size_t n = chi.cards.size();
    if (n != 3 && n != 5) return;
    e = {key, s, static_cast<std::uint8_t>(chi.type), static_cast<std::uint8_t>(n), {}};
    for (std::size_t k = 0; k < n; ++k) e.ids[k] = static_cast<std::uint8_t>(chi.cards[k]);
  }

  std::array<Entry, std::size_t{1} << kBits> entries_{};
};

// Whether the chi fall in strength, from their types and strengths (five, five and three cards).
bool foulByStrength(int t1, int t2, int t3, std::uint32_t s1, std::uint32_t s2, std::uint32_t s3) {
  if (t1 < t2 || t2 < t3 || t1 < t3) return true;
  return (t1 == t2 && s1 < s2) || (t2 == t3 && s2 < s3);
}

// Three cards in a row by number, the Ace low (A-2-3) or high (Q-K-A), as the chi lists them
// (rank ascending). An A-2-3 is put in its own order, Ace first.
bool frontStraight(GMCardIds& cards, bool reorder) {
  const int a = Logic::numberOf(cards[0]), b = Logic::numberOf(cards[1]), c = Logic::numberOf(cards[2]);
  if (c == 1) {
    if (a == 12 && b == 13) return true;
    if (a == 2 && b == 3) {
      if (reorder) std::rotate(cards.begin(), cards.begin() + 2, cards.end());
      return true;
    }
    return false;
  }
  return b == a + 1 && c == b + 1;
}

bool oneSuit(const GMCardIds& cards) {
  return std::all_of(cards.begin(), cards.end(), [&](int id) { return Logic::suitOf(id) == Logic::suitOf(cards[0]); });
}

// --- Special hands -----------------------------------------------------------------------------

void pushRankDown(const Grid& g, std::vector<int>& out, int r, int n) {
  for (int s = 4; s >= 1 && n > 0; --s) {
    if (g.has(s, r)) out.push_back(idOf(s, r)), --n;
  }
}

bool threeFlushes(const Grid& g, GMSpecialChiData& out) {
  // Two suits give a five-card flush each (their five highest) and the three cards left share a suit.
  std::vector<int> picked;
  Grid rest = g;
  for (int s = 4; s >= 1; --s) {
    if (g.suitCount(s) < 5) continue;
    int n = 5;
    for (int r = 13; r >= 1 && n > 0; --r) {
      if (g.has(s, r)) picked.push_back(idOf(s, r)), rest.remove(idOf(s, r)), --n;
    }
  }
  auto leftOneSuit = [&](const Grid& left) {
    for (int s = 1; s <= 4; ++s) {
      if (left.suitCount(s) == 3) return s;
    }
    return 0;
  };
  int s3 = picked.size() == 10 ? leftOneSuit(rest) : 0;
  if (!s3) {
    // Ten cards of one suit make both flushes.
    int big = 0;
    for (int s = 1; s <= 4; ++s) big = g.suitCount(s) == 10 ? s : big;
    if (!big) return false;
    rest = g;
    picked.clear();
    for (int r = 13; r >= 1; --r) {
      if (g.has(big, r)) picked.push_back(idOf(big, r)), rest.remove(idOf(big, r));
    }
    s3 = leftOneSuit(rest);
    if (!s3) return false;
  }
  out.cards = picked;
  for (int r = 13; r >= 1; --r) {
    if (rest.has(s3, r)) out.cards.push_back(idOf(s3, r));
  }
  out.type = kSpecialBaThung;
  return true;
}

// Rank counts packed four bits a rank, so that the counts of several straights add up as numbers.
using Packed = std::uint64_t;
Packed packRanks(std::span<const int> ranks) {
  Packed p = 0;
  for (int r : ranks) p += Packed{1} << (4 * r);
  return p;
}

bool threeStraights(const Grid& g, GMSpecialChiData& out) {
  // The straight finder twice and three cards falling by one, when that works.
  {
    Grid rest = g;
    GMChiData first, second;
    if (findStraight(rest, first)) {
      for (int id : first.cards) rest.remove(id);
      if (findStraight(rest, second)) {
        for (int id : second.cards) rest.remove(id);
        std::vector<int> left;
        for (int r = 13; r >= 1; --r) pushRankDown(rest, left, r, 4);
        const bool falling = left.size() == 3 && Logic::numberOf(left[0]) == Logic::numberOf(left[1]) + 1 &&
                             Logic::numberOf(left[1]) == Logic::numberOf(left[2]) + 1;
        if (falling) {
          out.cards.assign(first.cards.begin(), first.cards.end());
          out.cards.insert(out.cards.end(), second.cards.begin(), second.cards.end());
          out.cards.insert(out.cards.end(), left.begin(), left.end());
          out.type = kSpecialBaSanh;
          return true;
        }
      }
    }
  }
  // Otherwise every split: two five-card straights (the wheel included) and a three-card one
  // (A-2-3 and Q-K-A included).
  Packed hand = 0;
  for (int r = 1; r <= 13; ++r) hand += Packed(g.count(r)) << (4 * r);
  std::array<std::array<int, 5>, 10> fives{};
  std::array<Packed, 10> fivePacked{};
  for (int i = 0; i < 10; ++i) {
    fives[i] = straightRanks(13 - i);
    fivePacked[i] = packRanks(fives[i]);
  }
  std::array<std::array<int, 3>, 12> threes{};
  std::array<Packed, 12> threePacked{};
  for (int i = 0; i < 11; ++i) threes[i] = {11 - i, 12 - i, 13 - i};
  threes[11] = {13, 1, 2};
  for (int i = 0; i < 12; ++i) threePacked[i] = packRanks(threes[i]);
  for (int a = 0; a < 10; ++a) {
    for (int b = a; b < 10; ++b) {
      for (int c = 0; c < 12; ++c) {
        if (fivePacked[a] + fivePacked[b] + threePacked[c] != hand) continue;
        Grid rest = g;
        auto take = [&](int r) {
          const int id = idOf(highestSuit(rest, r), r);
          rest.remove(id);
          return id;
        };
        out.cards.clear();
        for (int r : fives[a]) out.cards.push_back(take(r));
        for (int r : fives[b]) out.cards.push_back(take(r));
        for (int k = 2; k >= 0; --k) out.cards.push_back(take(threes[c][k]));
        out.type = kSpecialBaSanh;
        return true;
      }
    }
  }
  return false;
}

// Five pairs and a three of a kind (type 10), or six pairs and a single card (type 9); a four of a
// kind counts as two pairs.
bool pairsHand(const Grid& g, GMSpecialChiData& out) {
  int oddRank = 0, odd = 0;
  for (int r = 1; r <= 13; ++r) {
    if (g.count(r) % 2) oddRank = r, ++odd;
  }
  if (odd != 1) return false;
  out.cards.clear();
  for (int r = 13; r >= 1; --r) {
    if (r != oddRank) pushRankDown(g, out.cards, r, 4);
  }
  pushRankDown(g, out.cards, oddRank, 4);
  out.type = g.count(oddRank) == 3 ? kSpecialNamDoiMotXam : kSpecialLucPheBon;
  return true;
}

}  // namespace

GMChiData GMLogicMauBinh::getChiType(std::span<const int> cards) const {
  GMChiData chi;
  rank(Grid(cards), chi);
  return chi;
}

bool GMLogicMauBinh::checkBinhLung(std::span<const int> lower, std::span<const int> upper, int type) const {
  auto rankOf = [](int id) { return GMCardId::isValid(id) ? kRanks[id] : 0; };
  const int n = static_cast<int>(lower.size()), m = static_cast<int>(upper.size());
  if (n == 0 || m == 0) return false;
  // From the highest card down, the two lists aligned at their ends, while both still hold cards
  // at or above index from.
  auto fromTop = [&](int from) {
    for (int k = 0; n - 1 - k >= from && m - 1 - k >= from; ++k) {
      const int a = rankOf(lower[n - 1 - k]), b = rankOf(upper[m - 1 - k]);
      if (a != b) return a < b;
    }
    return false;
  };
  switch (type) {
    case kChiHighCard:
    case kChiFlush:
      return fromTop(0);
    case kChiOnePair:
      if (rankOf(lower[0]) != rankOf(upper[0])) return rankOf(lower[0]) < rankOf(upper[0]);
      return fromTop(2);
    case kChiTwoPairs:
      if (n < 4 || m < 4) return false;
      for (int i : {0, 2}) {
        if (rankOf(lower[i]) != rankOf(upper[i])) return rankOf(lower[i]) < rankOf(upper[i]);
      }
      return rankOf(lower.back()) < rankOf(upper.back());
    case kChiThreeOfAKind:
    case kChiFullHouse:
    case kChiFourOfAKind:
      return rankOf(lower[0]) < rankOf(upper[0]);
    case kChiStraight:
    case kChiStraightFlush:
      return rankOf(lower.back()) < rankOf(upper.back());
    default:
      return false;
  }
}

GMSpecialChiData GMLogicMauBinh::checkSpecialCase(std::span<const int> cards) const { return findSpecialCase(cards, true); }

GMSpecialChiData GMLogicMauBinh::findSpecialCase(std::span<const int> cards, bool log) const {
  const Grid g(cards);
  GMSpecialChiData out;
  if (g.n != 13) return out;
  const char* title = nullptr;
  for (int s = 1; s <= 4 && !title; ++s) {
    if (g.suitCount(s) == 13) {
      for (int r = 13; r >= 1; --r) out.cards.push_back(idOf(s, r));
      out.type = kSpecialSanhRongDongHoa;
      title = "SANH_RONG_DONG_HOA";
    }
  }
  if (!title && g.any == 0x3FFE) {  // every rank
    for (int r = 13; r >= 1; --r) out.cards.push_back(idOf(highestSuit(g, r), r));
    out.type = kSpecialSanhRong;
    title = "SANH_RONG";
  }
  if (!title && threeFlushes(g, out)) title = "BA_THUNG";
  if (!title && threeStraights(g, out)) title = "BA_SANH";
  if (!title && pairsHand(g, out)) title = out.type == kSpecialNamDoiMotXam ? "NAM_DOI_MOT_XAM" : "LUC_PHE_BON";
  if (!title) return {};
  if (log) logVecCard(title, out.cards);
  return out;
}

int GMLogicMauBinh::getSpecialCaseChi(GMChiData& chi, int position) const {
  if (position == 2) {
    if (chi.type == kChiFullHouse) return 26;
    if (chi.type == kChiFourOfAKind) return 27;
    if (chi.type == kChiStraightFlush) return 28;
  }
  if (position == 3) {
    if (chi.type == kChiThreeOfAKind) return 33;
    if (chi.cards.size() == 3 && oneSuit(chi.cards) && frontStraight(chi.cards, true)) return 38;
  }
  return chi.type;
}

std::string GMLogicMauBinh::getDescKeySpecialCaseChi(GMChiData& chi, int position) const {
  return mauBinhChiKey(getSpecialCaseChi(chi, position));
}

void GMLogicMauBinh::sortData(std::vector<int>& cards) {
  std::sort(cards.begin(), cards.end(), [](int a, int b) {
    return rankOf(a) != rankOf(b) ? rankOf(a) > rankOf(b) : suitOf(a) > suitOf(b);
  });
}

bool GMLogicMauBinh::promoteChi3(const GMChiData& chi1, const GMChiData& chi2, GMChiData& chi3) const {
  if (chi1.type != chi2.type || chi3.cards.size() != 3 || chi1.cards.empty() || chi2.cards.empty()) return false;
  switch (chi1.type) {
    case kChiFlush:
      if (!oneSuit(chi3.cards)) return false;
      break;
    case kChiStraight:
      if (!frontStraight(chi3.cards, true)) return false;
      break;
    case kChiStraightFlush: {
      // One straight flush of thirteen numbers cut in three.
      GMCardIds cards = chi3.cards;
      if (!oneSuit(cards) || !frontStraight(cards, true)) return false;
      if (numberOf(chi1.cards.front()) != numberOf(chi2.cards.back()) + 1 ||
          numberOf(chi2.cards.front()) != numberOf(cards.back()) + 1) {
        return false;
      }
      chi3.cards = cards;
      break;
    }
    default:
      return false;
  }
  chi3.type = chi1.type;
  return true;
}

bool GMLogicMauBinh::checkFoul(const GMChiData& chi1, const GMChiData& chi2, const GMChiData& chi3) const {
  const int t1 = chi1.type, t2 = chi2.type, t3 = chi3.type;
  if (t1 < t2 || t2 < t3 || t1 < t3) return true;
  bool foul = t1 == t2 && checkBinhLung(chi1.ids(), chi2.ids(), t1);
  if (!foul && t2 == t3) foul = checkBinhLung(chi2.ids(), chi3.ids(), t2);
  return foul;
}

GMBinhArrangement GMLogicMauBinh::computeStrongCardList(std::span<const int> chi1, std::span<const int> chi2,
                                                        std::span<const int> chi3, bool promote) const {
  GMBinhArrangement a;
  ChiMemo& memo = ChiMemo::forThisThread();
  const std::uint32_t s1 = memo.rank(chi1, a.chi1), s2 = memo.rank(chi2, a.chi2), s3 = memo.rank(chi3, a.chi3);
  const bool mayPromote = a.chi1.type == a.chi2.type && a.chi1.type >= kChiStraight && a.chi1.type != kChiFullHouse &&
                          a.chi1.type != kChiFourOfAKind;
  if (promote && mayPromote && promoteChi3(a.chi1, a.chi2, a.chi3)) {
    // Three flushes or three straights: a special hand, whatever the order of its chi.
    GMCardIds all = a.chi1.cards;
    all.append(a.chi2.cards);
    all.append(a.chi3.cards);
    a.special = findSpecialCase(all, false).type;
    if (a.special == kSpecialNone) a.foul = checkFoul(a.chi1, a.chi2, a.chi3);  // chi 3 has changed
    return a;
  }
  const bool usual = a.chi1.cards.size() == 5 && a.chi2.cards.size() == 5 && a.chi3.cards.size() == 3;
  a.foul = usual ? foulByStrength(a.chi1.type, a.chi2.type, a.chi3.type, s1, s2, s3) : checkFoul(a.chi1, a.chi2, a.chi3);
  return a;
}

GMLayoutPoint GMLogicMauBinh::getDefaultPosCard(bool leftToRight, float scale, int chi, int column) {
  const float x = static_cast<float>(column - 2) * scale * 72.0f;
  return {leftToRight ? x : -x, static_cast<float>(chi - 2) * scale * 94.0f};
}

GMLayoutPoint GMLogicMauBinh::Me_GetDefaultPosCard(GMLayoutPoint base, int chi, int column) {
  return base + getDefaultPosCard(true, 1.5f, chi, column);
}

GMLayoutPoint GMLogicMauBinh::Guest_GetDefaultPosCard(GMLayoutPoint base, int seat, int chi, int column) {
  return base + getDefaultPosCard(seat == 0 || seat == 3, 0.65f, chi, column);
}

GMLayoutPoint GMLogicMauBinh::GetGMPosCardEndGame(GMLayoutPoint base, int seat, int chi, int column) {
  // One row for the comparison; the three cards of chi 3 sit one column in.
  return base + getDefaultPosCard(seat == 0 || seat == 3, 1.3f, 2, chi == 3 ? column + 1 : column);
}

int GMLogicMauBinh::getZOrderCard(bool leftToRight, int base, int chi, int column) {
  return base - 5 * chi + (leftToRight ? column : 5 - column);
}

int GMLogicMauBinh::Me_GetZOrderCard(int chi, int column) { return getZOrderCard(true, 100, chi, column); }

int GMLogicMauBinh::Guest_GetZOrderCard(int seat, int chi, int column) {
  return getZOrderCard(seat == 0 || seat == 3, 30, chi, column);
}

int GMLogicMauBinh::Me_GetGMCardContainsCard(const std::vector<GMLayoutRect>& boxes, int dragged, GMLayoutPoint draggedPos) {
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    if (i != dragged && boxes[i].containsPoint(draggedPos)) return i;
  }
  return -1;
}

std::string GMLogicMauBinh::getNameCard(int id) {
  if (!GMCardId::isValid(id)) return "";
  return std::to_string(numberOf(id)) + phomSuitName(suitOf(id));
}

void GMLogicMauBinh::logVecCard(const std::string& title, std::span<const int> cards) {
  std::string line = title + " :: ";
  for (size_t i = 0; i < cards.size(); ++i) line += (i ? " | " : "") + getNameCard(cards[i]);
  engine::log("%s", line.c_str());
}
