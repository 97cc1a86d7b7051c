#pragma once

// The Sam hand: the Tien Len hand with ten cards spaced 95 apart from x 180, cards on the Sam
// high scale, the Sam engine's picker, taps blocked 1.5 s after a deal, and no free-play flag in
// a turn update. While the declaration window is open (`setIsBaoSam(true)`) a tap selects nothing.

#include <vector>

#include "games/tienlen_sam/GMCardInGameTLMN.h"

class GMCardInGame : public GMCardInGameTLMN {
 public:
  static GMCardInGame* create();

  using GMCardInGameTLMN::updateDataTurn;
  void updateDataTurn(double nextId, bool newRound, const std::vector<GMSamCardList>& tablePlays) {
    GMCardInGameTLMN::updateDataTurn(nextId, newRound, tablePlays, true);
  }

 protected:
  GMCardInGame() = default;

  float spacing() const override { return 95; }
  float leftEdge() const override { return 180; }
  float dealBlockSeconds() const override { return 1.5f; }
  void setPoolCard(GMSamCard* card, int id) override;
  std::unique_ptr<GMHandPicker> makePicker() const override;
};
