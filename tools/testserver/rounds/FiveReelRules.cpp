/*
 * Evaluates a five-reel grid by following each selected line from reel 1, counting how far the
 * first symbol repeats and looking that run up in the pay table. It keeps no state between calls.
 */
#include "tools/testserver/rounds/FiveReelRules.h"

namespace testserver::fivereel {

namespace {
constexpr const char* kRows[kLines] = {"TTTTT", "MMMMM", "BBBBB", "MMTMM", "MMBMM", "TTMTT", "BBMBB",
                                       "TBTBT", "BTBTB", "MTBTM", "BMTMB", "TMBMT", "MBMTM", "MTMBM",
                                       "BMMMB", "TMMMT", "MBBBM", "MTTTM", "BBMTT", "TTMBB"};
// Pays by symbol 1..7 for three, four and five of a kind.
constexpr int kPays[8][3] = {{0, 0, 0},  {0, 0, 1000}, {4, 4, 1000}, {5, 45, 0},
                             {3, 20, 200}, {2, 8, 55},  {0, 4, 15},   {0, 3, 8}};

int rowIndex(char row) { return row == 'T' ? 0 : row == 'M' ? 1 : 2; }
}  // namespace

const char* lineRows(int line) { return line >= 1 && line <= kLines ? kRows[line - 1] : ""; }

int pay(int symbol, int count) {
  // Runs of one or two end here with 0, so evaluate needs no check of its own. Symbol 4 five times
  // reads kPays[4][2] = 200.
  if (symbol < 1 || symbol > 7 || count < 3 || count > 5) return 0;
  return kPays[symbol][count - 3];
}

Outcome evaluate(const Grid& grid, const std::vector<int>& selected, int betPerLine, double jackpot) {
  Outcome out;
  // Walking the line numbers instead of the selection keeps the winning lines ascending, counts a
  // repeated selection once and ignores numbers outside 1..20.
  for (int line = 1; line <= kLines; ++line) {
    bool chosen = false;
    for (int s : selected) chosen = chosen || s == line;
    if (!chosen) continue;
    const char* rows = kRows[line - 1];
    const int first = grid[static_cast<size_t>(rowIndex(rows[0]) * kReels)];
    int count = 1;
    while (count < kReels && grid[static_cast<size_t>(rowIndex(rows[count]) * kReels + count)] == first) ++count;
    if (first == kJackpotSymbol && count == kReels) {
      out.type = -1;
      out.win += jackpot;
      out.lines.push_back(line);
    } else if (const int multiple = pay(first, count)) {
      // Symbols 4,4,4,4,2 make a run of four, which at bet 100 wins 20 * 100 = 2000.
      out.win += static_cast<double>(multiple) * betPerLine;
      out.lines.push_back(line);
    }
  }
  return out;
}

std::string gridText(const Grid& grid) {
  std::string out;
  for (size_t i = 0; i < grid.size(); ++i) out += (i ? "," : "") + std::to_string(grid[i]);
  return out;
}

std::string linesText(const std::vector<int>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "," : "") + std::to_string(lines[i]);
  return out;
}

}  // namespace testserver::fivereel
