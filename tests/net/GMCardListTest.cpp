/*
 * Checks how text separated by # becomes pieces and card ids, and how the message splitter treats
 * its separator.
 */
#include "net/GMCardList.h"

#include <gtest/gtest.h>

#include "net/GMJsonMessageData.h"

namespace {

// Ids keep numbers from 1 to 52: of 0, 53, -1, x and 12, just 12 remains.
TEST(GMCardList, PiecesLeaveOutEmptiesAndIdsLeaveOutWhatIsNoCard) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
    std::vector<int> ids;
  } cases[] = {
      {"", {}, {}},
      {"5", {"5"}, {5}},
      {"1#13#52", {"1", "13", "52"}, {1, 13, 52}},
      {"#7##8#", {"7", "8"}, {7, 8}},
      {"0#53#-1#x#12", {"0", "53", "-1", "x", "12"}, {12}},
      {"1002#2003", {"1002", "2003"}, {}},  // user ids of a deal: pieces only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GMCardList::pieces(c.text), c.pieces) << c.text;
    EXPECT_EQ(GMCardList::ids(c.text), c.ids) << c.text;
  }
}

TEST(GMCardList, SplitAtATextSeparatorUsesItsFirstCharacter) {
  // Unlike pieces, split keeps the empty piece after a final separator; an empty separator leaves
  // the text whole.
  EXPECT_EQ(GMJsonMessageData::split("a\x02" "b\x02", std::string("\x02")), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(GMJsonMessageData::split("a#b", std::string()), (std::vector<std::string>{"a#b"}));
}

}  // namespace
