/*
 * Runs a three-reel slot with six room jackpots, three for each currency, through responders that
 * join, spin and leave. A spin parses and checks the request, takes the cost from the account,
 * settles the grid and jackpot under mutex_, then books the win and pushes the new jackpots to the
 * joined links. The account moves and the sends happen outside the lock.
 */
#include "tools/testserver/rounds/SmallSlotHost.h"

#include <algorithm>
#include <cstdlib>

#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace {

constexpr int T = 0, M = 1, B = 2;
constexpr std::array<std::array<int, 3>, 20> kLines = {{
    {T, T, T}, {M, M, M}, {B, B, B}, {T, B, T}, {B, T, B}, {T, M, T}, {T, M, B}, {B, M, T}, {M, B, M}, {M, T, M},
    {B, M, B}, {T, T, M}, {M, M, B}, {M, M, T}, {B, B, M}, {M, T, T}, {B, M, M}, {T, M, M}, {M, B, B}, {T, B, M}}};
// The jackpot each room starts from and returns to once won: 5000 bets.
double seedOf(int room) { return 5000.0 * SmallSlotHost::kBets[room % 3]; }
// A part of every stake feeds the room's jackpot.
constexpr double kFeed = 0.01;

std::string field(const wire::Message& m, size_t i) { return i < m.fields.size() ? m.fields[i] : ""; }

Action reply(const std::string& cmd, int status, const std::vector<std::string>& fields) {
  Action a;
  a.values = {wire::value(cmd, status, fields)};
  return a;
}

}  // namespace

// Does not check its argument: the line must be 1..20, which evaluate makes sure of before
// calling.
std::array<int, 3> SmallSlotHost::payline(int line) { return kLines[static_cast<size_t>(line - 1)]; }

// A line listed twice would be paid twice here, so spin refuses duplicates beforehand.
SmallSlotHost::Win SmallSlotHost::evaluate(const Grid& grid, const std::vector<int>& lines, int bet, double jackpot) {
  Win win;
  for (int line : lines) {
    if (line < 1 || line > 20) continue;
    const auto rows = payline(line);
    int s[3];
    for (int reel = 0; reel < 3; ++reel) s[reel] = grid[static_cast<size_t>(rows[static_cast<size_t>(reel)] * 3 + reel)];
    double times = 0;
    if (s[0] == s[1] && s[1] == s[2]) {
      static constexpr double kThree[7] = {0, 0, 85, 40, 20, 8, 0.8};
      // Three of symbol 1 pay no multiple. The line is recorded as winning and the jackpot is
      // flagged for after the loop.
      if (s[0] == 1) {
        win.lines.push_back(line);
        win.jackpot = true;
        continue;
      }
      if (s[0] >= 2 && s[0] <= 6) times = kThree[s[0]];
    } else if (s[0] == s[1] && s[0] == 5) {
      times = 3;
    } else if (s[0] == s[1] && s[0] == 6) {
      times = 0.4;
    }
    if (times > 0) {
      win.lines.push_back(line);
      win.amount += times * bet;
    }
  }
  // Added once, however many lines hit it, on top of the ordinary wins.
  if (win.jackpot) win.amount += jackpot;
  // The lines come in the order of the request, so they are sorted for the answer.
  std::sort(win.lines.begin(), win.lines.end());
  return win;
}

SmallSlotHost::SmallSlotHost(MiniSessions& sessions, unsigned seed) : sessions_(sessions), random_(seed) {
  // The jackpots are filled before the responders are registered, so no request can meet them
  // unset.
  for (int room = 0; room < 6; ++room) jackpots_[static_cast<size_t>(room)] = seedOf(room);
  FrameServer& server = sessions_.server();
  server.setLinkResponder("2510", [this](int link, const wire::Message&) { return join(link); });
  server.setLinkResponder("2530", [this](int link, const wire::Message& m) { return spin(link, m); });
  server.setLinkResponder("2550", [this](int link, const wire::Message&) -> std::optional<std::vector<Action>> {
    std::lock_guard lock(mutex_);
    joined_.erase(link);
    return std::vector<Action>{};
  });
}

SmallSlotHost::~SmallSlotHost() {
  // The responders capture this object, so they are cleared before its members go.
  FrameServer& server = sessions_.server();
  for (const char* cmd : {"2510", "2530", "2550"}) server.setLinkResponder(cmd, nullptr);
}

void SmallSlotHost::setNextGrid(const Grid& grid) {
  std::lock_guard lock(mutex_);
  // Holds a single grid for the next spin; a second call before that spin replaces the first.
  next_ = grid;
}

