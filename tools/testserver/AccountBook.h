#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

// The players' accounts and balances the stand-in servers share: the sign-in service, the game
// server and the mini-game server check and move the same money. Thread-safe.
class AccountBook {
 public:
  enum class Currency { Au, Xu };
  struct Account {
    double id = 0;
    std::string user;
    std::string displayName;
    std::string password;
    double au = 0;
    double xu = 0;
  };

  void add(Account account);
  std::optional<Account> find(const std::string& user) const;
  std::optional<Account> byId(double id) const;
  // Adds delta to the balance; refused (false) for an unknown id or when it would go below 0.
  bool move(double id, Currency currency, double delta);
  double balance(double id, Currency currency) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
};

}  // namespace testserver
