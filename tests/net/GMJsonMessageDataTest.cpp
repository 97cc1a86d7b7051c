/*
 * Checks the reader that splits a message body at 0x01 and hands out its fields one after another.
 * The typed reads share one position, so fields have to be read in the order in which they were
 * written. Reading is lenient: unusable text gives 0, and a read past the end acts as if the field
 * were empty.
 */
#include "net/GMJsonMessageData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(GMJsonMessageData, SplitsAtElementKeepingEmptyFields) {
  // A body with n separators has n + 1 fields, so an empty body still counts one.
  struct Case {
    std::string body;
    size_t size;
  } cases[] = {{"", 1}, {"a", 1}, {"a\x01", 2}, {"\x01", 2}, {"a\x01\x01" "b", 3}};
  for (const auto& c : cases) EXPECT_EQ(GMJsonMessageData(c.body).size(), c.size) << c.body;

  GMJsonMessageData data("a\x01\x01" "b\x01");
  EXPECT_EQ(data.readUTF(), "a");
  EXPECT_EQ(data.readUTF(), "");
  EXPECT_EQ(data.readUTF(), "b");
  EXPECT_EQ(data.readUTF(), "");
}

TEST(GMJsonMessageData, DecodesFieldsLikeAtoiAndStrtod) {
  // readBool goes by the number, so the text true gives false. readBool2 gives false here just for
  // the text false, so even 0 and empty text count as true.
  struct Case {
    std::string text;
    int asInt;
    double asDouble;
    bool asBool;
    bool asBool2;
  } cases[] = {
      {"12", 12, 12, true, true},
      {"-5", -5, -5, true, true},
      {"12abc", 12, 12, true, true},
      {"abc", 0, 0, false, true},
      {"", 0, 0, false, true},
      {"0", 0, 0, false, true},
      {"2", 2, 2, true, true},
      {" 7", 7, 7, true, true},
      {"1e3", 1, 1000, true, true},
      {"1234567890123", INT_MAX, 1234567890123.0, true, true},  // past int: held at the limit
      {"-99999999999", INT_MIN, -99999999999.0, true, true},
      {"false", 0, 0, false, false},
      {"true", 0, 0, false, true},
  };
  for (const auto& c : cases) {
    std::string body = c.text + "\x01" + c.text + "\x01" + c.text + "\x01" + c.text;
    GMJsonMessageData data(body);
    EXPECT_EQ(data.readInt(), c.asInt) << c.text;
    EXPECT_DOUBLE_EQ(data.readDouble(), c.asDouble) << c.text;
    EXPECT_EQ(data.readBool(), c.asBool) << c.text;
    EXPECT_EQ(data.readBool2(), c.asBool2) << c.text;
  }
}

TEST(GMJsonMessageData, ReadsPastTheEndNeverFail) {
  GMJsonMessageData data("5");
  EXPECT_EQ(data.readInt(), 5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(data.readUTF(), "");
    EXPECT_EQ(data.readInt(), 0);
    EXPECT_EQ(data.readDouble(), 0);
    EXPECT_FALSE(data.readBool());
    EXPECT_TRUE(data.readBool2());
  }
  EXPECT_EQ(data.size(), 1u);
}

}  // namespace
