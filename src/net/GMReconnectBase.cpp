#include "net/GMReconnectBase.h"

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "net/GMSendData.h"

GMReconnectBase::GMReconnectBase() : TimeEnterBackground(GMCommon::getInstance()->getCurrentTimeMillisecs()) {}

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
