#include "net/GMReconnectBase.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "net/GMNetHooks.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"

GMReconnectBase::GMReconnectBase() : TimeEnterBackground(GMCommon::getInstance()->getCurrentTimeMillisecs()) {}

void GMReconnectBase::reconnectToServer() {
  SFSConnection::getInstance()->disconnectToServer();
  GMNetHooks& screen = GMNetHooks::get();
  // Nothing to reconnect for without a screen to report to, nor once the sign-in ended for good.
  if (!screen.screenMayReconnect || !screen.screenMayReconnect()) return;

  GMCommon* common = GMCommon::getInstance();
  const long now = common->getCurrentTimeMillisecs();
  // 32-bit readings: the difference is taken modulo 2^32 and read as signed, so the expiry holds
  // across the wrap and a clock set back a little is a short negative silence, not 49 days.
  if (millisBetween(TimeEnterBackground, now) > kExpireMillis) {
    resetBackoff();
    if (screen.showDialogSocketExpire) screen.showDialogSocketExpire();
    return;
  }
  TimeEnterBackground = now;
  if (attempts > kMaxAttempts) {
    resetBackoff();
    if (screen.showDialogDisconnect) screen.showDialogDisconnect();
    return;
  }
  engine::log("GMReconnectBase::reconnectToServer:: request");
  ++attempts;
  SFSConnection::getInstance()->connectToServer(common->serverHost.c_str(), common->serverPort,
                                                backoffSeconds(now));
  setReconnecting(true);
  if (screen.showDialogWaitingReconnect) screen.showDialogWaitingReconnect();
}

long GMReconnectBase::millisBetween(long earlier, long later) {
  return static_cast<int32_t>(engine::millisSince(static_cast<uint32_t>(earlier), static_cast<uint32_t>(later)));
}

float GMReconnectBase::backoffSeconds(long now) {
  // Only a break of a link that was up moves the back-off; the reconnect layer's further
  // attempts wait out what is left of it.
  if (linkUp) {
    linkUp = false;
    quickBreaks = millisBetween(connectedAt, now) < kSteadyMillis ? quickBreaks + 1 : 0;
    long wait = 0;
    if (quickBreaks > 0) {
      wait = kBackoffFirstMillis;
      for (int i = 1; i < quickBreaks && wait < kBackoffCeilingMillis; ++i) wait *= 2;
      wait = std::min(wait, kBackoffCeilingMillis);
    }
    backoffUntil = now + wait;
  }
  return std::max(0L, millisBetween(now, backoffUntil)) / 1000.f;
}

void GMReconnectBase::connectSuccess() {
  engine::log("GMReconnectBase::reconnectToServer:: success");
  linkUp = true;
  connectedAt = GMCommon::getInstance()->getCurrentTimeMillisecs();
  setReconnecting(false);
  // A copy: the login must carry one consistent name and token.
  GM_ME_Data me = GMCommon::getInstance()->meData;
  GMSendData::getInstance()->loginWithToken(me.userName, me.token);
  attempts = 0;
  reset();
}

void GMReconnectBase::reset() {
  attempts = 0;
  TimeEnterBackground = GMCommon::getInstance()->getCurrentTimeMillisecs();
}

void GMReconnectBase::resetBackoff() {
  linkUp = false;
  quickBreaks = 0;
  backoffUntil = GMCommon::getInstance()->getCurrentTimeMillisecs();
}
