#pragma once

// What the shedding-game hand decides, apart from its sprites: which card a tap hits, how a tap
// changes the selection (with the rules engine's suggestions and the snap to a valid part), and
// which selection may be played. The hand layer copies its cards' values and flags into rows,
// asks, and applies the answer back by index.
//
// The Tien Len engine answers here; the Sam hand derives and overrides the engine calls and the
// few points where Sam differs (rank resets, the single-card snap).

#include <vector>

#include "games/tienlen_sam/GMLogicTienLen.h"
#include "games/tienlen_sam/GMSamCardValue.h"

struct GMHandRow {
  GMSamCardValue card;
  bool selected = false;
  bool dim = false;
};

// The turn state a tap is judged against.
struct GMHandRound {
  bool newRound = true;
  std::vector<GMSamCardList> tablePlays;  // oldest first; the last is the set to beat
  bool nextIsMe = false;
};

class GMHandPicker {
 public:
  virtual ~GMHandPicker() = default;

  // The card a touch at `point` hits, -1 for none. Each card but the last owns only the strip of
  // `spacing` at its left (its neighbour covers the rest); the last owns its whole face. Cards
  // are `kCardWidth` x `kCardHeight` around their centres; edges do not count.
  static int hitCard(const std::vector<GMCardPos>& centres, GMCardPos point, float spacing);

  // Toggles row `tapped` and completes or snaps the selection.
  void tap(std::vector<GMHandRow>& rows, int tapped, const GMHandRound& round) const;
  // The selected cards (dimmed ones too) sorted, when they may be played now; else empty.
  GMSamCardList checkCardFire(const std::vector<GMHandRow>& rows, const GMHandRound& round) const;

  static constexpr float kCardWidth = 120;
  static constexpr float kCardHeight = 156;

  // ---- the engine, overridden by the Sam hand -------------------------------------------------
  virtual GMSamCardList sorted(const GMSamCardList& list) const;
  virtual bool isValidLead(const GMSamCardList& selection) const;
  virtual bool isValidFight(const GMSamCardList& selection, const GMSamCardList& table) const;
  virtual GMSamCardList findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                                      const GMSamCardList& table) const;
  virtual GMSamCardList findAutoCards(const GMSamCardList& selection, const GMSamCardList& hand) const;
  virtual GMSamCardList verifySelectedCard(const GMSamCardList& selection) const;
  // Whether a table set makes the tap snap to a valid part in a round in progress.
  virtual bool snapsAgainst(const GMSamCardList& tableSet) const { return tableSet.size() == 1; }

 private:
  static void snap(std::vector<GMHandRow>& rows, int tapped, bool wasSelected, const GMSamCardList& valid);
};
