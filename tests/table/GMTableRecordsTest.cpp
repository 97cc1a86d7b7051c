/*
 * Feeds hand-built message bodies to the table's record readers and checks that each field lands
 * in the right place. Some readers take the whole text, while others take a GMJsonMessageData and
 * move it forward, leaving later fields to the caller. Short or empty bodies must give zeros, not
 * fail.
 */
#include "table/GMTableRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fields joined as the server joins them.
std::string body(std::initializer_list<std::string> fields) {
  std::string out;
  // The separator goes in front of every field but the first, which is recognised by out still
  // being empty, so the first field must not be an empty string.
  for (const std::string& field : fields) out += (out.empty() ? "" : "\x01") + field;
  return out;
}

TEST(GMTableRecords, LeaveNoticesOfEachCode) {
  const struct {
    std::string body;
    double userId, newOwner;
    int code;
  } rows[] = {
      {body({"1001", "2002", "0"}), 1001, 2002, 0},
      {body({"1001", "0", "1"}), 1001, 0, 1},
      {body({"1001", "0", "2"}), 1001, 0, 2},
      {body({"1001"}), 1001, 0, 0},  // short: the rest reads as 0
      {"", 0, 0, 0},
  };
  for (const auto& row : rows) {
    const GMLeaveNotice notice = readLeaveNotice(row.body);
    EXPECT_EQ(notice.userId, row.userId);
    EXPECT_EQ(notice.newOwner, row.newOwner);
    EXPECT_EQ(notice.code, row.code);
  }
}

TEST(GMTableRecords, ForcedOutAndChatLine) {
  // The new owner is the fifth field, 2002. The values around it, 7 and 9, differ from it, so
  // reading one place off would be noticed.
  const GMForcedOut out = readForcedOut(body({"3003", "player_three", "bị mời ra", "7", "2002", "9"}));
  EXPECT_EQ(out.userId, 3003);
  EXPECT_EQ(out.name, "player_three");
  EXPECT_EQ(out.text, "bị mời ra");
  EXPECT_EQ(out.newOwner, 2002);
  EXPECT_EQ(readForcedOut("").userId, 0);

  const GMChatLine line = readChatLine(body({"xin chào", "player_two", "2002"}));
  EXPECT_EQ(line.text, "xin chào");
  EXPECT_EQ(line.userId, 2002);
  // With no separator the whole text is one field, and the missing id reads as 0.
  EXPECT_EQ(readChatLine("hi").userId, 0);
}

TEST(GMTableRecords, EnterTableTableHeadAndRejoinHead) {
  const GMEnterTable opened = readEnterTable(body({"77", "1000", "150000", "4", "12", "1"}));
  EXPECT_EQ(opened.tableId, 77);
  EXPECT_EQ(opened.bet, 1000);
  EXPECT_EQ(opened.money, 150000);
  EXPECT_EQ(opened.maxUsers, 4);
  EXPECT_EQ(opened.tableNumber, 12);
  EXPECT_TRUE(opened.mainCurrency);
  EXPECT_FALSE(readEnterTable(body({"77", "1000", "150000", "4", "12", "0"})).mainCurrency);

  GMJsonMessageData head(body({"77", "500", "1", "2", "bàn vui", "9", "0", "1"}));
  // The reader takes seven fields and leaves head standing at the eighth, which is why head is a
  // named variable that is read again below.
  const GMTableHead table = readTableHead(head);
  EXPECT_EQ(table.tableId, 77);
  EXPECT_EQ(table.bet, 500);
  EXPECT_TRUE(table.playing);
  EXPECT_EQ(table.maxUsers, 2);
  EXPECT_EQ(table.text, "bàn vui");
  EXPECT_EQ(table.tableNumber, 9);
  EXPECT_FALSE(table.mainCurrency);
  EXPECT_TRUE(head.readBool());  // the game's own fields follow

  GMJsonMessageData rejoin(body({"1", "2000", "5", "1", "x"}));
  // The order differs from the table head: the currency flag comes first, then bet, table number
  // and playing, four fields in all.
  const GMRejoinHead back = readRejoinHead(rejoin);
  EXPECT_TRUE(back.mainCurrency);
  EXPECT_EQ(back.bet, 2000);
  EXPECT_EQ(back.tableNumber, 5);
  EXPECT_TRUE(back.playing);
  EXPECT_EQ(rejoin.readUTF(), "x");
}

TEST(GMTableRecords, SeatRecordsPlainAndListed) {
  GMJsonMessageData fields(body({"2002", "player_two", "avatar_2", "90000", "1", "0", "3", "rest"}));
  // Seven fields make up a listed record, ending with the seat value, so "rest" must be the next
  // one read.
  const GMUserData user = readListedSeatRecord(fields);
  EXPECT_EQ(user.userId, 2002);
  EXPECT_EQ(user.userName, "player_two");
  EXPECT_EQ(user.avatar, "avatar_2");
  EXPECT_EQ(user.money, 90000);
  EXPECT_TRUE(user.isReady);
  EXPECT_FALSE(user.isWaiting);
  EXPECT_EQ(user.seatValue, 3);
  EXPECT_EQ(fields.readUTF(), "rest");
  GMJsonMessageData empty("");
  // Id 0 marks a record of nobody, which the roster refuses to seat.
  EXPECT_EQ(readSeatRecord(empty).userId, 0);
}

}  // namespace
