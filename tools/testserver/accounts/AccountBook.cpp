/*
 * Reads accounts from a scenario's JSON and keeps them in one mutex-guarded vector for the servers
 * to query and change. parse checks the lists through readList, readAccount and readMail and stops
 * at the first error; load puts the result into a book, whose constructor passes each account to
 * add for its id. Lookups return copies, and the set methods go through update, which finds the
 * account and runs a change under the lock. The private byId and nextId do no locking, so their
 * callers must already hold the mutex.
 */
#include "tools/testserver/accounts/AccountBook.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <set>
#include <utility>

#include "tools/testserver/accounts/HttpService.h"

namespace testserver {

namespace {

using Value = rapidjson::Value;

constexpr double kFirstId = 1001;

std::string str(const Value& object, const char* name, const std::string& fallback = {}) {
  if (!object.HasMember(name)) return fallback;
  const Value& v = object[name];
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsInt64()) return std::to_string(v.GetInt64());
  return fallback;
}

double number(const Value& object, const char* name, double fallback = 0) {
  if (!object.HasMember(name) || !object[name].IsNumber()) return fallback;
  return object[name].GetDouble();
}

bool flag(const Value& object, const char* name, bool fallback) {
  if (!object.HasMember(name)) return fallback;
  const Value& v = object[name];
  if (v.IsBool()) return v.GetBool();
  if (v.IsNumber()) return v.GetDouble() != 0;
  return fallback;
}

std::string jsonText(const Value& v) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  v.Accept(writer);
  return buffer.GetString();
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A value that is not an object is the one failure; missing members take defaults. A mail without
// an id leaves with 0, which readAccount replaces.
bool readMail(const Value& v, Mail& mail, std::string& error) {
  if (!v.IsObject()) {
    error = "a mail must be an object";
    return false;
  }
  mail.id = number(v, "id");
  mail.from = str(v, "from");
  mail.title = str(v, "title");
  mail.content = str(v, "content");
  mail.date = str(v, "date");
  mail.read = flag(v, "read", false);
  return true;
}

// A scenario's history lines: [reference, what, amount, when]; lines of another shape are skipped.
void readHistory(const Value& v, std::vector<HistoryEntry>& out) {
  if (!v.IsArray()) return;
  for (const auto& line : v.GetArray()) {
    if (!line.IsArray() || line.Size() != 4 || !line[0].IsNumber() || !line[2].IsNumber()) continue;
    HistoryEntry e;
    e.reference = line[0].GetDouble();
    e.what = line[1].IsString() ? line[1].GetString() : "";
    e.amount = line[2].GetDouble();
    e.when = line[3].IsString() ? line[3].GetString() : "";
    out.push_back(std::move(e));
  }
}

// "dd/mm hh:mm" and the day as yyyymmdd, in local time.
std::pair<std::string, double> today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[32];
  std::strftime(when, sizeof when, "%d/%m %H:%M", &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets: tm_year 100, tm_mon 2 and
  // tm_mday 5 give 20000305.
  return {when, (local.tm_year + 1900) * 10000.0 + (local.tm_mon + 1) * 100.0 + local.tm_mday};
}

bool readAccount(const Value& v, Account& a, std::string& error) {
  if (!v.IsObject() || !v.HasMember("user") || !v["user"].IsString() || !v.HasMember("password") ||
      !v["password"].IsString()) {
    error = "an account needs \"user\" and \"password\" texts";
    return false;
  }
  // A member read below must be listed here too, or it would also end up in extra as raw JSON.
  static const std::set<std::string> known = {"user",      "password", "id",     "displayName", "money",
                                              "moneyFree", "realMoney", "avatar", "activated",   "mails", "phone", "identityCard",
                                              "histories"};
  a.user = str(v, "user");
  a.password = str(v, "password");
  a.id = number(v, "id");
  a.displayName = str(v, "displayName");
  a.money = number(v, "money");
  a.moneyFree = number(v, "moneyFree");
  a.realMoney = flag(v, "realMoney", true);
  a.avatar = str(v, "avatar", "0");
  a.activated = flag(v, "activated", false);
  a.phone = str(v, "phone");
  a.identityCard = str(v, "identityCard");
  if (a.money < 0 || a.moneyFree < 0) {
    error = a.user + ": a balance cannot be below zero";
    return false;
  }
  if (v.HasMember("mails")) {
    if (!v["mails"].IsArray()) {
      error = a.user + ": \"mails\" must be a list";
      return false;
    }
    for (const auto& m : v["mails"].GetArray()) {
      Mail mail;
      if (!readMail(m, mail, error)) return false;
      // Numbered by position: the third mail of an account gets 3 when it names no id.
      if (mail.id == 0) mail.id = static_cast<double>(a.mails.size() + 1);
      a.mails.push_back(std::move(mail));
    }
  }
  if (v.HasMember("histories") && v["histories"].IsObject()) {
    const Value& h = v["histories"];
    if (h.HasMember("main")) readHistory(h["main"], a.mainHistory);
    if (h.HasMember("free")) readHistory(h["free"], a.freeHistory);
  }
  for (const auto& m : v.GetObject()) {
    const std::string name(m.name.GetString(), m.name.GetStringLength());
    if (!known.count(name)) a.extra[name] = jsonText(m.value);
  }
  return true;
}

// On failure out keeps the entries read so far; parse then returns nullopt and drops them.
bool readList(const Value& list, std::vector<Account>& out, std::string& error) {
  if (!list.IsArray()) {
    error = "\"accounts\" must be a list";
    return false;
  }
  for (const auto& item : list.GetArray()) {
    Account a;
    if (!readAccount(item, a, error)) return false;
    out.push_back(std::move(a));
  }
  return true;
}

}  // namespace

