#pragma once

// What the Tai Xiu window and its popups decide without a screen: the server messages read into
// records, the round history and its strip, the keypad's amounts and bet checks, the refund of a
// round, the road and bead plate of the road charts, and the history, ranking and round pages.
// Pure: texts and numbers in, records out.

#include <optional>
#include <string>
#include <vector>

// One row of the own-history page, copied by value.
struct TaiXiuPopupHistoryData {
  int phien = 0;
  std::string thoigian;
  int cuadat = 0;  // above 0 Tai
  double dat = 0;
  int ketqua = 0;  // above 0 Tai
  double prize = 0;
  double refund = 0;
};

namespace TaiXiuRules {

inline constexpr int kRoomMain = 0;
inline constexpr int kRoomFree = 1;
// Totals above this are Tai.
inline constexpr int kXiuMost = 10;
inline bool isTai(int total) { return total > kXiuMost; }

// The rounds the window holds, oldest first, the five lists in step.
struct History {
  std::vector<int> ids, totals, dice1, dice2, dice3;
  size_t size() const { return totals.size(); }
  void clear();
};
// Results beyond this many rounds drop the oldest 20 first.
inline constexpr size_t kHistoryTrimAt = 120;
inline constexpr size_t kHistoryTrim = 20;
void addResult(History& history, int id, int die1, int die2, int die3);

// "2100": room, session numbers, seconds, betting open, my stakes (room 0 Tai, room 0 Xiu,
// room 1 Tai, room 1 Xiu) and the history text.
struct Info {
  int room = 0;
  int session0 = 0;
  int session1 = 0;
  int seconds = 0;
  bool open = false;
  double stakes[4] = {0, 0, 0, 0};
  std::string historyText;
};
Info readInfo(const std::string& body);
// Fewer than four numbers are four zeros.
void readStakes(const std::string& text, double (&stakes)[4]);
// An empty text keeps the history; any other replaces it: its rounds when the count of numbers is
// a multiple of five (groups newest first: unread, die 1, die 2, die 3, id), else nothing.
void readHistory(const std::string& text, History& history);

// "2140".
struct Update {
  int seconds = 0;
  bool open = false;
  double taiTotal = 0;
  int taiPlayers = 0;
  double xiuTotal = 0;
  int xiuPlayers = 0;
};
Update readUpdate(const std::string& body);

// "2110": a missing die reads 0 (no picture).
struct Result {
  int id = 0;
  bool tai = false;
  int dice[3] = {0, 0, 0};
  int total() const { return dice[0] + dice[1] + dice[2]; }
};
Result readResult(const std::string& body);

// The prize event.
struct Prize {
  int session = 0;
  bool mainCurrency = false;
  double amount = 0;
};
Prize readPrize(const std::string& body);

// The reply to a bet.
struct BetReply {
  int status = 0;
  double amount = 0;
  int side = 0;
  std::string text;
};
BetReply readBetReply(const std::string& body);

// The strip of the newest 19 results: mark k's tag (its index into the lists) and side.
struct StripMark {
  int tag = 0;
  bool tai = false;
};
inline constexpr int kStripMarks = 19;
std::vector<StripMark> strip(const std::vector<int>& totals);

// The keypad. Key values: quick keys their sum; digits 0 to 9, kKeyThousand "000", kKeyErase "Xóa".
inline constexpr int kKeyThousand = -1;
inline constexpr int kKeyErase = -2;
inline constexpr size_t kAmountMostDigits = 10;
// The amount after the key, or nothing when it would pass ten digits.
std::optional<double> pressQuick(double amount, int value);
std::optional<double> pressDigit(double amount, int key);
// "Au" or "Xu".
std::string currencyWord(bool mainCurrency);
// The toast of a refused bet, or nothing for a bet that goes; hideKeypad tells whether the
// refusal also closes the keypad.
std::optional<std::string> betRefusal(double amount, double limit, double blocked, bool mainCurrency,
                                      bool& hideKeypad);

// The refunds of a round shown by the round popup: Tai's and Xiu's.
struct Refunds {
  double tai = 0;
  double xiu = 0;
};
Refunds refunds(double tongtai, double tongxuu, double refund);

// The road charts. Points in the popup's space.
struct Dot {
  float x = 0;
  float y = 0;
  bool tai = false;
};
struct Road {
  std::vector<Dot> road, bead;
  int roadTai = 0, roadXiu = 0, beadTai = 0, beadXiu = 0;
};
inline constexpr int kRoadColumns = 20;
inline constexpr int kRoadRows = 6;
inline constexpr size_t kBeadRounds = 120;
inline constexpr size_t kChartRounds = 17;
Road road(const std::vector<int>& totals);
// The newest 17 values at (415 + 30 k, originY + step v); none below 17 values.
std::vector<Dot> chart(const std::vector<int>& values, float originY, float step);

// The own-history page of a currency: rows newest session first.
using HistoryRow = TaiXiuPopupHistoryData;
struct HistoryPage {
  int moneyType = -1;
  std::vector<HistoryRow> rows;
};
std::optional<HistoryPage> readHistoryPage(const std::string& body);
// Seven texts a row: session, time, side staked, stake, result, prize, refund.
std::vector<std::string> historyCells(const HistoryPage& page);

// The ranking page of a currency: three texts a row (position, player, money).
struct RankPage {
  int moneyType = 0;
  std::vector<std::string> cells;
};
std::optional<RankPage> readRankPage(const std::string& body);

// A round's detail page.
struct RoundPage {
  int phien = 0;
  std::string date;
  int result = 0;
  int box[3] = {0, 0, 0};
  double tongtai = 0, tongxuu = 0, refund = 0;
};
std::optional<RoundPage> readRoundPage(const std::string& body);

}  // namespace TaiXiuRules
