/*
 * Checks that a text widget is sized by its string until a text area is set, and that the area
 * then decides which taps reach it.
 */
#include "engine/ui/Text.h"

#include "engine/testing/Texts.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using TextTest = UiFixture;

TEST_F(TextTest, TextSizesToItsTextOrItsAreaAndTakesATap) {
  auto* text = Text::create("Quên mật khẩu?", "fonts/Roboto-Regular.ttf", 24);
  ASSERT_NE(text, nullptr);
  // Kept as a baseline, since exact glyph widths depend on the font.
  Size own = text->getContentSize();
  EXPECT_GT(own.width, 50);
  EXPECT_GT(own.height, 10);
  EXPECT_EQ(Texts::textOf(text), "Quên mật khẩu?");

  text->setString("Quên mật khẩu? Bấm vào đây");
  EXPECT_GT(text->getContentSize().width, own.width);  // exact right after the change

  text->setTextAreaSize(Size(300, 120));
  text->setTextHorizontalAlignment(TextHAlignment::CENTER);
  text->setTextVerticalAlignment(TextVAlignment::CENTER);
  EXPECT_EQ(text->getContentSize(), Size(300, 120));
  EXPECT_EQ(text->getTextHorizontalAlignment(), TextHAlignment::CENTER);

  text->setPosition(640, 400);
  scene->addChild(text);
  int released = 0;
  text->setTouchEnabled(true);
  text->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) ++released;
  });
  // Centred on 640, 400, the 300 x 120 area covers x 490..790 and y 340..460: 780, 450 hits, while
  // 800, 400 below misses.
  harness.tap(640 + 140, 400 + 50);
  EXPECT_EQ(released, 1);
  harness.tap(640 + 160, 400);
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace engine::ui::test
