#include "ui/GMRadianMenu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ClientFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

class GMRadianMenuTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    scene_ = run(engine::Scene::create());
    std::vector<engine::ui::MenuItem*> items;
    for (int i = 0; i < 4; ++i) {
      items.push_back(engine::ui::MenuItem::create([this, i](engine::Ref*) { pressed_.push_back(i); }));
    }
    menu_ = GMRadianMenu::create(items, 220);
    scene_->addChild(menu_);
  }
  // A tap at a distance and an angle (clockwise from straight up) around the menu's centre.
  void tapAround(double distance, double angle) {
    const engine::Vec2 local(static_cast<float>(distance * std::sin(angle)), static_cast<float>(distance * std::cos(angle)));
    harness().tap(menu_->convertToWorldSpace(local));
  }
  engine::ui::MenuItem* item(int i) { return dynamic_cast<engine::ui::MenuItem*>(menu_->getChildren()[static_cast<size_t>(i)]); }

  engine::Scene* scene_ = nullptr;
  GMRadianMenu* menu_ = nullptr;
  std::vector<int> pressed_;
};

TEST_F(GMRadianMenuTest, ItemsStartHiddenAndSwirlOutOnceToTheirPlaces) {
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(item(i)->isVisible());
  engine::Sprite* background = engine::Sprite::create();
  scene_->addChild(background);
  menu_->setBackGroundMenu(background);

  menu_->swirlItemsRadially(0.5f);
  EXPECT_TRUE(menu_->getSwirlItemsRadially());
  EXPECT_FALSE(item(1)->isEnabled()) << "not pressable while moving";
  harness().advance(0.25);
  const engine::Vec2 halfway = item(1)->getPosition();
  menu_->swirlItemsRadially(0.5f);  // already open: nothing restarts
  harness().step();
  EXPECT_NE(item(1)->getPosition(), engine::Vec2::ZERO);
  EXPECT_GT(item(1)->getPosition().distance(engine::Vec2::ZERO), halfway.distance(engine::Vec2::ZERO) - 1);
  harness().advance(0.3);
  EXPECT_NEAR(item(1)->getPositionX(), 220 * std::sin(1.57), 0.01);
  EXPECT_NEAR(item(1)->getPositionY(), 220 * std::cos(1.57), 0.01);  // about 0.17
  EXPECT_NEAR(item(0)->getPositionY(), 220, 0.01);
  EXPECT_TRUE(item(1)->isEnabled());
  EXPECT_EQ(item(1)->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_NEAR(background->getScale(), 1.05f, 0.001f);

  menu_->close(0.5f);
  EXPECT_FALSE(menu_->getSwirlItemsRadially());
  harness().advance(0.55);
  EXPECT_EQ(item(1)->getPosition(), engine::Vec2::ZERO);
  EXPECT_FALSE(item(1)->isVisible());
}

TEST_F(GMRadianMenuTest, TouchesInTheRingFindTheItemByAngle) {
  menu_->swirlItemsRadially(0.2f);
  tapAround(220, 1.57);  // while the items move nothing is pressed
  harness().advance(0.3);
  tapAround(220, 1.57);
  tapAround(150, 3.3);            // within the ring, near item 2
  tapAround(300, 4.9);            // item 3, at 1.36 radii
  tapAround(220, 6.283 - 0.3);    // just left of straight up: item 0
  tapAround(0, 0);                // the centre: the rectangle test, which the zero-size items miss
  tapAround(1.6 * 220, 1.57);     // beyond the ring: the same
  EXPECT_EQ(pressed_, (std::vector<int>{1, 2, 3, 0}));
  item(2)->setEnabled(false);
  tapAround(220, 3.14);
  EXPECT_EQ(pressed_.size(), 4u);
}

}  // namespace
