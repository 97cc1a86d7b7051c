#pragma once

// The result road's layout: marks in columns (one column per run of the same winner, six a
// column, twenty columns), pair dots, and the banker/player/tie counters. It holds positions and
// frame names only; the view turns each mark into a sprite in its scroll container.
#include <array>
#include <string>
#include <vector>

#include "casino/baccarat/GameLogic.h"

namespace baccarat {

class ResultRoad {
 public:
  struct Mark {
    std::string frame;
    float scale = 0.83f;
    float x = 0;
    float y = 0;
    bool visible = true;
  };

  static constexpr float kLeft = 14;
  static constexpr float kTop = 164;
  static constexpr float kStep = 29;
  static constexpr float kLastColumnX = 560;  // a new column from here on shifts the road left

  // Redraws from history codes, oldest first: the newest twenty columns. The counters restart at
  // 0 when anything is drawn; an empty list leaves the road empty and the counters unchanged.
  void setHistories(const std::vector<int>& codes);
  // Appends one round; returns whether the container should scroll to its right end.
  bool addHistoryResult(const RoundResult& result);
  void drawResultNode(const RoundResult& result, float x, float y);

  const std::vector<Mark>& marks() const { return marks_; }
  // Counters of banker (0), player (1) and tie (2) wins.
  const std::array<int, 3>& counters() const { return counters_; }
  // Whether the last rebuild drew enough columns to scroll to the right end.
  bool rebuildScrolls() const { return rebuildScrolls_; }
  int lastType() const { return lastType_; }
  // The newest result mark (not a pair dot); null before the first.
  const Mark* lastMark() const { return lastMark_ < 0 ? nullptr : &marks_[lastMark_]; }

 private:
  Mark& takeMark();

  std::vector<Mark> marks_;
  int lastType_ = -1;
  int lastMark_ = -1;
  std::array<int, 3> counters_{};
  bool rebuildScrolls_ = false;
};

}  // namespace baccarat
