#include "lobby/GMSelectGame.h"

#include "net/SFSConnectionMiniGame.h"
#include "ui/GMDialogSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/SignedInFixture.h"
#include "tests/support/LobbyFixture.h"
#include "engine/ui/ListView.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMGroup2Game.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMLoginScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMClippingText.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogSystem.h"

namespace {

TEST(GMSelectGameTable, LookupsByGameId) {
  struct Row {
    int id, index, seats, min, max;
  };
  const Row rows[] = {{9, 0, 9, 2, 999999},   {14, 1, 4, 10, 999999}, {4, 2, 4, 10, 999999},
                      {15, 3, 9, 25, 50},     {37, 4, 4, 10, 999999}, {5, 5, 4, 10, 999999},
                      {13, 6, 5, 25, 50},     {11, 7, 9, 1, 999999},  {10, 8, 30, 1, 999999},
                      {16, 9, 6, 1, 999999},  {99, 10, 6, 1, 999999}, {17, 11, 6, 1, 999999},
                      {77, -1, 0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    EXPECT_EQ(GMSelectGame::getIndexOfZone(r.id), r.index);
    EXPECT_EQ(GMSelectGame::GetkSizeZoneByID(r.id), r.seats);
    EXPECT_EQ(GMSelectGame::GetkMinZoneByID(r.id), r.min);
    EXPECT_EQ(GMSelectGame::GetkMaxZoneByID(r.id), r.max);
  }
  // No scene for an unknown game, nor for one no table scene was registered for.
  EXPECT_EQ(GMSelectGame::GetGameByID(77), nullptr);
  EXPECT_EQ(GMSelectGame::GetGameByID(99), nullptr);
  EXPECT_EQ(GMSelectGame::GetNumberZone(), 12);

  GM_ME_Data& me = GMCommon::getInstance()->meData;
  const std::pair<int, int> locks[] = {{5, 26}, {37, 45}, {4, 20}, {14, 50}, {10, 140}, {16, 100}, {9, 0}, {0, 99999}};
  for (const auto& [id, lock] : locks) {
    me.gameId = id;
    EXPECT_EQ(GMSelectGame::GetkLockCurrentZone(), lock) << id;
  }
  me.gameId = 0;
}

TEST(GMSelectGameTable, SavedServerListNeedsTwoItemsOfThreeParts) {
  EXPECT_TRUE(GMSelectGame::parseListGame("").empty());
  EXPECT_TRUE(GMSelectGame::parseListGame("5#game.example#7000").empty());  // a single item is ignored
  const auto servers = GMSelectGame::parseListGame("5#a.example#7000$37#b$4#c.example#7002$");
  ASSERT_EQ(servers.size(), 2u);  // "37#b" and the empty tail are skipped
  EXPECT_EQ(servers[0].idGame, 5);
  EXPECT_EQ(servers[0].host, "a.example");
  EXPECT_EQ(servers[0].port, 7000);
  EXPECT_EQ(servers[1].idGame, 4);

  const auto defaults = GMSelectGame::parseListGame(GMSelectGame::defaultListGame());
  ASSERT_EQ(defaults.size(), 12u);
  for (const auto& server : defaults) {
    EXPECT_EQ(server.host, "127.0.0.1");
    EXPECT_EQ(server.port, 6996);
  }
  EXPECT_EQ(defaults[10].idGame, 17);
  EXPECT_EQ(defaults[11].idGame, 17);
}

class GMSelectGameTest : public SignedInFixture {
 protected:
  GMSelectGame* runSelection() {
    GMSelectGame* scene = GMSelectGame::create();
    EXPECT_NE(scene, nullptr);
    if (!scene) return nullptr;
    harness_->runScene(scene);
    harness_->step();
    return scene;
  }

  static std::vector<GMGroup2Game*> columns(GMSelectGame* scene) {
    std::vector<GMGroup2Game*> out;
    for (engine::ui::Widget* item : scene->getListGame()->getItems())
      if (auto* group = dynamic_cast<GMGroup2Game*>(item)) out.push_back(group);
    return out;
  }
  // The game ids of the columns' tiles, top then bottom (0 for an empty slot).
  static std::vector<int> shownIds(GMSelectGame* scene) {
    std::vector<int> ids;
    for (GMGroup2Game* group : columns(scene)) {
      for (GMButtonFrame* button : {group->getTopButton(), group->getBottomButton()})
        ids.push_back(button ? kListZone[button->getTag()].id : 0);
    }
    return ids;
  }
  // Chooses the game as a tap on its tile would.
  static void choose(GMSelectGame* scene, int gameId) {
    for (GMGroup2Game* group : columns(scene)) {
      for (GMButtonFrame* button : {group->getTopButton(), group->getBottomButton()}) {
        if (button && kListZone[button->getTag()].id == gameId) {
          group->getCallbackGoGame()(button->getTag());
          return;
        }
      }
    }
    ADD_FAILURE() << "no tile for game " << gameId;
  }

  // Sent after an action, so that everything the action sent has arrived once this has.
  void awaitMarker(testserver::FrameServer& server) {
    GMSendData::getInstance()->ping();
    ASSERT_TRUE(server.waitForMessage("1"));
  }
};

TEST_F(GMSelectGameTest, BuiltInListShowsEveryGameComingSoon) {
  signIn();
  GMCommon::getInstance()->setServerMessageSlide("Chào mừng");
  GMSelectGame* scene = runSelection();
  ASSERT_NE(scene->getSystemMessage(), nullptr);
  EXPECT_EQ(scene->getSystemMessage()->getLabel()->getString(), "Chào mừng");
  ASSERT_EQ(GMSelectGame::VecIDZone.size(), 12u);  // nothing saved: the built-in list
  EXPECT_EQ(shownIds(scene), (std::vector<int>{9, 14, 4, 15, 37, 5, 13, 11, 10, 16, 17, 17}));

  // Both tiles of a column stand at their places on the thin column picture, wholly between the
  // system-message bar (75 high) and the header bar (150 high), so both show and take taps.
  GMGroup2Game* first = columns(scene)[0];
  const float half = first->getContentSize().width / 2;
  EXPECT_EQ(first->getTopButton()->getPosition(), engine::Vec2(half, 160));
  EXPECT_EQ(first->getBottomButton()->getPosition(), engine::Vec2(half, -120));
  for (GMButtonFrame* tile : {first->getTopButton(), first->getBottomButton()}) {
    const engine::Size size = tile->getContentSize();
    EXPECT_GE(tile->convertToWorldSpace({0, 0}).y, 75);
    EXPECT_LE(tile->convertToWorldSpace({0, size.height}).y, 650);
  }
  // Real taps on both tiles of the first column.
  for (GMButtonFrame* tile : {first->getTopButton(), first->getBottomButton()}) {
    scene->removeChildByName("gm_toast");
    tapOn(tile);
    EXPECT_EQ(toastText(), text("game_comingsoon"));
  }
  for (int id : {5, 37, 17}) {
    choose(scene, id);
    EXPECT_EQ(toastText(), text("game_comingsoon"));
  }
  awaitMarker(*home_);
  EXPECT_EQ(commandsOf(*home_), (std::vector<std::string>{"1"}));
  EXPECT_EQ(harness_->runningScene(), scene);
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
}

TEST_F(GMSelectGameTest, ChoosingAGameWithItsOwnServerReconnectsThereAndEntersItsLobby) {
  signIn();
  testserver::FrameServer& own = startOwnServer();
  // As the login reply's "listgame" leaves it: Tien Len on its own server, the rest not open.
  GMSelectGame::VecIDZone = GMSelectGame::parseListGame(GMSelectGame::defaultListGame());
  GMSelectGame::VecIDZone[5] = {"localhost", own.port(), 5};
  GMSelectGame* scene = runSelection();

  choose(scene, 5);
  EXPECT_TRUE(scene->getWaitLoginLayer()->isVisible());
  EXPECT_EQ(GMCommon::getInstance()->serverHost, "localhost");
  EXPECT_EQ(GMCommon::getInstance()->serverPort, own.port());
  ASSERT_TRUE(stepUntil([&] { return !fieldsOf(own, "110701").empty(); }));
  // Signed in again there with the token, then asked for the game's room list.
  const auto logins = fieldsOf(own, "1000");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0][1], GMCommon::getInstance()->meData.token);
  EXPECT_EQ(fieldsOf(own, "110701")[0], (std::vector<std::string>{"5", "1", "0"}));
  EXPECT_EQ(commandsOf(*home_), std::vector<std::string>{});
  EXPECT_EQ(GMCommon::getInstance()->meData.gameId, 5);

