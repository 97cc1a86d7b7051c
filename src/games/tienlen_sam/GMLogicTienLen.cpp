/*
 * Classifies sets of cards, decides which set beats which, and searches a hand for the plays that
 * do so. The methods that take a hand or a table set sort copies, lay the cards out in a
 * rank-by-suit matrix, and branch on the code from getGroupType. isValidFight judges one finished
 * play, canFight gathers each card that could join a beating play, and findFightCard builds a
 * single play around a tapped card. Each of these three spells out the beating rules for itself,
 * so a rule changed in one has to be carried to the other two. Comparisons by beats and the rank
 * arithmetic hold only for ranks on the Tien Len scale.
 */
#include "games/tienlen_sam/GMLogicTienLen.h"

#include <algorithm>

namespace {

// Rank serves directly as the matrix column, so the 2 at rank 13 needs fourteen columns. Column 12
// stays empty, and several searches rely on that gap to stop a run from stepping from the ace to
// the 2.
constexpr int kRanks = 14;  // 3..K, A, (unused), 2
constexpr int kTopRunRank = 11;  // runs of any kind stop at the ace

// The two highest-suit cards of a rank, higher first; false when the rank has fewer than two.
bool twoHighest(const GMCardMatrix& matrix, int rank, GMSamCardValue& high, GMSamCardValue& low) {
  // The first hit goes to high and the second to low. With a single card in the rank, high has
  // already been overwritten when false is returned, so callers must not read either output after
  // a false.
  int found = 0;
  for (int suit = GMCardMatrix::kSuits; suit >= 1 && found < 2; --suit) {
    if (const GMSamCardValue* card = matrix.at(suit, rank)) (found++ == 0 ? high : low) = *card;
  }
  return found == 2;
}

}  // namespace

// ---- Validity --------------------------------------------------------------------------------

bool GMLogicTienLen::isValidSerialList(const GMSamCardList& list) const {
  // Each step must be exactly one rank, so a repeated rank fails as surely as a gap: ranks 4 5 5 6
  // stop at the second 5.
  if (list.size() < 3) return false;
  bool hasTwo = std::any_of(list.begin(), list.end(), [](const GMSamCardValue& c) { return c.rank == kTwo; });
  // A 2 is let through only in a run of all thirteen numbers; on this scale the 2 sits two steps
  // above the ace, so even that run is never consecutive.
  if (hasTwo && list.size() != 13) return false;
  GMSamCardList s = sortedByRank(list);
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i].rank != s[i - 1].rank + 1) return false;
  return true;
}

// After sorting, each even position starts a pair and must lie one rank above the pair before it.
// Ranks 0 0 1 1 2 2 pass, while 0 0 0 0 1 1 fails at the second pair, because four cards of a rank
// do not count as two steps. The even-size test also keeps s[i + 1] inside the list.
bool GMLogicTienLen::isValidSerialCoupleList(const GMSamCardList& list) const {
  if (list.size() < 6 || list.size() % 2 != 0) return false;
  if (std::any_of(list.begin(), list.end(), [](const GMSamCardValue& c) { return c.rank == kTwo; })) return false;
  GMSamCardList s = sortedByRank(list);
  for (size_t i = 0; i < s.size(); i += 2) {
    if (s[i].rank != s[i + 1].rank) return false;
    if (i >= 2 && s[i].rank != s[i - 2].rank + 1) return false;
  }
  return true;
}

int GMLogicTienLen::isValidGroup(const GMSamCardList& list) const {
  if (list.size() == 1) return kSingle;
  // The number of cards is itself the type code here, so the codes for pair, triple and four must
  // stay 2, 3 and 4. An empty list ends as kInvalid whichever way allSameRank answers, through the
  // size range here or the size test below.
  if (allSameRank(list)) return list.size() >= 2 && list.size() <= 4 ? static_cast<int>(list.size()) : kInvalid;
  if (list.size() < 3) return kInvalid;
  if (isValidSerialList(list)) return kStraight;
  if (isValidSerialCoupleList(list)) return kPairRun;
  return kInvalid;
}

