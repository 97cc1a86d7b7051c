/*
 * Answers HTTP requests on a loopback port: sign-in, registration, mail, histories, rankings and
 * prizes, all from an account book that other parts of the server can share. A connection carries
 * one request through accept, read, handle and write, and is then shut down. The handler picks the
 * answer from the service mode, then the method and path, and records the request so that callers
 * can wait for it and inspect it. A sign-in issues a token, which the socket login and the
 * bearer-checked requests look up in the same token book. Acceptor changes are posted to the
 * host's network context and waited for, while the scenario, pages, prizes and request log are
 * guarded by one mutex.
 */
#include "tools/testserver/accounts/HttpService.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <thread>

#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// ---- tokens ----------------------------------------------------------------------------------

std::string TokenBook::issue(const std::string& user) {
  std::lock_guard lock(mutex_);
  // The counter keeps tokens distinct even for the same user: a first issue whose name hashes to
  // 1234567 gives "tk1-34567", the next issue starts with "tk2-".
  std::string token = "tk" + std::to_string(++counter_) + "-" + std::to_string(std::hash<std::string>{}(user) % 100000);
  // Overwrites the user's previous token, so a second sign-in makes the first token invalid.
  tokens_[user] = token;
  return token;
}

// Matches the latest token issued to this user; an unknown user or an empty token is refused.
bool TokenBook::valid(const std::string& user, const std::string& token) const {
  std::lock_guard lock(mutex_);
  auto it = tokens_.find(user);
  return it != tokens_.end() && !token.empty() && it->second == token;
}

std::optional<std::string> TokenBook::userOf(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (token.empty()) return std::nullopt;
  // The map is keyed by user, so the reverse lookup is a linear scan; the counter inside each
  // token means two users never share one.
  for (const auto& [user, issued] : tokens_)
    if (issued == token) return user;
  return std::nullopt;
}

// ---- scramble --------------------------------------------------------------------------------

namespace scramble {

std::string decodeRequest(const std::string& key, const std::string& data, int offset) {
  std::string out;
  // An empty key would make the modulo below divide by zero, so it yields an empty text.
  if (key.empty()) return out;
  out.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    // The key repeats over the data, and going through uint8_t keeps bytes above 127 from turning
    // negative.
    const int k = static_cast<uint8_t>(key[i % key.size()]);
    // Undoes the XOR first, then the shift. With offset 5, "A" (65) travels as 70 and comes back
    // as 70 - 5 = 65; 125 travels as 130 - 255 = -125, which is byte 131, and comes back as (131 +
    // 250) & 0xFF = 125.
    const int t = static_cast<uint8_t>(data[i]) ^ k;
    // The client added the offset, or added it and took 255 away when that passed 127.
    const int c = (t >= offset && t <= 127) ? t - offset : (t + 255 - offset) & 0xFF;
    out += static_cast<char>(c);
  }
  return out;
}

// Not the inverse of decodeRequest: replies wrap at 256, not by 255. With offset 5, byte 125
// becomes 130 before the XOR here, where a request would carry 131.
std::string encodeReply(const std::string& key, const std::string& plain, int offset) {
  std::string out;
  if (key.empty()) return out;
  out.reserve(plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    const int k = static_cast<uint8_t>(key[i % key.size()]);
    out += static_cast<char>(((static_cast<uint8_t>(plain[i]) + offset) & 0xFF) ^ k);
  }
  return out;
}

}  // namespace scramble

// ---- forms -----------------------------------------------------------------------------------

std::string formDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size()) {
      auto hex = [](char h) {
        if (h >= '0' && h <= '9') return h - '0';
        if (h >= 'a' && h <= 'f') return h - 'a' + 10;
        if (h >= 'A' && h <= 'F') return h - 'A' + 10;
        return -1;
      };
      // "%40" gives 4 * 16 + 0 = 64, the "@" character.
      const int a = hex(text[i + 1]), b = hex(text[i + 2]);
      if (a < 0 || b < 0) {
        // A malformed escape such as "%zz" is kept as it stands: just the "%" is copied here and
        // the next two characters go through the loop as usual. A "%" with fewer than two
        // characters after it is kept by the last branch.
        out += c;
        continue;
      }
      out += static_cast<char>(a * 16 + b);
      // Skips the two digits; the loop's own increment skips the "%".
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Splits at "&" and the first "=" before unescaping, so an escaped "%26" or "%3D" stays inside its
// value. "a=1&b&c=x=y" gives a = "1", b = "" and c = "x=y"; when a name repeats, the last value
// wins.
std::map<std::string, std::string> parseForm(const std::string& text, bool decoded) {
  auto value = [decoded](const std::string& piece) { return decoded ? formDecode(piece) : piece; };
  std::map<std::string, std::string> out;
  size_t start = 0;
  // The end position itself is allowed, since substr accepts it and gives an empty piece; this
  // covers an empty text and a trailing "&". The step to end + 1 then ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string piece = text.substr(start, end - start);
    if (!piece.empty()) {
      const size_t eq = piece.find('=');
      if (eq == std::string::npos) out[value(piece)] = "";
      else out[value(piece.substr(0, eq))] = value(piece.substr(eq + 1));
    }
    start = end + 1;
  }
  return out;
}

