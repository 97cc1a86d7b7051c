#pragma once

// What the five-reel slot pays, without a server: the twenty lines over five reels of three rows,
// a line winning with three, four or five of a kind from reel 1 by the machine's pay table, five
// crowns (symbol 3) on a line taking the jackpot. Pure: a grid and the bet in, the result out.

#include <array>
#include <string>
#include <vector>

namespace testserver::fivereel {

inline constexpr int kReels = 5;
inline constexpr int kCells = 15;
inline constexpr int kLines = 20;
inline constexpr int kJackpotSymbol = 3;

// Symbol ids 1..7 row by row, top row first, each row reels 1 to 5.
using Grid = std::array<int, kCells>;

// The line's rows by reel as a text of T (top), M (middle) and B (bottom); line 1..20.
const char* lineRows(int line);
// The multiple of the bet per line that `count` (3..5) of `symbol` from reel 1 pays; 0 for none.
// Five crowns pay the jackpot instead (0 here).
int pay(int symbol, int count);

struct Outcome {
  int type = 0;            // 0 ordinary, -1 jackpot
  std::vector<int> lines;  // winning lines, ascending
  double win = 0;
};
// The result of a grid on the selected lines at a bet per line; a jackpot line adds `jackpot`.
Outcome evaluate(const Grid& grid, const std::vector<int>& selected, int betPerLine, double jackpot);

std::string gridText(const Grid& grid);
std::string linesText(const std::vector<int>& lines);

}  // namespace testserver::fivereel
