// A player on the local mini-game server: the launcher's Bau Cua item stays off, the opener logs
// in and opens the window, chips on two doors go through the confirm, the round closes on the
// dice the test chose, the prize and the result show, the balance follows the book, and closing
// the window leaves the room it shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Screenshot.h"
#include "mini/Baucua.h"
#include "mini/PopupInfoBaucua.h"
#include "tests/mini/MiniRoundsFixture.h"
#include "tests/support/LoadSheets.h"
#include "tools/testserver/rounds/BauCuaRounds.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMItemMoveFrame.h"
#include "ui/GMRadianMenu.h"
#include "ui/GMToast.h"

namespace {

constexpr int kGa = 2, kTom = 5;

class BaucuaEndToEnd : public MiniRoundsFixture {
 protected:
  void SetUp() override {
    MiniRoundsFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"baucua.plist", "baucua.plist"},
                                       {"baucua_animations.plist", "baucua_animations.plist"},
                                       {"res.plist", kKeyRes},
                                       {"select_game.plist", kKeySelectGame},
                                       {"sysdialog_extend.plist", kKeySysDialog_Extend},
                                       {"mini_game.plist", kKeyMiniGame}}));
    signInTester();
    engine::UserDefault::getInstance()->deleteValueForKey(Baucua::kKeyRoomXeng);
    engine::UserDefault::getInstance()->deleteValueForKey(Baucua::kKeyRoomXu);
    GMMenuMiniLayer::setWindowMaker(kNameBauCua, [] { return static_cast<BaseMiniGame*>(Baucua::make()); });
    scene_ = runHostingScene();
    testserver::RoundSettings settings;
    settings.betting = 30;
    settings.bots = 4;
    settings.seed = 5;
    startStack(settings, [] { return std::make_unique<testserver::BauCuaRounds>(); });
  }
  void TearDown() override {
    GMMenuMiniLayer::setWindowMaker(kNameBauCua, nullptr);
    MiniRoundsFixture::TearDown();
  }
  // One second on both clocks: the server's pushes read before the client's second passes.
  void second() {
    clock_.advance(1);
    const int left = rounds_->secondsLeft();
    EXPECT_TRUE(frameUntil([&] { return window_->getServerSeconds() == left; })) << left;
    harness().advance(1);
  }
  std::string toastText() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }

  GMBaseScene* scene_ = nullptr;
  Baucua* window_ = nullptr;
};

TEST_F(BaucuaEndToEnd, StakesConfirmedPaidOnChosenDiceAndTheRoomLeftOnClose) {
  // The launcher's item stays off: it says the game is coming and opens nothing.
  GMMenuMiniLayer* launcher = scene_->getMiniGameMenu();
  harness().tap(launcher->convertToWorldSpace(launcher->getRootButton()->getPosition()));
  harness().advance(GMMenuMiniLayer::kMenuSeconds + 0.05);
  engine::Node* item = launcher->getRadianMenu()->getChildByTag(3);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->getOpacity(), 150);
  harness().tap(item->getParent()->convertToWorldSpace(item->getPosition()));
  harness().step(0);
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("game_comingsoon"));
  frameFor(50);
  EXPECT_FALSE(scene_->getChildByName(kNameBauCua));
  EXPECT_TRUE(server_->received().empty());

  // The opener: connect, log in, open, subscribe the saved room (none saved: room 0).
  launcher->cbBauCua();
  ASSERT_TRUE(frameUntil([&] {
    window_ = dynamic_cast<Baucua*>(scene_->getChildByName(kNameBauCua));
    return window_ && window_->isVisible();
  }));
  EXPECT_EQ(cmdsOnLink(1), (std::vector<std::string>{cmdMiniLogin, cmdMiniSubscribe}));
  EXPECT_EQ(fieldsOf(cmdMiniSubscribe).back(), (std::vector<std::string>{"BAU_CUA", "0"}));
  EXPECT_EQ(window_->getCurrentRoom(), 0);
  second();
  ASSERT_TRUE(window_->getBettingOpen());

  // Two chips on ga, one on tom, confirmed: the book takes them, the shown balance too.
  const int chip = window_->getChipValue();
  tapNode(window_->getDoor(kGa));
  tapNode(window_->getDoor(kGa));
  tapNode(window_->getDoor(kTom));
  tapNode(window_->getButton("confirm"));
  ASSERT_TRUE(server_->waitForMessage(cmdBauCuaBet));
  EXPECT_EQ(fieldsOf(cmdBauCuaBet).size(), 1u);
  ASSERT_TRUE(frameUntil([&] { return GMCommon::getInstance()->meData.money == 100000 - 3 * chip; }));
  EXPECT_EQ(balance(testserver::Currency::Main), 100000 - 3 * chip);
  EXPECT_EQ(window_->getStakeLabel(kGa)->getTextColor(), (engine::Color4B{255, 0, 0, 255}));

  // The round closes on 5, 5, 2: ga twice pays its stake twice plus the stake back.
  second();
  rounds_->close({5, 5, 2});
  const double won = 2.0 * chip * 3;
  // The window holds the result until its own countdown ends.
  ASSERT_TRUE(frameUntil([&] { return window_->getResultPending(); }));
  EXPECT_EQ(balance(testserver::Currency::Main), 100000 - 3 * chip + won);
  harness().advance(window_->getRemainingSeconds() + 1.5);
  EXPECT_EQ(window_->getLastDice(), "5,5,2");
  harness().advance(6);
  EXPECT_TRUE(window_->getBadge()->isVisible());
  EXPECT_EQ(GMCommon::getInstance()->meData.money, balance(testserver::Currency::Main));

  // The game server's balance report agrees with what the window credited.
  receive(cmdCurrentMoney, true, {"1001", std::to_string(static_cast<long long>(balance(testserver::Currency::Main))),
                                  std::to_string(static_cast<long long>(balance(testserver::Currency::Free)))});
  harness().step(0);
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 100000 - 3 * chip + won);

  // Closing leaves the room the window shows.
  tapNode(window_->getButton("close"));
  ASSERT_TRUE(server_->waitForMessage(cmdMiniUnsubscribe));
  EXPECT_EQ(fieldsOf(cmdMiniUnsubscribe).back(), (std::vector<std::string>{"BAU_CUA", "0"}));
  EXPECT_TRUE(server_->waitFor([&] { return rounds_->subscribers(0).empty(); }));
}

