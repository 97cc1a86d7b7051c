/*
 * Finds the best melds in a Phom hand and builds on them the rules for taking, discarding and
 * winning, and the order in which the hand is shown. findPhom runs two searches on a cleaned hand:
 * an exact one that sets the number of melds and cards to reach, and a preference search whose
 * arrangement is used only when it reaches the same numbers and is legal. The taken flag steers
 * both, as a meld may hold one taken card at most and every taken card must end in a meld.
 * checkEatCard and checkFireCard change a copy of the hand and ask findPhom again.
 */
#include "games/phom_maubinh/GMLogicPhom2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "engine/base/Log.h"
#include "games/phom_maubinh/GMLogicPhom.h"

namespace {

using Cards = GMLogicPhom2::Cards;
using Melds = GMLogicPhom2::Melds;

// Ids start at 1, so id 1 is bit 0 and id 52 is bit 51. An id of 0 would shift by -1, which is
// undefined, so cards must be checked for validity first.
constexpr std::uint64_t bitOf(int id) { return std::uint64_t{1} << (id - 1); }
// m & (m - 1) clears the lowest set bit, so something remains only if there were two or more; zero
// gives false.
constexpr bool severalBits(std::uint64_t m) { return (m & (m - 1)) != 0; }

bool byValue(const PhomCard2& a, const PhomCard2& b) {
  return a.value != b.value ? a.value < b.value : a.suit < b.suit;
}
bool bySuit(const PhomCard2& a, const PhomCard2& b) {
  return a.suit != b.suit ? a.suit < b.suit : a.value < b.value;
}
bool pairOrder(const PhomCard2& a, const PhomCard2& b) {
  return a.value != b.value ? a.value > b.value : a.suit < b.suit;
}

bool holdsId(const Cards& cards, int id) {
  return std::any_of(cards.begin(), cards.end(), [id](const PhomCard2& c) { return c.serverValue == id; });
}

void removeId(Cards& cards, int id) {
  std::erase_if(cards, [id](const PhomCard2& c) { return c.serverValue == id; });
}

// The valid cards of a list, each id once (the first copy wins).
Cards cleanHand(const Cards& cards) {
  Cards out;
  out.reserve(cards.size());
  std::uint64_t seen = 0;
  for (const PhomCard2& c : cards) {
    if (!c.isValid() || (seen & bitOf(c.serverValue))) continue;
    seen |= bitOf(c.serverValue);
    out.push_back(c);
  }
  return out;
}

int totalCards(const Melds& melds) {
  int n = 0;
  for (const GMPhomObject2& m : melds) n += m.size();
  return n;
}

// ---------------------------------------------------------------------------------------------
// The sets-first / runs-first search. Lock marks live per card id for the whole search, as the
// stages share their cards.

struct LockState {
  std::uint64_t locks = 0;
  bool isLocked(const PhomCard2& c) const { return locks & bitOf(c.serverValue); }
  void lock(const PhomCard2& c) { locks |= bitOf(c.serverValue); }
};

// A new meld may take cards from the earlier ones only while each keeps three.
bool checkFindedPhomValid(const Cards& group, const Melds& found) {
  for (const GMPhomObject2& meld : found) {
    int left = 0;
    // A run of four may lose one card to the group, but losing two leaves 2 and rejects it. With
    // no earlier melds the loop is skipped and any group passes.
    for (const PhomCard2& c : meld.getCards()) left += holdsId(group, c.serverValue) ? 0 : 1;
    if (left < 3) return false;
  }
  return true;
}

Melds findPhomByValue(Cards cards, const Melds& found) {
  Melds out;
  if (cards.empty()) return out;
  std::sort(cards.begin(), cards.end(), byValue);
  Cards group;
  for (const PhomCard2& card : cards) {
    // Sorting has put equal values side by side, so a change of value closes the group. The last
    // group has no card after it and is closed behind the loop.
    if (!group.empty() && card.value != group.back().value) {
      if (group.size() >= 3) out.emplace_back(group, GMCardListType2::Set);
      group.clear();
    }
    group.push_back(card);
  }
  if (group.size() >= 3 && checkFindedPhomValid(group, found)) out.emplace_back(group, GMCardListType2::Set);
  return out;
}

Melds findPhomByType(Cards cards, const Melds& found) {
  Melds out;
  if (cards.empty()) return out;
  std::sort(cards.begin(), cards.end(), bySuit);
  Cards group;
  for (const PhomCard2& card : cards) {
    // A run goes on only with the next value of the same suit: 3, 4, 5, 7 closes 3-4-5 at the 7,
    // which then starts a new group.
    if (!group.empty() && !(card.suit == group.back().suit && card.value == group.back().value + 1)) {
      if (group.size() >= 3) out.emplace_back(group, GMCardListType2::Run);
      group.clear();
    }
    group.push_back(card);
  }
  if (group.size() >= 3 && checkFindedPhomValid(group, found)) out.emplace_back(group, GMCardListType2::Run);
  return out;
}

// Which cards of a chosen meld the next stage may not use: the ones the meld cannot give up.
void lockCard(LockState& ls, const GMPhomObject2& meld) {
  const Cards& cards = meld.getCards();
  const int n = meld.size();
  auto lockAt = [&](int i) { ls.lock(cards[i]); };
  // A meld of three breaks if it loses any card, so all of them are locked.
  if (n < 4) {
    for (int i = 0; i < n; ++i) lockAt(i);
    return;
  }
  int lastTaken = -1;
  for (int i = 0; i < n; ++i) {
    if (cards[i].taken) lastTaken = i;
  }
  const bool run = meld.getType() == GMCardListType2::Run;
  if (lastTaken < 0) {
    // A run of four can spare an end but not a middle card: in 4-5-6-7 the 5 and 6 are locked. A
    // set of four locks nothing, as any three of it are still a set.
    if (n == 4 && run) {
      lockAt(1), lockAt(2);
    } else if (n == 5) {
      // Every run of three inside a run of five contains the middle card, so 3-4-5-6-7 without its
      // 5 has no meld left.
      lockAt(2);
    }
    return;
  }
  if (!run) return;
  if (n == 4) {
    lockAt(1), lockAt(2);
  } else if (n == 5) {
    // The locked pair leans towards the taken card: with 3 or 4 taken in 3-4-5-6-7 the 4 and 5 are
    // locked, with 6 or 7 taken the 5 and 6.
    if (lastTaken <= 1) {
      lockAt(1), lockAt(2);
    } else if (lastTaken >= 3) {
      lockAt(2), lockAt(3);
    }
  }
}

Cards getRestCard(const LockState& ls, const Melds& melds, const Cards& cards) {
  Cards rest;
  for (const GMPhomObject2& m : melds) {
    for (const PhomCard2& c : m.getCards()) {
      if (!ls.isLocked(c)) rest.push_back(c);
    }
  }
  // Cards outside the melds are passed on whatever their lock mark, so marks left by an earlier
  // search hold back only cards that are in a meld now.
  for (const PhomCard2& c : cards) {
    bool inMeld = std::any_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(c.serverValue); });
    if (!inMeld) rest.push_back(c);
  }
  return rest;
}

