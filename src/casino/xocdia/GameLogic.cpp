/*
 * Keeps the table's books from round to round: a bet moves an amount from a user's money into his
 * stakes and the door total, and a cancel, refusal or return moves it back. Settlement then adds
 * what is still staked and bought to the money, together with the server's net figure.
 * startNewRound must come after settlement, because it zeroes those stakes. A money call with an
 * unknown user or a door out of range changes nothing. The history is kept apart and trimmed to
 * the columns the road can show.
 */
#include "casino/xocdia/GameLogic.h"

#include <algorithm>

#include "casino/common/TableRules.h"
#include "casino/xocdia/Params.h"
#include "core/GMCommon.h"

namespace xocdia {

bool isResultCode(int code) { return code == 0 || (code >= 2 && code <= 5); }

bool isOddCode(int code) { return code == 4 || code == 5; }

int redCountOf(int code) {
  switch (code) {
    case 0: return 2;
    case 2: return 4;
    case 3: return 0;
    case 4: return 1;
    case 5: return 3;
    default: return 4;
  }
}

// Red and white discs add up to four, so 1 white means 3 red and gives code 5, for which
// redCountOf returns 3.
int codeOfWhites(int whites) {
  switch (whites) {
    case 0: return 2;
    case 1: return 5;
    case 2: return 0;
    case 3: return 4;
    default: return 3;
  }
}

int sideOfDoor(int door) { return door == 1 || door == 4 || door == 5 ? 1 : 0; }

std::array<int, 3> doorsOfSide(int side) { return side == 1 ? std::array<int, 3>{1, 4, 5} : std::array<int, 3>{0, 2, 3}; }

int roadColumnsOf(const std::vector<int>& codes) {
  int columns = 0;
  int rows = 0;
  // No side equals -1, so the first code opens a column. Seven even codes take two columns (six
  // and one); the codes 0, 4, 2 take three.
  int lastSide = -1;
  for (int code : codes) {
    const int side = isOddCode(code) ? 1 : 0;
    if (side != lastSide || rows == 6) {
      ++columns;
      rows = 0;
    }
    ++rows;
    lastSide = side;
  }
  return columns;
}

namespace {
bool validDoor(int door) { return door >= 0 && door < kDoorCount; }
}  // namespace

void GameLogic::init() {
  hostId_ = -1;
  soldDoor_ = -1;
  myReturnedDoor_ = -1;
  roadColumns_ = 0;
  chips_ = {};
  doorTotals_ = {};
  lastMyBets_ = {};
  refusedMyBets_ = {};
  rates_ = {};
  users_.clear();
  history_.clear();
  const int32_t now = GMCommon::getInstance()->getCurrentTimeMillisecs();
  // Must run before lastJoinTime_ is overwritten, or the gap would be 0 and a later entry would
  // count as a quick one. The three join fields survive init, because this object is shared by
  // successive tables.
  spamJoin_ = casino::nextSpamJoinCount(spamJoin_, lastJoinTime_, now, joinedBefore_);
  joinedBefore_ = true;
  lastJoinTime_ = now;
}

void GameLogic::startNewRound() {
  soldDoor_ = -1;
  doorTotals_ = {};
  // My last bets repeat what I staked before the host refused or returned anything.
  if (const User* me = find(Params::myUserId)) {
    // A bet of 500 the host refused is 0 in doorBets and 500 in refusedMyBets_; a bet of 500 with
    // 200 returned is 300 here plus 200 from returnedMoney below. Both come out as 500.
    for (int door = 0; door < kDoorCount; ++door) lastMyBets_[door] = me->doorBets[door] + refusedMyBets_[door];
    if (validDoor(myReturnedDoor_)) lastMyBets_[myReturnedDoor_] += me->returnedMoney;
  }
  for (auto& [id, user] : users_) {
    user.totalStake = 0;
    user.boughtMoney = 0;
    user.returnedMoney = 0;
    user.doorBets = {};
  }
  refusedMyBets_ = {};
  myReturnedDoor_ = -1;
}

void GameLogic::setChipValues(const int* values) {
  for (int i = 0; i < 5; ++i) chips_[i] = values[i];
}

double GameLogic::getChipValue(int i) const { return i >= 0 && i < 5 ? chips_[i] : 0; }

void GameLogic::setBetRates(const float* rates) {
  for (int i = 0; i < kDoorCount; ++i) rates_[i] = rates[i];
}

float GameLogic::getBetRate(int door) const { return validDoor(door) ? rates_[door] : 0; }

double GameLogic::getBetMoney(int door) const { return validDoor(door) ? doorTotals_[door] : 0; }

void GameLogic::updateBetMoneys(const int* totals) {
  for (int i = 0; i < kDoorCount; ++i) doorTotals_[i] = totals[i];
}

bool GameLogic::hasRefusedBet() const {
  return std::any_of(refusedMyBets_.begin(), refusedMyBets_.end(), [](double b) { return b > 0; });
}

void GameLogic::refuseBet(int door) {
  if (!validDoor(door)) return;
  doorTotals_[door] = 0;
  for (auto& [id, user] : users_) {
    // Saved before the stake is zeroed below. A second call for the same door in one round would
    // save 0 over it, so GameScene asks hasRefusedBet first.
    if (id == Params::myUserId) refusedMyBets_[door] = user.doorBets[door];
    user.totalStake -= user.doorBets[door];
    user.money += user.doorBets[door];
    user.doorBets[door] = 0;
  }
}

std::vector<double> GameLogic::getAllUserIds() const {
  std::vector<double> ids;
  for (const auto& entry : users_) ids.push_back(entry.first);
  return ids;
}

void GameLogic::addUser(const User& user) {
  User copy = user;
  copy.boughtMoney = 0;
  copy.returnedMoney = 0;
  // emplace leaves an id already recorded untouched, which is why a rejoin removes the user before
  // adding him.
  users_.emplace(copy.id, copy);
}

User GameLogic::getUserData(double id) const {
  const auto it = users_.find(id);
  return it == users_.end() ? User{} : it->second;
}

User* GameLogic::find(double id) {
  const auto it = users_.find(id);
  return it == users_.end() ? nullptr : &it->second;
}

double GameLogic::getUserBetMoney(double id, int door) const {
  return validDoor(door) ? getUserData(id).doorBets[door] : 0;
}

void GameLogic::setUserMoneyUpdated(double id, double money) {
  if (User* user = find(id)) user->money = money;
}

std::map<double, double> GameLogic::getAllUserMoneys() const {
  std::map<double, double> moneys;
  for (const auto& [id, user] : users_) moneys[id] = user.money;
  return moneys;
}

std::map<double, double> GameLogic::getMoneyInBet(int door) const {
  std::map<double, double> bets;
  if (!validDoor(door)) return bets;
  for (const auto& [id, user] : users_)
    if (user.doorBets[door] > 0) bets[id] = user.doorBets[door];
  return bets;
}

void GameLogic::bet(int door, double amount, double id) {
  User* user = find(id);
  if (!user || !validDoor(door)) return;
  doorTotals_[door] += amount;
  user->totalStake += amount;
  user->doorBets[door] += amount;
  user->money = std::max(0.0, user->money - amount);
}

void GameLogic::cancelBet(double id, double money) {
  User* user = find(id);
  if (!user) return;
  for (int door = 0; door < kDoorCount; ++door) {
    doorTotals_[door] = std::max(0.0, doorTotals_[door] - user->doorBets[door]);
    user->doorBets[door] = 0;
  }
  user->totalStake = 0;
  // The argument is the whole new balance, not an amount to add: the caller passes the money plus
  // the total stake.
  user->money = std::max(0.0, money);
}

void GameLogic::returnBet(double id, int door, double amount) {
  User* user = find(id);
  if (!user || !validDoor(door)) return;
  doorTotals_[door] = std::max(0.0, doorTotals_[door] - amount);
  user->doorBets[door] -= amount;
  user->totalStake -= amount;
  user->money += amount;
  if (id == Params::myUserId) {
    // Remembered so that startNewRound can put the returned part back into my last bets.
    myReturnedDoor_ = door;
    user->returnedMoney = amount;
  }
}

void GameLogic::buyBet(double id, double amount) {
  User* user = find(id);
  if (!user) return;
  user->boughtMoney += amount;
  user->money = std::max(0.0, user->money - amount);
}

void GameLogic::updateUserMoneyByResult(int, const std::map<double, std::vector<double>>& results) {
  for (const auto& [id, figures] : results) {
    User* user = find(id);
    if (!user) continue;
    // A user with 1000 who staked 200 stands at 800: a net of 200 gives 800 + 200 + 200 = 1200, a
    // net of -200 leaves 800. The stake stays recorded until startNewRound, so a second call would
    // add it again.
    const double net = figures.empty() ? 0 : figures[0];
    // Stakes and purchases left the money when they were placed: they come back before the net.
    user->money = std::max(0.0, user->money + user->totalStake + user->boughtMoney + net);
  }
}

void GameLogic::addResult(int code) {
  history_.push_back(code);
  bound();
}

void GameLogic::addHistory(const std::vector<int>& codes) {
  // A newcomer has seen at most the round that ended after it joined: that one comes last.
  std::vector<int> list = codes;
  if (history_.size() == 1) list.push_back(history_.front());
  history_ = std::move(list);
  bound();
}

void GameLogic::bound() {
  // Drop whole leading runs of one side while the road would need more columns than it shows;
  // a single run longer than the road loses its oldest columns.
  while (roadColumnsOf(history_) > kMaxColumns) {
    const bool odd = isOddCode(history_.front());
    std::size_t n = 0;
    while (n < history_.size() && isOddCode(history_[n]) == odd) ++n;
    // A single run that needs more than 16 columns holds at least 97 codes, so six can be dropped:
    // 97 codes fill 17 columns, the remaining 91 fill 16.
    if (n == history_.size()) n = 6;
    history_.erase(history_.begin(), history_.begin() + static_cast<long>(n));
  }
  roadColumns_ = roadColumnsOf(history_);
}

}  // namespace xocdia
