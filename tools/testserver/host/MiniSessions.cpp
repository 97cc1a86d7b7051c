/*
 * Opens mini-game sessions on a frame server and passes room requests to the round host of the
 * game they name. A login that passes the token check ties its link to an account id; room
 * requests are served only on links tied this way, and accountOn and linkOf read the same map.
 * Responders run on the network thread while other threads may call in, so one mutex guards the
 * link and host maps. It is released before any call into a host or the account book.
 */
#include "tools/testserver/host/MiniSessions.h"

#include "tools/testserver/host/RoundHost.h"

namespace testserver {

namespace {
constexpr char kLogin[] = "2016008";
constexpr char kSubscribe[] = "2200";
constexpr char kUnsubscribe[] = "2220";
constexpr char kChangeRoom[] = "2210";

// A missing field reads as -1, which no host accepts as a room; text that is not a number reads as
// 0 through atoi.
int number(const std::vector<std::string>& fields, size_t at) {
  return at < fields.size() ? std::atoi(fields[at].c_str()) : -1;
}
}  // namespace

MiniSessions::MiniSessions(FrameServer& server, std::shared_ptr<TokenBook> tokens,
                           std::shared_ptr<AccountBook> accounts)
    : server_(server), tokens_(std::move(tokens)), accounts_(std::move(accounts)) {
  server_.setLinkResponder(kLogin, [this](int link, const wire::Message& m) { return login(link, m); });
  for (const char* cmd : {kSubscribe, kUnsubscribe, kChangeRoom})
    server_.setLinkResponder(cmd, [this](int link, const wire::Message& m) { return room(link, m); });
}

MiniSessions::~MiniSessions() {
  for (const char* cmd : {kLogin, kSubscribe, kUnsubscribe, kChangeRoom}) server_.setLinkResponder(cmd, nullptr);
}

void MiniSessions::addHost(const std::string& game, RoundHost* host) {
  std::lock_guard lock(mutex_);
  if (host)
    hosts_[game] = host;
  else
    hosts_.erase(game);
}

RoundHost* MiniSessions::hostOf(const std::string& game) const {
  std::lock_guard lock(mutex_);
  auto it = hosts_.find(game);
  return it == hosts_.end() ? nullptr : it->second;
}

std::optional<Account> MiniSessions::accountOn(int link) const {
  double id;
  {
    std::lock_guard lock(mutex_);
    auto it = links_.find(link);
    if (it == links_.end()) return std::nullopt;
    id = it->second;
  }
  return accounts_->findById(id);
}

std::optional<int> MiniSessions::linkOf(double accountId) const {
  std::lock_guard lock(mutex_);
  std::optional<int> newest;
  // The map runs in rising link number, so the last match is the newest: an account on links 2 and
  // 5 gives 5.
  for (const auto& [link, id] : links_)
    if (id == accountId) newest = link;
  return newest;
}

std::optional<std::vector<Action>> MiniSessions::login(int link, const wire::Message& message) {
  const std::string user = message.fields.size() > 0 ? message.fields[0] : "";
  const std::string token = message.fields.size() > 1 ? message.fields[1] : "";
  auto account = accounts_->findByName(user);
  Action reply;
  // Only a token the sign-in service issued to that user opens a session.
  if (!account || !tokens_ || !tokens_->valid(user, token)) {
    reply.values = {wire::value(kLogin, 0, {"Phiên đăng nhập không hợp lệ"})};
    return std::vector{reply};
  }
  // The hosts are copied out so that eventFor runs without this mutex. It takes the host's lock,
  // and a game already holding that lock may call accountOn, so nesting the two here could
  // deadlock.
  std::vector<RoundHost*> hosts;
  {
    std::lock_guard lock(mutex_);
    links_[link] = account->id;
    for (const auto& [name, host] : hosts_) hosts.push_back(host);
  }
  std::string event;
  for (RoundHost* host : hosts) {
    // The reply carries one event, so the first host by game name that has one wins.
    event = host->eventFor(account->id);
    if (!event.empty()) break;
  }
  // Nothing to add to the balances at login: the game server reports them.
  reply.values = {wire::value(kLogin, 1, {"0", "0", event})};
  return std::vector{reply};
}

std::optional<std::vector<Action>> MiniSessions::room(int link, const wire::Message& message) {
  // Rooms are for sessions only.
  {
    std::lock_guard lock(mutex_);
    // An empty list means handled with no reply. The nullopt below, for a game without a host,
    // lets the scenario answer instead.
    if (!links_.count(link)) return std::vector<Action>{};
  }
  RoundHost* host = hostOf(message.fields.empty() ? "" : message.fields[0]);
  if (!host) return std::nullopt;
  if (message.cmd == kSubscribe)
    host->subscribe(link, number(message.fields, 1));
  else if (message.cmd == kUnsubscribe)
    host->unsubscribe(link, number(message.fields, 1));
  else
    host->changeRoom(link, number(message.fields, 1), number(message.fields, 2));
  return std::vector<Action>{};
}

}  // namespace testserver
