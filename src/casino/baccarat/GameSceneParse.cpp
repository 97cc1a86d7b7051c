#include "casino/baccarat/GameSceneParse.h"

#include <algorithm>

#include "casino/common/TableRules.h"
#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

namespace baccarat::parse {

namespace {
std::vector<std::string> parts(const std::string& text, const std::string& separator) {
  return GMJsonMessageData::split(text, separator[0]);
}
int card(GMJsonMessageData& d) {
  const int c = d.readInt();
  return c >= 0 && c <= 51 ? c : -1;
}
}  // namespace

Table newTable(const std::string& body) {
  GMJsonMessageData d(body);
  Table t;
  t.tableId = d.readDouble();
  t.bet = d.readDouble();
  d.readDouble();
  d.readInt();
  t.number = d.readInt();
  t.vip = d.readBool();
  t.betTime = d.readInt();
  t.resultTime = d.readInt();
  t.elapsed = d.readInt();
  return t;
}

Join join(const std::string& body, bool rejoin) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  Join j;
  GMJsonMessageData d(p[0]);
  Table& t = j.table;
  if (rejoin) {
    t.vip = d.readBool();
    t.bet = d.readDouble();
    t.tableId = d.readDouble();
    d.readBool();
    d.readInt();
    d.readUTF();
    t.number = d.readInt();
  } else {
    t.tableId = d.readDouble();
    t.bet = d.readDouble();
    d.readBool();
    d.readInt();
    d.readUTF();
    t.number = d.readInt();
    t.vip = d.readBool();
  }
  t.hostId = d.readDouble();
  t.nextHostId = d.readDouble();
  t.betTime = d.readInt();
  t.resultTime = d.readInt();
  t.elapsed = d.readInt();
  if (p.size() < 2 || p[1].empty()) return j;
  for (const std::string& entry : parts(p[1], SEPERATOR_ARRAY)) {
    GMJsonMessageData u(entry);
    User user;
    user.id = u.readDouble();
    user.avatar = u.readUTF();
    user.name = u.readUTF();
    user.money = u.readDouble();
    for (double& bet : user.doorBets) bet = std::max(0.0, u.readDouble());
    if (user.id > 0) j.users.push_back(user);
  }
  return j;
}

User sitDown(const std::string& body) {
  GMJsonMessageData d(body);
  User user;
  user.id = d.readDouble();
  user.name = d.readUTF();
  user.avatar = d.readUTF();
  user.money = d.readDouble();
  return user;
}

Bet bet(const std::string& body) {
  GMJsonMessageData d(body);
  Bet b;
  b.userId = d.readDouble();
  b.amount = d.readDouble();
  b.door = d.readInt();
  if (b.door < 0 || b.door >= kDoorCount) b.door = -1;
  return b;
}

Cancel cancel(const std::string& body) {
  GMJsonMessageData d(body);
  Cancel c;
  c.userId = d.readDouble();
  c.kind = d.readInt();
  return c;
}

Leave leave(const std::string& body) {
  GMJsonMessageData d(body);
  Leave l;
  l.userId = d.readDouble();
  l.nextHostId = d.readDouble();
  return l;
}

EndGame endGame(const std::string& body) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  const auto part = [&](std::size_t i) { return i < p.size() ? p[i] : std::string(); };
  const auto first = [&](std::size_t i) { return parts(part(i), SEPERATOR_ARRAY)[0]; };
  EndGame e;
  GMJsonMessageData scores(part(0));
  e.bankerScore = scores.readInt();
  e.playerScore = scores.readInt();
  GMJsonMessageData result(first(1));
  e.result.bankerPair = result.readInt();
  e.result.playerPair = result.readInt();
  e.result.winner = result.readInt();
  GMJsonMessageData cards(first(2));
  for (int& c : e.bankerCards) c = card(cards);
  for (int& c : e.playerCards) c = card(cards);
  const std::string next = part(3);
  e.nextHostId = next.empty() ? -1 : GMJsonMessageData::toDouble(next);
  if (!part(4).empty()) {
    for (const std::string& entry : parts(part(4), SEPERATOR_ARRAY)) {
      GMJsonMessageData s(entry);
      Settle settle;
      settle.userId = s.readDouble();
      settle.net = s.readDouble();
      settle.leaving = s.readBool();
      e.settles.push_back(settle);
    }
  }
  return e;
}

std::vector<int> history(const std::string& body) {
  return casino::parseHistoryText(body, isHistoryCode, 120);
}

}  // namespace baccarat::parse

namespace baccarat {

BetCheck checkBet(const User& me, int door, double amount, double doorLimit) {
  if (me.money < amount) return BetCheck::NotEnoughMoney;
  if (door >= 0 && door < kDoorCount && me.doorBets[door] > doorLimit - amount) return BetCheck::DoorLimit;
  return BetCheck::Ok;
}

std::vector<std::pair<int, double>> betAgainPlan(const User& me, const std::array<double, 5>& lastBets,
                                                 double factor, double doorLimit) {
  std::vector<std::pair<int, double>> plan;
  double money = me.money;
  for (int door = 0; door < kDoorCount; ++door) {
    const double amount = lastBets[door] * factor;
    if (amount <= 0 || amount > money) continue;
    User now = me;
    now.money = money;
    if (checkBet(now, door, amount, doorLimit) != BetCheck::Ok) continue;
    plan.emplace_back(door, amount);
    money -= amount;
  }
  return plan;
}

BetCheck checkDouble(const User& me, double doorLimit) {
  for (int door = 0; door < kDoorCount; ++door) {
    const BetCheck check = checkBet(me, door, me.doorBets[door], doorLimit);
    if (check != BetCheck::Ok) return check;
  }
  return me.roundStake > me.money ? BetCheck::NotEnoughMoney : BetCheck::Ok;
}

}  // namespace baccarat
