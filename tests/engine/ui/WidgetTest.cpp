/*
 * Checks what a widget's touch handling promises to subclasses, parents and callbacks. A subclass
 * can follow the finger through the touch positions and delta, a disabled parent silences the
 * button inside it, and a listener may remove its own widget in the middle of a tap. Touches go
 * through the harness to widgets placed in the running scene.
 */
#include "engine/ui/Widget.h"

#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// A draggable button as the mini-game launcher is: it follows the touch's delta and tells a drag
// from a tap by the distance from where the touch went down.
class DragButton : public Button {
 public:
  ENGINE_CREATE_FUNC(DragButton)
  void onTouchMoved(Touch* touch, Event* event) override {
    Button::onTouchMoved(touch, event);
    // Adding the delta keeps the button under the finger: from 100, 100 a move to 110, 105 adds
    // 10, 5.
    setPosition(getPosition() + getTouchDelta());
    // The distance is taken from the touch-down point, not the previous move, so many small moves
    // add up to a drag. Once set, the flag stays set even if the finger returns.
    if (getTouchMovePosition().distance(getTouchBeganPosition()) > 20) moving = true;
    EXPECT_EQ(getTouchPreviousPosition(), touch->getPreviousLocation());
  }
  bool moving = false;
};

using WidgetTest = UiFixture;

TEST_F(WidgetTest, SubclassesSeeTheTouchPositionsAndDelta) {
  frame("launcher.png", 80, 80);
  auto* button = DragButton::create();
  button->loadTextureNormal("launcher.png", TextureResType::PLIST);
  button->setPosition(100, 100);
  scene->addChild(button);

  harness.touchDown(100, 100);
  harness.touchMove(110, 105);
  EXPECT_EQ(button->getPosition(), Vec2(110, 105));
  EXPECT_FALSE(button->moving);  // 15 points is still a tap
  harness.touchMove(125, 100);
  EXPECT_TRUE(button->moving);
  EXPECT_EQ(button->getPosition(), Vec2(125, 100));
  EXPECT_EQ(button->getTouchBeganPosition(), Vec2(100, 100));
  harness.touchUp(125, 100);
  EXPECT_EQ(button->getTouchEndPosition(), Vec2(125, 100));
}

TEST_F(WidgetTest, ADisabledParentWidgetDisablesItsChildren) {
  frame("btn.png", 100, 40);
  auto* panel = Layout::create();
  panel->setContentSize(Size(400, 400));
  scene->addChild(panel);
  auto* button = Button::create("btn.png", "", "", TextureResType::PLIST);
  button->setPosition(200, 200);
  int clicks = 0;
  button->addClickEventListener([&](Ref*) { ++clicks; });
  panel->addChild(button);
  // This tap shows that the button does click, so the missing second click can only come from the
  // disabled panel.
  harness.tap(200, 200);
  panel->setEnabled(false);
  harness.tap(200, 200);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ACallbackMayRemoveTheWidget) {
  frame("btn.png", 100, 40);
  auto* button = Button::create("btn.png", "", "", TextureResType::PLIST);
  button->setPosition(200, 200);
  std::vector<int> seen;
  button->addTouchEventListener([&](Ref* sender, Widget::TouchEventType type) {
    seen.push_back(static_cast<int>(type));
    // The click listener has yet to run at this point, so the button must outlive its removal from
    // the scene.
    if (type == Widget::TouchEventType::ENDED) static_cast<Node*>(sender)->removeFromParent();
  });
  button->addClickEventListener([&](Ref*) { seen.push_back(9); });
  scene->addChild(button);
  harness.tap(200, 200);
  harness.step();  // the pool drains; nothing is left dangling
  // The click's 9 comes last: it is still delivered after the touch listener has removed the
  // button.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 9}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine::ui::test
