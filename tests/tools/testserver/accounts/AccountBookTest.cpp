#include "tools/testserver/accounts/AccountBook.h"

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "tests/tools/testserver/RawClient.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/accounts/HttpService.h"

namespace testserver {
namespace {

TEST(AccountBook, ReadsBothAccountListsWithDefaultsAndKeepsUnknownMembers) {
  std::string error;
  auto accounts = AccountBook::parse(R"({
    "http": {"accounts": [{"user": "tester", "password": "p1", "id": 1001, "displayName": "Người chơi",
                           "money": 10, "moneyFree": 5, "realMoney": false, "avatar": "3", "activated": 1,
                           "mails": [{"id": 7, "title": "a", "date": "d", "read": true}, {"title": "b"}],
                           "history": [{"game": 1}]}]},
    "accounts": [{"user": "other", "password": "p2"}]
  })", error);
  ASSERT_TRUE(accounts) << error;
  ASSERT_EQ(accounts->size(), 2u);
  const Account& t = (*accounts)[0];
  EXPECT_EQ(t.displayName, "Người chơi");
  EXPECT_FALSE(t.realMoney);
  EXPECT_TRUE(t.activated);
  ASSERT_EQ(t.mails.size(), 2u);
  EXPECT_EQ(t.mails[1].id, 2);  // numbered by position when the entry has none
  EXPECT_TRUE(t.hasUnreadMail());
  EXPECT_EQ(t.extra.at("history"), R"([{"game":1}])");
  const Account& o = (*accounts)[1];
  EXPECT_EQ(o.id, 0);  // the book numbers it
  EXPECT_EQ(o.displayName, "");
  EXPECT_EQ(o.avatar, "0");
  EXPECT_TRUE(o.realMoney);
  EXPECT_FALSE(o.activated);

