/*
 * Serves a five-reel slot by registering three responders on the game server: one joins and
 * reports the jackpots, one spins, one leaves. A spin checks the request, takes the stake from the
 * account book, draws and evaluates a grid, then books the win. Jackpots, joined players, queued
 * grids and the random generator sit in one State, guarded by its mutex and shared with the
 * responders. Calls to the account book are made outside that lock.
 */
#include "tools/testserver/rounds/FiveReelHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace {

using Reply = std::optional<std::vector<Action>>;

Reply answer(const std::string& cmd, int status, const std::vector<std::string>& fields) {
  Action a;
  a.values.push_back(wire::value(cmd, status, fields));
  return std::vector<Action>{a};
}

// A missing field reads as empty text, which atoi and atof turn into 0.
std::string field(const wire::Message& m, size_t i) { return i < m.fields.size() ? m.fields[i] : ""; }

std::string whole(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

// The selected lines of a request: distinct numbers 1..20, or nothing when the text holds others.
std::optional<std::vector<int>> readLines(const std::string& text) {
  // The set refuses duplicates and sorts: "5,1,20" becomes 1, 5, 20, while "1,1" and "1,x" give
  // nothing. Empty text gives an empty list.
  std::set<int> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string part = text.substr(start, comma - start);
    char* end = nullptr;
    const long n = std::strtol(part.c_str(), &end, 10);
    if (part.empty() || *end != '\0' || n < 1 || n > fivereel::kLines || !lines.insert(static_cast<int>(n)).second)
      return std::nullopt;
    start = comma + 1;
  }
  return std::vector<int>(lines.begin(), lines.end());
}

}  // namespace

FiveReelHost::FiveReelHost(FrameServer& game, AccountDesk& desk, unsigned seed)
    : game_(game), state_(std::make_shared<State>()) {
  state_->random.seed(seed);
  // The responders hold their own reference to the state, so it lives as long as any of them does.
  // The desk is held by plain pointer and must outlive them.
  auto state = state_;
  AccountDesk* book = &desk;

  game.setLinkResponder("2510", [state, book](int link, const wire::Message& m) -> Reply {
    const auto id = book->userOn(link);
    if (!id || std::atof(field(m, 0).c_str()) != *id) return answer("2510", 0, {"Bạn chưa đăng nhập."});
    const auto account = book->accounts()->findById(*id);
    if (!account) return answer("2510", 0, {"Bạn chưa đăng nhập."});
    std::string jackpots;
    {
      std::lock_guard lock(state->mutex);
      for (size_t level = 0; level < 3; ++level) jackpots += (level ? "," : "") + whole(state->jackpots[level]);
      // Joining twice keeps a single entry for the account.
      if (std::find(state->players.begin(), state->players.end(), *id) == state->players.end()) state->players.push_back(*id);
    }
    return answer("2510", 1, {jackpots, field(m, 1), whole(account->money)});
  });

  game.setLinkResponder("2530", [state, book](int link, const wire::Message& m) -> Reply {
    const auto id = book->userOn(link);
    if (!id) return answer("2520", 0, {"Bạn chưa đăng nhập."});
    const int bet = std::atoi(field(m, 0).c_str());
    const bool main = field(m, 1) == "1" || field(m, 1) == "true";
    const int level = std::atoi(field(m, 5).c_str());
    const auto lines = readLines(field(m, 3));
    // The level is range-checked before it indexes kBets. The bet arrives twice, and both texts
    // must be identical.
    if (level < 0 || level > 2 || bet != kBets[level] || field(m, 2) != field(m, 0) || !lines)
      return answer("2520", 0, {"Mức cược không hợp lệ."});
    const Currency currency = main ? Currency::Main : Currency::Free;
    const double stake = static_cast<double>(bet) * static_cast<double>(lines->size());
    // The stake is taken before anything is drawn, so a refused spin uses up no queued grid and
    // feeds no jackpot.
    if (!book->accounts()->move(*id, currency, -stake)) return answer("2520", 0, {"Bạn không đủ tiền để quay."});

    fivereel::Grid grid{};
    fivereel::Outcome outcome;
    {
      std::lock_guard lock(state->mutex);
      // A queued grid is used once, in the order queued, and does not advance the random
      // generator.
      if (!state->queued.empty()) {
        grid = state->queued.front();
        state->queued.pop_front();
      } else {
        std::uniform_int_distribution<int> symbol(1, 7);
        for (int& cell : grid) cell = symbol(state->random);
      }
      // A share of every stake feeds the jackpot of its level; a jackpot starts it again.
      state->jackpots[static_cast<size_t>(level)] += stake / 100;
      outcome = fivereel::evaluate(grid, *lines, bet, state->jackpots[static_cast<size_t>(level)]);
      if (outcome.type == -1) state->jackpots[static_cast<size_t>(level)] = kJackpotBase[level];
    }
    // Called even for a win of 0, because its result supplies the balance for the answer.
    const auto balance = book->accounts()->move(*id, currency, outcome.win);
    return answer("2520", 1, {fivereel::gridText(grid), std::to_string(outcome.type), fivereel::linesText(outcome.lines),
                              whole(outcome.win), whole(balance.value_or(0)), field(m, 4)});
  });

  game.setLinkResponder("2550", [state, book](int link, const wire::Message&) -> Reply {
    if (const auto id = book->userOn(link)) {
      std::lock_guard lock(state->mutex);
      state->players.erase(std::remove(state->players.begin(), state->players.end(), *id), state->players.end());
    }
    return std::vector<Action>{};
  });
}

FiveReelHost::~FiveReelHost() {
  // Clears the same three commands the constructor registered; a command added there must be added
  // here.
  for (const char* cmd : {"2510", "2530", "2550"}) game_.setLinkResponder(cmd, nullptr);
}

void FiveReelHost::queueGrid(const fivereel::Grid& grid) {
  std::lock_guard lock(state_->mutex);
  state_->queued.push_back(grid);
}

double FiveReelHost::jackpot(int level) const {
  std::lock_guard lock(state_->mutex);
  return level >= 0 && level < 3 ? state_->jackpots[static_cast<size_t>(level)] : 0;
}

std::vector<double> FiveReelHost::players() const {
  // The list is copied out under the lock, so the caller can read it while others join and leave.
  std::lock_guard lock(state_->mutex);
  return state_->players;
}

}  // namespace testserver
