#pragma once

#include <vector>

#include "core/Singleton.h"
#include "games/tienlen_sam/GMCardMatrix.h"
#include "games/tienlen_sam/GMPlaySearch.h"
#include "games/tienlen_sam/GMSamCardValue.h"

// A point of the design screen, as the hand lays its cards out.
struct GMCardPos {
  float x = 0;
  float y = 0;
};

// The client-side judge of Tien Len plays. The server settles every play; this engine refuses a
// selection before it is sent, tells which hand cards can take part in a play beating the table
// set (the others are dimmed), completes a selection when a card is tapped, and sorts the hand.
//
// It is stateless and works on card values on the Tien Len scale with suits 1..4 (3..K 0..10,
// A 11, 2 13; spades 1 < clubs 2 < diamonds 3 < hearts 4). Lists are taken by value or const
// reference and never reordered for the caller; an empty result means nothing was found or the
// play is not allowed.
class GMLogicTienLen : public Singleton<GMLogicTienLen>, public GMPlaySearch {
  friend class Singleton<GMLogicTienLen>;

 public:
  // Group type codes: those of GMPlaySearch, and the pair runs.
  static constexpr int kPairRun = 6;
  static constexpr int kThreePairRun = 61;  // getGroupType only
  static constexpr int kFourPairRun = 62;   // getGroupType only

  static constexpr int kTwo = 13;  // rank of a 2
  static constexpr int kAce = 11;  // rank of an ace

  // Validity.
  int isValidGroup(const GMSamCardList& list) const;
  bool isValidSerialList(const GMSamCardList& list) const;
  bool isValidSerialCoupleList(const GMSamCardList& list) const;
  bool isValidTurn(const GMSamCardList& list) const;
  bool isValidFight(const GMSamCardList& mine, const GMSamCardList& table) const;
  int getGroupType(const GMSamCardList& list) const;

  // Cards of the hand that take part in at least one play beating the table set (membership
  // only: a card may be listed twice).
  GMSamCardList canFight(const GMSamCardList& table, const GMSamCardList& hand) const;
  // The play proposed to beat the table set, holding the tapped card.
  GMSamCardList findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                              const GMSamCardList& table) const;
  // The play proposed on a free lead for a selection of two cards.
  GMSamCardList findAutoCards(const GMSamCardList& selection, const GMSamCardList& table,
                              const GMSamCardList& hand) const;
  // The selection when a table set is given or it is valid, else the valid part found in it.
  GMSamCardList verifySelectedCard(const GMSamCardList& selection, const GMSamCardList& table) const;
  // Arrangements of the list; the first (and only) one is sorted by rank, then suit.
  std::vector<GMSamCardList> getSortSolutions(const GMSamCardList& list) const;
  // The Tien Len engine keeps the ranks its cards were made with.
  GMSamCardList convertToCardTLMN(const GMSamCardList& list) const { return list; }

  GMCardMatrix buildCardMatrix(const GMSamCardList& list) const;
  // For each rank 3..A, the two highest-suit cards when there are two (higher suit first).
  std::vector<std::pair<GMSamCardValue, GMSamCardValue>> buildPairList(const GMCardMatrix& matrix) const;
  GMCardPos me_getDefaultPosCardByIndex(int index) const;

  // Searches behind canFight; a null bound means no bound.
  GMSamCardList canFightFourOfKind(const GMCardMatrix& matrix, const GMSamCardValue* bound) const;
  GMSamCardList canFightSerial(const GMCardMatrix& matrix, const GMSamCardList& table) const;
  GMSamCardList canFightCouple(const GMCardMatrix& matrix, const GMSamCardValue* bound, int pairs) const;
  GMSamCardList canFightThreeCouple(const GMCardMatrix& matrix, const GMSamCardValue* bound) const {
    return canFightCouple(matrix, bound, 3);
  }
  GMSamCardList canFightFourCouple(const GMCardMatrix& matrix, const GMSamCardValue* bound) const {
    return canFightCouple(matrix, bound, 4);
  }

  // Searches behind findFightCard and findAutoCards.
  // findFourOfKind and findThree: those of GMPlaySearch.
  GMSamCardList findPair(const GMCardMatrix& matrix, const GMSamCardValue& card,
                         const GMSamCardValue* bound) const;
  GMSamCardList findCouple(const GMCardMatrix& matrix, const GMSamCardValue& card,
                           const GMSamCardValue* bound, int pairs) const;
  GMSamCardList findSerial(const GMCardMatrix& matrix, const GMSamCardValue& card,
                           const GMSamCardList& table) const;
  GMSamCardList findFreeCards(const GMSamCardList& selection, const GMCardMatrix& matrix, bool differ) const;

  // A card beats another with a higher rank, or the same rank and a higher suit.
  static bool beats(const GMSamCardValue& a, const GMSamCardValue& b) {
    return a.rank > b.rank || (a.rank == b.rank && a.type > b.type);
  }

 private:
  GMLogicTienLen() = default;
};
