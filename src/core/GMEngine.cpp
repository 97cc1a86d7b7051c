#include "core/GMEngine.h"

#include "platform/bridge/Bridge.h"

bool GMEngine::isEnableFaceBookSDK() { return platform::Bridge::getInstance().isEnableFaceBookSDK(); }

void GMEngine::logPurchase(int amount) { platform::Bridge::getInstance().logPurchase(amount); }
