/*
 * Settles chips between touch and server reply: a touch raises a room's pending and shown amounts,
 * a confirm copies pending into sent and into a frozen record of what was asked, and the reply
 * settles that record against the room it came from. Because the record is a copy, touches and
 * clears made while a reply is on its way can be told apart from what was sent. Round end resets
 * the rooms but leaves sent, which repeat and double read. The remaining functions turn ids, rooms
 * and message bodies into door indexes, tab states, history rows and records, and keep no state of
 * their own.
 */
#include "mini/BaucuaRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "net/GMJsonMessageData.h"

namespace BaucuaRules {

namespace {

// An empty text yields no pieces without reaching split, so callers can tell "nothing sent" by an
// empty list.
std::vector<std::string> pieces(const std::string& text) {
  if (text.empty()) return {};
  return GMJsonMessageData::split(text, ',');
}

}  // namespace

// Goes through the door index, not the id itself: id 6 is index 0 and gives "huou", id 1 is index
// 1 and gives "bau".
std::string getNameItembyId(int id) {
  const int door = doorOfId(id);
  return door < 0 ? "" : kDoorNames[door];
}

std::string getItemById(const std::string& id) {
  const std::string name = getNameItembyId(GMJsonMessageData::toInt(id));
  return name.empty() ? "" : name + ".png";
}

// Ids and door indexes are different numberings; id 5 sits at index 2. Callers must test for -1
// before indexing with the result.
int doorOfId(int id) {
  for (int k = 0; k < kDoors; ++k)
    if (kDoorIds[k] == id) return k;
  return -1;
}

int tierOfLabel(const std::string& label) {
  for (int t = 0; t < 3; ++t)
    if (label == kTiers[t]) return t;
  return -1;
}

// A tier other than 1 or 2 keeps the base values. The largest result is 100000 * 100 = 10000000,
// which fits an int.
std::array<int, kChips> chipValues(int tier) {
  static constexpr int kBase[kChips] = {1000, 5000, 10000, 50000, 100000};
  const int scale = tier == 2 ? 100 : tier == 1 ? 10 : 1;
  std::array<int, kChips> values{};
  for (int i = 0; i < kChips; ++i) values[static_cast<size_t>(i)] = kBase[i] * scale;
  return values;
}

// These texts must stay in step with chipValues: the fourth chip of tier 1 is 50000 * 10 = 500000,
// shown as "500K".
std::array<std::string, kChips> chipLabels(int tier) {
  switch (tier) {
    case 1: return {"10K", "50K", "100K", "500K", "1M"};
    case 2: return {"100K", "500K", "1M", "5M", "10M"};
    default: return {"1K", "5K", "10K", "50K", "100K"};
  }
}

// Both tests are needed: isXeng(-1) is false, so a missing xu room would pass the currency test
// alone. Saved room 4 stays 4 for xu but becomes 0 for xeng.
int savedRoomOr(int saved, bool xeng) {
  if (validRoom(saved) && isXeng(saved) == xeng) return saved;
  return roomOf(xeng, 0);
}

// The division drops the remainder, so 1500 reads "1K".
std::string stakeLabel(long long value) { return std::to_string(value / 1000) + "K"; }

std::string joinSix(const Six& amounts) {
  std::string text;
  for (int k = 0; k < kDoors; ++k) {
    if (k) text += ",";
    text += std::to_string(amounts[static_cast<size_t>(k)]);
  }
  return text;
}

// A piece that does not start with a number reads 0, so "5000,x" gives 5000 on the first door and
// 0 on the other five.
Six readSix(const std::string& text) {
  Six values{};
  const std::vector<std::string> parts = pieces(text);
  // strtoll's reading: out-of-range values stop at the limits.
  for (size_t k = 0; k < values.size() && k < parts.size(); ++k) values[k] = std::strtoll(parts[k].c_str(), nullptr, 10);
  return values;
}

long long sum(const Six& amounts) {
  long long total = 0;
  for (long long v : amounts) total += v;
  return total;
}

// ---- stakes ------------------------------------------------------------------------------------

std::string Stakes::touch(int r, int door, long long chip, long long balance) {
  // A bad room must be refused here, because room() maps it to room 0 and the chip would land
  // there.
  if (!validRoom(r) || door < 0 || door >= kDoors) return "";
  // The chip is checked on top of the pending sum of each of the currency's three rooms, one room
  // at a time. With a balance of 12000 and 10000 pending in room 1, a 5000 chip in room 0 is
  // refused.
  const int first = roomOf(isXeng(r), 0);
  for (int other = first; other < first + 3; ++other)
    if (balance < chip + room(other).pendingSum) return "Không đủ số dư";
  Room& here = room(r);
  // Pending and shown rise together, so that clear and a refused reply can later subtract the same
  // amount from the labels.
  here.pending[static_cast<size_t>(door)] += chip;
  here.shown[static_cast<size_t>(door)] += chip;
  here.pendingSum += chip;
  return "";
}

Stakes::Confirm Stakes::confirm(int r) {
  Room& here = room(r);
  if (std::all_of(here.pending.begin(), here.pending.end(), [](long long v) { return v == 0; }))
    return {"", "Vui lòng đặt cửa"};
  // One confirm at a time: a second one would send the same stakes again against one reply.
  if (awaiting_) return {"", kAwaitingReplyNotice};
  // Pending is not emptied here; it stays until the reply. The awaiting copy is separate because
  // later touches change pending but were not part of the text sent.
  here.sent = here.pending;
  awaiting_ = Awaiting{r, here.pending, false};
  return {joinSix(here.pending), ""};
}

Stakes::Reply Stakes::reply(bool accepted) {
  Reply out;
  // The record is taken out before it is used, so a second reply finds none and debits nothing.
  std::optional<Awaiting> answered = awaiting_;
  awaiting_.reset();
  if (answered) {
    out.room = answered->room;
    Room& here = room(answered->room);
    if (accepted) {
      out.debit = sum(answered->amounts);
      here.betConfirmed = true;
      for (size_t k = 0; k < kDoors; ++k) {
        out.red[k] = answered->amounts[k] > 0;
        // Cleared from the labels after the confirm, but the server took them.
        if (answered->cleared) here.shown[k] += answered->amounts[k];
      }
    } else if (!answered->cleared) {
      // A refusal takes the asked amounts off the labels, unless clear has already done so.
      for (size_t k = 0; k < kDoors; ++k) here.shown[k] -= answered->amounts[k];
    }
  }
  for (int r = 0; r < kRooms; ++r) {
    Room& each = room(r);
    // Touches made after the confirm were not sent: they stay pending in their room.
    if (answered && r == answered->room) {
      // With 5000 confirmed and 1000 touched afterwards, pending is 6000 and 1000 remains for the
      // next confirm. After a clear, pending holds just the newer touches, so nothing is
      // subtracted.
      Six later{};
      for (size_t k = 0; k < kDoors; ++k)
        later[k] = answered->cleared ? each.pending[k] : std::max(0LL, each.pending[k] - answered->amounts[k]);
      each.pending = later;
      each.pendingSum = sum(later);
    } else {
      // The reply drops what other rooms had pending. When no confirm was waiting, all six rooms
      // take this branch.
      each.pending = {};
      each.pendingSum = 0;
    }
  }
  return out;
}

// Subtracting pending leaves stakes accepted earlier on the labels. If a confirm from this room is
// in flight, the flag makes an accepted reply add its amounts back to shown, while a refused one
// leaves the labels alone.
void Stakes::clear(int r) {
  Room& here = room(r);
  for (size_t k = 0; k < kDoors; ++k)
    if (here.pending[k] > 0) here.shown[k] -= here.pending[k];
  here.pending = {};
  here.sent = {};
  here.pendingSum = 0;
  if (awaiting_ && awaiting_->room == r) awaiting_->cleared = true;
}

// The checks run from the least to the most specific, and the first that fails gives the notice.
// Clear empties sent, so after it there is nothing to repeat.
std::string Stakes::repeat(int r, bool twice, long long balance) {
  Room& here = room(r);
  if (here.betConfirmed) return "Đã hết phiên đặt";
  if (std::all_of(here.sent.begin(), here.sent.end(), [](long long v) { return v == 0; })) return "Chưa có dữ liệu đặt cửa";
  // Repeat and double exclude each other until reset, and each works once.
  if (twice ? here.repeatUsed : here.doubleUsed)
    return twice ? "Đã đặt lại không được gấp thếp" : "Đã Gấp thếp không được đặt lại";
  if (twice ? here.doubleUsed : here.repeatUsed) return twice ? "Chỉ được gấp thếp một lần" : "Chỉ được đặt lại một lần";
  long long total = 0;
  for (long long v : here.sent) total += v * (twice ? 2 : 1);
  if (total > balance) return twice ? "Không đủ tiền gấp thếp" : "Không đủ tiền đặt lại";
  (twice ? here.doubleUsed : here.repeatUsed) = true;
  for (size_t k = 0; k < kDoors; ++k) {
    // The stakes replace what was pending and shown instead of adding to it: sent 2000 doubled
    // gives 4000 on that door.
    here.pending[k] = here.sent[k] * (twice ? 2 : 1);
    here.shown[k] = here.pending[k];
  }
  return "";
}

// Taking the larger value keeps local touches on the labels: 5000 shown against a stake of 3000
// stays 5000 and reads red. A door without a server stake does not read red.
std::array<bool, kDoors> Stakes::showMoneyBet(int r, const Six& stakes) {
  std::array<bool, kDoors> red{};
  if (!validRoom(r)) return red;
  Room& here = room(r);
  for (size_t k = 0; k < kDoors; ++k) {
    here.shown[k] = std::max(here.shown[k], stakes[k]);
    red[k] = here.shown[k] > 0 && stakes[k] > 0;
  }
  return red;
}

int Stakes::confirmedRoom(bool xeng) const {
  const int first = roomOf(xeng, 0);
  for (int r = first; r < first + 3; ++r)
    if (room(r).betConfirmed) return r;
  return -1;
}

// An accepted bet in the other currency wins over the saved room. From room 1 with no xu bet, a
// saved 4 gives 4, while a saved 1 falls back to 3.
int Stakes::switchTarget(int current, int savedXeng, int savedXu) const {
  const bool toXeng = !isXeng(current);
  const int confirmed = confirmedRoom(toXeng);
  if (confirmed >= 0) return confirmed;
  return savedRoomOr(toXeng ? savedXeng : savedXu, toXeng);
}

// Sent survives so that repeat and double can use the last stakes in the next round.
void Stakes::reset() {
  for (Room& each : rooms_) {
    each.pending = {};
    each.shown = {};
    each.pendingSum = 0;
    each.betConfirmed = each.doubleUsed = each.repeatUsed = false;
  }
  awaiting_.reset();
}

// Without an accepted bet all three tabs can be pressed and the shown tier carries the current
// picture.
std::array<Tab, 3> tabsAfterRedraw(const Stakes& stakes, bool xeng, int shownTier) {
  const int confirmed = stakes.confirmedRoom(xeng);
  if (confirmed >= 0) return tabsLockedTo(tierOf(confirmed));
  std::array<Tab, 3> tabs{};
  for (int t = 0; t < 3; ++t) tabs[static_cast<size_t>(t)] = {true, t == shownTier};
  return tabs;
}

std::array<Tab, 3> tabsLockedTo(int tier) {
  std::array<Tab, 3> tabs{};
  for (int t = 0; t < 3; ++t) tabs[static_cast<size_t>(t)] = {t == tier, t == tier};
  return tabs;
}

// ---- history -----------------------------------------------------------------------------------

void pushResult(std::vector<std::string>& history, const std::vector<std::string>& dice) {
  // Three entries leave at the back for the three that come in, so a longer history keeps its
  // length; one with fewer than three entries is emptied first.
  history.resize(history.size() >= 3 ? history.size() - 3 : 0);
  // Inserting at the front turns dice 1, 2, 3 into 3, 2, 1. A missing die goes in as an empty text
  // to keep the groups of three aligned.
  for (size_t i = 0; i < 3; ++i) history.insert(history.begin(), i < dice.size() ? dice[i] : std::string());
}

std::vector<std::array<std::string, 3>> historyRows(const std::vector<std::string>& history) {
  std::vector<std::array<std::string, 3>> rows;
  // Testing the third index of the group skips an incomplete last round; reading the group
  // backwards restores the throwing order.
  for (size_t r = 0; r < kHistoryRounds && 3 * r + 2 < history.size(); ++r)
    rows.push_back({history[3 * r + 2], history[3 * r + 1], history[3 * r]});
  return rows;
}

std::array<int, kDoors> historyCounts(const std::vector<std::string>& history) {
  std::array<int, kDoors> counts{};
  for (const std::string& value : history) {
    const int id = GMJsonMessageData::toInt(value);
    // The range test keeps empty or odd entries from indexing outside the counts.
    if (id >= 1 && id <= 6) ++counts[static_cast<size_t>(id - 1)];
  }
  return counts;
}

// Indexes follow the door order, so "6,6,1" gives 0, 0, 1.
std::vector<int> winDoors(const std::string& dice) {
  std::vector<int> doors;
  for (const std::string& piece : pieces(dice)) {
    const int door = doorOfId(GMJsonMessageData::toInt(piece));
    if (door >= 0) doors.push_back(door);
  }
  return doors;
}

// "3,2" gives door index 5 with "x2.png"; "3,4" still gives a badge, with an empty frame name.
std::optional<Badge> badgeOf(const std::string& prizeType) {
  const std::vector<std::string> parts = pieces(prizeType);
  if (parts.size() < 2) return std::nullopt;
  const int door = doorOfId(GMJsonMessageData::toInt(parts[0]));
  if (door < 0 || parts[1] == "1") return std::nullopt;
  return Badge{door, badgeFrame(parts[1]), parts[1]};
}

std::string badgeFrame(const std::string& count) { return count == "2" ? "x2.png" : count == "3" ? "x3.png" : ""; }

// ---- messages ----------------------------------------------------------------------------------

Info readInfo(const std::string& body) {
  // The reads must follow the field order of the body, as each one takes the next field.
  GMJsonMessageData data(body);
  Info info;
  info.session = data.readInt();
  info.seconds = data.readInt();
  info.open = data.readBool2();
  info.stakesText = data.readUTF();
  info.stakes = readSix(info.stakesText);
  info.room = data.readInt();
  // Five fields have been read by now, so a size above 5 means a sixth one holds the history.
  info.hasHistory = data.size() > 5;
  if (info.hasHistory) info.history = pieces(data.readUTF());
  return info;
}

Update readUpdate(const std::string& body) {
  GMJsonMessageData data(body);
  Update u;
  u.seconds = data.readInt();
  u.open = data.readBool2();
  u.totals = readSix(data.readUTF());
  return u;
}

Result readResult(const std::string& body) {
  GMJsonMessageData data(body);
  Result r;
  r.dice = data.readUTF();
  r.prizeType = data.readUTF();
  return r;
}

Prize readPrize(const std::string& body) {
  GMJsonMessageData data(body);
  Prize p;
  p.amount = data.readInt();
  p.xeng = data.readUTF() == "xeng";
  return p;
}

// Seconds below ten get a leading zero, so 7 reads "00:07"; there is no carry into minutes, so 75
// reads "00:75".
std::string clockText(int seconds) { return (seconds < 10 ? "00:0" : "00:") + std::to_string(seconds); }

}  // namespace BaucuaRules
