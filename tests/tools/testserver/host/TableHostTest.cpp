#include "tools/testserver/host/TableHost.h"

#include <gtest/gtest.h>

#include "tests/tools/testserver/HostedTablesFixture.h"
#include "tests/support/StubDealer.h"

namespace testserver {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t next = text.find(separator, from);
    out.push_back(text.substr(from, next - from));
    if (next == std::string::npos) return out;
    from = next + 1;
  }
}

// Bots 9001 (owner) and 9002 wait at table 101; 9003 sits at players' new tables; 9010 and 9011
// are free for invitations ("Bo" is a name the client filters out).
const char* const kScenario = R"({
  "accounts": [
    {"user": "tester", "password": "a", "id": 1001, "displayName": "Người chơi", "money": 1000000,
     "moneyFree": 5000, "phone": "0912345678", "identityCard": "012345678"},
    {"user": "lan", "password": "b", "id": 1002, "displayName": "Lan", "money": 25000},
    {"user": "minh", "password": "c", "id": 1003, "displayName": "Minh", "money": 500000}
  ],
  "tables": {
    "bots": [
      {"id": 9001, "name": "Bot An", "money": 100000, "avatar": "4", "think": 1, "resetPause": 5},
      {"id": 9002, "name": "Bot Binh", "money": 100000, "think": 2},
      {"id": 9003, "name": "Bot Chi", "money": 100000, "think": 1},
      {"id": 9010, "name": "Bo", "money": 7000, "think": 1},
      {"id": 9011, "name": "Bot Dung", "money": 8000, "think": 1.5}
    ],
    "free": [9010, 9011],
    "games": [
      {"game": 5, "seed": 7, "turns": 3, "turnTime": 20,
       "rooms": [{"type": 1, "bet": 1000, "tables": [[9001, 9002]], "joinNew": [9003]},
                 {"type": 2, "bet": 50000}]},
      {"game": 4, "rooms": [{"type": 1, "bet": 500, "tables": [[9011]]}]}
    ],
    "invitations": [{"after": 2, "from": 9001, "user": "minh"}]
  }
})";

class TableHostTest : public HostedTablesFixture {
 protected:
  void SetUp() override {
    startTables(kScenario, [](TableHost& host) {
      host.addGame(5, [](const GameConfig& c) { return std::make_unique<StubDealer>(c); });
    });
  }

  WireClient& signIn(const std::string& user, bool rejoinExpected = false) {
    WireClient& c = HostedTablesFixture::signIn(user);
    auto login = c.last("1000");
    EXPECT_TRUE(login && login->status == 1) << user;
    if (login && !rejoinExpected) {
      EXPECT_EQ(login->fields.at(14), "0");
    }
    return c;
  }
  // Sits the user at the bots' table 101 of game 5 and waits for his table state.
  void joinBotTable(WireClient& c) {
    c.send("110701", {"5", "1", "0"});
    ASSERT_TRUE(c.waitFor("110701", c.all("110701").size() + 1));
    c.send("121007", {"101"});
    ASSERT_TRUE(c.waitFor("1105", c.all("1105").size() + 1));
  }
  // Ready at the bots' table: the owner deals after his think delay.
  void readyForTheDeal(WireClient& c) {
    c.send("1110", {"101", "1"});
    ASSERT_TRUE(c.waitFor("1110"));
    advance(1);
    ASSERT_TRUE(c.waitFor("1112"));
  }
  // Opens a new table of the 1000 room of game 5 for the user; its id, or "" when refused.
  std::string openTable(WireClient& c) {
    c.send("110701", {"5", "1", "0"});
    if (!c.waitFor("110701")) return "";
    c.send("1100", {"1", "0", "1000", "1"});
    auto created = c.last("1100");
    return created && created->status == 1 ? created->fields[0] : "";
  }
  // Waits until the server has handled what the client sent so far: a request answered on the
  // same link goes behind it.
  void sync(WireClient& c) {
    const size_t n = c.all("121001").size();
    c.send("121001", {"9001"});
    ASSERT_TRUE(c.waitFor("121001", n + 1));
  }
  std::vector<double> seatIds(double table) {
    std::vector<double> ids;
    auto t = tables->table(table);
    if (t)
      for (const auto& s : t->seats) ids.push_back(s.id);
    return ids;
  }
};