// ---- scenario --------------------------------------------------------------------------------

std::optional<HttpScenario> HttpScenario::parse(const std::string& json, std::string& error) {
  rapidjson::Document d;
  d.Parse(json.data(), json.size());
  if (d.HasParseError() || !d.IsObject()) {
    error = "the scenario is not a JSON object";
    return std::nullopt;
  }
  HttpScenario s;
  // A scenario without an "http" member is valid and gives the defaults.
  if (!d.HasMember("http")) return s;
  const auto& h = d["http"];
  if (!h.IsObject()) {
    error = "\"http\" must be an object";
    return std::nullopt;
  }
  // A member of the wrong type is skipped and leaves its default, here and for most members below;
  // an offset out of range or an unknown mode fails the whole parse.
  if (h.HasMember("port") && h["port"].IsInt()) s.port = h["port"].GetInt();
  if (h.HasMember("offset") && h["offset"].IsInt()) s.offset = h["offset"].GetInt();
  if (s.offset < 1 || s.offset > 127) {
    error = "\"offset\" must be 1 to 127";
    return std::nullopt;
  }
  if (h.HasMember("mode") && h["mode"].IsString()) {
    const std::string mode = h["mode"].GetString();
    if (mode == "answer") s.mode = Mode::Answer;
    else if (mode == "refuse") s.mode = Mode::Refuse;
    else if (mode == "error500") s.mode = Mode::Error500;
    else if (mode == "notjson") s.mode = Mode::NotJson;
    else {
      error = "unknown \"mode\" " + mode;
      return std::nullopt;
    }
  }
  if (h.HasMember("accounts") && h["accounts"].IsArray()) {
    // Entries lacking a string user or password are skipped without an error.
    for (const auto& a : h["accounts"].GetArray()) {
      if (a.IsObject() && a.HasMember("user") && a["user"].IsString() && a.HasMember("password") &&
          a["password"].IsString())
        s.accounts.emplace_back(a["user"].GetString(), a["password"].GetString());
    }
  }
  if (h.HasMember("paths") && h["paths"].IsObject()) {
    for (const auto& m : h["paths"].GetObject()) {
      // A value that is not a string becomes "" and is then rejected below as an unknown mode.
      const std::string mode = m.value.IsString() ? m.value.GetString() : "";
      PathMode p;
      if (mode == "answer") p = PathMode::Answer;
      else if (mode == "drop") p = PathMode::Drop;
      else if (mode == "error500") p = PathMode::Error500;
      else if (mode == "failure") p = PathMode::Failure;
      else {
        error = "unknown path mode " + mode;
        return std::nullopt;
      }
      s.paths[m.name.GetString()] = p;
    }
  }
  if (h.HasMember("deviceLimit") && h["deviceLimit"].IsInt()) s.deviceLimit = h["deviceLimit"].GetInt();
  if (h.HasMember("registerGift") && h["registerGift"].IsInt()) s.registerGift = h["registerGift"].GetInt();
  if (h.HasMember("smsNumber") && h["smsNumber"].IsString()) s.smsNumber = h["smsNumber"].GetString();
  if (h.HasMember("reply") && h["reply"].IsObject()) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    h["reply"].Accept(writer);
    // An object {"a":1} is kept as "a":1, while {} has just two characters and becomes empty, so
    // that signedIn adds no stray comma.
    std::string text = buffer.GetString();
    // Without the braces: the members are spliced into each reply.
    s.replyMembers = text.size() > 2 ? text.substr(1, text.size() - 2) : "";
  }
  return s;
}

// ---- the service -----------------------------------------------------------------------------

