#pragma once

// A signed-in client at a Mau Binh table: the main connection is up to a local game server that
// records every request, the table sheets are loaded, and table messages are queued as if the
// server had sent them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/audio/AudioEngine.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "games/phom_maubinh/GMMauBinhUser.h"
#include "lobby/GMLobbyScene.h"
#include "net/GMJsonMessage.h"
#include "table/GMBaseGameScene.h"
#include "table/GMCard.h"
#include "tests/support/TableClientFixture.h"

class MauBinhFixture : public TableClientFixture<GMMauBinhScene> {
 protected:
  static constexpr double kBet = 1000;

  // The player's hand in dealing order: chi 1 a straight flush 2-6, chi 2 the straight A-5,
  // chi 3 three sevens.
  static inline const std::vector<int> kHand = {2, 3, 4, 5, 6, 14, 15, 16, 17, 18, 20, 33, 46};

  Sheets sheets() const override {
    Sheets all = tableSheets();
    all.push_back({kPathBinh, kKeyBinh});
    return all;
  }
  int gameId() const override { return 14; }

 public:
  // Message bodies, for the tests' own helpers too.
  using TableClientFixture::join;
  static std::string num(double x) { return GMCommon::doubleToStr(x); }
  static std::string ids(const std::vector<int>& cards) {
    std::vector<std::string> pieces;
    for (int id : cards) pieces.push_back(std::to_string(id));
    return join(pieces, "#");
  }

 protected:

  // I open a new table, then `others` sit down (ids 2002, 3003, ...).
  void openTable(int others) {
    receive("1100", true, join({num(kTable), num(kBet), "1500000", "4", "12", "1"}, SEPERATOR_ELEMENT));
    for (int i = 0; i < others; ++i) sitDown(2002 + 1001 * i);
  }
  void sitDown(double id) {
    receive("1106", true, join({num(id), "player_" + num(id), "", "90000", "0", "1"}, SEPERATOR_ELEMENT));
  }
  // The deal to the players listed (me and the others seated), arranging time in ms.
  void deal(double millis, const std::vector<double>& players) {
    std::vector<std::string> list;
    for (double id : players) list.push_back(num(id));
    receive("1108", true, join({ids(kHand), num(millis), "0", join(list, "#")}, SEPERATOR_ELEMENT));
  }
  // Dealt and arranging (1.5 s after the deal).
  void arranging(int others = 1, double millis = 60000) {
    openTable(others);
    std::vector<double> players{kMe};
    for (int i = 0; i < others; ++i) players.push_back(2002 + 1001 * i);
    deal(millis, players);
    harness_->advance(1.6);
  }

  GMMauBinhUser* me() const { return scene_->getMe(); }
  GMMauBinhUser* seatOf(double id) const { return scene_->findUserbyID(id); }
  std::vector<int> chiIds(int n) const {
    std::vector<int> out;
    for (GMCard* card : me()->chi(n)) out.push_back(card->getIndex());
    return out;
  }

  // Steps frames without moving the clock.
  std::vector<std::vector<std::string>> sentNow(const std::string& cmd) {
    for (int i = 0; i < 150; ++i) harness_->step(0);
    return fieldsOf(*home_, cmd);
  }

  static std::vector<std::string> played() { return engine::AudioEngine::getInstance()->playedFiles(); }
  static bool playedFile(const std::string& file) {
    for (const std::string& f : played())
      if (f.find(file) != std::string::npos) return true;
    return false;
  }
};
