#pragma once

// The client's record of the Baccarat table it sits at: users with their money and stakes, door
// totals, chip values, my last round's bets, the result history. It draws and sends nothing.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "casino/baccarat/User.h"
#include "core/Singleton.h"

namespace baccarat {

// Doors: 0 banker, 1 player, 2 tie, 3 banker pair, 4 player pair.
inline constexpr int kDoorCount = 5;

// A round result: banker-pair value (3 or -1), player-pair value (4 or -1), winning door (0-2).
struct RoundResult {
  int bankerPair = -1;
  int playerPair = -1;
  int winner = 0;
};

// History codes: winner + 100 x banker pair + 10 x player pair (pairs counted when above 0).
int historyCode(const RoundResult& result);
RoundResult decodeHistoryCode(int code);
// Whether a code is one a round can give (0-2, 40-42, 300-302, 340-342).
bool isHistoryCode(int code);
// Whether a received result is one of the three-value forms above.
bool isValidResult(const RoundResult& result);

// Cards travel as 0-51 (-1 for none): rank = card mod 13, ace first.
int cardPoint(int card);
// The score of the first two cards, from the final score and the third card (-1 for none).
int twoCardScore(int finalScore, int thirdCard);

class GameLogic : public Singleton<GameLogic> {
 public:
  void init();
  void startNewRound();

  void setChipValues(const int* values);
  int getChipValue(int i) const;
  const std::array<int, 5>& getChipValues() const { return chips_; }
  void setBetMoneys(const double* totals);
  double getBetMoney(int door) const;
  std::array<double, 5> getLastMyBets() const { return lastMyBets_; }
  int getNumOfSpamJoin() const { return spamJoin_; }

  bool hasUser(double id) const { return users_.count(id) != 0; }
  std::vector<double> getAllUserIds() const;
  User getUser(double id) const;
  void addUser(const User& user);
  void removeUser(double id);

  void bet(int door, double amount, double id);
  void cancelBet(double id, double money);
  void setUserMoneyUpdated(double id, double money);
  void setUserMoneyBeforeResult(double id, double net);
  void setUserMoneyByResult(double id, double net);

  void addResult(const RoundResult& result);
  void addHistory(const std::vector<int>& codes);
  std::vector<int> getHistories() const { return history_; }
  int getRoadColumns() const { return roadColumns_; }

  // The history keeps at most this many road columns (the road shows twenty).
  static constexpr int kMaxColumns = 21;

 private:
  friend class Singleton<GameLogic>;
  GameLogic() = default;
  User* find(double id);

  int spamJoin_ = 0;
  int roadColumns_ = 0;
  std::array<int, 5> chips_{};
  std::array<double, 5> doorTotals_{};
  std::array<double, 5> lastMyBets_{};
  int32_t lastJoinTime_ = 0;
  bool joinedBefore_ = false;
  std::vector<int> history_;
  std::map<double, User> users_;
};

// Columns the road draws for a list of codes: a new column on a change of winning door or after
// six marks.
int roadColumnsOf(const std::vector<int>& codes);

}  // namespace baccarat
