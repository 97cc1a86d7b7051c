#include "engine/ui/ImageView.h"

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using ImageViewTest = UiFixture;

// A row as the lists make them: acts in its touch-ended handler after the base.
class Row : public ImageView {
 public:
  ENGINE_CREATE_FUNC(Row)
  void onTouchEnded(Touch* touch, Event* event) override {
    ImageView::onTouchEnded(touch, event);
    ++ended;
  }
  int ended = 0;
};

TEST_F(ImageViewTest, ImageViewChangesItsPictureAndTakesTouchesWhenAsked) {
  SpriteFrame* small = frame("seat.png", 60, 60);
  frame("seat_big.png", 120, 80);
  auto* row = Row::create();
  row->loadTexture("seat.png", TextureResType::PLIST);
  EXPECT_EQ(row->getSpriteFrame(), small);
  EXPECT_EQ(row->getContentSize(), Size(60, 60));
  row->loadTexture("seat_big.png", TextureResType::PLIST);
  EXPECT_EQ(row->getContentSize(), Size(120, 80));
  row->loadTexture("unknown.png", TextureResType::PLIST);  // no crash: nothing shown
  EXPECT_EQ(row->getSpriteFrame(), nullptr);
  row->loadTexture(small);
  row->setPosition(300, 300);
  scene->addChild(row);

  harness.tap(300, 300);
  EXPECT_EQ(row->ended, 0);  // not touchable yet
  row->setTouchEnabled(true);
  int clicks = 0;
  row->addClickEventListener([&](Ref*) { ++clicks; });
  harness.tap(300, 300);
  EXPECT_EQ(row->ended, 1);
  EXPECT_EQ(clicks, 1);

  row->setScale9Enabled(true);
  row->setContentSize(Size(400, 50));
  EXPECT_EQ(row->getContentSize(), Size(400, 50));
  harness.tap(480, 300);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ImageViewTest, WithoutAPictureItIsAPlainTouchBlockerOfTheSizeSet) {
  auto* blocker = ImageView::create();
  blocker->setContentSize(Size(1280, 800));
  blocker->setPosition(640, 400);
  blocker->setTouchEnabled(true);
  scene->addChild(blocker, 10);
  auto* below = ImageView::create();
  below->setContentSize(Size(100, 100));
  below->setPosition(200, 200);
  below->setTouchEnabled(true);
  int reached = 0;
  below->addClickEventListener([&](Ref*) { ++reached; });
  scene->addChild(below);
  harness.tap(200, 200);
  EXPECT_EQ(reached, 0);
  blocker->setVisible(false);
  harness.tap(200, 200);
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace engine::ui::test