TEST(TableScenario, ReadsTheSectionAndNamesAMissingBot) {
  std::string error;
  auto s = TableScenario::parse(kScenario, error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->games.size(), 2u);
  EXPECT_EQ(s->games[0].seed, 7u);
  EXPECT_FALSE(s->games[1].seed);
  ASSERT_EQ(s->games[0].rooms.size(), 2u);
  EXPECT_EQ(s->games[0].rooms[0].tables, (std::vector<std::vector<double>>{{9001, 9002}}));
  EXPECT_EQ(s->bot(9002)->think, 2);
  EXPECT_EQ(s->bot(9003)->resetPause, 4.5);
  EXPECT_NE(s->games[0].json.find("\"turns\":3"), std::string::npos);

  EXPECT_TRUE(TableScenario::parse(R"({"game": {}})", error)->games.empty());
  for (const char* bad : {R"({"tables": {"bots": [{"id": 1}], "free": [2]}})",
                          R"({"tables": {"games": [{"game": 5, "rooms": [{"type": 1, "bet": 1, "tables": [[3]]}]}]}})",
                          R"({"tables": {"games": [{"rooms": []}]}})"})
    EXPECT_FALSE(TableScenario::parse(bad, error)) << bad;
}

TEST_F(TableHostTest, LobbyListsTheDealtGamesTablesOnly) {
  auto& c = signIn("tester");
  c.send("110701", {"5", "1", "0"});
  auto zone = c.last("110701");
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->status, 1);
  // Two rooms; the first holds the bots' table (2 of 4 seated, not playing).
  auto rooms = split(zone->body, '\x03');
  ASSERT_EQ(rooms.size(), 2u);
  auto first = split(rooms[0], '\x02');
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], "1\x01" "1000");
  EXPECT_EQ(first[1], "1\x01" "2\x01" "1000\x01" "101\x01" "4\x01\x01" "0");
  EXPECT_EQ(rooms[1], "2\x01" "50000");

  // Phom has no dealer here: the host leaves it to the scenario, which has no reply.
  c.send("110701", {"4", "1", "0"});
  EXPECT_TRUE(c.quietOn("110701"));
  EXPECT_TRUE(tables->tables(4).empty());
}

TEST_F(TableHostTest, ABotOwnedTableStartsWhenThePlayerIsReadyAndPaysTheWinner) {
  auto& c = signIn("tester");
  joinBotTable(c);
  auto state = split(c.all("1105").back().body, '\x03');
  ASSERT_GE(state.size(), 2u);
  EXPECT_EQ(split(state[1], '\x02').size(), 3u);
  EXPECT_EQ(split(state[1], '\x02')[0].substr(0, 4), "9001");  // the owner first
  EXPECT_EQ(seatIds(101), (std::vector<double>{9001, 9002, 1001}));

  c.send("1110", {"101", "1"});
  auto ready = c.last("1110");
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->fields, (std::vector<std::string>{"1001", "1"}));
  advance(1);  // the owner's think delay
  auto deal = c.last("1112");
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->fields[0], "9001");
  EXPECT_TRUE(tables->table(101)->playing);

  // Bot An plays after 1 s, Bot Binh after 2 s, then the player makes the last turn and wins.
  advance(1);
  ASSERT_TRUE(c.waitFor("1104", 1));
  advance(2);
  ASSERT_TRUE(c.waitFor("1104", 2));
  EXPECT_EQ(c.all("1104")[1].fields, (std::vector<std::string>{"9002", "1", "1001"}));
  c.send("1104", {"5", "101", "3#4"});
  auto end = c.last("1114");
  ASSERT_TRUE(end);
  auto parts = split(end->body, '\x03');
  EXPECT_EQ(split(parts[0], '\x01')[0], "1001");
  EXPECT_EQ(parts[1], "9001\x01-1000\x01\x01\x01" "0\x01" "0\x02" "9002\x01-1000\x01\x01\x01" "0\x01" "0\x02"
                      "1001\x01" "2000\x01\x01\x01" "0\x01" "0");
  EXPECT_EQ(balance(1001), 1002000);
  EXPECT_FALSE(tables->table(101)->playing);
  EXPECT_EQ(tables->table(101)->seat(9001)->money, 99000);

  // After the bots' reset pause they are ready again (the owner never marks himself).
  const size_t readies = c.all("1110").size();
  advance(4.4);
  EXPECT_TRUE(c.quietOn("1110", 50ms));
  advance(0.2);
  EXPECT_TRUE(c.waitFor("1110", readies + 1));
}

