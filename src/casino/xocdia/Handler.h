/*
 * Declares the calls through which the table's view passes the player's actions to its owner.
 * Calls go one way and return nothing, so results have to reach the view by another path.
 */
#pragma once

namespace xocdia {

// What the table view asks of its scene. Side 0 is even, side 1 odd.
class Handler {
 public:
  virtual void handleBet(int door, int amount) = 0;
  virtual void handleRegisterHost() = 0;
  virtual void handleResignHost() = 0;
  virtual void handleRefuseBet(int side) = 0;
  virtual void handleSellBet(int side) = 0;
  virtual void handleBuyBet(double amount) = 0;
  virtual void handleBackToLobby() = 0;
  virtual void handleOpenChatPopup() = 0;
  virtual void handleOpenSetting() = 0;
  virtual void handleInvite() = 0;
  virtual void handleUserInfo(double userId) = 0;
  virtual void handleCancelBet() = 0;
  virtual void handleDoubleBet() = 0;
  virtual void handleBetAgain() = 0;
  virtual void handleBetAgainX2() = 0;
  virtual void handleRequestListPlayer() = 0;

 protected:
  // Protected and non-virtual, so no one can delete an object through a Handler pointer.
  ~Handler() = default;
};

}  // namespace xocdia
