#include "games/xito/XiToSceneParse.h"

#include <algorithm>
#include <cmath>

#include "games/poker/PokerSceneParse.h"
#include "net/GMJsonMessageData.h"

namespace XiToSceneParse {

namespace {

using BettingParse::entries;
using BettingParse::parts;
using BettingParse::Parts;

int wholeSeconds(double ms, int less) {
  const double s = std::trunc(ms / 1000) - less;
  return std::isfinite(s) && s > 0 ? static_cast<int>(std::min(s, 600.0)) : 0;
}

}  // namespace

Start start(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Start s;
  s.myCards = m.readUTF();
  s.chooseMs = m.readDouble();
  s.turnMs = m.readDouble();
  s.players = PokerSceneParse::numbers(m.readUTF());
  return s;
}

int turnSeconds(double turnMs) { return wholeSeconds(turnMs, 2); }

int chooseSeconds(double chooseMs) { return wholeSeconds(chooseMs, 3); }

Shown shown(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Shown s;
  s.userId = m.readDouble();
  s.card = m.readInt();
  s.nextTurnId = m.readDouble();
  return s;
}

Round round(const std::string& body) {
  Round r;
  const Parts p = parts(body);
  if (p.size() < 2) return r;
  r.valid = true;
  GMJsonMessageData head(p[0]);
  r.nextTurnId = head.readDouble();
  r.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    DealtCard c;
    c.userId = m.readDouble();
    c.card = m.readInt();
    c.handCode = m.readInt();
    r.cards.push_back(c);
  }
  return r;
}

Bet bet(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Bet b;
  b.userId = m.readDouble();
  b.callPart = m.readDouble();
  b.raisePart = m.readDouble();
  b.action = m.readInt();
  b.handTotal = m.readDouble();
  b.totalPot = m.readDouble();
  b.nextTurnId = m.readDouble();
  b.nextCall = m.readDouble();
  return b;
}

BetShown betShown(int action, double roundTotal) {
  if (action == 3) return {3, true};
  if (roundTotal == 0 && (action == 0 || action == 1)) return {2, false};
  return {action, roundTotal != 0 && (action == 0 || action == 1)};
}

End end(const std::string& body) {
  End e;
  const Parts p = parts(body);
  if (p.size() < 2) return e;
  e.valid = true;
  GMJsonMessageData head(p[0]);
  head.readDouble();
  e.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserXiToDataEnd r;
    BettingParse::readResult(m, r);
    r.cards = m.readUTF();
    r.handType = m.readInt();
    e.records.push_back(r);
  }
  return e;
}

TableState tableState(const std::string& body) {
  TableState t;
  const Parts p = parts(body);
  if (p.size() < 3) return t;
  t.valid = true;
  GMJsonMessageData head(p[0]);
  static_cast<BettingParse::TableHead&>(t) = BettingParse::tableHead(head);
  t.ownerId = head.readDouble();
  if (t.playing) t.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u = BettingParse::tableUser(m);
    if (!u.waiting) u.shownText = m.readUTF();
    u.inHand = u.action > 0 || u.handBet > 0 || !u.shownText.empty() || (t.playing && !u.waiting);
    t.players.push_back(u);
  }
  return t;
}

Rejoin rejoin(const std::string& body) {
  Rejoin r;
  const Parts p = parts(body);
  if (p.size() < 2) return r;
  r.valid = true;
  GMJsonMessageData head(p[0]);
  static_cast<BettingParse::RejoinHead&>(r) = BettingParse::rejoinHead(head);
  r.turnId = head.readDouble();
  r.totalPot = head.readDouble();
  r.myCards = head.readUTF();
  r.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u = BettingParse::rejoinUser(m);
    u.shownText = m.readUTF();
    u.inHand = r.playing && !u.waiting;
    r.players.push_back(u);
  }
  return r;
}

}  // namespace XiToSceneParse
