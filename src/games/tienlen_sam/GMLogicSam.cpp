/*
 * Validates, dims and suggests Sam plays by writing card ranks on one of several scales, then
 * sorting the list or scanning a suit-by-rank matrix. canFight, findFightCard and findAutoCards
 * work on copies: they set a scale, run a helper and may run it again with the ace at 0 and the 2
 * at 1, for straights that start low. The helpers take ranks as they find them, so the scale must
 * be set before the call. The validity checks differ: they go through sortList, which picks the
 * scale itself.
 */
#include "games/tienlen_sam/GMLogicSam.h"

#include <algorithm>

namespace {

constexpr int kRanks = 16;
constexpr int kTwoHigh = 15;    // a 2 on the Sam high and turn scales
constexpr int kTwoSingle = 13;  // a 2 on the Tien Len scale, where single cards are judged

// The new rank comes from the card's number, not from the rank it carries, so a list can move
// between scales in any order without losing anything.
void rescale(GMSamCardList& list, int (*scale)(int)) {
  for (GMSamCardValue& card : list) card.rank = scale(card.getNumber());
}

GMSamCardValue rescaled(GMSamCardValue card, int (*scale)(int)) {
  card.rank = scale(card.getNumber());
  return card;
}

// An empty list gives -1, just below the lowest matrix rank.
int topRank(const GMSamCardList& list) {
  int top = -1;
  for (const GMSamCardValue& card : list) top = std::max(top, card.rank);
  return top;
}

// A table straight holding both the ace and the king is ace-high (Q-K-A and up): nothing beats it.
bool aceHighOnLowScale(const GMSamCardList& lowSorted) {
  // On the low scale Q-K-A sorts to 0, 11, 12, while A-2-3 ends at 2 and J-Q-K starts at 10, so
  // both ends have to match.
  return !lowSorted.empty() && lowSorted.back().rank == 12 && lowSorted.front().rank == 0;
}

}  // namespace

// ---- Scales ----------------------------------------------------------------------------------

void GMLogicSam::convertListTLMNType(GMSamCardList& list) const { rescale(list, GMSamCardValue::turnRank); }

void GMLogicSam::convertListSamType(GMSamCardList& list) const { rescale(list, GMSamCardValue::samLowRank); }

GMSamCardList& GMLogicSam::convertToCardTLMN(GMSamCardList& list) const {
  rescale(list, GMSamCardValue::tienLenRank);
  return list;
}

GMSamCardList& GMLogicSam::convertToCardSam(GMSamCardList& list) const {
  rescale(list, GMSamCardValue::samHighRank);
  return list;
}

bool GMLogicSam::isListSameValue(const GMSamCardList& list) const { return allSameRank(list); }

// Rescales the caller's list in place but leaves its order alone; only the returned list is
// sorted. Callers that still need their own ranks must pass a copy.
GMSamCardList GMLogicSam::sortList(GMSamCardList& list) const {
  if (list.size() <= 1) return convertToCardTLMN(list);  // a single 2 is 13, a single ace 11
  convertToCardSam(list);
  bool hasTwo = std::any_of(list.begin(), list.end(), [](const GMSamCardValue& c) { return c.rank == kTwoHigh; });
  // A 2 among other numbers can only open a straight (A-2-3, 2-3-4): put the ace and 2 low.
  if (!isListSameValue(list) && hasTwo) convertListSamType(list);
  return sortedByRank(list);
}

// ---- Validity --------------------------------------------------------------------------------

int GMLogicSam::getGroupType(const GMSamCardList& list) const {
  if (list.empty()) return kInvalid;
  if (list.size() == 1) return kSingle;
  // The size of a same-rank set doubles as its type. canFightWithDataChanged relies on this when
  // it compares the type with the number of cards in a matrix column.
  if (isListSameValue(list)) return list.size() <= 4 ? static_cast<int>(list.size()) : kInvalid;
  if (list.size() == 2) return kInvalid;
  return isValidSerialGroup(list) ? kStraight : kInvalid;
}

// Accepts only ranks that rise by exactly one after sortList has chosen the scale. A-2-3 becomes
// 0, 1, 2 and passes. K-A-2 holds a 2, so it also goes low, becomes 0, 1, 12 and fails. A repeated
// number fails too.
bool GMLogicSam::isValidSerialGroup(const GMSamCardList& list) const {
  if (list.size() < 3) return false;
  GMSamCardList copy = list;
  GMSamCardList s = sortList(copy);
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i].rank != s[i - 1].rank + 1) return false;
  return true;
}

