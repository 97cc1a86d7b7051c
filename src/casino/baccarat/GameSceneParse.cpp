#include "casino/baccarat/GameSceneParse.h"

#include <algorithm>

#include "casino/common/TableParse.h"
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
  casino::parse::readNewTable(d, t, t.vip, t.resultTime);
  return t;
}

Join join(const std::string& body, bool rejoin) {
  const std::vector<std::string> p = parts(body, SEPERATOR_DIFF_ARRAY);
  Join j;
  GMJsonMessageData d(p[0]);
  casino::parse::readJoinTable(d, rejoin, j.table, j.table.vip, j.table.resultTime);
  if (p.size() < 2) return j;
  j.users = casino::parse::readJoinUsers<User>(p[1], [](GMJsonMessageData& u) { return std::max(0.0, u.readDouble()); });
  return j;
}

User sitDown(const std::string& body) { return casino::parse::sitDown<User>(body); }

Bet bet(const std::string& body) { return casino::parse::bet(body, kDoorCount); }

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
  return casino::checkDoorBet(me, door, amount, doorLimit);
}

casino::BetAgainPlan betAgainPlan(const User& me, const std::array<double, 5>& lastBets, double factor,
                                 double doorLimit) {
  return casino::planBetAgain(me.money, lastBets, factor, kDoorCount,
                              [&](int door, double amount) { return checkBet(me, door, amount, doorLimit); });
}

BetCheck checkDouble(const User& me, double doorLimit) {
  for (int door = 0; door < kDoorCount; ++door) {
    const BetCheck check = checkBet(me, door, me.doorBets[door], doorLimit);
    if (check != BetCheck::Ok) return check;
  }
  return me.roundStake > me.money ? BetCheck::NotEnoughMoney : BetCheck::Ok;
}

}  // namespace baccarat
