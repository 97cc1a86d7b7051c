/*
 * Lays out the road either by rebuilding it from a code list or by continuing from the last mark.
 * Both ways end in drawResultNode, which takes a slot from takeMark and appends any pair dots.
 * Marks are hidden, not erased, and new result marks refill hidden slots, so vector order is not
 * round order; lastMark_ and lastType_ say where the road continues.
 */
#include "casino/baccarat/ResultRoad.h"

namespace baccarat {

namespace {
const char* markFrame(int winner) {
  switch (winner) {
    case 0: return "baccarat_red.png";
    case 1: return "baccarat_blue.png";
    default: return "baccarat_green.png";
  }
}
}  // namespace

ResultRoad::Mark& ResultRoad::takeMark() {
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (!marks_[i].visible) {
      marks_[i] = Mark{};
      lastMark_ = static_cast<int>(i);
      return marks_[i];
    }
  }
  marks_.emplace_back();
  lastMark_ = static_cast<int>(marks_.size()) - 1;
  return marks_.back();
}

void ResultRoad::drawResultNode(const RoundResult& result, float x, float y) {
  Mark& mark = takeMark();
  mark.frame = markFrame(result.winner);
  mark.x = x;
  mark.y = y;
  const int resultMark = lastMark_;
  // The result mark is filled in before this point because push_back may reallocate the vector and
  // leave `mark` dangling.
  if (result.bankerPair >= 0) marks_.push_back(Mark{"baccarat_red.png", 0.4f, x, y + 5, true});
  if (result.playerPair >= 0)
    marks_.push_back(Mark{"baccarat_blue.png", 0.3f, x, result.bankerPair >= 0 ? y - 5 : y + 5, true});
  lastMark_ = resultMark;
}

bool ResultRoad::addHistoryResult(const RoundResult& result) {
  const int type = result.winner;
  float x = kLeft;
  float y = kTop;
  if (lastMark_ >= 0) {
    const Mark& last = marks_[lastMark_];
    // Rows sit at 164, 135, 106, 77, 48 and 19. The sixth fails the test against 30, so a seventh
    // equal result opens a new column.
    if (type == lastType_ && last.y > 30) {
      x = last.x;
      y = last.y - kStep;
    } else if (last.x < kLastColumnX) {
      x = last.x + kStep;
    } else {
      // Column twenty is at 14 + 19 * 29 = 565. The shift takes column one from 14 to -15 and
      // hides it, and the new column lands at 565 again.
      for (Mark& mark : marks_) {
        if (!mark.visible) continue;
        mark.x -= kStep;
        if (mark.x < 10) mark.visible = false;
      }
      x = last.x + kStep;  // the last mark has moved left by one step
    }
  }
  lastType_ = type;
  if (type >= 0 && type <= 2) ++counters_[type];
  drawResultNode(result, x, y);
  // Column thirteen, at 14 + 12 * 29 = 362, is the first past 360, which agrees with `drawn > 12`
  // in setHistories.
  return x > 360;
}

void ResultRoad::setHistories(const std::vector<int>& codes) {
  for (Mark& mark : marks_) mark.visible = false;
  lastMark_ = -1;
  rebuildScrolls_ = false;
  if (codes.empty()) return;
  counters_ = {};
  // Walk back from the newest code to the oldest one of the newest twenty columns.
  std::size_t first = 0;
  int columns = 0;
  int rows = 1;
  for (std::size_t i = codes.size() - 1; i-- > 0;) {
    if (codes[i] % 10 == codes[i + 1] % 10 && rows < 6) {
      ++rows;
    } else if (columns == 19) {
      // This code would open a twenty-first column, so drawing starts with the one after it.
      first = i + 1;
      break;
    } else {
      ++columns;
      rows = 1;
    }
  }
  float x = kLeft;
  float y = kTop;
  int drawn = 1;
  int inColumn = 0;
  for (std::size_t i = first; i < codes.size(); ++i) {
    if (i > first) {
      if (codes[i] % 10 != codes[i - 1] % 10 || inColumn == 6) {
        x += kStep;
        y = kTop;
        inColumn = 0;
        ++drawn;
      } else {
        y -= kStep;
      }
    }
    ++inColumn;
    const RoundResult result = decodeHistoryCode(codes[i]);
    if (result.winner >= 0 && result.winner <= 2) ++counters_[result.winner];
    drawResultNode(result, x, y);
  }
  lastType_ = codes.back() % 10;
  rebuildScrolls_ = drawn > 12;
}

}  // namespace baccarat
