// The client against the local servers with the card-table host: sign in over HTTP, the Tien
// Len lobby lists the host's tables, a scripted invitation pops up, declining all sends "75",
// and no later invitation shows.
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "lobby/GMLobbyScene.h"
#include "table/GMInviteMe.h"
#include "tests/support/TableHostFixture.h"
#include "tests/support/StubDealer.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

const char* const kScenario = R"({
  "accounts": [{"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
                "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true}],
  "tables": {
    "bots": [{"id": 9001, "name": "Bot Hải", "money": 900000, "think": 1},
             {"id": 9002, "name": "Bot Lan", "money": 900000, "think": 1}],
    "games": [{"game": 5, "seed": 3, "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002]]},
                                               {"type": 2, "bet": 5000}]}],
    "invitations": [{"after": 3, "from": 9001}, {"after": 8, "from": 9002}]
  }
})";

class TableHostEndToEnd : public TableHostFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    GMBaseScene::mBlockAllInvite = false;
    GMBaseScene::pTimeShowDialogInvite = 0;
  }
  void TearDown() override {
    stopTableServices();
    GMBaseScene::mBlockAllInvite = false;
    LobbyFixture::TearDown();
  }

  // The stub dealer for Tien Len.
  void startTableServices() override {
    TableHostFixture::startTableServices(
        kScenario, 5, [](const testserver::GameConfig& c) { return std::make_unique<testserver::StubDealer>(c); });
  }
  std::vector<GMInviteMe*> invitations() const {
    std::vector<GMInviteMe*> out;
    for (engine::Node* child : harness_->runningScene()->getChildren())
      if (auto* popup = dynamic_cast<GMInviteMe*>(child)) out.push_back(popup);
    return out;
  }
};

TEST_F(TableHostEndToEnd, LobbyListsTheHostsTablesAndDecliningAllStopsInvitations) {
  startTableServices();
  GMLoginScene* login = runLogin();
  login->getUserBox()->setText("tester");
  login->getPasswordBox()->setText("matkhau1");
  login->doLogin();
  ASSERT_TRUE(stepUntil([&] { return harness_->runningScene() != login; }));
  ASSERT_EQ(GMCommon::getInstance()->meData.userId, 1001);

  // The Tien Len lobby, as game selection opens it.
  GMCommon::getInstance()->meData.gameId = 5;
  GMLobbyScene* lobby = GMLobbyScene::create();
  ASSERT_NE(lobby, nullptr);
  harness_->runScene(lobby);
  GMSendData::getInstance()->enterZone(5, 0);
  ASSERT_TRUE(stepUntil([&] { return !lobby->getTiles().empty(); }));
  std::vector<std::pair<int, int>> shown;  // table number, players
  for (engine::ui::Widget* item : lobby->getListView()->getItems())
    if (auto* tile = dynamic_cast<GMItemTable*>(item)) shown.push_back({tile->getTableData().number, tile->getTableData().players});
  // Bet 1000: the bots' table 1 with two players, the new-table tile; bet 5000: its new-table tile.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}, {0, 0}, {0, 0}}));
  harness_->advance(2.0);  // the waiting dialog gone, and past the invitations' quiet time

  // Bot Hải invites from his table.
  advanceHost(3);
  ASSERT_TRUE(stepUntil([&] { return !invitations().empty(); }));
  GMInviteMe* popup = invitations().front();
  EXPECT_NE(popup->getContentLabel()->getString().find("Bot Hải"), std::string::npos);
  harness_->advance(0.5);  // shown
  tapOn(popup->getDeclineAllBox());
  EXPECT_TRUE(popup->getDecline());
  tapOn(popup->getDeclineButton());
  ASSERT_TRUE(game_->waitForMessage("75"));
  harness_->advance(0.5);
  EXPECT_TRUE(invitations().empty());

  // The host sends no more; one that comes anyway shows nothing.
  advanceHost(5);
  harness_->advance(2.0);
  // A balance update behind it tells when the client has read it.
  game_->push({testserver::wire::value("1101", 1, {"9002", "101", "0", "Bot Lan", "1000", "", "5"}),
               testserver::wire::value("121002", 1, {"1001", "1234567", "250000"})});
  ASSERT_TRUE(stepUntil([] { return GMCommon::getInstance()->meData.money == 1234567; }));
  harness_->step(0);
  EXPECT_TRUE(invitations().empty());
}

}  // namespace