Melds findPhomValuePrefer(LockState& ls, const Cards& cards) {
  Melds sets = findPhomByValue(cards, {});
  for (const GMPhomObject2& m : sets) lockCard(ls, m);
  // The runs may use unlocked cards of the sets, so a card can be in two melds of the returned
  // list until filterPhom settles it.
  Melds runs = findPhomByType(getRestCard(ls, sets, cards), sets);
  sets.insert(sets.end(), runs.begin(), runs.end());
  return sets;
}

Melds findPhomTypePrefer(LockState& ls, const Cards& cards) {
  Melds runs = findPhomByType(cards, {});
  for (const GMPhomObject2& m : runs) lockCard(ls, m);
  Melds sets = findPhomByValue(getRestCard(ls, runs, cards), runs);
  runs.insert(runs.end(), sets.begin(), sets.end());
  return runs;
}

// A meld holding two taken cards is replaced by what each taken card can make alone.
Melds splitLongPhomSerialTaken(LockState& ls, const Melds& melds, const Melds& reference) {
  Melds out;
  if (melds.empty()) return out;
  std::uint64_t referenceTaken = 0;
  for (const GMPhomObject2& m : reference) {
    for (const PhomCard2& c : m.getCards()) {
      if (c.taken) referenceTaken |= bitOf(c.serverValue);
    }
  }
  for (const GMPhomObject2& m : melds) {
    Cards taken = GMLogicPhom2::getTakenCard(m.getCards());
    if (taken.size() < 2) {
      out.push_back(m);
      continue;
    }
    for (const PhomCard2& t : taken) {
      Cards alone;
      for (const PhomCard2& c : m.getCards()) {
        // Each try keeps the untaken cards and one taken card: for 3-4-5-6-7 with 3 and 7 taken,
        // the tries are 3-4-5-6 and 4-5-6-7.
        if (!c.taken || c.serverValue == t.serverValue) alone.push_back(c);
      }
      // The search adds its locks to ls even when its melds are then dropped because the reference
      // already holds the taken card, and later searches see those locks.
      Melds found = findPhomTypePrefer(ls, alone);
      if (!found.empty() && !(referenceTaken & bitOf(t.serverValue))) out.insert(out.end(), found.begin(), found.end());
    }
  }
  return out;
}

