/*
 * Checks the settings store, both as separate instances on a scratch file and as the shared
 * instance in the writable folder. Setters change the store, flush() puts it on disk, and opening
 * another UserDefault on the same file plays the part of a restart. A damaged file counts as no
 * settings at all, and each flush replaces the file completely.
 */
#include "engine/storage/UserDefault.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

class UserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override { setLogEcho(false); }
  void TearDown() override {
    // The shared store and the file paths last for the whole process, so without these resets a
    // later test would find this one's state.
    UserDefault::destroyInstance();
    FileUtils::getInstance()->reset();
    setLogEcho(true);
  }
  ScratchFolder scratch;
  // Built from `scratch`, so it must stay declared below it; members are initialised in order of
  // declaration.
  std::string file = scratch.path() + "UserDefault.xml";
};

TEST_F(UserDefaultTest, MissingKeysGiveTheCallersDefault) {
  UserDefault settings(file);
  EXPECT_EQ(settings.getStringForKey("username"), "");
  EXPECT_EQ(settings.getStringForKey("username", "guest"), "guest");
  EXPECT_TRUE(settings.getBoolForKey("vibrate", true));
  EXPECT_FALSE(settings.getBoolForKey("kAutoReady", false));
  // Asking with a default does not store it: the same key gives 0 here and 7 next.
  EXPECT_EQ(settings.getIntegerForKey("RoomID_xu"), 0);
  EXPECT_EQ(settings.getIntegerForKey("RoomID_xu", 7), 7);
  EXPECT_DOUBLE_EQ(settings.getDoubleForKey("x", 2.5), 2.5);
}

TEST_F(UserDefaultTest, SettingsSurviveARestart) {
  // The literal is split after \x01 because the b would otherwise be read as another hex digit.
  // Its 10 bytes, a zero byte and a final space make 12, including control bytes that XML 1.0 text
  // cannot carry raw.
  const std::string awkward = std::string("a\x01" "b\nc\r\n d ", 10) + std::string(1, '\0') + " ";
  {
    // The inner scope ends this store before the next one opens, so the values below come from the
    // file.
    UserDefault settings(file);
    settings.setStringForKey("username", "Người chơi");
    settings.setBoolForKey("sound_enable", false);
    settings.setIntegerForKey("RoomID_xeng", -42);
    settings.setDoubleForKey("ratio", 0.1);
    settings.setStringForKey("saveHostHttp", awkward);
    settings.setStringForKey("password", "legacy");
    // Set and deleted ahead of the same flush, so the key must not turn up after the restart.
    settings.deleteValueForKey("password");
    ASSERT_TRUE(settings.flush());
  }
  UserDefault restarted(file);
  EXPECT_EQ(restarted.getStringForKey("username"), "Người chơi");
  EXPECT_FALSE(restarted.getBoolForKey("sound_enable", true));
  EXPECT_EQ(restarted.getIntegerForKey("RoomID_xeng"), -42);
  // Compared exactly: 0.1 has no finite binary form and returns equal only if enough digits were
  // written.
  EXPECT_EQ(restarted.getDoubleForKey("ratio"), 0.1);
  EXPECT_EQ(restarted.getStringForKey("saveHostHttp"), awkward);
  EXPECT_FALSE(restarted.isKeyPresent("password"));
}

TEST_F(UserDefaultTest, TheSharedStoreLivesInTheWritableFolder) {
  // Has to come before the first getInstance(), so that the shared store opens in this folder.
  FileUtils::getInstance()->setWritablePath(scratch.path() + "data");
  UserDefault::getInstance()->setStringForKey("server_version", "12");
  UserDefault::getInstance()->flush();
  EXPECT_TRUE(std::filesystem::exists(scratch.path() + "data/UserDefault.xml"));
  // Makes the next getInstance() build a new store, which has to read the file.
  UserDefault::destroyInstance();
  EXPECT_EQ(UserDefault::getInstance()->getStringForKey("server_version"), "12");
}

TEST_F(UserDefaultTest, AFileCutShortReadsAsDefaults) {
  {
    UserDefault settings(file);
    settings.setStringForKey("username", "alice");
    // Stored as false and later asked for with default true, so any value saved from a cut file
    // would show.
    settings.setBoolForKey("invite_enable", false);
    settings.flush();
  }
  std::string whole = readAll(file);
  // Even with only the last three bytes gone, nothing from the file may be used; a partly read
  // store would mix old settings with defaults.
  for (size_t cut : {size_t{0}, size_t{10}, whole.size() / 2, whole.size() - 3}) {
    SCOPED_TRACE(cut);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
    LogCapture capture;
    UserDefault settings(file);
    EXPECT_EQ(settings.getStringForKey("username", "none"), "none");
    EXPECT_TRUE(settings.getBoolForKey("invite_enable", true));
    // An empty file also gives defaults, but no log line is demanded for it.
    if (cut > 0) {
      EXPECT_TRUE(capture.contains("starting from defaults"));
    }
  }
  // A store on a broken file writes a whole new one on its next flush.
  {
    UserDefault settings(file);
    settings.setStringForKey("username", "bob");
    settings.flush();
  }
  EXPECT_EQ(UserDefault(file).getStringForKey("username"), "bob");
}

TEST_F(UserDefaultTest, FlushReplacesTheFileWhole) {
  UserDefault settings(file);
  settings.setStringForKey("a", "1");
  settings.flush();
  std::string before = readAll(file);
  settings.setStringForKey("b", std::string(100000, 'x'));
  settings.flush();
  EXPECT_NE(readAll(file), before);
  // Only the file itself is left in the folder: the temporary was renamed over it.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(scratch.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace engine
