// The loading scene: fifteen sheets behind a 4.5-second bar, then the login scene.
#include <fstream>

#include "engine/render/Sprite.h"
#include "lobby/GMLoadingScene.h"
#include "tests/support/LobbyFixture.h"

namespace {

// The sheets the test expects to be loaded. A sheet added to the scene is checked only if it is
// added here as well.
const char* const kSheets[] = {"cards.plist",     "lobby.plist",  "sysdialog.plist",      "sysdialog_extend.plist",
                               "select_game.plist", "res.plist",  "phom.plist",           "chat.plist",
                               "binh.plist",      "poker.plist",  "mini_game.plist",      "sam.plist",
                               "lieng.plist",     "xocdia.plist", "baccarat.plist"};

class Loading : public LobbyFixture {
 protected:
  // Frames of 1/60 s, with real time to let the sheets decode, until the login scene runs.
  bool runToLogin() {
    // A limit in real time, so a load that hangs fails the test after 20 seconds instead of
    // blocking it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      harness_->step();
      if (dynamic_cast<GMLoginScene*>(harness_->runningScene())) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
  }
};

TEST_F(Loading, LoadsEverySheetThenOpensLoginNoSoonerThanTheBar) {
  GMLoadingScene* scene = GMLoadingScene::create();
  harness_->runScene(scene);
  // A plain scene: none of the scene base's layers.
  EXPECT_EQ(scene->getWaitLoginLayer(), nullptr);
  EXPECT_EQ(scene->getPercentLabel()->getString(), "0 %");
  ASSERT_TRUE(runToLogin());
  // Measured in stepped time, not by the clock; the small margin takes up rounding from adding
  // many frames of 1/60 s.
  EXPECT_GE(harness_->time(), 4.5 - 1e-6);
  for (const char* sheet : kSheets) EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded(sheet)) << sheet;
  EXPECT_NE(GMImageManager::getInstance()->spriteFrame("res", "res_btn_yellow.png"), nullptr);
}

TEST_F(Loading, BarFollowsElapsedTimeAndWaitsForTheLastSheet) {
  GMLoadingScene* scene = GMLoadingScene::create();
  harness_->runScene(scene);
  // Kept alive to the end of the test, because the login scene replaces it on the way.
  scene->retain();
  // 0.5 of 4.5 seconds is 11.1 %, cut to 11. The light moves 12.8 for each percent, here to 140.8.
  scene->updateLoading(0.5f);  // 11.1 %
  EXPECT_EQ(scene->getPercentLabel()->getString(), "11 %");
  EXPECT_FLOAT_EQ(scene->getLight()->getPositionX(), 11 * 12.8f);
  // A marker position: if the light were placed again at the same percent, -1 would be
  // overwritten.
  scene->getLight()->setPositionX(-1);
  scene->updateLoading(0.001f);  // still 11: label and light untouched
  EXPECT_FLOAT_EQ(scene->getLight()->getPositionX(), -1);
  // Past 4.5 s while sheets are still loading: 100 % and no login yet.
  if (!scene->getAllLoaded()) {
    // Far more than the bar's length, so the percentage has to stop at 100.
    scene->updateLoading(10);
    EXPECT_EQ(scene->getPercentLabel()->getString(), "100 %");
    EXPECT_EQ(harness_->runningScene(), scene);
  }
  ASSERT_TRUE(runToLogin());
  scene->release();
}

TEST_F(Loading, ASheetThatFailsDoesNotStopTheOthers) {
  const std::filesystem::path override = root_ / "override";
  std::filesystem::create_directories(override);
  std::ofstream(override / "poker.plist") << "this is no property list";
  // Put in front of the other search paths, so the broken sheet is found before the real one.
  engine::FileUtils::getInstance()->addSearchPath(override.string(), true);
  harness_->runScene(GMLoadingScene::create());
  ASSERT_TRUE(runToLogin());
  EXPECT_FALSE(GMImageManager::getInstance()->plistLoaded("poker.plist"));
  // Both sheets come after poker.plist in the list above, so loading went on past the failure.
  EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded("mini_game.plist"));
  EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded("baccarat.plist"));
}

}  // namespace
