#pragma once

namespace baccarat {

// What the table view reports back to its scene: the player's touches, already checked against
// the view's own state (betting open, a chip chosen, not the banker).
class Handler {
 public:
  virtual void handleBet(int door, double amount) = 0;
  virtual void handleRegisterHost() = 0;
  virtual void handleResignHost() = 0;
  virtual void handleBackToLobby() = 0;
  virtual void handleOpenChatPopup() = 0;
  virtual void handleOpenSetting() = 0;
  virtual void handleCancelBet() = 0;
  virtual void handleDoubleBet() = 0;
  virtual void handleBetAgain() = 0;
  virtual void handleBetAgainX2() = 0;
  virtual void handleInvite() = 0;
  virtual void handleUserInfo(double userId) = 0;

 protected:
  ~Handler() = default;
};

}  // namespace baccarat