  AccountBook book(*accounts);
  EXPECT_EQ(book.findByName("other")->id, 1002);
  EXPECT_EQ(book.findById(1001)->user, "tester");
  EXPECT_FALSE(book.findById(1003));
}

TEST(AccountBook, RefusesBrokenAccountLists) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"accounts": {}})", "must be a list"},
      {R"({"accounts": [{"user": "a"}]})", "\"user\" and \"password\""},
      {R"({"accounts": [{"user": "a", "password": "p", "money": -1}]})", "below zero"},
      {R"({"accounts": [{"user": "a", "password": "p", "mails": [1]}]})", "a mail must be an object"},
      {R"({"http": {"accounts": [{"user": "a", "password": "p"}]}, "accounts": [{"user": "a", "password": "q"}]})",
       "listed twice"},
      {"[1]", "not a JSON object"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AccountBook::parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  auto none = AccountBook::parse(R"({"game": {}})", error);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

std::shared_ptr<AccountBook> twoAccounts() {
  Account a;
  a.user = "tester";
  a.password = "p";
  a.id = 1001;
  a.displayName = "Người chơi";
  a.money = 100;
  a.mails = {{1, "admin", "t1", "c1", true, "d1"}, {2, "admin", "t2", "c2", false, "d2"}};
  Account b;
  b.user = "second";
  b.password = "q";
  b.displayName = "Bob";
  return std::make_shared<AccountBook>(std::vector<Account>{a, b});
}

TEST(AccountBook, MovesBalancesNeverBelowZero) {
  auto book = twoAccounts();
  EXPECT_EQ(book->move(1001, Currency::Main, -40), 60);
  EXPECT_EQ(book->move(1001, Currency::Free, 25), 25);
  EXPECT_FALSE(book->move(1001, Currency::Main, -61));  // refused: nothing changes
  EXPECT_EQ(book->findById(1001)->money, 60);
  EXPECT_EQ(book->move(1001, Currency::Main, -60), 0);
  EXPECT_FALSE(book->move(4242, Currency::Main, 1));
}

TEST(AccountBook, DisplayNamesAreUniqueRegardlessOfCase) {
  auto book = twoAccounts();
  EXPECT_FALSE(book->setDisplayName(1001, "bob"));
  EXPECT_EQ(book->findById(1001)->displayName, "Người chơi");
  EXPECT_TRUE(book->setDisplayName(1002, "BOB"));  // its own name, another case
  EXPECT_TRUE(book->setDisplayName(1001, "Minh"));
  EXPECT_FALSE(book->setDisplayName(4242, "Ghost"));
}

TEST(AccountBook, MailReadFlagsPasswordsAndNewAccounts) {
  auto book = twoAccounts();
  EXPECT_TRUE(book->findById(1001)->hasUnreadMail());
  EXPECT_TRUE(book->markRead(1001, 2));
  EXPECT_FALSE(book->findById(1001)->hasUnreadMail());
  EXPECT_FALSE(book->markRead(1001, 9));
  EXPECT_TRUE(book->addMail(1001, {0, "admin", "t3", "c3", false, "d3"}));
  EXPECT_EQ(book->mails(1001).back().id, 3);
  EXPECT_EQ(book->mail(1001, 3)->content, "c3");

  EXPECT_TRUE(book->setPassword(1001, "moi"));
  EXPECT_FALSE(book->checkPassword("tester", "p"));
  EXPECT_TRUE(book->checkPassword("tester", "moi"));
  EXPECT_FALSE(book->checkPassword("nobody", ""));

  Account again;
  again.user = "tester";
  EXPECT_FALSE(book->add(again));
  Account fresh;
  fresh.user = "fresh";
  EXPECT_EQ(book->add(fresh), 1003);
}

TEST(AccountBook, FindsTheHolderOfTheLatestToken) {
  auto book = twoAccounts();
  TokenBook tokens;
  const std::string old = tokens.issue("tester");
  const std::string latest = tokens.issue("tester");
  EXPECT_EQ(book->findByToken(tokens, latest)->id, 1001);
  EXPECT_FALSE(book->findByToken(tokens, old));
  EXPECT_FALSE(book->findByToken(tokens, ""));
  const std::string stray = tokens.issue("nobody");
  EXPECT_FALSE(book->findByToken(tokens, stray));
}

// A game server answering the two accounts' commands.
struct DeskRun {
  Host host;
  std::shared_ptr<TokenBook> tokens = std::make_shared<TokenBook>();
  std::shared_ptr<AccountBook> book = twoAccounts();
  FrameServer game{host, "game", {}};
  AccountDesk desk{book, tokens};
  DeskRun() { desk.attach(game); }
};

// The game server's login built from the book: only the token the sign-in issued gets in, and
// the link then belongs to that account.
TEST(AccountDesk, LoginReplyComesFromTheBook) {
  DeskRun run;
  auto [tokens, book, game, desk] = std::tie(run.tokens, run.book, run.game, run.desk);

  RawClient stranger;
  ASSERT_TRUE(stranger.connect(game.port()));
  stranger.send("1000", {"tester", "forged"});
  const std::string refused = wire::serverFrame(wire::envelope(loginRefusal().values));
  ASSERT_TRUE(stranger.pumpUntil([&] { return stranger.data.size() >= refused.size(); }));
  EXPECT_EQ(stranger.data, refused);
  EXPECT_FALSE(desk.userOn(1));

  RawClient client;
  ASSERT_TRUE(client.connect(game.port()));
  client.send("1000", {"tester", tokens->issue("tester")});
  const std::string expected = wire::serverFrame(wire::envelope({wire::value(
      "1000", 1, {"1001", "100", "0", "0", "1", "", "", "0", "0", "1", "Người chơi", "0", "0", "0", "0"})}));
  ASSERT_TRUE(client.pumpUntil([&] { return client.data.size() >= expected.size(); }));
  EXPECT_EQ(client.data, expected);
  EXPECT_EQ(desk.userOn(2), 1001);
}

}  // namespace
}  // namespace testserver

