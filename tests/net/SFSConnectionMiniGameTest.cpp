#include "net/SFSConnectionMiniGame.h"

#include "NetFixture.h"
#include "tools/testserver/host/Wire.h"

namespace {

using testserver::wire::value;

class SFSConnectionMiniGameTest : public NetFixture {};

TEST_F(SFSConnectionMiniGameTest, ReportsConnectAndLossAsClientEvents) {
  startMini();
  auto* connection = SFSConnectionMiniGame::getInstance();
  connection->setIsLogin(true);
  ASSERT_TRUE(connectMini());
  EXPECT_FALSE(connection->getIsLogin());
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() == 1; }));
  auto messages = queued();
  EXPECT_EQ(messages[0].getCMD(), "CONNECT_SUCCESS");
  // The success flag is false even for this event, so the command name has to tell the outcome.
  EXPECT_FALSE(messages[0].getSuccess());
  EXPECT_TRUE(connection->isConnected());

  connection->setIsLogin(true);
  mini->dropAll();
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() == 1; }));
  EXPECT_EQ(queuedCmds(), std::vector<std::string>{"CONNECT_LOST"});
  EXPECT_FALSE(connection->getIsLogin());
}

TEST_F(SFSConnectionMiniGameTest, DisconnectIsQuietAndClearsTheLogin) {
  startMini();
  auto* connection = SFSConnectionMiniGame::getInstance();
  ASSERT_TRUE(connectMini());
  drainQueue();
  connection->setIsLogin(true);
  connection->disconnectToServer();
  EXPECT_FALSE(connection->getIsLogin());
  pumpFor(50);
  EXPECT_TRUE(queuedCmds().empty());
}

TEST_F(SFSConnectionMiniGameTest, EveryFrameReceivedCountsAsActivity) {
  startGame();
  startMini();
  ASSERT_TRUE(connectMain());
  ASSERT_TRUE(connectMini());
  drainQueue();
  engine::LogCapture capture;
  // 50 s is past the 40 s ping interval, but with no activity nothing goes out. The elapsed time
  // is kept, so once the mini-game frame below counts as activity, a single 1/60 s update is
  // enough to send the ping.
  SFSConnection::getInstance()->updateEvent(50);  // idle: no ping
  EXPECT_FALSE(capture.contains("send to Smartfox - base :: 1  MID  1"));

  mini->push({value("2100", 1, {"round"})});
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() >= 1; }));
  EXPECT_TRUE(capture.contains("dorvisk :: receiver from Smartfox - mini :: 2100  ELEMENT  1  MID  round"));
  SFSConnection::getInstance()->updateEvent(1.f / 60);
  EXPECT_TRUE(capture.contains("send to Smartfox - base :: 1  MID  1"));
}

TEST_F(SFSConnectionMiniGameTest, AFailedConnectAsksTheMainServerForTheMoneyOnce) {
  startGame();
  ASSERT_TRUE(connectMain());
  // Nothing listens on the mini-game port any more.
  int port;
  {
    // The server lives just for this block, which yields a port number with no listener behind it.
    testserver::FrameServer gone(host, "mini", {});
    port = gone.port();
  }
  common->connectMiniOnEnter = true;
  auto* connection = SFSConnectionMiniGame::getInstance();
  connection->connectToServer("127.0.0.1", port);
  ASSERT_TRUE(pumpUntil([&] { return !common->connectMiniOnEnter; }));
  ASSERT_TRUE(game->waitForMessage("121002"));
  // The request carries the user id the fixture set, 1001.
  EXPECT_EQ(fieldsOf(*game, "121002")[0], std::vector<std::string>{"1001"});

  // With the flag already cleared a second failure asks nothing.
  connection->connectToServer("127.0.0.1", port);
  // A failure that asks nothing leaves no event to wait for, so the test pumps for a fixed time
  // and then counts.
  pumpFor(100);
  EXPECT_EQ(fieldsOf(*game, "121002").size(), 1u);
}

}  // namespace
