#include "lobby/GMLobbyScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/SignedInFixture.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/ListView.h"
#include "lobby/GMItemTable.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMClippingText.h"
#include "ui/GMDialogWait.h"

namespace {

class GMLobbySceneTest : public SignedInFixture {
 protected:
  void TearDown() override {
    for (int index : probed_) kListZone[index].tableSceneCreator = nullptr;
    SignedInFixture::TearDown();
  }

  // Signed in on the home server, the lobby of Tien Len opened as game selection opens it, and
  // the server's list arrived.
  GMLobbyScene* openLobby(int gameId = 5) {
    signIn();
    GMCommon::getInstance()->meData.gameId = gameId;
    GMLobbyScene* lobby = GMLobbyScene::create();
    EXPECT_NE(lobby, nullptr);
    harness_->runScene(lobby);
    GMSendData::getInstance()->enterZone(gameId, 0);
    EXPECT_TRUE(stepUntil([&] { return !lobby->getTiles().empty(); }));
    harness_->advance(0.3);  // the dimming behind the waiting dialog fades out
    home_->clearReceived();
    return lobby;
  }

  // Gives the game a table scene for the test, registered as a game registers its own.
  void giveTableScene(int gameId, std::function<GMBaseScene*()> creator = [] { return GMBaseScene::create(); }) {
    const int index = GMSelectGame::getIndexOfZone(gameId);
    ASSERT_GE(index, 0);
    probed_.push_back(index);
    ASSERT_TRUE(GMSelectGame::setTableSceneCreator(gameId, std::move(creator)));
  }

  static std::vector<GMItemTable*> shownTiles(GMLobbyScene* lobby) {
    std::vector<GMItemTable*> out;
    for (engine::ui::Widget* item : lobby->getListView()->getItems())
      if (auto* tile = dynamic_cast<GMItemTable*>(item)) out.push_back(tile);
    return out;
  }
  // Table numbers of the shown tiles (0 for a new-table tile), with its bet.
  static std::vector<std::pair<int, double>> shownTables(GMLobbyScene* lobby) {
    std::vector<std::pair<int, double>> out;
    for (GMItemTable* tile : shownTiles(lobby)) out.push_back({tile->getTableData().number, tile->getTableData().bet});
    return out;
  }
  static GMItemTable* tileOf(GMLobbyScene* lobby, int number, double bet) {
    for (GMItemTable* tile : lobby->getTiles())
      if (tile->getTableData().number == number && tile->getTableData().bet == bet) return tile;
    return nullptr;
  }

  // What reached the server after the action, up to a marker sent behind it.
  std::vector<testserver::FrameServer::Received> sentAfterAction() {
    GMSendData::getInstance()->ping();
    EXPECT_TRUE(home_->waitForMessage("1"));
    std::vector<testserver::FrameServer::Received> out;
    for (const auto& r : home_->received()) {
      if (r.message.cmd == "1") break;
      out.push_back(r);
    }
    home_->clearReceived();
    return out;
  }

  std::vector<int> probed_;
};

TEST_F(GMLobbySceneTest, ListsTheServersTablesSortedByStakeAndFullness) {
  GMLobbyScene* lobby = openLobby();
  // Bet 500: table 6 (2 of 4), the new-table tile; bet 1000: the full table 3, then 3 of 4
  // players, then 1 of 4, then the new-table tile. The empty table and the one without an id
  // are not listed.
  EXPECT_EQ(shownTables(lobby), (std::vector<std::pair<int, double>>{
                                    {6, 500}, {0, 500}, {3, 1000}, {1, 1000}, {2, 1000}, {0, 1000}}));
  const std::vector<GMItemTable*> tiles = shownTiles(lobby);
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->getOpacity(), i % 2 ? 255 : 150) << i;

