#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

class TokenBook;

// Lower-case hex MD5 of a text, as the client hashes passwords.
std::string md5Hex(const std::string& text);

// The two balances of an account: the main currency (Au) and the free one (Xu).
enum class Currency { Main, Free };

struct Mail {
  double id = 0;
  std::string from;     // first field of a list row (not shown by the client)
  std::string title;
  std::string content;  // sent only when the mail is opened
  bool read = false;
  std::string date;     // right-hand field of a list row; the client drops rows without one
};

// One line of an account's money history: what moved one of its balances, and when.
struct HistoryEntry {
  double reference = 0;  // the day (yyyymmdd) followed by the line's four-digit number
  std::string what;
  double amount = 0;     // the change of the balance
  std::string when;      // "dd/mm hh:mm"
};

struct Account {
  double id = 0;
  std::string user;
  std::string password;
  // Set when only the MD5 of the password is known (a password change sends no clear text):
  // then the sign-in compares digests.
  std::string passwordMd5;
  std::string displayName;  // empty for a new account: the client then asks for one
  double money = 0;         // main currency
  double moneyFree = 0;     // free currency
  bool realMoney = true;    // the main currency is the one in use
  std::string avatar = "0";
  bool activated = false;
  std::string phone;
  std::string identityCard;
  std::string device;       // the device it was registered from
  std::vector<Mail> mails;
  // What moved each balance, oldest first (a scenario may start it with "histories").
  std::vector<HistoryEntry> mainHistory, freeHistory;
  // Members of the account's scenario entry that the book does not read itself (rankings,
  // awards, ...), each as its JSON text, for the services that serve them.
  std::map<std::string, std::string> extra;

  bool hasUnreadMail() const;
  double balance(Currency currency) const { return currency == Currency::Main ? money : moneyFree; }
  const std::vector<HistoryEntry>& history(Currency currency) const {
    return currency == Currency::Main ? mainHistory : freeHistory;
  }
};

// The accounts of a scenario, shared by the HTTP service, the game server and the mini-game
// server of one run (whoever composes them owns it). The services run on the host's thread and
// tests read it from their own, so every call takes the lock and hands out copies.
class AccountBook {
 public:
  AccountBook() = default;
  explicit AccountBook(std::vector<Account> accounts);
  AccountBook(const AccountBook&) = delete;
  AccountBook& operator=(const AccountBook&) = delete;

  // The accounts of a whole scenario file: the entries of its top-level "accounts" list and of
  // "http" "accounts", each
  //   {"user": "tester", "password": "matkhau1", "id": 1001, "displayName": "Người chơi",
  //    "money": 1500000, "moneyFree": 250000, "realMoney": true, "avatar": "3", "activated": true,
//    "phone": "0912345678", "identityCard": "012345678",
  //    "mails": [{"id": 1, "from": "admin", "title": "...", "content": "...", "date": "28/12",
  //               "read": false}],
  //    "histories": {"main": [[reference, what, amount, when], ...], "free": [...]},
  //    ...any other member kept in `extra`}
  // with only "user" and "password" required. An entry without an id gets the next free one from
  // 1001 on. Nothing (no error) when the file has no accounts.
  static std::optional<std::vector<Account>> parse(const std::string& scenarioJson, std::string& error);
  static std::shared_ptr<AccountBook> load(const std::string& scenarioJson, std::string& error);

  std::optional<Account> findByName(const std::string& user) const;
  std::optional<Account> findById(double id) const;
  // The holder of a token the sign-in handed out (and still valid for that user).
  std::optional<Account> findByToken(const TokenBook& tokens, const std::string& token) const;
  std::vector<Account> all() const;

  // Adds an account (a registration): false when the user name is taken. An id of 0 takes the
  // next free one. Returns the id given.
  std::optional<double> add(Account account);
  // The user name and password match an account.
  bool checkPassword(const std::string& user, const std::string& password) const;

  // Adds delta to a balance; refuses (nothing changes) an unknown id or a result below zero.
  // Returns the new balance. A move that says what it was is written into the account's history.
  std::optional<double> move(double id, Currency currency, double delta, const std::string& what = {});
  // False for an unknown id, or a name another account already shows (case-insensitive).
  bool setDisplayName(double id, const std::string& name);
  bool displayNameTaken(const std::string& name, double exceptId = 0) const;
  bool setPassword(double id, const std::string& password);
  // Keeps only the digest (lower-case hex MD5) as the password from now on.
  bool setPasswordMd5(double id, const std::string& md5Hex);
  // The lower-case hex MD5 of the account's password.
  std::optional<std::string> passwordMd5(double id) const;
  bool setAvatar(double id, const std::string& avatar);
  bool setActivated(double id, bool activated);
  bool setRealMoney(double id, bool realMoney);

  std::vector<Mail> mails(double id) const;
  std::optional<Mail> mail(double id, double mailId) const;
  // Marks one mail read; false when the account or the mail is unknown.
  bool markRead(double id, double mailId);
  // Appends a mail (an id of 0 takes the next one of that account).
  bool addMail(double id, Mail mail);

  // Any other change, made under the lock; false for an unknown id.
  bool update(double id, const std::function<void(Account&)>& change);

 private:
  Account* byId(double id);
  const Account* byId(double id) const;
  double nextId() const;

  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
};

}  // namespace testserver
