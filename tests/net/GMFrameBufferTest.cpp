/*
 * Checks the length-prefixed framing of the socket stream in both directions. buildFrame wraps a
 * text for sending; append collects received bytes in whatever chunks they come, and next takes
 * out one text per call until it reports Incomplete or Corrupt. receiveLogged joins these steps
 * for a link, passing each text to a callback and logging partial, multiple and corrupt input.
 * Corruption empties the buffer, because without a valid length the start of the next frame cannot
 * be found.
 */
#include "net/GMFrameBuffer.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

#include "tools/testserver/host/Wire.h"

namespace {

using Result = GMFrameBuffer::Result;

void feed(GMFrameBuffer& buffer, const std::string& bytes) {
  buffer.append(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Takes out whole frames until next returns something else, and leaves that final result in last
// so that the caller can tell waiting from corruption.
std::vector<std::string> drain(GMFrameBuffer& buffer, Result& last) {
  std::vector<std::string> texts;
  std::string text;
  while ((last = buffer.next(text)) == Result::Frame) texts.push_back(text);
  return texts;
}

TEST(GMFrameBuffer, BuildsTheClientFrame) {
  const std::string text = "{\"r\":[{\"v\":\"1\x04" "1\"}]}";
  const std::string frame = GMFrameBuffer::buildFrame(text);
  // The length field counts what follows it: 2 bytes of type length, 4 of type text, 2 of text
  // length and the text itself, hence 8 more than the text. The leading 0x01 and the 4 length
  // bytes bring the frame to 13 more.
  const size_t n = text.size() + 8;
  ASSERT_EQ(frame.size(), text.size() + 13);
  // The explicit counts 3 and 6 are needed because the literals contain zero bytes, at which a
  // plain conversion to std::string would stop.
  EXPECT_EQ(frame.substr(0, 11), std::string("\x01\0\0", 3) + char(n >> 8) + char(n & 0xFF) +
                                     std::string("\0\x04json", 6));
  EXPECT_EQ(uint8_t(frame[11]), text.size() >> 8);
  EXPECT_EQ(uint8_t(frame[12]), text.size() & 0xFF);
  EXPECT_EQ(frame.substr(13), text);
  // The stand-in server reads it back.
  std::string wire = frame;
  // Starts as true so that the check below proves that takeClientFrames cleared it.
  bool corrupt = true;
  EXPECT_EQ(testserver::wire::takeClientFrames(wire, corrupt), std::vector<std::string>{text});
  EXPECT_FALSE(corrupt);
}

TEST(GMFrameBuffer, DecodesFramesAcrossAndWithinChunks) {
  const std::string a = testserver::wire::serverFrame("first");
  // An empty type text moves the message text forward, so the decoder has to use the type length
  // found in the frame.
  const std::string b = testserver::wire::serverFrame("second", "");
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::vector<std::string>> perChunk;  // texts decoded after each chunk
    size_t left;                                     // bytes still waiting at the end
  } cases[] = {
      {"one frame over chunks of 2, 5 and the rest", {a.substr(0, 2), a.substr(2, 5), a.substr(7)}, {{}, {}, {"first"}}, 0},
      {"two frames in one chunk", {a + b}, {{"first", "second"}}, 0},
      {"a frame and 3 bytes of the next", {a + b.substr(0, 3), b.substr(3)}, {{"first"}, {"second"}}, 0},
      {"a frame and 5 bytes of the next", {a + b.substr(0, 5)}, {{"first"}}, 5},
      {"byte by byte", {}, {}, 0},
  };
  for (auto& c : cases) {
    // The byte by byte row is filled in here: one chunk for each byte of the first frame, and no
    // text expected until the last byte completes it.
    if (c.chunks.empty()) {
      for (char ch : a) c.chunks.push_back(std::string(1, ch));
      c.perChunk.assign(a.size(), {});
      c.perChunk.back() = {"first"};
    }
    GMFrameBuffer buffer;
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      feed(buffer, c.chunks[i]);
      Result last;
      EXPECT_EQ(drain(buffer, last), c.perChunk[i]) << c.name << " chunk " << i;
      // An empty buffer also counts as Incomplete, so this holds even where a chunk ends exactly
      // on a frame boundary.
      EXPECT_EQ(last, Result::Incomplete) << c.name;
    }
    EXPECT_EQ(buffer.size(), c.left) << c.name;
  }
}

TEST(GMFrameBuffer, CorruptFramesEmptyTheBuffer) {
  // Received frames begin with this 4-byte length, highest byte first, and have no leading 0x01.
  // The shifts work on an unsigned copy, so -1 becomes four 0xff bytes.
  auto be32 = [](int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
  };
  // Inner lengths have to fit the frame, not just the buffer. With length 6, a type length of 9
  // has only 4 bytes left to fill it; with length 8, an empty type and a message length of 9 again
  // leave 4. The frame behind would otherwise supply the lacking bytes.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"negative length", be32(-1) + "abcd"},
      {"length above 1 MiB", be32((1 << 20) + 1)},
      {"length too short for the type length", be32(1) + "x"},
      {"type text past the length", be32(6) + std::string("\0\x09", 2) + "json"},
      {"message text past the length", be32(8) + std::string("\0\x00\0\x09", 4) + "abcd"},
      {"lengths at their largest", be32(4) + std::string("\xff\xff\xff\xff", 4)},
  };
  for (const auto& c : cases) {
    GMFrameBuffer buffer;
    // The frame in front must still come out, while the one behind is lost with the corrupt bytes.
    feed(buffer, testserver::wire::serverFrame("good") + c.bytes + testserver::wire::serverFrame("after"));
    Result last;
    EXPECT_EQ(drain(buffer, last), std::vector<std::string>{"good"}) << c.name;
    EXPECT_EQ(last, Result::Corrupt) << c.name;
    EXPECT_EQ(buffer.size(), 0u) << c.name;
  }
}