  // The lobby shows the tables the server sent.
  ASSERT_TRUE(stepUntil([&] {
    auto* lobby = dynamic_cast<GMLobbyScene*>(harness_->runningScene());
    return lobby && !lobby->getTiles().empty();
  }));
  auto* lobby = dynamic_cast<GMLobbyScene*>(harness_->runningScene());
  EXPECT_EQ(lobby->getTiles().size(), 6u);
  EXPECT_EQ(lobby->getTitleLabel()->getString(), text("name_zone_5"));
}

TEST_F(GMSelectGameTest, ChoosingTheGameOfTheConnectedServerEntersAtOnce) {
  signIn();
  // A listed host holding the loopback address marks a game not open, and the test server only
  // listens on 127.0.0.1: the connected server is named "localhost" here.
  GMCommon::getInstance()->serverHost = "localhost";
  GMSelectGame::VecIDZone = {{"127.0.0.1", 6996, 9}, {"localhost", home_->port(), 37}};
  GMSelectGame* scene = runSelection();

  choose(scene, 37);
  EXPECT_FALSE(scene->getWaitLoginLayer()->isVisible());
  ASSERT_TRUE(stepUntil([&] { return !fieldsOf(*home_, "110701").empty(); }));
  EXPECT_EQ(fieldsOf(*home_, "110701")[0], (std::vector<std::string>{"37", "1", "0"}));
  EXPECT_TRUE(fieldsOf(*home_, "1000").empty());  // no second login
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMLobbyScene*>(harness_->runningScene()) != nullptr; }));
}