// Of two lists of as many melds and cards, the first.
const Melds& better(const Melds& x, const Melds& y) {
  // More melds win first, then more cards; a full tie goes to x, so the order of the arguments
  // matters.
  if (x.size() != y.size()) return x.size() > y.size() ? x : y;
  return totalCards(y) > totalCards(x) ? y : x;
}

// ---------------------------------------------------------------------------------------------
// The exact search. Cards are bits (id - 1) of a mask, so a suit's values are consecutive bits and
// the lowest bit of a meld is its lowest card (a run's first, a set's first suit).

struct Candidate {
  std::uint64_t mask;
  bool set;
  int n;
};

struct Score {
  int melds = 0;
  int cards = 0;
  int sets = 0;
  int setCards = 0;
  // The fields are compared in this order, so three melds of 9 cards beat two melds of 10. At
  // equal melds, cards and sets, a set of four with a run of three beats a set of three with a run
  // of four.
  auto key() const { return std::tie(melds, cards, sets, setCards); }
  bool operator>(const Score& o) const { return key() > o.key(); }
};

class Packer {
 public:
  // The hand given here must be the one later given to run(), since the candidates are collected
  // from it. The node count and the best result are not reset, so a Packer serves one run.
  Packer(std::uint64_t hand, std::uint64_t taken) : taken_(taken) {
    collect(hand);
  }

  // Whether some packing covers every taken card; best() is then the best one.
  bool run(std::uint64_t hand) {
    dfs(hand, std::popcount(hand));
    return found_;
  }
  const std::vector<Candidate>& best() const { return best_; }

 private:
  // A Phom hand takes some thousand nodes at most; a long list of bad input is cut short instead
  // of searched for ever.
  static constexpr long kNodeBudget = 1L << 20;

  void add(std::uint64_t mask, bool set) {
    // Melds with two taken cards are refused here, so the search need not test for them.
    if (severalBits(mask & taken_)) return;
    candidates_.push_back({mask, set, std::popcount(mask)});
  }

  void collect(std::uint64_t hand) {
    for (int value = 0; value < 13; ++value) {
      std::array<std::uint64_t, 4> bits{};
      int n = 0;
      for (int suit = 0; suit < 4; ++suit) {
        std::uint64_t b = std::uint64_t{1} << (suit * 13 + value);
        if (hand & b) bits[n++] = b;
      }
      if (n == 4) {
        add(bits[0] | bits[1] | bits[2] | bits[3], true);
        // A set of four is offered whole and as each of its four sets of three, so that any one of
        // its cards can go to a run.
        for (int skip = 0; skip < 4; ++skip) {
          std::uint64_t m = 0;
          for (int i = 0; i < 4; ++i) m |= i == skip ? 0 : bits[i];
          add(m, true);
        }
      } else if (n == 3) {
        add(bits[0] | bits[1] | bits[2], true);
      }
    }
    for (int suit = 0; suit < 4; ++suit) {
      for (int start = 0; start < 13; ++start) {
        std::uint64_t m = 0;
        // Every start is combined with every end, so a run of five gives six candidates: three of
        // 3 cards, two of 4 and one of 5. A gap ends the inner loop, as no longer run can begin at
        // this start.
        for (int end = start; end < 13; ++end) {
          std::uint64_t b = std::uint64_t{1} << (suit * 13 + end);
          if (!(hand & b)) break;
          m |= b;
          if (end - start >= 2) add(m, false);
        }
      }
    }
    // The search looks candidates up by their lowest card, so they are grouped by it. The stable
    // sort keeps sets ahead of runs within a group, which decides which of several equal packings
    // is found first.
    std::stable_sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
      return std::countr_zero(a.mask) < std::countr_zero(b.mask);
    });
    first_.fill(static_cast<int>(candidates_.size()));
    // Going backwards leaves the smallest index for each lowest bit, and the next loop fills the
    // gaps from above. With lowest bits 2, 2, 5, first_[2] is 0, first_[3] to first_[5] are 2, and
    // everything above holds 3, the end.
    for (int i = static_cast<int>(candidates_.size()) - 1; i >= 0; --i) first_[std::countr_zero(candidates_[i].mask)] = i;
    for (int b = 62; b >= 0; --b) first_[b] = std::min(first_[b], first_[b + 1]);
  }

  // Decides the fate of the lowest card left: it starts a meld or stays out. All lower cards are
  // settled by then, so a meld that holds it must have it as its lowest card, and no packing is
  // reached twice.
  void dfs(std::uint64_t remaining, int left) {
    // Once the budget is spent every call returns at once, and the best packing found so far
    // stands, if there is one.
    if (++nodes_ > kNodeBudget) return;
    if (remaining == 0) {
      // Only a strictly better score replaces the best, so among equals the packing found first
      // stays.
      if (!found_ || current_ > bestScore_) {
        found_ = true;
        bestScore_ = current_;
        best_ = path_;
      }
      return;
    }
    // Even if every card left made melds of three, this branch could not catch up.
    if (found_ && current_.melds + left / 3 < bestScore_.melds) return;
    const int low = std::countr_zero(remaining);
    const std::uint64_t lowBit = std::uint64_t{1} << low;
    for (int i = first_[low]; i < static_cast<int>(candidates_.size()) && std::countr_zero(candidates_[i].mask) == low; ++i) {
      const Candidate& c = candidates_[i];
      if (c.mask & ~remaining) continue;
      const int n = c.n;
      path_.push_back(c);
      current_.melds += 1;
      current_.cards += n;
      current_.sets += c.set;
      current_.setCards += c.set ? n : 0;
      // The meld's cards leave the mask for the deeper search, and the lines after it undo path_
      // and current_ exactly, so the next candidate starts from the same state.
      dfs(remaining & ~c.mask, left - n);
      current_.melds -= 1;
      current_.cards -= n;
      current_.sets -= c.set;
      current_.setCards -= c.set ? n : 0;
      path_.pop_back();
    }
    // A taken card must end in a meld.
    if (!(taken_ & lowBit)) dfs(remaining & ~lowBit, left - 1);
  }

  std::uint64_t taken_;
  std::vector<Candidate> candidates_;
  std::array<int, 64> first_{};
  std::vector<Candidate> path_;
  std::vector<Candidate> best_;
  Score current_;
  Score bestScore_;
  bool found_ = false;
  long nodes_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

