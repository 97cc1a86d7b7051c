/*
 * Checks how passwords are remembered when the desktop's secret service cannot be reached, and how
 * the in-memory store stands in for it. The first test redirects the environment, so that the
 * store finds no service and must fail without leaving a file behind. The second goes through the
 * global store, as a caller would, and puts the default back at the end.
 */
#include "platform/credentials/SecretServiceStore.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "tests/support/ScratchFolder.h"

namespace platform {
namespace {

// Points the session bus and every data folder at places where nothing answers, restoring them
// afterwards: the test must never touch the keyring of whoever runs it.
class NoSecretService {
 public:
  // The folder must end with a slash, because names such as "no-bus" are appended to it directly.
  explicit NoSecretService(const std::string& home) {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv may invalidate the pointer from getenv. An
      // unset variable is kept apart from an empty one, so the destructor can unset it again.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home + "no-bus").c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "config").c_str(), 1);
  }
  ~NoSecretService() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SecretServiceStore, WithoutASecretServiceNothingIsRememberedOrWritten) {
  engine::setLogEcho(false);
  ScratchFolder scratch;
  {
    // Declared before the store and so destroyed after it: the store spends its whole life in the
    // redirected environment.
    NoSecretService environment(scratch.path());
    SecretServiceStore store;
    EXPECT_FALSE(store.isAvailable());
    EXPECT_FALSE(store.setPassword("alice", "s3cret!"));
    EXPECT_EQ(store.getPassword("alice"), "");
    store.clearPassword("alice");
  }
  // Counts files and folders at any depth, so a fallback that wrote the password to disk would
  // show up here.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(scratch.path()), {}), 0);
  engine::setLogEcho(true);
}

TEST(MemoryCredentialStore, RemembersPerUserAndCanPlayAnAbsentService) {
  MemoryCredentialStore store;
  CredentialStore::setInstance(&store);
  CredentialStore& credentials = CredentialStore::getInstance();
  EXPECT_TRUE(credentials.setPassword("alice", "one"));
  EXPECT_TRUE(credentials.setPassword("bob", "two"));
  EXPECT_EQ(credentials.getPassword("alice"), "one");
  credentials.clearPassword("alice");
  EXPECT_EQ(credentials.getPassword("alice"), "");
  EXPECT_EQ(credentials.getPassword("bob"), "two");
  // From here the store acts like a missing service: saving reports false and reading gives an
  // empty string.
  store.setAvailable(false);
  EXPECT_FALSE(credentials.setPassword("carol", "three"));
  EXPECT_EQ(credentials.getPassword("carol"), "");
  CredentialStore::setInstance(nullptr);
  EXPECT_NE(dynamic_cast<SecretServiceStore*>(&CredentialStore::getInstance()), nullptr);
}

}  // namespace
}  // namespace platform