// Each side is scaled and sorted on its own, so back() is the top card of each. With an empty
// table the question is only whether the cards form a group.
bool GMLogicSam::isValidFight(const GMSamCardList& mine, const GMSamCardList& table) const {
  if (mine.empty()) return false;
  GMSamCardList m = mine;
  GMSamCardList ms = sortList(m);
  const int my = getGroupType(ms);
  if (table.empty()) return my != kInvalid;
  GMSamCardList t = table;
  GMSamCardList ts = sortList(t);
  // Suits never count in Sam: only a strictly higher top beats.
  if (ms.size() == ts.size()) return my != kInvalid && my == getGroupType(ts) && ts.back().rank < ms.back().rank;
  // Sets of different sizes meet in one case: four of a kind against a single 2. sortList puts a
  // one-card list on the Tien Len scale, so that 2 is 13 here and not 15.
  return my == kFour && ts.size() == 1 && ts.front().rank == kTwoSingle;
}

// Singles and same-rank sets stay on the turn scale, where a 2 is 15; the single-card searches
// compare with that value to recognise a lone 2.
void GMLogicSam::normalizeTurnedList(GMSamCardList& list) const {
  convertListTLMNType(list);
  if (list.size() < 2 || getGroupType(list) != kStraight) return;
  // The straight check judged the list through sortList; a straight whose first card then sits
  // at 14 or 15 goes on the low scale. The straight searches choose their own scale anyway.
  GMSamCardList judged = list;
  sortList(judged);
  if (judged.front().rank == 14 || judged.front().rank == kTwoHigh) convertListSamType(list);
}

// ---- Dimming ---------------------------------------------------------------------------------

GMSamCardList GMLogicSam::canFight(const GMSamCardList& table, const GMSamCardList& hand) const {
  GMSamCardList t = table;
  normalizeTurnedList(t);
  GMSamCardList h = hand;
  convertListTLMNType(h);
  GMSamCardList result = canFightWithDataChanged(t, h);
  if (table.size() >= 3) {
    // Again with the ace and the 2 low, for the straights that start A-2 or 2-3.
    convertListSamType(h);
    // The table keeps its scale in this second pass; only the hand has moved. Cards found in both
    // passes are kept once.
    for (const GMSamCardValue& card : canFightWithDataChanged(t, h))
      if (!containsCard(result, card)) result.push_back(card);
  }
  return result;
}

// Expects both lists to carry their scales already and does not rescale the hand, which lets
// canFight ask twice with different hand ranks.
GMSamCardList GMLogicSam::canFightWithDataChanged(const GMSamCardList& table, const GMSamCardList& hand) const {
  GMSamCardList result;
  GMSamCardList h = sortedByRank(hand);
  GMCardMatrix matrix = buildCardMatrix(h);

  if (table.size() == 1) {
    const GMSamCardValue& t = table.front();
    if (t.rank == kTwoHigh) return canFightFourOfKind(matrix);
    for (const GMSamCardValue& card : h)
      if (card.rank > t.rank) result.push_back(card);
    return result;
  }
  if (table.empty()) return result;

  GMSamCardList t = sortedByRank(table);
  const int group = getGroupType(t);
  normalizeTurnedList(t);
  const int top = topRank(t);
  switch (group) {
    case kPair:
    case kTriple:
    case kFour:
      // Starting above the table's top leaves out equal ranks. A column with more cards than
      // needed is taken whole: against a pair, three 9s all count as usable.
      for (int rank = std::max(top + 1, 0); rank < kRanks; ++rank)
        if (matrix.count(rank) >= group) appendCards(result, matrix.cardsOf(rank));
      break;
    case kStraight:
      result = canFightSerial(matrix, t);
      break;
    default:
      break;
  }
  return result;
}

GMSamCardList GMLogicSam::canFightFourOfKind(const GMCardMatrix& matrix) const {
  GMSamCardList result;
  for (int rank = 0; rank < matrix.ranks(); ++rank)
    if (matrix.count(rank) == 4) appendCards(result, matrix.cardsOf(rank));
  return result;
}

