#include "core/GMSDKOnesignal.h"

#include "core/GMEngine.h"

void GMSDKOnesignal::initKit() {
  if (!GMEngine::getInstance()->isEnableFaceBookSDK()) return;
  platform::PushKit& kit = platform::PushKit::getInstance();
  kit.setListener(this);
  kit.init();
  kit.setLogLevel(platform::PushKit::LogLevel::None);
  kit.setSubscription(true);
  kit.idsAvailable();
  kit.setInFocusDisplayNotification(true);
}
