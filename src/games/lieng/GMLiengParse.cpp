#include "games/lieng/GMLiengParse.h"

#include <algorithm>

#include "games/betting/BettingParse.h"
#include "net/GMJsonMessageData.h"

namespace GMLiengParse {

using BettingParse::entries;
using BettingParse::parts;
using BettingParse::Parts;

std::vector<std::string> cardIds(const std::string& cards) {
  if (cards.empty()) return {};
  return GMJsonMessageData::split(cards, '#');
}

TableState tableState(const std::string& body, double meId) {
  TableState t;
  const Parts p = parts(body);
  if (p.size() < 4) return t;
  t.valid = true;
  GMJsonMessageData head(p[0]);
  const BettingParse::TableHead h = BettingParse::tableHead(head);
  t.tableId = h.tableId;
  t.tableBet = h.bet;
  t.inPlay = h.playing;
  t.seats = h.number;
  t.text = h.text;
  t.tableNumber = h.tableNumber;
  t.realMoney = h.mainCurrency;
  t.ownerId = GMJsonMessageData::toDouble(p[3]);
  for (const auto& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    User u;
    u.id = m.readDouble();
    u.name = m.readUTF();
    u.avatar = m.readUTF();
    u.money = m.readDouble();
    m.readBool();
    u.waiting = m.readBool();
    u.value = m.readInt();
    u.lastAction = m.readInt();
    u.bet = m.readDouble();
    u.owner = t.users.empty();
    u.playing = t.inPlay && u.id != meId && !u.waiting;
    if (u.playing) u.owner = false;
    t.users.push_back(u);
  }
  return t;
}

Rejoin rejoin(const std::string& body) {
  Rejoin r;
  const Parts p = parts(body);
  if (p.size() < 2) return r;
  r.valid = true;
  GMJsonMessageData head(p[0]);
  r.seats = BettingParse::rejoinHeadInto(head, r).number;
  r.currentTurn = head.readDouble();
  r.pot = head.readDouble();
  r.myCards = head.readUTF();
  r.turnMs = head.readInt();
  for (const auto& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    User u;
    u.id = m.readDouble();
    u.name = m.readUTF();
    u.moneyStart = m.readDouble();
    m.readBool();
    u.waiting = m.readBool();
    u.lastAction = m.readInt();
    u.bet = m.readDouble();
    u.cards = m.readUTF();
    u.money = u.moneyStart - u.bet;
    u.owner = r.users.empty();
    u.playing = r.inPlay && !u.waiting;
    if (r.inPlay) u.owner = false;
    r.users.push_back(u);
  }
  return r;
}

Start start(const std::string& body) {
  GMJsonMessageData m(body);
  Start s;
  s.firstId = m.readDouble();
  s.myCards = m.readUTF();
  s.myCardIds = cardIds(s.myCards);
  s.myPoint = m.readInt();
  s.turnMs = m.readInt();
  for (const auto& id : cardIds(m.readUTF())) s.players.push_back(GMJsonMessageData::toDouble(id));
  return s;
}

Bet bet(const std::string& body) {
  GMJsonMessageData m(body);
  Bet b;
  b.userId = m.readDouble();
  b.amount = m.readDouble();
  b.minAmount = m.readDouble();
  b.type = m.readInt();
  b.userTotal = m.readDouble();
  b.pot = m.readDouble();
  b.nextId = m.readDouble();
  b.toMatch = m.readDouble();
  b.roundOfUser = m.readInt();
  return b;
}

Turned turned(const std::string& body) {
  GMJsonMessageData m(body);
  Turned t;
  t.userId = m.readDouble();
  t.cardId = m.readInt();
  t.position = m.readInt();
  return t;
}

Saved saved(const std::string& body) { return BettingParse::moneyBrought(body); }

End end(const std::string& body) {
  End e;
  const Parts p = parts(body);
  if (p.size() < 2) return e;
  e.valid = true;
  GMJsonMessageData head(p[0]);
  e.newOwnerId = head.readDouble();
  e.lastUserId = head.readDouble();
  e.lastAmount = head.readDouble();
  head.readDouble();
  e.lastType = head.readInt();
  e.pot = head.readDouble();
  for (const auto& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    EndRecord r;
    r.userId = m.readDouble();
    r.change = m.readDouble();
    r.money = m.readDouble();
    r.leaves = m.readBool();
    r.outOfMoney = m.readBool();
    r.balance = m.readDouble();
    r.cards = m.readUTF();
    r.point = m.readInt();
    r.bet = m.readDouble();
    if (r.userId > 0) e.records.push_back(r);
  }
  std::stable_sort(e.records.begin(), e.records.end(),
                   [](const EndRecord& a, const EndRecord& b) { return a.point < b.point; });
  return e;
}

}  // namespace GMLiengParse