  GMItemTable* table6 = tileOf(lobby, 6, 500);
  ASSERT_NE(table6, nullptr);
  EXPECT_EQ(table6->getTableData().seats, 4);  // sent without seats: the game's
  EXPECT_EQ(table6->getTableData().roomType, 2);
  EXPECT_EQ(table6->getTableData().min, 10);
  EXPECT_EQ(table6->getNameLabel()->getString(), text("name_room") + " 6");
  EXPECT_EQ(table6->getPlayersLabel()->getString(), "2/4");
  EXPECT_FLOAT_EQ(table6->getPlayersBar()->getPercentage(), 50);
  EXPECT_EQ(table6->getStatusLabel()->getString(), text("stt_not_playing"));
  GMItemTable* table1 = tileOf(lobby, 1, 1000);
  ASSERT_NE(table1, nullptr);  // its bet 0 took the room's
  EXPECT_EQ(table1->getStatusLabel()->getString(), text("stt_playing"));
  EXPECT_EQ(tileOf(lobby, 2, 1000)->getTableData().text, "góc");
  EXPECT_EQ(tileOf(lobby, 0, 1000)->getNameLabel()->getString(), text("name_room_0"));
  EXPECT_EQ(tileOf(lobby, 0, 1000)->getPlayersLabel()->getString(), "0/4");

  // The reply closed the waiting dialog.
  EXPECT_TRUE(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialogWait*>(n); }).empty());
}

// A bet read from the wire may be any double: the tile shows it as every money text does.
TEST_F(GMLobbySceneTest, TileBetBeyondALongShowsAsMoneyText) {
  const double inf = std::numeric_limits<double>::infinity();
  GMItemTable* tile = GMItemTable::create();
  ASSERT_NE(tile, nullptr);
  for (double bet : {std::nan(""), inf, -inf, 1e30, -1e30, 1500.0}) {
    GMItemTableData data;
    data.bet = bet;
    data.seats = 4;
    tile->refreshWithData(data);
    EXPECT_EQ(tile->getBetLabel()->getString(), GMCommon::convertMoney(bet)) << bet;
  }
  EXPECT_EQ(tile->getBetLabel()->getString(), "1.5K");
}

TEST_F(GMLobbySceneTest, HidingFullTablesIsSavedAndCountsOnlyTheShownTiles) {
  GMLobbyScene* lobby = openLobby();
  GMCheckBoxFrame* box = lobby->getHideFullCheckBox();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isSelected());
  tapOn(box);
  EXPECT_TRUE(box->isSelected());
  EXPECT_EQ(shownTables(lobby), (std::vector<std::pair<int, double>>{{6, 500}, {0, 500}, {1, 1000}, {2, 1000}, {0, 1000}}));
  const std::vector<GMItemTable*> tiles = shownTiles(lobby);
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->getOpacity(), i % 2 ? 255 : 150) << i;
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("setIsDisPlayFull", true));

  tapOn(box);  // shown again
  EXPECT_EQ(shownTiles(lobby).size(), 6u);
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("setIsDisPlayFull", false));
  tapOn(box);

  // A later lobby starts with full tables hidden.
  GMLobbyScene* next = GMLobbyScene::create();
  harness_->runScene(next);
  EXPECT_TRUE(next->getHideFullCheckBox()->isSelected());
  EXPECT_FALSE(next->getIsDisPlayFull());
}

TEST_F(GMLobbySceneTest, JoiningSendsTheRequestOfTheGameAndTile) {
  struct Case {
    int gameId;
    int number;
    double bet;
    std::string cmd;  // empty: nothing is sent
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {5, 1, 1000, "121007", {"7001"}},          // an occupied table is entered
      {10, 1, 1000, "1105", {"7001"}},           // Xoc Dia sits down, without money
      {16, 6, 500, "1105", {"7006"}},            // and so does Baccarat
      {5, 0, 1000, "1100", {"0", "0", "1000", "1"}},  // a new table: number 0, bet, room type
      {37, 0, 500, "1100", {"0", "0", "500", "2"}},
      {15, 0, 1000, "", {}},                     // Poker opens it after its buy-in
      {9, 0, 500, "", {}},
  };
  GMLobbyScene* lobby = openLobby();
  lobby->retain();  // brought back after each table scene took over
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gameId) + " table " + std::to_string(c.number));
    giveTableScene(c.gameId);
    GMCommon::getInstance()->meData.gameId = c.gameId;
    GMCommon::getInstance()->meData.tableValue = 0;
    GMItemTable* tile = tileOf(lobby, c.number, c.bet);
    ASSERT_NE(tile, nullptr);
    tile->getCallBackEnterTable()(tile);
    const auto sent = sentAfterAction();
    if (c.cmd.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(GMCommon::getInstance()->meData.tableValue, tile->getTableData().roomType);
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].message.cmd, c.cmd);
      EXPECT_EQ(sent[0].message.fields, c.fields);
    }
    harness_->step();
    EXPECT_NE(harness_->runningScene(), lobby);  // the table scene took over
    harness_->runScene(lobby);
  }
  lobby->release();
}

