#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/host/Host.h"
#include "tools/testserver/accounts/PageStore.h"
#include "tools/testserver/accounts/PrizeShop.h"

namespace testserver {

// The tokens the sign-in service handed out, shared with the game server, which lets a socket
// login ("1000") in only with a token issued to that user name. Thread-safe.
class TokenBook {
 public:
  std::string issue(const std::string& user);
  bool valid(const std::string& user, const std::string& token) const;
  // The user a token was last issued to (an older token of that user is no longer valid).
  std::optional<std::string> userOf(const std::string& token) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> tokens_;  // user -> last token
  unsigned counter_ = 0;
};

// How the sign-in service behaves. In a scenario file, the member "http":
//   {"port": 8080, "offset": 23, "mode": "answer" | "refuse" | "error500" | "notjson",
//    "accounts": [{"user": "tester", "password": "matkhau1"}], "deviceLimit": 3,
//    "reply": {members added to every successful login reply}, "registerGift": 50000,
//    "smsNumber": "8079"}
//    "paths": {"/mail" or "/statistic": "answer" | "drop" | "error500" | "failure"}
// The account service's paths ("/mail", "/statistic", "/award") take the user from "Authorization: Bearer
// <token>". "/statistic" answers the money histories ("2016002", by moneyType) from the account's
// history in the book, the latest first, and the rich list ("1208") from its "rankings" member
// ([[id, name, money], ...]).
struct HttpScenario {
  enum class Mode { Answer, Refuse, Error500, NotJson };
  // How one path of the account service answers: as it should, by closing the link unanswered,
  // with HTTP 500, or with a failure message of the request's command id.
  enum class PathMode { Answer, Drop, Error500, Failure };
  std::map<std::string, PathMode> paths;
  int port = 0;  // 0: any free port
  int offset = 23;
  Mode mode = Mode::Answer;
  std::vector<std::pair<std::string, std::string>> accounts;
  int deviceLimit = 3;
  std::string replyMembers;  // JSON members without the braces: "\"apk\":2,\"mustup\":1"
  int registerGift = 50000;
  std::string smsNumber = "8079";

  // The "http" member of a whole scenario file (defaults when it has none).
  static std::optional<HttpScenario> parse(const std::string& scenarioJson, std::string& error);
};

// The login service's side of the body scramble: it reads what the client's writeKey made and
// scrambles its replies so that the client's readKey restores them.
namespace scramble {
std::string decodeRequest(const std::string& key, const std::string& data, int offset);
std::string encodeReply(const std::string& key, const std::string& plain, int offset);
}  // namespace scramble

// A stand-in for the operator's HTTP sign-in service on 127.0.0.1: "login", "loginsocial" and
// "register" with scrambled bodies as the client sends them. Runs on the host's thread; tests
// read what it received from their own.
class HttpService {
 public:
  // The accounts come from the book shared with the other servers of the run (one of its own
  // when none is given); the scenario's user-and-password pairs join it unless already there.
  HttpService(Host& host, HttpScenario scenario, std::shared_ptr<TokenBook> tokens = nullptr,
              std::shared_ptr<AccountBook> accounts = nullptr);
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  int port() const { return port_; }
  std::shared_ptr<TokenBook> tokens() const { return tokens_; }
  std::shared_ptr<AccountBook> accounts() const { return accounts_; }

  // GET requests for a path the store answers are served from it (the mini-game pages); every
  // other request is the sign-in service's.
  void setPages(std::shared_ptr<PageStore> pages);
  // The prize shop behind "/award" (offers "400004", history "400007"), its device pictures
  // ("/award/icons/...") and its captions file ("/kakalot_config.xml"); one of its own unless set.
  void setPrizeShop(std::shared_ptr<PrizeShop> prizes);
  std::shared_ptr<PrizeShop> prizeShop() const;

  void setMode(HttpScenario::Mode mode);
  void setReplyMembers(const std::string& members);
  void setPathMode(const std::string& path, HttpScenario::PathMode mode);
  // One line per request (path and outcome only: bodies hold credentials).
  void setEcho(bool echo);

  // A request as the service understood it, for tests.
  struct Received {
    std::string path;                          // "/login"
    std::map<std::string, std::string> query;  // decoded
    std::string plainBody;                     // unscrambled
    std::map<std::string, std::string> form;   // body fields, raw
    std::string authorization;                 // the Authorization header
    bool sizeMatches = false;                  // "size" equals the body length
  };
  std::vector<Received> received() const;
  size_t requestCount() const;
  bool waitForRequests(size_t count, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) const;
  // Registered and built-in accounts.
  bool hasAccount(const std::string& user) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::shared_ptr<TokenBook> tokens_;
  std::shared_ptr<AccountBook> accounts_;
  int port_ = 0;
};

// Percent-decoding of one form or query value ("+" is a blank).
std::string formDecode(const std::string& text);
// "a=1&b=2" split into names and values at each "&" and the first "=" of a piece; percent-decoded
// unless `decoded` is false (sign-in bodies travel raw).
std::map<std::string, std::string> parseForm(const std::string& text, bool decoded = true);

// The game server's answer to a socket login: a login whose user name and token the service
// issued goes on to the scenario's own reply; any other is refused with a failure message.
FrameServer::Responder loginGate(std::shared_ptr<TokenBook> tokens);
// The game server's refusal of a login it cannot let in.
Action loginRefusal();

}  // namespace testserver
