#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "games/phom_maubinh/GMLayoutPoint.h"
#include "games/phom_maubinh/GMPhomObject2.h"
#include "games/phom_maubinh/GMUuData2.h"
#include "games/phom_maubinh/PhomCard2.h"

// The Phom rules engine: the meld finder, the checks behind taking, discarding and instant wins,
// and the display order of the local hand. It works on copies of the cards (ids with their taken
// marks); every operation is a pure function of its arguments.
class GMLogicPhom2 : public Singleton<GMLogicPhom2> {
  friend class Singleton<GMLogicPhom2>;

 public:
  using Cards = std::vector<PhomCard2>;
  using Melds = std::vector<GMPhomObject2>;

  // --- Meld search -------------------------------------------------------------------------
  // The melds of a hand: disjoint melds, at most one taken card in each and every taken card in
  // one of them (none at all when the taken cards cannot all be melded so); as many melds as
  // possible, then as many cards as possible. Among equally good answers, the one of the
  // sets-first / runs-first search (findPhomByPreference) when it is one of them, else the one
  // with the most sets. Cards with ids outside 1..52 and repeated ids are ignored.
  Melds findPhom(const Cards& cards) const;
  // The sets-first / runs-first search the table always had: three candidate lists, reshaped and
  // one of them chosen. Fast and usually right, but it can miss melds, share cards between melds,
  // or give up; findPhom checks its answer against the exact search.
  Melds findPhomByPreference(const Cards& cards) const;
  // The exact search: every packing of the hand's sets and runs.
  Melds findPhomByPacking(const Cards& cards) const;
  // Whether melds are a packing findPhom may answer for hand (see findPhom).
  bool isLegalPacking(const Melds& melds, const Cards& hand) const;

  static bool checkValidPhom(const GMPhomObject2& meld);
  static bool isSerialCardList(Cards cards);
  static bool validPhomList(const Melds& melds, const Cards& taken);
  static Melds splitLongPhom(const Melds& melds, int mode = 0);
  static Melds filterPhom(Melds melds, const Cards& taken);
  // Of the cards of second that first also holds, the last in second's order.
  static std::optional<PhomCard2> getSharedCard(const GMPhomObject2& first, const GMPhomObject2& second);

  static const PhomCard2* findPhomCard2ByIndex(const Cards& cards, int id);
  static Cards subVec(const Cards& cards, int from, int to);
  static Cards getTakenCard(const Cards& cards);
  static void logCardPhom2(const std::string& title, const Cards& cards);

  // --- Move checks -------------------------------------------------------------------------
  // May card, discarded by the previous player, be eaten into hand?
  bool checkEatCard(const PhomCard2& card, const Cards& hand) const;
  bool checkEatCard(int cardId, const Cards& hand) const;
  // May card be discarded from hand? The id form looks the card up in hand (absent: refused).
  bool checkFireCard(const PhomCard2& card, const Cards& hand) const;
  bool checkFireCard(int cardId, const Cards& hand) const;
  // The instant win: melds held in hand, the hand, the melds already laid and the number of taken
  // cards in hand and laid melds together.
  GMUuData2 checkUu(const Melds& melds, const Cards& hand, const Melds& laid, int takenCount) const;
  // The same, counting the taken cards of hand and laid.
  GMUuData2 checkUu(const Cards& hand, const Melds& melds, const Melds& laid) const;
  // Nine or more cards none of which could ever meld with another of them.
  bool checkUKhan(const Cards& hand) const;

  // --- Hand order and places ---------------------------------------------------------------
  // Display order: melds, pairs with the cards that could complete them, close cards of one
  // suit, then the rest by value.
  Cards sort(const Cards& cards, const Melds& melds) const;
  // The order of sort as the ids of cards to lay out (meld cards absent from cards are skipped).
  std::vector<int> me_sortCardsHand(const Cards& cards, const Melds& melds) const;
  static GMLayoutPoint me_getDefaultPosCardByIndex(int i);
  // Where the i-th card of the local hand lies, with its z-order.
  static GMCardPlace me_getPlaceCardHand(int i);

  static bool hasSameTypePair(const PhomCard2& card, const Cards& cards);
  static Cards getRelativantCardOfPair(const Cards& pair, const Cards& rest);
  static std::vector<std::pair<PhomCard2, PhomCard2>> buildSameValuePairCardMap(const Cards& cards);
  static Cards buildSameTypePairList(const Cards& cards);

 private:
  GMLogicPhom2() = default;
};
