#pragma once

#include <string>

#include "platform/credentials/CredentialStore.h"

namespace platform {

// The desktop's Secret Service (GNOME Keyring, KWallet's bridge, KeePassXC) through libsecret.
// Whether one answers is asked once, with a short time-out, so a desktop without one never stalls
// the screen; when none answers, every call is a no-op and nothing is written anywhere.
class SecretServiceStore : public CredentialStore {
 public:
  bool isAvailable() override;
  std::string getPassword(const std::string& user) override;
  bool setPassword(const std::string& user, const std::string& password) override;
  void clearPassword(const std::string& user) override;

 private:
  enum class Probe { Unknown, Yes, No };
  Probe probe_ = Probe::Unknown;
};

}  // namespace platform
