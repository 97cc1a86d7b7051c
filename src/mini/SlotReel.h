#pragma once

// One reel of the slot machines as they turn it, without a screen: a strip of sprites stepping
// down one cell at a time in sprite order, the one leaving the bottom row wrapping to the top. The
// reel counts the wraps of its first sprite (starting at 1); the step on which that count reaches
// the stop target is the reel's last, for all its sprites at once. Only during the last turn
// (count = target - 1) does a wrapping sprite change its symbol: the last `visible` sprites take
// the result from the bottom row up, the others a random symbol. Also the paylines' segment angles.

#include <functional>
#include <vector>

namespace SlotReel {

// The stop target while a result is awaited (about 400 s of turning before giving up).
inline constexpr int kWaitingTarget = 1000;
inline constexpr int kFirstTarget = 8;

// The target a result sets: 8 while the first sprite has wrapped 5 times or fewer, else two
// turns more than it has.
inline int targetForAnswer(int counter) { return counter <= 5 ? kFirstTarget : counter + 2; }

class Reel {
 public:
  // Sprite k starts in row k (row 0 lies below the visible rows 1..visible, the last row above).
  Reel(int sprites, int visible);

  // A spin starts: the counter is 1 again; the sprites stay where the last spin left them.
  void begin() { counter_ = 1; }
  // One step of every sprite, in sprite order. `result` holds the visible rows' symbols from the
  // bottom up; `random` draws a symbol. Returns the sprites that wrapped in this step.
  std::vector<int> step(int target, const std::vector<int>& result, const std::function<int()>& random);
  // The same step, the wrapped sprites written into `wrapped` (cleared first), so a caller that
  // keeps the list steps without allocating.
  void stepInto(int target, const std::vector<int>& result, const std::function<int()>& random, std::vector<int>& wrapped);
  bool done(int target) const { return counter_ >= target; }
  // True when the next step places result symbols (the last turn and the first visible
  // sprite about to wrap): the moment to settle a result that never came.
  bool placesResultNext(int target) const;

  int counter() const { return counter_; }
  int rowOf(int sprite) const { return rows_[static_cast<size_t>(sprite)]; }
  int symbolOf(int sprite) const { return symbols_[static_cast<size_t>(sprite)]; }
  void setSymbol(int sprite, int symbol) { symbols_[static_cast<size_t>(sprite)] = symbol; }
  int sprites() const { return static_cast<int>(rows_.size()); }

 private:
  int visible_;
  int counter_ = 1;
  std::vector<int> rows_;
  std::vector<int> symbols_;
};

// The angle of a payline segment from a to b on a grid of the given step: a rise of two steps
// -64 degrees, of one -45, a fall of two 64, of one 45, anything else 0 (clockwise positive).
float getLineRotation(float ax, float ay, float bx, float by, float step);

}  // namespace SlotReel