Melds GMLogicPhom2::findPhom(const Cards& cards) const {
  const Cards hand = cleanHand(cards);
  Melds exact = findPhomByPacking(hand);
  Melds preferred = findPhomByPreference(hand);
  // The exact result is the measure. The legality test is needed because a preference list can
  // match the counts and yet use a card twice, which totalCards would count twice.
  if (preferred.size() == exact.size() && totalCards(preferred) == totalCards(exact) && isLegalPacking(preferred, hand)) {
    return preferred;
  }
  return exact;
}

Melds GMLogicPhom2::findPhomByPreference(const Cards& cards) const {
  const Cards hand = cleanHand(cards);
  LockState ls;
  Melds a = findPhomValuePrefer(ls, hand);
  // Without this reset, the locks set by the sets-first search would hold cards back from the
  // runs-first one.
  ls.locks = 0;
  Melds b = findPhomTypePrefer(ls, hand);
  Melds c = findPhomTypePrefer(ls, hand);  // with the locks b left: a second opinion on long runs
  a = splitLongPhom(a, 0);
  // a must already be split but not yet filtered when it serves as the reference. The call for b
  // comes before the one for c and leaves its locks in ls.
  b = splitLongPhomSerialTaken(ls, splitLongPhom(b, 0), a);
  c = splitLongPhomSerialTaken(ls, splitLongPhom(c, 1), a);
  const Cards taken = getTakenCard(hand);
  a = filterPhom(std::move(a), taken);
  b = filterPhom(std::move(b), taken);
  c = filterPhom(std::move(c), taken);
  // One empty list is enough to give up here; findPhom then uses the exact result.
  if (a.empty() || b.empty()) return {};
  const bool va = validPhomList(a, taken);
  const bool vb = validPhomList(b, taken);
  // c is consulted only when b breaks a rule for taken cards. In both comparisons a comes first
  // and so wins ties.
  if (vb) return va ? better(a, b) : b;
  const bool vc = validPhomList(c, taken);
  if (va && vc) return better(a, c);
  if (va) return a;
  if (vc) return c;
  return {};
}

