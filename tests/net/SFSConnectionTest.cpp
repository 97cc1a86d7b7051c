#include "net/SFSConnection.h"

#include "NetFixture.h"
#include "net/GMFrameBuffer.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "tools/testserver/host/Wire.h"

namespace {

using testserver::wire::envelope;
using testserver::wire::serverFrame;
using testserver::wire::value;

class SFSConnectionTest : public NetFixture {};

TEST_F(SFSConnectionTest, TheLoginGoesOutAsSoonAsTheLinkIsUp) {
  startGame();
  SFSConnection::getInstance()->connectToServer("127.0.0.1", game->port());
  // The connection event is handled inside the pump, and the login goes out right there.
  ASSERT_TRUE(pumpUntil([&] { return SFSConnection::getInstance()->isConnected(); }));
  ASSERT_TRUE(game->waitForMessage("1000"));
  auto logins = fieldsOf(*game, "1000");
  ASSERT_EQ(logins.size(), 1u);
  // The last field is the reconnection mark: "0" here, and "1" in the second login below.
  EXPECT_EQ(logins[0], (std::vector<std::string>{"player", "tok-123", "2", "8", "partner7", "ref9", "0", "8",
                                                 "device-42", "0", "0"}));

  // After a successful login every later login says it is a reconnection.
  GMSendData::getInstance()->setGMReconnect(true);
  SFSConnection::getInstance()->connectToServer("127.0.0.1", game->port());
  // The login leaves from inside the pump, so the wait for the second one is cut to 1 ms a round.
  // A long wait here would hold up the very pump that has to send it.
  ASSERT_TRUE(pumpUntil([&] { return game->waitForMessage("1000", 2, std::chrono::milliseconds(1)); }));
  EXPECT_EQ(fieldsOf(*game, "1000")[1].back(), "1");
  GMSendData::getInstance()->setGMReconnect(false);
}

TEST_F(SFSConnectionTest, FramesSplitOrJoinedInChunksAreDecodedInOrder) {
  startGame();
  ASSERT_TRUE(connectMain());
  drainQueue();
  engine::LogCapture capture;

  // One frame over chunks of 2, 5 and the rest: each partial chunk logs "receiver data lost".
  testserver::Action split;
  split.values = {value("51", 1, {"notice"})};
  split.chunks = {2, 5};
  game->push(split);
  ASSERT_TRUE(pumpUntil([&] { return GMExtensionResponse::getInstance()->size() == 1; }));
  auto lines = capture.lines();
  int lost = 0;
  for (const auto& l : lines) lost += l == "++++++++++++++++++++++++++ base +++ receiver data lost";
  EXPECT_EQ(lost, 2);
  EXPECT_TRUE(capture.contains("++++ :: 2"));
  EXPECT_TRUE(capture.contains("++++ :: 5"));
  EXPECT_EQ(queuedCmds(), std::vector<std::string>{"51"});

  // Two whole frames in one write.
  testserver::Action two;
  two.raw = serverFrame(envelope({value("1106", 1, {"a"})})) + serverFrame(envelope({value("1110", 1, {"b"})}));
  capture.clear();
  game->push(two);
  ASSERT_TRUE(pumpUntil([&] { return GMExtensionResponse::getInstance()->size() == 2; }));
  EXPECT_TRUE(capture.contains("++++++++++++++++++++++++++ base +++ receiver data multi :: 2"));
  EXPECT_EQ(queuedCmds(), (std::vector<std::string>{"1106", "1110"}));
}

TEST_F(SFSConnectionTest, ACorruptFrameClosesTheLinkAndTheLostPathRuns) {
  startGame();
  ASSERT_TRUE(connectMain());
  drainQueue();
  testserver::Action bad;
  // The good frame and the eight bad bytes arrive in one write. What was decoded before the damage
  // is still delivered, so "51" is queued ahead of "ConnectionLost", and the receive buffer ends
  // up empty.
  bad.raw = serverFrame(envelope({value("51", 1, {"before"})})) + std::string("\xff\xff\xff\xfe" "junk", 8);
  game->push(bad);
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() >= 2; }));
  EXPECT_EQ(queuedCmds(), (std::vector<std::string>{"51", "ConnectionLost"}));
  EXPECT_FALSE(SFSConnection::getInstance()->isConnected());
  EXPECT_EQ(SFSConnection::currDataResponse.size(), 0u);
}

TEST_F(SFSConnectionTest, ANewConnectionStartsWithAnEmptyReceiveBuffer) {
  startGame();
  ASSERT_TRUE(connectMain());
  testserver::Action partial;
  // Nine bytes are too few for this frame, so they stay in the receive buffer waiting for a rest
  // that never comes.
  partial.raw = serverFrame(envelope({value("51", 1, {"cut"})})).substr(0, 9);
  game->push(partial);
  ASSERT_TRUE(pumpUntil([] { return SFSConnection::currDataResponse.size() == 9; }));
  // The second connect has to drop those nine bytes. If they stayed, the next frame would be
  // appended to them and "fresh" could not be decoded.
  ASSERT_TRUE(connectMain());
  drainQueue();
  game->push({value("1106", 1, {"fresh"})});
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() == 1; }));
  auto messages = queued();
  EXPECT_EQ(messages[0].getCMD(), "1106");
  EXPECT_EQ(messages[0].readDataReceiver(), "fresh");
}

