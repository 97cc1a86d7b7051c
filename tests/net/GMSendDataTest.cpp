/*
 * Checks the sender of the main link: which command and which text fields each call puts on the
 * wire. Where requests read shared account data, the test sets it first, then passes a table to
 * expectSent, which connects, lets the login pass, sends the rows in order and compares by
 * position. The remaining tests cover requests made without a link and the MD5 digest helper.
 */
#include "net/GMSendData.h"

#include "NetFixture.h"

namespace {

using Fields = std::vector<std::string>;

// One row of a table: name labels a failure, send makes the call, cmd and fields are what the
// server must have read. An empty list of fields also demands that the raw value be the bare
// command.
struct Request {
  const char* name;
  std::function<void(GMSendData*)> send;
  std::string cmd;
  Fields fields;
};

class GMSendDataTest : public NetFixture {
 protected:
  // Sends every request over a live link and compares what the server read, in order.
  void expectSent(const std::vector<Request>& requests) {
    startGame();
    // A failed ASSERT leaves only this helper, not the test that called it, so expectSent belongs
    // at the end of a test.
    ASSERT_TRUE(connectMain());
    // Connecting sends the login by itself. It is awaited and then cleared, so that index 0 is the
    // first row of the table.
    ASSERT_TRUE(game->waitForMessage("1000"));
    game->clearReceived();
    for (const auto& r : requests) r.send(GMSendData::getInstance());
    ASSERT_TRUE(game->waitFor([&] { return game->received().size() >= requests.size(); }));
    auto received = game->received();
    // Fails on a surplus message, which the wait lets through, and keeps the indexes below in
    // range.
    ASSERT_EQ(received.size(), requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(received[i].message.cmd, requests[i].cmd) << requests[i].name;
      EXPECT_EQ(received[i].message.fields, requests[i].fields) << requests[i].name;
      // No field at all travels as the command id alone, without 0x04.
      if (requests[i].fields.empty()) {
        EXPECT_EQ(received[i].message.value, requests[i].cmd) << requests[i].name;
      }
    }
  }
};

TEST_F(GMSendDataTest, SignInAndAccountRequests) {
  // Requests such as changeMoneyType take no argument and build their fields from stored state, so
  // it has to be in place before they run.
  common->meData.isRealMoney = true;
  // paymentByCards does not keep the order of its arguments: the third goes out second and in
  // upper case, and the flag becomes a last field of 2 or 1. changePassword sends hex digests in
  // place of the texts, so equal arguments give equal fields. getplayerInfo takes a double, as
  // 123456789012 does not fit 32 bits, and must send it in plain digits without an exponent.
  expectSent({
      {"ping", [](auto* s) { s->ping(); }, "1", {"1"}},
      {"enterZone", [](auto* s) { s->enterZone(3, 0); }, "110701", {"3", "1", "0"}},
      {"changeMoneyType", [](auto* s) { s->changeMoneyType(); }, "2016001", {"1001", "0"}},
      {"requestCurrentMoney", [](auto* s) { s->requestCurrentMoney(); }, "121002", {"1001"}},
      {"changePassword", [](auto* s) { s->changePassword("", "abc", "abc"); }, "10901",
       {"d41d8cd98f00b204e9800998ecf8427e", "900150983cd24fb0d6963f7d28e17f72", "900150983cd24fb0d6963f7d28e17f72"}},
      {"editUserInfo", [](auto* s) { s->editUserInfo("a", "b", "c"); }, "121004", {"a", "b", "c"}},
      {"changeAvartar", [](auto* s) { s->changeAvartar("7"); }, "2016012", {"7"}},
      {"getplayerInfo", [](auto* s) { s->getplayerInfo(123456789012.0); }, "121001", {"123456789012"}},
      {"requestChangeZevaToXu", [](auto* s) { s->requestChangeZevaToXu(50000); }, "2016009", {"1001", "50000"}},
      {"paymentByCards main", [](auto* s) { s->paymentByCards(true, "VIETTEL", "123456", "ab12cd"); }, "4000",
       {"VIETTEL", "AB12CD", "123456", "ref9", "2"}},
      {"paymentByCards free", [](auto* s) { s->paymentByCards(false, "VINA", "1", "x"); }, "4000",
       {"VINA", "X", "1", "ref9", "1"}},
      {"requestListSMSDesc", [](auto* s) { s->requestListSMSDesc(); }, "1506", {"partner7"}},
      {"requestDecsSMSActiveAccount", [](auto* s) { s->requestDecsSMSActiveAccount(); }, "400009", {}},
      {"requestKakalot", [](auto* s) { s->requestKakalot(12); }, "400005", {"12"}},
      {"requestKakalotInbox", [](auto* s) { s->requestKakalotInbox(); }, "400007", {}},
      {"requestCancelKakalot", [](auto* s) { s->requestCancelKakalot(9); }, "400006", {"9"}},
  });
}

TEST_F(GMSendDataTest, LobbyAndTableRequests) {
  // reconnect takes no arguments; these four values come back in its row as an, 57, 5 and 2, the
  // last joined to a 1 by 0x03 within a single field.
  common->meData.userName = "an";
  common->meData.tableId = 57;
  common->meData.gameId = 5;
  common->meData.tableValue = 2;
  // A buy-in or sit-down amount of 0 is left out altogether: sitDown(57, 0) sends one field,
  // sitDown(57, 1000) sends two. enterNewTable also reorders its arguments, so 1, 12, 5000 go out
  // as 12, 0, 5000, 1. The chat row carries quotes, a backslash and accented letters, which must
  // arrive unchanged.
  expectSent({
      {"enterNewTable no buy-in", [](auto* s) { s->enterNewTable(1, 12, 5000, 0); }, "1100", {"12", "0", "5000", "1"}},
      {"enterNewTable buy-in", [](auto* s) { s->enterNewTable(1, 12, 5000, 200000); }, "1100",
       {"12", "0", "5000", "1", "200000"}},
      {"enterTable", [](auto* s) { s->enterTable(57); }, "121007", {"57"}},
      {"sitDown no money", [](auto* s) { s->sitDown(57, 0); }, "1105", {"57"}},
      {"sitDown money", [](auto* s) { s->sitDown(57, 1000); }, "1105", {"57", "1000"}},
      {"quickPlay", [](auto* s) { s->quickPlay(5); }, "1246", {"5"}},
      {"leaveTable", [](auto* s) { s->leaveTable(57); }, "1103", {"57"}},
      {"startGame", [](auto* s) { s->startGame(57); }, "1108", {"57"}},
      {"ready", [](auto* s) { s->ready(57, true); }, "1110", {"57", "1"}},
      {"chat", [](auto* s) { s->chat(57, "xin chào \"bạn\" \\"); }, "1300", {"57", "xin chào \"bạn\" \\", "0"}},
      {"listUserFree", [](auto* s) { s->listUserFree(); }, "1212", {"0"}},
      {"invite", [](auto* s) { s->invite(57, 2002); }, "1101", {"57", "2002"}},
      {"declineAllInvite", [](auto* s) { s->declineAllInvite(); }, "75", {}},
      {"acceptInvite", [](auto* s) { s->acceptInvite(57, 2002); }, "1102", {"57", "1", "2002", "1"}},
      {"kickUser", [](auto* s) { s->kickUser(57, 2002); }, "1117", {"57", "2002"}},
      {"reconnect", [](auto* s) { s->reconnect(); }, "3", {"4", "an", "1001", "57", "5", "2\x03" "1", "7", "0"}},
  });
}

TEST_F(GMSendDataTest, CardGameRequests) {
  // A flag can decide whether a field is sent at all: danhBai with true and binhSortDone with
  // false leave out the cards. Doubles lose their decimals, with halves going to the even
  // neighbour, so bet sends 2.5 as 2 and requestBringMoney sends 3.5 as 4. Some calls share a
  // command and differ in their fields: the three settings calls on 1242 send 4, 6 and 3 of them.
  expectSent({
      {"danhBai play", [](auto* s) { s->danhBai(5, 57, "1#14#27", false); }, "1104", {"5", "57", "1#14#27"}},
      {"danhBai pass", [](auto* s) { s->danhBai(5, 57, "1#14#27", true); }, "1104", {"5", "57"}},
      {"baoSam", [](auto* s) { s->baoSam(57, true); }, "1131", {"57", "1"}},
      {"changeSettingTLMN", [](auto* s) { s->changeSettingTLMN(57, 4, 10000, false); }, "1242", {"57", "4", "10000", "0"}},
      {"fireCard", [](auto* s) { s->fireCard(4, 57, 33); }, "1104", {"4", "57", "33"}},
      {"receiverCard", [](auto* s) { s->receiverCard(57); }, "1125", {"57"}},
      {"eattingCard", [](auto* s) { s->eattingCard(57); }, "1126", {"57"}},
      {"downPHOM", [](auto* s) { s->downPHOM(57, 1, "1#2#3;4#5#6", 7); }, "1127", {"57", "1", "1#2#3;4#5#6", "7"}},
      {"guiPHOM", [](auto* s) { s->guiPHOM(57, 2002, 9, 1); }, "1128", {"57", "2002", "9", "1"}},
      {"changeSettingPhom", [](auto* s) { s->changeSettingPhom(57, 4, 5000, true, false, true); }, "1242",
       {"57", "4", "5000", "1", "0", "1"}},
      {"changeSettingBINH", [](auto* s) { s->changeSettingBINH(57, 4, 5000); }, "1242", {"57", "4", "5000"}},
      {"binhSortDone done", [](auto* s) { s->binhSortDone(57, true, "1#2"); }, "1245", {"57", "1#2"}},
      {"binhSortDone not done", [](auto* s) { s->binhSortDone(57, false, "1#2"); }, "1245", {"57"}},
      {"binhBaoBinh", [](auto* s) { s->binhBaoBinh(57, "1#2"); }, "121005", {"57", "1", "1#2"}},
      {"latBai", [](auto* s) { s->latBai(57, 12, 2); }, "1245", {"57", "12", "2"}},
      {"bet", [](auto* s) { s->bet(9, 57, 2.5); }, "2000", {"9", "57", "2"}},
      {"requestBringMoney", [](auto* s) { s->requestBringMoney(57, 3.5); }, "121010", {"57", "4"}},
      {"keCua", [](auto* s) { s->keCua(57, 2002, 100); }, "50000", {"57", "2002", "100"}},
      {"danhBien", [](auto* s) { s->danhBien(57, 1, 2, 100); }, "50001", {"57", "1", "2", "100"}},
      {"datGa", [](auto* s) { s->datGa(57, 2002); }, "50002", {"57", "2002"}},
      {"banChuong", [](auto* s) { s->banChuong(57, 2002); }, "50003", {"57", "2002"}},
      {"muaChuong", [](auto* s) { s->muaChuong(57, 1, 2); }, "50004", {"57", "1", "2"}},
      {"requestXocDiaListPlayer", [](auto* s) { s->requestXocDiaListPlayer(1001, 57); }, "3910", {"1001", "57"}},
      {"slotGame", [](auto* s) { s->slotGame(1001, 3); }, "2510", {"1001", "3"}},
      {"outSlotGame", [](auto* s) { s->outSlotGame(1001, 3); }, "2550", {"1001", "3"}},
      {"betSlots", [](auto* s) { s->betSlots(100, true, 200, "1,2,3", 3, 1); }, "2530", {"100", "1", "200", "1,2,3", "3", "1"}},
  });
}

TEST_F(GMSendDataTest, RequestsWhileDisconnectedAreLost) {
  startGame();
  GMSendData::getInstance()->ping();
  GMSendData::getInstance()->enterTable(57);
  // There is no event to wait for when nothing should arrive, so some time is allowed in which a
  // request kept back could still show up.
  pumpFor(30);
  EXPECT_TRUE(game->received().empty());
}

TEST(GMSendDataDigest, Md5OfUtf8Text) {
  EXPECT_EQ(GMSendData::md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // MD5 works on blocks of 64 bytes, so this text fills one exactly and the padding needs a
  // second; the text above fits into one block together with its padding.
  EXPECT_EQ(GMSendData::md5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
  // Both sides are the same text, once typed and once with its UTF-8 bytes spelled out, so the
  // digest has to run over those bytes.
  EXPECT_EQ(GMSendData::md5Hex("mật khẩu"), GMSendData::md5Hex("m\xe1\xba\xadt kh\xe1\xba\xa9u"));
}

}  // namespace
