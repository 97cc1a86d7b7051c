#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/accounts/HttpService.h"

namespace testserver {

class RoundHost;

// The mini-game server's sessions: the login "2016008" through the token book (a user name and
// the token the sign-in service issued), which account each link plays for, and the routing of
// the room requests ("2200" subscribe, "2220" unsubscribe, "2210" change room) to the host of
// the game they name. Game hosts add themselves by game name.
class MiniSessions {
 public:
  MiniSessions(FrameServer& server, std::shared_ptr<TokenBook> tokens, std::shared_ptr<AccountBook> accounts);
  // Takes its responders off the server first: none runs on a gone session book.
  ~MiniSessions();
  MiniSessions(const MiniSessions&) = delete;
  MiniSessions& operator=(const MiniSessions&) = delete;

  // The host of the game named in the room requests ("TAI_XUU", "BAU_CUA", ...).
  void addHost(const std::string& game, RoundHost* host);

  FrameServer& server() { return server_; }
  AccountBook& accounts() { return *accounts_; }
  std::optional<Account> accountOn(int link) const;
  // The newest link the account logged in on.
  std::optional<int> linkOf(double accountId) const;

 private:
  std::optional<std::vector<Action>> login(int link, const wire::Message& message);
  std::optional<std::vector<Action>> room(int link, const wire::Message& message);
  RoundHost* hostOf(const std::string& game) const;

  FrameServer& server_;
  std::shared_ptr<TokenBook> tokens_;
  std::shared_ptr<AccountBook> accounts_;
  mutable std::mutex mutex_;
  std::map<int, double> links_;  // link -> account id
  std::map<std::string, RoundHost*> hosts_;
};

}  // namespace testserver
