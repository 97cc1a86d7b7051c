/*
 * Keeps the table's state in memory and does the arithmetic on cards, bets and history codes.
 * init() resets it on joining; bet() and cancelBet() then change a user's stakes and the door
 * totals together, and startNewRound() clears both for the next round. Results enter the history
 * as one integer each, and the road's column count is worked out again after each change. Calls
 * that name an unknown user change nothing.
 */
#include "casino/baccarat/GameLogic.h"

#include <algorithm>

#include "casino/baccarat/Params.h"
#include "core/GMCommon.h"

namespace baccarat {

// Winner 1 with both pairs gives 1 + 300 + 40 = 341; decodeHistoryCode() takes the same digits
// apart again. A pair of -1 adds nothing.
int historyCode(const RoundResult& r) {
  int code = r.winner;
  if (r.bankerPair > 0) code += 100 * r.bankerPair;
  if (r.playerPair > 0) code += 10 * r.playerPair;
  return code;
}

RoundResult decodeHistoryCode(int code) {
  RoundResult r;
  r.winner = code % 10;
  r.playerPair = code % 100 > 10 ? (code % 100) / 10 : -1;
  r.bankerPair = code >= 101 ? code / 100 : -1;
  return r;
}

bool isHistoryCode(int code) {
  if (code < 0) return false;
  // Splits off the winner digit: 342 leaves 340 and 2, which is valid, while 43 fails on its 3.
  const int pairs = code - code % 10;
  return code % 10 <= 2 && (pairs == 0 || pairs == 40 || pairs == 300 || pairs == 340);
}

bool isValidResult(const RoundResult& r) {
  return r.winner >= 0 && r.winner <= 2 && (r.bankerPair == -1 || r.bankerPair == 3) &&
         (r.playerPair == -1 || r.playerPair == 4);
}

// Ranks 0 to 8 (ace to nine) give 1 to 9, the ten and the pictures 0. Card 21 has rank 8 and so
// counts 9.
int cardPoint(int card) {
  if (card < 0 || card > 51) return 0;
  const int rank = card % 13;
  return rank <= 8 ? rank + 1 : 0;
}

int twoCardScore(int finalScore, int thirdCard) {
  if (thirdCard < 0) return finalScore;
  // The added 10 is needed because the remainder can be negative in C++. A final score of 2 with a
  // third card worth 7 gives -5, then 5; and 5 + 7 = 12 indeed scores 2.
  return ((finalScore - cardPoint(thirdCard)) % 10 + 10) % 10;
}

int roadColumnsOf(const std::vector<int>& codes) {
  int columns = 0;
  int rows = 0;
  // Matches no winner digit, so the first code opens a column.
  int lastType = -1;
  for (int code : codes) {
    const int type = code % 10;
    if (type != lastType || rows == 6) {
      ++columns;
      rows = 0;
    }
    ++rows;
    lastType = type;
  }
  return columns;
}

void GameLogic::init() {
  roadColumns_ = 0;
  chips_ = {};
  doorTotals_ = {};
  lastMyBets_ = {};
  users_.clear();
  history_.clear();
  const int32_t now = GMCommon::getInstance()->getCurrentTimeMillisecs();
  // Unsigned subtraction gives the right distance even when the 32-bit clock wraps. A join within
  // 4999 ms of the previous one raises the count; a longer gap sets it back to 0.
  const uint32_t since = static_cast<uint32_t>(now) - static_cast<uint32_t>(lastJoinTime_);
  spamJoin_ = (!joinedBefore_ || since > 4999) ? 0 : spamJoin_ + 1;
  joinedBefore_ = true;
  lastJoinTime_ = now;
}

void GameLogic::startNewRound() {
  doorTotals_ = {};
  for (auto& [id, user] : users_) {
    // Must be copied before the bets are zeroed below. A round without bets of mine stores zeros.
    if (id == Params::lMyId) lastMyBets_ = user.doorBets;
    user.roundStake = 0;
    user.doorBets = {};
  }
}

void GameLogic::setChipValues(const int* values) {
  for (int i = 0; i < 5; ++i) chips_[i] = values[i];
}

int GameLogic::getChipValue(int i) const { return i >= 0 && i < 5 ? chips_[i] : 0; }

void GameLogic::setBetMoneys(const double* totals) {
  for (int i = 0; i < kDoorCount; ++i) doorTotals_[i] = totals[i];
}

double GameLogic::getBetMoney(int door) const {
  return door >= 0 && door < kDoorCount ? doorTotals_[door] : 0;
}

std::vector<double> GameLogic::getAllUserIds() const {
  std::vector<double> ids;
  for (const auto& entry : users_) ids.push_back(entry.first);
  return ids;
}

User GameLogic::getUser(double id) const {
  const auto it = users_.find(id);
  return it == users_.end() ? User{} : it->second;
}

User* GameLogic::find(double id) {
  const auto it = users_.find(id);
  return it == users_.end() ? nullptr : &it->second;
}

// An id already present keeps its old record, as emplace does not overwrite.
void GameLogic::addUser(const User& user) { users_.emplace(user.id, user); }

void GameLogic::removeUser(double id) { users_.erase(id); }

void GameLogic::bet(int door, double amount, double id) {
  User* user = find(id);
  if (!user || door < 0 || door >= kDoorCount) return;
  doorTotals_[door] += amount;
  user->money = std::max(0.0, user->money - amount);
  user->roundStake += amount;
  user->doorBets[door] += amount;
}

// The money passed in is the user's new balance, not an amount to add back.
void GameLogic::cancelBet(double id, double money) {
  User* user = find(id);
  if (!user) return;
  for (int door = 0; door < kDoorCount; ++door) {
    doorTotals_[door] -= user->doorBets[door];
    user->doorBets[door] = 0;
  }
  user->roundStake = 0;
  user->money = std::max(0.0, money);
}

void GameLogic::setUserMoneyUpdated(double id, double money) {
  if (User* user = find(id)) user->money = money;
}

void GameLogic::setUserMoneyBeforeResult(double id, double net) {
  if (User* user = find(id)) user->money -= net;
}

void GameLogic::setUserMoneyByResult(double id, double net) {
  // The stake was taken off in bet(), so it is added back with the net. From 1000 with 100 staked,
  // 900 + 100 + 100 = 1100 on a win of 100, and 900 + 100 - 100 = 900 on a loss.
  if (User* user = find(id)) user->money = std::max(0.0, user->money + user->roundStake + net);
}

void GameLogic::addResult(const RoundResult& result) {
  history_.push_back(historyCode(result));
  // Keep about what the road can show: drop whole leading columns, never a part of one.
  while (roadColumnsOf(history_) > kMaxColumns) {
    // A column is at most six codes with the same winner. If the history starts with eight equal
    // winners, six go and two remain as the new first column.
    const int type = history_.front() % 10;
    std::size_t n = 0;
    while (n < history_.size() && n < 6 && history_[n] % 10 == type) ++n;
    history_.erase(history_.begin(), history_.begin() + static_cast<long>(n));
  }
  roadColumns_ = roadColumnsOf(history_);
}

// Replaces the history rather than adding to it, and does not trim; the next addResult() does
// that.
void GameLogic::addHistory(const std::vector<int>& codes) {
  history_ = codes;
  roadColumns_ = roadColumnsOf(history_);
}

}  // namespace baccarat
