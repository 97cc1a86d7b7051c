#pragma once

#include <vector>

#include "core/Singleton.h"
#include "games/tienlen_sam/GMCardMatrix.h"
#include "games/tienlen_sam/GMLogicTienLen.h"
#include "games/tienlen_sam/GMPlaySearch.h"
#include "games/tienlen_sam/GMSamCardValue.h"

// The client-side judge of Sam plays, the ten-card twin of the Tien Len engine. Sam has no pair
// runs, suits never break ties, a four beats only a single 2 (and a lower four), and the ace sits
// either above the king or below the 2. The engine answers many questions twice, once with the
// ace high and once with it low, by putting the card values on one rank scale or another:
//
//   Tien Len scale  A 11, 2 13, 3..K 0..10
//   Sam high scale  3..K 3..13, A 14, 2 15   (the resting scale of Sam cards)
//   Sam low scale   A 0, 2 1, 3..K 2..12
//   turn scale      3..K 2..12, A 13, 2 15
//
// The rescaling operations rewrite the ranks of the list they are given, in place. The questions
// (isValidFight, canFight, findFightCard, findAutoCards, verifySelectedCard) choose their own
// scales on copies, so they give the same answer whatever scale their cards carry; the
// ...WithDataChanged forms work on the scales the caller set. An empty result means nothing was
// found or the play is not allowed.
class GMLogicSam : public Singleton<GMLogicSam>, public GMPlaySearch {
  friend class Singleton<GMLogicSam>;

 public:
  // Group type codes: those of GMPlaySearch (no pair runs in Sam).

  // Rescaling, in place.
  void convertListTLMNType(GMSamCardList& list) const;  // turn scale
  void convertListSamType(GMSamCardList& list) const;   // Sam low scale
  GMSamCardList& convertToCardTLMN(GMSamCardList& list) const;  // Tien Len scale
  GMSamCardList& convertToCardSam(GMSamCardList& list) const;   // Sam high scale
  bool isListSameValue(const GMSamCardList& list) const;
  // Puts the list on the scale that judges it (Tien Len scale for a single card, else Sam high
  // scale, or Sam low scale when a 2 is mixed in) and returns a sorted copy; a list of at most one
  // card is returned as it is.
  GMSamCardList sortList(GMSamCardList& list) const;

  // Validity.
  int getGroupType(const GMSamCardList& list) const;  // on the ranks the cards carry
  bool isValidSerialGroup(const GMSamCardList& list) const;
  bool isValidFight(const GMSamCardList& mine, const GMSamCardList& table) const;
  // Puts a table set on the scale the fight searches expect.
  void normalizeTurnedList(GMSamCardList& list) const;

  // Cards of the hand that take part in at least one play beating the table set.
  GMSamCardList canFight(const GMSamCardList& table, const GMSamCardList& hand) const;
  GMSamCardList canFightWithDataChanged(const GMSamCardList& table, const GMSamCardList& hand) const;
  // The play proposed to beat the table set, holding the tapped card.
  GMSamCardList findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                              const GMSamCardList& table) const;
  GMSamCardList findFightCardWithDataChanged(const GMSamCardValue& card, const GMSamCardList& hand,
                                             const GMSamCardList& table) const;
  // The play proposed on a free lead for a selection of two cards.
  GMSamCardList findAutoCards(const GMSamCardList& selection, const GMSamCardList& table,
                              const GMSamCardList& hand) const;
  GMSamCardList findAutoCardsWithValueChanged(const GMSamCardList& selection, const GMSamCardList& table,
                                              const GMSamCardList& hand) const;
  // The selection when a table set is given or it is valid, else the straight found in it.
  GMSamCardList verifySelectedCard(const GMSamCardList& selection, const GMSamCardList& table) const;
  // Arrangements of the list; the first (and only) one is sorted on the ranks the cards carry.
  std::vector<GMSamCardList> getSortSolution(const GMSamCardList& list) const;

  GMCardMatrix buildCardMatrix(const GMSamCardList& list) const;
  GMCardPos me_getDefaultPosCardByIndex(int index) const;

  // Searches; a null bound means no bound.
  GMSamCardList canFightFourOfKind(const GMCardMatrix& matrix) const;
  GMSamCardList canFightSerial(const GMCardMatrix& matrix, const GMSamCardList& table) const;
  // findFourOfKind and findThree: those of GMPlaySearch.
  GMSamCardList findPair(const GMCardMatrix& matrix, const GMSamCardValue& card,
                         const GMSamCardValue* bound) const;
  GMSamCardList findSerial(const GMCardMatrix& matrix, const GMSamCardValue& card,
                           const GMSamCardList& table) const;
  GMSamCardList findFreeCards(const GMSamCardList& selection, const GMCardMatrix& matrix, bool differ) const;

 private:
  GMLogicSam() = default;
};
