#include "net/GMReconnectBase.h"

#include "NetFixture.h"
#include "engine/testing/Harness.h"
#include "lobby/GMSelectGame.h"
#include "net/GMSendData.h"
#include "tools/testserver/host/Wire.h"
#include "ui/GMBaseScene.h"
#include "ui/GMDialog.h"
#include "ui/GMDialogWaitReconnect.h"

namespace {

using testserver::wire::value;

constexpr const char* kRequest = "GMReconnectBase::reconnectToServer:: request";
constexpr const char* kDisconnect = "GMBaseScene::showDialogDisconnect()";

// The main server stand-in answers the login with success and no table to rejoin.
testserver::ServerScenario loginScenario() {
  testserver::ServerScenario scenario;
  testserver::Action reply;
  reply.values = {value("1000", 1, {"1001", "5000", "0", "0", "0", "", "", "0", "100", "1", "An", "3", "1", "0", "0"})};
  scenario.replies["1000"] = {reply};
  return scenario;
}

class GMReconnectBaseTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    harness = std::make_unique<engine::Harness>();
    harness->runScene(GMBaseScene::create());
    startGame(loginScenario());
    ASSERT_TRUE(stepUntil([&] { return game->waitForMessage("1000", 1, std::chrono::milliseconds(0)); }, true));
  }
  void TearDown() override {
    SFSConnection::getInstance()->disconnectToServer();
    harness.reset();
    NetFixture::TearDown();
  }

  // Frames of 1/60 s until the condition holds (real time is given for the network).
  bool stepUntil(const std::function<bool()>& condition, bool connectFirst = false) {
    if (connectFirst) SFSConnection::getInstance()->connectToServer("127.0.0.1", game->port());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
      harness->step();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Steps `seconds` of virtual time and notes when each watched log line appeared.
  std::vector<std::pair<std::string, double>> run(double seconds, engine::LogCapture& capture) {
    std::vector<std::pair<std::string, double>> seen;
    const double end = harness->time() + seconds;
    while (harness->time() < end - 1e-9) {
      harness->step();
      for (const auto& line : capture.lines())
        if (line == kRequest || line == kDisconnect) seen.emplace_back(line, harness->time());
      capture.clear();
    }
    return seen;
  }
  // The server drops the link; returns the virtual time at which the first attempt ran.
  double dropAndWaitForTheFirstAttempt(engine::LogCapture& capture) {
    game->dropAll();
    EXPECT_TRUE(stepUntil([&] { return capture.contains(kRequest); }));
    capture.clear();
    return harness->time();
  }
  bool dialogShown() {
    return harness->findIf([](engine::Node* n) { return dynamic_cast<GMDialog*>(n) && n->isVisible(); }) != nullptr;
  }

  // The running scene: a successful reconnect moves on to a new one.
  GMBaseScene* scene() const { return dynamic_cast<GMBaseScene*>(harness->runningScene()); }

  std::unique_ptr<engine::Harness> harness;
};

TEST_F(GMReconnectBaseTest, ALossGivesThreeAttempts12SecondsApartThenTheDisconnectDialogAt36) {
  game->setRefuse(true);  // the server stays unreachable
  engine::LogCapture capture;
  double t0 = dropAndWaitForTheFirstAttempt(capture);
  EXPECT_TRUE(scene()->getReconnectLayer()->isVisible());
  auto seen = run(40, capture);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, kRequest);
  EXPECT_NEAR(seen[0].second - t0, 12, 0.05);
  EXPECT_EQ(seen[1].first, kRequest);
  EXPECT_NEAR(seen[1].second - t0, 24, 0.05);
  EXPECT_EQ(seen[2].first, kDisconnect);
  EXPECT_NEAR(seen[2].second - t0, 36, 0.05);
  EXPECT_FALSE(scene()->getReconnectLayer()->isVisible());
  EXPECT_TRUE(dialogShown());
}

TEST_F(GMReconnectBaseTest, AFurtherLossMeanwhileCountsAsAnAttempt) {
  game->setRefuse(true);
  engine::LogCapture capture;
  double t0 = dropAndWaitForTheFirstAttempt(capture);
  run(5, capture);
  scene()->callGMEvent("ConnectionLost", GMJsonMessage("ConnectionLost"));  // attempt 2 at 5 s
  auto seen = run(20, capture);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, kRequest);
  EXPECT_NEAR(seen[0].second - t0, 5, 0.05);
  // The layer was already showing: its own pace goes on, and its first step is the last attempt.
  EXPECT_EQ(seen[1].first, kRequest);
  EXPECT_NEAR(seen[1].second - t0, 12, 0.05);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].first, kDisconnect);
  EXPECT_NEAR(seen[2].second - t0, 24, 0.05);
}

TEST_F(GMReconnectBaseTest, ASuccessfulReconnectResetsTheCount) {
  game->setRefuse(true);
  engine::LogCapture capture;
  double t0 = dropAndWaitForTheFirstAttempt(capture);
  GMBaseScene* before = scene();
  run(13, capture);  // attempts 1 and 2 ...
  // ... fail: their connects run on the network thread, so give them real time first.
  for (int i = 0; i < 200; ++i) {
    harness->step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  game->setRefuse(false);
  auto seen = run(12, capture);  // attempt 3 at 24 s reaches the server
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].second - t0, 24, 0.05);
  ASSERT_TRUE(stepUntil([&] { return game->waitForMessage("1000", 2, std::chrono::milliseconds(0)); }));
  EXPECT_EQ(fieldsOf(*game, "1000").back().back(), "1");  // the login says it is a reconnection
  // The login reply names no table: the game selection follows, and the layer goes with the
  // old scene.
  ASSERT_TRUE(stepUntil([&] { return scene() != before; }));
  EXPECT_FALSE(GMReconnectBase::getInstance()->getReconnecting());
  EXPECT_FALSE(scene()->getReconnectLayer()->isVisible());

  // A later loss again gets three attempts.
  game->setRefuse(true);
  capture.clear();
  double t1 = dropAndWaitForTheFirstAttempt(capture);
  seen = run(40, capture);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1].second - t1, 24, 0.05);
  EXPECT_EQ(seen[2].first, kDisconnect);
  EXPECT_NEAR(seen[2].second - t1, 36, 0.05);
  GMSendData::getInstance()->setGMReconnect(false);
}