TEST_F(GMLobbySceneTest, TappingATileJoinsIt) {
  giveTableScene(5);
  GMLobbyScene* lobby = openLobby();
  tapOn(lobby->getHideFullCheckBox());  // the list is laid out again
  tapOn(shownTiles(lobby)[0]);  // table 6
  const auto sent = sentAfterAction();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message.cmd, "121007");
  EXPECT_EQ(sent[0].message.fields, std::vector<std::string>{"7006"});
}

// A join request used to go out even when the client had no scene for the table.
TEST_F(GMLobbySceneTest, AGameWithoutTableSceneStaysInTheLobbyAndSendsNothing) {
  ASSERT_TRUE(GMSelectGame::setTableSceneCreator(5, nullptr));  // Tien Len without its table
  GMLobbyScene* lobby = openLobby();
  for (GMItemTable* tile : {tileOf(lobby, 1, 1000), tileOf(lobby, 0, 1000)}) {
    tile->getCallBackEnterTable()(tile);
    EXPECT_EQ(toastText(), text("game_comingsoon"));
  }
  lobby->doQuickPlay();
  EXPECT_EQ(toastText(), text("game_comingsoon"));
  EXPECT_TRUE(sentAfterAction().empty());
  harness_->step();
  EXPECT_EQ(harness_->runningScene(), lobby);
}

TEST_F(GMLobbySceneTest, NewTablesAndQuickPlayNeedTheBalanceOfTheCurrencyInUse) {
  giveTableScene(5);
  GMLobbyScene* lobby = openLobby();
  GM_ME_Data& me = GMCommon::getInstance()->meData;
  me.isRealMoney = false;  // the free currency counts
  me.money = 1e9;
  me.moneyFree = 9999;      // Tien Len (min 10) at bet 1000 needs 10000
  GMItemTable* fresh = tileOf(lobby, 0, 1000);
  fresh->getCallBackEnterTable()(fresh);
  std::string expected = text("enter_table_err");
  GMCommon::replaceString(expected, "#", "10");
  EXPECT_EQ(toastText(), expected);

  me.moneyFree = 499;  // quick play needs 10 x 50
  lobby->doQuickPlay();
  expected = text("quick_play_err");
  GMCommon::replaceString(expected, "#1", text("money_free"));
  GMCommon::replaceString(expected, "#2", text("name_zone_5"));
  EXPECT_EQ(toastText(), expected);
  EXPECT_TRUE(sentAfterAction().empty());

  me.moneyFree = 500;
  lobby->doQuickPlay();
  const auto sent = sentAfterAction();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message.cmd, "1246");
  EXPECT_EQ(sent[0].message.fields, std::vector<std::string>{"5"});
}

TEST_F(GMLobbySceneTest, SortKeyNeverDividesByZeroSeats) {
  GMItemTableData record;
  record.bet = 1000;
  record.seats = 4;
  const std::pair<int, float> cases[] = {{3, 100002.5f}, {1, 100007.5f}, {0, 100010.f}, {4, 100000.f}};
  for (const auto& [players, key] : cases) {
    record.players = players;
    EXPECT_FLOAT_EQ(GMLobbyScene::sortKey(record), key) << players;
  }
  record.seats = 0;
  record.players = 2;
  EXPECT_FLOAT_EQ(GMLobbyScene::sortKey(record), 100000.f);
}

// A game the table does not know has no seat count to fall back on.
TEST_F(GMLobbySceneTest, TablesOfAnUnknownGameSentWithoutSeatsStillList) {
  GMLobbyScene* lobby = openLobby();
  GMCommon::getInstance()->meData.gameId = 77;
  GMItemTableData sent;
  sent.number = 4;
  sent.players = 2;
  sent.tableId = 9004;
  GMItemRoomData room{3, 2000, {sent}};
  lobby->onReceiverListRoomInfo({room});
  const std::vector<GMItemTable*> tiles = shownTiles(lobby);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->getTableData().seats, 0);
  EXPECT_FLOAT_EQ(tiles[0]->getPlayersBar()->getPercentage(), 0);
  EXPECT_EQ(tiles[0]->getPlayersLabel()->getString(), "0/0");
}

