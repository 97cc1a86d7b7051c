/*
 * Turns message bodies into plain structs, one field after another. Fields carry no names here, so
 * the order of the read calls is the message format and must not be rearranged. Readers given a
 * body make their own field reader; those given `fields` leave it just past their last field, so
 * the caller can go on with the game's own.
 */
#include "table/GMTableRecords.h"

#include "core/GMConstants.h"

namespace {

// With one currency no field is consumed, so the fields that follow still line up.
bool readCurrency(GMJsonMessageData& fields) { return kEnable2Money ? fields.readBool() : true; }

}  // namespace

GMUserData readSeatRecord(GMJsonMessageData& fields) {
  GMUserData user;
  user.userId = fields.readDouble();
  user.userName = fields.readUTF();
  user.avatar = fields.readUTF();
  user.money = fields.readDouble();
  user.isReady = fields.readBool();
  return user;
}

GMUserData readListedSeatRecord(GMJsonMessageData& fields) {
  // The shared part must be read first, as the two extra fields come after it.
  GMUserData user = readSeatRecord(fields);
  user.isWaiting = fields.readBool();
  user.seatValue = fields.readInt();
  return user;
}

GMForcedOut readForcedOut(const std::string& body) {
  GMJsonMessageData fields(body);
  GMForcedOut out;
  out.userId = fields.readDouble();
  out.name = fields.readUTF();
  out.text = fields.readUTF();
  // Read and dropped to step over the field; without it newOwner would be taken from the wrong
  // one.
  fields.readInt();
  out.newOwner = fields.readDouble();
  return out;
}

GMLeaveNotice readLeaveNotice(const std::string& body) {
  GMJsonMessageData fields(body);
  GMLeaveNotice notice;
  notice.userId = fields.readDouble();
  notice.newOwner = fields.readDouble();
  notice.code = fields.readInt();
  return notice;
}

GMChatLine readChatLine(const std::string& body) {
  GMJsonMessageData fields(body);
  GMChatLine line;
  line.text = fields.readUTF();
  // The unused name is skipped so that the next read reaches the sender's id.
  fields.readUTF();
  line.userId = fields.readDouble();
  return line;
}

GMEnterTable readEnterTable(const std::string& body) {
  GMJsonMessageData fields(body);
  GMEnterTable table;
  table.tableId = fields.readDouble();
  table.bet = fields.readDouble();
  table.money = fields.readDouble();
  table.maxUsers = fields.readInt();
  table.tableNumber = fields.readInt();
  table.mainCurrency = readCurrency(fields);
  return table;
}

GMTableHead readTableHead(GMJsonMessageData& fields) {
  GMTableHead head;
  head.tableId = fields.readDouble();
  head.bet = fields.readDouble();
  head.playing = fields.readBool();
  head.maxUsers = fields.readInt();
  head.text = fields.readUTF();
  head.tableNumber = fields.readInt();
  head.mainCurrency = readCurrency(fields);
  return head;
}

GMRejoinHead readRejoinHead(GMJsonMessageData& fields) {
  GMRejoinHead head;
  // Currency comes first here but last in readTableHead(), so the two heads cannot share a reader.
  head.mainCurrency = readCurrency(fields);
  head.bet = fields.readDouble();
  head.tableNumber = fields.readInt();
  head.playing = fields.readBool();
  return head;
}