// The table's top is read on the low scale, whichever scale the hand carries. J-Q-K on the table
// tops at 12, and a hand on the turn scale has its ace at 13, so Q-K-A beats it.
GMSamCardList GMLogicSam::canFightSerial(const GMCardMatrix& matrix, const GMSamCardList& table) const {
  GMSamCardList result;
  if (table.empty()) return result;
  const int n = static_cast<int>(table.size());
  GMSamCardList t = table;
  convertListSamType(t);
  sortByRank(t);
  if (aceHighOnLowScale(t)) return result;
  const int top = t.back().rank;
  bool qualified = false;
  // The window slides upwards, so once one run beats the table every later full run does too.
  // Against 3-4-5, with top 4, a hand of 4-5-6-7 qualifies with 4-5-6 and then 5-6-7. Overlapping
  // runs can list a card more than once.
  for (int start = 0; start < kRanks - n; ++start) {
    GMSamCardList run = matrix.highestRun(start, start + n);
    if (static_cast<int>(run.size()) == n && (qualified || run.back().rank > top)) {
      appendCards(result, run);
      qualified = true;
    }
  }
  if (!qualified) return result;
  // The loop below appends to the list it reads. Fixing the count first confines it to the run
  // cards; otherwise each added card would add its suit mates in turn without end.
  const size_t inRuns = result.size();
  for (size_t i = 0; i < inRuns; ++i) {
    // Copied, not referenced, because push_back may move the list's storage.
    const GMSamCardValue added = result[i];
    for (int suit = GMCardMatrix::kSuits; suit >= 1; --suit) {
      const GMSamCardValue* other = matrix.at(suit, added.rank);
      if (other && !other->sameCard(added)) result.push_back(*other);
    }
  }
  return result;
}

// ---- Tap suggestions -------------------------------------------------------------------------

GMSamCardList GMLogicSam::findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                                        const GMSamCardList& table) const {
  GMSamCardList t = table;
  normalizeTurnedList(t);
  GMSamCardList h = hand;
  convertListTLMNType(h);
  GMSamCardList result = findFightCardWithDataChanged(rescaled(card, GMSamCardValue::turnRank), h, t);
  // The low scale is tried only when the turn scale finds nothing. It is needed for answers such
  // as 2-3-4 over A-2-3, where the tops compare as 3 against 2.
  if (result.empty()) {
    convertListSamType(h);
    result = findFightCardWithDataChanged(rescaled(card, GMSamCardValue::samLowRank), h, t);
  }
  return result;
}

GMSamCardList GMLogicSam::findFightCardWithDataChanged(const GMSamCardValue& card, const GMSamCardList& hand,
                                                       const GMSamCardList& table) const {
  GMCardMatrix matrix = buildCardMatrix(sortedByRank(hand));
  if (table.size() == 1) {
    const GMSamCardValue& t = table.front();
    // Only four of a kind answers a single 2. The null bound drops the rank comparison, and a
    // tapped 2 gets no proposal because one of the four is already on the table.
    if (t.rank == kTwoHigh) return card.getNumber() != 2 ? findFourOfKind(matrix, card, nullptr) : GMSamCardList{};
    return card.rank > t.rank ? GMSamCardList{card} : GMSamCardList{};
  }
  if (table.empty()) return {};

  GMSamCardList t = sortedByRank(table);
  const int group = getGroupType(t);
  normalizeTurnedList(t);
  // Normalizing may have changed the ranks, so the list is sorted again before back() is read as
  // the rank to beat.
  sortByRank(t);
  const GMSamCardValue top = t.back();
  switch (group) {
    case kPair: return findPair(matrix, card, &top);
    case kTriple: return findThree(matrix, card, &top);
    case kFour: return findFourOfKind(matrix, card, &top);
    case kStraight: return findSerial(matrix, card, t);
    default: return {};
  }
}

// The card's rank must be on the matrix's scale. A null bound accepts any rank; otherwise an equal
// rank is refused, since suits do not decide.
GMSamCardList GMLogicSam::findPair(const GMCardMatrix& matrix, const GMSamCardValue& card,
                                   const GMSamCardValue* bound) const {
  if (bound && bound->rank >= card.rank) return {};
  const GMSamCardValue* partner = matrix.highestOther(card);
  if (!partner) return {};
  return {card, *partner};
}