TEST_F(GMLobbySceneTest, RefreshAsksAgainAndAFailedReplyChangesNothing) {
  GMLobbyScene* lobby = openLobby();
  home_->setReplies("110701", {});
  tapOn(harness_->findByName("btn_refresh"));
  ASSERT_TRUE(home_->waitForMessage("110701"));
  EXPECT_EQ(fieldsOf(*home_, "110701")[0], (std::vector<std::string>{"5", "1", "0"}));
  EXPECT_EQ(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialogWait*>(n); }).size(), 1u);

  GMJsonMessage refused("110701");
  refused.setSuccess(false);
  refused.writeUTF("");
  refused.pack();
  GMExtensionResponse::getInstance()->onExtensionResponse(refused);
  harness_->step();
  EXPECT_EQ(lobby->getTiles().size(), 6u);
  EXPECT_EQ(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialogWait*>(n); }).size(), 1u);
}

TEST_F(GMLobbySceneTest, BackReturnsToGameSelectionOnTheSameServer) {
  openLobby();
  harness_->pressBack();
  harness_->step();
  EXPECT_NE(dynamic_cast<GMSelectGame*>(harness_->runningScene()), nullptr);
  EXPECT_TRUE(SFSConnection::getInstance()->isConnected());
}

}  // namespace

namespace {

TEST_F(GMLobbySceneTest, TheSystemMessageSlidesAlongTheBottomBar) {
  GMCommon::getInstance()->setServerMessageSlide("Chào mừng");
  GMLobbyScene* lobby = openLobby();
  ASSERT_NE(lobby->getSystemMessage(), nullptr);
  EXPECT_EQ(lobby->getSystemMessage()->getLabel()->getString(), "Chào mừng");

  auto serverMessage = [](const std::string& kind, const std::string& notice) {
    GMJsonMessage message("2016020");
    message.setSuccess(true);
    message.writeUTF(kind);
    message.writeUTF(notice);
    message.pack();
    GMExtensionResponse::getInstance()->onExtensionResponse(message);
  };
  serverMessage("2", "Bảo trì lúc 23h");
  harness_->step();
  EXPECT_EQ(lobby->getSystemMessage()->getLabel()->getString(), "Bảo trì lúc 23h");
  serverMessage("-1", "");
  harness_->step();
  EXPECT_EQ(lobby->getSystemMessage()->getLabel()->getString(), text("sys_mess1"));
  EXPECT_EQ(GMCommon::getInstance()->getServerMessageSlide(), text("sys_mess1"));
}

// Stray separators and short tables from the server: dropped or read as zeros, never a crash.
TEST_F(GMLobbySceneTest, AMalformedListIsReadWithoutHarm) {
  GMLobbyScene* lobby = openLobby();
  GMJsonMessage reply("110701");
  reply.setSuccess(true);
  reply.writeUTF("\x03" "1\x01" "2000\x02\x02" "9\x01" "1\x01" "0\x01" "8009\x02");
  reply.pack();
  lobby->onGMEventEnterLobbyZone(reply);
  EXPECT_EQ(GMCommon::getInstance()->meData.gameId, 5);  // no stray game id
  EXPECT_EQ(shownTables(lobby), (std::vector<std::pair<int, double>>{{9, 2000}, {0, 2000}}));
}

}  // namespace

namespace {

// The zone list read without a scene: rooms, their tables in order, the trailing game id.
TEST(GMLobbyZoneList, RoomsTablesAndTheGameId) {
  const std::string body =
      "1\x01" "2000\x02"
      "9\x01" "3\x01" "2000\x01" "8009\x01" "4\x01" "Bàn 9\x01" "1\x02"
      "10\x01" "0\x01" "2000\x01" "8010\x01" "4\x01" "\x01" "0\x02"  // nobody there: left out
      "11\x01" "2\x01" "2000\x01" "0\x01" "4\x01" "\x01" "0"  // no id: left out
      "\x03"
      "2\x01" "5000\x02"
      "3\x01" "1\x01" "5000\x01" "8003\x01" "2\x01" "\x01" "0\x02"
      "8";
  const GMLobbyScene::ZoneList list = GMLobbyScene::parseZoneList(body);
  ASSERT_EQ(list.rooms.size(), 2u);
  EXPECT_EQ(list.rooms[0].roomType, 1);
  EXPECT_EQ(list.rooms[0].bet, 2000);
  ASSERT_EQ(list.rooms[0].tables.size(), 1u);
  const GMItemTableData& table = list.rooms[0].tables[0];
  EXPECT_EQ(table.number, 9);
  EXPECT_EQ(table.players, 3);
  EXPECT_EQ(table.bet, 2000);
  EXPECT_EQ(table.tableId, 8009);
  EXPECT_EQ(table.seats, 4);
  EXPECT_EQ(table.text, "Bàn 9");
  EXPECT_TRUE(table.playing);
  EXPECT_EQ(list.rooms[1].roomType, 2);
  ASSERT_EQ(list.rooms[1].tables.size(), 1u);
  EXPECT_EQ(list.rooms[1].tables[0].tableId, 8003);
  EXPECT_EQ(list.gameId, 8);
}

TEST(GMLobbyZoneList, EmptyAndStrayPiecesGiveNothing) {
  for (const std::string& body : {std::string(), std::string("\x03"), std::string("\x03\x03\x02")}) {
    const GMLobbyScene::ZoneList list = GMLobbyScene::parseZoneList(body);
    EXPECT_TRUE(list.rooms.empty());
    EXPECT_FALSE(list.gameId.has_value());
  }
}

}  // namespace