namespace {

// The result includes the surrounding quotes, with special characters escaped, so it can be placed
// directly into hand-built JSON.
std::string jsonString(const std::string& text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return buffer.GetString();
}

// Accepts 6 to 25 bytes of letters, digits, "_" and ".". The loop variable is unsigned because
// std::isalnum is undefined for negative values.
bool allowedName(const std::string& user) {
  if (user.size() < 6 || user.size() > 25) return false;
  for (unsigned char c : user)
    if (!std::isalnum(c) && c != '_' && c != '.') return false;
  return true;
}

}  // namespace

// The service's working state, held by shared pointer: pending handlers and posted tasks keep a
// reference, so it outlives the HttpService object until the last of them has finished.
struct HttpService::State : std::enable_shared_from_this<State> {
  State(asio::io_context& io, HttpScenario scenario, std::shared_ptr<TokenBook> tokens,
        std::shared_ptr<AccountBook> accounts)
      : io(io),
        acceptor(io),
        holder(io),
        scenario(std::move(scenario)),
        accounts(std::move(accounts)),
        tokens(std::move(tokens)) {
    // Reads the member through "this" because the constructor parameter of the same name has
    // already been moved from; the same holds for the account book below.
    for (const auto& [user, password] : this->scenario.accounts) {
      Account a;
      a.user = user;
      a.password = password;
      this->accounts->add(std::move(a));
    }
  }

  asio::io_context& io;
  tcp::acceptor acceptor;
  tcp::acceptor holder;  // keeps the port while refusing
  int port = 0;
  // Read and written on the network context without the lock, as is the echo flag.
  bool stopped = false;
  bool echo = false;

  // Shared with the test thread.
  mutable std::mutex mutex;
  // Notified whenever a request has been added to the received list.
  mutable std::condition_variable changed;
  HttpScenario scenario;
  std::shared_ptr<AccountBook> accounts;  // thread-safe itself
  std::shared_ptr<PageStore> pages;
  std::shared_ptr<PrizeShop> prizes = std::make_shared<PrizeShop>();
  std::vector<Received> received;
  std::shared_ptr<TokenBook> tokens;

  // Hands out a copy of the pointer taken under the lock, so a request keeps its shop alive even
  // if setPrizeShop replaces it meanwhile. Callers must not already hold the mutex.
  std::shared_ptr<PrizeShop> prizeShop() {
    std::lock_guard lock(mutex);
    return prizes;
  }

  bool listen(int wanted) {
    const int got = listenOnLoopback(acceptor, wanted);
    if (got == 0) return false;
    // Remembers the port really bound, so that leaving the refuse mode can listen on the same one
    // again.
    port = got;
    return true;
  }

  // Must run on the network context, since it opens and closes the acceptor that the accept chain
  // uses. Between modes other than Refuse, the stored mode is all that changes.
  void applyMode(HttpScenario::Mode mode) {
    boost::system::error_code ec;
    {
      std::lock_guard lock(mutex);
      scenario.mode = mode;
    }
    if (mode == HttpScenario::Mode::Refuse) {
      // Already refusing: the holder has the port, so there is nothing left to close.
      if (!acceptor.is_open()) return;
      acceptor.close(ec);
      holdLoopbackPort(holder, port);
    } else if (!acceptor.is_open()) {
      // The holder has to give the port up before listen can bind it again. The accept chain ended
      // when the acceptor closed, so it is started anew.
      holder.close(ec);
      if (listen(port)) accept();
    }
  }

  // Owns the socket, buffer and messages that the asynchronous calls refer to. The handlers
  // capture it by shared pointer; when the last one is done it is destroyed and the socket closes.
  struct Session {
    explicit Session(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
  };

  void accept() {
    if (!acceptor.is_open() || stopped) return;
    auto self = shared_from_this();
    auto session = std::make_shared<Session>(io);
    acceptor.async_accept(session->socket, [self, session](const boost::system::error_code& ec) {
      // Closing the acceptor arrives here as an error and ends the chain; applyMode starts a new
      // one when the port is reopened.
      if (ec || self->stopped) return;
      self->read(session);
      // Queues the next accept without waiting for this session, so a slow client does not hold up
      // others.
      self->accept();
    });
  }

