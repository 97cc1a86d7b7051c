#pragma once

// A signed-in client at a Tien Len or Sam table: the main connection is up to a local game server
// that records every request, the table sheets are loaded and the table lobby is the way back.
// Tests drive the scene by server messages written field by field, and by taps in design
// coordinates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Screenshot.h"
#include "games/tienlen_sam/GMCardInGameTLMN.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMJsonMessage.h"
#include "tests/games/tienlen_sam/SamHands.h"
#include "tests/support/TableClientFixture.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

template <class Scene>
class ShedTableFixture : public TableClientFixture<Scene> {
 protected:
  using Base = TableClientFixture<Scene>;
  using typename Base::Sheets;
  using Base::harness_;
  using Base::join;
  using Base::kMe;
  using Base::kTable;
  using Base::scene_;
  Sheets sheets() const override {
    Sheets all = Base::tableSheets();
    all.insert(all.end(), {{kPathSam, kKeySam}, {kPathBinh, kKeyBinh}});
    return all;
  }
  void beforeSignIn() override {
    engine::UserDefault::getInstance()->setBoolForKey(kAutoReady, autoReady_);
    Base::beforeSignIn();
  }
  static std::string num(double x) { return GMCommon::doubleToStr(x); }
  static std::string ids(const std::string& cards) {
    std::string out;
    for (int id : diagram::ids(cards)) out += (out.empty() ? "" : "#") + std::to_string(id);
    return out;
  }

  using Base::receive;
  // A message as if it had come from the server, its body the fields joined by 0x01.
  void receive(const std::string& cmd, const std::vector<std::string>& fields) {
    receive(cmd, true, join(fields, SEPERATOR_ELEMENT));
  }

  struct User {
    double id;
    std::string name;
    double money = 100000;
    bool ready = false;
    bool waiting = false;  // not in this hand
    int held = 13;
  };
  // Sam lists the cards held for every user.
  std::string userItem(const User& u) const {
    std::vector<std::string> f = {num(u.id), u.name, "", num(u.money), u.ready ? "1" : "0", u.waiting ? "1" : "0", "0"};
    if (!u.waiting || heldAlways_) f.push_back(std::to_string(u.held));
    return join(f, SEPERATOR_ELEMENT);
  }
  std::string userItems(const std::vector<User>& users) const {
    std::vector<std::string> items;
    for (const User& u : users) items.push_back(userItem(u));
    return join(items, SEPERATOR_ARRAY);
  }

  // "1100": I opened a table with this bet.
  void openTable(double bet = 1000, int maxUsers = 4) {
    receive("1100", {num(kTable), num(bet), "1500000", std::to_string(maxUsers), "12", "1"});
  }
  // "1105": a table between hands with these users, the first the owner.
  void joinTable(const std::vector<User>& users, bool playing = false, double turn = 0, const std::string& table = "") {
    std::vector<std::string> head = {num(kTable), "1000", playing ? "1" : "0", "4", "", "12", "1", "1"};
    if (playing) {
      head.push_back("0");
      head.push_back(num(turn));
      head.push_back(ids(table));
    }
    receive("1105", true, join({join(head, SEPERATOR_ELEMENT), userItems(users), "0"}, SEPERATOR_DIFF_ARRAY));
  }
  // "1112": the deal.
  void deal(double first, const std::string& mine, const std::vector<double>& players, int windowMs = 0) {
    std::string order;
    for (double id : players) order += (order.empty() ? "" : "#") + num(id);
    receive("1112", {num(first), ids(mine), std::to_string(windowMs), order});
  }
  // "1104": a play or pass.
  void turn(double actor, double next, const std::string& cards, bool passed, bool newRound,
            const std::vector<std::string>& chop = {}) {
    std::vector<std::string> f = {num(actor), num(next), ids(cards), "0", passed ? "1" : "0", newRound ? "1" : "0"};
    f.insert(f.end(), chop.begin(), chop.end());
    receive("1104", f);
  }

  GMSamCard* card(const std::string& name) { return scene_->getHand()->getCardByID(diagram::parseId(name)); }
  void tapCard(const std::string& name) {
    GMSamCard* c = card(name);
    ASSERT_NE(c, nullptr);
    harness_->tap(c->getPositionX() - 30, c->getPositionY());
  }
  GMTLUser* seatOf(double id) {
    for (GMTLUser* seat : scene_->getSeats())
      if (seat->isOccupied() && seat->getGMUserData().userId == id) return seat;
    return nullptr;
  }
  // The named child sprites of the scene (banners carry their frame name).
  int countNamed(const std::string& name) const {
    int n = 0;
    for (engine::Node* child : harness_->runningScene()->getChildren()) n += child->getName() == name;
    return n;
  }

  // The check-box rows of a settings dialog, top first.
  static std::vector<GMCheckBoxFrame*> checkBoxesOf(engine::Node* dialog) {
    std::vector<GMCheckBoxFrame*> boxes;
    for (engine::Node* child : dialog->getChildren())
      if (auto* box = dynamic_cast<GMCheckBoxFrame*>(child)) boxes.push_back(box);
    return boxes;
  }

  // Draws the running scene offscreen; set GM_TABLE_SHOTS to a folder to keep the picture.
  void shot(const std::string& name) {
    const char* folder = std::getenv("GM_TABLE_SHOTS");
    if (folder)
      EXPECT_TRUE(engine::Screenshot::save(std::string(folder) + "/" + name + ".png"));
    else
      EXPECT_TRUE(engine::Screenshot::drawNow());
  }

  bool autoReady_ = false;
  bool heldAlways_ = false;
};

using TienLenFixture = ShedTableFixture<GMTienLenScene>;
