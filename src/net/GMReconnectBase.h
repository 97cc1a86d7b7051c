#pragma once

#include "core/Singleton.h"

// The reconnect policy of the main connection: up to three attempts after a loss (the reconnect
// layer paces them 12 s apart), none once the link has been silent for more than 480 s (the
// sign-in counts as expired), and the game-server login sent on every successful connect. A link
// that breaks again soon after connecting makes the next connect wait, longer each time up to a
// ceiling, so a server that fails every login is not hammered.
class GMReconnectBase : public Singleton<GMReconnectBase> {
 public:
  static constexpr long kExpireMillis = 480000;
  static constexpr int kMaxAttempts = 2;  // counted before the next loss gives up
  // A link up for less than this broke "soon"; one that stayed up clears the back-off.
  static constexpr long kSteadyMillis = 10000;
  // The wait after the first quick break, doubled after each further one, never above the ceiling.
  static constexpr long kBackoffFirstMillis = 1000;
  static constexpr long kBackoffCeilingMillis = 60000;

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
  // Forgets the links that broke soon: once the policy gives up, the next sign-in starts afresh.
  void resetBackoff();

 private:
  friend class Singleton<GMReconnectBase>;
  GMReconnectBase();

  // Milliseconds from one 32-bit reading to a later one, negative when the clock went back.
  static long millisBetween(long earlier, long later);
  // The seconds the next connect waits: none unless recent links broke soon after connecting.
  float backoffSeconds(long now);

  bool Reconnecting = false;
  int attempts = 0;
  long TimeEnterBackground = 0;
  bool linkUp = false;
  long connectedAt = 0;
  int quickBreaks = 0;
  long backoffUntil = 0;
};
