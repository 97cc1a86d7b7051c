/*
 * Hands out one process-wide credential store: the one installed through setInstance, or else a
 * Secret Service store built on the first call.
 */
#include "platform/credentials/CredentialStore.h"

#include "platform/credentials/SecretServiceStore.h"

namespace platform {

namespace {
CredentialStore* g_installed = nullptr;
}  // namespace

CredentialStore& CredentialStore::getInstance() {
  static SecretServiceStore desktop;
  return g_installed ? *g_installed : desktop;
}

void CredentialStore::setInstance(CredentialStore* store) { g_installed = store; }

}  // namespace platform