GMSamCardList GMLogicSam::findSerial(const GMCardMatrix& matrix, const GMSamCardValue& card,
                                     const GMSamCardList& table) const {
  if (table.empty()) return {};
  const size_t n = table.size();
  GMSamCardList t = table;
  convertListSamType(t);
  sortByRank(t);
  // Nothing beats an ace-high straight; without this check a run through the ace on the turn
  // scale would be proposed against one of its own length.
  if (aceHighOnLowScale(t)) return {};
  GMSamCardList run = play_search::runThrough(matrix, card, n, kRanks - 1, &GMCardMatrix::highest);
  if (run.empty()) return {};
  // A run of the right length through the tapped card is not enough: its top must be strictly
  // higher, so an equal straight gives no proposal.
  return run.back().rank > t.back().rank ? run : GMSamCardList{};
}

// ---- Free lead -------------------------------------------------------------------------------

GMSamCardList GMLogicSam::findAutoCards(const GMSamCardList& selection, const GMSamCardList& table,
                                        const GMSamCardList& hand) const {
  GMSamCardList s = selection;
  GMSamCardList h = hand;
  convertToCardTLMN(s);
  convertToCardTLMN(h);
  GMSamCardList result = findAutoCardsWithValueChanged(s, table, h);
  if (result.size() < 3) {
    // Again with the ace and the 2 low, for A-2-3 and 2-3-4.
    convertListSamType(s);
    convertListSamType(h);
    // This result replaces the first one, so a pair found above has to be found again on the low
    // scale.
    result = findAutoCardsWithValueChanged(s, table, h);
  }
  return result;
}

GMSamCardList GMLogicSam::findAutoCardsWithValueChanged(const GMSamCardList& selection,
                                                        const GMSamCardList& table,
                                                        const GMSamCardList& hand) const {
  return play_search::freeLead(*this, selection, table, hand);
}

GMSamCardList GMLogicSam::findFreeCards(const GMSamCardList& selection, const GMCardMatrix& matrix,
                                        bool differ) const {
  if (selection.size() != 2) return {};
  // Sorting makes c1 the lower of the two cards, whichever was tapped first.
  GMSamCardList s = sortedByRank(selection);
  const GMSamCardValue c1 = s[0];
  const GMSamCardValue c2 = s[1];
  // Suits never count in Sam: a straight's top card stays as found.
  return play_search::freeCards(matrix, c1, c2, differ, 14, false);
}

GMSamCardList GMLogicSam::verifySelectedCard(const GMSamCardList& selection, const GMSamCardList& table) const {
  // A selection that already forms a group is returned whole, and so is any selection when a table
  // set is given.
  if (!table.empty() || getGroupType(selection) != kInvalid) return selection;
  GMSamCardList s = selection;
  // On the turn scale the runs lie within 3..A (the ace at 13, so Q-K-A is found; the 2 at 15
  // never joins), on the low scale within A..K (A-2-3 and 2-3-4).
  convertListTLMNType(s);
  // From 5-5-6-7-9 this keeps 5-6-7 with the higher-suit 5. From 2-3-4-9 it finds only 3-4, too
  // short, so the low scale below supplies 2-3-4. An empty selection yields an empty list.
  GMSamCardList run = buildCardMatrix(s).lowestStraight(13);
  if (!run.empty()) return run;
  convertListSamType(s);
  return buildCardMatrix(s).lowestStraight(12);
}

// ---- Sorting and layout ----------------------------------------------------------------------

std::vector<GMSamCardList> GMLogicSam::getSortSolution(const GMSamCardList& list) const { return {sortedByRank(list)}; }

// Cards land in the column of the rank they carry, so the whole list must be on one scale before
// the call.
GMCardMatrix GMLogicSam::buildCardMatrix(const GMSamCardList& list) const {
  GMCardMatrix matrix(kRanks);
  for (const GMSamCardValue& card : list) matrix.add(card);
  return matrix;
}

// Card positions are shared with Tien Len and come from its engine instance.
GMCardPos GMLogicSam::me_getDefaultPosCardByIndex(int index) const {
  return GMLogicTienLen::getInstance()->me_getDefaultPosCardByIndex(index);
}
