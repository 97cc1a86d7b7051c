/*
 * Keeps passwords in a map; turning availability off refuses new ones, while those already stored
 * can still be read and cleared.
 */
#include "platform/credentials/MemoryCredentialStore.h"

namespace platform {

std::string MemoryCredentialStore::getPassword(const std::string& user) {
  auto it = passwords_.find(user);
  return it == passwords_.end() ? "" : it->second;
}

bool MemoryCredentialStore::setPassword(const std::string& user, const std::string& password) {
  if (!available_) return false;
  passwords_[user] = password;
  return true;
}

}  // namespace platform
