#pragma once

// A signed-in client with the card mini-games' sheets, a hosting scene and the mini-game link up
// to a stand-in server that records what the windows send. Windows are opened as the launcher
// opens them: hidden, on the scene, at their mini-game z-order.

#include <filesystem>
#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/testing/Screenshot.h"
#include "tests/mini/MiniFixture.h"
#include "tests/support/LoadSheets.h"
#include "engine/render/Label.h"
#include "ui/GMToast.h"

// The sheets of the Cao Thap and mini poker windows and of what they open.
inline bool loadCardMiniSheets(engine::Harness& harness) {
  return loadSheets(harness, {{"caothap.plist", "caothap.plist"},
                              {"minipoker.plist", "minipoker.plist"},
                              {"cards.plist", kKeyCards},
                              {"poker.plist", kKeyPoker},
                              {"xocdia.plist", kKeyXocDia},
                              {"res.plist", kKeyRes},
                              {"sysdialog_extend.plist", kKeySysDialog_Extend},
                              {"select_game.plist", kKeySelectGame},
                              {"mini_game.plist", kKeyMiniGame}});
}

class MiniWindowFixture : public MiniFixture {
 protected:
  void SetUp() override {
    MiniFixture::SetUp();
    ASSERT_TRUE(loadCardMiniSheets(harness()));
    signInTester();
    scene_ = runHostingScene();
    connectLoggedIn();
  }

  template <class Window>
  Window* open(const char* name) {
    Window* window = Window::make();
    window->init(scene_);
    window->setName(name);
    window->setVisible(false);
    scene_->addChild(window, window->getMiniZoder());
    window->release();
    return window;
  }

  void deliver(const std::string& cmd, bool success, const std::vector<std::string>& fields) {
    receive(cmd, success, fields);
    harness().step(0);
  }
  void tapNode(engine::Node* node) {
    ASSERT_TRUE(node);
    harness().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    harness().step(0);
  }
  // The messages of one id the server has received once `count` of them are in (or 3 s passed).
  std::vector<std::vector<std::string>> sent(const std::string& cmd, size_t count) {
    frameUntil([&] { return fieldsOf(cmd).size() >= count; });
    return fieldsOf(cmd);
  }
  // Nothing more of the id arrives for a while.
  size_t sentAfterAWhile(const std::string& cmd) {
    frameFor(60);
    return fieldsOf(cmd).size();
  }
  std::string frameOf(engine::Sprite* sprite, const std::string& key) {
    for (int n = 0; n <= 52; ++n) {
      const std::string name = "poker" + std::to_string(n) + ".png";
      if (sprite->getSpriteFrame() == GMImageManager::getInstance()->spriteFrame(key, name)) return name;
    }
    return "";
  }
  std::string sceneToast() {
    auto* toast = dynamic_cast<GMToast*>(scene_->getChildByName("gm_toast"));
    return toast && toast->getLabel() ? toast->getLabel()->getString() : "";
  }
  // The shipped texts, for the pictures a player would see.
  void useShippedTexts() {
    for (const char* file : {"lang/vi.xml", "lang/help_vi.xml"})
      std::filesystem::copy_file(std::string(GM_TEST_RESOURCES) + "/" + file, root_ / file,
                                 std::filesystem::copy_options::overwrite_existing);
    GMCommon::getInstance()->loadConfiguration();
  }
  static std::string text(const char* key) { return GMCommon::getInstance()->getStringforKey(key); }
  static void shoot(const char* name) {
    if (const char* folder = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(folder) + "/" + name);
  }

  GMBaseScene* scene_ = nullptr;
};
