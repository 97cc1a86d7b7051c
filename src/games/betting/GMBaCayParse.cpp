/*
 * Turns the message bodies of the three-card table into plain records. A simple body goes straight
 * into one reader; a compound one is cut into parts, list parts into entries, and each entry gets
 * a reader of its own. Fields come out in the order of the read calls, so even an unused field
 * must be read to reach the next. Where a record has a valid flag, it stays false when required
 * parts are absent, and callers must look at it before using the rest.
 */
#include "games/betting/GMBaCayParse.h"

#include "core/GMConstants.h"
#include "games/betting/BettingParse.h"
#include "net/GMJsonMessageData.h"
#include "table/GMTableRecords.h"

namespace GMBaCayParse {

using BettingParse::entries;
using BettingParse::parts;
using BettingParse::Parts;

namespace {

Stake stake(GMJsonMessageData& m) {
  Stake s;
  s.userId = m.readDouble();
  s.amount = m.readDouble();
  return s;
}

// An empty part gives an empty list, since entries returns nothing for it.
std::vector<Stake> stakes(const std::string& part) {
  std::vector<Stake> out;
  for (const auto& entry : entries(part)) {
    GMJsonMessageData m(entry);
    out.push_back(stake(m));
  }
  return out;
}

// The side-bet and bank messages open with an id the table does not read.
GMJsonMessageData pastLeadingId(const std::string& body) {
  // The reader is returned already moved on, so the caller's first read gets the second field.
  GMJsonMessageData m(body);
  m.readDouble();
  return m;
}

}  // namespace

std::string failText(const std::string& body) { return BettingParse::failText(body); }

NewTable newTable(const std::string& body) {
  GMJsonMessageData m(body);
  NewTable t;
  t.tableId = m.readDouble();
  t.tableBet = m.readDouble();
  t.money = m.readDouble();
  // Read only to step over the field; without it tableNumber would take the wrong value.
  m.readInt();
  t.tableNumber = m.readInt();
  t.realMoney = kEnable2Money ? m.readBool() : true;
  return t;
}

GuestTable guestTable(const std::string& body, double meId) {
  GuestTable t;
  Parts p = parts(body);
  // Three parts are required although only the first two are read; a shorter body returns the
  // defaults.
  if (p.size() < 3) return t;
  t.valid = true;
  GMJsonMessageData head(p[0]);
  t.tableId = head.readDouble();
  t.tableBet = head.readDouble();
  t.inPlay = head.readBool();
  head.readInt();
  head.readUTF();
  t.tableNumber = head.readInt();
  t.realMoney = head.readBool();
  for (const auto& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    TableUser u;
    u.id = m.readDouble();
    u.name = m.readUTF();
    // The avatar arrives as a number and is kept as text, so 7 becomes "7".
    u.avatar = std::to_string(m.readInt());
    u.money = m.readDouble();
    m.readBool();
    u.waiting = m.readBool();
    // The list is still empty for the first entry only, so the user sent first becomes the owner.
    u.owner = t.users.empty();
    // The user with meId is never marked as playing here, even when a game is on and he is not
    // waiting.
    u.playing = t.inPlay && u.id != meId && !u.waiting;
    t.users.push_back(u);
  }
  return t;
}

SitDown sitDown(const std::string& body) {
  GMJsonMessageData m(body);
  SitDown s;
  s.id = m.readDouble();
  s.name = m.readUTF();
  s.avatar = std::to_string(m.readInt());
  s.money = m.readDouble();
  return s;
}

Leave leave(const std::string& body) {
  GMJsonMessageData m(body);
  Leave l;
  l.userId = m.readDouble();
  l.newOwnerId = m.readDouble();
  l.kind = m.readInt();
  return l;
}

ForceOut forceOut(const std::string& body) {
  // The card tables' record, under this file's names.
  const GMForcedOut out = readForcedOut(body);
  // The braces fill ForceOut by position, so these values must keep the order of its fields.
  return {out.userId, out.name, out.text, out.newOwner};
}

Chat chat(const std::string& body) {
  GMJsonMessageData m(body);
  Chat c;
  c.text = m.readUTF();
  // Steps over a text that lies between the message and the sender's id.
  m.readUTF();
  c.userId = m.readDouble();
  return c;
}

Start start(const std::string& body) {
  GMJsonMessageData m(body);
  Start s;
  s.betTimeMs = m.readInt();
  s.kept = m.readInt();
  std::string ids = m.readUTF();
  // Empty pieces are dropped, so "12##15#" gives the two players 12 and 15 and no player 0.
  if (!ids.empty())
    for (const auto& id : GMJsonMessageData::split(ids, '#'))
      if (!id.empty()) s.players.push_back(GMJsonMessageData::toDouble(id));
  return s;
}

Bet bet(const std::string& body) {
  GMJsonMessageData m(body);
  Bet b;
  b.amount = m.readDouble();
  b.userId = m.readDouble();
  return b;
}

Deal deal(const std::string& body) {
  Parts p = parts(body);
  Deal d;
  d.myCards = p[0];
  // A body without a second part leaves the stakes empty; the cards are still taken.
  if (p.size() >= 2) d.stakes = stakes(p[1]);
  return d;
}

Turn turn(const std::string& body) {
  GMJsonMessageData m(body);
  Turn t;
  t.userId = m.readDouble();
  t.cards = m.readUTF();
  return t;
}

End end(const std::string& body) {
  End e;
  Parts p = parts(body);
  // The owner and pot winner come from the first part and the results from the second, so both
  // must be there. The notice is optional.
  if (p.size() < 2) return e;
  e.valid = true;
  GMJsonMessageData head(p[0]);
  e.newOwnerId = head.readDouble();
  e.potWinnerId = head.readDouble();
  for (const auto& entry : entries(p[1])) {
    GMJsonMessageData m(entry);
    Result r;
    r.userId = m.readDouble();
    r.change = m.readDouble();
    r.money = m.readDouble();
    r.points = m.readInt();
    r.cards = m.readUTF();
    r.leaves = m.readBool();
    r.outOfMoney = m.readBool();
    e.results.push_back(r);
  }
  if (p.size() >= 3) e.notice = p[2];
  return e;
}

Rejoin rejoin(const std::string& body) {
  Rejoin r;
  Parts p = parts(body);
  if (p.size() < 2) return r;
  r.valid = true;
  GMJsonMessageData head(p[0]);
  // Reads the shared opening fields and leaves the reader just behind them, where dealt and the
  // fields after it follow. This call has to stay ahead of those reads.
  BettingParse::rejoinHeadInto(head, r);
  r.dealt = head.readBool();
  r.remainingMs = head.readInt();
  r.ownerId = head.readDouble();
  r.chickenPot = head.readDouble();
  // Only the first field of this part is used, through a reader that lives for this line.
  r.myChickenStake = GMJsonMessageData(p[1]).readDouble();
  // The later parts are optional, each with its own check: a body of four parts fills keCua and
  // danhBien and leaves offers and users empty.
  if (p.size() > 2) r.keCua = stakes(p[2]);
  if (p.size() > 3) r.danhBien = stakes(p[3]);
  if (p.size() > 4) r.offers = stakes(p[4]);
  if (p.size() > 5) {
    for (const auto& entry : entries(p[5])) {
      GMJsonMessageData m(entry);
      TableUser u;
      u.id = m.readDouble();
      u.name = m.readUTF();
      u.money = m.readDouble();
      u.waiting = m.readBool();
      u.bet = m.readDouble();
      u.cards = m.readUTF();
      u.owner = r.users.empty();
      // Unlike in guestTable, the local player is not left out: anyone not waiting counts as
      // playing while a game is on.
      u.playing = r.inPlay && !u.waiting;
      r.users.push_back(u);
    }
  }
  return r;
}

KeCua keCua(const std::string& body) {
  // The reader needs a name because stake takes it by non-const reference, which a temporary
  // cannot bind to.
  GMJsonMessageData m = pastLeadingId(body);
  return stake(m);
}

DanhBien danhBien(const std::string& body) {
  GMJsonMessageData m = pastLeadingId(body);
  DanhBien d;
  d.fromId = m.readDouble();
  d.toId = m.readDouble();
  d.status = m.readInt();
  d.amount = m.readDouble();
  return d;
}

// Gives the second field of the body, the one right behind the skipped id.
double userOf(const std::string& body) { return pastLeadingId(body).readDouble(); }

BankSale bankSale(const std::string& body) {
  GMJsonMessageData m = pastLeadingId(body);
  BankSale b;
  // Both ids come before both amounts, each pair in the order from, to.
  b.fromId = m.readDouble();
  b.toId = m.readDouble();
  b.fromMoney = m.readDouble();
  b.toMoney = m.readDouble();
  return b;
}

}  // namespace GMBaCayParse
