#pragma once

// The client against the local servers with the table host dealing a shedding game (Tien Len or
// Sam): the sign-in, the game's lobby, a bots' table, and a hand played out by taps with the
// moves the host's own bots would choose.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "games/tienlen_sam/GMCardInGameTLMN.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "games/tienlen_sam/GMTienLenScene.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "tests/support/TableHostFixture.h"
#include "ui/GMButtonFrame.h"

class ShedEndToEnd : public TableHostFixture {
 protected:
  using Move = std::function<std::vector<int>(const std::vector<int>& hand, const std::vector<int>& table, bool lead)>;

  void loadSheets() {
    for (const auto& [plist, key] : std::vector<std::pair<std::string, std::string>>{
             {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
             {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}, {kPathSam, kKeySam},
             {kPathBinh, kKeyBinh}, {"select_game.plist", "select_game"}, {"lobby.plist", "lobby"}}) {
      bool done = false;
      GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { done = true; });
      ASSERT_TRUE(stepUntil([&] { return done; })) << plist;
    }
  }
  GMTienLenScene* table() const { return dynamic_cast<GMTienLenScene*>(harness_->runningScene()); }
  // Host time and client frames together, until the condition holds (at most `seconds` of both).
  bool playUntil(const std::function<bool()>& condition, double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      advanceHost(0.25);
      harness_->advance(0.25);
      // Lets the replies cross the sockets.
      for (int i = 0; i < 10; ++i) {
        harness_->step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (condition()) return true;
    }
    return false;
  }
  void getReady() {
    GMTienLenScene* t = table();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(playUntil([&] { return t->getReadyButton() && t->getReadyButton()->isVisible(); }, 10));
    tapOn(t->getReadyButton());
    ASSERT_TRUE(game_->waitForMessage("1110"));
  }

  // My move by taps: the lowest play that beats the table (the lowest card on a lead), picked by
  // tapping its first card (the hand completes it) and the hit button; else the pass button.
  void playMyTurn(GMTienLenScene* t) {
    GMCardInGameTLMN* hand = t->getHand();
    std::vector<int> mine, last;
    for (GMSamCard* c : hand->getHandCards()) mine.push_back(c->value);
    if (!t->getTablePlays().empty())
      for (const GMSamCardValue& c : t->getTablePlays().back()) last.push_back(c.value);
    const std::vector<int> move = move_(mine, last, hand->isNewRound());
    hand->noClickAllCard();
    if (!move.empty()) {
      GMSamCard* first = hand->getCardByID(move.front());
      harness_->tap(first->getPositionX() - 25, first->getPositionY());
      if (hand->checkCardFire().empty()) {
        // The suggestion differs from the bot's choice: pick the cards one by one.
        hand->noClickAllCard();
        for (int id : move) hand->getCardByID(id)->setClicked(true);
      }
      tapOn(t->getHitButton());
    } else {
      tapOn(t->getPassButton());
    }
  }

  // Signs in and opens the game's lobby.
  void signIn(int gameId) {
    GMLoginScene* login = runLogin();
    login->getUserBox()->setText("tester");
    login->getPasswordBox()->setText("matkhau1");
    login->doLogin();
    ASSERT_TRUE(stepUntil([&] { return harness_->runningScene() != login; }));
    GMCommon::getInstance()->meData.gameId = gameId;
    GMLobbyScene* lobby = GMLobbyScene::create();
    harness_->runScene(lobby);
    GMSendData::getInstance()->enterZone(gameId, 0);
    ASSERT_TRUE(stepUntil([&] { return !lobby->getTiles().empty(); }));
    harness_->advance(2.0);
  }
  // Joins the lobby's table of that number (1 the bots' table; 0 a room's free place, which
  // opens a new table).
  void joinTable(int number) {
    auto* lobby = dynamic_cast<GMLobbyScene*>(harness_->runningScene());
    ASSERT_NE(lobby, nullptr);
    GMItemTable* found = nullptr;
    for (GMItemTable* tile : lobby->getTiles())
      if (tile->getTableData().number == number && (number != 0 || tile->getTableData().players == 0)) found = tile;
    ASSERT_NE(found, nullptr);
    found->getCallBackEnterTable()(found);
    ASSERT_TRUE(stepUntil([&] { return table() && table()->GetmUserMe(); }));
  }
  void signInAndJoin(int gameId) {
    signIn(gameId);
    joinTable(1);
  }
  // Back to the lobby between hands.
  void leaveToLobby() {
    table()->onBackButtonKey();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }));
    ASSERT_TRUE(game_->waitForMessage("110701"));
  }

  // Plays the running hand until its results show.
  void playHandOut() {
    GMTienLenScene* t = table();
    ASSERT_NE(t, nullptr);
    const double me = GMCommon::getInstance()->meData.userId;
    for (int step = 0; step < 2000 && !t->getResultsShowing(); ++step) {
      if (t->getCurrentTurnId() == me && t->getHand()->getMTouchEnabled() &&
          t->getHitButton()->getOpacity() >= 150) {
        const size_t before = game_->received().size();
        playMyTurn(t);
        ASSERT_TRUE(stepUntil([&] { return game_->received().size() > before; }));
        // The server answers: a turn event, the end, or a refusal that gives the buttons back.
        playUntil([&] { return t->getCurrentTurnId() != me || t->getResultsShowing(); }, 2);
        continue;
      }
      playUntil([&] { return t->getCurrentTurnId() == me || t->getResultsShowing(); }, 1);
    }
    ASSERT_TRUE(t->getResultsShowing());
  }

  // The move my taps make: the one the host's bots would choose.
  Move move_;
};
