#pragma once

#include <map>
#include <string>

#include "platform/credentials/CredentialStore.h"

namespace platform {

// A store in memory for tests; can play an unavailable key service.
class MemoryCredentialStore : public CredentialStore {
 public:
  bool isAvailable() override { return available_; }
  std::string getPassword(const std::string& user) override;
  bool setPassword(const std::string& user, const std::string& password) override;
  void clearPassword(const std::string& user) override { passwords_.erase(user); }

  void setAvailable(bool available) { available_ = available; }
  size_t size() const { return passwords_.size(); }

 private:
  bool available_ = true;
  std::map<std::string, std::string> passwords_;
};

}  // namespace platform
