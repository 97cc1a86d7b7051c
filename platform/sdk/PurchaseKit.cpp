/*
 * Keeps one process-wide purchase kit: the installed pointer when set, else a desktop kit made on
 * the first call.
 */
#include "platform/sdk/PurchaseKit.h"

#include "platform/sdk/DesktopPurchaseKit.h"

namespace platform {

namespace {
PurchaseKit* g_installed = nullptr;
}  // namespace

PurchaseKit& PurchaseKit::getInstance() {
  static DesktopPurchaseKit desktop;
  return g_installed ? *g_installed : desktop;
}

void PurchaseKit::setInstance(PurchaseKit* kit) { g_installed = kit; }

}  // namespace platform
