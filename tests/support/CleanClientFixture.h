#pragma once

// What every client test starts from: a harness on the virtual clock, an empty scratch folder named
// after the test, settings under it, an empty message queue and recording stand-ins for the bridge
// and the credential store. The fixtures built on it choose the resources and what else is reset.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/GMAppHooks.h"
#include "app/GMGameRegistry.h"
#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Harness.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "platform/bridge/RecordingBridge.h"
#include "platform/credentials/MemoryCredentialStore.h"

class CleanClientFixture : public ::testing::Test {
 protected:
  // resourceRoot empty: the scratch folder itself holds the resources. writableFolder empty: settings
  // go straight into the scratch folder.
  void setUpClient(const std::string& prefix, const std::string& resourceRoot, const std::string& writableFolder = "") {
    engine::setLogEcho(false);
    harness_ = std::make_unique<engine::Harness>();
    root_ = std::filesystem::temp_directory_path() /
            (prefix + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    const std::filesystem::path writable = writableFolder.empty() ? root_ : root_ / writableFolder;
    std::filesystem::create_directories(writable);
    engine::FileUtils::getInstance()->setResourceRoot(resourceRoot.empty() ? root_.string() : resourceRoot);
    engine::FileUtils::getInstance()->setWritablePath(writable.string() + "/");
    engine::UserDefault::destroyInstance();
    platform::Bridge::setInstance(&bridge_);
    platform::CredentialStore::setInstance(&credentials_);
    drainQueue();
    // The screens plug in as at start-up.
    installAppHooks();
    registerGames();
  }

  // Called after the harness and anything still talking to it are gone.
  void tearDownClient() {
    drainQueue();
    platform::Bridge::setInstance(nullptr);
    platform::CredentialStore::setInstance(nullptr);
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->reset();
    std::filesystem::remove_all(root_);
  }

  static void drainQueue() {
    GMJsonMessage message;
    while (GMExtensionResponse::getInstance()->takeFront(message)) {
    }
  }

  // Steps frames for a while of real time, for things that must not happen.
  void stepFor(int millis) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    while (std::chrono::steady_clock::now() < end) {
      harness_->step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static std::string text(const std::string& key) { return GMCommon::getInstance()->getStringforKey(key); }

  std::unique_ptr<engine::Harness> harness_;
  std::filesystem::path root_;
  platform::RecordingBridge bridge_;
  platform::MemoryCredentialStore credentials_;
};
