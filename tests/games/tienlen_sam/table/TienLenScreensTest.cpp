// The Tien Len table as a player sees it, drawn offscreen: after the deal (my hand, the others'
// counts, the buttons and the arrow), and at the end of a hand (banners, cards left, money).
// Set GM_TABLE_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "engine/testing/Screenshot.h"
#include "tests/games/tienlen_sam/table/TienLenFixture.h"

namespace {

class TienLenScreensTest : public TienLenFixture {};

TEST_F(TienLenScreensTest, TheDealtTableAndTheEndOfAHandDraw) {
  joinTable({{kMe, "tester_me", 1500000}, {2002, "player_two", 90000}, {3003, "player_three", 70000}});
  deal(2002, "3♠ 4♦ 5♥ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠", {kMe, 2002, 3003});
  harness_->advance(1.2);
  turn(2002, kMe, "3♣", false, false);
  harness_->advance(0.5);
  tapCard("5♥");
  harness_->advance(0.2);
  shot("tienlen_dealt");
  // My hand along the bottom: a card face is light.
  const auto face = engine::Screenshot::pixelAt(static_cast<int>(scene_->getHand()->slot(3).x), 60);
  EXPECT_GT(face.r + face.g + face.b, 400);

  const std::string head = join({num(2002), "0", "0", "0", ids("2♥"), num(2002)}, SEPERATOR_ELEMENT);
  const std::string items = join({join({num(kMe), "-12000", "", ids("3♠ 4♦ 6♣ 7♠ 8♦ 9♥ 10♣ J♠ Q♦ K♥ A♣ 2♠"), "0", "0"},
                                       SEPERATOR_ELEMENT),
                                  join({num(2002), "25000", "", "", "0", "0"}, SEPERATOR_ELEMENT),
                                  join({num(3003), "-13000", "", ids("3♥ 4♥ 5♣ 6♥ 7♥ 8♥ 9♣ 10♥ J♥ Q♥ K♣ A♥ 2♦"), "0", "0"},
                                       SEPERATOR_ELEMENT)},
                                 SEPERATOR_ARRAY);
  receive("1114", true, join({head, items, "1"}, SEPERATOR_DIFF_ARRAY));
  harness_->advance(0.6);
  shot("tienlen_end");
}

}  // namespace
