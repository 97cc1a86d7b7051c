// The frame lists are hand-edited: a malformed line must stop the build with its place, never
// draw a wrong sheet.
#include "tools/sheetgen/Manifest.h"
#include "tools/sheetgen/Painter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// A file of this process alone: other builds may run the same tests at the same time.
std::filesystem::path scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid()) + ".txt");
}

// Returns an empty string when the manifest is accepted, so a comparison with an expected message
// then fails.
std::string errorOf(const std::string& text) {
  auto path = scratch("sheet_manifest_bad");
  // The stream is a temporary: it is flushed and closed at the end of this statement, before the
  // file is read.
  std::ofstream(path) << text;
  std::string error;
  try {
    sheetgen::readManifest(path.string());
  } catch (const std::exception& e) {
    error = e.what();
    // The path differs from process to process, so it is cut off: "x.txt:2: frame a.png listed
    // twice" leaves "2: frame a.png listed twice". With no colon to find, npos + 1 is 0 and the
    // whole message stays.
    error = error.substr(error.find(':', error.find(".txt")) + 1);  // from the line number on
  }
  std::filesystem::remove(path);
  return error;
}

}  // namespace

TEST(SheetManifest, ReadsFramesWithQuotedValuesAndDescriptions) {
  auto path = scratch("sheet_manifest_ok");
  std::ofstream(path) << "# a comment\n\n"
                         "btn.png 220x76 button color=f0a800 text=\"Đồng ý\" | yellow button\n"
                         "poker1.png 130x176 card rank=1 suit=s\n";
  sheetgen::Manifest m = sheetgen::readManifest(path.string());
  // A fatal check, because the lines below index frames 0 and 1.
  ASSERT_EQ(m.frames.size(), 2u);
  EXPECT_EQ(m.frames[0].name, "btn.png");
  EXPECT_EQ(m.frames[0].w, 220);
  EXPECT_EQ(m.frames[0].h, 76);
  EXPECT_EQ(m.frames[0].get("text"), "Đồng ý");
  EXPECT_EQ(m.frames[0].getHex("color", 0), 0xf0a800u);
  EXPECT_EQ(m.frames[0].description, "yellow button");
  EXPECT_EQ(m.frames[1].getInt("rank", 0), 1);
  EXPECT_EQ(m.frames[1].line, 4);
  std::filesystem::remove(path);
}

TEST(SheetManifest, RefusesMalformedLinesWithTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.png 10x10 panel\na.png 10x10 panel\n", "2: frame a.png listed twice"},
      {"a.png 10 panel\n", "1: bad size 10"},
      {"a.png 0x10 panel\n", "1: size out of range 0x10"},
      {"a.png 10x10\n", "1: expected: name WxH kind [key=value ...]"},
      {"a.png 10x10 panel color\n", "1: expected key=value, got color"},
      {"a.png 10x10 label text=\"open\n", "1: unclosed quote"},
  };
  for (auto [text, error] : cases) EXPECT_EQ(errorOf(text), error) << text;
}

TEST(SheetManifest, AnUnknownKindNamesItsFrame) {
  sheetgen::FrameSpec f;
  f.name = "odd.png";
  f.w = f.h = 8;
  f.kind = "hologram";
  // The directory does not exist, so the expected error has to come without any font file.
  sheetgen::Fonts fonts("/nonexistent");
  try {
    sheetgen::paintFrame(f, fonts);
    // Without this the test would pass if paintFrame accepted the kind.
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "frame odd.png: unknown kind hologram");
  }
}