TEST_F(TableHostTest, TimedOutTurnsArePlayedForThePlayer) {
  auto& c = signIn("tester");
  joinBotTable(c);
  readyForTheDeal(c);
  advance(1);
  advance(2);
  ASSERT_TRUE(c.waitFor("1104", 2));
  // The player's own turn runs out: the dealer passes for him and the hand ends.
  advance(19.8);
  EXPECT_TRUE(c.quietOn("1104", 50ms));
  advance(0.2);
  ASSERT_TRUE(c.waitFor("1104", 3));
  EXPECT_EQ(c.all("1104")[2].fields[1], "");
  ASSERT_TRUE(c.waitFor("1114"));
}

TEST_F(TableHostTest, ANewTableOpensInTheRoomTheLobbyRowNames) {
  auto& c = signIn("tester");
  c.send("110701", {"5", "1", "0"});
  ASSERT_TRUE(c.waitFor("110701"));
  // As the lobby sends it: room value 0, 0, the stake, then the row's room type.
  c.send("1100", {"0", "0", "50000", "2"});
  auto created = c.last("1100");
  ASSERT_TRUE(created);
  ASSERT_EQ(created->status, 1);
  EXPECT_EQ(created->fields.at(1), "50000");
}

TEST_F(TableHostTest, AStartNeedsTheOwnerAndEveryoneElseReady) {
  auto& owner = signIn("tester");
  const std::string id = openTable(owner);
  ASSERT_FALSE(id.empty());
  const double table = std::stod(id);
  auto created = owner.last("1100");
  EXPECT_EQ(created->fields, (std::vector<std::string>{num(table), "1000", "1000000", "4", "2", "1"}));

  // Alone at the table: refused.
  owner.send("1108", {num(table)});
  auto refused = owner.last("1108");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 0);
  // The room's bot sits after its think delay and gets ready after another.
  advance(1);
  auto sat = owner.last("1106");
  ASSERT_TRUE(sat);
  EXPECT_EQ(sat->fields, (std::vector<std::string>{"9003", "Bot Chi", "0", "100000", "0", "1"}));
  auto& guest = signIn("minh");
  guest.send("121007", {num(table)});
  ASSERT_TRUE(guest.waitFor("1105"));
  ASSERT_TRUE(owner.waitFor("1106", 2));
  advance(1);
  ASSERT_TRUE(owner.waitFor("1110"));
  owner.send("1108", {num(table)});
  ASSERT_TRUE(owner.waitFor("1108", 2));
  EXPECT_EQ(owner.all("1108")[1].status, 0);  // the guest is not ready
  guest.send("1110", {num(table), "1"});
  ASSERT_TRUE(owner.waitFor("1110", 2));
  guest.send("1108", {num(table)});  // not his table to start
  ASSERT_TRUE(guest.waitFor("1108"));
  EXPECT_EQ(guest.all("1108")[0].status, 0);
  owner.send("1108", {num(table)});
  ASSERT_TRUE(owner.waitFor("1112"));
  ASSERT_TRUE(guest.waitFor("1112"));
}

