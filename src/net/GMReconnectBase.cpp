#include "net/GMReconnectBase.h"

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
  const int32_t silence =
      static_cast<int32_t>(engine::millisSince(static_cast<uint32_t>(TimeEnterBackground), static_cast<uint32_t>(now)));
  if (silence > kExpireMillis) {
    if (screen.showDialogSocketExpire) screen.showDialogSocketExpire();
    return;
  }
  TimeEnterBackground = now;
  if (attempts > kMaxAttempts) {
    if (screen.showDialogDisconnect) screen.showDialogDisconnect();
    return;
  }
  engine::log("GMReconnectBase::reconnectToServer:: request");
  ++attempts;
  SFSConnection::getInstance()->connectToServer(common->serverHost.c_str(), common->serverPort);
  setReconnecting(true);
  if (screen.showDialogWaitingReconnect) screen.showDialogWaitingReconnect();
}

void GMReconnectBase::connectSuccess() {
  engine::log("GMReconnectBase::reconnectToServer:: success");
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
