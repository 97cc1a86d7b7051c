#include "ui/GMBaseSceneParse.h"

#include <gtest/gtest.h>

namespace {

TEST(GMBaseSceneParse, SmallRepliesInFieldOrder) {
  const auto type = GMBaseSceneParse::moneyType("1001\x01" "1");
  EXPECT_EQ(type.userId, 1001);
  EXPECT_TRUE(type.realMoney);
  const auto money = GMBaseSceneParse::balances("1001\x01" "250000\x01" "7000");
  EXPECT_EQ(money.userId, 1001);
  EXPECT_EQ(money.main, 250000);
  EXPECT_EQ(money.free, 7000);
  const auto sms = GMBaseSceneParse::smsPayment("15000\x01" "2");
  EXPECT_EQ(sms.amount, 15000);
  EXPECT_EQ(sms.kind, 2);
  const auto notice = GMBaseSceneParse::serverMessage("-1\x01" "Bảo trì");
  EXPECT_EQ(notice.kind, -1);
  EXPECT_EQ(notice.notice, "Bảo trì");
}

// Fields 3 and 6 of an invitation are skipped; the game id is the seventh.
TEST(GMBaseSceneParse, InvitationSkipsTheFieldsNoOneReads) {
  const auto invite = GMBaseSceneParse::invitation("77\x01" "8009\x01" "3\x01" "Lan Anh\x01" "5000\x01" "x\x01" "5");
  EXPECT_EQ(invite.inviterId, 77);
  EXPECT_EQ(invite.tableId, 8009);
  EXPECT_EQ(invite.name, "Lan Anh");
  EXPECT_EQ(invite.stake, 5000);
  EXPECT_EQ(invite.gameId, 5);
}

TEST(GMBaseSceneParse, LoginReplyWithOneOrTwoCurrencies) {
  const std::string head = "1001\x01" "1500000\x01" "3\x01" "1\x01" "1\x01" "a\x01" "b\x01" "0\x01";
  GM_ME_Data two;
  GMBaseSceneParse::loginReply(head + "250000\x01" "1\x01" "Người chơi\x01" "12\x01" "1\x01" "5\x01" "8009", true, two);
  EXPECT_EQ(two.userId, 1001);
  EXPECT_EQ(two.money, 1500000);
  EXPECT_EQ(two.extraNumber, 3);
  EXPECT_TRUE(two.hasNewMail);
  EXPECT_EQ(two.extraText2, "b");
  EXPECT_EQ(two.moneyFree, 250000);
  EXPECT_TRUE(two.isRealMoney);
  EXPECT_EQ(two.displayName, "Người chơi");
  EXPECT_EQ(two.avatar, "12");
  EXPECT_TRUE(two.isActivated);
  EXPECT_EQ(two.gameId, 5);
  EXPECT_EQ(two.tableId, 8009);

  GM_ME_Data one;
  one.displayName = "kept";
  GMBaseSceneParse::loginReply(head + "5\x01" "8009", false, one);
  EXPECT_EQ(one.gameId, 5);
  EXPECT_EQ(one.tableId, 8009);
  EXPECT_EQ(one.displayName, "kept");

  GM_ME_Data empty;
  GMBaseSceneParse::loginReply("", true, empty);
  EXPECT_EQ(empty.userId, 0);
  EXPECT_EQ(empty.tableId, 0);
}

}  // namespace