TEST_F(TableHostTest, LeaveCodesLeaversAndOutOfMoneyAtTheHandsEnd) {
  auto& rich = signIn("minh");
  auto& poor = signIn("lan");
  joinBotTable(rich);
  joinBotTable(poor);  // the table is full now
  ASSERT_TRUE(rich.waitFor("1106"));
  EXPECT_EQ(seatIds(101), (std::vector<double>{9001, 9002, 1003, 1002}));
  // A third user only watches.
  auto& watcher = signIn("tester");
  joinBotTable(watcher);
  EXPECT_EQ(tables->table(101)->spectators.size(), 1u);

  // Between hands a leave is at once, code 0, to everyone.
  watcher.send("1103", {"101"});
  ASSERT_TRUE(rich.waitFor("1103"));
  EXPECT_EQ(rich.last("1103")->fields, (std::vector<std::string>{"1001", "9001", "0"}));
  EXPECT_FALSE(tables->tableOf(1001));
  joinBotTable(watcher);

  // Lan keeps 10500, enough for bet 1000 x 10: one lost hand puts her out.
  accounts->move(1002, Currency::Main, -14500);
  poor.send("1110", {"101", "1"});
  rich.send("1110", {"101", "1"});
  ASSERT_TRUE(poor.waitFor("1110", 2));
  advance(1);
  ASSERT_TRUE(rich.waitFor("1112"));
  EXPECT_TRUE(watcher.quietOn("1112", 50ms));  // a spectator gets no cards

  // During his hand: code 1 registers the leave, a second request cancels it (code 2), a third
  // registers again; each told to him alone.
  size_t leaves = rich.all("1103").size();
  for (const char* code : {"1", "2", "1"}) {
    rich.send("1103", {"101"});
    ASSERT_TRUE(rich.waitFor("1103", ++leaves));
    EXPECT_EQ(rich.all("1103").back().fields, (std::vector<std::string>{"1003", "9001", code}));
  }
  EXPECT_TRUE(poor.quietOn("1103", 50ms));
  advance(1);  // Bot An
  advance(2);  // Bot Binh; Minh's turn is the last: he wins
  ASSERT_TRUE(rich.waitFor("1104", 2));
  rich.send("1104", {"5", "101", "5"});
  auto end = watcher.last("1114");
  ASSERT_TRUE(end);
  auto items = split(split(end->body, '\x03')[1], '\x02');
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2], "1003\x01" "3000\x01\x01\x01" "1\x01" "0");  // leaves
  EXPECT_EQ(items[3], "1002\x01-1000\x01\x01\x01" "0\x01" "1");  // out of money
  // Both go without a "1103"; the spectator takes a seat, as the client's reset does.
  EXPECT_TRUE(watcher.quietOn("1103", 50ms));
  EXPECT_EQ(seatIds(101), (std::vector<double>{9001, 9002, 1001}));
  EXPECT_TRUE(tables->table(101)->spectators.empty());
  EXPECT_EQ(balance(1002), 9500);
  EXPECT_EQ(balance(1003), 503000);
}

TEST_F(TableHostTest, KickChatAndSettingsBelongToTheirSenders) {
  auto& owner = signIn("tester");
  const std::string table = openTable(owner);
  ASSERT_FALSE(table.empty());
  auto& guest = signIn("minh");
  guest.send("121007", {table});
  ASSERT_TRUE(owner.waitFor("1106"));

  // Chat goes to all but the sender, with control bytes taken out.
  guest.send("1300", {table, std::string("xin\x02 chao"), "0"});
  auto chat = owner.last("1300");
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->fields, (std::vector<std::string>{"xin chao", "", "1003"}));
  EXPECT_TRUE(guest.quietOn("1300"));

  // Settings: the owner only, never fewer seats than users; a settings bet of 0 keeps the bet.
  guest.send("1242", {table, "2", "0", "1"});
  ASSERT_TRUE(guest.waitFor("1242"));
  EXPECT_EQ(guest.last("1242")->status, 0);
  advance(1);  // the room's bot sits: three users
  ASSERT_TRUE(owner.waitFor("1106", 2));
  owner.send("1242", {table, "2", "0", "1"});
  ASSERT_TRUE(owner.waitFor("1242"));
  EXPECT_EQ(owner.last("1242")->status, 0);
  owner.send("1242", {table, "4", "0", "1"});
  ASSERT_TRUE(guest.waitFor("1242", 2));
  EXPECT_EQ(guest.last("1242")->fields, (std::vector<std::string>{"1000", "4", "1"}));

  // A kick by a guest does nothing; by the owner it tells everyone, the kicked one included.
  guest.send("1117", {table, "9003"});
  EXPECT_TRUE(owner.quietOn("1116"));
  owner.send("1117", {table, "1003"});
  auto kicked = guest.last("1116");
  ASSERT_TRUE(kicked);
  EXPECT_EQ(kicked->fields[0], "1003");
  EXPECT_EQ(kicked->fields[4], "1001");
  ASSERT_TRUE(owner.waitFor("1116"));
  EXPECT_FALSE(tables->tableOf(1003));
  owner.send("1117", {table, "9003"});
  ASSERT_TRUE(owner.waitFor("1116", 2));
  EXPECT_FALSE(tables->tableOf(9003));
}

