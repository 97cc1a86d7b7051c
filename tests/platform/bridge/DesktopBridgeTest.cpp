/*
 * Checks the desktop side of the platform bridge without starting a program or touching the user's
 * settings. A launcher installed by the fixture records each argument list in place of running it,
 * and stored values go to a scratch folder. Calls that have no desktop counterpart are kept by the
 * bridge as a list of names and text arguments, which a test can compare whole. The last test
 * swaps the global bridge for a recording one.
 */
#include "platform/bridge/DesktopBridge.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "platform/bridge/RecordingBridge.h"
#include "tests/support/ScratchFolder.h"

namespace platform {
namespace {

class DesktopBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    engine::FileUtils::getInstance()->setWritablePath(scratch.path());
    // Dropped after the path has changed, so that the next use creates the settings anew for the
    // scratch folder.
    engine::UserDefault::destroyInstance();
    bridge.setLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->reset();
    engine::setLogEcho(true);
  }
  ScratchFolder scratch;
  DesktopBridge bridge;
  std::vector<std::vector<std::string>> launched;
};

TEST_F(DesktopBridgeTest, OpensOnlyWebURLsAndPassesThemAsOneArgument) {
  // Quotes, a semicolon and $(...) would all mean something to a shell. They have to arrive
  // unchanged in one argument after "xdg-open".
  const std::string tricky = "https://example.com/update?a=1&b=$(reboot);x='y' \"z\"";
  EXPECT_TRUE(bridge.openURL(tricky));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(bridge.openURL("HTTP://example.com/"));
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));

  // Local paths, other schemes, an empty string and text that would read as a command-line option
  // are all turned down.
  for (const char* refused : {"file:///etc/passwd", "/usr/bin/xterm", "-x", "javascript:alert(1)",
                              "ftp://example.com/", "", "smb://host/share"}) {
    EXPECT_FALSE(bridge.openURL(refused)) << refused;
  }
  // A web scheme is not enough: a line break inside the address refuses it too.
  EXPECT_FALSE(bridge.openURL(std::string("http://a\nb")));
  // Still the two launches from above, so no refused address reached the launcher.
  EXPECT_EQ(launched.size(), 2u);

  bridge.setLauncher([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(bridge.openURL("https://example.com/"));  // nothing could be started
}

TEST_F(DesktopBridgeTest, TheDeviceIdIsMadeOnceAndSurvivesARestart) {
  std::string id = bridge.getDeviceID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(bridge.getDeviceID(), id);
  engine::UserDefault::destroyInstance();  // a restarted program
  // A second bridge has no id in memory, so an equal answer must come from the stored settings.
  DesktopBridge restarted;
  EXPECT_EQ(restarted.getDeviceID(), id);
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(DesktopBridge::kDeviceIdKey), id);
}

TEST_F(DesktopBridgeTest, CallsWithoutADesktopMeaningAreRecorded) {
  std::string shown;
  bridge.setMessageHandler([&](const std::string& text) { shown = text; });
  bridge.vibrate(200);
  bridge.sendSMS("8079", "NAP 123");
  bridge.callNumber("19001234");
  bridge.displayMessageNatives("Xin chào");
  bridge.logPurchase(20000);
  bridge.moreGame();
  bridge.tryRateApp();
  EXPECT_FALSE(bridge.isEnableFaceBookSDK());
  EXPECT_EQ(shown, "Xin chào");
  // Numbers are recorded as text and calls in the order made. The query for the SDK and the
  // setting of the handler leave no entry.
  std::vector<BridgeCall> expected = {{"vibrate", {"200"}},
                                      {"sendSMS", {"8079", "NAP 123"}},
                                      {"callNumber", {"19001234"}},
                                      {"displayMessageNatives", {"Xin chào"}},
                                      {"logPurchase", {"20000"}},
                                      {"moreGame", {}},
                                      {"tryRateApp", {}}};
  EXPECT_EQ(bridge.calls(), expected);
  bridge.tryIsInternetConnection();  // answers from the interfaces; no traffic, no crash
}

TEST(Bridge, ATestInstallsARecordingBridge) {
  RecordingBridge fake;
  fake.online = true;
  fake.deviceId = "device-1";
  Bridge::setInstance(&fake);
  EXPECT_TRUE(Bridge::getInstance().tryIsInternetConnection());
  EXPECT_EQ(Bridge::getInstance().getDeviceID(), "device-1");
  Bridge::getInstance().vibrate(200);
  EXPECT_EQ(fake.count("vibrate"), 1u);
  EXPECT_EQ(fake.calls().back(), (BridgeCall{"vibrate", {"200"}}));
  // Null brings the desktop bridge back. It has to happen before the fake, a local whose address
  // was installed, goes out of scope.
  Bridge::setInstance(nullptr);
  EXPECT_NE(dynamic_cast<DesktopBridge*>(&Bridge::getInstance()), nullptr);
}

}  // namespace
}  // namespace platform
