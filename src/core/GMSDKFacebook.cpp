#include "core/GMSDKFacebook.h"

#include "core/GMEngine.h"
#include "platform/sdk/SocialLoginKit.h"

void GMSDKFacebook::initKit() {
  if (!GMEngine::getInstance()->isEnableFaceBookSDK()) return;
  platform::SocialLoginKit::getInstance().init();
}
