/*
 * Drags the mask of a card downwards and checks when it counts as peeled. The fixture puts one
 * masked card in a scene that also acts as the peel watcher, so a finished peel shows up in the
 * scene's counter. Distances are shares of the card's measured height, with the limit lying
 * between 0.64 and 0.66. The last test leaves dragging aside and checks the faces, the mask reset
 * and dimming.
 */
#include "games/betting/GMBaCayCard.h"

#include <gtest/gtest.h>

#include "core/GMConstants.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "games/betting/GMPeelWatcher.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"

namespace {

// Holds the card and counts the peels reported to it, so a test can tell one report from a
// repeated one.
class PeelScene : public engine::Scene, public GMPeelWatcher {
 public:
  ENGINE_CREATE_FUNC(PeelScene);
  void cbNanbaiSuccess() override { ++peeled; }
  int peeled = 0;
};

class GMBaCayCardTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{kPathCards, kKeyCards}}));
    scene_ = PeelScene::create();
    harness().runScene(scene_);
    harness().step();
    card_ = GMBaCayCard::create();
    card_->setPosition(engine::Vec2(640, 400));
    scene_->addChild(card_);
    card_->setIndex_Swicth_TEP_BICH(5);
    card_->showMask(true);
    harness().step();
    // Measured from the loaded art, so the drags keep their meaning if the card's size changes.
    // Without the sheet there might be no height to take a share of, hence the check.
    height_ = card_->getBoundingBox().size.height;
    ASSERT_GT(height_, 0);
  }
  // A straight drag down by a share of the card's height, released.
  void peel(float share) {
    // Starts 5 below the top edge, so the touch lands on the card and has nearly its whole height
    // to travel.
    const engine::Vec2 from(640, 400 + height_ / 2 - 5);
    harness().drag(from, engine::Vec2(from.x, from.y - share * height_), 10, true);
  }
  PeelScene* scene_ = nullptr;
  GMBaCayCard* card_ = nullptr;
  float height_ = 0;
};

TEST_F(GMBaCayCardTest, AShortPeelSlidesBackAndALongOnePeelsOnce) {
  peel(0.64f);
  EXPECT_TRUE(card_->getMask()->isVisible());
  // Straight after the release the mask is still displaced; it needs up to 0.13 s to slide home.
  EXPECT_LT(card_->getMask()->getPositionY(), 0);
  harness().advance(0.13);
  EXPECT_FLOAT_EQ(card_->getMask()->getPositionY(), 0);
  EXPECT_FALSE(card_->getIsNanBai());
  EXPECT_EQ(scene_->peeled, 0);

  peel(0.66f);
  EXPECT_FALSE(card_->getMask()->isVisible());
  EXPECT_TRUE(card_->getIsNanBai());
  EXPECT_EQ(scene_->peeled, 1);
  peel(0.9f);  // nothing left to peel: the touch is refused
  EXPECT_EQ(scene_->peeled, 1);
}

TEST_F(GMBaCayCardTest, UpwardDragsNeverMoveTheMask) {
  const engine::Vec2 from(640, 400);
  harness().touchDown(from);
  harness().touchMove(engine::Vec2(640, 405));
  harness().step();
  EXPECT_FLOAT_EQ(card_->getMask()->getPositionY(), 0);
  // Down then back up: judged by the net distance, so this slides back.
  harness().touchMove(engine::Vec2(640, 400 - 0.7f * height_));
  // The mask has followed 0.7 of the height down, which would be enough to peel. Moving back up to
  // 0.3 leaves it at this lowest point, but the release is judged by the 0.3.
  const float lowest = card_->getMask()->getPositionY();
  harness().touchMove(engine::Vec2(640, 400 - 0.3f * height_));
  EXPECT_FLOAT_EQ(card_->getMask()->getPositionY(), lowest);
  harness().touchUp(engine::Vec2(640, 400 - 0.3f * height_));
  harness().advance(0.2);
  EXPECT_TRUE(card_->getMask()->isVisible());
  EXPECT_FLOAT_EQ(card_->getMask()->getPositionY(), 0);
  EXPECT_EQ(scene_->peeled, 0);
}

TEST_F(GMBaCayCardTest, FacesSwapTheFirstTwoSuitsAndIgnoreIdsOffTheDeck) {
  struct Case {
    int id;
    std::string name;
  };
  // 1 shows the first club, 14 the first spade, 27 its own diamond; 0 and 53 change nothing.
  const Case cases[] = {{1, "1TEP"}, {14, "1BICH"}, {27, "1RO"}, {0, "1RO"}, {53, "1RO"}};
  // One card goes through all the cases, so their order matters: ids 0 and 53 expect the name that
  // 27 left behind.
  for (const auto& c : cases) {
    card_->setIndex_Swicth_TEP_BICH(c.id);
    EXPECT_EQ(card_->getNameCard(), c.name) << c.id;
  }
  // Hides the mask that SetUp had shown.
  card_->resetMask();
  EXPECT_FALSE(card_->getMask()->isVisible());
  card_->dimCard(true);
  EXPECT_TRUE(card_->getIsDim());
}

}  // namespace
