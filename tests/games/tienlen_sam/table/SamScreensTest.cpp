// The Sam table as a player sees it, drawn offscreen: the declaration window after the deal
// (banner, countdown, buttons) and the end of a hand with a beaten declarer. Set GM_TABLE_SHOTS
// to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "games/tienlen_sam/GMSamScene.h"
#include "tests/games/tienlen_sam/table/TienLenFixture.h"

namespace {

class SamScreensTest : public ShedTableFixture<GMSamScene> {
 protected:
  int gameId() const override { return 37; }
};

TEST_F(SamScreensTest, TheDeclarationWindowAndTheEndOfAHandDraw) {
  heldAlways_ = true;
  joinTable({{kMe, "tester_me", 1500000}, {2002, "player_two", 90000}, {3003, "player_three", 70000}});
  deal(2002, "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ 2♦", {kMe, 2002, 3003}, 9500);
  harness_->advance(2.2);
  shot("sam_declaration");
  // My hand along the bottom: a card face is light.
  const auto face = engine::Screenshot::pixelAt(static_cast<int>(scene_->getHand()->slot(3).x), 60);
  EXPECT_GT(face.r + face.g + face.b, 400);

  receive("1131", {"1", num(2002)});
  turn(2002, 3003, "4♠", false, false);
  turn(3003, kMe, "", true, false);
  harness_->advance(0.5);
  const std::string head = join({num(kMe), "0", "", ids("5♥"), num(kMe)}, SEPERATOR_ELEMENT);
  const std::string items =
      join({join({num(kMe), "40000", "", ids("3♠ 4♦ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ 2♦"), "0", "0"}, SEPERATOR_ELEMENT),
            join({num(2002), "-40000", "", ids("5♠ 6♠ 7♣ 8♣ 9♣ 10♦ J♦ Q♦ K♦"), "0", "0"}, SEPERATOR_ELEMENT),
            join({num(3003), "0", "", ids("3♥ 4♥ 5♣ 6♥ 7♥ 8♥ 9♦ 10♥ J♥ Q♥"), "0", "0"}, SEPERATOR_ELEMENT)},
           SEPERATOR_ARRAY);
  receive("1114", true, join({head, items}, SEPERATOR_DIFF_ARRAY));
  harness_->advance(0.6);
  shot("sam_end");
}

}  // namespace
