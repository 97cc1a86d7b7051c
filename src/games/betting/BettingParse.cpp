/*
 * Turns message text into records by reading fields strictly in sequence, so the order of the read
 * calls is the format itself. The readers are passed by reference: after a shared head or result
 * is read, the caller goes on with the next field of the same reader.
 */
#include "games/betting/BettingParse.h"

#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"

namespace BettingParse {

Parts parts(const std::string& body) { return GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY[0]); }

Parts entries(const std::string& part) {
  if (part.empty()) return {};
  return GMJsonMessageData::split(part, SEPERATOR_ARRAY[0]);
}

// Index 0 relies on split giving one empty entry for an empty body.
std::string failText(const std::string& body) { return parts(body)[0]; }

TableHead tableHead(GMJsonMessageData& head) {
  TableHead t;
  t.tableId = head.readDouble();
  t.bet = head.readDouble();
  t.playing = head.readBool();
  t.number = head.readInt();
  t.text = head.readUTF();
  t.tableNumber = head.readInt();
  t.mainCurrency = kEnable2Money ? head.readBool() : true;
  return t;
}

RejoinHead rejoinHead(GMJsonMessageData& head) {
  RejoinHead r;
  // The currency flag is read only when kEnable2Money is set. It comes first here, so reading it
  // when it is not sent would shift every field after it.
  r.mainCurrency = kEnable2Money ? head.readBool() : true;
  r.bet = head.readDouble();
  r.tableId = head.readDouble();
  r.tableNumber = head.readInt();
  r.number = head.readInt();
  r.playing = head.readBool();
  return r;
}

MoneyBrought moneyBrought(const std::string& body) {
  GMJsonMessageData m(body);
  MoneyBrought s;
  s.userId = m.readDouble();
  s.money = m.readDouble();
  return s;
}

GMUserPokerData tableUser(GMJsonMessageData& m) {
  GMUserPokerData u;
  u.userId = m.readDouble();
  u.name = m.readUTF();
  u.avatar = m.readUTF();
  u.money = m.readDouble();
  u.ready = m.readBool();
  u.waiting = m.readBool();
  u.number = m.readInt();
  // For a waiting user the reading stops here, and action and handBet keep their defaults.
  if (!u.waiting) {
    u.action = m.readInt();
    u.handBet = m.readDouble();
  }
  return u;
}

// Unlike tableUser, this record has no avatar or number, and its bet fields are read for waiting
// users too.
GMUserPokerData rejoinUser(GMJsonMessageData& m) {
  GMUserPokerData u;
  u.userId = m.readDouble();
  u.name = m.readUTF();
  u.money = m.readDouble();
  u.ready = m.readBool();
  u.waiting = m.readBool();
  u.action = m.readInt();
  u.handBet = m.readDouble();
  return u;
}

void readResult(GMJsonMessageData& m, GMUserBetDataEnd& r) {
  r.userId = m.readDouble();
  r.moneyChange = m.readDouble();
  r.money = m.readDouble();
  r.mustLeave = m.readBool();
  r.leaves = m.readBool();
  r.accountMoney = m.readDouble();
  r.potsWon = m.readUTF();
}

}  // namespace BettingParse
