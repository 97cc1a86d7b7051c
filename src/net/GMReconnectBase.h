#pragma once

#include "core/Singleton.h"

// The reconnect policy of the main connection: up to three attempts after a loss (the reconnect
// layer paces them 12 s apart), none once the link has been silent for more than 480 s (the
// sign-in counts as expired), and the game-server login sent on every successful connect.
class GMReconnectBase : public Singleton<GMReconnectBase> {
 public:
  static constexpr long kExpireMillis = 480000;
  static constexpr int kMaxAttempts = 2;  // counted before the next loss gives up

  virtual bool getReconnecting() const { return Reconnecting; }
  virtual void setReconnecting(bool value) { Reconnecting = value; }
  // Wall-clock milliseconds (a 32-bit reading) of the last ping, attempt or successful connect.
  virtual long getTimeEnterBackground() const { return TimeEnterBackground; }
  virtual void setTimeEnterBackground(long value) { TimeEnterBackground = value; }

  // One attempt: drop the link, then report expiry, give up after three attempts, or connect to
  // the configured game server and show the reconnect layer.
  void reconnectToServer();
  // The main connection is up: send the game-server login.
  void connectSuccess();
  void reset();

 private:
  friend class Singleton<GMReconnectBase>;
  GMReconnectBase();

  bool Reconnecting = false;
  int attempts = 0;
  long TimeEnterBackground = 0;
};
