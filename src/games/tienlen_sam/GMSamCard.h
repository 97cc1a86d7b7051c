#pragma once

// The card sprite of Tien Len and Sam: the table card sprite plus the numbers the rules engines
// compare (rank on the scale last applied, suit number, server id) and two flags, dimmed and
// selected. Lists of these sprites are handed to the engines as their values, and results map
// back to the sprites by id.

#include "games/tienlen_sam/GMSamCardValue.h"
#include "table/GMCard.h"

class GMSamCard : public GMCard, public GMSamCardValue {
 public:
  static GMSamCard* create();
  bool init() override;

  virtual bool getIsDim() const { return isDim_; }
  virtual void setIsDim(bool dim) { isDim_ = dim; }
  virtual bool getClicked() const { return clicked_; }
  virtual void setClicked(bool clicked) { clicked_ = clicked; }
  // Back shown, marks cleared, deselected; the rules numbers stay, so the card keeps its id.
  virtual void reset();

  // Greys the card out and marks it dimmed.
  void setDimCard(bool dim);
  // Face up, Tien Len scale, suits 0..3.
  void setIndexTL(int id);
  // Back shown, Tien Len scale, suits 1..4.
  void setIndexHidenTL(int id);
  // Back shown, Sam high scale, suits 1..4.
  void setIndexHidenSam(int id);

  const GMSamCardValue& values() const { return *this; }

 protected:
  GMSamCard() = default;

 private:
  bool isDim_ = false;
  bool clicked_ = false;
};
