#pragma once

// A signed-in client at a Lieng table: table messages are queued as if the server had sent them,
// requests are read off the local game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "games/betting/GMBaCayUser.h"
#include "games/lieng/GMLiengBuyIn.h"
#include "games/lieng/GMLiengScene.h"
#include "tests/support/TableClientFixture.h"

class LiengFixture : public TableClientFixture<GMLiengScene> {
 protected:
  static constexpr double kBet = 1000;
  static constexpr double kOther = 2002;
  static constexpr double kThird = 3003;
  static inline const std::string E = SEPERATOR_ELEMENT;
  static inline const std::string A = SEPERATOR_ARRAY;
  static inline const std::string D = SEPERATOR_DIFF_ARRAY;

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathPoker, kKeyPoker});
    all.push_back({kPathLieng, kKeyLieng});
    return all;
  }
  int gameId() const override { return 9; }
  void beforeSignIn() override {
    TableClientFixture::beforeSignIn();
    GMLiengBuyIn::lminMoney = 2 * kBet;
  }

 public:
  static std::string num(double x) { return GMCommon::doubleToStr(x); }

 protected:
  // I open a new table with `money` at it, then the others sit down with 50,000 each.
  void openTable(const std::vector<double>& others, double money = 20000) {
    receive("1100", true, join({num(kTable), num(kBet), num(money), "9", "12", "1"}, E));
    for (double id : others) sitDown(id, 50000);
  }
  void sitDown(double id, double money) {
    receive("1106", true, join({num(id), "player_" + num(id), "", num(money), "0", "1"}, E));
  }
  // The deal: the first to act, my cards and point, 20 s turns, the players.
  void start(double first, const std::vector<double>& players, const std::string& cards = "1#14#27", int point = 3) {
    std::vector<std::string> ids;
    for (double id : players) ids.push_back(num(id));
    receive("1108", true, join({num(first), cards, std::to_string(point), "20000", join(ids, "#")}, E));
  }
  // A bet event: who, amount, type, his total, the pot, the next player and what he matches.
  void bet(double user, double amount, int type, double total, double pot, double next, double toMatch) {
    receive("2000", true,
            join({num(user), num(amount), "0", std::to_string(type), num(total), num(pot), num(next), num(toMatch), "1"}, E));
  }
  // Dealt to me and the others, cards landed and the turn controls up when I go first.
  void dealt(double first, const std::vector<double>& others) {
    openTable(others);
    std::vector<double> players{kMe};
    players.insert(players.end(), others.begin(), others.end());
    start(first, players);
    harness_->advance(3);
  }
  std::string endRecord(double id, double change, double money, int point, const std::string& cards, bool out = false) {
    return join({num(id), num(change), num(money), "0", out ? "1" : "0", num(money + 100000), cards, std::to_string(point),
                 num(2000)},
                E);
  }

  // The end of a game that leaves me 500 at a table of bet 1,000, and the reset after it.
  void endShortGame() {
    receive("1114", true,
            join({num(kOther), "0", "0", "0", "0", "0"}, E) + D +
                join({endRecord(kMe, -19500, 500, 3, ""), endRecord(kOther, 19500, 69500, 5, "")}, A));
    harness_->advance(5.2);
  }

  GMBaCayUser* me() const { return scene_->getMe(); }
  GMBaCayUser* seatOf(double id) const { return scene_->findUserbyID(id); }
  bool shows(engine::Node* node) const { return node && node->isVisible(); }
};
