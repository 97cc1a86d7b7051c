/*
 * Posts scripted push events; the ids are read when the event runs, the notification text is
 * copied at the call.
 */
#include "platform/sdk/FakePushKit.h"

namespace platform {

void FakePushKit::idsAvailable() {
  record("idsAvailable");
  poster_.post([this] {
    if (listener_) listener_->onIdsAvailable(true, userId, pushToken);
  });
}

void FakePushKit::deliverNotification(const std::string& json) {
  poster_.post([this, json] {
    if (listener_) listener_->onNotificationReceived(json);
  });
}

}  // namespace platform
