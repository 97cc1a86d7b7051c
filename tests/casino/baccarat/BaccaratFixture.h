#pragma once

// A signed-in client at a Baccarat table: the main connection is up to a local game server that
// records every request, the table sheets are loaded, and table messages are queued as if the
// server had sent them. Bodies are built in the fields' order.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "casino/baccarat/GameLogic.h"
#include "casino/baccarat/GameScene.h"
#include "casino/baccarat/GameView.h"
#include "casino/baccarat/Params.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "tests/support/TableClientFixture.h"

struct BaccaratSeatUser {
  double id;
  std::string name;
  double money;
  std::array<double, 5> bets{};
};

class BaccaratFixture : public TableClientFixture<baccarat::GameScene> {
 protected:
  static constexpr double kBet = 1000;

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathBaccarat, kKeyBaccarat});
    all.push_back({kPathXocDia, kKeyXocDia});
    all.push_back({kPathPoker, kKeyPoker});
    return all;
  }
  int gameId() const override { return 16; }
  void beforeSignIn() override {
    TableClientFixture::beforeSignIn();
    // Each test enters long after the last: no spam join.
    static uint64_t later = 0;
    later += 100'000;
    harness_->setWallClock(engine::Harness::kWallClockStart + later);
  }

 public:
  static std::string num(double x) { return GMCommon::doubleToStr(x); }
  static std::string fields(const std::vector<std::string>& f) { return join(f, SEPERATOR_ELEMENT); }

  static std::string users(const std::vector<BaccaratSeatUser>& list) {
    std::vector<std::string> items;
    for (const BaccaratSeatUser& u : list) {
      std::vector<std::string> f{num(u.id), "2", u.name, num(u.money)};
      for (double b : u.bets) f.push_back(num(b));
      items.push_back(fields(f));
    }
    return join(items, SEPERATOR_ARRAY);
  }
  // "1105": table part, users part, a trailing int.
  static std::string guestBody(const std::vector<BaccaratSeatUser>& list, int elapsed, double host = -1,
                               double next = -1) {
    const std::string table = fields({num(kTable), num(kBet), "1", "0", "", "12", "1", num(host), num(next), "20", "15",
                                      std::to_string(elapsed)});
    return join({table, users(list), "0"}, SEPERATOR_DIFF_ARRAY);
  }
  // "3": the rejoin's table part order.
  static std::string rejoinBody(const std::vector<BaccaratSeatUser>& list, int elapsed, double host = -1) {
    const std::string table = fields({"1", num(kBet), num(kTable), "1", "0", "", "12", num(host), "-1", "20", "15",
                                      std::to_string(elapsed)});
    return join({table, users(list)}, SEPERATOR_DIFF_ARRAY);
  }
  struct Settle {
    double id;
    double net;
    bool leaving = false;
  };
  // "1114": scores, result, cards, next host, settlements.
  static std::string endBody(std::array<int, 2> scores, std::array<int, 3> result, std::array<int, 6> cards,
                             const std::vector<Settle>& settles, double next = -1) {
    std::vector<std::string> c;
    for (int card : cards) c.push_back(std::to_string(card));
    std::vector<std::string> s;
    for (const Settle& x : settles) s.push_back(fields({num(x.id), num(x.net), x.leaving ? "1" : "0"}));
    return join({fields({std::to_string(scores[0]), std::to_string(scores[1])}),
                 fields({std::to_string(result[0]), std::to_string(result[1]), std::to_string(result[2])}), fields(c),
                 num(next), join(s, SEPERATOR_ARRAY)},
                SEPERATOR_DIFF_ARRAY);
  }

 protected:
  // I open a VIP table of B = 1,000: betting starts at once.
  void openTable() {
    receive("1100", true, fields({num(kTable), num(kBet), "0", "0", "12", "1", "20", "15", "0"}));
    settle();  // the waiting spinner and its dimming go
  }
  void sitDown(double id, const std::string& name, double money = 500000) {
    receive("1106", true, fields({num(id), name, "3", num(money)}));
  }
  void betEvent(double id, double amount, int door) { receive("4200", true, fields({num(id), num(amount), num(door)})); }
  // Steps the virtual clock in frames, so the scene's clock and the view's actions run.
  void wait(double seconds) { harness_->advance(seconds); }

  baccarat::GameView* view() const { return scene_->getView(); }
  baccarat::GameLogic* logic() const { return baccarat::GameLogic::getInstance(); }
  double moneyOf(double id) const { return logic()->getUser(id).money; }
  std::string notice() const { return view()->lastSmallNotice(); }
  static engine::Vec2 door(int d) { return baccarat::GameView::kDoorPlaces[d]; }
  void tapChip(int i) { tapAt(520 + 105.0f * i, 60); }
  void tapDoor(int d) { tapAt(door(d).x, door(d).y); }
  static std::string key(const std::string& k) { return GMCommon::getInstance()->getStringforKey(k); }
};