  void read(const std::shared_ptr<Session>& session) {
    auto self = shared_from_this();
    http::async_read(session->socket, session->buffer, session->request,
                     [self, session](const boost::system::error_code& ec, size_t) {
                       // On a broken or malformed request no reply is sent; letting go of the
                       // session closes the connection.
                       if (ec) return;
                       bool drop = false;
                       session->response = self->handle(session->request, drop);
                       // A dropped request gets no HTTP response at all: the client sees the
                       // connection end.
                       if (drop) {
                         boost::system::error_code ignored;
                         session->socket.shutdown(tcp::socket::shutdown_both, ignored);
                         session->socket.close(ignored);
                         return;
                       }
                       http::async_write(session->socket, session->response,
                                         [session](const boost::system::error_code&, size_t) {
                                           boost::system::error_code ignored;
                                           session->socket.shutdown(tcp::socket::shutdown_both, ignored);
                                         });
                     });
  }

  http::response<http::string_body> reply(const http::request<http::string_body>& request, http::status status,
                                          std::string body) {
    http::response<http::string_body> response{status, request.version()};
    response.set(http::field::content_type, "application/octet-stream");
    // Matches the shutdown after the write: a client must open a new connection for its next
    // request.
    response.keep_alive(false);
    response.body() = std::move(body);
    // Sets the content length from the body, so it has to come after the body is assigned.
    response.prepare_payload();
    return response;
  }

  http::response<http::string_body> handle(const http::request<http::string_body>& request, bool& drop) {
    const std::string target(request.target());
    const size_t mark = target.find('?');
    Received r;
    r.path = target.substr(0, mark);
    if (mark != std::string::npos) r.query = parseForm(target.substr(mark + 1));
    // The index operator adds an empty "key" entry when the query has none, so the recorded query
    // always contains one.
    const std::string key = r.query["key"];
    HttpScenario::Mode mode;
    int offset;
    {
      std::lock_guard lock(mutex);
      // Copies mode and offset together, so that decoding and reply agree even if the mode is
      // changed while this request is being handled.
      mode = scenario.mode;
      offset = scenario.offset;
    }
    r.plainBody = scramble::decodeRequest(key, request.body(), offset);
    // The body is read as the client writes it, unescaped: "@" and "%40" are different passwords.
    r.form = parseForm(r.plainBody, false);
    // Compares as text with the length of the raw body: 42 bytes need exactly "42", and "042" does
    // not match. The count test avoids adding a "size" entry.
    r.sizeMatches = r.query.count("size") && r.query["size"] == std::to_string(request.body().size());
    r.authorization = std::string(request[http::field::authorization]);

    std::string outcome;
    http::response<http::string_body> response;
    std::optional<std::string> page;
    // Stored pages take precedence over the built-in GET routes, but just in the Answer mode, so
    // the error modes also cover paths that have a page.
    if (request.method() == http::verb::get && mode == HttpScenario::Mode::Answer) {
      std::shared_ptr<PageStore> store;
      {
        std::lock_guard lock(mutex);
        store = pages;
      }
      if (store) page = store->find(r.path, r.query);
    }
    if (page) {
      outcome = "page";
      response = reply(request, http::status::ok, *page);
    } else if (mode == HttpScenario::Mode::Error500) {
      outcome = "500";
      response = reply(request, http::status::internal_server_error, "busy");
    } else if (mode == HttpScenario::Mode::NotJson) {
      outcome = "not JSON";
      response = reply(request, http::status::ok, scramble::encodeReply(key, "<html>maintenance</html>", offset));
    } else if (request.method() == http::verb::get && r.path == "/kakalot_config.xml") {
      outcome = "prize captions";
      response = reply(request, http::status::ok, PrizeShop::configFile());
    } else if (request.method() == http::verb::get && r.path.rfind(PrizeShop::kIconFolderPath, 0) == 0) {
      auto picture = prizeShop()->icon(r.path.substr(std::string(PrizeShop::kIconFolderPath).size()));
      outcome = picture ? "prize picture" : "not found";
      response = picture ? reply(request, http::status::ok, *picture) : reply(request, http::status::not_found, "");
    } else if (r.path == "/mail" || r.path == "/statistic" || r.path == "/award") {
      // Routed before the key and size test below: these requests are identified by their bearer
      // token instead.
      response = mail(request, r, outcome, drop);
    } else if (request.method() != http::verb::post || key.size() != 10 || !r.sizeMatches) {
      // The routes after this one need a POST, a key of exactly 10 bytes and a matching size. An
      // unknown path requested by GET therefore gets 400, not 404.
      outcome = "bad request";
      response = reply(request, http::status::bad_request, "");
    } else if (r.path == "/login") {
      response = login(request, r, key, offset, outcome);
    } else if (r.path == "/loginsocial") {
      response = loginSocial(request, r, key, offset, outcome);
    } else if (r.path == "/register") {
      response = registration(request, r, outcome);
    } else {
      outcome = "not found";
      response = reply(request, http::status::not_found, "");
    }
    if (echo) {
      std::printf("[http] %s -> %s\n", r.path.c_str(), outcome.c_str());
      std::fflush(stdout);
    }
    {
      std::lock_guard lock(mutex);
      // Recorded once the answer is built, so a caller woken by it already finds the request's
      // changes in the account book, though the reply may still be on its way. Moving from r makes
      // this its last use.
      received.push_back(std::move(r));
    }
    changed.notify_all();
    return response;
  }

