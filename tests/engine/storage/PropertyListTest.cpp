/*
 * Checks the property list reader and writer on one sample document: every kind is read with its
 * type and place, survives being written and read again, and malformed text is refused. parse()
 * reports success as a bool, fills the Value and, if given a string, explains a failure; a refusal
 * leaves the Value null.
 */
#include "engine/storage/PropertyList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Two tests read this text, and its key order, types and values are repeated in the expectations,
// so both have to change together.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>poker2.png</key>
    <dict>
      <key>frame</key><string>{{2,2},{80,110}}</string>
      <key>rotated</key><true/>
    </dict>
    <key>back.png</key>
    <dict><key>rotated</key><false/></dict>
  </dict>
  <key>zorder</key><integer>-7</integer>
  <key>big</key><integer>6000000000</integer>
  <key>scale</key><real>0.75</real>
  <key>names</key><array><string>Tiến lên</string><string>Sâm</string><integer>3</integer></array>
  <key>empty</key><string></string>
</dict>
</plist>)";

TEST(PropertyList, ReadsEveryKindInFileOrder) {
  Value root;
  std::string error;
  ASSERT_TRUE(PropertyList::parse(kSheet, root, &error)) << error;
  const ValueMap& map = root.asValueMap();
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  // The map keeps file order; sorted keys would begin with "big".
  EXPECT_EQ(keys, (std::vector<std::string>{"frames", "zorder", "big", "scale", "names", "empty"}));

  const ValueMap& frames = map.at("frames").asValueMap();
  EXPECT_EQ(frames.entries().front().first, "poker2.png");
  EXPECT_EQ(frames.at("poker2.png").asValueMap().at("frame").asString(), "{{2,2},{80,110}}");
  EXPECT_TRUE(frames.at("poker2.png").asValueMap().at("rotated").asBool());
  EXPECT_EQ(frames.at("back.png").asValueMap().at("rotated").type(), Value::Type::Bool);
  EXPECT_EQ(map.at("zorder").type(), Value::Type::Int);
  EXPECT_EQ(map.at("zorder").asInt(), -7);
  // 6000000000 is above 2147483647, the largest 32-bit int, so the number's size selects Int64,
  // while -7 stays an Int.
  EXPECT_EQ(map.at("big").type(), Value::Type::Int64);
  EXPECT_EQ(map.at("big").asInt64(), 6000000000LL);
  EXPECT_EQ(map.at("scale").type(), Value::Type::Double);
  EXPECT_DOUBLE_EQ(map.at("scale").asDouble(), 0.75);
  ASSERT_EQ(map.at("names").asValueVector().size(), 3u);
  EXPECT_EQ(map.at("names").asValueVector()[0].asString(), "Tiến lên");
  EXPECT_EQ(map.at("empty").type(), Value::Type::String);
  // An absent key reads as an empty value here, where std::map::at would throw.
  EXPECT_EQ(map.at("missing").asString(), "");
}

TEST(PropertyList, RoundTripsWithOrderAndKinds) {
  Value original;
  ASSERT_TRUE(PropertyList::parse(kSheet, original));
  ValueMap extra = original.asValueMap();
  // Key and text hold characters that XML reserves, so writer and parser have to agree on escaping
  // in both places.
  extra["text & <markup>"] = "a < b & \"c\"";
  // Printed with a fixed number of decimals this would come back as 0.
  extra["tiny"] = 1e-300;
  Value again;
  ASSERT_TRUE(PropertyList::parse(PropertyList::write(Value(extra)), again));
  EXPECT_EQ(again, Value(extra));  // same kinds, values and member order
}

TEST(PropertyList, RefusesWhatIsNotAPropertyList) {
  const char* bad[] = {"", "<plist><dict><key>a</key>", "<html/>", "<plist version=\"1.0\"></plist>", "garbage"};
  for (const char* text : bad) {
    // Starts as 3, so isNull() below shows that a refusal clears the old value.
    Value out(3);
    std::string error;
    EXPECT_FALSE(PropertyList::parse(text, out, &error)) << text;
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(error.empty());
  }
  // Nesting beyond any real file is refused, not recursed into.
  std::string deep;
  // A parser that called itself for each level would go 5000 calls deep.
  for (int i = 0; i < 5000; ++i) deep += "<array>";
  for (int i = 0; i < 5000; ++i) deep += "</array>";
  Value out;
  EXPECT_FALSE(PropertyList::parse(deep, out));
}

}  // namespace
}  // namespace engine
