/*
 * Checks how text is cleaned, measured and split into lines with a real font. Expected widths come
 * from measuring with that same font instead of fixed pixel numbers, and split lines are joined
 * again to prove that no text was lost.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/FontCache.h"

namespace engine {
namespace {

const std::string kFont = std::string(GM_TEST_RESOURCES) + "/fonts/Roboto-Regular.ttf";

TEST(TextLayout, SanitizeDropsBrokenSequencesAndKeepsVietnamese) {
  const std::string viet = "Tiếng Việt: ằ ẳ ẵ ặ ờ ở ỡ ợ ự đ Đ";
  EXPECT_EQ(TextLayout::sanitizeUtf8(viet), viet);
  // "Việt" cut inside its three-byte "ệ", a stray continuation byte, an overlong slash, a
  // surrogate, carriage returns and tabs.
  const std::string cut = viet.substr(0, 11);
  // The first 11 bytes end with one byte of the three-byte letter, which is dropped whole.
  EXPECT_EQ(TextLayout::sanitizeUtf8(cut), "Tiếng Vi");
  // The literal is split because a hex escape would otherwise swallow the following b, c or d as
  // another digit. The tab becomes a space and the carriage return vanishes.
  EXPECT_EQ(TextLayout::sanitizeUtf8("a\x80" "b\xC0\xAF" "c\xED\xA0\x80" "d\r\te"), "abcd e");
  EXPECT_EQ(TextLayout::sanitizeUtf8("\xF0\x9F\x98"), "");
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWordsBetweenCharacters) {
  TTF_Font* font = FontCache::instance().font(kFont, 30);
  ASSERT_NE(font, nullptr);
  const std::string text = "Chúc mừng bạn đã thắng ván này";
  int whole = TextLayout::measure(font, text);
  // Guards the test below: text narrower than 200 would never need to wrap.
  ASSERT_GT(whole, 200);

  // A width of 0 turns wrapping off.
  auto one = TextLayout::wrap(font, text, 0);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].width, whole);

  auto lines = TextLayout::wrap(font, text, 200);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (auto& line : lines) {
    EXPECT_LE(line.width, 200) << line.text;
    EXPECT_EQ(line.width, TextLayout::measure(font, line.text));
    // Wrapping drops the space at each break, so one is put back here.
    joined += (joined.empty() ? "" : " ") + line.text;
  }
  EXPECT_EQ(joined, text);

  // A word wider than the width is broken, never inside a character nor before its combining
  // mark ("e" + combining circumflex + combining dot below).
  const std::string word = "nghie\xCC\x82\xCC\xA3ngnghie\xCC\x82\xCC\xA3ngnghie\xCC\x82\xCC\xA3ng";
  auto broken = TextLayout::wrap(font, word, 60);
  ASSERT_GE(broken.size(), 2u);
  std::string rejoined;
  for (auto& line : broken) {
    EXPECT_EQ(TextLayout::sanitizeUtf8(line.text), line.text);
    // Both combining marks in the word begin with byte 0xCC.
    EXPECT_NE(static_cast<unsigned char>(line.text[0]), 0xCC) << "line starts with a mark";
    rejoined += line.text;
  }
  EXPECT_EQ(rejoined, word);

  // Newlines split even without a width limit, and the blank line is kept as an empty entry.
  auto paragraphs = TextLayout::wrap(font, "một\n\nhai", 0);
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs[1].text, "");
  EXPECT_EQ(paragraphs[1].width, 0);
}

TEST(TextLayout, PrecomposedAndCombiningVietnameseMeasureAlike) {
  TTF_Font* font = FontCache::instance().font(kFont, 30);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(TextLayout::measure(font, "Việt"), TextLayout::measure(font, "Vie\xCC\xA3\xCC\x82t"));
  EXPECT_EQ(FontCache::instance().font("/no/such/font.ttf", 30), nullptr);
}

}  // namespace
}  // namespace engine
