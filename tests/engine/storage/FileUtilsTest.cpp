/*
 * Checks how names turn into paths and how bytes and property lists reach the disk and return.
 * Each test points the shared FileUtils at a resource root and a writable folder inside its own
 * scratch folder, and TearDown() resets that instance because it outlives the test. Resources are
 * looked up through the search paths, while writes go below the writable folder.
 */
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

void writeFile(const std::string& path, const std::string& text) {
  // std::ofstream does not create missing folders, so they are made first.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // function returns.
  std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    files->setResourceRoot(scratch.path() + "res");
    files->setWritablePath(scratch.path() + "home/data");
  }
  void TearDown() override {
    files->reset();
    setLogEcho(true);
  }
  ScratchFolder scratch;
  FileUtils* files = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, FindsResourcesThroughSearchPathsInOrder) {
  writeFile(scratch.path() + "res/hd/a.png", "hd");
  writeFile(scratch.path() + "res/a.png", "root");
  writeFile(scratch.path() + "res/only_root.txt", "r");
  writeFile(scratch.path() + "abs/a.png", "abs");

  EXPECT_EQ(files->getStringFromFile("a.png"), "root");
  files->setSearchPaths({"hd"});
  EXPECT_EQ(files->getStringFromFile("a.png"), "hd");
  // The flag puts this folder ahead of "hd", and an absolute path is not joined to the resource
  // root.
  files->addSearchPath(scratch.path() + "abs", true);
  EXPECT_EQ(files->fullPathForFilename("a.png"), scratch.path() + "abs/a.png");
  // Neither search folder has this file, so the lookup falls through to the resource root, which
  // still counts although the list never named it.
  EXPECT_EQ(files->getStringFromFile("only_root.txt"), "r");
  EXPECT_TRUE(files->isFileExist("only_root.txt"));
  EXPECT_FALSE(files->isFileExist("nowhere.png"));
  EXPECT_EQ(files->fullPathForFilename("nowhere.png"), "");
  EXPECT_FALSE(files->isFileExist(""));
  // Starts with one byte, so the check below shows that a failed read empties the caller's buffer.
  std::vector<uint8_t> bytes{1};
  EXPECT_FALSE(files->getContents("nowhere.png", bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST_F(FileUtilsTest, WritesBytesBelowTheWritableFolder) {
  std::string writable = files->getWritablePath();
  // Set without a final slash but returned with one, so names can be appended directly.
  EXPECT_EQ(writable, scratch.path() + "home/data/");
  EXPECT_TRUE(std::filesystem::is_directory(writable));

  // Zeros and line-end bytes would be damaged by C string handling or text mode.
  std::vector<uint8_t> bytes{0, 255, 10, 13, 0, 'x'};
  ASSERT_TRUE(files->writeDataToFile(bytes, writable + "kakalot/icons/1.png"));
  EXPECT_TRUE(files->isWritableFileExist("kakalot/icons/1.png"));
  EXPECT_FALSE(files->isWritableFileExist("kakalot/icons/2.png"));
  EXPECT_EQ(files->getDataFromFile(writable + "kakalot/icons/1.png"), bytes);
  // No temporary is left beside the file.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(writable + "kakalot/icons")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(FileUtilsTest, WritableFolderFollowsXdgDataHome) {
  files->reset();
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied, because setenv() may invalidate the pointer that getenv() returned.
  std::string restore = saved ? saved : "";
  setenv("XDG_DATA_HOME", (scratch.path() + "xdg").c_str(), 1);
  // Comes after the change, so the folder is worked out from the new value.
  files->reset();
  EXPECT_EQ(files->getWritablePath(), scratch.path() + "xdg/gmclient/");
  // Unset and empty are different states, and later tests in this process should find the one that
  // was there.
  if (saved) {
    setenv("XDG_DATA_HOME", restore.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(FileUtilsTest, PropertyListsMissingOrBrokenReadEmptyWithALogLine) {
  // The text stops inside an open string element.
  writeFile(scratch.path() + "res/lang/broken.plist", "<plist><dict><key>a</key><string>x");
  LogCapture capture;
  EXPECT_TRUE(files->getValueMapFromFile("lang/missing.plist").empty());
  EXPECT_TRUE(capture.contains("lang/missing.plist"));
  EXPECT_TRUE(files->getValueMapFromFile("lang/broken.plist").empty());
  EXPECT_TRUE(capture.contains("broken.plist"));

  ValueMap map{{"b", 1}, {"a", "two"}, {"list", ValueVector{Value(1.5), Value(false)}}};
  std::string path = files->getWritablePath() + "conf/out.plist";
  ASSERT_TRUE(files->writeValueMapToFile(map, path));
  EXPECT_EQ(files->getValueMapFromFile(path), map);
  EXPECT_TRUE(files->getValueVectorFromFile(path).empty());  // a dict is not a list
}

}  // namespace
}  // namespace engine