// A game plugs its table scene into the game table from above; the lobby opens that scene on
// every way into a table, knowing nothing of the game.
TEST_F(GMLobbySceneTest, ARegisteredTableSceneOpensOnEveryWayIntoATable) {
  std::vector<GMBaseScene*> made;
  giveTableScene(37, [&made] {
    made.push_back(GMBaseScene::create());
    return made.back();
  });
  EXPECT_FALSE(GMSelectGame::setTableSceneCreator(12345, [] { return GMBaseScene::create(); }));

  GMLobbyScene* lobby = openLobby(37);
  lobby->retain();  // brought back after each table scene took over
  const auto tap = [&](int number) {
    GMItemTable* tile = tileOf(lobby, number, 1000);
    ASSERT_NE(tile, nullptr);
    tile->getCallBackEnterTable()(tile);
  };
  const auto rejoin = [&] {
    // The login reply after a reconnect names table 57 of this game.
    GMJsonMessage message("1000");
    message.setSuccess(true);
    for (const std::string field : {"1234", "50000", "0", "0", "1", "", "", "0", "7000", "1", "Hoa Hồng", "3", "1", "37", "57"})
      message.writeUTF(field);
    message.pack();
    GMExtensionResponse::getInstance()->onExtensionResponse(message);
  };
  struct Way {
    const char* name;
    std::function<void()> act;
    std::string cmd;
    std::vector<std::string> fields;
  };
  const Way ways[] = {
      {"occupied table", [&] { tap(1); }, "121007", {"7001"}},
      {"new table", [&] { tap(0); }, "1100", {"0", "0", "1000", "1"}},
      {"quick play", [&] { lobby->doQuickPlay(); }, "1246", {"37"}},
      {"rejoin", rejoin, "121007", {"57"}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const size_t before = made.size();
    GMCommon::getInstance()->meData.gameId = 37;
    way.act();
    // The lobby reads a queued reply on one of its frames; the change lands on the next.
    ASSERT_TRUE(stepUntil([&] { return made.size() > before && harness_->runningScene() == made.back(); }));
    EXPECT_EQ(made.size(), before + 1);
    const auto sent = sentAfterAction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message.cmd, way.cmd);
    EXPECT_EQ(sent[0].message.fields, way.fields);
    harness_->runScene(lobby);
  }
  lobby->release();
}

TEST_F(GMLobbySceneTest, APickedTablesBetIsHandedOverBeforeItsSceneIsMade) {
  double handed = 0, seenByTheScene = -1;
  GMSelectGame::setBetHandOver(5, [&](double bet) { handed = bet; });
  giveTableScene(5, [&] {
    seenByTheScene = handed;
    return GMBaseScene::create();
  });
  GMLobbyScene* lobby = openLobby();
  for (auto [number, bet] : {std::pair{6, 500.0}, std::pair{0, 1000.0}}) {
    GMItemTable* tile = tileOf(lobby, number, bet);
    ASSERT_NE(tile, nullptr);
    tile->getCallBackEnterTable()(tile);
    EXPECT_EQ(seenByTheScene, bet) << number;
  }
  GMSelectGame::setBetHandOver(5, nullptr);
  GMSelectGame::handOverBet(5, 1);  // nobody takes it any more
  EXPECT_EQ(handed, 1000);
}
