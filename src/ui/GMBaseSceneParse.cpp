/*
 * Turns the bodies of server messages into plain structs, and the login reply into the shared
 * player data. Values are read one after another, so the order and type of the reads are the
 * format: leaving one out or swapping two would shift the fields that follow.
 */
#include "ui/GMBaseSceneParse.h"

#include "net/GMJsonMessageData.h"

namespace GMBaseSceneParse {

MoneyType moneyType(const std::string& body) {
  GMJsonMessageData data(body);
  MoneyType out;
  out.userId = data.readDouble();
  out.realMoney = data.readBool();
  return out;
}

Balances balances(const std::string& body) {
  GMJsonMessageData data(body);
  Balances out;
  out.userId = data.readDouble();
  out.main = data.readDouble();
  out.free = data.readDouble();
  return out;
}

SmsPayment smsPayment(const std::string& body) {
  GMJsonMessageData data(body);
  SmsPayment out;
  out.amount = data.readDouble();
  out.kind = data.readInt();
  return out;
}

ServerMessage serverMessage(const std::string& body) {
  GMJsonMessageData data(body);
  ServerMessage out;
  out.kind = data.readInt();
  out.notice = data.readUTF();
  return out;
}

Invitation invitation(const std::string& body) {
  GMJsonMessageData data(body);
  Invitation out;
  out.inviterId = data.readDouble();
  out.tableId = data.readDouble();
  // Read and dropped, like the text after the stake, to bring the reader to the next field that is
  // used.
  data.readInt();
  out.name = data.readUTF();
  out.stake = data.readDouble();
  data.readUTF();
  out.gameId = data.readInt();
  return out;
}

void loginReply(const std::string& body, bool twoCurrencies, GM_ME_Data& me) {
  GMJsonMessageData data(body);
  me.userId = data.readDouble();
  me.money = data.readDouble();
  me.extraNumber = data.readDouble();
  me.extraFlag = data.readBool();
  me.hasNewMail = data.readBool();
  me.extraText1 = data.readUTF();
  me.extraText2 = data.readUTF();
  me.extraFlag2 = data.readBool();
  // Without two currencies these five fields are not read: gameId follows extraFlag2 directly, and
  // me keeps its earlier values for them.
  if (twoCurrencies) {
    me.moneyFree = data.readDouble();
    me.isRealMoney = data.readBool();
    me.displayName = data.readUTF();
    me.avatar = data.readUTF();
    me.isActivated = data.readBool();
  }
  me.gameId = data.readInt();
  me.tableId = data.readDouble();
}

}  // namespace GMBaseSceneParse
