#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "tools/testserver/AccountBook.h"
#include "tools/testserver/FrameServer.h"

namespace testserver {

class TokenBook;

// The game server's account side, answered from the shared book: the socket login ("1000") lets
// in a user name with the token the sign-in issued to it and builds the reply from the account;
// later commands of that link act on that account. Thread-safe.
class AccountDesk {
 public:
  AccountDesk(std::shared_ptr<AccountBook> accounts, std::shared_ptr<TokenBook> tokens);

  // Sets the server's responders for the account commands.
  void attach(FrameServer& game);

  // Told of every successful login before the reply goes out; may change the reply's fields
  // (the table host names the table to rejoin in the 14th and 15th).
  using LoginHook = std::function<void(int link, const Account& account, std::vector<std::string>& fields)>;
  void setLoginHook(LoginHook hook);

  // The account signed in on a link of the attached server.
  std::optional<double> userOn(int link) const;

  std::shared_ptr<AccountBook> accounts() const { return state_->accounts; }

 private:
  struct State {
    std::shared_ptr<AccountBook> accounts;
    std::shared_ptr<TokenBook> tokens;
    mutable std::mutex mutex;
    std::map<int, double> links;  // link -> account id
    LoginHook hook;
  };
  std::shared_ptr<State> state_;
};

// The "1000" reply fields of an account (a successful login, no table to rejoin).
std::vector<std::string> loginFields(const Account& account);

}  // namespace testserver