bool GMLogicTienLen::isValidTurn(const GMSamCardList& list) const { return isValidGroup(list) != kInvalid; }

// Splits off the pair runs of three and four pairs, since only those beat sets of another size. A
// run of five or more pairs keeps the plain kPairRun code.
int GMLogicTienLen::getGroupType(const GMSamCardList& list) const {
  int group = isValidGroup(list);
  if (group == kPairRun && list.size() == 6) return kThreePairRun;
  if (group == kPairRun && list.size() == 8) return kFourPairRun;
  return group;
}

// Sets of equal size must be of the same kind and are settled by their top cards, suit included:
// the fives of spades and hearts beat those of clubs and diamonds, since 4 is above 3. Sets of
// different sizes go through the switch, where the kinds alone decide and no ranks are compared.
bool GMLogicTienLen::isValidFight(const GMSamCardList& mine, const GMSamCardList& table) const {
  if (table.empty()) return isValidTurn(mine);
  if (mine.empty()) return false;
  GMSamCardList m = sortedByRank(mine);
  GMSamCardList t = sortedByRank(table);
  if (m.size() == t.size()) {
    // Two invalid sets share the code 0; an invalid set never beats anything.
    int group = isValidGroup(m);
    return group != kInvalid && group == isValidGroup(t) && beats(m.back(), t.back());
  }
  int my = getGroupType(m);
  int their = getGroupType(t);
  bool singleTwo = their == kSingle && t.back().rank == kTwo;
  bool pairOfTwos = their == kPair && t.back().rank == kTwo;
  switch (my) {
    case kFour: return singleTwo || pairOfTwos || their == kThreePairRun;
    case kThreePairRun: return singleTwo;
    case kFourPairRun: return singleTwo || pairOfTwos || their == kFour || their == kThreePairRun;
    default: return false;
  }
}

// ---- Dimming ---------------------------------------------------------------------------------

GMSamCardList GMLogicTienLen::canFight(const GMSamCardList& table, const GMSamCardList& hand) const {
  GMSamCardList result;
  if (table.empty()) return result;
  GMSamCardList h = sortedByRank(hand);
  GMCardMatrix matrix = buildCardMatrix(h);

  if (table.size() == 1) {
    const GMSamCardValue& t = table.front();
    if (t.rank == kTwo) {
      // Only 2s of a higher suit beat a 2, so against the 2 of hearts (suit 4) the loop adds
      // nothing and only the pair runs and fours below can answer.
      for (int suit = GMCardMatrix::kSuits; suit > t.type; --suit)
        if (const GMSamCardValue* two = matrix.at(suit, kTwo)) result.push_back(*two);
      appendCards(result, canFightThreeCouple(matrix, nullptr));
      appendCards(result, canFightFourOfKind(matrix, nullptr));
      appendCards(result, canFightFourCouple(matrix, nullptr));
    } else {
      for (const GMSamCardValue& card : h)
        if (beats(card, t)) result.push_back(card);
    }
    return result;
  }

  GMSamCardList t = sortedByRank(table);
  const GMSamCardValue top = t.back();
  switch (getGroupType(t)) {
    case kPair:
      // The search starts at the table's own rank because the other two cards of that rank can
      // still win by suit. Once the highest card held beats the top, the whole rank is added,
      // since any lower card can be paired with that highest one. The clamp to 0 keeps a negative
      // rank from being used as a column.
      for (int rank = std::max(top.rank, 0); rank <= kTwo; ++rank) {
        GMSamCardList cards = matrix.cardsOf(rank);
        if (cards.size() >= 2 && beats(cards.back(), top)) appendCards(result, cards);
      }
      if (top.rank == kTwo) {
        appendCards(result, canFightFourCouple(matrix, nullptr));
        appendCards(result, canFightFourOfKind(matrix, nullptr));
      }
      break;
    case kTriple:
      // Starting at the table's own rank adds nothing extra: three of its cards are on the table,
      // so the hand cannot hold three more.
      for (int rank = std::max(top.rank, 0); rank <= kTwo; ++rank)
        if (matrix.count(rank) >= 3) appendCards(result, matrix.cardsOf(rank));
      break;
    case kFour:
      appendCards(result, canFightFourOfKind(matrix, &top));
      appendCards(result, canFightFourCouple(matrix, nullptr));
      break;
    case kStraight:
      appendCards(result, canFightSerial(matrix, t));
      break;
    case kThreePairRun:
      // Only a run of the same length has to beat the table's top card. The four-pair runs and
      // fours win by kind, so they are searched without a bound.
      appendCards(result, canFightThreeCouple(matrix, &top));
      appendCards(result, canFightFourCouple(matrix, nullptr));
      appendCards(result, canFightFourOfKind(matrix, nullptr));
      break;
    case kFourPairRun:
      appendCards(result, canFightFourCouple(matrix, &top));
      break;
    case kPairRun:
      // Five pairs or more fall only to a higher run of as many pairs; without this the whole
      // hand would be dimmed while such a run is held.
      appendCards(result, canFightCouple(matrix, &top, static_cast<int>(t.size() / 2)));
      break;
    default:
      break;
  }
  return result;
}

