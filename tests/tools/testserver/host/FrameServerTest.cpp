/*
 * Runs a real FrameServer on its own port and talks to it with a raw socket client that keeps the
 * bytes and the chunk sizes it got. A scenario tells the server what to answer or push, and the
 * setters change its behaviour while it runs. Server and client progress separately, so the tests
 * wait for a condition before they look at a result. The Host is declared before the server in
 * each test, so it outlives it.
 */
#include "tools/testserver/host/FrameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/tools/testserver/OutOfDescriptors.h"
#include "tests/tools/testserver/RawClient.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

// The exact bytes the server should put on the wire for these values, to compare with what the
// client collected.
std::string frameOf(const std::vector<std::string>& values) { return wire::serverFrame(wire::envelope(values)); }

TEST(FrameServer, RecordsRequestsAndRepliesByCommandIdInChunks) {
  Host host;
  ServerScenario scenario;
  Action reply;
  // The control byte inside the second field must be escaped in the JSON envelope, and the chunk
  // sizes cut the frame after 3 and then 4 more bytes.
  reply.values = {wire::value("1000", 1, {"1001", "x\x02y"})};
  reply.chunks = {3, 4};
  scenario.replies["1000"] = {reply};
  FrameServer server(host, "game", scenario);
  RawClient client;
  ASSERT_TRUE(client.connect(server.port()));
  client.send("1000", {"player", "say \"hi\""});
  ASSERT_TRUE(server.waitForMessage("1000"));
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].link, 1);
  EXPECT_EQ(received[0].message.fields, (std::vector<std::string>{"player", "say \"hi\""}));

  const std::string expected = frameOf(reply.values);
  // The frame comes in pieces, so the wait is for its full length, not for the first data.
  ASSERT_TRUE(client.pumpUntil([&] { return client.data.size() == expected.size(); }));
  EXPECT_EQ(client.data, expected);
  // The escaped separators: the envelope is strict JSON.
  EXPECT_NE(client.data.find("\\u0002"), std::string::npos);
  // Two scripted chunks and at least one more for the rest of the frame.
  ASSERT_GE(client.chunks.size(), 3u);
  EXPECT_EQ(client.chunks[0], 3u);
  EXPECT_EQ(client.chunks[1], 4u);
}

// A client that pings without end: the server keeps the latest messages and a count of all, and
// its echo stops growing.
TEST(FrameServer, AFloodKeepsTheLatestMessagesAndABoundedEcho) {
  Host host;
  FrameServer server(host, "game", {});
  server.setEcho(true);
  testing::internal::CaptureStdout();
  RawClient client;
  ASSERT_TRUE(client.connect(server.port()));
  // The messages are numbered from 0, so with 500 too many the numbers 0 to 499 are dropped and
  // "500" is the oldest one kept.
  const size_t sent = FrameServer::kKeptMessages + 500;
  for (size_t i = 0; i < sent; ++i) client.send("1", {std::to_string(i)});
  // The wait counts all messages that came, which is more than the kept list can ever show.
  const bool all = server.waitForMessage("1", sent, 10s);
  // The capture ends before the first ASSERT, because a failed one leaves the test at once and
  // would keep stdout captured.
  const std::string echo = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(all);
  const auto received = server.received();
  ASSERT_EQ(received.size(), FrameServer::kKeptMessages);
  EXPECT_EQ(received.back().message.fields, std::vector<std::string>{std::to_string(sent - 1)});
  EXPECT_EQ(received.front().message.fields, std::vector<std::string>{"500"});
  // The one line beyond the limit is the notice that the echo stops.
  EXPECT_EQ(static_cast<int>(std::count(echo.begin(), echo.end(), '\n')), FrameServer::kEchoLines + 1);
  EXPECT_NE(echo.find("echo stops after"), std::string::npos);
}

// One failed accept (out of descriptors) does not end accepting.
TEST(FrameServer, AcceptsAgainAfterAnAcceptError) {
  if (kSanitizerBuild) GTEST_SKIP() << "descriptor starvation trips the sanitizer runtime itself";
  Host host;
  FrameServer server(host, "game", {});
  boost::asio::io_context io;
  auto first = connectWhileOutOfDescriptors(io, server.port());
  // The connection made during the shortage must still be taken, and the second client shows that
  // accepting goes on after it.
  EXPECT_TRUE(server.waitFor([&] { return server.accepted() == 1; }));
  RawClient client;
  EXPECT_TRUE(client.connect(server.port()));
  EXPECT_TRUE(server.waitFor([&] { return server.accepted() == 2; }));
}

TEST(FrameServer, PushesOnConnectAfterADelayThenDrops) {
  Host host;
  ServerScenario scenario;
  Action hello;
  hello.after = 0.05;
  hello.values = {wire::value("51", 1, {"welcome"})};
  hello.drop = true;
  scenario.onConnect = {hello};
  FrameServer server(host, "game", scenario);
  RawClient client;
  // Taken before the connect, so the measured time covers the whole delay and cannot come out
  // short.
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_TRUE(client.pumpUntil([&] { return client.lost == 1; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  EXPECT_EQ(client.data, frameOf(hello.values));
  // The client may see the loss before the server has counted the link out, hence the wait.
  EXPECT_TRUE(server.waitFor([&] { return server.openLinks() == 0; }));
}

TEST(FrameServer, RefusesConnectsAndGoesSilentOnRequest) {
  Host host;
  ServerScenario scenario;
  Action pong;
  pong.values = {wire::value("1", 1, {"1"})};
  scenario.replies["1"] = {pong};
  FrameServer server(host, "game", scenario);

  server.setRefuse(true);
  RawClient refused;
  EXPECT_FALSE(refused.connect(server.port()));
  server.setRefuse(false);

  RawClient client;
  ASSERT_TRUE(client.connect(server.port()));
  server.setSilent(true);
  client.send("1", {"1"});
  // A silent server still records what it receives; only the answer is held back.
  ASSERT_TRUE(server.waitForMessage("1"));
  // The condition never holds, so this listens for the full 100 ms.
  client.pumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(client.data.empty());
  server.setSilent(false);
  client.send("1", {"1"});
  // Exactly one frame: the request made during the silence is not answered late.
  EXPECT_TRUE(client.pumpUntil([&] { return client.data == frameOf(pong.values); }));
}

}  // namespace
}  // namespace testserver
