/*
 * Checks label sizes against the text engine itself and label drawing against canvas pixels.
 * Expected sizes come from the same FontCache font, measured by TextLayout and SDL_ttf, so no
 * glyph widths are written down here. Measuring tests read the content size straight after a
 * change, without drawing a frame, while drawing tests go through show and scan for lit pixels on
 * the black canvas. The bitmap font test brings its own sheet and metrics, which makes its sizes
 * exact numbers.
 */
#include "engine/render/Label.h"

#include <SDL2/SDL_ttf.h>

#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

const char* const kRegular = "fonts/Roboto-Regular.ttf";

class LabelTest : public RenderFixture {
 protected:
  // Resolves the path as a resource before asking the cache. The size has to equal the label's
  // own, or the expected measures belong to another font.
  TTF_Font* font(int size, const char* file = kRegular) {
    return FontCache::instance().font(FileUtils::getInstance()->fullPathForFilename(file), size);
  }
};

TEST_F(LabelTest, SizeIsExactRightAfterSetString) {
  Label* label = Label::createWithTTF("", kRegular, 30);
  ASSERT_NE(label, nullptr);
  // An empty string gives no size at all, not even the height of one line.
  EXPECT_EQ(label->getContentSize(), Size::ZERO);
  label->setString("1.000.000");
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font(30)));
  EXPECT_EQ(label->getContentSize(),
            Size(static_cast<float>(TextLayout::measure(font(30), "1.000.000")), lineHeight));
  EXPECT_EQ(label->getString(), "1.000.000");
  label->setString("1.000.000.000");
  EXPECT_GT(label->getContentSize().width,
            static_cast<float>(TextLayout::measure(font(30), "1.000.000")));
  // An outline grows the text by its width on every side.
  Size plain = label->getContentSize();
  label->enableOutline(Color4B::BLACK, 2);
  // Width 2 on both sides adds 4 to each dimension; disableEffect has to take exactly that away
  // again.
  EXPECT_EQ(label->getContentSize(), Size(plain.width + 4, plain.height + 4));
  label->disableEffect();
  EXPECT_EQ(label->getContentSize(), plain);
}

TEST_F(LabelTest, WrappedVietnameseLabelMeasuresTheSameEveryTime) {
  const std::string text =
      "Bạn đã hết lượt chơi miễn phí hôm nay. Hãy nạp thêm xu để tiếp tục tham gia các ván "
      "đấu hấp dẫn cùng bạn bè!";
  // A height of 0 leaves the box open downwards, so the label grows with its lines, while the
  // width of 400 fixes where they wrap.
  auto make = [&] { return Label::createWithTTF(text, kRegular, 26, Size(400, 0), TextHAlignment::CENTER); };
  Label* label = make();
  ASSERT_NE(label, nullptr);
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font(26)));
  const auto lines = TextLayout::wrap(font(26), text, 400);
  // Makes sure the text really wraps; with a single line the checks below would prove little.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(label->getStringNumLines(), static_cast<int>(lines.size()));
  // The content width is the box's 400, not that of the longest line, which getTextSize reports.
  EXPECT_EQ(label->getContentSize(), Size(400, lines.size() * lineHeight));
  EXPECT_EQ(make()->getContentSize(), label->getContentSize());
  EXPECT_LE(label->getTextSize().width, 400);

  // The same words typed with combining marks measure the same.
  const std::string combining =
      "Ba\xCC\xA3n \xC4\x91" "a\xCC\x83 he\xCC\x82\xCC\x81t lu\xCC\x9Bo\xCC\x9B\xCC\xA3t";
  Label* a = Label::createWithTTF("Bạn đã hết lượt", kRegular, 26);
  // Accents are separate characters here, following their base letters: the bytes differ from the
  // string above, yet the size must not.
  Label* b = Label::createWithTTF(combining, kRegular, 26);
  EXPECT_EQ(a->getContentSize(), b->getContentSize());

  // A name cut inside a character measures as the whole characters before the cut.
  Label* cut = Label::createWithTTF(std::string("Nguyễn").substr(0, 5), kRegular, 26);
  // The accented letter takes three bytes in UTF-8, so five bytes hold "Nguy" and the first byte
  // of the next character. Measuring drops that stray byte, while getString keeps it.
  Label* whole = Label::createWithTTF("Nguy", kRegular, 26);
  EXPECT_EQ(cut->getContentSize(), whole->getContentSize());
  EXPECT_EQ(cut->getString(), std::string("Nguyễn").substr(0, 5));  // read back as given
  show(cut);  // and it draws
}

