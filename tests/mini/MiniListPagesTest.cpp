/*
 * Checks the static helpers behind the list pages without a scene or a network: address building,
 * date formatting, page arithmetic and the reading of JSON bodies. The readers give an optional
 * list that is either complete or empty of any value, so a caller never gets part of a page.
 */
#include "mini/MiniListPages.h"

#include <gtest/gtest.h>

namespace {

TEST(MiniListPages, PageAddressHasTheTypeAndNoPort) {
  EXPECT_EQ(MiniListPages::pageUrl("127.0.0.1", 4), "http://127.0.0.1/brenwoldy/index.php?type=4");
}

TEST(MiniListPages, FormatdatePadsPartsAndShowsOtherTextsAsTheyAre) {
  const std::pair<const char*, const char*> cases[] = {
      {"2016-05-25T16:04:08", "25/05/2016 16:04:08"},
      {"2016-5-7T9:4:8", "07/05/2016 09:04:08"},
      {"2016-05-25 16:04:08", "2016-05-25 16:04:08"},  // no T
      {"2016-05-25T16:04", "2016-05-25T16:04"},        // a part missing
      {"2016-05-25T16:04:08Z", "2016-05-25T16:04:08Z"},
      {"", ""},
  };
  // Streams the input so a failure names its row of the table.
  for (const auto& [in, out] : cases) EXPECT_EQ(MiniListPages::formatdate(in), out) << in;
}

TEST(MiniListPages, EveryRecordLandsOnAPage) {
  // Ten records fill a page and the count rounds up, with one page as the minimum: 20 gives 2, 25
  // gives 3, and 0 still gives 1.
  const std::pair<size_t, int> cases[] = {{0, 1}, {9, 1}, {10, 1}, {11, 2}, {19, 2}, {20, 2}, {25, 3}, {29, 3}, {30, 3}};
  for (const auto& [records, pages] : cases) EXPECT_EQ(MiniListPages::pageCount(records), pages) << records;
  EXPECT_EQ(MiniListPages::rowsShown(3), 3u);
  EXPECT_EQ(MiniListPages::rowsShown(14), 10u);
}

TEST(MiniListPages, RowsOfAnotherKindEmptyTheWholePage) {
  auto top = MiniListPages::readTopPlayers(R"({"data":[{"acc":"an","money":1500},{"acc":"binh","money":-3}]})");
  // Stops here on failure, since the lines below dereference the result.
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 2u);
  EXPECT_EQ((*top)[0].acc, "an");
  EXPECT_EQ((*top)[1].money, -3);
  const char* refused[] = {
      R"({"data":[{"acc":"an","money":1.5}]})",
      R"({"data":[{"acc":"an","money":"15"}]})",
      R"({"data":[{"acc":"an","money":3000000000}]})",
      R"({"data":[{"acc":"an"}]})",
      R"({"data":[{"acc":7,"money":1}]})",
      R"({"data":[]})",
      R"({"data":{}})",
      R"([{"acc":"an","money":1}])",
      "not json",
      "",
  };
  // One bad field refuses the body. Money must be a whole number that fits 32 bits, so 3000000000
  // fails while -3 above is accepted; an empty data array is refused as well.
  for (const char* body : refused) EXPECT_FALSE(MiniListPages::readTopPlayers(body)) << body;

  auto info = MiniListPages::readInfoPlayers(
      R"({"data":[{"phien":7,"thoigian":"2016-05-25T16:04:08","phong":1,"ketqua":"1,2,3","dat":1000,"prize":0}]})");
  ASSERT_TRUE(info);
  EXPECT_EQ((*info)[0].ketqua, "1,2,3");
  EXPECT_FALSE(MiniListPages::readInfoPlayers(
      R"({"data":[{"phien":7,"thoigian":"x","phong":1,"ketqua":3,"dat":1000,"prize":0}]})"));
}

TEST(MiniListPages, DeepNestingIsRefusedWithoutRecursion) {
  // The brackets balance, so depth is the difficulty: a parser that called itself for each of the
  // 100000 levels could exhaust the stack instead of returning.
  const std::string deep = "{\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(MiniListPages::readTopPlayers(deep));
}

}  // namespace