Melds GMLogicPhom2::findPhomByPacking(const Cards& cards) const {
  const Cards hand = cleanHand(cards);
  std::uint64_t mask = 0, taken = 0;
  for (const PhomCard2& c : hand) {
    mask |= bitOf(c.serverValue);
    if (c.taken) taken |= bitOf(c.serverValue);
  }
  Packer packer(mask, taken);
  // No packing covers every taken card, or the budget ran out before one was found. A hand without
  // melds also returns an empty list, so callers cannot tell these cases apart.
  if (!packer.run(mask)) return {};
  std::vector<Candidate> chosen = packer.best();
  // Sets by value, then runs by suit and value, as the table has always listed them.
  std::sort(chosen.begin(), chosen.end(), [](const Candidate& x, const Candidate& y) {
    if (x.set != y.set) return x.set;
    // The remainder by 13 strips the suit from a bit number: bit 28 is 2 * 13 + 2, so a set is
    // ordered by the 2. Runs compare the whole number, which puts suit before value.
    const int lx = std::countr_zero(x.mask), ly = std::countr_zero(y.mask);
    return x.set ? lx % 13 < ly % 13 : lx < ly;
  });
  // The pointers lead into hand, which must stay unchanged until the melds are built. Copying the
  // cards from there keeps their taken flags, which the masks do not carry.
  std::array<const PhomCard2*, 52> byId{};
  for (const PhomCard2& c : hand) byId[c.serverValue - 1] = &c;
  Melds out;
  out.reserve(chosen.size());
  for (const Candidate& cand : chosen) {
    Cards meld;
    // m &= m - 1 drops the lowest bit each time, so the cards of a run come out ascending and
    // those of a set by suit.
    for (std::uint64_t m = cand.mask; m; m &= m - 1) meld.push_back(*byId[std::countr_zero(m)]);
    out.emplace_back(std::move(meld), cand.set ? GMCardListType2::Set : GMCardListType2::Run);
  }
  return out;
}

bool GMLogicPhom2::isLegalPacking(const Melds& melds, const Cards& cards) const {
  const Cards hand = cleanHand(cards);
  std::uint64_t inHand = 0, taken = 0, used = 0;
  for (const PhomCard2& c : hand) {
    inHand |= bitOf(c.serverValue);
    if (c.taken) taken |= bitOf(c.serverValue);
  }
  for (const GMPhomObject2& meld : melds) {
    const Cards& mc = meld.getCards();
    if (mc.size() < 3) return false;
    std::uint64_t m = 0;
    for (const PhomCard2& c : mc) {
      // The test against m catches a card listed twice in one meld; the one against used below
      // catches a card shared by two melds.
      if (!c.isValid() || !(inHand & bitOf(c.serverValue)) || (m & bitOf(c.serverValue))) return false;
      m |= bitOf(c.serverValue);
    }
    if ((m & used) || severalBits(m & taken)) return false;
    used |= m;
    const bool sameValue = std::all_of(mc.begin(), mc.end(), [&](const PhomCard2& c) { return c.value == mc[0].value; });
    if (meld.getType() == GMCardListType2::Set) {
      if (!sameValue || mc.size() > 4) return false;
    } else {
      // The suit has to be tested here, because isSerialCardList compares values only.
      const bool sameSuit = std::all_of(mc.begin(), mc.end(), [&](const PhomCard2& c) { return c.suit == mc[0].suit; });
      if (!sameSuit || !isSerialCardList(mc)) return false;
    }
  }
  return (taken & ~used) == 0;
}

// A set is accepted on its type and size alone; only a run is examined further, as it can lose its
// sequence when a card is removed from the middle.
bool GMLogicPhom2::checkValidPhom(const GMPhomObject2& meld) {
  if (meld.size() < 3) return false;
  return meld.getType() == GMCardListType2::Set || isSerialCardList(meld.getCards());
}

bool GMLogicPhom2::isSerialCardList(Cards cards) {
  std::sort(cards.begin(), cards.end(), bySuit);
  for (size_t i = 1; i < cards.size(); ++i) {
    if (cards[i].value != cards[i - 1].value + 1) return false;
  }
  return true;
}

// Checks only the two rules for taken cards. Cards shared between melds pass here and are left to
// isLegalPacking.
bool GMLogicPhom2::validPhomList(const Melds& melds, const Cards& taken) {
  for (const GMPhomObject2& m : melds) {
    if (m.takenCount() >= 2) return false;
  }
  for (const PhomCard2& t : taken) {
    if (std::none_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(t.serverValue); })) return false;
  }
  return true;
}

Melds GMLogicPhom2::splitLongPhom(const Melds& melds, int mode) {
  Melds out;
  for (const GMPhomObject2& m : melds) {
    const Cards& c = m.getCards();
    const int n = m.size();
    if (n < 6) {
      out.push_back(m);
      continue;
    }
    // Six or more cards can only be a run, as a set has four at most, so both parts are runs.
    // Seven cards become 3 + 4 in mode 0 and 4 + 3 otherwise; eight become 3 + 5 or 4 + 4.
    const int cut = n == 6 ? 3 : (mode == 0 ? 3 : 4);
    out.emplace_back(Cards(c.begin(), c.begin() + cut), GMCardListType2::Run);
    out.emplace_back(Cards(c.begin() + cut, c.end()), GMCardListType2::Run);
  }
  return out;
}