// MD5 gives 16 bytes and so 32 digits, the high half of each byte first: the byte 0xa5 becomes
// "a5".
std::string md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

namespace {
// A stored digest takes precedence over the clear text, which setPasswordMd5 leaves empty.
bool passwordMatches(const Account& a, const std::string& password) {
  return a.passwordMd5.empty() ? a.password == password : a.passwordMd5 == md5Hex(password);
}
}  // namespace

bool Account::hasUnreadMail() const {
  return std::any_of(mails.begin(), mails.end(), [](const Mail& m) { return !m.read; });
}

// add turns down a user name already present, so of two entries with one name the first stays.
AccountBook::AccountBook(std::vector<Account> accounts) {
  for (auto& a : accounts) add(std::move(a));
}

// Joins both lists, the "http" accounts first, and checks user names across the two, since add
// would drop a repeat without an error. Names are compared exactly, so "An" and "an" may coexist.
// With neither list present the result is an empty vector, not nullopt.
std::optional<std::vector<Account>> AccountBook::parse(const std::string& json, std::string& error) {
  rapidjson::Document d;
  d.Parse(json.data(), json.size());
  if (d.HasParseError() || !d.IsObject()) {
    error = "the scenario is not a JSON object";
    return std::nullopt;
  }
  std::vector<Account> out;
  if (d.HasMember("http") && d["http"].IsObject() && d["http"].HasMember("accounts") &&
      !readList(d["http"]["accounts"], out, error))
    return std::nullopt;
  if (d.HasMember("accounts") && !readList(d["accounts"], out, error)) return std::nullopt;
  std::set<std::string> names;
  for (const auto& a : out)
    if (!names.insert(a.user).second) {
      error = "account " + a.user + " is listed twice";
      return std::nullopt;
    }
  return out;
}

std::shared_ptr<AccountBook> AccountBook::load(const std::string& json, std::string& error) {
  auto accounts = parse(json, error);
  if (!accounts) return nullptr;
  return std::make_shared<AccountBook>(std::move(*accounts));
}

// The pointer goes into accounts_ and can dangle once add makes the vector grow, so it must not
// outlive the caller's lock.
Account* AccountBook::byId(double id) {
  for (auto& a : accounts_)
    if (a.id == id) return &a;
  return nullptr;
}

const Account* AccountBook::byId(double id) const {
  for (const auto& a : accounts_)
    if (a.id == id) return &a;
  return nullptr;
}

// One above the highest id, but at least kFirstId: ids 5 and 1004 give 1005, and 5 alone gives
// 1001.
double AccountBook::nextId() const {
  double id = kFirstId;
  for (const auto& a : accounts_) id = std::max(id, a.id + 1);
  return id;
}

std::optional<Account> AccountBook::findByName(const std::string& user) const {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.user == user) return a;
  return std::nullopt;
}

std::optional<Account> AccountBook::findById(double id) const {
  std::lock_guard lock(mutex_);
  if (const Account* a = byId(id)) return *a;
  return std::nullopt;
}

// The token is resolved before findByName takes the lock, so the book's mutex is not held during
// the call into TokenBook.
std::optional<Account> AccountBook::findByToken(const TokenBook& tokens, const std::string& token) const {
  auto user = tokens.userOf(token);
  if (!user) return std::nullopt;
  return findByName(*user);
}

std::vector<Account> AccountBook::all() const {
  std::lock_guard lock(mutex_);
  return accounts_;
}

std::optional<double> AccountBook::add(Account account) {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.user == account.user) return std::nullopt;
  // An id that another account holds is replaced as well, so callers must go by the returned id,
  // not the one they passed.
  if (account.id == 0 || byId(account.id)) account.id = nextId();
  accounts_.push_back(std::move(account));
  return accounts_.back().id;
}

bool AccountBook::checkPassword(const std::string& user, const std::string& password) const {
  std::lock_guard lock(mutex_);
  for (const auto& a : accounts_)
    if (a.user == user) return passwordMatches(a, password);
  return false;
}

