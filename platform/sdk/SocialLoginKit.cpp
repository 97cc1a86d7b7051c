/*
 * Hands out the installed kit, or else a desktop kit that the first getInstance() call builds and
 * keeps until exit.
 */
#include "platform/sdk/SocialLoginKit.h"

#include "platform/sdk/DesktopSocialLoginKit.h"

namespace platform {

namespace {
SocialLoginKit* g_installed = nullptr;
}  // namespace

SocialLoginKit& SocialLoginKit::getInstance() {
  static DesktopSocialLoginKit desktop;
  return g_installed ? *g_installed : desktop;
}

void SocialLoginKit::setInstance(SocialLoginKit* kit) { g_installed = kit; }

}  // namespace platform