  std::string signedIn(const std::string& user) {
    std::string members;
    {
      std::lock_guard lock(mutex);
      members = scenario.replyMembers;
    }
    // Issuing replaces the user's earlier token. With extra members "a":1 the result is
    // {"result":1,"token":"tk1-34567","a":1}.
    std::string json = "{\"result\":1,\"token\":" + jsonString(tokens->issue(user));
    if (!members.empty()) json += "," + members;
    return json + "}";
  }

  http::response<http::string_body> login(const http::request<http::string_body>& request, const Received& r,
                                          const std::string& key, int offset, std::string& outcome) {
    const auto user = r.form.find("username");
    const auto password = r.form.find("password");
    // The order matters: both iterators are checked before they are dereferenced. A missing field
    // is refused just like a wrong password.
    const bool ok =
        user != r.form.end() && password != r.form.end() && accounts->checkPassword(user->second, password->second);
    std::string json;
    if (ok) {
      outcome = "signed in";
      json = signedIn(user->second);
    } else {
      outcome = "refused";
      json = "{\"result\":0,\"message\":\"LOGIN_FAIL\"}";
    }
    // A refused login is still HTTP 200; the client tells it apart by "result" inside the encoded
    // body.
    return reply(request, http::status::ok, scramble::encodeReply(key, json, offset));
  }

  http::response<http::string_body> loginSocial(const http::request<http::string_body>& request,
                                                const Received& r, const std::string& key, int offset,
                                                std::string& outcome) {
    const auto id = r.form.find("idSocial");
    std::string json;
    // Needs at least one character after the prefix: "zv_7" is accepted, "zv_" is not. The token
    // is issued to the whole id as the user name, without consulting the account book.
    if (id != r.form.end() && id->second.rfind("zv_", 0) == 0 && id->second.size() > 3) {
      outcome = "signed in (social)";
      json = signedIn(id->second);
    } else {
      outcome = "refused";
      json = "{\"result\":0,\"message\":\"LOGIN_FAIL\"}";
    }
    return reply(request, http::status::ok, scramble::encodeReply(key, json, offset));
  }

  http::response<http::string_body> registration(const http::request<http::string_body>& request,
                                                 const Received& r, std::string& outcome) {
    // A missing field reads as empty, so a request without a user name ends as USER_INVALID.
    auto field = [&](const char* name) {
      auto it = r.form.find(name);
      return it == r.form.end() ? std::string() : it->second;
    };
    const std::string user = field("username");
    const std::string pass = field("pass");
    const std::string device = field("imeidevice");
    std::string code;
    std::string message;
    {
      // One registration at a time: the device count and the free name hold until it is added.
      std::lock_guard lock(mutex);
      // An empty device is never counted. With a limit of 3, a device that has two accounts may
      // register another, and one that has three may not.
      int onDevice = 0;
      for (const auto& account : accounts->all())
        if (!device.empty() && account.device == device) ++onDevice;
      // The order decides which code is reported when several apply: a taken name with a short
      // password gives USER_EXIST.
      if (!allowedName(user)) code = "USER_INVALID";
      else if (accounts->findByName(user)) code = "USER_EXIST";
      else if (pass.size() < 6) code = "PASS_INVALID";
      else if (onDevice >= scenario.deviceLimit) code = "DEVICE_LIMIT";
      if (code.empty()) {
        Account a;
        a.user = user;
        a.password = pass;
        a.device = device;
        a.money = scenario.registerGift;
        // The book can be shared with code that does not take this mutex, so the name may be taken
        // after the check above; the result of add has the final word.
        if (!accounts->add(std::move(a))) code = "USER_EXIST";
      }
      // With a gift of 5000, number "8079" and user "user12" the message is "1&5000&8079&ZV KH
      // user12".
      if (code.empty()) {
        // The activation SMS: "&"-joined id, gift, number and text.
        message = "1&" + std::to_string(scenario.registerGift) + "&" + scenario.smsNumber + "&ZV KH " + user;
      }
    }
    std::string json;
    if (code.empty()) {
      outcome = "registered";
      json = "{\"result\":1,\"message\":" + jsonString(message) + "}";
    } else {
      outcome = code;
      json = "{\"result\":0,\"message\":" + jsonString(code) + "}";
    }
    // Unlike the login replies, this JSON goes out plain, without encodeReply.
    return reply(request, http::status::ok, json);
  }

