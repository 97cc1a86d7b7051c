#pragma once

// The client's record of the Xoc Dia table it sits at: users with their money, stakes and bought
// amounts, door totals, chip values, pay rates, the host with what he refused or sold this round,
// my last round's bets and the result history. It draws and sends nothing.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "casino/xocdia/User.h"
#include "core/Singleton.h"

namespace xocdia {

// Doors: 0 even, 1 odd, 2 four red, 3 four white, 4 one red, 5 three red.
inline constexpr int kDoorCount = 6;
inline constexpr float kPayRates[kDoorCount] = {2, 2, 15, 15, 3, 3};

// Result codes: 0 two and two, 2 four red, 3 four white, 4 one red, 5 three red.
bool isResultCode(int code);
// Codes 4 and 5 are odd.
bool isOddCode(int code);
// The red discs of a code (4 for a value that is no code).
int redCountOf(int code);
// The code of a round the server reports by its white discs; anything outside 0-4 is four white.
int codeOfWhites(int whites);
// The side of a door (0 even, 1 odd), and the three doors of a side ({0, 2, 3} or {1, 4, 5}).
int sideOfDoor(int door);
std::array<int, 3> doorsOfSide(int side);

class GameLogic : public Singleton<GameLogic> {
 public:
  void init();
  void startNewRound();

  void setChipValues(const int* values);
  double getChipValue(int i) const;
  std::array<int, 5> getChipValues() const { return chips_; }
  void setBetRates(const float* rates);
  float getBetRate(int door) const;
  double getBetMoney(int door) const;
  void updateBetMoneys(const int* totals);
  void setHost(double id) { hostId_ = id; }
  double getHostId() const { return hostId_; }
  void sellBet(int door) { soldDoor_ = door; }
  double getBoughtBet() const { return soldDoor_; }
  bool hasRefusedBet() const;
  void refuseBet(int door);
  static bool isSameType(int a, int b) { return isOddCode(a) == isOddCode(b); }
  std::array<double, kDoorCount> getLastMyBets() const { return lastMyBets_; }
  std::array<double, kDoorCount> getRefusedMyBets() const { return refusedMyBets_; }
  int getNumOfSpamJoin() const { return spamJoin_; }

  bool hasUser(double id) const { return users_.count(id) != 0; }
  std::vector<double> getAllUserIds() const;
  void removeUser(double id) { users_.erase(id); }
  void addUser(const User& user);
  User getUserData(double id) const;
  double getUserMoney(double id) const { return getUserData(id).money; }
  double getUserBetMoney(double id, int door) const;
  double getBoughtMoney(double id) const { return getUserData(id).boughtMoney; }
  std::array<double, kDoorCount> getUserBet(double id) const { return getUserData(id).doorBets; }
  void setUserMoneyUpdated(double id, double money);
  std::map<double, double> getAllUserMoneys() const;
  std::map<double, double> getMoneyInBet(int door) const;

  void bet(int door, double amount, double id);
  void cancelBet(double id, double money);
  void returnBet(double id, int door, double amount);
  void buyBet(double id, double amount);
  // Per user id, the first value is the round's net result as the server computed it.
  void updateUserMoneyByResult(int unused, const std::map<double, std::vector<double>>& results);

  void addResult(int code);
  void addHistory(const std::vector<int>& codes);
  std::vector<int> getHistories() const { return history_; }
  int getRoadColumns() const { return roadColumns_; }

  // The history keeps about what the road shows: sixteen columns.
  static constexpr int kMaxColumns = 16;

 private:
  friend class Singleton<GameLogic>;
  GameLogic() = default;
  User* find(double id);
  void bound();

  int myReturnedDoor_ = -1;
  int roadColumns_ = 0;
  int spamJoin_ = 0;
  double hostId_ = -1;
  double soldDoor_ = -1;
  std::array<int, 5> chips_{};
  std::array<double, kDoorCount> doorTotals_{};
  std::array<double, kDoorCount> lastMyBets_{};
  std::array<double, kDoorCount> refusedMyBets_{};
  std::array<float, kDoorCount> rates_{};
  int32_t lastJoinTime_ = 0;
  bool joinedBefore_ = false;
  std::vector<int> history_;
  std::map<double, User> users_;
};

// Columns the road draws for a list of codes: a new column on a change of side or after six.
int roadColumnsOf(const std::vector<int>& codes);

}  // namespace xocdia
