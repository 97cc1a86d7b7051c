/*
 * Turns a server card id into the rank and suit numbers the rules compare, and holds the list
 * helpers built on them. The id's block gives the suit, and its number gives the rank on one of
 * four scales. Ranks from different scales do not compare, so a list must be on one scale before
 * it is sorted or matched by rank; containsCard() goes by id alone.
 */
#include "games/tienlen_sam/GMSamCardValue.h"

#include <algorithm>

#include "core/GMCardId.h"

namespace {

using GMCardId::numberOf;
constexpr auto validId = GMCardId::isValid;

// Suit number 1..4 of a server block: block 0 is drawn as clubs, block 1 as spades.
int drawnSuit(int id) {
  static constexpr int kSuitOfBlock[4] = {2, 1, 3, 4};
  return kSuitOfBlock[GMCardId::blockOf(id)];
}

}  // namespace

// A king is 13 - 3 = 10 and an ace 11, so they are neighbours, while a step up from the ace
// reaches 12, which no card holds.
int GMSamCardValue::tienLenRank(int number) {
  if (number == 1) return 11;
  if (number == 2) return 13;
  if (number >= 3 && number <= 13) return number - 3;
  return -1;
}

int GMSamCardValue::samHighRank(int number) {
  if (number == 1) return 14;
  if (number == 2) return 15;
  if (number >= 3 && number <= 13) return number;
  return -1;
}

int GMSamCardValue::samLowRank(int number) {
  if (number >= 1 && number <= 13) return number - 1;
  return -1;
}

int GMSamCardValue::turnRank(int number) {
  if (number == 1) return 13;
  if (number == 2) return 15;
  if (number >= 3 && number <= 13) return number - 1;
  return -1;
}

// Ids outside 1..52 leave the card as it was, as the card sprite's own setters do.
void GMSamCardValue::setIndexTL(int id) {
  if (!validId(id)) return;
  value = id;
  // A block 0 card gets 2 - 1 = 1 here but 2 from setIndexHidenTL(), so suits from the two setters
  // must not be compared.
  type = drawnSuit(id) - 1;
  rank = tienLenRank(numberOf(id));
}

void GMSamCardValue::setIndexHidenTL(int id) {
  if (!validId(id)) return;
  value = id;
  type = drawnSuit(id);
  rank = tienLenRank(numberOf(id));
}

void GMSamCardValue::setIndexHidenSam(int id) {
  if (!validId(id)) return;
  value = id;
  type = drawnSuit(id);
  rank = samHighRank(numberOf(id));
}

void GMSamCardValue::resetRanks() {
  if (isValid()) rank = samHighRank(numberOf(value));
}

int GMSamCardValue::getNumber() const { return isValid() ? numberOf(value) : 0; }

// An invalid id returns the default card, whose rank 0 is also that of a three; isValid() tells
// them apart.
GMSamCardValue GMSamCardValue::tienLen(int id) {
  GMSamCardValue card;
  card.setIndexHidenTL(id);
  return card;
}

GMSamCardValue GMSamCardValue::sam(int id) {
  GMSamCardValue card;
  card.setIndexHidenSam(id);
  return card;
}

void sortByRank(GMSamCardList& list) {
  std::sort(list.begin(), list.end(), GMSamCardValue::lessByRank);
}

GMSamCardList sortedByRank(GMSamCardList list) {
  sortByRank(list);
  return list;
}

bool allSameRank(const GMSamCardList& list) {
  // front() is reached only inside the predicate, which does not run for an empty list.
  return std::all_of(list.begin(), list.end(),
                     [&](const GMSamCardValue& c) { return c.rank == list.front().rank; });
}

void appendCards(GMSamCardList& to, const GMSamCardList& from) { to.insert(to.end(), from.begin(), from.end()); }

bool containsCard(const GMSamCardList& list, const GMSamCardValue& card) {
  return std::any_of(list.begin(), list.end(),
                     [&](const GMSamCardValue& c) { return c.sameCard(card); });
}
