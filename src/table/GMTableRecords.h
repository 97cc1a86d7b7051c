#pragma once

// Records the card tables' replies carry, read the same way by every table; what a game adds
// after them it reads itself.

#include <string>

#include "net/GMJsonMessageData.h"
#include "net/GMUserData.h"

// A player: Double id, UTF name, UTF avatar, Double money, Bool ready. The rest of the record
// keeps its defaults.
inline GMUserData readSeatRecord(GMJsonMessageData& fields) {
  GMUserData user;
  user.userId = fields.readDouble();
  user.userName = fields.readUTF();
  user.avatar = fields.readUTF();
  user.money = fields.readDouble();
  user.isReady = fields.readBool();
  return user;
}

// A player as a table lists them (the guest's table data, the rejoin): the player record, then
// Bool waiting and Int seat.
inline GMUserData readListedSeatRecord(GMJsonMessageData& fields) {
  GMUserData user = readSeatRecord(fields);
  user.isWaiting = fields.readBool();
  user.seatValue = fields.readInt();
  return user;
}

// A player put out of the table: Double id, UTF name, UTF text to show, Int (unused), Double new
// owner.
struct GMForcedOut {
  double userId = 0;
  std::string name;
  std::string text;
  double newOwner = 0;
};

inline GMForcedOut readForcedOut(const std::string& body) {
  GMJsonMessageData fields(body);
  GMForcedOut out;
  out.userId = fields.readDouble();
  out.name = fields.readUTF();
  out.text = fields.readUTF();
  fields.readInt();
  out.newOwner = fields.readDouble();
  return out;
}
