#include "games/tienlen_sam/GMCardInGameTLMN.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/scene/Scene.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/support/CleanClientFixture.h"
#include "ui/GMBaseScene.h"

namespace {

std::vector<std::string> idTexts(const std::string& cards) {
  std::vector<std::string> out;
  for (int id : diagram::ids(cards)) out.push_back(std::to_string(id));
  return out;
}

std::string shown(const std::vector<GMSamCard*>& cards) {
  std::vector<int> ids;
  for (GMSamCard* card : cards) ids.push_back(card->value);
  return diagram::ofIds(ids, diagram::kSwappedOrder);
}

class GMCardInGameTLMNTest : public CleanClientFixture {
 protected:
  void TearDown() override {
    harness_.reset();
    tearDownClient();
  }
  void SetUp() override {
    setUpClient("gm_tienlen_hand_", GM_TEST_RESOURCES);
    GMImageManager::getInstance()->reset();
    bool done = false;
    GMImageManager::getInstance()->load_plist(kPathCards, kKeyCards, [&](const std::string&, const std::string&) { done = true; });
    for (int i = 0; i < 5000 && !done; ++i) {
      harness_->step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(GMImageManager::getInstance()->plistLoaded(kPathCards));
    scene_ = engine::Scene::create();
    hand_ = GMCardInGameTLMN::create();
    ASSERT_NE(hand_, nullptr);
    scene_->addChild(hand_);
    hand_->initListCard(53);
    hand_->initGame(7);
    harness_->runScene(scene_);
    harness_->step();
  }

  void deal(const std::string& cards) {
    hand_->actionDealCard(idTexts(cards));
    harness_->advance(1.1);
  }

  GMSamCard* card(const std::string& name) { return hand_->getCardByID(diagram::parseId(name)); }

  engine::Scene* scene_ = nullptr;
  GMCardInGameTLMN* hand_ = nullptr;
};

TEST_F(GMCardInGameTLMNTest, SamCardScalesAndFlags) {
  GMSamCard* ace = GMSamCard::create();
  ASSERT_NE(ace, nullptr);
  ace->setIndexHidenTL(diagram::parseId("A♥"));
  EXPECT_EQ(ace->rank, 11);
  EXPECT_EQ(ace->type, 4);
  EXPECT_FALSE(ace->getFace()->isVisible());
  ace->setIndexTL(diagram::parseId("2♠"));
  EXPECT_EQ(ace->rank, 13);
  EXPECT_EQ(ace->type, 0);
  EXPECT_TRUE(ace->getFace()->isVisible());
  ace->setIndexHidenSam(diagram::parseId("K♦"));
  EXPECT_EQ(ace->rank, 13);
  ace->setIndexHidenSam(99);  // not a card: nothing changes
  EXPECT_EQ(ace->value, diagram::parseId("K♦"));
  ace->setClicked(true);
  ace->setDimCard(true);
  EXPECT_TRUE(ace->getIsDim());
  ace->reset();
  EXPECT_FALSE(ace->getClicked());
  EXPECT_EQ(ace->value, diagram::parseId("K♦"));  // still found by id after a reset
}

TEST_F(GMCardInGameTLMNTest, DealSortsLaysOutAndBlocksTapsForASecond) {
  std::vector<std::string> dealt = idTexts("2♥ 3♠ K♣ A♦ 7♦ 3♥");
  dealt.insert(dealt.begin() + 2, {"99", "0", "x", dealt[0]});  // not cards, and a repeat
  hand_->actionDealCard(dealt);
  EXPECT_EQ(shown(hand_->getHandCards()), "3♠ 3♥ 7♦ K♣ A♦ 2♥");  // unknown ids and repeats skipped
  EXPECT_FALSE(hand_->getMTouchEnabled());
  harness_->advance(1.05);
  EXPECT_TRUE(hand_->getMTouchEnabled());
  const auto& cards = hand_->getHandCards();
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_FLOAT_EQ(cards[i]->getPositionX(), 160 + 83 * i + 60);
    EXPECT_FLOAT_EQ(cards[i]->getPositionY(), 100);
    EXPECT_FLOAT_EQ(cards[i]->getScale(), 1.0f);
    EXPECT_TRUE(cards[i]->getFace()->isVisible());
  }
}

TEST_F(GMCardInGameTLMNTest, TouchesSelectThroughTheStripsAndStopWhileBlocked) {
  deal("3♠ 5♠ 6♦ 7♥ K♣");
  hand_->updateDataTurn(7, true, {}, true);
  // The right part of the 5 lies under the 6: a tap there takes the 6.
  const engine::Vec2 five = hand_->slot(1);
  harness_->tap(five.x + 40, five.y);
  EXPECT_TRUE(card("6♦")->getClicked());
  EXPECT_FALSE(card("5♠")->getClicked());
  EXPECT_FLOAT_EQ(card("6♦")->getPositionY(), 100 + 39);
  harness_->tap(hand_->slot(4).x + 50, 100);  // the last card, far right
  EXPECT_TRUE(card("K♣")->getClicked());
  hand_->noClickAllCard();
  hand_->blockTouchByTime(0.5f);
  harness_->tap(hand_->slot(0));
  EXPECT_FALSE(card("3♠")->getClicked());
  harness_->advance(0.6);
  harness_->tap(hand_->slot(0));
  EXPECT_TRUE(card("3♠")->getClicked());
  // A dimmed card ignores the tap.
  hand_->dimSelfCardExcept(diagram::tl("3♠"));
  harness_->tap(hand_->slot(4));
  EXPECT_FALSE(card("K♣")->getClicked());
}

TEST_F(GMCardInGameTLMNTest, PlaysLeaveTheHandForTheTableAndResetReturnsThePool) {
  deal("3♠ 4♦ 5♥ 9♠ K♣");
  hand_->updateDataTurn(7, true, {}, true);
  for (const char* name : {"5♥", "3♠", "4♦"}) card(name)->setClicked(true);
  const std::vector<GMSamCard*> play = hand_->checkCardFire();
  EXPECT_EQ(shown(play), "3♠ 4♦ 5♥");
  std::vector<std::string> ids;
  for (GMSamCard* c : play) ids.push_back(std::to_string(c->value));
  hand_->actionHitCardSam_me(0, ids);
  harness_->advance(0.3);
  EXPECT_EQ(shown(hand_->getHandCards()), "9♠ K♣");
  EXPECT_EQ(shown(hand_->getTableCards()), "3♠ 4♦ 5♥");
  // A new round lands the set at mid height with no shift.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(hand_->getTableCards()[i]->getPositionY(), 400);
    EXPECT_FLOAT_EQ(hand_->getTableCards()[i]->getPositionX(), 640 - 45 + i * 83 * 0.6f);
  }
  for (GMSamCard* held : hand_->getHandCards()) EXPECT_FALSE(held->getClicked());
  // Another seat's play during a round lands offset by the same jitter on both axes.
  hand_->updateDataTurn(7, false, {diagram::tl("3♠ 4♦ 5♥")}, false);
  hand_->actionHitCardSam_me(1, idTexts("6♣"));
  harness_->advance(0.3);
  GMSamCard* six = card("6♣");
  const float jitter = six->getPositionY() - 400;
  EXPECT_GE(jitter, -30);
  EXPECT_LE(jitter, 25);
  EXPECT_FLOAT_EQ(six->getPositionX(), 640 - 15 - jitter);

  hand_->onResetGame();
  EXPECT_TRUE(hand_->getHandCards().empty());
  EXPECT_TRUE(hand_->getTableCards().empty());
  for (int id = 1; id <= 52; ++id) {
    ASSERT_NE(hand_->getCardByID(id), nullptr) << id;
    EXPECT_FALSE(hand_->getCardByID(id)->isVisible());
  }
  EXPECT_EQ(hand_->getCardByID(53), nullptr);
}

}  // namespace