GMSamCardList GMLogicTienLen::canFightFourOfKind(const GMCardMatrix& matrix, const GMSamCardValue* bound) const {
  GMSamCardList result;
  for (int rank = bound ? std::max(bound->rank, 0) : 0; rank <= kTwo; ++rank)
    if (matrix.count(rank) == 4) appendCards(result, matrix.cardsOf(rank));
  return result;
}

GMSamCardList GMLogicTienLen::canFightSerial(const GMCardMatrix& matrix, const GMSamCardList& table) const {
  GMSamCardList result;
  if (table.empty()) return result;
  const int n = static_cast<int>(table.size());
  const GMSamCardValue top = sortedByRank(table).back();
  std::vector<int> starts;  // first rank of every run that beats the table
  // The limit keeps start + n at 12 or less, so the last rank a run can use is 11, the ace. For n
  // = 3 the last start is 9, giving queen, king, ace.
  for (int start = 0; start < 13 - n; ++start) {
    GMSamCardList run = matrix.highestRun(start, start + n);
    // Starts rise, so once one run beats the table each later one tops out at a higher rank and
    // needs no comparison.
    if (static_cast<int>(run.size()) == n && (!starts.empty() || beats(run.back(), top))) {
      appendCards(result, run);
      starts.push_back(start);
    }
  }
  if (starts.empty()) return result;

  // A lower card of the table's top rank cannot top a run; it plays only inside a beating run
  // that goes past that rank.
  auto passesTop = [&](int rank) {
    // The rank has to lie inside a beating run but below its last card. Say the table is 3 4 5
    // with the 5 of diamonds on top, and the hand holds 3, 4 and the 5s of spades and hearts. The
    // run from rank 0 ends at rank 2, so the 5 of spades is left out; add a 6 and the run from
    // rank 1 passes rank 2, which lets it in.
    return std::any_of(starts.begin(), starts.end(), [&](int s) { return s <= rank && rank < s + n - 1; });
  };
  // The size is fixed before the loop because the loop appends to the same list; otherwise the
  // added cards would be walked again. For the same reason each card is copied out, as push_back
  // may move the storage and leave a reference dangling.
  const size_t inRuns = result.size();
  for (size_t i = 0; i < inRuns; ++i) {
    const GMSamCardValue added = result[i];
    for (int suit = GMCardMatrix::kSuits; suit >= 1; --suit) {
      const GMSamCardValue* other = matrix.at(suit, added.rank);
      if (!other || other->sameCard(added)) continue;
      if (added.rank == top.rank && !beats(*other, top) && !passesTop(added.rank)) continue;
      result.push_back(*other);
    }
  }
  return result;
}