namespace testserver {
namespace {

struct HttpReply {
  int status = 0;
  std::string body;
};

// A plain GET to the service on 127.0.0.1, with an optional Authorization header.
HttpReply get(int port, const std::string& target, const std::string& authorization = "") {
  namespace beast = boost::beast;
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket(io);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  beast::http::request<beast::http::empty_body> request{beast::http::verb::get, target, 11};
  request.set(beast::http::field::host, "127.0.0.1");
  if (!authorization.empty()) request.set(beast::http::field::authorization, authorization);
  beast::http::write(socket, request);
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> response;
  beast::http::read(socket, buffer, response);
  return {static_cast<int>(response.result_int()), response.body()};
}

// The mail service answers only the holder of a token, and only about that holder's own mail.
TEST(HttpServiceMail, TheTokenNamesTheUser) {
  Host host;
  auto tokens = std::make_shared<TokenBook>();
  auto book = twoAccounts();
  HttpService service(host, {}, tokens, book);
  const std::string tester = "Bearer " + tokens->issue("tester");
  const std::string second = "Bearer " + tokens->issue("second");
  const std::string list = "/mail?command=400002&userId=1001";

  EXPECT_EQ(get(service.port(), list).status, 403);
  EXPECT_EQ(get(service.port(), list, "Bearer forged").status, 403);
  EXPECT_EQ(get(service.port(), list, second).status, 403);  // another user's mail
  const HttpReply mine = get(service.port(), list, tester);
  EXPECT_EQ(mine.status, 200);
  EXPECT_EQ(mine.body, wire::value("400002", 1, {"1\x01" "admin\x01t1\x01" "1\x01" "d1\x02" "2\x01" "admin\x01t2\x01" "0\x01" "d2"}));

  EXPECT_EQ(get(service.port(), "/mail?command=400003&userId=1001&mailId=2", tester).body,
            wire::value("400003", 1, {"2", "c2"}));
  EXPECT_FALSE(book->findById(1001)->hasUnreadMail());
  EXPECT_EQ(get(service.port(), "/mail?command=400003&userId=1001&mailId=9", tester).body,
            wire::value("400003", 0, {"Thư không tồn tại."}));

  service.setPathMode("/mail", HttpScenario::PathMode::Failure);
  EXPECT_EQ(get(service.port(), list, tester).body, wire::value("400002", 0, {"Hệ thống đang bận, vui lòng thử lại sau."}));
  service.setPathMode("/mail", HttpScenario::PathMode::Error500);
  EXPECT_EQ(get(service.port(), list, tester).status, 500);
}

// Account commands act only for the account signed in on their link.
TEST(AccountDesk, CommandsNeedTheLinksLoginAndTheOldPassword) {
  DeskRun run;
  auto [tokens, book, game, desk] = std::tie(run.tokens, run.book, run.game, run.desk);
  RawClient client;
  ASSERT_TRUE(client.connect(game.port()));
  auto reply = [&](const std::string& cmd, const std::vector<std::string>& fields, const std::string& expected) {
    client.data.clear();
    client.send(cmd, fields);
    const std::string frame = wire::serverFrame(wire::envelope({expected}));
    EXPECT_TRUE(client.pumpUntil([&] { return client.data.size() >= frame.size(); })) << cmd;
    EXPECT_EQ(client.data, frame) << cmd;
  };
  reply("121004", {"", "Minh", ""}, wire::value("121004", 0, {"Bạn chưa đăng nhập."}));
  client.data.clear();
  client.send("1000", {"tester", tokens->issue("tester")});
  ASSERT_TRUE(client.pumpUntil([&] { return !client.data.empty(); }));
  reply("10901", {md5Hex("wrong"), md5Hex("moi123"), md5Hex("moi123")}, wire::value("10901", 0, {"Mật khẩu cũ không đúng."}));
  EXPECT_TRUE(book->checkPassword("tester", "p"));
  reply("121004", {"", "bob", ""}, wire::value("121004", 0, {"Tên hiển thị đã có người dùng."}));
  reply("10901", {md5Hex("p"), md5Hex("moi123"), md5Hex("moi123")},
        wire::value("10901", 1, {"Đổi mật khẩu thành công. Vui lòng đăng nhập lại."}));
  EXPECT_TRUE(book->checkPassword("tester", "moi123"));
  EXPECT_FALSE(book->checkPassword("tester", "p"));
}

}  // namespace
}  // namespace testserver
