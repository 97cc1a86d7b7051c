/*
 * Keeps accounts in a list in memory, at most one per user name, and searches it from the front.
 * Each method holds mutex_ throughout, and lookups hand out copies, so a balance read from one
 * does not follow later moves.
 */
#include "tools/testserver/AccountBook.h"

namespace testserver {

void AccountBook::add(Account account) {
  std::lock_guard lock(mutex_);
  for (auto& a : accounts_)
    if (a.user == account.user) {
      a = std::move(account);
      return;
    }
  accounts_.push_back(std::move(account));
}

std::optional<AccountBook::Account> AccountBook::find(const std::string& user) const {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.user == user) return a;
  return std::nullopt;
}

std::optional<AccountBook::Account> AccountBook::byId(double id) const {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.id == id) return a;
  return std::nullopt;
}

bool AccountBook::move(double id, Currency currency, double delta) {
  std::lock_guard lock(mutex_);
  for (auto& a : accounts_) {
    if (a.id != id) continue;
    double& balance = currency == Currency::Au ? a.au : a.xu;
    // Check and change share one lock, so withdrawals cannot overlap: from 100, a delta of -100
    // leaves 0, while -101 is refused unchanged.
    if (balance + delta < 0) return false;
    balance += delta;
    return true;
  }
  return false;
}

double AccountBook::balance(double id, Currency currency) const {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.id == id) return currency == Currency::Au ? a.au : a.xu;
  return 0;
}

}  // namespace testserver
