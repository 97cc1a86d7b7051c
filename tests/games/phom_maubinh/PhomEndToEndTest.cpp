// The client against the local servers with the table host dealing Phom: sign in, the Phom
// lobby, a new table, three bots sit and get ready, the player starts, plays a whole game by taps
// (draws on the deck, takes, lays down, lays off and discards as the buttons offer) to its end
// with results and money, sees the reset, and goes back to the lobby.
// With GM_SHOTS set, a frame of the player's turn and one of the results are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/testing/Screenshot.h"
#include "engine/ui/ListView.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "table/GMCard.h"
#include "tests/support/TableHostFixture.h"
#include "tools/testserver/dealers/PhomDealer.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

// I am dealt first (as the owner) a run 3-4-5 of spades, three sevens and four loose cards; the
// rest of the deck comes from the seed.
const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9401, "name": "Phỏm An", "money": 900000, "think": 1, "resetPause": 5.5},
             {"id": 9402, "name": "Phỏm Vy", "money": 900000, "think": 1, "resetPause": 5.5},
             {"id": 9403, "name": "Phỏm Na", "money": 900000, "think": 1, "resetPause": 5.5}],
    "games": [{"game": 4, "seed": 5, "decks": [[3, 4, 5, 46, 33, 20, 22, 37, 13, 51]],
               "rooms": [{"type": 1, "bet": 1000, "joinNew": [9401, 9402, 9403]}]}]
  }
})";

class PhomEndToEnd : public TableHostFixture {
 protected:
  void startTableServices() {
    TableHostFixture::startTableServices(
        kScenario, 4, [](const testserver::GameConfig& c) { return std::make_unique<testserver::PhomDealer>(c); });
  }
  void loadSheets() {
    TableHostFixture::loadSheets({{kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat},
                                  {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend},
                                  {kPathCards, kKeyCards}, {kPathBinh, kKeyBinh}, {"select_game.plist", "select_game"},
                                  {"lobby.plist", "lobby"}});
  }
  GMPhomScene* table() const { return dynamic_cast<GMPhomScene*>(harness_->runningScene()); }
  void shot(const char* name) {
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/" + name + ".png");
  }
  static bool shown(GMButtonFrame* b) { return b && b->isVisible() && b->getOpacity() >= 200; }
  size_t sent(const std::string& cmd) const {
    size_t n = 0;
    for (const auto& r : game_->received()) n += r.message.cmd == cmd;
    return n;
  }

  // One step of my turn by taps, as the buttons offer it; false when nothing was offered.
  bool tapMyMove(GMPhomScene* t) {
    using B = GMPhomScene;
    if (shown(t->getButton(B::kUu))) return tapOn(t->getButton(B::kUu)), true;
    if (shown(t->getButton(B::kEat))) return tapOn(t->getButton(B::kEat)), true;
    if (t->getButton(B::kDraw)->isVisible()) {
      // The deck itself takes the touch.
      harness_->tap(t->getCardBoc()->getGMWorldPos());
      return true;
    }
    if (shown(t->getButton(B::kDown))) return tapOn(t->getButton(B::kDown)), true;
    if (shown(t->getButton(B::kGui))) return tapOn(t->getButton(B::kGui)), true;
    if (!t->getButton(B::kFire)->isVisible()) return false;
    // Mid-round: ten cards in hand after a later draw or take, discards on the table.
    if (t->getCardsHandMe().size() == 10 && sent("1125") + sent("1126") >= 2 && !midRoundShot_) {
      midRoundShot_ = true;
      shot("phom_e2e_midround");
    }
    // The card a bot would give up: the highest one outside my melds that I may discard.
    std::vector<int> hand;
    std::set<int> taken;
    for (GMCard* c : t->getCardsHandMe()) {
      hand.push_back(c->getIndex());
      if (c->getEated()) taken.insert(c->getIndex());
    }
    const int id = testserver::PhomDealer::botDiscard(hand, taken);
    for (GMCard* c : t->getCardsHandMe())
      if (c->getIndex() == id && !c->getReadyFire()) harness_->tap(c->getGMWorldPos());
    tapOn(t->getButton(B::kFire));
    return true;
  }

  bool midRoundShot_ = false;
};

TEST_F(PhomEndToEnd, AGameAgainstThreeBotsByTapsFromTheLobbyBackToTheLobby) {
  startTableServices();
  loadSheets();
  GMLobbyScene* lobby = signInToLobby("tester", "matkhau1", 4);
  ASSERT_NE(lobby, nullptr);

  // A new table: I own it; the three bots sit one after another and get ready.
  GMItemTable* fresh = nullptr;
  for (GMItemTable* tile : lobby->getTiles())
    if (tile->getTableData().players == 0) fresh = tile;
  ASSERT_NE(fresh, nullptr) << "the new-table tile";
  lobby->callBackEnterTable(fresh);
  ASSERT_TRUE(stepUntil([&] { return table() && table()->GetmUserMe(); }));
  GMPhomScene* t = table();
  const double me = GMCommon::getInstance()->meData.userId;
  auto othersReady = [&] {
    if (t->getListUser().size() != 4) return false;
    for (GMPhomUser* seat : t->getListUser())
      if (seat != t->GetmUserMe() && !seat->getGMUserData().isReady) return false;
    return t->getReadyButton()->isVisible();
  };
  ASSERT_TRUE(playUntil(othersReady, 15));
  tapOn(t->getReadyButton());
  ASSERT_TRUE(game_->waitForMessage("1108"));

  // The deal: my ten cards, the deck counter at 15; I discard first.
  ASSERT_TRUE(playUntil([&] { return t->isPlaying() && t->getCardsHandMe().size() == 10; }, 5));
  EXPECT_EQ(t->getNumberCardsCenter(), 15);
  for (int step = 0; step < 4000 && !t->getIsEndGame(); ++step) {
    if (t->getIdUserTurn() == me && t->getIsTouch() && tapMyMove(t)) {
      playUntil([] { return false; }, 0.75);
      continue;
    }
    playUntil([&] { return t->getIsEndGame() || (t->getIdUserTurn() == me && t->getIsTouch()); }, 1);
  }
  ASSERT_TRUE(t->getIsEndGame());
  EXPECT_GE(sent("1125") + sent("1126"), 3u) << "a draw or take on each of my later turns";
  EXPECT_GE(sent("1104"), 3u);
  EXPECT_GE(sent("1127"), 1u) << "a lay-down or no meld";
  EXPECT_GE(sent("1126"), 1u) << "the seed's game lets me take a discard by its button";
  playUntil([] { return false; }, 1);
  shot("phom_e2e_end");

  // Results and money, then the reset 5.5 s after the end.
  ASSERT_TRUE(playUntil([&] { return !t->getIsEndGame(); }, 6));
  EXPECT_TRUE(t->getCardsHandMe().empty());
  EXPECT_FALSE(t->isPlaying());
  EXPECT_DOUBLE_EQ(GMCommon::getInstance()->meData.money, accounts_->findById(1001)->money);
  EXPECT_NE(accounts_->findById(1001)->money, 1500000) << "the game was paid";

  t->onBackButtonKey();
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }));
  ASSERT_TRUE(game_->waitForMessage("110701"));
}

}  // namespace
