#include "engine/ui/ScrollView.h"

#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class ScrollViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view = ScrollView::create();
    view->setContentSize(Size(400, 300));
    view->setPosition(100, 100);  // the view covers 100..500 x 100..400
    view->setInnerContainerSize(Size(400, 900));
    scene->addChild(view);
  }
  ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndDragsWithinItsEnds) {
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));  // top of the content in view
  auto* child = Node::create();
  view->addChild(child, 0, 42);
  EXPECT_EQ(child->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildByTag(42), child);
  auto* named = Node::create();
  view->addChild(named, 0, "txt_money");
  EXPECT_EQ(view->getChildByName<Node>("txt_money"), named);

  harness.drag(Vec2(300, 200), Vec2(300, 350), 5);  // finger up: the content follows
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -450));
  harness.drag(Vec2(300, 150), Vec2(300, 390), 5);
  harness.drag(Vec2(300, 150), Vec2(300, 390), 5);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));  // no bounce: stops at the end
  harness.drag(Vec2(300, 350), Vec2(250, 200), 5);  // sideways part ignored when vertical
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -150));

  view->jumpToTop();
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
  view->jumpToBottom();
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, BouncesBackAfterADragPastTheEnd) {
  view->setBounceEnabled(true);
  harness.touchDown(300, 200);
  harness.touchMove(300, 150);  // down past the top end by 50: half of it shows
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -625));
  harness.touchUp(300, 150);
  EXPECT_TRUE(view->isAutoScrolling());
  harness.advance(ScrollView::kBounceBackTime + 0.05);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, AFlickCarriesOnAndASlowDragDoesNot) {
  // 60 points a frame for 3 frames: 3600 points a second.
  harness.drag(Vec2(300, 150), Vec2(300, 330), 3, true);
  float released = view->getInnerContainerPosition().y;
  EXPECT_EQ(released, -600 + 180);
  harness.advance(1.0);
  EXPECT_EQ(view->getInnerContainerPosition().y, 0);  // carried on to the end (clamped there)

  view->jumpToTop();
  harness.drag(Vec2(300, 150), Vec2(300, 180), 10, true);  // 3 points a frame
  harness.advance(1.0);
  EXPECT_EQ(view->getInnerContainerPosition().y, -600 + 30);

  // Held still after the flick: nothing carries on.
  view->jumpToTop();
  harness.touchDown(300, 150);
  for (int i = 1; i <= 3; ++i) {
    harness.touchMove(300, 150 + 60 * i);
    harness.step();
  }
  harness.advance(0.5);
  harness.touchUp(300, 330);
  harness.advance(1.0);
  EXPECT_EQ(view->getInnerContainerPosition().y, -600 + 180);

  view->setInertiaScrollEnabled(false);
  view->jumpToTop();
  harness.drag(Vec2(300, 150), Vec2(300, 330), 3, true);
  harness.advance(1.0);
  EXPECT_EQ(view->getInnerContainerPosition().y, -600 + 180);
}

TEST_F(ScrollViewTest, ScrollsToAnEndInTheTimeGiven) {
  view->setDirection(ScrollView::Direction::HORIZONTAL);
  view->setInnerContainerSize(Size(1000, 300));
  view->jumpToLeft();
  std::vector<ScrollView::EventType> events;
  view->addEventListener([&](Ref*, ScrollView::EventType type) { events.push_back(type); });
  view->scrollToRight(0.3f, true);
  harness.advance(0.15);
  float midway = view->getInnerContainerPosition().x;
  EXPECT_LT(midway, 0);
  EXPECT_GT(midway, -600);
  harness.advance(0.2);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-600, 0));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
}

TEST_F(ScrollViewTest, ADragStartingOnAButtonScrollsAndNeverClicks) {
  frame("row.png", 300, 60);
  auto* button = Button::create("row.png", "", "", TextureResType::PLIST);
  button->setPosition(200, 750);  // inner space; the view shows inner y 600..900
  int clicks = 0, cancels = 0;
  button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::CANCELED) ++cancels;
  });
  button->addClickEventListener([&](Ref*) { ++clicks; });
  view->addChild(button);
  Vec2 onButton = Vec2(100 + 200, 100 + 150);  // its world centre

  harness.tap(onButton);
  EXPECT_EQ(clicks, 1);
  harness.drag(onButton, onButton + Vec2(0, 20), 10);  // slid but released over itself
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cancels, 1);
  // It moves from the take-over on (10 points in): the last 12 of the 20.
  EXPECT_EQ(view->getInnerContainerPosition().y, -600 + 12);

  // A row scrolled out of the clipped view takes no touch where it would lie.
  auto* hidden = Button::create("row.png", "", "", TextureResType::PLIST);
  hidden->setPosition(200, 350);
  int hiddenClicks = 0;
  hidden->addClickEventListener([&](Ref*) { ++hiddenClicks; });
  view->addChild(hidden);
  view->jumpToBottom();  // inner y 350 is now at world 450, above the view's top at 400
  harness.tap(300, 450);
  EXPECT_EQ(hiddenClicks, 0);
  view->setClippingEnabled(false);
  harness.tap(300, 450);
  EXPECT_EQ(hiddenClicks, 1);
}

}  // namespace
}  // namespace engine::ui::test
