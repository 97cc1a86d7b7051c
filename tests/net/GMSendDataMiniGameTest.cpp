#include "net/GMSendDataMiniGame.h"

#include "NetFixture.h"

namespace {

using Fields = std::vector<std::string>;

class GMSendDataMiniGameTest : public NetFixture {};

TEST_F(GMSendDataMiniGameTest, EveryRequestSendsItsFieldsInOrder) {
  // The fields are texts as the server reads them: numbers in decimal, and a bool as 1 or 0.
  struct Request {
    const char* name;
    std::function<void(GMSendDataMiniGame*)> send;
    std::string cmd;
    Fields fields;
  } requests[] = {
      {"loginWithToken", [](auto* s) { s->loginWithToken("player", "tok"); }, "2016008", {"player", "tok"}},
      {"subcribe", [](auto* s) { s->subcribe("TAI_XUU", 1); }, "2200", {"TAI_XUU", "1"}},
      {"unSubcribe", [](auto* s) { s->unSubcribe("BAU_CUA", 2); }, "2220", {"BAU_CUA", "2"}},
      {"changeRoom", [](auto* s) { s->changeRoom("MINI_POKER", 1, 3); }, "2210", {"MINI_POKER", "1", "3"}},
      {"betTaiXuu", [](auto* s) { s->betTaiXuu(10000, true, 1, 42, 1001, 777); }, "2130",
       {"10000", "1", "1", "42", "1001", "777"}},
      {"betTaiXiuEvent01", [](auto* s) { s->betTaiXiuEvent01(10000, true, 1, 42, 1001, 777, "ev9"); }, "2130",
       {"10000", "1", "1", "42", "1001", "777", "ev9"}},
      {"betBauCua", [](auto* s) { s->betBauCua(777, 1, 1001, "0,100,0,0,200,0"); }, "2330",
       {"777", "1", "1001", "0,100,0,0,200,0"}},
      {"betMiniPoker", [](auto* s) { s->betMiniPoker(100, 1, 1001, false); }, "2400", {"100", "1", "1001", "0"}},
      {"getPotMiniPoker", [](auto* s) { s->getPotMiniPoker(2); }, "2410", {"2"}},
      {"startCaoThap", [](auto* s) { s->startCaoThap(1001, true, 5000, 1); }, "2016004", {"1001", "1", "5000", "1"}},
      {"nextCaoThap", [](auto* s) { s->nextCaoThap(1001, -1); }, "2016003", {"1001", "-1"}},
      {"finishCaoThap", [](auto* s) { s->finishCaoThap(1001, false); }, "2016006", {"1001", "0"}},
      {"caoThapInfo", [](auto* s) { s->caoThapInfo(7); }, "2016005", {"7"}},
  };
  startMini();
  // The link has to be up before the first call, since an earlier request would be dropped and
  // shift the later positions.
  ASSERT_TRUE(connectMini());
  for (const auto& r : requests) r.send(GMSendDataMiniGame::getInstance());
  const size_t count = std::size(requests);
  ASSERT_TRUE(mini->waitFor([&] { return mini->received().size() >= count; }));
  auto received = mini->received();
  // The wait above accepts more than count messages; this also fails on a surplus one and keeps
  // the indexes below in range.
  ASSERT_EQ(received.size(), count);
  for (size_t i = 0; i < count; ++i) {
    EXPECT_EQ(received[i].message.cmd, requests[i].cmd) << requests[i].name;
    EXPECT_EQ(received[i].message.fields, requests[i].fields) << requests[i].name;
  }
}

TEST_F(GMSendDataMiniGameTest, RequestsWhileDisconnectedAreDropped) {
  startMini();
  // startMini ran without connectMini, so this call finds no link.
  GMSendDataMiniGame::getInstance()->getPotMiniPoker(1);
  pumpFor(30);
  EXPECT_TRUE(mini->received().empty());
}

}  // namespace
