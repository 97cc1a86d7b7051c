#include "tools/testserver/FrameServer.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/socket/SocketClient.h"
#include "tests/platform/socket/SocketEvents.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

// A raw client of the stand-in server: the platform socket with its events pumped here.
struct Client : platform::test::SocketEvents {
  platform::SocketClient socket;

  Client() { listen(socket); }
  bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms) {
    return platform::test::pumpUntil(socket, condition, limit);
  }
  bool connect(int port) {
    socket.connect("127.0.0.1", port);
    return pumpUntil([&] { return !connections.empty(); }) && connections.back();
  }
  void send(const std::string& cmd, const std::vector<std::string>& fields) {
    // What the client writes: separators raw inside the JSON string, quotes escaped.
    std::string v = cmd + "\x04";
    for (size_t i = 0; i < fields.size(); ++i) v += (i ? "\x01" : "") + fields[i];
    std::string json = "{\"r\":[{\"v\":\"";
    for (char c : v) {
      if (c == '"' || c == '\\') json += '\\';
      json += c;
    }
    json += "\"}]}";
    std::string frame = "\x01";
    uint32_t n = static_cast<uint32_t>(json.size() + 8);
    for (int s = 24; s >= 0; s -= 8) frame += static_cast<char>((n >> s) & 0xFF);
    frame += std::string("\0\x04json", 6);
    frame += static_cast<char>(json.size() >> 8);
    frame += static_cast<char>(json.size() & 0xFF);
    socket.sendGMData(frame + json);
  }
};

std::string frameOf(const std::vector<std::string>& values) { return wire::serverFrame(wire::envelope(values)); }

TEST(FrameServer, RecordsRequestsAndRepliesByCommandIdInChunks) {
  Host host;
  ServerScenario scenario;
  Action reply;
  reply.values = {wire::value("1000", 1, {"1001", "x\x02y"})};
  reply.chunks = {3, 4};
  scenario.replies["1000"] = {reply};
  FrameServer server(host, "game", scenario);
  Client client;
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
  Client client;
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
  Client refused;
  EXPECT_FALSE(refused.connect(server.port()));
  server.setRefuse(false);

  Client client;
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