TEST(GMFrameBuffer, TheTypeTextIsNotExamined) {
  GMFrameBuffer buffer;
  feed(buffer, testserver::wire::serverFrame("ok", "anything at all"));
  std::string out;
  EXPECT_EQ(buffer.next(out), Result::Frame);
  EXPECT_EQ(out, "ok");
}

// Both links log through receiveLogged, each under its own names.
TEST(GMFrameBuffer, ReceiveLoggedTellsLostMultiAndCorruptUnderTheLinksNames) {
  const std::string a = testserver::wire::serverFrame("first");
  // Read as a signed length, the first four bytes give -2.
  const std::string corrupt = std::string("\xff\xff\xff\xfe" "junk", 8);
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  struct Case {
    const char* link;
    const char* owner;
  } cases[] = {{"base", "SFSConnection"}, {"mini", "SFSConnectionMiniGame"}};
  engine::setLogEcho(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string prefix = std::string("++++++++++++++++++++++++++ ") + c.link + " +++ ";
    GMFrameBuffer buffer;
    std::vector<std::string> texts;
    // The callback gets a view, so the text is copied into a string of its own to outlast the
    // call.
    auto onText = [&](std::string_view text) { texts.emplace_back(text); };
    engine::LogCapture capture;

    // Four bytes hold just the length field. Nothing is delivered yet, but the result is true,
    // since waiting for more bytes is no reason to close the link.
    EXPECT_TRUE(buffer.receiveLogged(bytes(a.substr(0, 4)), onText, c.link, c.owner));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{prefix + "receiver data lost"});
    capture.clear();
    EXPECT_TRUE(buffer.receiveLogged(bytes(a.substr(4)), onText, c.link, c.owner));
    EXPECT_TRUE(capture.lines().empty());  // one frame: nothing to tell
    EXPECT_TRUE(buffer.receiveLogged(bytes(a + a), onText, c.link, c.owner));
    EXPECT_EQ(capture.lines(), std::vector<std::string>{prefix + "receiver data multi :: 2"});
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "first", "first"}));
    capture.clear();

    EXPECT_FALSE(buffer.receiveLogged(bytes(a + corrupt), onText, c.link, c.owner));
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{std::string(c.owner) + "::OnReceiverGMData::corrupt frame, closing the link"});
    EXPECT_EQ(texts.size(), 4u);  // the whole frame before the corrupt one is still delivered
    EXPECT_EQ(buffer.size(), 0u);
  }
  engine::setLogEcho(true);
}

}  // namespace
