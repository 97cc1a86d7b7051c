/*
 * Answers an ids request with a posted failure, to the listener set when it runs.
 */
#include "platform/sdk/DesktopPushKit.h"

#include "engine/base/Log.h"

namespace platform {

void DesktopPushKit::init() { engine::log("Push: %s", kNotAvailable); }

void DesktopPushKit::idsAvailable() {
  poster_.post([this] {
    if (listener_) listener_->onIdsAvailable(false, "", "");
  });
}

}  // namespace platform