// Slides a window of the given number of pairs over the pair list and keeps each window whose
// ranks are consecutive and whose top pair beats the bound. Windows may overlap: with pairs at
// ranks 0 to 3 and a length of 3, ranks 1 and 2 are added twice, which is fine for a membership
// list.
GMSamCardList GMLogicTienLen::canFightCouple(const GMCardMatrix& matrix, const GMSamCardValue* bound,
                                             int pairs) const {
  GMSamCardList result;
  auto list = buildPairList(matrix);
  if (list.size() < 3 || pairs < 3 || list.size() < static_cast<size_t>(pairs)) return result;
  std::vector<size_t> counted;  // first entry of every window added
  for (size_t i = 0; i + pairs <= list.size(); ++i) {
    bool consecutive = true;
    for (int j = 1; j < pairs && consecutive; ++j)
      consecutive = list[i + j].first.rank == list[i].first.rank + j;
    if (!consecutive) continue;
    // The first card of a pair is its higher suit, so this compares the strongest card of the
    // window's top rank with the bound.
    if (bound && !beats(list[i + pairs - 1].first, *bound)) continue;
    for (int j = 0; j < pairs; ++j) {
      result.push_back(list[i + j].first);
      result.push_back(list[i + j].second);
    }
    counted.push_back(i);
  }
  // Any two cards of a rank make its pair, so a third or fourth card plays too.
  for (size_t i : counted) {
    for (int j = 0; j < pairs; ++j) {
      const auto& pair = list[i + j];
      for (int suit = 1; suit <= GMCardMatrix::kSuits; ++suit) {
        const GMSamCardValue* other = matrix.at(suit, pair.first.rank);
        if (other && !other->sameCard(pair.first) && !other->sameCard(pair.second)) result.push_back(*other);
      }
    }
  }
  return result;
}

// ---- Tap suggestions -------------------------------------------------------------------------

GMSamCardList GMLogicTienLen::findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                                            const GMSamCardList& table) const {
  if (table.empty()) return {};
  GMCardMatrix matrix = buildCardMatrix(sortedByRank(hand));
  GMSamCardList result;

  if (table.size() == 1) {
    const GMSamCardValue& t = table.front();
    if (t.rank != kTwo) return beats(card, t) ? GMSamCardList{card} : GMSamCardList{};
    if (card.rank != kTwo) {
      // The order sets the preference: a four first, then four pairs, then three. A later search
      // runs only while the earlier ones came back empty.
      result = findFourOfKind(matrix, card, nullptr);
      if (result.empty()) result = findCouple(matrix, card, nullptr, 4);
      if (result.empty()) result = findCouple(matrix, card, nullptr, 3);
      return result;
    }
    return card.type > t.type ? GMSamCardList{card} : GMSamCardList{};
  }

  GMSamCardList t = sortedByRank(table);
  const GMSamCardValue top = t.back();
  switch (getGroupType(t)) {
    case kPair:
      // Against a pair of 2s, a four or a four-pair run holding the tapped card is preferred to a
      // higher pair of 2s.
      if (top.rank == kTwo) {
        result = findFourOfKind(matrix, card, nullptr);
        if (result.empty()) result = findCouple(matrix, card, nullptr, 4);
      }
      if (result.empty()) result = findPair(matrix, card, &top);
      break;
    case kTriple:
      result = findThree(matrix, card, &top);
      break;
    case kFour:
      result = findFourOfKind(matrix, card, &top);
      // Any run of four pairs beats a four, hence no bound, whereas the four searched just before
      // must outrank the table's.
      if (result.empty()) result = findCouple(matrix, card, nullptr, 4);
      break;
    case kStraight:
      result = findSerial(matrix, card, t);
      break;
    case kThreePairRun:
      result = findFourOfKind(matrix, card, nullptr);
      if (result.empty()) result = findCouple(matrix, card, nullptr, 4);
      if (result.empty()) result = findCouple(matrix, card, &top, 3);
      break;
    case kFourPairRun:
      // A four does not beat a run of four pairs: only a higher run of four pairs does.
      result = findCouple(matrix, card, &top, 4);
      break;
    default:
      break;
  }
  return result;
}

