// The sign-in waiting layer: a new connection at 15 s when a token is held, the connect-failure
// dialog at 30 s.
#include "lobby/GMDialogWaitLogin.h"
#include "tests/support/LobbyFixture.h"

namespace {

class WaitLogin : public LobbyFixture {};

TEST_F(WaitLogin, WithoutTokenNothingAt15AndGivesUpAt30) {
  startServices();
  GMLoginScene* scene = runLogin();
  GMDialogWaitLogin* wait = scene->getWaitLoginLayer();
  wait->Show();
  harness_->advance(15.1);
  stepFor(100);
  EXPECT_EQ(game_->accepted(), 0);
  EXPECT_TRUE(wait->isVisible());
  EXPECT_EQ(openDialog(scene), nullptr);
  // 15.1 + 15 = 30.1 s on the harness clock, just past the point of giving up.
  harness_->advance(15);
  EXPECT_FALSE(wait->isVisible());
  EXPECT_EQ(dialogContent(scene), text("connect_fail_content"));
}

TEST_F(WaitLogin, WithTokenReconnectsAt15) {
  startServices();
  GMLoginScene* scene = runLogin();
  // The token has to be in place before the 15 s mark is reached; its value does not matter here,
  // as the test just counts accepted connections.
  GMCommon::getInstance()->meData.token = "tk";
  scene->getWaitLoginLayer()->Show();
  harness_->advance(15.1);
  EXPECT_TRUE(game_->waitFor([&] { return game_->accepted() == 1; }));
}

TEST_F(WaitLogin, CloseStopsTheTimers) {
  GMLoginScene* scene = runLogin();
  scene->getWaitLoginLayer()->Show();
  harness_->advance(5);
  scene->getWaitLoginLayer()->Close();
  // 5 + 30 = 35 s lies past both marks, so a timer that outlived Close would have opened the
  // failure dialog by now.
  harness_->advance(30);
  EXPECT_EQ(openDialog(scene), nullptr);
}

}  // namespace
