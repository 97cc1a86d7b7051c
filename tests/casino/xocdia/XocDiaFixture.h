#pragma once

// A signed-in client at a Xoc Dia table: table messages are queued as if from the server, taps go
// to design coordinates, requests are read off the local game server.
#include <cstdlib>
#include <string>
#include <vector>

#include "casino/xocdia/GameLogic.h"
#include "casino/xocdia/GameScene.h"
#include "casino/xocdia/GameView.h"
#include "casino/xocdia/Params.h"
#include "engine/render/Label.h"
#include "tests/support/TableClientFixture.h"
#include "ui/GMChatToast.h"

class XocDiaFixture : public TableClientFixture<xocdia::GameScene> {
 protected:
  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathXocDia, kKeyXocDia});
    all.push_back({kPathPoker, kKeyPoker});
    return all;
  }
  int gameId() const override { return 10; }
  void beforeSignIn() override {
    TableClientFixture::beforeSignIn();
    // Each test enters well after the last one: a fresh entry, not a spam join.
    static uint64_t later = 0;
    later += 100'000;
    harness_->setWallClock(engine::Harness::kWallClockStart + later);
    srand48(7);
  }

  static std::string f(const std::vector<std::string>& fields, const char* sep = "\x01") { return join(fields, sep); }
  static std::string user(double id, const std::string& name, double money, std::vector<int> bets = {0, 0, 0, 0, 0, 0}) {
    std::vector<std::string> fields{std::to_string(static_cast<long long>(id)), "2", name,
                                    std::to_string(static_cast<long long>(money))};
    for (int b : bets) fields.push_back(std::to_string(b));
    return f(fields);
  }

  // I open a table at B = 1,000: betting starts at once.
  void open(int betTime = 20, int restTime = 12, const std::string& bet = "1000") {
    receive("1100", true, f({"77", bet, "0", "0", "5", "1", std::to_string(betTime), std::to_string(restTime), "0"}));
    settle();  // the waiting dialog closes
  }
  // I join a running table whose host stays for the next round.
  void joinTable(const std::string& host, int elapsed, int sold, int refused, const std::vector<std::string>& users,
                 int restTime = 12) {
    const std::string head = f({"77", "1000", "1", "0", "", "5", "1", host, host, "20", std::to_string(restTime),
                                std::to_string(elapsed), std::to_string(sold), std::to_string(refused)});
    receive("1105", true, f({head, f(users, "\x02"), "0"}, "\x03"));
    settle();  // the waiting dialog closes
  }
  void endRound(int returnedDoor, int whites, const std::string& nextHost, const std::vector<std::string>& items) {
    receive("1114", true, f({std::to_string(returnedDoor), std::to_string(whites), nextHost, f(items, "\x02")}, "\x03"));
  }

  xocdia::GameView* view() const { return scene_->getView(); }
  xocdia::GameLogic* logic() const { return xocdia::GameLogic::getInstance(); }
  double myMoney() const { return logic()->getUserMoney(kMe); }

  // The text of the last small notice, "" when none shows.
  std::string lastNotice() const {
    engine::Node* toast = view()->getChildByName(GMChatToast::kName);
    if (!toast) return "";
    for (engine::Node* child : toast->getChildren())
      if (auto* label = dynamic_cast<engine::Label*>(child); label && !label->getString().empty()) return label->getString();
    return "";
  }
  std::string text(const std::string& key) const { return GMCommon::getInstance()->getStringforKey(key); }
};
