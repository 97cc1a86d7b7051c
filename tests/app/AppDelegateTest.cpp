/*
 * Checks how the application delegate passes background, foreground and launch on to the running
 * scene, the sounds and the mini game windows. The tests call the delegate's methods directly, as
 * the platform would, and read the effects from counters in small probe classes, the audio
 * engine's records and the singletons' state.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include "app/NativeStart.h"
#include "engine/audio/AudioEngine.h"
#include "lobby/GMLoadingScene.h"
#include "mini/BaseMiniGame.h"
#include "mini/MiniGameManager.h"
#include "net/SFSConnectionMiniGame.h"
#include "tests/support/ClientFixture.h"

namespace {

// Counts the two notifications instead of reacting to them, so a test can tell which scene was
// told and how often.
class HookScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(HookScene)
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }
  int backgrounds = 0;
  int foregrounds = 0;
};

using AppDelegateTest = ClientFixture;

TEST_F(AppDelegateTest, BackgroundThenForegroundReachesTheSceneThatSawTheBackground) {
  AppDelegate* app = GMNativeStart();
  HookScene* first = run(HookScene::create());
  app->applicationDidEnterBackground();
  EXPECT_EQ(first->backgrounds, 1);
  // The scene itself carries the mark that a foreground is owed to it, which is how a scene that
  // never saw the background can be told apart.
  EXPECT_TRUE(first->getPendingForeground());
  app->applicationWillEnterForeground();
  EXPECT_EQ(first->foregrounds, 1);
  app->applicationWillEnterForeground();  // no background before it: nobody is told
  EXPECT_EQ(first->foregrounds, 1);

  // A scene entered while in the background is not told of the foreground.
  first->retain();
  // The count of 1 from the first part is the baseline: after this second background, neither
  // scene's foreground count may grow.
  app->applicationDidEnterBackground();
  HookScene* second = HookScene::create();
  // Replacing drops the running scene's hold on the first one, so the extra retain above keeps its
  // counters readable until the release at the end.
  GMCommon::getInstance()->replaceScene(first, second);
  // The replacement takes effect on a frame step, so the running scene is checked only after it.
  harness().step();
  ASSERT_EQ(harness().runningScene(), second);
  app->applicationWillEnterForeground();
  EXPECT_EQ(second->foregrounds, 0);
  EXPECT_EQ(first->foregrounds, 1);
  first->release();
}

TEST_F(AppDelegateTest, BackgroundPausesAndForegroundResumesTheSounds) {
  AppDelegate* app = GMNativeStart();
  // Drops anything recorded earlier, so the exact count of two below covers just this pair of
  // calls.
  engine::AudioEngine::getInstance()->clearRecords();
  app->applicationDidEnterBackground();  // no scene running: only the sounds
  app->applicationWillEnterForeground();
  const std::vector<engine::AudioEngine::Record>& records = engine::AudioEngine::getInstance()->records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, engine::AudioEngine::Record::Kind::PauseAll);
  EXPECT_EQ(records[1].kind, engine::AudioEngine::Record::Kind::ResumeAll);
}

TEST_F(AppDelegateTest, LaunchRunsTheLoadingSceneAtSixtyFramesASecond) {
  AppDelegate* app = GMNativeStart();
  EXPECT_EQ(app, GMNativeStart());  // one delegate for the process
  ASSERT_TRUE(app->applicationDidFinishLaunching());
  // One step lets the scene started by the launch become the running one.
  harness().step();
  EXPECT_NE(dynamic_cast<GMLoadingScene*>(harness().runningScene()), nullptr);
  EXPECT_DOUBLE_EQ(harness().director().getAnimationInterval(), 1.0 / 60);
  // The kits are asked whether this build switches them on; the desktop bridge says no.
  EXPECT_GE(bridge_.count("isEnableFaceBookSDK"), 3u);
}

// A plain test without the client fixture, because the attributes come from a static call that
// needs no delegate or scene.
TEST(AppDelegateGL, AsksForRgba8888Depth24Stencil8) {
  const GLContextAttrs attrs = AppDelegate::initGLContextAttrs();
  EXPECT_EQ(attrs.redBits, 8);
  EXPECT_EQ(attrs.greenBits, 8);
  EXPECT_EQ(attrs.blueBits, 8);
  EXPECT_EQ(attrs.alphaBits, 8);
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
}

// A window that only records being closed.
class ProbeWindow : public BaseMiniGame {
 public:
  ENGINE_CREATE_FUNC(ProbeWindow)
  void registerGMEvent(GMBaseScene*) override {}
  void removeAllGMEvent(GMBaseScene*) override {}
  void subscribeRequest() override {}
  void loadFinish() override {}
  void initLoadingPlist() override {}
  void Close() override {
    ++closes;
    // The base closing still runs, so the test sees its effects along with the count.
    BaseMiniGame::Close();
  }
  int closes = 0;
};

TEST_F(AppDelegateTest, BackgroundClosesEveryMiniGameWindow) {
  HookScene* scene = run(HookScene::create());
  ProbeWindow* window = ProbeWindow::create();
  // Closing takes the window out of both its parent and the manager's list; this extra hold keeps
  // it valid for the checks that follow.
  window->retain();
  scene->addChild(window, 991);
  // The window is entered in the manager's list as well as the scene, and the checks below expect
  // it gone from both.
  MiniGameManager::getInstance()->getListMiniGame().pushBack(window);
  // Set to true first, so that finding it false afterwards proves the background call cleared it.
  SFSConnectionMiniGame::getInstance()->setIsLogin(true);

  GMNativeStart()->applicationDidEnterBackground();
  EXPECT_EQ(window->closes, 1);
  EXPECT_EQ(window->getParent(), nullptr);
  EXPECT_EQ(MiniGameManager::getInstance()->getListMiniGame().size(), 0u);
  EXPECT_FALSE(SFSConnectionMiniGame::getInstance()->getIsLogin());
  window->release();
}

}  // namespace
