/*
 * Checks both directions of a message. Written fields are joined by 0x01, set behind the command
 * and 0x04, and wrapped in the JSON envelope by getDataSender; initWithData splits a received
 * value back into command, status and body. Both log a copy with the separators spelled out,
 * except that for certain commands the log shows the command alone.
 */
#include "net/GMJsonMessage.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tools/testserver/host/Wire.h"

namespace {

// getDataSender logs what it builds, so the echo is switched off just for the call.
std::string sent(const GMJsonMessage& message) {
  engine::setLogEcho(false);
  std::string json = message.getDataSender("base");
  engine::setLogEcho(true);
  return json;
}

// Inserts the value as it is, with raw separators and no escaping, so it suits only values without
// quotes or backslashes.
std::string envelopeOf(const std::string& value) { return "{\"r\":[{\"v\":\"" + value + "\"}]}"; }

TEST(GMJsonMessage, SendsTheEnvelopeAroundCommandAndFields) {
  GMJsonMessage ping("1");
  ping.writeBool(true);
  EXPECT_EQ(sent(ping), envelopeOf("1\x04" "1"));

  GMJsonMessage zone("110701");
  zone.writeInt(3);
  zone.writeInt(1);
  zone.writeDouble(0);
  EXPECT_EQ(sent(zone), envelopeOf("110701\x04" "3\x01" "1\x01" "0"));

  // No written field: the command id alone, without 0x04.
  EXPECT_EQ(sent(GMJsonMessage("75")), envelopeOf("75"));
}

TEST(GMJsonMessage, WritesFieldsAsText) {
  // Doubles go out without decimals, and halves go to the even neighbour: 2.5 gives 2, 3.5 gives
  // 4. A negative value that rounds to zero keeps its sign.
  struct Case {
    double value;
    const char* text;
  } doubles[] = {{2.5, "2"}, {3.5, "4"}, {-0.4, "-0"}, {1234567890123.0, "1234567890123"}, {0.5, "0"}, {1.5, "2"}};
  for (const auto& c : doubles) {
    GMJsonMessage m("x");
    m.writeDouble(c.value);
    m.pack();
    EXPECT_EQ(m.readDataReceiver(), c.text) << c.value;
  }
  GMJsonMessage m("x");
  m.writeInt(-5);
  m.writeInt(12);
  m.writeBool(false);
  // Empty text is still a field, which is why the expected body ends in 0x01.
  m.writeUTF("");
  m.pack();
  EXPECT_EQ(m.readDataReceiver(), "-5\x01" "12\x01" "0\x01");
}

TEST(GMJsonMessage, QuotesAndBackslashesArriveUnchanged) {
  // Quotes, a backslash and a letter of three UTF-8 bytes must all survive escaping and parsing as
  // one field.
  const std::string chat = "he said \"hi\" \\o/ \xe1\xba\xa1";
  GMJsonMessage m("1300");
  m.writeDouble(57);
  m.writeUTF(chat);
  m.writeBool(false);
  auto values = testserver::wire::parseClientEnvelope(sent(m));
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 1u);
  auto message = testserver::wire::parseValue((*values)[0]);
  EXPECT_EQ(message.cmd, "1300");
  EXPECT_EQ(message.fields, (std::vector<std::string>{"57", chat, "0"}));
}

TEST(GMJsonMessage, LogsHideTheFieldsOfSecretMessagesBothWays) {
  engine::setLogEcho(false);
  engine::LogCapture capture;
  std::vector<std::string> expected;
  // Each command is tried in sending, in receiving with a body, and in receiving without 0x04. The
  // last form leaves the message itself empty, yet the log still has to name the command.
  for (const std::string cmd : {"1000", "2016008", "10901", "4000", "400010"}) {
    GMJsonMessage m(cmd);
    m.writeUTF("player");
    m.writeUTF("s3cret");
    m.getDataSender("base");
    GMJsonMessage().initWithData(cmd + "\x01" "1\x04" "player\x01" "s3cret", "mini");
    GMJsonMessage().initWithData(cmd + "\x01" "1", "base");  // no body: still the id alone
    expected.push_back("dorvisk :: send to Smartfox - base :: " + cmd);
    expected.push_back("dorvisk :: receiver from Smartfox - mini :: " + cmd);
    expected.push_back("dorvisk :: receiver from Smartfox - base :: " + cmd);
  }
  GMJsonMessage chat("1300");
  // An ordinary command for contrast: its field does appear in the log.
  chat.writeUTF("hello");
  chat.getDataSender("mini");
  expected.push_back("dorvisk :: send to Smartfox - mini :: 1300  MID  hello");
  engine::setLogEcho(true);
  EXPECT_EQ(capture.lines(), expected);
  for (const auto& line : capture.lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos);
}

TEST(GMJsonMessage, ReadableCopySpellsOutTheSeparators) {
  // The literal is split after each escape because the letters b to f are hex digits and would be
  // read as part of it.
  EXPECT_EQ(GMJsonMessage::readable("a\x01" "b\x02" "c\x03" "d\x04" "e\x05" "f"),
            "a  ELEMENT  b  ARRAY  c  DIFF_ARRAY  d  MID  e  N5  f");
}

TEST(GMJsonMessage, ParsesReceivedValues) {
  // The status counts as success when its number is above zero: 2 passes, while -1, abc and an
  // empty status do not. The body runs from the first 0x04 to the next one or to the end.
  struct Case {
    std::string value;
    std::string cmd;
    bool success;
    std::string body;
  } cases[] = {
      {"10901\x01" "0\x04" "wrong password", "10901", false, "wrong password"},
      {"1000\x01" "1\x04" "5\x01" "6", "1000", true, "5\x01" "6"},
      {"1000\x01" "2\x04", "1000", true, ""},
      {"1000\x01" "-1\x04" "x", "1000", false, "x"},
      {"1000\x01" "abc\x04" "x", "1000", false, "x"},
      {"1000\x01" "\x04" "x", "1000", false, "x"},
      {"51\x04" "notice", "51", false, "notice"},             // no status: success stays false
      {"1105\x01" "1\x04" "a\x04" "ignored", "1105", true, "a"},  // after a second 0x04: ignored
      {"1000\x01" "1", "", false, ""},                         // no 0x04: stays empty
      {"", "", false, ""},
  };
  for (const auto& c : cases) {
    GMJsonMessage m;
    engine::setLogEcho(false);
    m.initWithData(c.value, "base");
    engine::setLogEcho(true);
    // Failures print the readable copy, since raw separators would not show in the output.
    EXPECT_EQ(m.getCMD(), c.cmd) << GMJsonMessage::readable(c.value);
    EXPECT_EQ(m.getSuccess(), c.success) << GMJsonMessage::readable(c.value);
    EXPECT_EQ(m.readDataReceiver(), c.body) << GMJsonMessage::readable(c.value);
  }
}

TEST(GMJsonMessage, ReceiveLogShowsTheReadableValueAndNothingForAnEmptyOne) {
  engine::setLogEcho(false);
  engine::LogCapture capture;
  GMJsonMessage().initWithData("", "base");
  GMJsonMessage().initWithData("1\x01" "1\x04" "1", "mini");
  engine::setLogEcho(true);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"dorvisk :: receiver from Smartfox - mini :: 1  ELEMENT  1  MID  1"});
}

}  // namespace
