#pragma once

#include <string>

namespace platform {

// Where the remembered password lives: encrypted at rest under a key the operating system holds,
// never in the settings file. A store that cannot protect it (no key service) remembers nothing;
// the password then works for the running session only, as the caller keeps it.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // Whether a password set now would be remembered.
  virtual bool isAvailable() = 0;
  // The remembered password of `user`, "" when there is none.
  virtual std::string getPassword(const std::string& user) = 0;
  // True when remembered; false when the store cannot keep it (nothing is written then).
  virtual bool setPassword(const std::string& user, const std::string& password) = 0;
  virtual void clearPassword(const std::string& user) = 0;

  // The program's store: the Secret Service unless a test installed another.
  static CredentialStore& getInstance();
  // Installs `store` (not owned; null restores the default).
  static void setInstance(CredentialStore* store);
};

}  // namespace platform