Melds GMLogicPhom2::filterPhom(Melds melds, const Cards& /*taken*/) {
  Melds out;
  if (melds.empty()) return out;
  // Takes s out of first when first stays a meld without it; otherwise leaves first whole (sorted
  // again) and reports false.
  auto giveUp = [](GMPhomObject2& first, const PhomCard2& s) {
    removeId(first.cards(), s.serverValue);
    if (checkValidPhom(first)) return true;
    first.cards().push_back(s);
    std::sort(first.cards().begin(), first.cards().end(), byValue);
    return false;
  };
  if (melds.size() <= 2) {
    out.push_back(melds[0]);
    if (melds.size() == 2) {
      // When the first of two melds cannot spare the shared card, the second is dropped whole.
      // With three or more melds the later one loses just that card.
      if (auto s = getSharedCard(out[0], melds[1]); s && !giveUp(out[0], *s)) return out;
      out.push_back(melds[1]);
    }
    return out;
  }
  for (size_t i = 0; i < melds.size(); ++i) {
    // Earlier melds have already taken their shared cards from this one, so it may now be too
    // short. The answer holds after the inner loop, since giveUp leaves a valid meld valid.
    const bool valid = checkValidPhom(melds[i]);
    for (size_t j = i + 1; j < melds.size(); ++j) {
      if (auto s = getSharedCard(melds[i], melds[j]); s && !giveUp(melds[i], *s)) removeId(melds[j].cards(), s->serverValue);
    }
    if (valid) out.push_back(melds[i]);
  }
  return out;
}

std::optional<PhomCard2> GMLogicPhom2::getSharedCard(const GMPhomObject2& first, const GMPhomObject2& second) {
  const Cards& c = second.getCards();
  // Searching from the back finds the highest shared card of a run first. It is returned as a
  // copy, since the callers go on to remove that card from the melds.
  for (auto it = c.rbegin(); it != c.rend(); ++it) {
    if (first.holds(it->serverValue)) return *it;
  }
  return std::nullopt;
}

// The pointer leads into cards and is good only while that list lives and is not changed.
const PhomCard2* GMLogicPhom2::findPhomCard2ByIndex(const Cards& cards, int id) {
  for (const PhomCard2& c : cards) {
    if (c.serverValue == id) return &c;
  }
  return nullptr;
}

Cards GMLogicPhom2::subVec(const Cards& cards, int from, int to) {
  // from is clamped first because it is the lower bound for to. Of 5 cards, 2 to 10 gives the last
  // three, and a to below from gives an empty list.
  from = std::clamp(from, 0, static_cast<int>(cards.size()));
  to = std::clamp(to, from, static_cast<int>(cards.size()));
  return Cards(cards.begin() + from, cards.begin() + to);
}

Cards GMLogicPhom2::getTakenCard(const Cards& cards) {
  Cards out;
  for (const PhomCard2& c : cards) {
    if (c.taken) out.push_back(c);
  }
  return out;
}

void GMLogicPhom2::logCardPhom2(const std::string& title, const Cards& cards) {
  std::string line = title + " : ";
  for (const PhomCard2& c : cards) line += c.getNamePhomCard2() + " |";
  engine::log("%s", line.c_str());
}

// ---------------------------------------------------------------------------------------------

bool GMLogicPhom2::checkEatCard(const PhomCard2& card, const Cards& hand) const {
  // A card the hand already holds (or no card at all) is nothing to eat.
  if (!card.isValid() || holdsId(hand, card.serverValue)) return false;
  Cards cards = cleanHand(hand);
  PhomCard2 eaten = card;
  // Marked as taken, the card must fit into a meld together with all the cards taken before. With
  // 5 and 6 of a suit in hand a 7 makes a run, but not if the 5 was itself taken and no other meld
  // can hold either card.
  eaten.taken = true;
  cards.push_back(eaten);
  const Melds melds = findPhom(cards);
  return std::any_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(eaten.serverValue); });
}

bool GMLogicPhom2::checkEatCard(int cardId, const Cards& hand) const {
  return checkEatCard(PhomCard2::create(cardId), hand);
}

