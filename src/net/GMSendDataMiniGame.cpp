/*
 * Turns each mini-game action into one message: a method builds a GMJsonMessage with its command
 * id, appends its arguments and hands it to send, which passes the text to the mini-game
 * connection. The write calls give values without names, so their order and the type each one
 * picks are the layout of the request. Nothing is kept between calls, and the caller is not told
 * whether a request went out.
 */
#include "net/GMSendDataMiniGame.h"

#include "net/GMCommandID.h"
#include "net/SFSConnectionMiniGame.h"

void GMSendDataMiniGame::send(const GMJsonMessage& message) {
  SFSConnectionMiniGame::getInstance()->sendGMMessage(message.getDataSender("mini"));
}

void GMSendDataMiniGame::loginWithToken(const std::string& userName, const std::string& token) {
  GMJsonMessage m(cmdMiniLogin);
  m.writeUTF(userName);
  m.writeUTF(token);
  send(m);
}

void GMSendDataMiniGame::subcribe(const std::string& game, int room) {
  GMJsonMessage m(cmdMiniSubscribe);
  m.writeUTF(game);
  m.writeInt(room);
  send(m);
}

void GMSendDataMiniGame::unSubcribe(const std::string& game, int room) {
  GMJsonMessage m(cmdMiniUnsubscribe);
  m.writeUTF(game);
  m.writeInt(room);
  send(m);
}

// Both rooms travel in one message, the one left first; the two ints have the same type, so
// swapped arguments would still compile.
void GMSendDataMiniGame::changeRoom(const std::string& game, int roomLeft, int roomEntered) {
  GMJsonMessage m(cmdMiniChangeRoom);
  m.writeUTF(game);
  m.writeInt(roomLeft);
  m.writeInt(roomEntered);
  send(m);
}

namespace {

// Returned unsent so that the event bet can append to it; both bets share these six fields in this
// order.
GMJsonMessage taiXiuBet(double amount, bool mainCurrency, int side, int secondsLeft, double userId, int round) {
  GMJsonMessage m(cmdTaiXiuBet);
  m.writeDouble(amount);
  m.writeBool(mainCurrency);
  m.writeInt(side);
  m.writeInt(secondsLeft);
  m.writeDouble(userId);
  m.writeInt(round);
  return m;
}

}  // namespace

void GMSendDataMiniGame::betTaiXuu(double amount, bool mainCurrency, int side, int secondsLeft, double userId,
                                   int round) {
  send(taiXiuBet(amount, mainCurrency, side, secondsLeft, userId, round));
}

void GMSendDataMiniGame::betTaiXiuEvent01(double amount, bool mainCurrency, int side, int secondsLeft,
                                          double userId, int round, const std::string& eventId) {
  GMJsonMessage m = taiXiuBet(amount, mainCurrency, side, secondsLeft, userId, round);
  // Goes seventh, after the shared fields; the command id is the same as for the plain bet.
  m.writeUTF(eventId);
  send(m);
}

void GMSendDataMiniGame::betBauCua(int a, int b, int c, const std::string& doors) {
  GMJsonMessage m(cmdBauCuaBet);
  m.writeInt(a);
  m.writeInt(b);
  m.writeInt(c);
  m.writeUTF(doors);
  send(m);
}

// The user id is an int here, while the Tai Xiu and Cao Thap requests write it as a double.
void GMSendDataMiniGame::betMiniPoker(int bet, int room, int userId, bool mainCurrency) {
  GMJsonMessage m(cmdMiniPokerSpin);
  m.writeInt(bet);
  m.writeInt(room);
  m.writeInt(userId);
  m.writeBool(mainCurrency);
  send(m);
}

void GMSendDataMiniGame::getPotMiniPoker(int room) {
  GMJsonMessage m(cmdMiniPokerPot);
  m.writeInt(room);
  send(m);
}

void GMSendDataMiniGame::startCaoThap(double userId, bool mainCurrency, double stake, int room) {
  GMJsonMessage m(cmdCaoThapStart);
  m.writeDouble(userId);
  m.writeBool(mainCurrency);
  m.writeDouble(stake);
  m.writeInt(room);
  send(m);
}

// Of the Cao Thap requests only startCaoThap carries the stake and the room; a step names just the
// user and the direction.
void GMSendDataMiniGame::nextCaoThap(double userId, int direction) {
  GMJsonMessage m(cmdCaoThapNext);
  m.writeDouble(userId);
  m.writeInt(direction);
  send(m);
}

void GMSendDataMiniGame::finishCaoThap(double userId, bool mainCurrency) {
  GMJsonMessage m(cmdCaoThapFinish);
  m.writeDouble(userId);
  m.writeBool(mainCurrency);
  send(m);
}

void GMSendDataMiniGame::caoThapInfo(double value) {
  GMJsonMessage m(cmdCaoThapInfo);
  m.writeDouble(value);
  send(m);
}