  // The account service's reply bodies are message values: the command id, status and fields.
  http::response<http::string_body> value(const http::request<http::string_body>& request, const std::string& cmd,
                                          int status, const std::vector<std::string>& fields) {
    return reply(request, http::status::ok, wire::value(cmd, status, fields));
  }

  // The account of the request's bearer token, when it is also the user the URL names.
  std::optional<Account> bearer(const Received& r) {
    const std::string prefix = "Bearer ";
    // The scheme is matched exactly, including case and the single space.
    if (r.authorization.rfind(prefix, 0) != 0) return std::nullopt;
    auto account = accounts->findByToken(*tokens, r.authorization.substr(prefix.size()));
    if (!account) return std::nullopt;
    auto named = r.query.find("userId");
    // The id is compared in the text form wire::number gives it, so a token cannot be used with
    // another user's id in the URL.
    if (named == r.query.end() || named->second != wire::number(account->id)) return std::nullopt;
    return account;
  }

  // Serves the three bearer-checked paths. The path's Drop and Error500 modes apply before the
  // method and token are checked, Failure after, so a simulated failure is seen by signed-in users
  // alone.
  http::response<http::string_body> mail(const http::request<http::string_body>& request, const Received& r,
                                         std::string& outcome, bool& drop) {
    const std::string cmd = r.query.count("command") ? r.query.at("command") : "";
    HttpScenario::PathMode mode = HttpScenario::PathMode::Answer;
    {
      std::lock_guard lock(mutex);
      if (auto it = scenario.paths.find(r.path); it != scenario.paths.end()) mode = it->second;
    }
    if (mode == HttpScenario::PathMode::Drop) {
      outcome = "dropped";
      drop = true;
      // The empty response is never sent, because read closes the connection once drop is set.
      return {};
    }
    if (mode == HttpScenario::PathMode::Error500) {
      outcome = "500";
      return reply(request, http::status::internal_server_error, "busy");
    }
    if (request.method() != http::verb::get) {
      outcome = "bad request";
      return reply(request, http::status::bad_request, "");
    }
    auto account = bearer(r);
    if (!account) {
      outcome = "forbidden";
      return reply(request, http::status::forbidden, "");
    }
    if (mode == HttpScenario::PathMode::Failure) {
      outcome = "failure";
      return value(request, cmd, 0, {"Hệ thống đang bận, vui lòng thử lại sau."});
    }
    if (cmd == "400002") {
      outcome = "mail list";
      std::string rows;
      for (const Mail& m : account->mails) {
        // Byte 2 goes between rows and byte 1 between columns, so an account without mail gives an
        // empty field and no separator trails the last row.
        if (!rows.empty()) rows += '\x02';
        rows += wire::number(m.id) + '\x01' + m.from + '\x01' + m.title + '\x01' + (m.read ? "1" : "0") + '\x01' +
                m.date;
      }
      return value(request, cmd, 1, {rows});
    }
    if (cmd == "400003") {
      // A missing or non-numeric mailId becomes 0 and is looked up like any other id.
      const double id = std::atof(r.query.count("mailId") ? r.query.at("mailId").c_str() : "");
      auto found = accounts->mail(account->id, id);
      if (!found) {
        outcome = "no such mail";
        return value(request, cmd, 0, {"Thư không tồn tại."});
      }
      // Marks the mail in the shared book, not in the account copy held here, and only after it
      // was found.
      accounts->markRead(account->id, id);
      outcome = "mail";
      return value(request, cmd, 1, {wire::number(found->id), found->content});
    }
    if (r.path == "/award" && cmd == "400004") {
      // A missing or non-numeric itemType becomes 0, which is logged as "no such prizes" but still
      // answered with status 1.
      const int kind = std::atoi(r.query.count("itemType") ? r.query.at("itemType").c_str() : "");
      outcome = kind == 1 ? "prize cards" : kind == 2 ? "prize devices" : "no such prizes";
      return value(request, cmd, 1, {prizeShop()->offersBody(kind, "http://127.0.0.1:" + std::to_string(port))});
    }
    if (r.path == "/award" && cmd == "400007") {
      outcome = "prize history";
      return value(request, cmd, 1, {prizeShop()->historyBody(account->id)});
    }
    if (r.path == "/statistic" && cmd == "2016002") {
      // Anything but exactly "1", including a missing moneyType, selects the free currency.
      const bool main = r.query.count("moneyType") && r.query.at("moneyType") == "1";
      outcome = main ? "main history" : "free history";
      // What the account did, the latest first.
      const auto& lines = account->history(main ? Currency::Main : Currency::Free);
      std::string rows;
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!rows.empty()) rows += '\x02';
        rows += wire::number(line->reference) + '\x01' + line->what + '\x01' + wire::number(line->amount) + '\x01' +
                line->when;
      }
      // Byte 3 separates three parts: the currency flag, "0" and the rows. The std::string around
      // the flag is needed, as adding a char to a plain literal would move the pointer instead of
      // joining text.
      return value(request, cmd, 1, {std::string(main ? "1" : "0") + '\x03' + "0" + '\x03' + rows});
    }
    if (r.path == "/statistic" && cmd == "1208") {
      outcome = "rankings";
      std::vector<std::string> fields;
      // Rows are flattened into one field list: two rankings give six fields, and the closing row
      // brings it to nine.
      for (const auto& row : scenarioRows(*account, "rankings", "", 3)) fields.insert(fields.end(), row.begin(), row.end());
      // The board ends with a row of id 0.
      fields.insert(fields.end(), {"0", "", "0"});
      return value(request, cmd, 1, fields);
    }
    outcome = "not found";
    return reply(request, http::status::not_found, "");
  }

  // The rows of an account's scenario member (or of one of its members when `inner` is set):
  // arrays of `width` values, numbers written as whole numbers, other rows skipped.
  static std::vector<std::vector<std::string>> scenarioRows(const Account& account, const std::string& member,
                                                            const std::string& inner, size_t width) {
    std::vector<std::vector<std::string>> out;
    // The member is stored as JSON text and parsed on each call. A missing member, broken JSON or
    // a value that is not an array gives no rows.
    auto it = account.extra.find(member);
    if (it == account.extra.end()) return out;
    rapidjson::Document doc;
    if (doc.Parse(it->second.c_str()).HasParseError()) return out;
    const rapidjson::Value* list = &doc;
    if (!inner.empty()) {
      if (!doc.IsObject() || !doc.HasMember(inner.c_str())) return out;
      list = &doc[inner.c_str()];
    }
    if (!list->IsArray()) return out;
    for (const auto& row : list->GetArray()) {
      // Callers flatten the rows, so one of the wrong width would shift all fields after it.
      if (!row.IsArray() || row.Size() != width) continue;
      std::vector<std::string> values;
      // The row [5, "An", 1200] becomes "5", "An", "1200"; a value that is neither number nor
      // string becomes empty, which keeps the columns in place.
      for (const auto& v : row.GetArray())
        values.push_back(v.IsNumber() ? wire::number(v.GetDouble()) : v.IsString() ? v.GetString() : "");
      out.push_back(std::move(values));
    }
    return out;
  }

  void stop() {
    // Set before closing, so an accept that has already completed neither starts a session nor
    // queues another accept.
    stopped = true;
    boost::system::error_code ec;
    acceptor.close(ec);
    holder.close(ec);
  }

  // Posts a task to the network context; the captured pointer keeps the state alive until the task
  // has run.
  template <typename F>
  void onNetwork(F f) {
    asio::post(io, [self = shared_from_this(), f = std::move(f)]() mutable { f(*self); });
  }
  // Blocks until the task has run, which is why capturing locals by reference works. It needs the
  // context to be running, and must not be called from the network thread, which would then wait
  // for itself.
  template <typename F>
  void onNetworkWait(F f) {
    std::promise<void> done;
    onNetwork([&](State& s) {
      f(s);
      done.set_value();
    });
    done.get_future().wait();
  }
};

