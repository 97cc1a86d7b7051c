#include "tools/testserver/host/FrameServer.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/tools/testserver/RawClient.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

std::string frameOf(const std::vector<std::string>& values) { return wire::serverFrame(wire::envelope(values)); }

TEST(FrameServer, RecordsRequestsAndRepliesByCommandIdInChunks) {
  Host host;
  ServerScenario scenario;
  Action reply;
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
  ASSERT_TRUE(client.pumpUntil([&] { return client.data.size() == expected.size(); }));
  EXPECT_EQ(client.data, expected);
  // The escaped separators: the envelope is strict JSON.
  EXPECT_NE(client.data.find("\\u0002"), std::string::npos);
  ASSERT_GE(client.chunks.size(), 3u);
  EXPECT_EQ(client.chunks[0], 3u);
  EXPECT_EQ(client.chunks[1], 4u);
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
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(client.connect(server.port()));
  ASSERT_TRUE(client.pumpUntil([&] { return client.lost == 1; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  EXPECT_EQ(client.data, frameOf(hello.values));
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
  ASSERT_TRUE(server.waitForMessage("1"));
  client.pumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(client.data.empty());
  server.setSilent(false);
  client.send("1", {"1"});
  EXPECT_TRUE(client.pumpUntil([&] { return client.data == frameOf(pong.values); }));
}

}  // namespace
}  // namespace testserver
