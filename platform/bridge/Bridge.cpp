#include "platform/bridge/Bridge.h"

#include "platform/bridge/DesktopBridge.h"

namespace platform {

namespace {
Bridge* g_installed = nullptr;
}  // namespace

Bridge& Bridge::getInstance() {
  static DesktopBridge desktop;
  return g_installed ? *g_installed : desktop;
}

void Bridge::setInstance(Bridge* bridge) { g_installed = bridge; }

}  // namespace platform
