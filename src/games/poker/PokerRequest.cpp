/*
 * Writes the fields of a request in a fixed order into a message and passes it to send, which
 * hands it to the shared connection. The order is part of the request: requestBet puts the game id
 * before the table id.
 */
#include "games/poker/PokerRequest.h"

#include "net/GMCommandID.h"
#include "net/GMJsonMessage.h"
#include "net/SFSConnection.h"

void PokerRequest::requestBet(int gameId, double tableId, double amount) {
  GMJsonMessage m(cmdBet);
  m.writeInt(gameId);
  m.writeDouble(tableId);
  m.writeDouble(amount);
  send(std::move(m));
}

void PokerRequest::requestBringMoney(double tableId, double amount) {
  GMJsonMessage m(cmdBringMoney);
  m.writeDouble(tableId);
  m.writeDouble(amount);
  send(std::move(m));
}

void PokerRequest::requestLatBai(double tableId, int card) {
  GMJsonMessage m(cmdLatBai);
  m.writeDouble(tableId);
  m.writeInt(card);
  send(std::move(m));
}

void PokerRequest::send(GMJsonMessage message) {
  SFSConnection::getInstance()->sendGMMessage(message.getDataSender(""));
}