// A card below the bound's rank is refused at once. At equal rank the better suit of the two
// decides: against a pair topped by the 9 of diamonds, a tapped 9 of spades passes if its partner
// is the 9 of hearts. A card with no partner comes back alone, so a non-empty result is not
// necessarily a pair.
GMSamCardList GMLogicTienLen::findPair(const GMCardMatrix& matrix, const GMSamCardValue& card,
                                       const GMSamCardValue* bound) const {
  if (bound && card.rank < bound->rank) return {};
  const GMSamCardValue* partner = matrix.highestOther(card);
  if (!partner) return {card};
  const GMSamCardValue& higher = beats(*partner, card) ? *partner : card;
  if (bound && higher.rank == bound->rank && higher.type < bound->type) return {};
  return {card, *partner};
}

// Grows the run upwards from the tapped card's pair first and downwards only if it is still short,
// so it finds the highest run containing that card. With pairs held at ranks 0 to 4 and a tapped
// card of rank 2, three pairs give ranks 2 3 4 and four pairs give 1 2 3 4. A tapped 2 finds
// nothing above it and the empty rank 12 below, so it never gets past one pair.
GMSamCardList GMLogicTienLen::findCouple(const GMCardMatrix& matrix, const GMSamCardValue& card,
                                         const GMSamCardValue* bound, int pairs) const {
  const GMSamCardValue* partner = matrix.highestOther(card);
  if (!partner || pairs < 1) return {};
  GMSamCardList above;  // pairs above the card's, appended higher suit first
  GMSamCardList below;  // pairs below, built from the top down, lower suit first once reversed
  int count = 1;
  for (int rank = card.rank + 1; rank <= kTopRunRank && count < pairs; ++rank) {
    GMSamCardValue high, low;
    if (!twoHighest(matrix, rank, high, low)) break;
    above.push_back(high);
    above.push_back(low);
    ++count;
  }
  for (int rank = card.rank - 1; rank >= 0 && count < pairs; --rank) {
    GMSamCardValue high, low;
    if (!twoHighest(matrix, rank, high, low)) break;
    below.push_back(high);
    below.push_back(low);
    ++count;
  }
  if (count < pairs) return {};
  if (bound) {
    // The top pair's lead card: the higher card of the top rank, or the tapped card itself when
    // its pair is the top one.
    const GMSamCardValue& lead = above.empty() ? card : above[above.size() - 2];
    if (!beats(lead, *bound)) return {};
  }
  // The lower pairs were collected from the top down, so reading them backwards puts the result in
  // ascending rank order.
  GMSamCardList result(below.rbegin(), below.rend());
  result.push_back(card);
  result.push_back(*partner);
  appendCards(result, above);
  return result;
}

GMSamCardList GMLogicTienLen::findSerial(const GMCardMatrix& matrix, const GMSamCardValue& card,
                                         const GMSamCardList& table) const {
  if (table.empty()) return {};
  const size_t n = table.size();
  const GMSamCardValue top = sortedByRank(table).back();
  // The run takes its length from the table because a straight is beaten only by one of equal
  // size.
  GMSamCardList run = play_search::runThrough(matrix, card, n, kTopRunRank, &GMCardMatrix::lowest);
  if (run.empty()) return {};
  // The run is built of the lowest suits; its top card is raised to the highest suit held.
  GMSamCardValue& last = run.back();
  // The tapped card itself is never swapped, since the proposed play has to contain it. Otherwise
  // the raise can decide the outcome: against a straight topped by the 6 of diamonds, a run ending
  // in the 6 of spades loses, but wins once the 6 of hearts replaces it.
  if (!last.sameCard(card) && last.type < GMCardMatrix::kSuits) {
    const GMSamCardValue* highest = matrix.highest(last.rank);
    if (highest && highest->type > last.type) last = *highest;
  }
  return beats(run.back(), top) ? run : GMSamCardList{};
}

// ---- Free lead -------------------------------------------------------------------------------

