#include "core/GMSDKInapp.h"

#include "core/GMEngine.h"
#include "platform/sdk/PurchaseKit.h"

void GMSDKInapp::initKit() {
  if (!GMEngine::getInstance()->isEnableFaceBookSDK()) return;
  platform::PurchaseKit& kit = platform::PurchaseKit::getInstance();
  kit.init();
  kit.setReceiptVerification(true);
}
