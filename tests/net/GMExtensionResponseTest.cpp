/*
 * Feeds the shared message queue with raw server envelopes and ready-made client messages, then
 * drains it through a small registry that records what it is handed. Envelope strings go in
 * through onExtensionResponse, each usable array element becomes one queued message, and an
 * onProcess call hands on at most one of them. The queue is a singleton, so the fixture empties it
 * before and after each test; leftovers would otherwise shift the counts of the next one.
 */
#include "net/GMExtensionResponse.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tools/testserver/host/Wire.h"

namespace {

// Stands in for a scene's handler registry.
struct Registry {
  // Filled in order of delivery, so an index here is also the message's former place in the queue.
  std::vector<GMJsonMessage> handled;
  void callGMEvent(const std::string& cmd, GMJsonMessage message) {
    // The command arrives twice, as an argument and inside the message, and the two must agree.
    EXPECT_EQ(cmd, message.getCMD());
    handled.push_back(message);
  }
};

class GMExtensionResponseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    drain();
  }
  void TearDown() override {
    drain();
    engine::setLogEcho(true);
  }
  void drain() {
    GMJsonMessage m;
    // takeFront returns false once the queue is empty, which ends the loop; unlike onProcess it
    // needs no registry.
    while (queue->takeFront(m)) {
    }
  }
  // Empties the queue through the normal dispatch path, so the check in callGMEvent runs for each
  // message too, and returns the commands in order of delivery.
  std::vector<std::string> cmds() {
    Registry registry;
    while (queue->size()) queue->onProcess(&registry);
    std::vector<std::string> out;
    for (auto& m : registry.handled) out.push_back(m.getCMD());
    return out;
  }
  GMExtensionResponse* queue = GMExtensionResponse::getInstance();
};

TEST_F(GMExtensionResponseTest, OneMessagePerProcessInArrayOrder) {
  using testserver::wire::envelope;
  using testserver::wire::value;
  queue->onExtensionResponse(envelope({value("1105", 1, {"a", "b"}), value("1106", 0, {}), value("1110", 1, {"7"})}),
                             "base");
  ASSERT_EQ(queue->size(), 3u);
  Registry registry;
  queue->onProcess(&registry);
  ASSERT_EQ(registry.handled.size(), 1u);
  EXPECT_EQ(registry.handled[0].getCMD(), "1105");
  EXPECT_TRUE(registry.handled[0].getSuccess());
  // The literal is split because \x01b would be read as the single byte 0x1b.
  EXPECT_EQ(registry.handled[0].readDataReceiver(), "a\x01" "b");
  queue->onProcess(&registry);
  queue->onProcess(&registry);
  queue->onProcess(&registry);  // empty: nothing
  ASSERT_EQ(registry.handled.size(), 3u);
  EXPECT_EQ(registry.handled[1].getCMD(), "1106");
  EXPECT_FALSE(registry.handled[1].getSuccess());
  EXPECT_EQ(registry.handled[2].getCMD(), "1110");
}

TEST_F(GMExtensionResponseTest, DropsWhatIsNotAStrictEnvelope) {
  struct Case {
    const char* name;
    std::string json;
    std::vector<std::string> cmds;
    // Whether the log must say that the text is no JSON. Text without the marker gives that line;
    // broken JSON behind a marker is dropped without it.
    bool notJsonLog;
  } cases[] = {
      {"no envelope marker", "{\"x\":1}", {}, true},
      {"marker but broken JSON", "{\"r\":[{\"v\":\"1\\u0004\"", {}, false},
      {"raw separator in the string", "{\"r\":[{\"v\":\"1\x01" "1\x04" "1\"}]}", {}, false},
      {"elements that are not objects are skipped",
       "{\"r\":[{\"v\":\"51\\u0004x\"},3,\"text\",{\"v\":\"52\\u0004y\"}]}", {"51", "52"}, false},
      {"objects without a text v are skipped", "{\"r\":[{\"v\":\"51\\u0004\"},{\"v\":5},{}]}", {"51"}, false},
      {"r that is not an array", "{\"x\":{\"r\":[{\"v\":1}]},\"r\":{}}", {}, false},
      {"a value without 0x04 gives an empty message", "{\"r\":[{\"v\":\"51\"}]}", {""}, false},
      {"deep nesting", "{\"r\":[{\"v\":\"51\\u0004\"}],\"d\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
       {"51"}, false},
  };
  for (const auto& c : cases) {
    engine::LogCapture capture;
    queue->onExtensionResponse(c.json, "base");
    EXPECT_EQ(cmds(), c.cmds) << c.name;
    EXPECT_EQ(capture.contains("GMJsonMessage :: not is json"), c.notJsonLog) << c.name;
  }
}

TEST_F(GMExtensionResponseTest, EscapedSeparatorsAndQuotesDecode) {
  // The separators travel as JSON escapes and exist only after decoding. The split at 0x04 then
  // leaves 1300 and status 1 in front, while 0x01, 0x02, 0x03 and 0x05 stay in the body untouched.
  queue->onExtensionResponse("{\"r\":[{\"v\":\"1300\\u0001" "1\\u0004say \\\"hi\\\"\\u0001\\u0002\\u0003\\u0005\"}]}",
                             "base");
  GMJsonMessage m;
  ASSERT_TRUE(queue->takeFront(m));
  EXPECT_EQ(m.getCMD(), "1300");
  EXPECT_EQ(m.readDataReceiver(), "say \"hi\"\x01\x02\x03\x05");
}

TEST_F(GMExtensionResponseTest, ClientEventsQueueBehindServerMessages) {
  queue->onExtensionResponse(testserver::wire::envelope({testserver::wire::value("1", 1, {"1"})}), "base");
  GMJsonMessage event("UPDATE_MY_MONEY");
  event.setSuccess(true);
  event.writeDouble(100);
  event.writeDouble(5);
  // Joins the written fields into the body that readDataReceiver returns: 100 and 5 become 100,
  // 0x01, 5.
  event.pack();
  queue->onExtensionResponse(event);
  Registry registry;
  queue->onProcess(&registry);
  queue->onProcess(&registry);
  ASSERT_EQ(registry.handled.size(), 2u);
  EXPECT_EQ(registry.handled[1].getCMD(), "UPDATE_MY_MONEY");
  EXPECT_EQ(registry.handled[1].readDataReceiver(), "100\x01" "5");
}

TEST(GMExtensionResponseCheck, FindsTheMarkerAnywhere) {
  EXPECT_TRUE(GMExtensionResponse::checkJson("xx{\"r\":[{\"v\""));
  // The marker is matched as exact text, so one space after the colon is enough to miss it.
  EXPECT_FALSE(GMExtensionResponse::checkJson("{\"r\": [{\"v\""));
  EXPECT_FALSE(GMExtensionResponse::checkJson(""));
}

}  // namespace
