#pragma once

#include <vector>

#include "core/GMCardId.h"

// The numbers the Tien Len and Sam rules compare, for one card: the rank on the scale last
// applied, the suit number and the server card id. The card sprite of both games holds these
// (it derives from this class beside the card sprite base) and lists of these values are what the
// rules engines read and return; a card is known by its id, so a result maps back to the sprite
// that carries the same id.
//
// Pictures swap the first two suit blocks (block 0 is drawn as clubs, block 1 as spades), and the
// suit numbers follow the drawn suit: spades lowest, then clubs, diamonds, hearts.
class GMSamCardValue {
 public:
  int rank = 0;   // rank number on the scale last applied
  int type = 0;   // suit number
  int value = 0;  // server card id 1..52, 0 for no card

  GMSamCardValue() = default;

  // Tien Len scale, suits 0..3 (cards shown face up at the end of a game).
  void setIndexTL(int id);
  // Tien Len scale, suits 1..4: the numbering the engines' card matrix needs.
  void setIndexHidenTL(int id);
  // Sam high scale, suits 1..4: the resting scale of Sam cards.
  void setIndexHidenSam(int id);
  // Back to the Sam high scale from the id; the suit number is kept.
  void resetRanks();

  // The card's number: 1 the ace, 2 the two, 11..13 jack, queen, king; 0 without a valid id.
  int getNumber() const;
  bool isValid() const { return GMCardId::isValid(value); }

  // Ranks of a number (1..13) on each scale; -1 for any other number.
  static int tienLenRank(int number);  // 3..K 0..10, A 11, 2 13 (12 unused: a 2 never follows an ace)
  static int samHighRank(int number);  // 3..K 3..13, A 14, 2 15
  static int samLowRank(int number);   // A 0, 2 1, 3..K 2..12
  static int turnRank(int number);     // 3..K 2..12, A 13, 2 15 (14 unused)

  // Cards made from an id on the scale of each game's hand.
  static GMSamCardValue tienLen(int id);
  static GMSamCardValue sam(int id);

  // The order of every sort in both games: rank ascending, then suit ascending.
  static bool lessByRank(const GMSamCardValue& a, const GMSamCardValue& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.type < b.type;
  }

  // The same card, whatever scale it carries.
  bool sameCard(const GMSamCardValue& other) const { return value == other.value; }
};

using GMSamCardList = std::vector<GMSamCardValue>;

// Sorts by rank, then suit, on the ranks the cards carry.
void sortByRank(GMSamCardList& list);
// A sorted copy.
GMSamCardList sortedByRank(GMSamCardList list);
// True when every card carries the rank of the first (so for an empty list too).
bool allSameRank(const GMSamCardList& list);
void appendCards(GMSamCardList& to, const GMSamCardList& from);
// True when the list holds a card with the id of `card`.
bool containsCard(const GMSamCardList& list, const GMSamCardValue& card);
