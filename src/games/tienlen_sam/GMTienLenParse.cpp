/*
 * Reads message bodies into plain records, field by field in the order they arrive. Each read
 * moves the reader forward, so unused fields are read and thrown away; dropping one such read
 * would shift every later value. Lists of players are split into items first and each item gets
 * its own reader, so a short item does not disturb the next one.
 */
#include "games/tienlen_sam/GMTienLenParse.h"

#include "core/GMConstants.h"
#include "net/GMCardList.h"
#include "net/GMJsonMessageData.h"
#include "table/GMTableRecords.h"

namespace GMTienLenParse {

std::vector<GMUserData> users(const std::string& part, bool handInPlay) {
  std::vector<GMUserData> out;
  for (const std::string& item : GMJsonMessageData::split(part, SEPERATOR_ARRAY)) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    GMUserData user = readListedSeatRecord(fields);
    // A waiting user's item carries no card count, so playValue keeps what the seat record gave
    // it.
    if (!user.isWaiting) user.playValue = fields.readInt();
    user.inGame = handInPlay && !user.isWaiting;
    out.push_back(user);
  }
  return out;
}

Rejoin rejoin(GMJsonMessageData& head) {
  Rejoin r;
  r.mainCurrency = head.readBool();
  r.bet = head.readDouble();
  r.tableNumber = head.readInt();
  r.inPlay = head.readBool();
  r.cardsShown = head.readBool();
  head.readInt();
  r.turnId = head.readDouble();
  r.lastPlay = GMCardList::pieces(head.readUTF());
  r.myCards = GMCardList::pieces(head.readUTF());
  r.tableId = head.readDouble();
  head.readDouble();
  r.maxUsers = head.readInt();
  return r;
}

EndHead endHead(GMJsonMessageData& head) {
  EndHead h;
  h.winnerId = head.readDouble();
  h.winType = head.readInt();
  head.readDouble();
  // With a count of 5 the next field is read directly; with 6 one more flag is skipped first, or
  // it would be taken for the last play.
  if (head.readInt() > 5) head.readBool();
  if (h.winType == 0) h.lastPlay = GMCardList::pieces(head.readUTF());
  h.newOwner = head.readDouble();
  return h;
}

Deal deal(const std::string& body) {
  GMJsonMessageData fields(body);
  Deal d;
  d.firstId = fields.readDouble();
  d.myCards = GMCardList::pieces(fields.readUTF());
  d.windowMs = fields.readInt();
  d.playerIds = GMCardList::pieces(fields.readUTF());
  return d;
}

Turn turn(const std::string& body) {
  GMJsonMessageData fields(body);
  Turn t;
  t.actorId = fields.readDouble();
  t.nextId = fields.readDouble();
  t.play = GMCardList::pieces(fields.readUTF());
  fields.readBool();
  t.passed = fields.readBool();
  t.newRound = fields.readBool();
  // The penalty fields come only with a play that beat a special one.
  if (t.play.empty() || fields.size() <= 6) return t;
  // The body holds more than the six fields read above, so loser, winner and amount follow.
  // Anything after those three is left unread.
  t.penalty = true;
  t.loserId = fields.readDouble();
  t.winnerId = fields.readDouble();
  t.amount = fields.readDouble();
  return t;
}

std::vector<GMUserEndGame> endRecords(const std::string& part) {
  std::vector<GMUserEndGame> records;
  for (const std::string& item : GMJsonMessageData::split(part, SEPERATOR_ARRAY)) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    GMUserEndGame record;
    record.userId = fields.readDouble();
    record.moneyChange = fields.readDouble();
    fields.readUTF();
    record.cards = fields.readUTF();
    record.leave = fields.readBool();
    record.notEnoughMoney = fields.readBool();
    records.push_back(record);
  }
  return records;
}

}  // namespace GMTienLenParse
