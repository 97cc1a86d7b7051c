#pragma once

// What the three-by-three slot window decides without a screen: bets and rooms, the twenty
// paylines and the player's choice of them, the server's replies read into records, and where
// the result's nine symbols land. Pure.

#include <array>
#include <string>
#include <vector>

namespace PhucSinhRules {

inline constexpr int kBets[3] = {100, 1000, 10000};
inline constexpr int kLines = 20;
inline constexpr int kReels = 3;
inline constexpr int kCells = 9;

// Rows of a payline per reel: 0 top, 1 middle, 2 bottom.
enum Row { T = 0, M = 1, B = 2 };
inline constexpr std::array<std::array<int, 3>, kLines> kPaylines = {{
    {T, T, T}, {M, M, M}, {B, B, B}, {T, B, T}, {B, T, B}, {T, M, T}, {T, M, B}, {B, M, T}, {M, B, M}, {M, T, M},
    {B, M, B}, {T, T, M}, {M, M, B}, {M, M, T}, {B, B, M}, {M, T, T}, {B, M, M}, {T, M, M}, {M, B, B}, {T, B, M}}};

// 0..2 for the main currency's bets 100, 1000, 10000, 3..5 for the free currency's; 0 otherwise.
int getRoomId(bool mainCurrency, int bet);

// The player's lines: one flag per line 1..20.
using Selection = std::array<bool, kLines>;
Selection initVtLine();  // line 1 only
Selection evenLines();
Selection oddLines();
Selection allLines();
Selection noLines();
int count(const Selection& lines);
// The chosen line numbers in ascending order joined by "," ("" for none).
std::string getStrLines(const Selection& lines);

// "2510": the six jackpots, main currency's first, each in bet order; a missing one reads 0.
struct Jackpots {
  std::array<double, 3> main{}, free{};
  double of(bool mainCurrency, int bet) const;
};
Jackpots readJackpots(const std::string& text);

// "2520": nine symbols row-major from the top-left; "0" first in the lines means none.
struct Result {
  std::vector<int> symbols;  // as read (1..6 each; anything else reads 0)
  int type = 0;              // -2: the jackpot
  std::vector<int> lines;
  double win = 0;
  double balance = 0;
};
Result readResult(const std::string& symbols, int type, const std::string& lines, double win, double balance);
// The visible symbols of a reel from the bottom row up (cells 6+c, 3+c, 0+c); a cell the result
// lacks or holds no symbol in is drawn by `random`.
template <class Random>
std::vector<int> reelResult(const std::vector<int>& symbols, int reel, Random random) {
  std::vector<int> out;
  for (int row : {2, 1, 0}) {
    const size_t cell = static_cast<size_t>(row * kReels + reel);
    const int s = cell < symbols.size() ? symbols[cell] : 0;
    out.push_back(s >= 1 && s <= 6 ? s : random());
  }
  return out;
}

// What a spin costs, and whether the balance of its currency covers it.
inline double cost(int bet, int lines) { return static_cast<double>(bet) * lines; }
inline bool affordable(double balance, int bet, int lines) { return balance >= cost(bet, lines); }

}  // namespace PhucSinhRules
