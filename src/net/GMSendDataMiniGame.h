#pragma once

#include <string>

#include "core/Singleton.h"
#include "net/GMJsonMessage.h"

// Builds the requests to the mini-game server and sends them on the mini-game connection; lost
// silently while that connection is down.
class GMSendDataMiniGame : public Singleton<GMSendDataMiniGame> {
 public:
  void send(const GMJsonMessage& message);

  void loginWithToken(const std::string& userName, const std::string& token);
  void subcribe(const std::string& game, int room);
  void unSubcribe(const std::string& game, int room);
  void changeRoom(const std::string& game, int roomLeft, int roomEntered);
  void betTaiXuu(double amount, bool mainCurrency, int side, int secondsLeft, double userId, int round);
  void betTaiXiuEvent01(double amount, bool mainCurrency, int side, int secondsLeft, double userId, int round,
                        const std::string& eventId);
  void betBauCua(int a, int b, int c, const std::string& doors);
  void betMiniPoker(int bet, int room, int userId, bool mainCurrency);
  void getPotMiniPoker(int room);
  void startCaoThap(double userId, bool mainCurrency, double stake, int room);
  void nextCaoThap(double userId, int direction);
  void finishCaoThap(double userId, bool mainCurrency);
  // "2016005": the Cao Thap info request (no window sends it).
  void caoThapInfo(double value);

 private:
  friend class Singleton<GMSendDataMiniGame>;
  GMSendDataMiniGame() = default;
};