TEST_F(TableHostTest, ASpectatorSitsDownWhenASeatFrees) {
  auto& owner = signIn("tester");
  const std::string table = openTable(owner);
  ASSERT_FALSE(table.empty());
  owner.send("1242", {table, "2", "0", "1"});  // a table for two
  ASSERT_TRUE(owner.waitFor("1242"));
  advance(1);  // the room's bot takes the second seat
  ASSERT_TRUE(owner.waitFor("1106"));
  auto& guest = signIn("minh");
  guest.send("121007", {table});
  ASSERT_TRUE(guest.waitFor("1105"));
  ASSERT_TRUE(owner.waitFor("1106", 2));  // told of the spectator too
  EXPECT_EQ(tables->table(std::stod(table))->spectators.size(), 1u);
  guest.send("1105", {table});
  ASSERT_TRUE(guest.waitFor("1105", 2));
  EXPECT_EQ(guest.all("1105")[1].status, 0);

  owner.send("1117", {table, "9003"});
  ASSERT_TRUE(guest.waitFor("1116"));
  guest.send("1105", {table});
  // "1106" to all, the new player included.
  ASSERT_TRUE(guest.waitFor("1106"));
  ASSERT_TRUE(owner.waitFor("1106", 3));
  EXPECT_EQ(guest.last("1106")->fields[0], "1003");
  EXPECT_EQ(seatIds(std::stod(table)), (std::vector<double>{1001, 1003}));
}

TEST_F(TableHostTest, InvitationsFreeUsersAndProfiles) {
  auto& owner = signIn("tester");
  auto& other = signIn("minh");
  const std::string table = openTable(owner);
  ASSERT_FALSE(table.empty());

  // Free: the free bots not seated (Bot Dung sits at Phom's table, which has no dealer here) and
  // signed-in users at no table.
  owner.send("1212", {"0"});
  auto free = owner.last("1212");
  ASSERT_TRUE(free);
  EXPECT_EQ(free->body, "9010\x01" "Bo\x01" "7000\x02" "9011\x01" "Bot Dung\x01" "8000\x02" "1003\x01" "Minh\x01" "500000");

  // A free bot accepts after its think delay and sits.
  owner.send("1101", {table, "9010"});
  sync(owner);
  advance(1);  // the room's bot and the invited one sit
  ASSERT_TRUE(owner.waitFor("1106", 2));
  EXPECT_EQ(owner.all("1106")[1].fields[0], "9010");
  // A user gets the invitation as the client reads it.
  owner.send("1101", {table, "1003"});
  auto invitation = other.last("1101");
  ASSERT_TRUE(invitation);
  EXPECT_EQ(invitation->fields, (std::vector<std::string>{"1001", table, "0", "Người chơi", "1000", "", "5"}));
  other.send("1102", {table, "1", "1001", "1"});
  ASSERT_TRUE(other.waitFor("1105"));
  EXPECT_EQ(seatIds(std::stod(table)), (std::vector<double>{1001, 9003, 9010, 1003}));

  // Profiles: his own private texts to the player, another user's empty; a bot's from the scenario.
  owner.send("121001", {"1001"});
  ASSERT_TRUE(owner.waitFor("121001", 2));  // behind the sync's
  EXPECT_EQ(owner.last("121001")->fields,
            (std::vector<std::string>{"1001", "1000000", "0", "Người chơi", "012345678", "", "0912345678", "5000"}));
  other.send("121001", {"1001"});
  ASSERT_TRUE(other.waitFor("121001"));
  EXPECT_EQ(other.last("121001")->fields,
            (std::vector<std::string>{"1001", "1000000", "0", "Người chơi", "", "", "", "5000"}));
  other.send("121001", {"9010"});
  ASSERT_TRUE(other.waitFor("121001", 2));
  EXPECT_EQ(other.last("121001")->fields[3], "Bo");
  // Names and money at the table.
  other.send("3910", {"1003", table});
  auto list = other.last("3910");
  ASSERT_TRUE(list);
  EXPECT_EQ(split(list->body, '\x02').size(), 4u);
}

