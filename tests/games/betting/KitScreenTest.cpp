/*
 * Builds a full nine-place table from the real seat, bet frame, slider and dealer classes, deals
 * to it and turns the player's cards up. Positions come from the shared layout table, so seats,
 * frames and hands line up by place index. The assertions only look at hand sizes at the first and
 * last place; the rest of the result is for the eye, through an optional screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "games/betting/GMBaCayCard.h"
#include "games/bacay/GMBaCayLayout.h"
#include "games/betting/GMBaCayUser.h"
#include "games/betting/GMCardInGameBaCay.h"
#include "games/betting/GMFrameBet.h"
#include "games/bacay/GMSliderBetBacay.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"

namespace {

class KitScreenTest : public ClientFixture {
 protected:
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
};

// The kit laid out at the nine places after a deal: seats, bet frames, the stake slider and the
// cards, each where the table puts them. GM_BETTING_SHOTS=<folder> writes the picture.
TEST_F(KitScreenTest, NinePlacesAfterADeal) {
  ASSERT_TRUE(loadSheets(harness(), {{kPathCards, kKeyCards}, {kPathPoker, kKeyPoker}, {kPathLieng, kKeyLieng}, {kPathPhom, kKeyPhom}}));
  // Matches the id given to place 0 below, which makes that seat the player's own.
  GMCommon::getInstance()->meData.userId = 1000;
  GMBaseScene* scene = run(GMBaseScene::create());
  harness().step();
  GMCardInGameBaCay* dealer = GMCardInGameBaCay::create();
  // The dealer sits at order 4, above the seats and bet frames at 3, so cards cover them; the
  // slider at 8 lies over everything.
  scene->addChild(dealer, 4);
  std::vector<GMBaCayUser*> seats;
  for (int place = 0; place < GMBaCayLayout::kPlaces; ++place) {
    const GMBaCayLayout::Place& at = GMBaCayLayout::places()[place];
    GMBaCayUser* seat = GMBaCayUser::create();
    seat->initWithGame3c();
    seat->setPosition(at.seat);
    seat->setIndex(place);
    seat->setDefaulPosCardHand(at.hand);
    GMUserData user;
    user.userId = 1000 + place;
    user.userName = "nguoi_choi_" + std::to_string(place);
    user.money = 100000 * (place + 1);
    user.inGame = true;
    user.isOwner = place == 3;
    seat->onUserSitdownSuccess(user);
    // Set again after sitting down and before refreshStatus, so the status is drawn for a seat
    // that is in the game.
    seat->getGMUserData().inGame = true;
    seat->refreshStatus();
    scene->addChild(seat, 3);
    seats.push_back(seat);
    GMFrameBet* frame = GMFrameBet::create();
    frame->initWithIndex(place);
    frame->setPosition(at.betFrame);
    scene->addChild(frame, 3);
    // Place 3 is the owner and shows no stake. The others get amounts that differ by place, from
    // 5,000 at place 0 to 45,000 at place 8, so a mixed-up frame is easy to spot.
    if (place != 3) frame->setValueBet(5000.0 * (place + 1));
  }
  GMSliderBetBacay* slider = GMSliderBetBacay::create();
  slider->setPosition(engine::Vec2(1280 - 200, 150));
  slider->setRaiseMoney(5000, 25000);
  slider->setVisible(true);
  scene->addChild(slider, 8);
  harness().step();
  dealer->setDealCard(seats, "1#25#40");
  dealer->setIsGameBacay(true);
  dealer->dealCard();
  // Long enough for 27 cards to be handed out before the player's hand is turned up.
  harness().advance(5);
  dealer->latBai();
  harness().step();
  EXPECT_EQ(dealer->listCardHandByID(0).size(), 3u);
  EXPECT_EQ(dealer->listCardHandByID(8).size(), 3u);
  if (const char* shots = std::getenv("GM_BETTING_SHOTS")) engine::Screenshot::save(std::string(shots) + "/bacay_kit.png");
}

}  // namespace
