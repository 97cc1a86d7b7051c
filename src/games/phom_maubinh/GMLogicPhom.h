#pragma once

#include <vector>

#include "core/GMConstants.h"
#include "core/Singleton.h"
#include "games/phom_maubinh/GMDataPhomGui.h"
#include "games/phom_maubinh/GMLayoutPoint.h"

// Phom table constants.
inline constexpr int kPhomZoderGUESTCardPHOM = 0;     // first meld number of the laid-meld layouts
inline constexpr int kPhomZoderGUESTCardFIRE = 1;     // z-order base of discards
inline constexpr int kPhomZoderGUESTCardEAT = 50;     // z-order base of taken cards
inline constexpr int kPhomZoderGUESTCardHand = 100;   // z-order base of the local hand
inline constexpr int kPhomZoderMovingCard = 444;      // a moving card passes above everything
inline constexpr float kPhomTimePer10px = 0.0075f;    // move-time factor of the card moves

// One player's laid melds, for lay-off planning: the owner's user id and each meld's card ids in
// table order (runs by value, sets by id).
struct GMPhomSeatMelds {
  int userId = 0;
  std::vector<std::vector<int>> melds;
};

// The lay-off rules and the table layouts of Phom cards. Cards are ids 1..52; layouts are places
// (offsets from the group's centre plus z-orders) for a count of cards, which the table applies to
// its sprites together with the move times and animations of each layout.
class GMLogicPhom : public Singleton<GMLogicPhom> {
  friend class Singleton<GMLogicPhom>;

 public:
  // --- Lookups and lay-off -----------------------------------------------------------------
  // Position of the first card with that id, or -1.
  static int findCardByIndex(const std::vector<int>& cards, int id);
  // 1: card goes on at the end of meld; -1: at its front; 0: not at all.
  int checkGuiPhom(const std::vector<int>& meld, int card) const;
  // Where a card another player laid off is inserted into the meld shown, or -1.
  int checkGuiPhomResponse(const std::vector<int>& meld, int card) const;
  // The candidates that can go onto meld one after another, in the order they can be added.
  std::vector<int> guiPhom(const std::vector<int>& meld, const std::vector<int>& candidates) const;

  // --- Lay-off planning --------------------------------------------------------------------
  // The plan for one player's melds: each meld's candidates from guiPhom, the longest lists first;
  // a card is planned once, onto the meld of the list that planned it, in guiPhom's order.
  std::vector<GMDataPhomGui> processGuiPhom(int userId, const std::vector<std::vector<int>>& melds,
                                            const std::vector<int>& cards) const;
  // The plan over all players (in seat order): the players whose plans take the most cards first,
  // each card planned once. An entry whose card could only follow one planned elsewhere is left out.
  std::vector<GMDataPhomGui> processGuiPhom(const std::vector<GMPhomSeatMelds>& seats, const std::vector<int>& cards) const;

  // --- Layouts (pos: the centre of the group) ----------------------------------------------
  // Offset of row i of n laid melds: n rows spread over 90 px, row 0 highest.
  static GMLayoutPoint getPositionCardsPhom(int i, int n);
  // Another player's taken cards, discards and laid melds, placed at once.
  static std::vector<GMCardPlace> GuestSetCardsEat(GMLayoutPoint pos, int n);
  static std::vector<GMCardPlace> GuestSetCardsFire(GMLayoutPoint pos, int n);
  // meldSizes: the card count of each laid meld; the layout stops at the first empty meld.
  // Places of meld k follow those of meld k - 1.
  static std::vector<GMCardPlace> GuestSetCardsPhomHa(GMLayoutPoint pos, const std::vector<int>& meldSizes);
  // Taken cards and discards, moving into place (discards above everything until they land).
  static std::vector<GMCardPlace> sortCardsEat(GMLayoutPoint pos, int n);
  static std::vector<GMCardPlace> sortCardsFire(GMLayoutPoint pos, int n);
  static std::vector<GMCardPlace> me_sortCardsFire(GMLayoutPoint pos, int n);
  // One laid meld (meld: its number, kPhomZoderGUESTCardPHOM + index), moving into place.
  static std::vector<GMCardPlace> sortCardsPhomDown(GMLayoutPoint pos, int n, int meld);
  static std::vector<GMCardPlace> me_SortCardsPhomDown(GMLayoutPoint pos, int n, int meld);
  // A hand shown at the end of a game: a row for seats 0 and 2, a column for the others.
  static std::vector<GMCardPlace> sortCardsHandEndGameNoAction(int seat, GMLayoutPoint pos, int n);
  // The delay of the next card of an animated meld layout, after a card of move time t.
  static float nextDelayPhomDown(float delay, float t) { return delay + t * 0.125f; }

 private:
  GMLogicPhom() = default;
};
