/*
 * Picks the process-wide push kit at each call, so a reference taken before setInstance still
 * means the earlier kit.
 */
#include "platform/sdk/PushKit.h"

#include "platform/sdk/DesktopPushKit.h"

namespace platform {

namespace {
PushKit* g_installed = nullptr;
}  // namespace

PushKit& PushKit::getInstance() {
  static DesktopPushKit desktop;
  return g_installed ? *g_installed : desktop;
}

void PushKit::setInstance(PushKit* kit) { g_installed = kit; }

}  // namespace platform
