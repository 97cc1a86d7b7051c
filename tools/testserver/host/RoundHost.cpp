/*
 * Steps one mini-game's rounds through betting, closing and paying, and tells the plugged-in game
 * of each step. The clock drives second(), which calls open(), close() and pay() when their times
 * come; a test may also call them directly. The mutex is recursive because the steps call one
 * another and the game calls back into the host while it is held. Room requests come in from the
 * session book and change the link-to-room map.
 */
#include "tools/testserver/host/RoundHost.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace testserver {

// Nothing is returned in two cases: error stays untouched when the scenario has no rounds for this
// game, and is set when the text or a setting is wrong.
std::optional<RoundSettings> RoundSettings::parse(const std::string& scenarioJson, const std::string& game,
                                                  std::string& error) {
  rapidjson::Document doc;
  doc.Parse(scenarioJson.c_str(), scenarioJson.size());
  if (doc.HasParseError()) {
    error = std::string("scenario is not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError());
    return std::nullopt;
  }
  if (!doc.IsObject() || !doc.HasMember("mini") || !doc["mini"].IsObject()) return std::nullopt;
  const auto& mini = doc["mini"];
  if (!mini.HasMember("rounds") || !mini["rounds"].IsObject()) return std::nullopt;
  const auto& rounds = mini["rounds"];
  if (!rounds.HasMember(game.c_str())) return std::nullopt;
  const auto& r = rounds[game.c_str()];
  if (!r.IsObject()) {
    error = "the rounds of " + game + " must be an object";
    return std::nullopt;
  }
  RoundSettings s;
  // A missing setting keeps its default and passes. One that is present must be an int no smaller
  // than least, or the whole parse fails.
  auto number = [&](const char* name, int& out, int least) {
    if (!r.HasMember(name)) return true;
    if (!r[name].IsInt() || r[name].GetInt() < least) {
      error = std::string("\"") + name + "\" of " + game + " must be a whole number from " + std::to_string(least);
      return false;
    }
    out = r[name].GetInt();
    return true;
  };
  int seed = 1;
  if (!number("betting", s.betting, 1) || !number("closed", s.closed, 1) || !number("payAfter", s.payAfter, 0) ||
      !number("seed", seed, 0) || !number("bots", s.bots, 0) || !number("history", s.history, 0) ||
      !number("firstRound", s.firstRound, 1))
    return std::nullopt;
  s.seed = static_cast<unsigned>(seed);
  // Payment has to fall before the next round opens: closed 5 with payAfter 9 becomes 4, the last
  // second of the phase. With closed 1 it becomes 0, and close() pays at once.
  if (s.payAfter >= s.closed) s.payAfter = s.closed - 1;
  if (r.HasMember("event") && r["event"].IsString()) s.event = r["event"].GetString();
  if (r.HasMember("eventReply") && r["eventReply"].IsString()) s.eventReply = r["eventReply"].GetString();
  if (r.HasMember("live") && r["live"].IsBool()) s.live = r["live"].GetBool();
  return s;
}

RoundHost::RoundHost(MiniSessions& sessions, RoundSettings settings, std::unique_ptr<Game> game)
    : sessions_(sessions), settings_(std::move(settings)), game_(std::move(game)), random_(settings_.seed) {
  {
    std::lock_guard lock(mutex_);
    // open() adds one, so a firstRound of 1000 is set to 999 here and the first round played is
    // 1000.
    round_ = settings_.firstRound - 1;
    game_->started(*this);
    open();
  }
  // Outside the lock: registering waits for the network thread, which may be waiting for it.
  for (const std::string& cmd : game_->commands()) {
    sessions_.server().setLinkResponder(cmd, [this](int link, const wire::Message& message) {
      std::lock_guard inner(mutex_);
      return game_->handle(*this, link, message);
    });
  }
  sessions_.addHost(game_->name(), this);
}

// The clock, the session book and the responders all hold a pointer to this host, so it leaves
// each of them before its members go.
RoundHost::~RoundHost() {
  if (clock_) clock_->forget(clockListener_);
  sessions_.addHost(game_->name(), nullptr);
  for (const std::string& cmd : game_->commands()) sessions_.server().setLinkResponder(cmd, nullptr);
}

void RoundHost::runOn(TestClock& clock) {
  // Leaves the earlier clock first, or a second call would count each second twice.
  if (clock_) clock_->forget(clockListener_);
  clock_ = &clock;
  clockListener_ = clock.listen([this](long) { second(); });
}

void RoundHost::second() {
  std::lock_guard lock(mutex_);
  game_->tick(*this);
  // A phase of 3 seconds takes three calls: the count goes 2, 1, 0, and the call that reaches 0
  // changes the phase instead of calling the game's second().
  --secondsLeft_;
  if (phase_ == Phase::Betting) {
    if (secondsLeft_ <= 0)
      close();
    else
      game_->second(*this);
    return;
  }
  if (secondsLeft_ <= 0) {
    open();
    return;
  }
  game_->second(*this);
  // With closed 15 and payAfter 1 this pays when 14 seconds are left. A payAfter of 0 cannot match
  // after the countdown, so close() handles it.
  if (settings_.closed - secondsLeft_ == settings_.payAfter) pay();
}

void RoundHost::open() {
  std::lock_guard lock(mutex_);
  // A round closed and not yet paid is paid before the next one starts.
  if (!paidRound_) pay();
  ++round_;
  phase_ = Phase::Betting;
  secondsLeft_ = settings_.betting;
  paidRound_ = false;
  game_->opened(*this);
  // Each subscribed link is joined again at every opening. The loop walks a copy, so a game that
  // changes subscriptions from joined() does not invalidate it.
  for (const auto& [link, room] : std::map(rooms_)) game_->joined(*this, link, room);
}

void RoundHost::close(std::vector<int> dice) {
  std::lock_guard lock(mutex_);
  if (phase_ != Phase::Betting) return;
  std::uniform_int_distribution<int> face(1, 6);
  // The throw is cut or padded to the game's size, and any die outside 1 to 6 is rolled from the
  // seed: {6, 9} for three dice keeps the 6 and rolls the other two.
  dice.resize(game_->throwSize(), 0);
  for (int& die : dice)
    if (die < 1 || die > 6) die = face(random_);
  phase_ = Phase::Closed;
  secondsLeft_ = settings_.closed;
  game_->closed(*this, dice);
  if (settings_.payAfter == 0) pay();
}

void RoundHost::pay() {
  std::lock_guard lock(mutex_);
  // A round is paid once, and only after its throw. The flag is set before paid() runs, so a
  // nested call returns here.
  if (paidRound_ || phase_ != Phase::Closed) return;
  paidRound_ = true;
  game_->paid(*this);
}

void RoundHost::subscribe(int link, int room) {
  std::lock_guard lock(mutex_);
  if (room < 0 || room >= game_->rooms()) return;
  // A link holds one room per host, so subscribing again replaces the earlier room.
  rooms_[link] = room;
  game_->joined(*this, link, room);
}

void RoundHost::unsubscribe(int link, int room) {
  std::lock_guard lock(mutex_);
  auto it = rooms_.find(link);
  // Leaving counts only for the room the link is in now; a request naming another room changes
  // nothing.
  if (it != rooms_.end() && it->second == room) rooms_.erase(it);
}

void RoundHost::changeRoom(int link, int from, int to) {
  std::lock_guard lock(mutex_);
  auto it = rooms_.find(link);
  if (it == rooms_.end() || it->second != from || to < 0 || to >= game_->rooms()) return;
  it->second = to;
  game_->joined(*this, link, to);
}

RoundHost::Phase RoundHost::phase() const {
  std::lock_guard lock(mutex_);
  return phase_;
}

int RoundHost::secondsLeft() const {
  std::lock_guard lock(mutex_);
  return secondsLeft_;
}

int RoundHost::round() const {
  std::lock_guard lock(mutex_);
  return round_;
}

std::set<int> RoundHost::subscribers(int room) const {
  std::lock_guard lock(mutex_);
  std::set<int> links;
  for (const auto& [link, r] : rooms_)
    if (r == room) links.insert(link);
  return links;
}

int RoundHost::roomOf(int link) const {
  std::lock_guard lock(mutex_);
  auto it = rooms_.find(link);
  return it == rooms_.end() ? -1 : it->second;
}

void RoundHost::send(int link, const std::string& value) { sessions_.server().sendTo(link, {value}); }

std::string RoundHost::eventFor(double accountId) {
  std::lock_guard lock(mutex_);
  return game_->eventFor(*this, accountId);
}

}  // namespace testserver