bool GMLogicPhom2::checkFireCard(const PhomCard2& card, const Cards& hand) const {
  if (card.taken) return false;
  Cards rest = cleanHand(hand);
  const Cards taken = getTakenCard(rest);
  // With no taken card to protect, any discard is allowed.
  if (taken.empty()) return true;
  removeId(rest, card.serverValue);
  // The discard is allowed if the cards that stay can still meld every taken card. If 4-5-6 is the
  // only meld and the 5 is taken, throwing the 6 leaves no packing and the answer is false.
  const Melds melds = findPhom(rest);
  if (melds.empty()) return false;
  int covered = 0;
  for (const PhomCard2& t : taken) {
    for (const GMPhomObject2& m : melds) covered += m.holds(t.serverValue) ? 1 : 0;
  }
  return covered >= static_cast<int>(taken.size());
}

bool GMLogicPhom2::checkFireCard(int cardId, const Cards& hand) const {
  // The card is looked up in the hand because its taken flag matters; an id the hand lacks gives
  // false.
  const PhomCard2* card = findPhomCard2ByIndex(hand, cardId);
  return card && checkFireCard(*card, hand);
}

GMUuData2 GMLogicPhom2::checkUu(const Melds& melds, const Cards& hand, const Melds& laid, int takenCount) const {
  if (melds.empty()) return {};
  Cards leftover;
  for (const PhomCard2& c : hand) {
    if (std::none_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(c.serverValue); })) leftover.push_back(c);
  }
  const GMGMUuType2 win = takenCount > 2 ? GMGMUuType2::UManyTaken : GMGMUuType2::U;
  // The id of the first unmelded card goes out with the win, or 0 when every card is in a meld.
  const int firstLeft = leftover.empty() ? 0 : leftover.front().serverValue;
  if (laid.empty()) {
    if (melds.size() == 3) return {win, firstLeft};
    // Fewer than three melds can still win if they use up the hand: 5 + 4 of ten cards with one
    // left over, or 5 + 4 of nine with none.
    if (hand.size() == 10 && leftover.size() == 1) return {GMGMUuType2::U, firstLeft};
    if ((hand.size() == 10 || hand.size() == 9) && leftover.empty()) return {GMGMUuType2::U, 0};
    return {};
  }
  // Two melds laid and the third in hand; with no meld or several in hand there is no win.
  if (laid.size() == 2 && melds.size() == 1) return {win, firstLeft};
  return {};
}

GMUuData2 GMLogicPhom2::checkUu(const Cards& hand, const Melds& melds, const Melds& laid) const {
  int taken = static_cast<int>(getTakenCard(hand).size());
  // Taken cards in laid melds are added, so they still count towards the more than two that change
  // the type of win.
  for (const GMPhomObject2& m : laid) taken += m.takenCount();
  return checkUu(melds, hand, laid, taken);
}