HttpService::HttpService(Host& host, HttpScenario scenario, std::shared_ptr<TokenBook> tokens,
                         std::shared_ptr<AccountBook> accounts)
    : tokens_(tokens ? std::move(tokens) : std::make_shared<TokenBook>()),
      accounts_(accounts ? std::move(accounts) : std::make_shared<AccountBook>()) {
  // Port and mode are read out before the scenario is moved into the state.
  const int wanted = scenario.port;
  const HttpScenario::Mode mode = scenario.mode;
  state_ = std::make_shared<State>(host.io(), std::move(scenario), tokens_, accounts_);
  // Binds on the caller's thread, so a port in use shows up as an exception from the constructor,
  // before any handler is queued.
  if (!state_->listen(wanted))
    throw std::runtime_error("http: cannot listen on 127.0.0.1:" + std::to_string(wanted));
  port_ = state_->port;
  state_->onNetworkWait([mode](State& s) {
    // Even when starting in Refuse, the port was bound first and then passes to the holder, so its
    // number is known to callers.
    if (mode == HttpScenario::Mode::Refuse) s.applyMode(mode);
    else s.accept();
  });
}

// Waits until the acceptors are closed on the network context, so the host must still be running
// here. Sessions in progress finish on their own references.
HttpService::~HttpService() {
  state_->onNetworkWait([](State& s) { s.stop(); });
}

