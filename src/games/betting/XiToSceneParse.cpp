/*
 * Turns the text bodies of table messages into plain records, keeping no state between calls. A
 * body is first split into parts; list parts are split again into entries, and each piece is read
 * field by field through GMJsonMessageData. The reads are sequential, so their order is the
 * message format and moving one shifts every field after it. Messages that need several parts come
 * back with `valid` unset when parts are lacking.
 */
#include "games/betting/XiToSceneParse.h"

#include <algorithm>
#include <cmath>

#include "core/GMConstants.h"
#include "games/betting/PokerSceneParse.h"
#include "net/GMJsonMessageData.h"

namespace XiToSceneParse {

namespace {

using Parts = std::vector<std::string>;

Parts parts(const std::string& body) { return GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0]); }

// An empty part gives no entries, so a list without players adds no records.
Parts entries(const std::string& part) {
  if (part.empty()) return {};
  return GMJsonMessageData::split(part, SEPERATOR_ARRAY[0]);
}

// Whole seconds less a margin, kept between 0 and 600. For 15900 ms and a margin of 2 it gives 15
// - 2 = 13. Infinite or NaN input gives 0, and the cap comes before the cast so the value fits an
// int.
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

// One second tighter than a turn: 10000 ms leaves 7 here and 8 in turnSeconds.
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
  // The second part holds the dealt cards; without it the record goes back before anything is
  // read.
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

// All-in passes through unchanged whatever the total. A call or raise with nothing put in this
// round turns into a check: (0, 0) gives {2, false}. With money in, (1, 500) gives {1, true},
// while a fold (-1, 500) gives {-1, false}.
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
  // Read and dropped, so that the next read lands on the pots.
  head.readDouble();
  e.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserXiToDataEnd r;
    r.userId = m.readDouble();
    r.moneyChange = m.readDouble();
    r.money = m.readDouble();
    r.mustLeave = m.readBool();
    r.leaves = m.readBool();
    r.accountMoney = m.readDouble();
    r.potsWon = m.readUTF();
    r.cards = m.readUTF();
    r.handType = m.readInt();
    e.records.push_back(r);
  }
  return e;
}

TableState tableState(const std::string& body) {
  TableState t;
  const Parts p = parts(body);
  // Three parts are required although only the first two are read below.
  if (p.size() < 3) return t;
  t.valid = true;
  GMJsonMessageData head(p[0]);
  t.tableId = head.readDouble();
  t.bet = head.readDouble();
  t.playing = head.readBool();
  t.number = head.readInt();
  t.text = head.readUTF();
  t.tableNumber = head.readInt();
  // The flag is in the message only when two currencies are enabled; otherwise nothing is read and
  // the main currency is assumed.
  t.mainCurrency = kEnable2Money ? head.readBool() : true;
  t.ownerId = head.readDouble();
  // The pots text is read only during a hand.
  if (t.playing) t.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u;
    u.userId = m.readDouble();
    u.name = m.readUTF();
    u.avatar = m.readUTF();
    u.money = m.readDouble();
    u.ready = m.readBool();
    u.waiting = m.readBool();
    u.number = m.readInt();
    // A waiting player's entry ends before these three fields, so the record keeps its defaults
    // for them.
    if (!u.waiting) {
      u.action = m.readInt();
      u.handBet = m.readDouble();
      u.shownText = m.readUTF();
    }
    // One sign of taking part is enough. A fold is -1 and fails the first test, so a folded player
    // counts through his bet, his shown cards or the running hand.
    u.inHand = u.action > 0 || u.handBet > 0 || !u.shownText.empty() || (t.playing && !u.waiting);
    t.players.push_back(u);
  }
  return t;
}

// Not the layout of tableState: the currency flag comes first, the pots are read whether or not a
// hand runs, and entries carry no avatar but have the action fields for waiting players too.
Rejoin rejoin(const std::string& body) {
  Rejoin r;
  const Parts p = parts(body);
  if (p.size() < 2) return r;
  r.valid = true;
  GMJsonMessageData head(p[0]);
  r.mainCurrency = kEnable2Money ? head.readBool() : true;
  r.bet = head.readDouble();
  r.tableId = head.readDouble();
  r.tableNumber = head.readInt();
  r.number = head.readInt();
  r.playing = head.readBool();
  r.turnId = head.readDouble();
  r.totalPot = head.readDouble();
  r.myCards = head.readUTF();
  r.pots = head.readUTF();
  for (const std::string& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    GMUserPokerData u;
    u.userId = m.readDouble();
    u.name = m.readUTF();
    u.money = m.readDouble();
    u.ready = m.readBool();
    u.waiting = m.readBool();
    u.action = m.readInt();
    u.handBet = m.readDouble();
    u.shownText = m.readUTF();
    u.inHand = r.playing && !u.waiting;
    r.players.push_back(u);
  }
  return r;
}

}  // namespace XiToSceneParse