// The window's list popups: a page the window read builds one; each of its tabs asks the page host
// again and the answer builds a new popup over it, and each close removes only its own.
TEST_F(BaucuaEndToEnd, TabsStackPopupsAndEachCloseRemovesItsOwn) {
  std::string records;
  for (int i = 0; i < 25; ++i)
    records += std::string(i ? "," : "") + R"({"phien":)" + std::to_string(900 + i) +
               R"(,"thoigian":"2026-12-28T20:15:00","phong":1,"ketqua":"5,5,2","dat":1000,"prize":3000})";
  const std::string page = R"({"data":[)" + records + "]}";
  pages_->set("/brenwoldy/index.php?type=5", page);
  // The page host, as the host configuration names it, is the local page service.
  std::filesystem::create_directories(root_ / "override/lang");
  std::ofstream(root_ / "override/lang/host_config.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>server_host</key><string>"
      << "127.0.0.1:" << pageService_->port() << "</string></dict></plist>\n";
  engine::FileUtils::getInstance()->addSearchPath((root_ / "override").string() + "/", true);

  scene_->getMiniGameMenu()->cbBauCua();
  ASSERT_TRUE(frameUntil([&] {
    window_ = dynamic_cast<Baucua*>(scene_->getChildByName(kNameBauCua));
    return window_ && window_->isVisible();
  }));
  auto popups = [&] {
    std::vector<PopupInfoBaucua*> found;
    for (engine::Node* child : window_->getChildren())
      if (auto* popup = dynamic_cast<PopupInfoBaucua*>(child)) found.push_back(popup);
    return found;
  };
  // The currency tabs stand at the window layout's places.
  auto tab = [](engine::Node* popup, int which) -> GMButtonFrame* {
    const MiniListPopup::Layout layout = Baucua::listPopupLayout();
    for (engine::Node* child : popup->getChildren())
      if (auto* b = dynamic_cast<GMButtonFrame*>(child);
          b && b->getPosition() == engine::Vec2{layout.tabXs[static_cast<size_t>(which)], layout.tabY})
        return b;
    return nullptr;
  };
  window_->onHttpRequestCompletedInfo(page);
  ASSERT_EQ(popups().size(), 1u);
  PopupInfoBaucua* first = popups()[0];
  EXPECT_EQ(first->getPageCount(), 3);
  EXPECT_EQ(first->getPosition(), (engine::Vec2{640, 400}));
  ASSERT_TRUE(engine::Screenshot::drawNow());
  if (const char* folder = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(folder) + "/baucua_sessions.png");

  const size_t asked = pageService_->requestCount();
  tapNode(tab(first, 1));
  ASSERT_TRUE(frameUntil([&] { return popups().size() == 2; }));
  tapNode(tab(first, 0));
  ASSERT_TRUE(frameUntil([&] { return popups().size() == 3; }));
  EXPECT_EQ(pageService_->requestCount(), asked + 2);
  PopupInfoBaucua* second = popups()[1];
  PopupInfoBaucua* third = popups()[2];
  // The newest is drawn over the others.
  EXPECT_GE(third->getLocalZOrder(), second->getLocalZOrder());
  EXPECT_GE(second->getLocalZOrder(), first->getLocalZOrder());

  tapNode(third->getChildByTag(MiniListPopup::kTagClose));
  harness().step(0);
  EXPECT_EQ(popups(), (std::vector<PopupInfoBaucua*>{first, second}));
  // Dragged aside, the second uncovers the first's close button.
  second->setPosition(second->getPosition() + engine::Vec2{0, -600});
  tapNode(first->getChildByTag(MiniListPopup::kTagClose));
  harness().step(0);
  EXPECT_EQ(popups(), (std::vector<PopupInfoBaucua*>{second}));
}

}  // namespace