bool GMLogicPhom2::checkUKhan(const Cards& hand) const {
  if (hand.size() < 9) return false;
  for (size_t i = 0; i < hand.size(); ++i) {
    for (size_t j = i + 1; j < hand.size(); ++j) {
      const PhomCard2 &a = hand[i], &b = hand[j];
      if (a.value == b.value) return false;
      // Two cards of a suit up to two apart could become a run with one more card: 4 and 6 fail
      // the hand, 4 and 7 do not.
      if (a.suit == b.suit && std::abs(a.value - b.value) <= 2) return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------

bool GMLogicPhom2::hasSameTypePair(const PhomCard2& card, const Cards& cards) {
  return std::any_of(cards.begin(), cards.end(), [&](const PhomCard2& c) {
    const int d = std::abs(c.value - card.value);
    return c.serverValue != card.serverValue && c.suit == card.suit && (d == 1 || d == 2);
  });
}

Cards GMLogicPhom2::getRelativantCardOfPair(const Cards& pair, const Cards& rest) {
  Cards out;
  for (const PhomCard2& p : pair) {
    for (const PhomCard2& r : rest) {
      const int d = std::abs(r.value - p.value);
      // A card with a suited neighbour of its own in rest is left for buildSameTypePairList. The
      // pair must already be out of rest, or it would count as that neighbour and nothing would be
      // returned.
      if (r.suit == p.suit && (d == 1 || d == 2) && !hasSameTypePair(r, rest)) out.push_back(r);
    }
  }
  return out;
}

std::vector<std::pair<PhomCard2, PhomCard2>> GMLogicPhom2::buildSameValuePairCardMap(const Cards& cards) {
  Cards sorted = cards;
  std::sort(sorted.begin(), sorted.end(), pairOrder);
  std::vector<bool> paired(sorted.size(), false);
  std::vector<std::pair<PhomCard2, PhomCard2>> pairs;
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (paired[i]) continue;
    for (size_t j = i + 1; j < sorted.size(); ++j) {
      // Each card pairs with the next free one of its value, so three of a value give one pair and
      // a single card, and four give two pairs.
      if (!paired[j] && sorted[j].value == sorted[i].value) {
        paired[i] = paired[j] = true;
        pairs.emplace_back(sorted[i], sorted[j]);
        break;
      }
    }
  }
  return pairs;
}

Cards GMLogicPhom2::buildSameTypePairList(const Cards& cards) {
  Cards sorted = cards;
  std::sort(sorted.begin(), sorted.end(), bySuit);
  Cards out;
  auto addOnce = [&](const PhomCard2& c) {
    if (!holdsId(out, c.serverValue)) out.push_back(c);
  };
  for (size_t i = 0; i < sorted.size(); ++i) {
    size_t anchor = i;
    for (size_t j = i + 1; j < sorted.size(); ++j) {
      const int d = std::abs(sorted[j].value - sorted[anchor].value);
      if (sorted[j].suit == sorted[anchor].suit && (d == 1 || d == 2)) {
        addOnce(sorted[anchor]);
        addOnce(sorted[j]);
        // The chain moves on from the card just added: 3, 5, 6 of a suit links 3 to 5 and then 5
        // to 6. Later starts meet the same cards again, which is why addOnce is needed.
        anchor = j;
      }
    }
  }
  return out;
}

Cards GMLogicPhom2::sort(const Cards& cards, const Melds& melds) const {
  Cards result;
  Cards rest;
  for (const PhomCard2& c : cards) {
    if (std::none_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(c.serverValue); })) rest.push_back(c);
  }
  for (const GMPhomObject2& m : melds) result.insert(result.end(), m.getCards().begin(), m.getCards().end());

  auto pairs = buildSameValuePairCardMap(rest);
  if (!pairs.empty()) {
    for (const auto& [a, b] : pairs) {
      // All pairs leave rest before any related card is sought, as getRelativantCardOfPair
      // requires. Each later step also removes what it places, so no card is placed twice.
      removeId(rest, a.serverValue);
      removeId(rest, b.serverValue);
    }
    // Higher pairs first; two pairs of one value keep the order they were found in.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first.value > y.first.value; });
    for (const auto& [a, b] : pairs) {
      const Cards related = getRelativantCardOfPair({a, b}, rest);
      for (const PhomCard2& r : related) removeId(rest, r.serverValue);
      switch (related.size()) {
        case 0:
          result.push_back(a), result.push_back(b);
          break;
        case 1:
          // The related card goes beside the pair card of its own suit: r, a, b if it matches a,
          // otherwise a, b, r.
          if (related[0].suit == a.suit) {
            result.push_back(related[0]), result.push_back(a), result.push_back(b);
          } else {
            result.push_back(a), result.push_back(b), result.push_back(related[0]);
          }
          break;
        case 2:
          // Cards related to a are listed before those related to b, so with one of each, both lie
          // next to their own suit.
          result.push_back(related[0]), result.push_back(a), result.push_back(b), result.push_back(related[1]);
          break;
        default:
          result.push_back(related.front()), result.push_back(a), result.push_back(b), result.push_back(related.back());
          // Only the first and last related cards flank the pair; those between them follow after
          // the group.
          result.insert(result.end(), related.begin() + 1, related.end() - 1);
          break;
      }
    }
  }
  const Cards near = buildSameTypePairList(rest);
  for (const PhomCard2& c : near) removeId(rest, c.serverValue);
  result.insert(result.end(), near.begin(), near.end());
  std::sort(rest.begin(), rest.end(), byValue);
  result.insert(result.end(), rest.begin(), rest.end());
  return result;
}

std::vector<int> GMLogicPhom2::me_sortCardsHand(const Cards& cards, const Melds& melds) const {
  std::vector<int> ids;
  for (const PhomCard2& c : sort(cards, melds)) {
    // sort puts in every card of the melds, even one that is not in cards, so such ids are left
    // out here.
    if (holdsId(cards, c.serverValue)) ids.push_back(c.serverValue);
  }
  return ids;
}

GMLayoutPoint GMLogicPhom2::me_getDefaultPosCardByIndex(int i) {
  // The slot before the first card (where a drawn card waits) sits apart from the row.
  if (i == -1) return {90, 120};
  // Card 0 is at x 222 and card 1 at 314; the waiting slot would come out at 130 by this formula.
  return {130.0f + (i + 1) * 92.0f, 100};
}

GMCardPlace GMLogicPhom2::me_getPlaceCardHand(int i) {
  // Cards further right lie on top. The waiting slot, i = -1, gets z 99 and so lies below the
  // whole row.
  return {me_getDefaultPosCardByIndex(i), kPhomZoderGUESTCardHand + i, kPhomZoderGUESTCardHand + i};
}
