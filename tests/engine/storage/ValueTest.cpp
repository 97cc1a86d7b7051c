#include "engine/storage/Value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Value, ConvertsBetweenKindsWithEmptyDefaults) {
  struct Case {
    Value value;
    std::string text;
    int whole;
    double real;
    bool flag;
  };
  const Case cases[] = {
      {Value(), "", 0, 0, false},
      {Value(42), "42", 42, 42, true},
      {Value(int64_t{5000000000}), "5000000000", 2147483647, 5e9, true},
      {Value(1.5), "1.5", 1, 1.5, true},
      {Value(true), "true", 1, 1, true},
      {Value("17"), "17", 17, 17, true},
      {Value("2.75"), "2.75", 2, 2.75, true},
      {Value("abc"), "abc", 0, 0, false},
      {Value("true"), "true", 0, 0, true},
      {Value(ValueMap{{"a", 1}}), "", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.asString(), c.text);
    EXPECT_EQ(c.value.asInt(), c.whole);
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.real);
    EXPECT_EQ(c.value.asBool(), c.flag);
  }
  EXPECT_EQ(Value("9007199254740993").asInt64(), 9007199254740993LL);
  EXPECT_EQ(Value(std::vector<int>(3).size()).asInt(), 3);
  EXPECT_EQ(Value(~0ull).asInt64(), INT64_MAX);
  EXPECT_TRUE(Value(3).asValueMap().empty());
  EXPECT_TRUE(Value("x").asValueVector().empty());
}

TEST(ValueMap, KeepsInsertionOrderThroughReplaceAndErase) {
  ValueMap map;
  map["zeta"] = 1;
  map["alpha"] = 2;
  map["mid"] = 3;
  map.set("zeta", 10);  // replaced in place
  EXPECT_TRUE(map.erase("alpha"));
  EXPECT_FALSE(map.erase("alpha"));
  map["last"] = 4;
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "mid", "last"}));
  EXPECT_EQ(map.at("zeta").asInt(), 10);
  EXPECT_EQ(map.at("mid").asInt(), 3);
  EXPECT_EQ(map.at("last").asInt(), 4);
  EXPECT_TRUE(map.at("alpha").isNull());

  // Copies are deep: changing the copy leaves the original.
  Value nested(ValueMap{{"inner", ValueMap{{"x", 1}}}});
  Value copy = nested;
  copy.asValueMap()["inner"].asValueMap()["x"] = 2;
  EXPECT_EQ(nested.asValueMap().at("inner").asValueMap().at("x").asInt(), 1);
}

}  // namespace
}  // namespace engine
