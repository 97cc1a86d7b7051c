/*
 * Turns plain ids and amounts into the separator-joined bodies the table scene reads, and offers
 * short lookups into the scene that results. A test seats players first with guestTable or
 * threeAtTable, because me, seatOf, frameOf and moneyOf read the live scene. The messages of a
 * hand then follow as start, stake, deal and endHand. Within a body E parts fields, A parts
 * records and D parts sections.
 */
#pragma once

// A signed-in client at a Ba Cay table: table messages are queued as if the server had sent
// them, requests are read off the local game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "games/bacay/GMBaCayScene.h"
#include "games/betting/GMBaCayUser.h"
#include "games/betting/GMFrameBet.h"
#include "tests/support/TableClientFixture.h"

class BaCayFixture : public TableClientFixture<GMBaCayScene> {
 protected:
  static constexpr double kBet = 10000;
  static constexpr double kBanker = 2002;
  static constexpr double kOther = 3003;
  static constexpr double kMyMoney = 500000;

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathLieng, kKeyLieng});
    all.push_back({kPathPoker, kKeyPoker});
    all.push_back({kPathBinh, kKeyBinh});
    return all;
  }
  int gameId() const override { return 11; }

 public:
  using TableClientFixture::join;
  // Public, like join and the separators, because rejoinBody in the scene tests builds a body
  // outside any fixture.
  static std::string num(double x) { return GMCommon::doubleToStr(x); }
  static inline const std::string E = SEPERATOR_ELEMENT;
  static inline const std::string A = SEPERATOR_ARRAY;
  static inline const std::string D = SEPERATOR_DIFF_ARRAY;

  struct User {
    double id;
    double money;
    bool waiting = false;
  };

 protected:
  // The state of a table I entered: the first user banks.
  void guestTable(const std::vector<User>& users, bool inPlay = false, double bet = kBet) {
    std::vector<std::string> items;
    for (const User& u : users)
      items.push_back(join({num(u.id), "user_" + num(u.id), "1", num(u.money), "0", u.waiting ? "1" : "0", "0"}, E));
    receive("1105", true,
            join({join({num(kTable), num(bet), inPlay ? "1" : "0", "0", "", "12", "1", "0", ""}, E), join(items, A), "0"},
                 D));
  }
  // The usual table: the banker, me and one more player.
  void threeAtTable(double bankerMoney = 2000000, double myMoney = kMyMoney, double bet = kBet) {
    guestTable({{kBanker, bankerMoney}, {kMe, myMoney}, {kOther, 300000}}, false, bet);
  }
  // The ids share one field, joined with '#'. A seated user left out of the list sits the hand
  // out.
  void start(const std::vector<double>& players, int betMs = 15000) {
    std::vector<std::string> ids;
    for (double id : players) ids.push_back(num(id));
    receive("1108", true, join({std::to_string(betMs), "0", join(ids, "#")}, E));
  }
  void startThree() { start({kBanker, kMe, kOther}); }
  // The amount comes before the id here, while the pairs in deal put the id first.
  void stake(double id, double amount) { receive("2000", true, join({num(amount), num(id)}, E)); }
  void deal(const std::string& myCards, const std::vector<std::pair<double, double>>& stakes = {}) {
    std::vector<std::string> items;
    for (const auto& [id, amount] : stakes) items.push_back(join({num(id), num(amount)}, E));
    receive("1112", true, myCards + D + join(items, A));
  }
  // change is signed and money is the balance after it. leaves keeps the user seated until the
  // reset.
  struct Result {
    double id;
    double change;
    double money;
    int points;
    std::string cards;
    bool leaves = false;
    bool out = false;
  };
  // Tests pass potWinner 0 when no one takes the pot. An empty results list still ends the hand.
  void endHand(double newOwner, double potWinner, const std::vector<Result>& results) {
    std::vector<std::string> items;
    for (const Result& r : results)
      items.push_back(join({num(r.id), num(r.change), num(r.money), std::to_string(r.points), r.cards,
                            r.leaves ? "1" : "0", r.out ? "1" : "0"},
                           E));
    receive("1114", true, join({num(newOwner), num(potWinner)}, E) + D + join(items, A) + D + "Hết ván");
  }

  GMBaCayUser* me() const { return scene_->getMe(); }
  // Null for an id without a seat. frameOf and moneyOf dereference the result, so they need a
  // seated id.
  GMBaCayUser* seatOf(double id) const { return scene_->findUserbyID(id); }
  GMFrameBet* frameOf(double id) const { return scene_->getFrameBet(seatOf(id)->getIndex()); }
  double moneyOf(double id) const { return seatOf(id)->getGMUserData().money; }

  // Steps frames without moving the clock.
  std::vector<std::vector<std::string>> sentNow(const std::string& cmd) {
    // Used to show that a request was not sent: the frames give it time to arrive, while no timer
    // can fire and send one of its own.
    for (int i = 0; i < 150; ++i) harness_->step(0);
    return fieldsOf(*home_, cmd);
  }
};