// The layout used to read six pairs of the list whatever its length; and a game the list leaves
// out used to go to the sign-in's server and ask it for a zone the operator never opened.
TEST_F(GMSelectGameTest, GamesTheServerListLeavesOutShowButAreNotOpen) {
  signIn();
  testserver::FrameServer& own = startOwnServer();
  GMSelectGame::VecIDZone = {{"localhost", own.port(), 5}};
  GMSelectGame* scene = runSelection();
  // The listed game first, then the games the list leaves out, in the order of the game table.
  EXPECT_EQ(shownIds(scene), (std::vector<int>{5, 9, 14, 4, 15, 37, 13, 11, 10, 16}));
  choose(scene, 37);
  EXPECT_EQ(toastText(), text("game_comingsoon"));

  // With no list at all (a saved list of one item is ignored) every tile shows and none is open.
  GMSelectGame::VecIDZone.clear();
  engine::UserDefault::getInstance()->setStringForKey("kKeyListGame_new", "5#localhost#1");
  GMSelectGame* bare = runSelection();
  EXPECT_TRUE(GMSelectGame::VecIDZone.empty());
  EXPECT_EQ(shownIds(bare), (std::vector<int>{9, 14, 4, 15, 37, 5, 13, 11, 10, 16}));
  bare->removeChildByName("gm_toast");
  choose(bare, 5);
  EXPECT_EQ(toastText(), text("game_comingsoon"));

  awaitMarker(*home_);
  EXPECT_EQ(commandsOf(*home_), (std::vector<std::string>{"1"}));
  EXPECT_EQ(own.accepted(), 0);
  EXPECT_EQ(harness_->runningScene(), bare);
  EXPECT_FALSE(bare->getWaitLoginLayer()->isVisible());
}

TEST_F(GMSelectGameTest, ShownOnceDialogsAppearOncePerSignIn) {
  signIn();
  GMCommon::getInstance()->meData.isActivated = false;  // rich and not activated: the warning
  GMSelectGame* first = runSelection();
  EXPECT_EQ(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialogSystem*>(n); }, first).size(), 1u);
  GMSelectGame* again = runSelection();
  EXPECT_TRUE(harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialogSystem*>(n); }, again).empty());
}

TEST_F(GMSelectGameTest, BackAsksToSignOutAndConfirmingLeadsToLogin) {
  signIn();
  GMSelectGame* scene = runSelection();
  harness_->pressBack();
  auto dialogs = harness_->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialog*>(n); }, scene);
  ASSERT_EQ(dialogs.size(), 1u);
  auto* dialog = static_cast<GMDialog*>(dialogs[0]);
  EXPECT_EQ(dialog->getContentLabel()->getString(),
            text("logout_content1") + "\"tester\"" + text("logout_content2"));
  harness_->pressBack();  // ignored while the dialog is open
  dialog->callBackYes();
  harness_->step();
  EXPECT_NE(dynamic_cast<GMLoginScene*>(harness_->runningScene()), nullptr);
  EXPECT_FALSE(SFSConnection::getInstance()->isConnected());
}

