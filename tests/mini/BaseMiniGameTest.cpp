#include "mini/BaseMiniGame.h"

#include <algorithm>
#include <filesystem>

#include "core/GMImageManager.h"
#include "engine/action/Action.h"
#include "mini/MiniFixture.h"

namespace {

class BaseMiniGameTest : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    GMImageManager::getInstance()->reset();
    scene_ = runHostingScene();
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    MiniFixture::TearDown();
  }
  // Two real sheets of the built resources, copied into the scratch folder.
  void copySheets() {
    for (const char* name : {"taixiu.plist", "taixiu.png", "tx_animations.plist", "tx_animations.png"})
      std::filesystem::copy_file(std::filesystem::path(GM_TEST_RESOURCES) / name, root_ / name);
  }
  engine::Vec2 handleCentre(ProbeWindow* w) {
    return w->background->convertToWorldSpace(
        {w->background->getContentSize().width / 2, w->background->getContentSize().height / 2});
  }

  GMBaseScene* scene_ = nullptr;
};

TEST_F(BaseMiniGameTest, WindowWithEverySheetLoadedIsBuiltInsideInit) {
  ProbeWindow* window = ProbeWindow::make();
  ASSERT_TRUE(window->init(scene_));
  EXPECT_EQ(window->builds, 1);  // before any parent
  EXPECT_EQ(window->getGMSceneTarget(), scene_);
  EXPECT_TRUE(MiniGameManager::getInstance()->getListMiniGame().contains(window));
  EXPECT_EQ(window->getMiniZoder(), 992);
  EXPECT_TRUE(scene_->hasGMEvent(cmdTaiXiuInfo));
  window->Close();  // never added: still leaves the registry
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 0);
  EXPECT_FALSE(scene_->hasGMEvent(cmdTaiXiuInfo));
  window->release();
}

TEST_F(BaseMiniGameTest, SheetsLoadOneAfterTheOtherAndTheWindowIsBuiltOnceAfterTheLast) {
  copySheets();
  engine::LogCapture log;
  ProbeWindow* window = ProbeWindow::make({"taixiu.plist", "tx_animations.plist"});
  window->init(scene_);
  scene_->addChild(window, 991);
  window->release();
  EXPECT_EQ(window->builds, 0);
  ASSERT_TRUE(frameUntil([&] { return window->builds > 0; }));
  frameFor(50);
  EXPECT_EQ(window->builds, 1);
  EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded("taixiu.plist"));
  EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded("tx_animations.plist"));
  const std::vector<std::string> lines = log.lines();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  const auto first = at("BaseMiniGame :: load res success :: taixiu.plist :: taixiu.plist");
  const auto second = at("BaseMiniGame :: load res success :: tx_animations.plist :: tx_animations.plist");
  ASSERT_LT(second, static_cast<long>(lines.size()));
  EXPECT_LT(first, second);

  // A second window needing the same sheets is built at once.
  ProbeWindow* again = ProbeWindow::make({"taixiu.plist", "tx_animations.plist"});
  again->init(scene_);
  EXPECT_EQ(again->builds, 1);
  again->Close();
  again->release();
}

TEST_F(BaseMiniGameTest, WindowClosedWhileItsSheetLoadsIsNeverBuilt) {
  copySheets();
  ProbeWindow* window = ProbeWindow::make({"taixiu.plist"});
  window->init(scene_);
  scene_->addChild(window, 991);
  window->release();
  window->Close();  // the load still holds the window; it goes when the sheet is in
  ASSERT_TRUE(frameUntil([] { return GMImageManager::getInstance()->plistLoaded("taixiu.plist"); }));
  frameFor(20);
  EXPECT_EQ(MiniGameManager::getInstance()->getNumberMiniGameActive(), 0);
  EXPECT_FALSE(scene_->hasGMEvent(cmdTaiXiuInfo));
}

TEST_F(BaseMiniGameTest, DragLetGoOffScreenSnapsTheHandleBackInATenthOfASecond) {
  struct Case {
    engine::Vec2 dragTo;  // where the handle's centre is let go
    bool moves;
    engine::Vec2 endsAt;
  };
  const Case cases[] = {
      {{1300, -20}, true, {1280, 0}},
      {{-50, 900}, true, {0, 800}},
      {{640, 400}, false, {640, 400}},
      {{1280, 0}, false, {1280, 0}},
  };
  for (const Case& c : cases) {
    ProbeWindow* window = ProbeWindow::open(scene_, "probe");
    harness().drag({640, 400}, c.dragTo);
    EXPECT_EQ(window->background->getActionByTag(BaseMiniGame::kTagMoveBack) != nullptr, c.moves);
    harness().advance(0.1);
    const engine::Vec2 centre = handleCentre(window);
    EXPECT_NEAR(centre.x, c.endsAt.x, 0.5f) << c.dragTo.x << "," << c.dragTo.y;
    EXPECT_NEAR(centre.y, c.endsAt.y, 0.5f) << c.dragTo.x << "," << c.dragTo.y;
    window->Close();
  }
}

TEST_F(BaseMiniGameTest, TouchOnTheHandleBringsItsWindowToTheFrontUnlessTheHandleIsHidden) {
  ProbeWindow* back = ProbeWindow::open(scene_, "back");
  ProbeWindow* front = ProbeWindow::open(scene_, "front");
  front->background->setPosition(200, 200);  // apart, so each handle is touched alone
  EXPECT_EQ(front->getLocalZOrder(), 992);
  EXPECT_EQ(back->getLocalZOrder(), 991);
  harness().tap(640, 400);
  EXPECT_EQ(back->getLocalZOrder(), 992);
  EXPECT_EQ(front->getLocalZOrder(), 991);

  front->background->setVisible(false);
  harness().tap(200, 200);
  EXPECT_EQ(front->getLocalZOrder(), 991);
}

TEST_F(BaseMiniGameTest, MostThatMayBeStakedLeavesTheMoneyHeldAtTheCardTable) {
  struct Case {
    double main, free, block;
    bool tablesInMain;
    double maxMain, maxFree, blockMain, blockFree;
  };
  const Case cases[] = {
      {50000, 8000, 20000, true, 30000, 8000, 20000, 0},
      {50000, 8000, 20000, false, 50000, 0, 0, 20000},
      {10000, 8000, 20000, true, 0, 8000, 20000, 0},
      {50000, 8000, 0, true, 50000, 8000, 0, 0},
  };
  ProbeWindow* window = ProbeWindow::open(scene_, "probe");
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  for (const Case& c : cases) {
    me.money = c.main;
    me.moneyFree = c.free;
    me.moneyBlock = c.block;
    me.isRealMoney = c.tablesInMain;
    EXPECT_DOUBLE_EQ(window->getMaxBetMiniGame(true), c.maxMain);
    EXPECT_DOUBLE_EQ(window->getMaxBetMiniGame(false), c.maxFree);
    EXPECT_DOUBLE_EQ(window->getCurrentMoneyBlock(true), c.blockMain);
    EXPECT_DOUBLE_EQ(window->getCurrentMoneyBlock(false), c.blockFree);
  }
}

}  // namespace