TEST_F(LabelTest, BoxClampsAndAlignsTheText) {
  const std::string text = "một hai ba bốn năm sáu bảy tám chín mười một hai ba bốn năm sáu";
  Label* label = Label::createWithTTF(text, kRegular, 30, Size(200, 80), TextHAlignment::RIGHT,
                                      TextVAlignment::CENTER);
  ASSERT_NE(label, nullptr);
  // The box decides the content size even when the text is taller; getTextSize still reports the
  // full height of the lines.
  EXPECT_EQ(label->getContentSize(), Size(200, 80));
  EXPECT_GT(label->getTextSize().height, 80);  // more lines than the box holds

  // Drawn white on black, nothing leaves the box.
  label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  label->setPosition(500, 300);
  show(label);
  int inside = 0;
  // The scan reaches 20 pixels beyond the box on each side, so text spilling over an edge is
  // found.
  for (int y = 280; y < 400; ++y) {
    for (int x = 480; x < 720; ++x) {
      Pixel p = at(x, y);
      bool lit = p.r > 0;
      bool inBox = x >= 500 && x < 700 && y >= 300 && y < 380;
      if (lit && !inBox) ADD_FAILURE() << "text outside its box at " << x << "," << y;
      inside += lit && inBox;
      // One stray pixel is enough to report; going on would add a failure for each further one.
      if (lit && !inBox) return;
    }
  }
  // Without this a label that drew nothing would pass the scan.
  EXPECT_GT(inside, 100);

  // Centred lines sit in the middle of the width.
  Label* centred = Label::createWithTTF("ab", kRegular, 30, Size(300, 0), TextHAlignment::CENTER);
  centred->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  centred->setPosition(100, 100);
  // A new scene replaces the one before, so the right-aligned text is not part of the next scan.
  show(centred);
  // Starting values that no lit pixel leaves standing: maxX stays at -1 if nothing was drawn, and
  // the assertion below catches that.
  int minX = 10000, maxX = -1;
  for (int y = 100; y < 100 + static_cast<int>(centred->getContentSize().height); ++y)
    for (int x = 90; x < 420; ++x)
      if (at(x, y).r > 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  ASSERT_GE(maxX, 0);
  // The box runs from x 100 to 400, so its middle is 250. The 4 pixels allow for uneven space
  // beside the two letters.
  EXPECT_NEAR((minX + maxX) / 2.0, 250, 4);
}

TEST_F(LabelTest, TextColourAndNodeColourMultiply) {
  Label* label = Label::createWithTTF("IIIIIIIIII", kRegular, 40);
  label->setTextColor(Color4B(255, 255, 0, 255));
  label->setColor(Color3B(255, 0, 255));  // yellow x magenta = red
  label->setPosition(640, 400);
  show(label);
  bool red = false;
  // Letters made of upright strokes let a single row cross the text. Red may be a little dim, but
  // green and blue must be exactly 0, as each is 0 in one of the two colours.
  for (int x = 560; x < 720 && !red; ++x) {
    Pixel p = at(x, 400);
    red = p.r > 200 && p.g == 0 && p.b == 0;
  }
  EXPECT_TRUE(red);
  label->setTextColor(Color4B(255, 255, 255, 0));  // a transparent text colour hides it
  Screenshot::drawNow();
  for (int x = 560; x < 720; ++x) EXPECT_EQ(at(x, 400), kBlack) << x;
}

TEST_F(LabelTest, SystemFontsAndMissingFonts) {
  Label* byFile = Label::createWithSystemFont("Xin chào", "fonts/Roboto-Medium.ttf", 30);
  Label* byName = Label::createWithSystemFont("Xin chào", "Arial", 30);
  Label* regular = Label::createWithTTF("Xin chào", kRegular, 30);
  ASSERT_TRUE(byFile && byName && regular);
  EXPECT_EQ(byName->getContentSize(), regular->getContentSize());  // mapped to Roboto
  // A different size shows that the file named was used and not the fallback.
  EXPECT_NE(byFile->getContentSize(), regular->getContentSize());
  Label* missing = Label::createWithTTF("Xin chào", "fonts/NoSuchFont.ttf", 30);
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(logs_.contains("NoSuchFont.ttf"));
  EXPECT_EQ(missing->getContentSize(), regular->getContentSize());  // fell back to Roboto
}

TEST_F(LabelTest, BitmapFontLabelsMeasureAndDraw) {
  // Two glyphs: "1" 10 wide advancing 12, "0" 14 wide advancing 16, both 20 high.
  writePng("digits.png", 64, 32, {{0, 0, 10, 20, 255, 255, 255, 255}, {10, 0, 14, 20, 255, 255, 255, 255}});
  // The entry for 50 lies outside the 64-wide sheet and names page 7 of a one-page font, and the
  // last line is no entry at all; the rest must still load.
  writeFile("money.fnt",
            "info face=\"money\" size=20\n"
            "common lineHeight=24 base=20 scaleW=64 scaleH=32 pages=1\n"
            "page id=0 file=\"digits.png\"\n"
            "chars count=2\n"
            "char id=49 x=0 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12 page=0 chnl=0\n"
            "char id=48 x=10 y=0 width=14 height=20 xoffset=1 yoffset=2 xadvance=16 page=0 chnl=0\n"
            "char id=50 x=999 y=0 width=14 height=20 xoffset=1 yoffset=2 xadvance=16 page=7 chnl=0\n"
            "garbage line\n");
  Label* label = Label::createWithBMFont("money.fnt", "100");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isBitmapFont());
  // Advances are summed, not glyph widths, and the height is the font's lineHeight of 24, not the
  // glyphs' 20.
  EXPECT_EQ(label->getContentSize(), Size(12 + 16 + 16, 24));
  label->setString("1?2");  // unknown glyphs take no room
  EXPECT_EQ(label->getContentSize(), Size(12, 24));
  label->setString("10");
  label->setColor(Color3B(0, 255, 0));
  label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  label->setPosition(100, 100);
  show(label);
  EXPECT_EQ(at(105, 112), (Pixel{0, 255, 0, 255}));  // inside the "1"
  // The "1" ends at x 110, and the "0" starts at 100 + 12 + 1 = 113.
  EXPECT_EQ(at(111, 112), kBlack);                   // the gap before "0"
  // Unlike a missing TTF file, a missing bitmap font has no fallback, and neither has one without
  // glyphs.
  EXPECT_EQ(Label::createWithBMFont("absent.fnt", "1"), nullptr);
  writeFile("empty.fnt", "info face=\"x\"\n");
  EXPECT_EQ(Label::createWithBMFont("empty.fnt", "1"), nullptr);
}

}  // namespace
}  // namespace engine::test
