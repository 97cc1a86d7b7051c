/*
 * Checks how a card id turns into a number, suit, name and picture, and how a card node behaves
 * when it is set, reset, selected and dealt. The first test needs no scene: it compares
 * GMCardFace::of with a table of cases. The others create a GMCard under ClientFixture, and those
 * that wait for movement add it to a running scene first, then push the clock with
 * harness().advance and read the node's position or visibility.
 */
#include "table/GMCard.h"

#include <gtest/gtest.h>

#include "core/GMConstants.h"
#include "engine/render/Sprite.h"
#include "tests/support/ClientFixture.h"

namespace {

TEST(GMCardFace, NumberSuitNameAndPictureOfEveryKindOfId) {
  struct Case {
    int id;
    bool swapped;
    int number, kind;
    const char* name;
    int image;
  };
  // The ids sit on the edges of the 13-card blocks: 13 is number 13 of block 1, while 14 gives (14
  // - 1) % 13 + 1 = 1 of block 2. With swapped set, id 14 reads as suit 1 with picture 1, and ids
  // from 27 up are unaffected, so the picture follows the resulting suit and not the raw id.
  const Case cases[] = {
      {1, false, 1, 1, "1BICH", 1},    {13, false, 13, 1, "13BICH", 13}, {14, false, 1, 2, "1TEP", 14},
      {27, false, 1, 3, "1RO", 27},    {40, false, 1, 4, "1CO", 40},     {52, false, 13, 4, "13CO", 52},
      // servers with the first two blocks exchanged
      {1, true, 1, 2, "1TEP", 14},     {13, true, 13, 2, "13TEP", 26},   {14, true, 1, 1, "1BICH", 1},
      {26, true, 13, 1, "13BICH", 13}, {27, true, 1, 3, "1RO", 27},      {52, true, 13, 4, "13CO", 52},
  };
  for (const Case& c : cases) {
    const GMCardFace face = GMCardFace::of(c.id, c.swapped);
    EXPECT_EQ(face.number, c.number) << c.id << " " << c.swapped;
    EXPECT_EQ(face.kind, c.kind) << c.id << " " << c.swapped;
    EXPECT_EQ(face.name, c.name) << c.id << " " << c.swapped;
    EXPECT_EQ(face.image, c.image) << c.id << " " << c.swapped;
  }
  // A block past the four suits has no suit word.
  EXPECT_EQ(GMCardFace::of(53).name, "1");
}

class GMCardTest : public ClientFixture {};

TEST_F(GMCardTest, IdsOutsideTheDeckLeaveTheCardAsItWas) {
  GMCard* card = GMCard::create();
  ASSERT_NE(card, nullptr);
  card->setIndex(40);
  // 0 and 53 lie just outside the valid range 1 to 52. Card 40 is set first, so a setter that
  // stored the id or hid the face before checking the range would show up here.
  for (int bad : {0, 53, -1}) {
    card->setIndex(bad);
    card->setIndexHidden(bad);
    card->setIndex_Swicth_TEP_BICH(bad);
    EXPECT_EQ(card->getIndex(), 40);
    EXPECT_EQ(card->getNameCard(), "1CO");
    EXPECT_TRUE(card->getFace()->isVisible());
  }
  // Number 1 of suit 4 is id (4 - 1) * 13 + 1 = 40.
  card->set(1, 4);
  EXPECT_EQ(card->getIndex(), 40);
  card->setIndexHidden("14");
  EXPECT_EQ(card->getNameCard(), "1TEP");
  EXPECT_FALSE(card->getFace()->isVisible());
  EXPECT_TRUE(card->getBack()->isVisible());
}

TEST_F(GMCardTest, ResetGivesABlankBackUpCard) {
  GMCard* card = GMCard::create();
  run(GMBaseScene::create())->addChild(card);
  card->setIndex(5);
  card->setEated(true);
  card->setBinhCrash(true);
  card->setCardDuocGui(true);
  card->enableShadown(true);
  // The shadow tints the face itself, so reset has to bring the colour back to white or a reused
  // card would stay dark.
  EXPECT_EQ(card->getFace()->getColor(), (engine::Color3B{77, 77, 77}));
  card->reset();
  EXPECT_EQ(card->getIndex(), 0);
  EXPECT_EQ(card->getNumCard(), 0);
  EXPECT_EQ(card->getKindCard(), 0);
  EXPECT_FALSE(card->getEated());
  EXPECT_FALSE(card->getEatMark()->isVisible());
  EXPECT_FALSE(card->getBinhCrash());
  EXPECT_FALSE(card->getCardDuocGui());
  EXPECT_EQ(card->getFace()->getColor(), (engine::Color3B{255, 255, 255}));
  EXPECT_FALSE(card->getFace()->isVisible());
  EXPECT_TRUE(card->getBack()->isVisible());
}

TEST_F(GMCardTest, ASelectedCardRestsFiftyPointsHigher) {
  GMCard* card = GMCard::create();
  run(GMBaseScene::create())->addChild(card);
  card->setGMDefautlPos({300, 100});
  card->setPosition(300, 100);
  // Selecting moves the stored rest position at once, from y 100 to 150, while the node itself
  // needs kPhomClickCardHands seconds to get there. The extra 0.01 steps past the end of that
  // move.
  card->setGMReadyCard(true);
  EXPECT_EQ(card->getGMDefautlPos(), (engine::Vec2{300, 150}));
  harness().advance(kPhomClickCardHands + 0.01);
  EXPECT_EQ(card->getPosition(), (engine::Vec2{300, 150}));
  card->setGMReadyCard(false);
  harness().advance(kPhomClickCardHands + 0.01);
  EXPECT_EQ(card->getPosition(), (engine::Vec2{300, 100}));
}

TEST_F(GMCardTest, ADealtCardHidesAQuarterSecondAfterItArrives) {
  GMCard* card = GMCard::create();
  run(GMBaseScene::create())->addChild(card);
  card->runEffectdistributeCard({640, 400}, {100, 100}, 0.1f, 0.4f, true);
  // The delay and the flight end at 0.1 + 0.4 = 0.5 s and the hiding is due at 0.75 s, so the card
  // is still visible at 0.7 s and gone at 0.8 s.
  harness().advance(0.5 + 0.2);
  EXPECT_EQ(card->getPosition(), (engine::Vec2{100, 100}));
  EXPECT_FLOAT_EQ(card->getScale(), kScaleCardsPhom);
  EXPECT_TRUE(card->isVisible());
  harness().advance(0.1);
  EXPECT_FALSE(card->isVisible());
}

}  // namespace