TEST_F(SFSConnectionTest, FramesUpTo10000BytesAreSentAndLongerOnesRefused) {
  startGame();
  ASSERT_TRUE(connectMain());
  engine::LogCapture capture;
  // A frame is the text plus 13 bytes: 9,987 bytes make exactly 10,000.
  const std::string fits = "{\"r\":[{\"v\":\"1300\x04" + std::string(9987 - 21, 'a') + "\"}]}";
  // The 21 bytes taken off are the JSON around the filling: 17 before it, counting the command and
  // its separator, and 4 after it. With the 13 bytes of framing this text makes 10,001, one over
  // the limit.
  const std::string tooBig = "{\"r\":[{\"v\":\"1301\x04" + std::string(9988 - 21, 'b') + "\"}]}";
  ASSERT_EQ(fits.size(), 9987u);
  ASSERT_EQ(tooBig.size(), 9988u);
  // The oversized message goes first. Once 1300 has arrived, a 1301 that had been sent would have
  // been ahead of it on the same link.
  SFSConnection::getInstance()->sendGMMessage(tooBig);
  SFSConnection::getInstance()->sendGMMessage(fits);
  ASSERT_TRUE(game->waitForMessage("1300"));
  pumpFor(50);
  // A wait of 0 ms just looks at what the server has already received.
  EXPECT_TRUE(game->waitForMessage("1301", 1, std::chrono::milliseconds(0)) == false);
  EXPECT_TRUE(capture.contains("Message size is too big: 10001, the server limit is: 10000"));
}

TEST_F(SFSConnectionTest, DisconnectRaisesNoConnectionLostButAServerDropDoes) {
  startGame();
  ASSERT_TRUE(connectMain());
  drainQueue();
  SFSConnection::getInstance()->disconnectToServer();
  pumpFor(50);
  EXPECT_TRUE(queuedCmds().empty());
  SFSConnection::getInstance()->sendGMMessage("{\"r\":[{\"v\":\"1\"}]}");  // lost, no failure

  // A link closed by the client can be opened again on the same instance.
  ASSERT_TRUE(connectMain());
  drainQueue();
  engine::LogCapture capture;
  game->dropAll();
  ASSERT_TRUE(pumpUntil([] { return GMExtensionResponse::getInstance()->size() == 1; }));
  auto messages = queued();
  EXPECT_EQ(messages[0].getCMD(), "ConnectionLost");
  EXPECT_FALSE(messages[0].getSuccess());
  EXPECT_TRUE(capture.contains("SFSConnection::OnSmartFoxConnectionLost"));
}

// The keep-alive counts the time the scenes' update hands it; frames of 1/60 s.
struct PingLog {
  // Virtual times, in seconds, of the frames in which a ping was logged.
  std::vector<double> times;
  // Call it once after each update. The whole line is compared, so other messages sent to the
  // server are not counted, and clearing the capture afterwards keeps a ping from being counted
  // again in the next frame.
  void step(engine::LogCapture& capture, double now) {
    for (const auto& line : capture.lines())
      if (line == "dorvisk :: send to Smartfox - base :: 1  MID  1") times.push_back(now);
    capture.clear();
  }
};

TEST_F(SFSConnectionTest, SixPingsFortySecondsApartAfterATouchThenNone) {
  startGame();
  ASSERT_TRUE(connectMain());
  engine::LogCapture capture;
  PingLog pings;
  double now = 0;
  const float frame = 1.f / 60;
  // Adds 1/60 s of virtual time per update, so 400 s is about 24,000 quick calls. The time carries
  // over from one run to the next, which keeps the differences between pings meaningful.
  auto run = [&](double seconds) {
    for (double end = now + seconds; now < end;) {
      SFSConnection::getInstance()->updateEvent(frame);
      now += frame;
      pings.step(capture, now);
    }
  };
  run(100);  // no activity yet: nothing is sent
  EXPECT_TRUE(pings.times.empty());

  SFSConnection::getInstance()->ActiveClient();
  double touch = now;
  // Pings fall at about 0, 40, 80, 120, 160 and 200 s after the touch. A seventh would be due at
  // 240 s, well inside the 400 s, so its absence shows that the series stops at six.
  run(400);
  ASSERT_EQ(pings.times.size(), 6u);
  // Elapsed had grown past 40 s while idle: the first ping goes on the next frame.
  EXPECT_NEAR(pings.times[0] - touch, frame, 1e-3);
  // A ping can go out only on a frame, so the gap may miss 40 s slightly; 0.05 s allows three
  // frames.
  for (size_t i = 1; i < pings.times.size(); ++i) EXPECT_NEAR(pings.times[i] - pings.times[i - 1], 40.0, 0.05);
  ASSERT_TRUE(game->waitForMessage("1", 6));

  // A touch after the pause pings at once (elapsed kept growing) and again 40 s later.
  SFSConnection::getInstance()->ActiveClient();
  run(50);
  // Six earlier pings plus those at about 0 and 40 s after the new touch; the next would be due at
  // 80 s, beyond this run of 50 s.
  EXPECT_EQ(pings.times.size(), 8u);
}

TEST_F(SFSConnectionTest, EachPingMovesTheExpiryReference) {
  startGame();
  ASSERT_TRUE(connectMain());
  SFSConnection::getInstance()->ActiveClient();
  // The clock moves after the connect and the touch, so the value checked below can only have been
  // taken during the update.
  engine::WallClock::setManual(5'000'000);
  // 41 s in one step passes the 40 s interval, so this single update sends the ping.
  SFSConnection::getInstance()->updateEvent(41);
  EXPECT_EQ(GMReconnectBase::getInstance()->getTimeEnterBackground(), static_cast<long>(5'000'000));
}

}  // namespace
