/*
 * Checks three base utilities through their public calls: log lines held by a capture, a clock
 * that can be set by hand, and a queue of work that other threads post and a drain runs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/WallClock.h"

namespace engine {
namespace {

TEST(Log, FormatsAndCapturesLongLines) {
  LogCapture capture;
  setLogEcho(false);
  log("%s::%s id=%d", "SFSConnection", "send", 42);
  std::string big(3000, 'x');
  log("big %s end\n", big.c_str());
  setLogEcho(true);
  auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "SFSConnection::send id=42");
  EXPECT_EQ(lines[1], "big " + big + " end");
  EXPECT_TRUE(capture.contains("id=42"));
}

TEST(WallClock, ManualReadingAndWrappingDifferences) {
  WallClock::setManual(0xFFFFFF00ull);
  uint32_t before = WallClock::nowMillis32();
  // Starting 0x100 below 2^32 and adding 0x200 leaves the 32-bit reading at 0x100; the difference
  // across the wrap must still come out as 0x200.
  WallClock::advanceManual(0x200);
  uint32_t after = WallClock::nowMillis32();
  WallClock::useReal();
  EXPECT_LT(after, before);  // the 32-bit reading wrapped
  EXPECT_EQ(millisSince(before, after), 0x200u);
  EXPECT_FALSE(WallClock::isManual());
}

TEST(MainThread, RunsPostedWorkInOrderAndDefersWhatItPosts) {
  MainThread::clear();
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) MainThread::post([&order, i] { order.push_back(i); });
  });
  worker.join();
  MainThread::post([&] { MainThread::post([&] { order.push_back(99); }); });
  // The outer closure is the fourth item of this drain. The one it posts waits for the next drain,
  // so 99 is absent from the first order check.
  EXPECT_EQ(MainThread::drain(), 4u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(MainThread::drain(), 1u);
  EXPECT_EQ(order.back(), 99);
}

}  // namespace
}  // namespace engine
