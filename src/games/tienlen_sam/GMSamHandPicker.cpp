/*
 * Answers the hand's questions about a selection by passing them to the GMLogicSam singleton.
 * Cards are copied and put back on the Sam high scale first, so the caller's own cards keep their
 * ranks. An empty table set stands for a free lead.
 */
#include "games/tienlen_sam/GMSamHandPicker.h"

#include "games/tienlen_sam/GMLogicSam.h"

namespace {

GMLogicSam& sam() { return *GMLogicSam::getInstance(); }

// The rank samHighRank() gives a 2.
constexpr int kTwoHigh = 15;

}  // namespace

GMSamCardList GMSamHandPicker::reset(GMSamCardList list) {
  for (GMSamCardValue& card : list) card.resetRanks();
  return list;
}

// Only the engine's first solution is used; without one the cards come back in the order given.
GMSamCardList GMSamHandPicker::sorted(const GMSamCardList& list) const {
  std::vector<GMSamCardList> solutions = sam().getSortSolution(reset(list));
  return solutions.empty() ? reset(list) : solutions.front();
}

bool GMSamHandPicker::isValidLead(const GMSamCardList& selection) const {
  return sam().isValidFight(reset(selection), {});
}

bool GMSamHandPicker::isValidFight(const GMSamCardList& selection, const GMSamCardList& table) const {
  return sam().isValidFight(reset(selection), reset(table));
}

GMSamCardList GMSamHandPicker::findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                                             const GMSamCardList& table) const {
  GMSamCardValue tapped = card;
  tapped.resetRanks();
  return sam().findFightCard(tapped, reset(hand), reset(table));
}

GMSamCardList GMSamHandPicker::findAutoCards(const GMSamCardList& selection, const GMSamCardList& hand) const {
  return sam().findAutoCards(reset(selection), {}, reset(hand));
}

GMSamCardList GMSamHandPicker::verifySelectedCard(const GMSamCardList& selection) const {
  return sam().verifySelectedCard(reset(selection), {});
}

// After the reset a lone ace is 14 and snaps, a lone 2 is 15 and does not.
bool GMSamHandPicker::snapsAgainst(const GMSamCardList& tableSet) const {
  if (tableSet.size() != 1) return false;
  GMSamCardValue card = tableSet.front();
  card.resetRanks();
  return card.rank != kTwoHigh;
}
