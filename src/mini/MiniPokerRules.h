#pragma once

// What the mini poker window and its pay-table popup decide without a screen: the six rooms on
// three coin buttons per currency, the card codes (id 1..52 = 4 x rank + suit + 1, rank 0 the
// '2' and 12 the ace) with their pictures, the nine hands with their example cards and the two
// prize tables, and the server's messages read into records. Pure.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace MiniPokerRules {

inline constexpr int kRooms = 6;
inline constexpr int kColumns = 5;
inline constexpr int kHands = 9;
inline constexpr int kCodeShortBalance = 12;

// A coin button (0 top, 1 left, 2 bottom) in a currency: its room, bet and label.
struct Room {
  int room = 0;
  int bet = 0;
  const char* label = "";
};
Room roomOf(int button, bool realMoney);
// The button that shows a room, or -1.
int buttonOf(int room);
inline bool isRealRoom(int room) { return room >= 0 && room < 3; }

// "poker%d.png" of the card sheet, N = 13 x suit + face (face 1 the ace); the back "poker0.png"
// for an id outside 1..52.
std::string cardFrame(int id);
inline bool isCard(int id) { return id >= 1 && id <= 52; }

// The language keys of the hands, rows 1 to 9 (row 9 the jackpot).
extern const std::array<const char*, kHands> kHandKeys;
// Five card-sheet frame numbers of an example hand per row.
extern const std::array<std::array<int, 5>, kHands> kExampleFrames;
// The prizes of rows 1 to 8 for the smallest room of a currency; the other two rooms pay ten and
// a hundred times as much.
extern const std::array<int, kHands - 1> kPayReal;
extern const std::array<int, kHands - 1> kPayFree;
inline const std::array<int, kHands - 1>& payTable(bool realMoney) { return realMoney ? kPayReal : kPayFree; }

// "2400".
struct Spin {
  std::vector<std::string> ids;  // as sent; the window reads each with strToInt
  double money = 0;
  int code = 0;
  bool realMoney = true;
};
Spin readSpin(const std::string& body);
// The pot of a room from a "2440" list; nothing when the list does not reach the room.
std::optional<int> potOf(const std::vector<std::string>& pots, int room);

}  // namespace MiniPokerRules
