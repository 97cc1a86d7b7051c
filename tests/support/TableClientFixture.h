#pragma once

// A signed-in client at a card table of type `Scene`: the main connection is up to a local game
// server that records every request, the table sheets are loaded, and the table lobby is the way
// back. Server messages are queued as if they had come in; requests are read off the server.
// A game's fixture names its game, its extra sheets and what it sets before signing in.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "tests/support/SignedInFixture.h"
#include "ui/GMBaseScene.h"

template <class Scene>
class TableClientFixture : public SignedInFixture {
 protected:
  using Sheets = std::vector<std::pair<std::string, std::string>>;

  static constexpr double kMe = 1001;
  static constexpr double kTable = 77;

  // The sheets every table draws from; a game adds its own after them.
  static Sheets tableSheets() {
    return {{kPathRes, kKeyRes},       {kPathPhom, kKeyPhom},
            {kPathChat, kKeyChat},     {kPathSysDialog, kKeySysDialog},
            {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}};
  }
  virtual Sheets sheets() const { return tableSheets(); }
  virtual int gameId() const { return 5; }
  virtual void beforeSignIn() { GMBaseScene::mBlockAllInvite = false; }

  void SetUp() override {
    SignedInFixture::SetUp();
    for (const auto& [plist, key] : sheets()) loadSheet(plist, key);
    GMCommon::getInstance()->meData.gameId = gameId();
    beforeSignIn();
    signIn();
    scene_ = Scene::create();
    ASSERT_NE(scene_, nullptr);
    harness_->runScene(scene_);
    harness_->step();
  }

 public:
  static std::string join(const std::vector<std::string>& fields, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? separator : "") + fields[i];
    return out;
  }

 protected:
  // Queues a message as if it had come from the server, then lets the scene take it.
  void receive(const std::string& cmd, bool success, const std::string& body) {
    GMJsonMessage message(cmd);
    message.setSuccess(success);
    message.writeUTF(body);
    message.pack();
    GMExtensionResponse::getInstance()->onExtensionResponse(message);
    harness_->step();
    harness_->step();
  }

  // Requests of `cmd` the server got, once they have arrived (or after 5 s of looking).
  std::vector<std::vector<std::string>> sent(const std::string& cmd, size_t atLeast = 1) {
    stepUntil([&] { return fieldsOf(*home_, cmd).size() >= atLeast; });
    return fieldsOf(*home_, cmd);
  }
  // The requests of `cmd` that arrived while nothing more is expected.
  std::vector<std::vector<std::string>> sentNow(const std::string& cmd) {
    stepFor(150);
    return fieldsOf(*home_, cmd);
  }

  void tapAt(float x, float y) { harness_->tap(x, y); }
  // Lets a dialog finish opening or closing (pop-in 0.2 s; hide 0.15 s, then the dimming fades
  // 0.2 s), so taps reach what rests on screen.
  void settle() { harness_->advance(0.5); }

  bool onLobby() const { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }

  Scene* scene_ = nullptr;
};
