/*
 * Turns the text bodies of poker table messages into plain structs, with no state kept between
 * calls. A body is cut into parts; a reader over one part, or over one entry of a list, then takes
 * its fields one after another, so the order of the read calls is the message format and moving or
 * dropping one shifts every field after it. Layouts common to the betting tables are delegated to
 * BettingParse, and the code here adds the poker fields that follow them.
 */
#include "games/poker/PokerSceneParse.h"

#include <algorithm>
#include <cmath>

#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

namespace PokerSceneParse {

using BettingParse::entries;
using BettingParse::parts;
using BettingParse::Parts;

std::string failText(const std::string& body) { return BettingParse::failText(body); }

std::vector<double> numbers(const std::string& text) {
  std::vector<double> out;
  if (text.empty()) return out;
  for (const std::string& piece : GMJsonMessageData::split(text, '#')) {
    const double value = GMJsonMessageData::toDouble(piece);
    // A NaN or infinite value becomes 0 instead of being skipped, so later numbers keep their
    // positions in the list.
    out.push_back(std::isfinite(value) ? value : 0);
  }
  return out;
}

std::vector<int> cardIds(const std::string& text) {
  std::vector<int> out;
  if (text.empty()) return out;
  for (const std::string& piece : GMJsonMessageData::split(text, '#')) out.push_back(GMJsonMessageData::toInt(piece));
  return out;
}

NewTable newTable(const std::string& body) {
  GMJsonMessageData m(body);
  NewTable t;
  t.tableId = m.readDouble();
  t.bet = m.readDouble();
  t.money = m.readDouble();
  t.number = m.readInt();
  t.tableNumber = m.readInt();
  // The flag is read only when two currencies are enabled; otherwise the table counts as main
  // currency and no field is consumed.
  t.mainCurrency = kEnable2Money ? m.readBool() : true;
  return t;
}

TableState tableState(const std::string& body) {
  TableState t;
  const Parts p = parts(body);
  // With fewer than three parts the result goes back before valid is set, so callers need to test
  // valid first.
  if (p.size() < 3) return t;
  t.valid = true;
  GMJsonMessageData head(p[0]);
  // Assigns only the base part of t; the same reader then stands at the first poker field.
  static_cast<BettingParse::TableHead&>(t) = BettingParse::tableHead(head);
  // The head carries these fields only during a hand; between hands they keep their defaults.
  if (t.playing) {
    t.dealerId = head.readDouble();
    t.smallBlindId = head.readDouble();
    t.bigBlindId = head.readDouble();
    t.turnId = head.readDouble();
    t.totalPot = head.readDouble();
    t.board = head.readUTF();
    t.extra = head.readDouble();
    t.pots = head.readUTF();
  }
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u = BettingParse::tableUser(m);
    // During a hand everyone not waiting is in it. Between hands, an action of 0 or more or a
    // positive bet is enough: action -1 with bet 0 gives false, action -1 with bet 500 gives true.
    if (!u.waiting) u.inHand = !(u.action < 0 && u.handBet <= 0 && !t.playing);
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
  r.dealerId = head.readDouble();
  r.turnId = head.readDouble();
  r.totalPot = head.readDouble();
  r.myCards = head.readUTF();
  r.pots = head.readUTF();
  r.board = head.readUTF();
  r.extra = head.readDouble();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u = BettingParse::rejoinUser(m);
    // Stricter than in tableState: between hands an action of 0 without a bet does not count as
    // being in the hand.
    u.inHand = !u.waiting && (u.action > 0 || u.handBet > 0 || r.playing);
    r.players.push_back(u);
  }
  return r;
}

GMUserPokerData sitDown(const std::string& body) {
  GMJsonMessageData m(body);
  GMUserPokerData u;
  u.userId = m.readDouble();
  u.name = m.readUTF();
  u.avatar = m.readUTF();
  u.money = m.readDouble();
  return u;
}

SaveMoney saveMoney(const std::string& body) { return BettingParse::moneyBrought(body); }

Start start(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Start s;
  s.dealerId = m.readDouble();
  s.smallBlindId = m.readDouble();
  s.bigBlindId = m.readDouble();
  s.firstTurnId = m.readDouble();
  s.myCards = m.readUTF();
  s.startMs = m.readDouble();
  s.turnMs = m.readInt();
  s.players = numbers(m.readUTF());
  return s;
}

// Whole seconds, rounded down: 20999 gives 20, 999 gives 0, and negative times give 0.
int turnSeconds(int turnMs) { return std::max(0, turnMs / 1000); }

float firstTurnDelay(double startMs) {
  // 3000 ms gives 3 - 1.75 = 1.25 seconds; 1750 ms or less gives 0, and 61750 ms or more gives the
  // cap of 60.
  const double delay = startMs / 1000 - 1.75;
  // A garbled time must not hold the first turn back for hours.
  return std::isfinite(delay) && delay > 0 ? static_cast<float>(std::min(delay, 60.0)) : 0.f;
}

Bet bet(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Bet b;
  b.userId = m.readDouble();
  b.callPart = m.readDouble();
  b.raisePart = m.readDouble();
  b.action = m.readInt();
  b.handTotal = m.readDouble();
  // Read to step past the field, so that totalPot gets the one after it.
  b.ignored = m.readDouble();
  b.totalPot = m.readDouble();
  b.nextTurnId = m.readDouble();
  b.nextCall = m.readDouble();
  return b;
}

Round round(const std::string& body) {
  GMJsonMessageData m(parts(body)[0]);
  Round r;
  r.nextTurnId = m.readDouble();
  r.pots = m.readUTF();
  r.newCards = m.readUTF();
  // A negative code is stored as 0.
  r.handCode = std::max(0, m.readInt());
  return r;
}

End end(const std::string& body) {
  End e;
  const Parts p = parts(body);
  if (p.size() < 2) return e;
  e.valid = true;
  GMJsonMessageData head(p[0]);
  // Three leading numbers are skipped to bring the reader to the board text.
  head.readDouble();
  head.readDouble();
  head.readDouble();
  e.board = head.readUTF();
  e.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerDataEnd r;
    BettingParse::readResult(m, r);
    r.handType = m.readInt();
    r.cards = m.readUTF();
    r.bestCards = m.readUTF();
    e.records.push_back(r);
  }
  return e;
}

}  // namespace PokerSceneParse