GMSamCardList GMLogicTienLen::findAutoCards(const GMSamCardList& selection, const GMSamCardList& table,
                                            const GMSamCardList& hand) const {
  return play_search::freeLead(*this, selection, table, hand);
}

GMSamCardList GMLogicTienLen::findFreeCards(const GMSamCardList& selection, const GMCardMatrix& matrix,
                                            bool differ) const {
  if (selection.size() != 2) return {};
  GMSamCardList s = sortedByRank(selection);
  const GMSamCardValue c1 = s[0];
  const GMSamCardValue c2 = s[1];

  // With differ false the two cards are taken as a pair on the caller's word, without checking
  // their ranks. The run grows only upwards and as far as pairs are held, so a pair of 4s with
  // pairs of 5s, 6s and 7s gives eight cards. Fewer than three pairs make no run, and the search
  // falls through to the shared one below.
  if (!differ) {
    GMSamCardList run{c1, c2};
    for (int rank = c1.rank + 1; rank < kTwo; ++rank) {
      GMSamCardValue high, low;
      if (!twoHighest(matrix, rank, high, low)) break;
      run.push_back(high);
      run.push_back(low);
    }
    if (run.size() >= 6) return run;
  } else if (c2.rank == kTwo) {
    return {};
  }
  return play_search::freeCards(matrix, c1, c2, differ, matrix.ranks(), true);
}

// Tries pair runs first, then a pair, then a straight. Selecting 3 3 4 4 5 5 9 drops the 9 and
// keeps the three pairs, while 3 3 4 keeps only the 3s. Any other number of pairs, or a gap
// between them, yields just the lowest pair. A pair of 2s is not seen here because buildPairList
// stops at the ace.
GMSamCardList GMLogicTienLen::verifySelectedCard(const GMSamCardList& selection,
                                                 const GMSamCardList& table) const {
  if (!table.empty() || getGroupType(selection) != kInvalid) return selection;
  GMCardMatrix matrix = buildCardMatrix(selection);
  auto pairs = buildPairList(matrix);
  auto consecutive = [&] {
    for (size_t i = 1; i < pairs.size(); ++i)
      if (pairs[i].first.rank != pairs[i - 1].first.rank + 1) return false;
    return true;
  };
  if ((pairs.size() == 4 || pairs.size() == 3) && consecutive()) {
    GMSamCardList run;
    for (const auto& pair : pairs) {
      run.push_back(pair.first);
      run.push_back(pair.second);
    }
    return run;
  }
  if (!pairs.empty()) return {pairs.front().first, pairs.front().second};

  // The lowest straight; the 2 never takes part (rank 12 is always empty).
  return matrix.lowestStraight(12);
}

// ---- Sorting and layout ----------------------------------------------------------------------

std::vector<GMSamCardList> GMLogicTienLen::getSortSolutions(const GMSamCardList& list) const {
  return {sortedByRank(list)};
}

GMCardMatrix GMLogicTienLen::buildCardMatrix(const GMSamCardList& list) const {
  GMCardMatrix matrix(kRanks);
  for (const GMSamCardValue& card : list) matrix.add(card);
  return matrix;
}

// Entries come out in ascending rank with at most one for each rank, and the window search and the
// consecutive test above depend on that order.
std::vector<std::pair<GMSamCardValue, GMSamCardValue>> GMLogicTienLen::buildPairList(
    const GMCardMatrix& matrix) const {
  std::vector<std::pair<GMSamCardValue, GMSamCardValue>> list;
  for (int rank = 0; rank <= kTopRunRank; ++rank) {
    GMSamCardValue high, low;
    if (twoHighest(matrix, rank, high, low)) list.emplace_back(high, low);
  }
  return list;
}

// Index -1 has a spot of its own; from 0 on, cards sit 92 apart on one row, so index 0 is at x =
// 222 and index 1 at x = 314.
GMCardPos GMLogicTienLen::me_getDefaultPosCardByIndex(int index) const {
  if (index == -1) return {90, 120};
  return {130.0f + 92.0f * static_cast<float>(index + 1), 100};
}
