#pragma once

// A seat of the Sam table: the Tien Len seat with the declarer's mark ("sam_ic.png"), a count
// badge that jumps when shown or when the player is down to one card, end-of-hand and rejoin
// cards set from their id text, a slower deal, and the played cards of a watched hand rebuilt
// from the seat record.

#include "games/tienlen_sam/GMTLUser.h"

class GMSamUser : public GMTLUser {
 public:
  static GMSamUser* create();
  bool init() override;

  virtual bool getIsBaoSam() const { return isBaoSam_; }
  virtual void setIsBaoSam(bool declared) { isBaoSam_ = declared; }

  void resetCardEndGame() override;
  void showNumOfCardHand(bool show, const engine::Vec2& point) override;
  // The declarer's mark, and the declared flag with it.
  void showSam(bool show);
  // The warning jump of the count.
  void showBao(bool show);

  engine::Sprite* getSamMark() const { return samMark_; }

 protected:
  GMSamUser() = default;

  float dealStepForMe() const override { return 0.06f; }
  void setShownCard(GMSamCard* card, int id) override;
  void afterObserverReset() override;

 private:
  void jumpCount();

  engine::Sprite* samMark_ = nullptr;
  bool isBaoSam_ = false;
};