TEST_F(TableHostTest, AScriptedInvitationComesUntilTheUserDeclinesAll) {
  auto& c = signIn("minh");
  advance(2);
  auto invitation = c.last("1101");
  ASSERT_TRUE(invitation);
  EXPECT_EQ(invitation->fields, (std::vector<std::string>{"9001", "101", "0", "Bot An", "1000", "", "5"}));
  EXPECT_TRUE(signIn("tester").quietOn("1101"));  // scripted for minh only
  c.send("75", {});
  sync(c);
  auto& again = signIn("minh");
  advance(2);
  EXPECT_TRUE(again.quietOn("1101"));
}

TEST_F(TableHostTest, ADroppedPlayerKeepsHisSeatAndRejoinsWithTheRunningState) {
  auto& c = signIn("tester");
  joinBotTable(c);
  readyForTheDeal(c);
  c.socket.disconnect();
  ASSERT_TRUE(server->waitFor([&] { return server->openLinks() == 0; }));
  EXPECT_EQ(seatIds(101), (std::vector<double>{9001, 9002, 1001}));

  // The hand goes on without him: his turn times out.
  advance(1);
  advance(2);
  advance(20);
  EXPECT_FALSE(tables->table(101)->playing);

  auto& back = signIn("tester", true);
  auto login = back.all("1000").back();
  EXPECT_EQ(login.fields[13], "5");
  EXPECT_EQ(login.fields[14], "101");
  back.send("121007", {"101"});
  auto state = back.last("3");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->status, 1);
  EXPECT_TRUE(back.quietOn("1105"));
  EXPECT_TRUE(tables->table(101)->seat(1001)->connected);
}

TEST_F(TableHostTest, RefusalsWhenNoTableFits) {
  auto& c = signIn("lan");  // 25000: not enough for the 50000 room
  c.send("121007", {"999"});
  auto gone = c.last("1105");
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, 0);
  c.send("110701", {"5", "1", "0"});
  ASSERT_TRUE(c.waitFor("110701"));
  c.send("1100", {"2", "0", "50000", "2"});
  auto poor = c.last("1100");
  ASSERT_TRUE(poor);
  EXPECT_EQ(poor->status, 0);
  EXPECT_EQ(tables->tables(5).size(), 1u);
  c.send("1102", {"999", "1", "9001", "1"});
  ASSERT_TRUE(c.waitFor("1102"));
  EXPECT_EQ(c.last("1102")->status, 0);
  // Quick play finds the bots' table, then none once it is full.
  c.send("1246", {"5"});
  ASSERT_TRUE(c.waitFor("1105", 2));
  EXPECT_EQ(tables->tableOf(1002), 101);
  auto& minh = signIn("minh");
  minh.send("1246", {"5"});
  ASSERT_TRUE(minh.waitFor("1105"));
  auto& tester = signIn("tester");
  tester.send("1246", {"5"});
  auto none = tester.last("1246");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 0);
}

}  // namespace
}  // namespace testserver

namespace testserver {
namespace {

// gm_testserver's way: the wall clock, ticked on the network thread.
TEST(TableHostOnTheWallClock, TicksByItself) {
  std::string error;
  auto accounts = AccountBook::load(kScenario, error);
  auto scenario = TableScenario::parse(kScenario, error);
  ASSERT_TRUE(accounts && scenario) << error;
  scenario->invitations = {{0.05, 9001, "tester"}};
  auto tokens = std::make_shared<TokenBook>();
  Host host;
  FrameServer server(host, "game", ServerScenario{});
  AccountDesk desk(accounts, tokens);
  desk.attach(server);
  TableHost tables(server, desk, *scenario, std::make_shared<WallClock>());
  tables.addGame(5, [](const GameConfig& c) { return std::make_unique<StubDealer>(c); });
  tables.start();
  tables.startTicking(host, std::chrono::milliseconds(5));
  WireClient c;
  ASSERT_TRUE(c.connect(server.port()));
  c.send("1000", {"tester", tokens->issue("tester")});
  EXPECT_TRUE(c.waitFor("1101"));
}

}  // namespace
}  // namespace testserver