// Check and change share one lock, so two moves cannot both spend the same money. A balance of 500
// allows -500 and ends at 0; -501 is refused and leaves the history alone.
std::optional<double> AccountBook::move(double id, Currency currency, double delta, const std::string& what) {
  std::lock_guard lock(mutex_);
  Account* a = byId(id);
  if (!a) return std::nullopt;
  double& balance = currency == Currency::Main ? a->money : a->moneyFree;
  if (balance + delta < 0) return std::nullopt;
  balance += delta;
  if (!what.empty() && delta != 0) {
    auto& lines = currency == Currency::Main ? a->mainHistory : a->freeHistory;
    const auto [when, day] = today();
    // Counts the lines of both histories, so the two balances share one numbering. With two main
    // lines and one free line the next is number 4, and the day 20000305 gives the reference
    // 200003050004.
    const double number = static_cast<double>(a->mainHistory.size() + a->freeHistory.size() + 1);
    lines.push_back({day * 10000 + number, what, delta, when});
  }
  return balance;
}

// lower folds single bytes; in the default C locale that covers ASCII letters, while accented
// UTF-8 letters must match exactly. Accounts without a display name are passed over. An exceptId
// of 0 excludes nobody, as add never stores that id.
bool AccountBook::displayNameTaken(const std::string& name, double exceptId) const {
  std::lock_guard lock(mutex_);
  const std::string wanted = lower(name);
  for (const auto& a : accounts_)
    if (a.id != exceptId && !a.displayName.empty() && lower(a.displayName) == wanted) return true;
  return false;
}

// Passing id lets an account change the case of its own name. displayNameTaken must return before
// update begins, as both lock the same non-recursive mutex.
bool AccountBook::setDisplayName(double id, const std::string& name) {
  if (displayNameTaken(name, id)) return false;
  return update(id, [&](Account& a) { a.displayName = name; });
}

// Clearing the digest is what puts the new text in force, since passwordMatches prefers a digest.
bool AccountBook::setPassword(double id, const std::string& password) {
  return update(id, [&](Account& a) {
    a.password = password;
    a.passwordMd5.clear();
  });
}

bool AccountBook::setPasswordMd5(double id, const std::string& digest) {
  return update(id, [&](Account& a) {
    a.password.clear();
    a.passwordMd5 = digest;
  });
}

// Hashes the clear text on demand, so callers can compare digests whichever form is stored.
std::optional<std::string> AccountBook::passwordMd5(double id) const {
  std::lock_guard lock(mutex_);
  const Account* a = byId(id);
  if (!a) return std::nullopt;
  return a->passwordMd5.empty() ? md5Hex(a->password) : a->passwordMd5;
}

bool AccountBook::setAvatar(double id, const std::string& avatar) {
  return update(id, [&](Account& a) { a.avatar = avatar; });
}

bool AccountBook::setActivated(double id, bool activated) {
  return update(id, [&](Account& a) { a.activated = activated; });
}

bool AccountBook::setRealMoney(double id, bool realMoney) {
  return update(id, [&](Account& a) { a.realMoney = realMoney; });
}

std::vector<Mail> AccountBook::mails(double id) const {
  std::lock_guard lock(mutex_);
  const Account* a = byId(id);
  return a ? a->mails : std::vector<Mail>{};
}

std::optional<Mail> AccountBook::mail(double id, double mailId) const {
  std::lock_guard lock(mutex_);
  if (const Account* a = byId(id))
    for (const auto& m : a->mails)
      if (m.id == mailId) return m;
  return std::nullopt;
}

// Also true for a mail that was already read.
bool AccountBook::markRead(double id, double mailId) {
  std::lock_guard lock(mutex_);
  if (Account* a = byId(id))
    for (auto& m : a->mails)
      if (m.id == mailId) {
        m.read = true;
        return true;
      }
  return false;
}

// A taken id is replaced too: with mails 1 and 4, a new mail with id 0 or 4 gets 5, while one with
// id 2 keeps it.
bool AccountBook::addMail(double id, Mail mail) {
  return update(id, [&](Account& a) {
    double last = 0;
    bool taken = false;
    for (const auto& m : a.mails) {
      last = std::max(last, m.id);
      taken = taken || m.id == mail.id;
    }
    if (mail.id == 0 || taken) mail.id = last + 1;
    a.mails.push_back(std::move(mail));
  });
}

// change runs under the lock, so it must not call the book's locking methods, which would
// deadlock, nor keep the Account reference after it returns.
bool AccountBook::update(double id, const std::function<void(Account&)>& change) {
  std::lock_guard lock(mutex_);
  Account* a = byId(id);
  if (!a) return false;
  change(*a);
  return true;
}

}  // namespace testserver
