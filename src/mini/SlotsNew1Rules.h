#pragma once

// What the five-reel slot scene decides without a screen: the twenty paylines and their drawn
// segments, the reel cells, where a result's fifteen symbols come to rest, the selected lines as
// request text, the bet levels, the thirty trial outcomes and which banner a win earns.
// Pure: numbers and texts in, numbers and texts out.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace SlotsNew1Rules {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kSymbols = 15;
inline constexpr int kLines = 20;
inline constexpr int kSpritesPerReel = 5;
inline constexpr int kSymbolKinds = 7;
inline constexpr int kTrialOutcomes = 30;

// Rows of a payline, reel by reel: 0 top, 1 middle, 2 bottom.
using LineRows = std::array<int, kReels>;
// Lines 1..20 (index = line - 1).
extern const std::array<LineRows, kLines> kLineRows;

// The trial outcomes: the win is the bet per line times the multiplier.
extern const std::array<int, kTrialOutcomes> kTrialPrizeMultipliers;
extern const std::array<const char*, kTrialOutcomes> kTrialIds;
extern const std::array<const char*, kTrialOutcomes> kTrialLines;

// Reel area: 826 x 474, five columns of three rows.
inline constexpr float kCellWidth = 826.0f / 5;
inline constexpr float kCellHeight = 158;
// The centre of place i mod 5 of reel i / 5 (place 0 below the visible rows, 4 above).
std::array<float, 2> getCellPosition(int i);
// The y of a place (0..4) of a reel.
inline float placeY(int place) { return (static_cast<float>(place) - 1) * kCellHeight + 79; }

// One payline as drawn: five points on the 100-unit grid, each segment's length and absolute
// angle, and the angle of each segment relative to the one before (the first: its own).
struct LineShape {
  std::array<std::array<float, 2>, kReels> points;
  std::array<float, kReels - 1> lengths;
  std::array<float, kReels - 1> angles;
  std::array<float, kReels - 1> relative;
};
LineShape lineShape(int line);  // line 1..20

// The symbols reel `reel` (0..4) rests on, from the bottom row up, for 15 ids in row order
// (top row first); missing ids are 0.
std::vector<int> reelResult(const std::vector<int>& ids, int reel);
// Whole numbers of a comma-separated text; an empty text gives none.
std::vector<int> numbers(const std::string& text);

// The selected line numbers (flags 1 = selected) in ascending order, joined with ",".
std::string getStrLines(const std::vector<int>& flags);
int countLines(const std::vector<int>& flags);

// Bet per line by level (0, 1, 2) and the step of the bet button: 100 -> 1000 -> 10000 -> 100.
inline constexpr int kBets[3] = {100, 1000, 10000};
// The level after the bet `bet`, or -1 for a bet that is none of the three.
int nextBetLevel(int bet);
// The jackpot of a level from the comma-separated list; 0 when the list lacks it.
double jackpotOf(const std::string& list, int level);

enum class Banner { None, Win, BigWin, Jackpot };
// The banner of a result: a jackpot for type -1; for type 0 a big win at 50 times the spin's
// bet per line or more, else a win when anything was won.
Banner bannerFor(int type, double win, int spinBet);
// Seconds the banner stays up before the round ends.
inline float holdSeconds(Banner banner) { return banner == Banner::BigWin || banner == Banner::Jackpot ? 5 : 3; }

// A ranking page: the first row's member names and every row's cells (the row number first,
// then each member: texts as they are, doubles without decimals, other numbers as whole numbers,
// anything else empty). Nothing when the body holds no non-empty "data" array of objects.
struct RankPage {
  std::vector<std::string> members;
  std::vector<std::string> cells;
};
std::optional<RankPage> parseRankPage(const std::string& body);

// The stop target after a refused spin: the first reel's counter plus two.
inline int refusedTarget(int counter) { return counter + 2; }

}  // namespace SlotsNew1Rules
