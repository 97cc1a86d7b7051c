#pragma once

// Rules shared by the door-betting tables (Baccarat, Xoc Dia): the chip set of a table bet, how an
// amount breaks into chips, the history text two clients trade, the door-limit notice. Pure.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace casino {

// The five chip values of a table whose base stake is `tableBet`. A bet below 1 (or one whose
// leading digits give a step below 1) yields zero chips; callers must treat a zero chip as none.
std::array<int, 5> chipValuesForBet(double tableBet);
// The largest table bet whose chips (up to 50 times a step of half the bet) fit an int; above it,
// and for no number, the chips are all zero.
inline constexpr double kMaxTableBet = 80'000'000;

// Chip types (indexes into `chips`), largest first, that make up `amount`: at most five are
// listed, further largest chips are taken off unlisted. A remainder below the smallest chip still
// gives one chip of type 0. Stops at once on a chip worth 0 or less, so a broken chip set cannot
// loop.
std::vector<int> chipTypesByMoney(double amount, const std::array<int, 5>& chips);

// "c1,c2,...,-1": each code followed by ",", then the end mark; an empty list gives "-1".
std::string historyText(const std::vector<int>& codes);

// The codes of a received history text, oldest first: split at ",", the last piece (the end mark)
// dropped, each other piece read as an int and kept when `valid` accepts it; at most the newest
// `maxCodes` are kept.
std::vector<int> parseHistoryText(const std::string& text, const std::function<bool(int)>& valid,
                                  std::size_t maxCodes);

// The door-limit notice: `text` with its first "%s" replaced by `limit`. The text comes from the
// language table and is never used as a printf format.
std::string noMoreBetText(const std::string& text, const std::string& limit);

}  // namespace casino

namespace casino {

// The spam-join count after a table entry at `now` (32-bit wall-clock milliseconds): an entry
// less than 5 s after the last one adds one, any other (or the first) starts again at 0. The
// difference is taken unsigned, so a clock that wrapped between two entries cannot overflow.
int nextSpamJoinCount(int count, int32_t lastJoin, int32_t now, bool joinedBefore);

// Why a bet is refused, or Ok.
enum class BetCheck { Ok, NotEnoughMoney, DoorLimit };

// A bet of `amount` on `door` by `me`: refused when it is more than his money, then when it
// takes his stake on the door past `doorLimit`; a door out of range has no limit.
template <class User>
BetCheck checkDoorBet(const User& me, int door, double amount, double doorLimit) {
  if (me.money < amount) return BetCheck::NotEnoughMoney;
  if (door >= 0 && door < static_cast<int>(me.doorBets.size()) && me.doorBets[door] > doorLimit - amount)
    return BetCheck::DoorLimit;
  return BetCheck::Ok;
}

// The name a table shows for a user: a name of five characters or fewer (counted in characters,
// not bytes: "Tuấn" is four) reads as "zv" and the id, for a real id.
std::string tableName(double id, const std::string& name);

// A stake the server relays: only a positive finite amount moves money.
inline bool isStake(double amount) { return amount > 0 && amount <= std::numeric_limits<double>::max(); }

// Bet again: the doors (in order) and amounts to send, `factor` times last round's bets while
// `money` lasts, and the doors whose amount `check` refused (a refusal's notice is the caller's).
struct BetAgainPlan {
  std::vector<std::pair<int, double>> bets;
  std::vector<std::pair<int, BetCheck>> refused;
};
template <std::size_t N, class Check>
BetAgainPlan planBetAgain(double money, const std::array<double, N>& lastBets, double factor, std::size_t doors,
                          Check check) {
  BetAgainPlan plan;
  for (std::size_t door = 0; door < doors && door < N; ++door) {
    const double amount = lastBets[door] * factor;
    if (!(amount > 0) || amount > money) continue;
    const BetCheck verdict = check(static_cast<int>(door), amount);
    if (verdict != BetCheck::Ok) {
      plan.refused.emplace_back(static_cast<int>(door), verdict);
      continue;
    }
    plan.bets.emplace_back(static_cast<int>(door), amount);
    money -= amount;
  }
  return plan;
}

// Chip types, largest first, that make up `amount` when only the largest chip is capped: at most
// five chips of type 4 are listed (further ones are taken off unlisted), smaller chips as many as
// needed. A remainder below the smallest chip still gives one chip of type 0; a chip worth 0 or
// less ends the list.
std::vector<int> chipTypesCappingLargest(double amount, const std::array<int, 5>& chips);

}  // namespace casino
