// Sign-in, registration and game selection with its header bar, each state looked at by the
// screen-fit check; the screenshots land in build/screens/.
#include <gtest/gtest.h>

#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "lobby/GMHeaderBarLayer.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"
#include "lobby/GMUserEditDisPlayName.h"
#include "tests/support/LobbyFixture.h"
#include "tests/lobby/AccountFixture.h"
#include "tests/screens/ScreenFit.h"
#include "tests/support/LoadSheets.h"
#include "ui/GMClippingText.h"
#include "ui/GMHooks.h"
#include "ui/GMScrollMenu.h"

namespace {

class SignInScreens : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    ASSERT_TRUE(loadSheets(*harness_, {{kPathRes, kKeyRes}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog}}));
  }

  GMLoginScene* showLogin() {
    GMLoginScene* scene = runLogin();
    harness_->advance(1);
    return scene;
  }
  // A tap in the middle of the node, as a player's.
  void tapOn(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    harness_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    harness_->advance(1);
  }
  engine::ui::EditBox* box(const std::string& name) { return harness_->findByName<engine::ui::EditBox>(name); }
};

TEST_F(SignInScreens, LoginPanelEmptyFilledAndItsErrorDialogFit) {
  GMLoginScene* scene = showLogin();
  EXPECT_TRUE(screenfit::ScreenState("GMLoginScene", "login-empty").fits());

  scene->getUserBox()->setText("tester");
  scene->getPasswordBox()->setText("matkhau1");
  EXPECT_TRUE(screenfit::ScreenState("GMLoginScene", "login-filled").fits());

  scene->getPasswordBox()->setText("");
  tapOn(harness_->findByName("btn_login"));
  ASSERT_NE(openDialog(scene), nullptr);
  EXPECT_TRUE(screenfit::ScreenState("GMLoginScene", "login-error").fits());
}

TEST_F(SignInScreens, RegisterPanelEmptyAndFilledFits) {
  showLogin();
  tapOn(harness_->findByName("btn_to_register"));
  ASSERT_TRUE(harness_->findByName("register_panel")->isVisible());
  EXPECT_TRUE(screenfit::ScreenState("GMLoginScene", "register-empty").fits());
  // Each box says what goes in it: the third asks for the password again.
  EXPECT_NE(box("register_repeat")->getPlaceHolder(), box("register_password")->getPlaceHolder());

  box("register_user")->setText("nguoimoi");
  box("register_password")->setText("matkhau1");
  box("register_repeat")->setText("matkhau1");
  EXPECT_TRUE(screenfit::ScreenState("GMLoginScene", "register-filled").fits());
}

class SelectGameScreens : public AccountFixture {
 protected:
  GMSelectGame* showSelection() {
    signInAs("tester");
    GMSelectGame* scene = runSelection();
    harness_->advance(2);
    return scene;
  }
  static engine::Node* launcher(GMSelectGame* scene) { return scene->getChildByName(kMiniGameMenuName); }
  screenfit::ScreenState state(GMSelectGame* scene, const std::string& name) {
    screenfit::ScreenState s("GMSelectGame", name);
    // The system message runs through its bar as a ticker.
    if (scene->getSystemMessage()) s.scrolls(scene->getSystemMessage());
    // The launcher floats over the game list wherever the player drags it.
    if (launcher(scene)) s.placedOver(launcher(scene), scene->getListGame());
    return s;
  }
};

TEST_F(SelectGameScreens, SelectionWithTheHeaderBarAndItsMenuOpenFits) {
  // The prize shop shown, so its button stands beside the top-up button.
  GMCommon::getInstance()->setEnableChangeKakalot(true);
  GMSelectGame* scene = showSelection();
  ASSERT_NE(launcher(scene), nullptr);
  EXPECT_EQ(launcher(scene)->getLocalZOrder(), kZoderShadow - 1);
  EXPECT_TRUE(state(scene, "header").fits());

  GMScrollMenu* menu = barOf(scene)->getMenu();
  menu->cbOpen();
  harness_->advance(1);
  // The open menu lies over the game list; its strip takes the touches that fall on it.
  EXPECT_TRUE(state(scene, "menu-open").placedOver(menu, scene->getListGame()).fits());
}

TEST_F(SelectGameScreens, ForcedDisplayNameDialogFitsWithTheLauncherBelowIt) {
  signInAs("tester");
  GMCommon::getInstance()->meData.displayName = "";
  GMSelectGame* scene = runSelection();
  harness_->advance(2);
  ASSERT_NE(find<GMUserEditDisPlayName>(scene), nullptr);
  ASSERT_NE(launcher(scene), nullptr);
  EXPECT_LT(launcher(scene)->getLocalZOrder(), kZoderShadowExtend);
  EXPECT_TRUE(state(scene, "display-name").fits());
}

}  // namespace
