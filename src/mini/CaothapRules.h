#pragma once

// What the Cao Thap window decides without a screen: the stakes and rooms, the card codes (id
// 0..51 = 4 x rank + suit, the 2s lowest, the aces highest) with their pictures, rank texts and
// suit marks, which guesses a card leaves open, the round clock's text and the server's replies
// read into records. Pure: numbers and texts in, records out.

#include <array>
#include <string>

namespace CaothapRules {

inline constexpr int kStakeCount = 5;
inline constexpr std::array<int, kStakeCount> kStakes = {1000, 10000, 50000, 100000, 500000};
inline constexpr int kRooms = 2 * kStakeCount;
inline constexpr int kAceSlots = 3;
inline constexpr float kRoundSeconds = 120;

// Rooms 0..4 play the main currency, 5..9 the free one, each in stake order.
inline int roomOf(int stakeIndex, bool mainCurrency) { return stakeIndex + (mainCurrency ? 0 : kStakeCount); }
// The index of a stake in the list, or -1.
int stakeIndexOf(int stake);

inline bool isCard(int id) { return id >= 0 && id <= 51; }
inline bool isAce(int id) { return id >= 48 && id <= 51; }
inline bool isTwo(int id) { return id >= 0 && id <= 3; }

// The face on the card sheet: "poker1.png" .. "poker52.png" (an ace first in each suit block);
// the back "poker0.png" for an id that names no card.
std::string cardFrame(int id);
// "2" .. "10", "J", "Q", "K", "A"; "" for an id that names no card.
std::string rankText(int id);
// "ct_bich.png", "ct_tep.png", "ct_ro.png", "ct_co.png"; "" for an id that names no card.
std::string suitFrame(int id);

// Which guesses a shown card leaves open: nothing is higher than an ace, nothing lower than a 2.
struct Guesses {
  bool higher = true;
  bool lower = true;
};
Guesses guessesAfter(int id);

// The round clock: whole seconds as "0m:ss" ("02:00", "01:05", "00:09"); nothing below 0.
std::string clockText(float seconds);

// "2016004": the first card and the three prizes.
struct Deal {
  int card = 0;
  double prize = 0;
  double lower = 0;
  double higher = 0;
};
Deal readStart(const std::string& body);
// "2016003": the result code, the card and the three prizes.
struct Guess {
  int code = 0;
  int card = 0;
  double prize = 0;
  double lower = 0;
  double higher = 0;
};
Guess readNext(const std::string& body);
inline constexpr int kCodeLost = -1;
inline constexpr int kCodePot = 2;

// "2016007": ten pots, the main currency's five then the free currency's, in stake order. A
// shorter list changes only the pots it names; a piece that is no number reads 0.
using Pots = std::array<double, kRooms>;
void readPots(const std::string& text, Pots& pots);
inline double potOf(const Pots& pots, int stakeIndex, bool mainCurrency) {
  return pots[static_cast<size_t>(roomOf(stakeIndex, mainCurrency))];
}

}  // namespace CaothapRules
