#pragma once

// A signed-in client at the test table: the main connection is up to a local game server that
// records every request, the table sheets are loaded, and the table lobby is the way back.
// Server messages are queued as if they had come in; requests are read off the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMJsonMessage.h"
#include "table/GMBaseGameScene.h"
#include "tests/lobby/SignedInFixture.h"
#include "tests/table/TestTableScene.h"
#include "ui/GMBaseScene.h"

class TableFixture : public SignedInFixture {
 protected:
  static constexpr double kMe = 1001;
  static constexpr double kTable = 77;

  void SetUp() override {
    SignedInFixture::SetUp();
    for (const auto& [plist, key] : std::vector<std::pair<std::string, std::string>>{
             {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
             {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}})
      loadSheet(plist, key);
    GMCommon::getInstance()->meData.gameId = 5;
    GMBaseScene::mBlockAllInvite = false;
    signIn();
    scene_ = TestTableScene::create();
    ASSERT_NE(scene_, nullptr);
    harness_->runScene(scene_);
    harness_->step();
  }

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

  struct User {
    double id;
    std::string name;
    double money;
    bool ready = false;
    bool waiting = true;
  };
  static std::string join(const std::vector<std::string>& fields, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? separator : "") + fields[i];
    return out;
  }
  // The test table's state: this table, the owner, whether a hand is on, and the users.
  void tableState(double owner, bool playing, const std::vector<User>& users) {
    std::vector<std::string> parts = {join({GMCommon::doubleToStr(kTable), GMCommon::doubleToStr(owner),
                                            playing ? "1" : "0", "12", "5000"},
                                           SEPERATOR_ELEMENT)};
    for (const User& u : users)
      parts.push_back(join({GMCommon::doubleToStr(u.id), u.name, GMCommon::doubleToStr(u.money), u.ready ? "1" : "0",
                            u.waiting ? "1" : "0"},
                           SEPERATOR_ELEMENT));
    receive("1105", true, join(parts, SEPERATOR_ARRAY));
  }
  // Seated with two others; `owner` says who owns the table.
  void seatedTable(double owner = 2002, bool playing = false) {
    tableState(owner, playing,
               {{kMe, "tester_me", 1500000, false, !playing}, {2002, "player_two", 90000}, {3003, "abc", 70000}});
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

  template <class T>
  std::vector<T*> childrenOf(engine::Node* parent) const {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren())
      if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
  }
  template <class T>
  T* only() const {
    std::vector<T*> found = childrenOf<T>(harness_->runningScene());
    return found.size() == 1 ? found[0] : nullptr;
  }

  void tapAt(float x, float y) { harness_->tap(x, y); }
  // Lets a dialog finish opening or closing (pop-in 0.2 s; hide 0.15 s, then the dimming fades
  // 0.2 s), so taps reach what rests on screen.
  void settle() { harness_->advance(0.5); }

  bool onLobby() const { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }

  TestTableScene* scene_ = nullptr;
};
