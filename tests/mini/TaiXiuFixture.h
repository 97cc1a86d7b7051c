#pragma once

// A signed-in client with the Tai Xiu sheets loaded and a hosting scene, and either a window fed
// messages by the test (openOffline) or a window opened through the launcher on a local
// mini-game server whose Tai Xiu rounds the test steps (openLive): the server's clock and the
// client's virtual clock move a second at a time together.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/testing/Texts.h"
#include "mini/GMButtonNumberTaiXiu.h"
#include "mini/TaiXiu.h"
#include "tests/mini/MiniRoundsFixture.h"
#include "tests/support/LoadSheets.h"
#include "tools/testserver/rounds/TaiXiuRounds.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMToast.h"

class TaiXiuFixture : public MiniRoundsFixture {
 protected:
  void SetUp() override {
    MiniRoundsFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"taixiu.plist", "taixiu.plist"},
                                       {"tx_animations.plist", "tx_animations.plist"},
                                       {"res.plist", kKeyRes},
                                       {"select_game.plist", kKeySelectGame},
                                       {"sysdialog_extend.plist", kKeySysDialog_Extend},
                                       {"mini_game.plist", kKeyMiniGame}}));
    signInTester();
    GMMenuMiniLayer::setWindowMaker(kNameTaiXiu, [] { return static_cast<BaseMiniGame*>(TaiXiu::make()); });
    scene_ = runHostingScene();
  }

  // A window on the scene as the launcher adds it (hidden), fed by receive().
  TaiXiu* openOffline() {
    TaiXiu* window = TaiXiu::make();
    window->init(scene_);
    window->setName(kNameTaiXiu);
    window->setVisible(false);
    scene_->addChild(window, window->getMiniZoder());
    window->release();
    window_ = window;
    return window;
  }
  // "2100" of room 0 with betting open for `seconds` and the history text.
  void info(int seconds, const std::string& history = "", const std::string& stakes = "0,0,0,0", int room = 0,
            bool open = true) {
    receive(cmdTaiXiuInfo, true,
            {std::to_string(room), "700", "800", std::to_string(seconds), open ? "true" : "false", stakes, history});
    harness().step(0);
  }
  void update(int seconds, bool open) {
    receive(cmdTaiXiuUpdate, true, {std::to_string(seconds), open ? "true" : "false", "1500", "3", "2500", "4"});
    harness().step(0);
  }
  void result(int id, const std::string& dice) {
    receive(cmdTaiXiuResult, true, {std::to_string(id), "1", dice});
    harness().step(0);
  }
  // A history text of n rounds, newest first, ids 1 .. n, each thrown (a, b, c).
  static std::string historyText(const std::vector<std::array<int, 3>>& oldestFirst) {
    std::string text;
    for (size_t i = oldestFirst.size(); i-- > 0;) {
      const auto& d = oldestFirst[i];
      if (!text.empty()) text += ",";
      text += "0," + std::to_string(d[0]) + "," + std::to_string(d[1]) + "," + std::to_string(d[2]) + "," +
              std::to_string(i + 1);
    }
    return text;
  }
  static std::string rounds(size_t n, std::array<int, 3> dice = {6, 5, 1}) {
    return historyText(std::vector<std::array<int, 3>>(n, dice));
  }

  void startStack(testserver::RoundSettings settings = {}) {
    MiniRoundsFixture::startStack(settings, [this] { return std::make_unique<testserver::TaiXiuRounds>(pages_); });
  }
  // The stack and the window opened from the launcher.
  TaiXiu* openLive(testserver::RoundSettings settings = {}) {
    startStack(settings);
    scene_->getMiniGameMenu()->cbTaiXiu();
    EXPECT_TRUE(frameUntil([&] {
      window_ = dynamic_cast<TaiXiu*>(scene_->getChildByName(kNameTaiXiu));
      return window_ && window_->isVisible();
    }));
    return window_;
  }
  // One second on both clocks: the server's pushes read before the client's second passes.
  void second() {
    clock_.advance(1);
    const int left = rounds_->secondsLeft();
    EXPECT_TRUE(frameUntil([&] { return window_->getServerSeconds() == left; })) << left;
    harness().advance(1);
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) second();
  }
  void tapKeys(const std::vector<std::string>& titles) {
    for (const std::string& title : titles) {
      GMButtonNumberTaiXiu* found = nullptr;
      for (auto* key : window_->getDigitKeys())
        if (key->getTitleText() == title && key->getParent()->isVisible()) found = key;
      for (auto* key : window_->getQuickKeys())
        if (key->getTitleText() == title && key->getParent()->isVisible()) found = key;
      ASSERT_TRUE(found) << title;
      tapNode(found);
    }
  }
  std::string toastText() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }
  std::string text(const std::string& label) { return window_->getLabel(label)->getString(); }

  GMBaseScene* scene_ = nullptr;
  TaiXiu* window_ = nullptr;
};
