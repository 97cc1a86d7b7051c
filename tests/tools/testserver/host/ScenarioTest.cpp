/*
 * Checks how scenario JSON becomes the servers' connect actions and replies, with inline texts for
 * the format and its errors and then the shipped file. Parsing returns nothing on failure and
 * leaves the reason in the error string, which the tests print when a parse unexpectedly fails.
 */
#include "tools/testserver/host/Scenario.h"

#include <gtest/gtest.h>

#include "tools/testserver/host/Wire.h"

namespace testserver {
namespace {

TEST(Scenario, ReadsServersRepliesAndActions) {
  std::string error;
  // "send" takes one message or a list, and a list may mix built messages with ready values. Keys
  // that are no server, such as the comment, are skipped.
  auto scenario = Scenario::parse(R"({
    "_comment": "ignored",
    "game": {"port": 0, "refuse": true,
             "onConnect": [{"after": 1.5, "send": {"cmd": "51", "status": 1, "fields": ["hi", 7]}}],
             "replies": {"1000": [{"send": [{"cmd": "1000", "status": 0, "fields": ["no"]}, {"value": "x"}],
                                   "chunks": [2, 5], "drop": true, "silent": true}]}},
    "mini": {"replies": {"2016008": [{"raw": "00 00 00 01 ff", "refuse": false}]}}
  })", error);
  ASSERT_TRUE(scenario) << error;
  const auto& game = scenario->servers.at("game");
  EXPECT_TRUE(game.refuse);
  ASSERT_EQ(game.onConnect.size(), 1u);
  EXPECT_DOUBLE_EQ(game.onConnect[0].after, 1.5);
  // The number 7 arrives as the text "7", as fields are strings on the wire.
  EXPECT_EQ(game.onConnect[0].values, std::vector<std::string>{wire::value("51", 1, {"hi", "7"})});
  const auto& reply = game.replies.at("1000").at(0);
  // The ready value "x" is passed on as it stands, without a command or status around it.
  EXPECT_EQ(reply.values, (std::vector<std::string>{wire::value("1000", 0, {"no"}), "x"}));
  EXPECT_EQ(reply.chunks, (std::vector<size_t>{2, 5}));
  EXPECT_TRUE(reply.drop);
  EXPECT_EQ(reply.silent, true);
  const auto& raw = scenario->servers.at("mini").replies.at("2016008").at(0);
  // The length is given because the bytes start with zeros, which would end a plain C string at
  // once.
  EXPECT_EQ(raw.raw, std::string("\0\0\0\x01\xff", 5));
  EXPECT_EQ(raw.refuse, false);
}

TEST(Scenario, ReportsWhatIsWrong) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {"{", "JSON"},
      {"[]", "a scenario must be an object"},
      {R"({"game": {"replies": {"1": [{"send": {"fields": []}}]}}})", "game: a message needs"},
      {R"({"game": {"onConnect": [{"raw": "zz"}]}})", "hexadecimal"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so the message of the one before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(Scenario::parse(c.json, error)) << c.json;
    // Only a part of the message is compared, so its wording around that part may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(Scenario, TheShippedScenarioLoads) {
  std::string error;
  auto scenario = Scenario::load(std::string(GM_SOURCE_DIR) + "/tools/testserver/scenarios/default.json", error);
  ASSERT_TRUE(scenario) << error;
  // The shipped file names fixed ports, unlike the inline scenario with its port 0.
  EXPECT_EQ(scenario->servers.at("game").port, 9933);
  EXPECT_EQ(scenario->servers.at("mini").port, 9934);
  EXPECT_EQ(scenario->servers.count("accounts"), 0u);  // the book's, answered from it
  EXPECT_EQ(scenario->servers.count("tables"), 0u);
  EXPECT_TRUE(scenario->servers.at("game").replies.count("110701"));  // every game's lobby opens
}

}  // namespace
}  // namespace testserver
