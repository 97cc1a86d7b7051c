/*
 * Turns the text bodies of table events into plain structs and holds the rules for how much may be
 * staked on a door. A body is cut into parts, a part into entries, and the fields of each are read
 * strictly in order, so the order of the reads is the message format. Side and door numbers
 * outside their range become -1 here. The betting functions below change no state: they work on
 * the user and table bet passed in.
 */
#include "casino/xocdia/GameSceneParse.h"

#include <algorithm>

#include "casino/common/TableParse.h"
#include "casino/common/TableRules.h"
#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

namespace xocdia::parse {

namespace {
// Only the first character of the separator is used.
std::vector<std::string> parts(const std::string& text, const std::string& separator) {
  return GMJsonMessageData::split(text, separator[0]);
}
int sideOrNone(int side) { return side == 0 || side == 1 ? side : -1; }
int doorOrNone(int door) { return door >= 0 && door < kDoorCount ? door : -1; }
}  // namespace

Table newTable(const std::string& body) {
  GMJsonMessageData d(body);
  Table t;
  casino::parse::readNewTable(d, t, t.currency, t.restTime);
  return t;
}

Join join(const std::string& body, bool rejoin) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  Join j;
  GMJsonMessageData d(p.empty() ? std::string() : p[0]);
  Table& t = j.table;
  casino::parse::readJoinTable(d, rejoin, t, t.currency, t.restTime);
  t.soldSide = sideOrNone(d.readInt());
  t.refusedSide = sideOrNone(d.readInt());
  // Fields are positional: this one is read only on a rejoin, and only after both sides.
  if (rejoin) t.myBought = std::max(0.0, d.readDouble());
  if (p.size() < 2) return j;
  // Door bets are whole amounts here.
  j.users = casino::parse::readJoinUsers<User>(p[1], [](GMJsonMessageData& u) { return std::max(0, u.readInt()); });
  return j;
}

User sitDown(const std::string& body) { return casino::parse::sitDown<User>(body); }

Bet bet(const std::string& body) { return casino::parse::bet(body, kDoorCount); }

Refusal refusal(const std::string& body) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  Refusal r;
  GMJsonMessageData doors(p.empty() ? std::string() : p[0]);
  // An unknown door becomes -1 but keeps its slot, so the stakes read below stay lined up with
  // their doors.
  for (int& door : r.doors) door = doorOrNone(doors.readInt());
  if (p.size() < 2 || p[1].empty()) return r;
  for (const std::string& entry : parts(p[1], SEPERATOR_ARRAY)) {
    if (entry.empty()) break;
    GMJsonMessageData u(entry);
    const double id = u.readDouble();
    // After the id come the stakes in the order of the doors: stakes[1][id] belongs to doors[1]. A
    // repeated id overwrites the earlier amounts.
    for (auto& stakes : r.stakes) stakes[id] = std::max(0.0, u.readDouble());
  }
  return r;
}

Sale sale(const std::string& body) {
  GMJsonMessageData d(body);
  Sale s;
  s.amount = std::max(0.0, d.readDouble());
  s.side = sideOrNone(d.readInt());
  return s;
}

Purchase purchase(const std::string& body) {
  GMJsonMessageData d(body);
  Purchase b;
  b.amount = d.readInt();
  b.userId = d.readDouble();
  return b;
}

EndRound endRound(const std::string& body) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  // A part the body lacks reads as empty text, so a short body never indexes past the end.
  const auto part = [&](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
  EndRound e;
  e.returnedDoor = doorOrNone(GMJsonMessageData(part(0)).readInt());
  e.whites = GMJsonMessageData(part(1)).readInt();
  const std::string next = part(2);
  e.nextHostId = next.empty() ? -1 : GMJsonMessageData(next).readDouble();
  if (part(3).empty()) return e;
  for (const std::string& entry : parts(part(3), SEPERATOR_ARRAY)) {
    GMJsonMessageData s(entry);
    Settle settle;
    settle.returned = std::max(0.0, s.readDouble());
    settle.userId = s.readDouble();
    // Unlike the returned amount, the net is not clamped, so a loss can stay negative.
    settle.net = s.readDouble();
    settle.leaving = s.readBool();
    e.settles.push_back(settle);
  }
  return e;
}

std::vector<int> history(const std::string& body) { return casino::parseHistoryText(body, isResultCode, 96); }

std::vector<GM_RANK_DATA> listPlayers(const std::string& body) {
  std::vector<GM_RANK_DATA> rows;
  if (body.empty()) return rows;
  for (const std::string& entry : parts(body, SEPERATOR_ARRAY)) {
    GMJsonMessageData d(entry);
    GM_RANK_DATA row;
    row.name = d.readUTF();
    row.value = d.readDouble();
    // The rows carry no id, so their position serves as one: 0, 1, 2.
    row.id = static_cast<double>(rows.size());
    rows.push_back(row);
  }
  return rows;
}

}  // namespace xocdia::parse

namespace xocdia {

// With a table bet of 500, doors 0 and 1 take up to 50000 and the others up to 10000.
double doorLimit(int door, double tableBet) { return door == 0 || door == 1 ? tableBet * 100 : tableBet * 20; }

BetCheck checkBet(const User& me, int door, double amount, double tableBet) {
  return casino::checkDoorBet(me, door, amount, doorLimit(door, tableBet));
}

casino::BetAgainPlan betAgainPlan(const User& me, const std::array<double, kDoorCount>& lastBets, double factor,
                                 double tableBet, bool hasHost) {
  // The special doors need a host.
  return casino::planBetAgain(me.money, lastBets, factor, hasHost ? kDoorCount : 2, [&](int door, double amount) {
    return checkBet(me, door, amount, tableBet);
  });
}

// Doubling stakes each door's current bet once more, so that bet is the amount checked. The first
// failing door is stored if the pointer is given; otherwise it is left untouched.
BetCheck checkDouble(const User& me, double tableBet, int* failedDoor) {
  for (int door = 0; door < kDoorCount; ++door) {
    const BetCheck check = checkBet(me, door, me.doorBets[door], tableBet);
    if (check != BetCheck::Ok) {
      if (failedDoor) *failedDoor = door;
      return check;
    }
  }
  // Doors are checked one by one, so the sum needs its own test: a total stake of 500 with 400 in
  // money fails here even if each door passed.
  return me.totalStake > me.money ? BetCheck::NotEnoughMoney : BetCheck::Ok;
}

}  // namespace xocdia