// A null store turns the pages off again; a request that has already taken the old store keeps
// using it.
void HttpService::setPages(std::shared_ptr<PageStore> pages) {
  std::lock_guard lock(state_->mutex);
  state_->pages = std::move(pages);
}

// The shop must not be null, since the request handlers use it without a check.
void HttpService::setPrizeShop(std::shared_ptr<PrizeShop> prizes) {
  std::lock_guard lock(state_->mutex);
  state_->prizes = std::move(prizes);
}

std::shared_ptr<PrizeShop> HttpService::prizeShop() const {
  std::lock_guard lock(state_->mutex);
  return state_->prizes;
}

// Returns after the acceptor has been opened or closed, so a connection made next already meets
// the new mode.
void HttpService::setMode(HttpScenario::Mode mode) {
  state_->onNetworkWait([mode](State& s) { s.applyMode(mode); });
}

// The text is spliced into the reply unparsed, so it must be JSON members without the outer
// braces, such as "a":1; an empty text adds nothing.
void HttpService::setReplyMembers(const std::string& members) {
  std::lock_guard lock(state_->mutex);
  state_->scenario.replyMembers = members;
}

// These modes are consulted in mail(), so they affect "/mail", "/statistic" and "/award"; an entry
// for another path changes nothing.
void HttpService::setPathMode(const std::string& path, HttpScenario::PathMode mode) {
  std::lock_guard lock(state_->mutex);
  state_->scenario.paths[path] = mode;
}

void HttpService::setEcho(bool echo) {
  // Set on the network context because handle reads the flag there without the lock.
  state_->onNetworkWait([echo](State& s) { s.echo = echo; });
}

std::vector<HttpService::Received> HttpService::received() const {
  std::lock_guard lock(state_->mutex);
  return state_->received;
}

size_t HttpService::requestCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->received.size();
}

// The count is the total since the service started, not since this call: to wait for one more
// request, pass requestCount() + 1 taken beforehand. Returns at once if the total is already
// reached, and false when the limit runs out.
bool HttpService::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, limit, [&] { return state_->received.size() >= count; });
}

bool HttpService::hasAccount(const std::string& user) const {
  return accounts_->findByName(user).has_value();
}

// ---- the game server's login gate --------------------------------------------------------------

FrameServer::Responder loginGate(std::shared_ptr<TokenBook> tokens) {
  return [tokens](const wire::Message& message) -> std::optional<std::vector<Action>> {
    // Missing fields become empty, and an empty token is refused by valid, so a short message gets
    // the refusal.
    const std::string user = message.fields.size() > 0 ? message.fields[0] : "";
    const std::string token = message.fields.size() > 1 ? message.fields[1] : "";
    // An empty optional means the gate has no answer of its own for a valid login; otherwise it
    // replies with the refusal.
    if (tokens->valid(user, token)) return std::nullopt;
    return std::vector<Action>{loginRefusal()};
  };
}

Action loginRefusal() {
  Action refuse;
  // Status 0 in a "1000" reply marks the login as failed, with the text as its one field.
  refuse.values.push_back(wire::value("1000", 0, {"Phiên đăng nhập không hợp lệ, vui lòng đăng nhập lại."}));
  return refuse;
}

}  // namespace testserver
