#pragma once

// What the Bau Cua window decides without a screen: the six doors and six rooms, the stakes of
// each room (pending, sent, shown) with the checks of a touch, a confirm, a repeat and a double,
// what a bet reply does to them, the room a currency switch goes to, the history of thrown dice
// and the server messages read into records. Pure: texts and numbers in, records out.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace BaucuaRules {

inline constexpr int kDoors = 6;
inline constexpr int kRooms = 6;
inline constexpr int kChips = 5;
// Door order: huou, bau, ga, ca, cua, tom; every six-value list follows it.
inline constexpr int kDoorIds[kDoors] = {6, 1, 5, 4, 2, 3};
inline constexpr const char* kDoorNames[kDoors] = {"huou", "bau", "ga", "ca", "cua", "tom"};
inline constexpr const char* kTiers[3] = {"1K", "10K", "100K"};
// The rounds the history panel lists.
inline constexpr int kHistoryRounds = 20;
// How long a confirm waits for its reply before another may be sent.
inline constexpr float kReplyTimeout = 10;
inline constexpr char kAwaitingReplyNotice[] = "Đang chờ kết quả đặt cửa";

// Amounts held in 64 bits: a room of the 10M chip passes 2^31 within the balances it checks.
using Six = std::array<long long, kDoors>;

// "huou" for 6 ... and "" for anything but 1..6.
std::string getNameItembyId(int id);
// The picture of a door id text: "1" gives "bau.png"; "" for no door.
std::string getItemById(const std::string& id);
// The door order index of an id 1..6, else -1.
int doorOfId(int id);

inline bool isXeng(int room) { return room >= 0 && room <= 2; }
inline bool validRoom(int room) { return room >= 0 && room < kRooms; }
inline std::string currencyWord(int room) { return isXeng(room) ? "xeng" : "xu"; }
inline int tierOf(int room) { return validRoom(room) ? room % 3 : 0; }
inline int roomOf(bool xeng, int tier) { return (xeng ? 0 : 3) + tier; }
// The tier of a label, or -1.
int tierOfLabel(const std::string& label);
std::array<int, kChips> chipValues(int tier);
std::array<std::string, kChips> chipLabels(int tier);
// A saved room of a currency when it is one of that currency's rooms, else its first room.
int savedRoomOr(int saved, bool xeng);

// "%dK" of the value in thousands.
std::string stakeLabel(long long value);
// Six amounts as decimal integers joined by ",".
std::string joinSix(const Six& amounts);
// The first six numbers of a ","-list; a missing one reads 0 and a longer list is not read past.
Six readSix(const std::string& text);
long long sum(const Six& amounts);

// The stakes of one room.
struct Room {
  Six pending{};  // touched, not yet answered
  Six sent{};     // of the last confirm sent from the room
  Six shown{};    // what the labels show
  long long pendingSum = 0;
  bool betConfirmed = false;
  bool doubleUsed = false;
  bool repeatUsed = false;
};

// The stakes of all six rooms and the one confirm that waits for its reply.
class Stakes {
 public:
  Room& room(int r) { return rooms_[static_cast<size_t>(validRoom(r) ? r : 0)]; }
  const Room& room(int r) const { return rooms_[static_cast<size_t>(validRoom(r) ? r : 0)]; }

  // A chip on door k of the room against the balance of its currency; the refusal text or "".
  std::string touch(int r, int door, long long chip, long long balance);

  // What a confirm does: the stakes text to send ("" sends nothing) and the notice to show.
  struct Confirm {
    std::string stakes;
    std::string notice;
  };
  // A confirm while another waits for its reply sends nothing and says so.
  Confirm confirm(int r);
  bool awaitingReply() const { return awaiting_.has_value(); }
  // A reply that never came: the confirm stops waiting and its stakes stay pending, to be
  // confirmed again.
  void giveUpReply() { awaiting_.reset(); }
  int awaitingRoom() const { return awaiting_ ? awaiting_->room : -1; }

  // The reply to the confirm that waits: accepted takes its sum off the balance of its room's
  // currency. Returns the room it applied to (-1 when no confirm waited) and the doors to redden.
  struct Reply {
    int room = -1;
    long long debit = 0;
    std::array<bool, kDoors> red{};
  };
  Reply reply(bool accepted);

  // Clear: the room's pending stakes leave its labels; pending and sent become 0.
  void clear(int r);
  // Repeat (twice = false) or double: the refusal text, or "" when the room's stakes became its
  // sent ones (or twice them).
  std::string repeat(int r, bool twice, long long balance);

  // A "2300" of the room: each shown value becomes the larger of itself and the stake. Returns
  // which doors read red.
  std::array<bool, kDoors> showMoneyBet(int r, const Six& stakes);

  // The room a currency switch from `current` goes to.
  int switchTarget(int current, int savedXeng, int savedXu) const;
  // The room of the currency with an accepted bet, or -1.
  int confirmedRoom(bool xeng) const;

  // The round's end: all but `sent` cleared; a confirm no longer waits.
  void reset();

 private:
  struct Awaiting {
    int room = 0;
    Six amounts{};
    bool cleared = false;  // the room's stakes were cleared after the confirm
  };
  std::array<Room, kRooms> rooms_{};
  std::optional<Awaiting> awaiting_;
};

// Room tabs: which tab is enabled and which shows the current picture.
struct Tab {
  bool enabled = true;
  bool current = false;
};
// After a history redraw: a room with an accepted bet locks its currency's tabs to it.
std::array<Tab, 3> tabsAfterRedraw(const Stakes& stakes, bool xeng, int shownTier);
// A tier shown alone (a room taken from the server, or a bet accepted).
std::array<Tab, 3> tabsLockedTo(int tier);

// History: door ids newest round first, each round third die first.
// A shown result: the oldest round goes and the dice come in front.
void pushResult(std::vector<std::string>& history, const std::vector<std::string>& dice);
// Rows of the list panel, newest first, each die 1, die 2, die 3; only whole rounds, 20 at most.
std::vector<std::array<std::string, 3>> historyRows(const std::vector<std::string>& history);
// How often each door id 1..6 came up (index id - 1).
std::array<int, kDoors> historyCounts(const std::vector<std::string>& history);

// The doors that pulse for a dice text: one entry per piece naming a door (repeats kept).
std::vector<int> winDoors(const std::string& dice);
// The badge of a prize type: its door, and the frame ("" keeps the badge's frame).
struct Badge {
  int door = -1;
  std::string frame;
  std::string count;
};
// "x2.png" for the count "2", "x3.png" for "3", else "" (the badge keeps its frame).
std::string badgeFrame(const std::string& count);
// None for "", a first piece that names no door, a count "1" or no count at all.
std::optional<Badge> badgeOf(const std::string& prizeType);

// "2300".
struct Info {
  int session = 0;
  int seconds = 0;
  bool open = false;
  std::string stakesText;
  Six stakes{};
  int room = 0;
  bool hasHistory = false;
  std::vector<std::string> history;
};
Info readInfo(const std::string& body);
// "2340".
struct Update {
  int seconds = 0;
  bool open = false;
  Six totals{};
};
Update readUpdate(const std::string& body);
// "2310".
struct Result {
  std::string dice;
  std::string prizeType;
};
Result readResult(const std::string& body);
// "2320": xeng for "xeng", xu for any other word.
struct Prize {
  int amount = 0;
  bool xeng = false;
};
Prize readPrize(const std::string& body);

// Countdown texts.
std::string clockText(int seconds);

}  // namespace BaucuaRules
