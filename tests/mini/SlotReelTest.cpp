#include "mini/SlotReel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Turns one reel to its stop; returns the steps taken and the step of each result sprite's
// last wrap (sprites 2, 3, 4 take bottom, middle and top).
struct Turned {
  int steps = 0;
  std::vector<int> placedAt;
};
Turned turn(SlotReel::Reel& reel, int target, const std::vector<int>& result) {
  Turned run;
  reel.begin();
  int random = 0;
  while (!reel.done(target) && run.steps < 10000) {
    ++run.steps;
    const int counterBefore = reel.counter();
    for (int k : reel.step(target, result, [&] { return ++random % 6 + 1; }))
      if (counterBefore == target - 1 && k >= 2) run.placedAt.push_back(run.steps);
  }
  return run;
}

TEST(SlotReel, StopRuleStepsAndResultPlacement) {
  SlotReel::Reel reel(5, 3);
  // The first spin at target 8: 31 steps (2.48 s of 0.08 s), the result placed at steps 28-30.
  Turned first = turn(reel, 8, {4, 5, 6});
  EXPECT_EQ(first.steps, 31);
  EXPECT_EQ(first.placedAt, (std::vector<int>{28, 29, 30}));
  auto rowsAndSymbols = [&] {
    std::vector<std::pair<int, int>> out;
    for (int k = 2; k < 5; ++k) out.push_back({reel.rowOf(k), reel.symbolOf(k)});
    return out;
  };
  EXPECT_EQ(rowsAndSymbols(), (std::vector<std::pair<int, int>>{{1, 4}, {2, 5}, {3, 6}}));
  // The next spin starts where this one stopped and still lands its result in the rows.
  Turned second = turn(reel, 8, {1, 2, 3});
  EXPECT_EQ(second.steps, 35);
  EXPECT_EQ(rowsAndSymbols(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
  // A target of 2 or less: one step, nothing placed.
  SlotReel::Reel small(5, 3);
  for (int target : {2, 1, 0}) {
    Turned r = turn(small, target, {1, 1, 1});
    EXPECT_LE(r.steps, 1) << target;
    EXPECT_TRUE(r.placedAt.empty()) << target;
  }
}

TEST(SlotReel, AnswerTargetsAndTheWaitingTurn) {
  const std::pair<int, int> answers[] = {{1, 8}, {3, 8}, {5, 8}, {6, 8}, {7, 9}, {100, 102}};
  for (auto [counter, target] : answers) EXPECT_EQ(SlotReel::targetForAnswer(counter), target) << counter;
  SlotReel::Reel reel(5, 3);
  reel.begin();
  int steps = 0;
  while (!reel.placesResultNext(SlotReel::kWaitingTarget)) {
    reel.step(SlotReel::kWaitingTarget, {}, [] { return 1; });
    ASSERT_LT(++steps, 6000);
  }
  EXPECT_EQ(reel.counter(), SlotReel::kWaitingTarget - 1);
  EXPECT_EQ(reel.rowOf(2), 0);
}

TEST(SlotReel, LineRotations) {
  const struct {
    float dy, step, angle;
  } cases[] = {{200, 100, -64}, {100, 100, -45}, {-200, 100, 64}, {-100, 100, 45}, {0, 100, 0}, {50, 100, 0},
               {40, 20, -64},   {20, 20, -45},   {-40, 20, 64},   {-20, 20, 45},   {0, 20, 0}};
  for (const auto& c : cases) EXPECT_EQ(SlotReel::getLineRotation(0, 0, 100, c.dy, c.step), c.angle) << c.dy << " " << c.step;
}

}  // namespace