double SmallSlotHost::jackpot(int room) const {
  std::lock_guard lock(mutex_);
  return room >= 0 && room < 6 ? jackpots_[static_cast<size_t>(room)] : 0;
}

// Takes no lock itself: callers hold mutex_, as join and pushJackpots do.
std::string SmallSlotHost::jackpotText() const {
  std::string text;
  for (double j : jackpots_) text += (text.empty() ? "" : ",") + wire::number(j);
  return text;
}

std::optional<std::vector<Action>> SmallSlotHost::join(int link) {
  if (!sessions_.accountOn(link)) return std::vector<Action>{reply("2510", 0, {"Bạn chưa đăng nhập."})};
  std::lock_guard lock(mutex_);
  joined_.insert(link);
  return std::vector<Action>{reply("2510", 1, {jackpotText(), "0"})};
}

std::optional<std::vector<Action>> SmallSlotHost::spin(int link, const wire::Message& m) {
  auto account = sessions_.accountOn(link);
  if (!account) return std::vector<Action>{reply("2520", 0, {"Bạn chưa đăng nhập."})};
  const int bet = std::atoi(field(m, 0).c_str());
  const bool main = field(m, 1) == "1" || field(m, 1) == "true";
  const int room = std::atoi(field(m, 5).c_str());
  const int index = static_cast<int>(std::find(std::begin(kBets), std::end(kBets), bet) - std::begin(kBets));
  // An index of 3 means the bet was not found in kBets. Otherwise the second bet belongs to room 1
  // in the main currency and room 4 in the free one.
  if (index == 3 || room != (main ? 0 : 3) + index)
    return std::vector<Action>{reply("2520", 0, {"Mức cược không hợp lệ."})};
  std::vector<int> lines;
  for (size_t at = 0; at < field(m, 3).size();) {
    const size_t comma = field(m, 3).find(',', at);
    const int line = std::atoi(field(m, 3).substr(at, comma - at).c_str());
    // Text that is not a number reads as 0 and is refused with the out-of-range lines. A repeated
    // line is refused too, and no money has moved yet.
    if (line < 1 || line > 20 || std::count(lines.begin(), lines.end(), line))
      return std::vector<Action>{reply("2520", 0, {"Dòng cược không hợp lệ."})};
    lines.push_back(line);
    // Needed to end the loop: npos + 1 wraps to 0 and would start the text again.
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  const Currency currency = main ? Currency::Main : Currency::Free;
  const double cost = static_cast<double>(bet) * static_cast<double>(lines.size());
  if (account->balance(currency) < cost || !sessions_.accounts().move(account->id, currency, -cost))
    return std::vector<Action>{reply("2520", 0, {"Số dư không đủ."})};

  Grid grid;
  Win win;
  {
    // Feeding, evaluating and resetting share one lock, so two spins at once cannot both win the
    // same jackpot. The grid set by setNextGrid is used up here.
    std::lock_guard lock(mutex_);
    if (next_) {
      grid = *next_;
      next_.reset();
    } else {
      std::uniform_int_distribution<int> symbol(1, 6);
      for (int& s : grid) s = symbol(random_);
    }
    double& pot = jackpots_[static_cast<size_t>(room)];
    pot += cost * kFeed;
    win = evaluate(grid, lines, bet, pot);
    if (win.jackpot) pot = seedOf(room);
  }
  // A win returns the new balance from the account book. Without one there is no second move, and
  // the balance is worked out from the account and the cost.
  auto after = win.amount > 0 ? sessions_.accounts().move(account->id, currency, win.amount)
                              : std::optional<double>(account->balance(currency) - cost);
  std::string symbols, shown;
  for (int s : grid) symbols += (symbols.empty() ? "" : ",") + std::to_string(s);
  for (int line : win.lines) shown += (shown.empty() ? "" : ",") + std::to_string(line);
  std::vector<Action> out = {reply("2520", 1, {symbols, win.jackpot ? "-2" : "0", shown.empty() ? "0" : shown,
                                              wire::number(win.amount), wire::number(after.value_or(0)), "0"})};
  // Called with the lock released, because it takes mutex_ itself.
  pushJackpots();
  return out;
}

void SmallSlotHost::pushJackpots() {
  std::set<int> links;
  std::string text;
  {
    std::lock_guard lock(mutex_);
    // The links and text are copied under the lock and sent after it, so a slow send does not hold
    // up other spins.
    links = joined_;
    text = jackpotText();
  }
  for (int link : links) sessions_.server().sendTo(link, {wire::value("2510", 1, {text, "0"})});
}

}  // namespace testserver
