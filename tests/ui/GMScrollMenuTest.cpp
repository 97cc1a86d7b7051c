/*
 * Unfolds a menu of three plain nodes from its toggle and folds it again, checking where the items
 * land, how they are staggered and who gets the touches. The fixture builds the menu at (1200,
 * 740), opening downwards with 95 between items. Closed items lie hidden at the menu's centre;
 * opening starts their movement, so the clock has to be advanced before their final places can be
 * read.
 */
#include "ui/GMScrollMenu.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "ui/GMImageViewFrame.h"

namespace {

class GMScrollMenuTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"select_game.plist", "select_game"}}));
    scene_ = run(engine::Scene::create());
    menu_ = GMScrollMenu::create();
    menu_->setDistance2Item(95);
    menu_->setGMAlign(GMScrollMenuDown);
    menu_->setPosition(1200, 740);
    scene_->addChild(menu_);
    for (int i = 0; i < 3; ++i) {
      engine::Node* item = engine::Node::create();
      items_.push_back(item);
      menu_->pushBackItem(item);
    }
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  engine::Scene* scene_ = nullptr;
  GMScrollMenu* menu_ = nullptr;
  std::vector<engine::Node*> items_;
};

TEST_F(GMScrollMenuTest, PlacesOfEachAlignment) {
  struct Case {
    GMScrollMenuType align;
    engine::Vec2 first, third;
  };
  // The first item lies 122 from the centre and each further one 95 beyond, so the third is at 122
  // + 2 x 95 = 312. The shift of 10 across the strip is positive for right and up, negative for
  // left and down.
  for (const Case& c : {Case{GMScrollMenuLeft, {-122, -10}, {-312, -10}}, Case{GMScrollMenuRight, {122, 10}, {312, 10}},
                        Case{GMScrollMenuUp, {10, 122}, {10, 312}}, Case{GMScrollMenuDown, {-10, -122}, {-10, -312}}}) {
    menu_->setGMAlign(c.align);
    EXPECT_EQ(menu_->getPositionItemByIndex(0), c.first) << c.align;
    EXPECT_EQ(menu_->getPositionItemByIndex(2), c.third) << c.align;
  }
}

TEST_F(GMScrollMenuTest, TheToggleOpensItemsOneAfterTheOtherAndClosesThem) {
  for (engine::Node* item : items_) EXPECT_FALSE(item->isVisible());
  harness().tap(1200, 740);  // the toggle
  ASSERT_TRUE(menu_->getIsOpenning());
  EXPECT_TRUE(menu_->getBackground()->isVisible());
  EXPECT_EQ(menu_->getBackground()->getRotation(), 180);
  harness().advance(0.3);
  EXPECT_EQ(items_[0]->getPosition(), engine::Vec2(-10, -122));
  // After 0.3 s the first item has arrived while the third is still on its way.
  EXPECT_NE(items_[2]->getPosition(), engine::Vec2(-10, -312));
  harness().advance(0.1);  // the third arrives 0.1 s after the first
  EXPECT_EQ(items_[2]->getPosition(), engine::Vec2(-10, -312));
  EXPECT_EQ(menu_->getToggle()->getSpriteFrame(), GMImageManager::getInstance()->spriteFrame("select_game", "setting_open2.png"));

  // An item pushed while open shows at once, at the centre.
  engine::Node* late = engine::Node::create();
  menu_->pushBackItem(late);
  EXPECT_TRUE(late->isVisible());
  EXPECT_EQ(late->getPosition(), engine::Vec2::ZERO);

  harness().tap(1200, 740);
  EXPECT_FALSE(menu_->getIsOpenning());
  EXPECT_EQ(menu_->getToggle()->getSpriteFrame(), GMImageManager::getInstance()->spriteFrame("select_game", "setting_open.png"));
  harness().advance(0.6);
  // The late item is not in items_, so the loop covers the three from the fixture.
  for (engine::Node* item : items_) {
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(item->getPosition(), engine::Vec2::ZERO);
  }
  EXPECT_FALSE(menu_->getBackground()->isVisible());
}

TEST_F(GMScrollMenuTest, TheOpenStripKeepsItsTouchesFromWhatLiesBelow) {
  int below = 0;
  GMImageViewFrame* under = GMImageViewFrame::create("select_game", "setting_open.png");
  under->setTouchEnabled(true);
  // 80 below the menu's centre: clear of the strip while it is closed, covered by it once it is
  // open.
  under->setPosition(1200, 660);
  under->addClickEventListener([&](engine::Ref*) { ++below; });
  scene_->addChild(under, -1);
  harness().tap(1200, 660);
  // Proves that the image does react to a tap at this spot, so the unchanged count at the end can
  // only come from the open strip.
  EXPECT_EQ(below, 1);
  // Opens the menu directly, without a tap on the toggle.
  menu_->cbOpen();
  harness().advance(0.5);
  harness().tap(1200, 660);
  EXPECT_EQ(below, 1);
}

}  // namespace
