/*
 * Drives three invitation popups by taps: the list of players to invite, the offer to become
 * owner, and the invitation received from others. Each test creates its popup for scene_, adds it
 * above the shadow layer, shows it and calls settle() before tapping. Results are read from the
 * labels, from the popup's state and from the variables that the callbacks write to.
 */
#include "table/GMDialogInvite.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "table/GMInviteMe.h"
#include "table/GMInviteOwner.h"
#include "table/GMItemInvite.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

class GMDialogInviteTest : public TableFixture {};

TEST_F(GMDialogInviteTest, RowsAreNumberedCutAndRenumberedAfterAnInvitation) {
  GMDialogInvite* dialog = GMDialogInvite::create(scene_);
  ASSERT_NE(dialog, nullptr);
  scene_->addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(640, 400);
  std::vector<double> invited;
  dialog->setCallBackOnInvite([&](double id) { invited.push_back(id); });
  // The second name is over 15 characters, so that its row has to show the cut form.
  dialog->showWithDAta({{1, "first_player", 10}, {2, "a_name_longer_than_fifteen", 20}, {3, "third_one", 30}});
  dialog->show();
  settle();
  // Reads the list afresh on each call, because an invitation removes a row and pointers collected
  // earlier may no longer match the list.
  auto rows = [&] {
    std::vector<GMItemInvite*> out;
    for (engine::ui::Widget* w : dialog->getList()->getItems()) out.push_back(dynamic_cast<GMItemInvite*>(w));
    return out;
  };
  ASSERT_EQ(rows().size(), 3u);
  EXPECT_EQ(rows()[1]->getNameLabel()->getString(), GMCommon::cutString("a_name_longer_than_fifteen", 15));
  EXPECT_EQ(rows()[2]->getNumberLabel()->getString(), "03");
  // Inviting id 2 removes its row and numbers the rest again without a leading zero: third_one
  // goes from "03" to "2".
  tapOn(rows()[1]);
  EXPECT_EQ(invited, (std::vector<double>{2}));
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(rows()[0]->getNumberLabel()->getString(), "1");
  EXPECT_EQ(rows()[1]->getNumberLabel()->getString(), "2");
  EXPECT_EQ(rows()[1]->getIDUSer(), 3);
  EXPECT_TRUE(dialog->isVisible());  // inviting one keeps the list open
}

TEST_F(GMDialogInviteTest, TheOwnerOfferRunsItsCallbacks) {
  GMInviteOwner* offer = GMInviteOwner::create(scene_);
  ASSERT_NE(offer, nullptr);
  scene_->addChild(offer, kZoderShadow + 1);
  offer->setPosition(640, 400);
  int agreed = 0, declined = 0;
  offer->setCallBackOnConfirm([&] { ++agreed; });
  // The two answers have separate callbacks and counters, so a button wired to the wrong one, or
  // to both, fails the test.
  offer->setCallBackOwner([&] { ++declined; });
  offer->setGMContent("Bạn có muốn mua chương?");
  offer->show();
  settle();
  EXPECT_EQ(offer->getTitleLabel()->getString(), text("thongBao_mua_chuong"));
  EXPECT_FALSE(offer->getCloseButton()->isVisible());
  tapOn(offer->getSecondButton());
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(agreed, 0);

  // A second offer tests the other answer. agreed is still 0 at this point, so a count of 1 means
  // that confirming ran its callback exactly once.
  offer = GMInviteOwner::create(scene_);
  scene_->addChild(offer, kZoderShadow + 1);
  offer->setPosition(640, 400);
  offer->setCallBackOnConfirm([&] { ++agreed; });
  offer->show();
  settle();
  tapOn(offer->getConfirmButton());
  EXPECT_EQ(agreed, 1);
}

TEST_F(GMDialogInviteTest, TickingDeclineAllRenamesTheDeclineButtonAtOnce) {
  GMInviteMe* popup = GMInviteMe::create(scene_);
  ASSERT_NE(popup, nullptr);
  scene_->addChild(popup, kZoderShadow + 1);
  popup->setPosition(640, 400);
  popup->show();
  settle();
  // There is no settle() between the tap and the checks: the flag and the button title must both
  // change within the tap itself.
  tapOn(popup->getDeclineAllBox());
  EXPECT_TRUE(popup->getDecline());
  EXPECT_EQ(popup->getDeclineButton()->getTitleText(), text("invite_decline_1"));
  tapOn(popup->getDeclineAllBox());
  EXPECT_FALSE(popup->getDecline());
  EXPECT_EQ(popup->getDeclineButton()->getTitleText(), text("invite_decline_0"));
}

}  // namespace