// The whole road: HTTP sign-in at the local sign-in service, whose reply names Tien Len's own
// server, then the game selection, the reconnect there and the lobby's table list.
class SignInToLobby : public LobbyFixture {};

TEST_F(SignInToLobby, SignedInOverHttpThePlayerReachesTheLobbyOnTheGamesOwnServer) {
  GMSelectGame::VecIDZone.clear();
  startServices();
  std::string error;
  auto scenario = testserver::Scenario::load(lobbyScenarioPath(), error);
  ASSERT_TRUE(scenario) << error;
  testserver::ServerScenario ownScenario = scenario->servers.at("game");
  ownScenario.port = 0;
  testserver::FrameServer own(serviceHost_, "own", ownScenario);
  own.setResponder("1000", testserver::loginGate(tokens_));
  for (auto& host : hosts_)
    host->setReplyMembers("\"servergame\":\"127.0.0.1\",\"port\":" + std::to_string(game_->port()) +
                          ",\"apk\":1,\"listgame\":[{\"address\":\"localhost\",\"port\":" + std::to_string(own.port()) +
                          ",\"idGame\":5},{\"address\":\"127.0.0.1\",\"port\":6996,\"idGame\":37}]");

  GMLoginScene* login = runLogin();
  login->getUserBox()->setText("tester");
  login->getPasswordBox()->setText("matkhau1");
  login->doLogin();
  ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GMSelectGame*>(harness_->runningScene()) != nullptr; }));
  auto* selection = static_cast<GMSelectGame*>(harness_->runningScene());
  ASSERT_EQ(GMSelectGame::VecIDZone.size(), 2u);

  // Sam's server is not open yet; Tien Len's is.
  selection->callbackGoGame(GMSelectGame::getIndexOfZone(37));
  EXPECT_EQ(toastText(selection), text("game_comingsoon"));
  selection->callbackGoGame(GMSelectGame::getIndexOfZone(5));
  ASSERT_TRUE(stepUntil([&] {
    auto* lobby = dynamic_cast<GMLobbyScene*>(harness_->runningScene());
    return lobby && !lobby->getTiles().empty();
  }));
  std::vector<std::vector<std::string>> logins, zones;
  for (const auto& r : own.received()) {
    if (r.message.cmd == "1000") logins.push_back(r.message.fields);
    if (r.message.cmd == "110701") zones.push_back(r.message.fields);
  }
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(tokens_->valid("tester", logins[0][1]));
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0], (std::vector<std::string>{"5", "1", "0"}));
  EXPECT_EQ(static_cast<GMLobbyScene*>(harness_->runningScene())->getTiles().size(), 6u);
  SFSConnection::getInstance()->disconnectToServer();
}

TEST_F(GMSelectGameTest, TheTaiXiuEventDialogOpensTheWindowThroughTheLauncher) {
  signIn();
  // Nowhere to connect: the launcher's request is what counts here.
  GMCommon::getInstance()->serverMiniHost = "127.0.0.1";
  GMCommon::getInstance()->serverMiniPort = 1;
  MiniGameManager::getInstance()->setTaiXiuEventID("tx0001");
  GMSelectGame* scene = runSelection();
  GMDialogSystem* dialog = nullptr;
  for (engine::Node* child : scene->getChildren())
    if (auto* d = dynamic_cast<GMDialogSystem*>(child)) dialog = d;
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(scene->IsShowDialogWaitingMiniGame());
  ASSERT_TRUE(dialog->getcbConfirm());
  dialog->getcbConfirm()();
  // The launcher's opening: its waiting dialog is up while it connects and logs in.
  EXPECT_TRUE(scene->IsShowDialogWaitingMiniGame());
  SFSConnectionMiniGame::getInstance()->disconnectToServer();
  MiniGameManager::getInstance()->setTaiXiuEventID("");
}

}  // namespace

namespace {

TEST(GMSelectGameParse, AdvertisementIsTheSecondFieldOfTheFirstPart) {
  EXPECT_EQ(GMSelectGame::parseAdvertisement("3\x01" "Khuyến mãi nạp thẻ\x03" "4\x01" "khác"), "Khuyến mãi nạp thẻ");
  EXPECT_EQ(GMSelectGame::parseAdvertisement(""), "");
  EXPECT_EQ(GMSelectGame::parseAdvertisement("3"), "");
}

}  // namespace