TEST_F(GMReconnectBaseTest, AReconnectWhoseLoginNamesATableRejoinsIt) {
  const int index = GMSelectGame::getIndexOfZone(5);
  ASSERT_GE(index, 0);
  GMBaseScene* table = nullptr;
  kListZone[index].tableSceneCreator = [&table] { return table = GMBaseScene::create(); };
  testserver::Action reply;
  reply.values = {value("1000", 1, {"1001", "5000", "0", "0", "0", "", "", "0", "100", "1", "An", "3", "1", "5", "57"})};
  game->setReplies("1000", {reply});

  engine::LogCapture capture;
  dropAndWaitForTheFirstAttempt(capture);
  const bool rejoined = stepUntil([&] { return game->waitForMessage("121007", 1, std::chrono::milliseconds(0)); });
  kListZone[index].tableSceneCreator = nullptr;
  ASSERT_TRUE(rejoined);
  EXPECT_EQ(fieldsOf(*game, "1000").back().back(), "1");  // the login says it is a reconnection
  EXPECT_EQ(fieldsOf(*game, "121007"), (std::vector<std::vector<std::string>>{{"57"}}));
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(stepUntil([&] { return harness->runningScene() == table; }));
  GMSendData::getInstance()->setGMReconnect(false);
}

TEST_F(GMReconnectBaseTest, ALossLongAfterTheLastPingIsExpiredAcrossTheWrapToo) {
  struct Case {
    const char* name;
    uint64_t wallStart;  // the wall clock when the last ping goes out
    double silence;      // seconds from the last ping to the drop
    bool expired;
  } cases[] = {
      {"500 s", engine::Harness::kWallClockStart, 500, true},
      {"100 s", engine::Harness::kWallClockStart, 100, false},
      {"500 s across the 32-bit wrap", (uint64_t{7} << 32) - 200'000, 500, true},
      {"100 s across the 32-bit wrap", (uint64_t{7} << 32) - 50'000, 100, false},
      // The signed 32-bit reading jumps from its largest value to its smallest.
      {"500 s across the sign change", (uint64_t{7} << 32) + (uint64_t{1} << 31) - 200'000, 500, true},
      {"100 s across the sign change", (uint64_t{7} << 32) + (uint64_t{1} << 31) - 50'000, 100, false},
      {"the clock set back by a second", engine::Harness::kWallClockStart, -1, false},
      {"the clock set back by a second across the wrap", uint64_t{7} << 32, -1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game->setRefuse(false);
    const int before = game->accepted();
    ASSERT_TRUE(stepUntil([&] { return SFSConnection::getInstance()->isConnected() && game->accepted() > before; },
                          true));
    harness->setWallClock(c.wallStart);
    SFSConnection::getInstance()->ActiveClient();
    SFSConnection::getInstance()->updateEvent(41);  // the ping, at wallStart
    SFSConnection::getInstance()->updateEvent(0);
    // No more activity: after the silence the link drops and the server is gone.
    harness->setWallClock(c.wallStart + static_cast<uint64_t>(static_cast<int64_t>(c.silence * 1000)));
    game->setRefuse(true);
    engine::LogCapture capture;
    game->dropAll();
    ASSERT_TRUE(stepUntil([&] { return capture.contains(kRequest) || dialogShown(); }));
    EXPECT_EQ(capture.contains(kRequest), !c.expired);
    EXPECT_EQ(dialogShown(), c.expired);
    EXPECT_FALSE(capture.contains(kDisconnect));
    scene()->forceCloseAllDialog();
    scene()->getReconnectLayer()->Close();
    for (auto* n : harness->findAllIf([](engine::Node* n) { return dynamic_cast<GMDialog*>(n) != nullptr; }))
      n->removeFromParent();
    GMReconnectBase::getInstance()->reset();
  }
}

TEST_F(GMReconnectBaseTest, NoAttemptOnceTheSignInEndedForGood) {
  scene()->setSocketEXPIRE(true);
  engine::LogCapture capture;
  game->dropAll();
  ASSERT_TRUE(stepUntil([] { return !SFSConnection::getInstance()->isConnected(); }));
  run(1, capture);
  EXPECT_FALSE(capture.contains(kRequest));
  EXPECT_FALSE(scene()->getReconnectLayer()->isVisible());
}

TEST_F(GMReconnectBaseTest, ATouchStartsSixPingsFortySecondsApart) {
  game->clearReceived();
  harness->advance(100);
  EXPECT_FALSE(game->waitForMessage("1", 1, std::chrono::milliseconds(0)));
  harness->tap(100, 100);
  harness->advance(400);
  EXPECT_TRUE(game->waitForMessage("1", 6));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(fieldsOf(*game, "1").size(), 6u);
}

}  // namespace
