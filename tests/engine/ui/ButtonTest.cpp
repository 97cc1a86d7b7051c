#include "engine/ui/Button.h"

#include <vector>

#include "engine/render/Label.h"
#include "engine/testing/Screenshot.h"
#include "engine/testing/Texts.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class ButtonTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    frame("btn.png", 100, 40, Color3B::RED);
    frame("btn_on.png", 100, 40, Color3B::GREEN);
    frame("btn_off.png", 100, 40, Color3B::BLUE);
    button = Button::create("btn.png", "btn_on.png", "btn_off.png", TextureResType::PLIST);
    button->setPosition(400, 300);  // covers 350..450 x 280..320
    button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { events.push_back(static_cast<int>(type)); });
    button->addClickEventListener([this](Ref*) { events.push_back(9); });
    scene->addChild(button);
  }
  Button* button = nullptr;
  std::vector<int> events;  // 0 began, 1 moved, 2 ended, 3 cancelled, 9 click
};

TEST_F(ButtonTest, ActsOnlyWhenReleasedOnIt) {
  EXPECT_EQ(button->getContentSize(), Size(100, 40));
  harness.tap(400, 300);
  EXPECT_EQ(events, (std::vector<int>{0, 2, 9}));

  events.clear();
  harness.touchDown(400, 300);
  EXPECT_EQ(button->shownPicture(), 1);  // pressed while held over it
  harness.touchMove(600, 300);
  EXPECT_EQ(button->shownPicture(), 0);  // slid off
  harness.touchUp(600, 300);
  EXPECT_EQ(events, (std::vector<int>{0, 1, 3}));

  // Slid off and back on again before the release: it acts.
  events.clear();
  harness.touchDown(400, 300);
  harness.touchMove(600, 300);
  harness.touchMove(440, 310);
  harness.touchUp(440, 310);
  EXPECT_EQ(events, (std::vector<int>{0, 1, 1, 2, 9}));

  // A touch that begins outside never reaches it.
  events.clear();
  harness.touchDown(600, 300);
  harness.touchMove(400, 300);
  harness.touchUp(400, 300);
  EXPECT_TRUE(events.empty());
}

TEST_F(ButtonTest, DisabledOrHiddenItIgnoresTouchesAndLetsThemThrough) {
  int beneath = 0;
  auto* under = Button::create("btn.png", "", "", TextureResType::PLIST);
  under->setPosition(400, 300);
  under->addClickEventListener([&](Ref*) { ++beneath; });
  scene->addChild(under, -1);

  button->setEnabled(false);
  EXPECT_EQ(button->shownPicture(), 2);
  harness.tap(400, 300);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(beneath, 1);

  button->setEnabled(true);
  button->setVisible(false);
  harness.tap(400, 300);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(beneath, 2);

  // Opacity is never consulted: a see-through button still takes the touch.
  button->setVisible(true);
  button->setOpacity(0);
  harness.tap(400, 300);
  EXPECT_EQ(events, (std::vector<int>{0, 2, 9}));
  EXPECT_EQ(beneath, 2);  // swallowed
}

TEST_F(ButtonTest, HitTestFollowsTheWorldTransform) {
  auto* parent = Node::create();
  parent->setPosition(640, 400);
  parent->setScale(2);
  parent->setRotation(90);
  scene->addChild(parent);
  auto* inner = Button::create("btn.png", "", "", TextureResType::PLIST);  // 100 x 40, centred
  int clicks = 0;
  inner->addClickEventListener([&](Ref*) { ++clicks; });
  parent->addChild(inner);
  // Turned a quarter clockwise and doubled: 80 wide, 200 high around (640, 400).
  harness.tap(640 + 35, 400 + 90);
  EXPECT_EQ(clicks, 1);
  harness.tap(640 + 90, 400);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NineSliceKeepsItsSizeAndTitleAndCaptionsAreChildren) {
  button->setScale9Enabled(true);
  button->setContentSize(Size(300, 80));
  EXPECT_EQ(button->getContentSize(), Size(300, 80));
  button->loadTextureNormal("btn_off.png", TextureResType::PLIST);
  EXPECT_EQ(button->getContentSize(), Size(300, 80));
  harness.tap(400 + 140, 300);  // inside the wider button only
  EXPECT_EQ(events, (std::vector<int>{0, 2, 9}));

  button->setTitleText("Chơi ngay");
  button->setTitleColor(Color3B::YELLOW);
  button->setTitleFontSize(30);
  button->setTitleOutline(Color4B::BLACK, 2);
  EXPECT_EQ(button->getTitleText(), "Chơi ngay");
  EXPECT_EQ(button->getTitleRenderer()->getPosition(), Vec2(150, 40));
  EXPECT_EQ(button->getTitleFontSize(), 30);
  EXPECT_EQ(Texts::textOf(button), "Chơi ngay");

  auto* caption = Label::createWithTTF("0", "fonts/Roboto-Regular.ttf", 20);
  button->addChild(caption, 2, 99);
  dynamic_cast<Label*>(button->getChildByTag(99))->setString("12");
  EXPECT_EQ(caption->getString(), "12");

  // Zoom while pressed, back after.
  button->setPressedActionEnabled(true);
  harness.touchDown(400, 300);
  EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.1f);
  harness.touchUp(400, 300);
  EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.0f);
}

TEST_F(ButtonTest, DrawsThePictureOfItsState) {
  ASSERT_NE(Screenshot::renderer(), nullptr);
  EXPECT_EQ(Screenshot::pixelAt(400, 300).r, 255);
  EXPECT_EQ(Screenshot::pixelAt(460, 300).r, 0);  // outside the button
  harness.touchDown(400, 300);
  EXPECT_EQ(Screenshot::pixelAt(400, 300).g, 255);
  harness.touchUp(400, 300);
  button->setEnabled(false);
  EXPECT_EQ(Screenshot::pixelAt(400, 300).b, 255);
  button->setEnabled(true);
  button->setOpacity(0);  // cascades to the pictures
  EXPECT_EQ(Screenshot::pixelAt(400, 300).r, 0);
}

TEST_F(ButtonTest, MissingFramesNeverCrash) {
  auto* blank = Button::create("nothing.png", "none.png", "", TextureResType::PLIST);
  ASSERT_NE(blank, nullptr);
  scene->addChild(blank);
  EXPECT_EQ(blank->getContentSize(), Size::ZERO);
  harness.step();
}

}  // namespace
}  // namespace engine::ui::test
