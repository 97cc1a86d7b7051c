#pragma once

// The Sam hand's picker: the Tien Len picker's tap and check with the Sam engine's answers. Sam
// cards rest on the Sam high scale, and every list goes back to it before the engine is asked,
// since an earlier question may have left a copy on another scale. A single 2 on the table does
// not make a tap snap (nothing but a four or a higher 2 beats it).

#include "games/tienlen_sam/GMHandPicker.h"

class GMSamHandPicker : public GMHandPicker {
 public:
  GMSamCardList sorted(const GMSamCardList& list) const override;
  bool isValidLead(const GMSamCardList& selection) const override;
  bool isValidFight(const GMSamCardList& selection, const GMSamCardList& table) const override;
  GMSamCardList findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                              const GMSamCardList& table) const override;
  GMSamCardList findAutoCards(const GMSamCardList& selection, const GMSamCardList& hand) const override;
  GMSamCardList verifySelectedCard(const GMSamCardList& selection) const override;
  bool snapsAgainst(const GMSamCardList& tableSet) const override;

  // The list with every card back on the Sam high scale.
  static GMSamCardList reset(GMSamCardList list);
};
