#include "games/phom_maubinh/GMLogicPhom.h"

#include <gtest/gtest.h>

#include "tests/games/phom_maubinh/PhomHands.h"

namespace {

GMLogicPhom& logic() { return *GMLogicPhom::getInstance(); }
int card(const char* text) { return diagram::ids(text)[0]; }

TEST(GMLogicPhomTest, WhereACardLaysOff) {
  struct Case {
    const char* meld;
    const char* card;
    int side;      // checkGuiPhom
    int position;  // checkGuiPhomResponse
  };
  const Case cases[] = {
      {"5♠ 6♠ 7♠", "4♠", -1, 0},
      {"5♠ 6♠ 7♠", "8♠", 1, 3},
      {"5♠ 6♠ 7♠", "8♣", 0, -1},
      {"5♠ 6♠ 7♠", "9♠", 0, 3},  // the table's answer only places the card
      {"A♠ 2♠ 3♠", "K♠", 0, 3},  // no run wraps past the Ace
      {"J♠ Q♠ K♠", "A♠", 0, 0},
      {"7♠ 7♣ 7♦", "7♥", 1, 0},
      {"7♠ 7♣ 7♦", "7♣", 0, 0},  // already there
      {"7♠ 7♣ 7♦ 7♥", "8♠", 0, -1},
      {"5♠ 6♠", "7♠", 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(logic().checkGuiPhom(diagram::ids(c.meld), card(c.card)), c.side) << c.meld << " + " << c.card;
    EXPECT_EQ(logic().checkGuiPhomResponse(diagram::ids(c.meld), card(c.card)), c.position) << c.meld << " + " << c.card;
  }
}

TEST(GMLogicPhomTest, GuiPhomAddsCardsOneAfterAnother) {
  auto lay = [](const char* meld, const char* candidates) {
    return diagram::ofIds(logic().guiPhom(diagram::ids(meld), diagram::ids(candidates)));
  };
  EXPECT_EQ(lay("5♠ 6♠ 7♠", "8♠ 9♠ 4♠"), "8♠ 9♠ 4♠");
  EXPECT_EQ(lay("5♠ 6♠ 7♠", "4♠ 3♠ 8♠"), "4♠ 3♠ 8♠");
  EXPECT_EQ(lay("5♠ 6♠ 7♠", "9♠ 8♠ K♦"), "8♠ 9♠");
  EXPECT_EQ(lay("7♠ 7♣ 7♦", "7♥ 8♠"), "7♥");
  EXPECT_EQ(lay("5♠ 6♠ 7♠", ""), "");
}

std::string planText(const std::vector<GMDataPhomGui>& plan) {
  std::string out;
  for (const GMDataPhomGui& e : plan) {
    out += (out.empty() ? "" : ", ") + std::to_string(e.userId) + ":" + diagram::name(e.cardId) + "@" + std::to_string(e.meldIndex);
  }
  return out;
}

TEST(GMLogicPhomTest, PlansEachCardOntoTheMeldThatTookIt) {
  // The 8♠ fits both melds; the run's list is the longer, so the run takes it (and the 9♠ after it).
  const auto melds = diagram::idGroups("5♠ 6♠ 7♠ | 8♥ 8♦ 8♣");
  EXPECT_EQ(planText(logic().processGuiPhom(7, melds, diagram::ids("9♠ 8♠"))), "7:8♠@0, 7:9♠@0");
  // Lists of one size keep the melds' order.
  EXPECT_EQ(planText(logic().processGuiPhom(7, diagram::idGroups("8♥ 8♦ 8♣ | 5♠ 6♠ 7♠"), diagram::ids("8♠"))), "7:8♠@0");
  EXPECT_EQ(planText(logic().processGuiPhom(7, melds, diagram::ids("K♦"))), "");
}

TEST(GMLogicPhomTest, PlansOverAllPlayers) {
  // Player 2 can take two cards, player 1 one: player 2 goes first and keeps the 8♠.
  const std::vector<GMPhomSeatMelds> seats = {
      {1, diagram::idGroups("8♥ 8♦ 8♣")},
      {2, diagram::idGroups("5♠ 6♠ 7♠ | J♦ Q♦ K♦")},
  };
  EXPECT_EQ(planText(logic().processGuiPhom(seats, diagram::ids("8♠ 10♦ 2♣"))), "2:8♠@0, 2:10♦@1");
  // Player 1 goes first on a tie and takes the 5♠ for its set; player 2's 4♠ could only have
  // followed the 5♠ onto its run, so it is not planned.
  const std::vector<GMPhomSeatMelds> tie = {
      {1, diagram::idGroups("5♥ 5♦ 5♣ | J♣ Q♣ K♣")},
      {2, diagram::idGroups("6♠ 7♠ 8♠")},
  };
  EXPECT_EQ(planText(logic().processGuiPhom(tie, diagram::ids("5♠ 10♣ 4♠"))), "1:5♠@0, 1:10♣@1");
}

TEST(GMLogicPhomTest, TableLayouts) {
  const GMLayoutPoint pos{500, 300};
  EXPECT_EQ(GMLogicPhom::getPositionCardsPhom(0, 3), (GMLayoutPoint{0, 30}));
  EXPECT_EQ(GMLogicPhom::getPositionCardsPhom(1, 3), (GMLayoutPoint{0, 0}));
  EXPECT_EQ(GMLogicPhom::getPositionCardsPhom(2, 3), (GMLayoutPoint{0, -30}));
  EXPECT_EQ(GMLogicPhom::getPositionCardsPhom(0, 0), (GMLayoutPoint{0, 0}));

  const auto fire = GMLogicPhom::GuestSetCardsFire(pos, 5);
  ASSERT_EQ(fire.size(), 5u);
  EXPECT_FLOAT_EQ(fire[1].pos.x - fire[0].pos.x, 26.4f);
  EXPECT_FLOAT_EQ(fire[2].pos.x, 500);
  EXPECT_EQ(fire[4].z, 5);
  EXPECT_EQ(GMLogicPhom::GuestSetCardsFire(pos, 1)[0].pos, pos);
  EXPECT_TRUE(GMLogicPhom::GuestSetCardsFire(pos, 0).empty());

  const auto eat = GMLogicPhom::GuestSetCardsEat(pos, 2);
  EXPECT_EQ(eat[0].pos, (GMLayoutPoint{500, 325}));
  EXPECT_EQ(eat[1].pos, (GMLayoutPoint{500, 275}));
  EXPECT_EQ(eat[1].z, 51);

  // Melds of three and four cards in the first two of three rows; an empty meld ends the layout.
  const auto laid = GMLogicPhom::GuestSetCardsPhomHa(pos, {3, 4, 0});
  ASSERT_EQ(laid.size(), 7u);
  EXPECT_EQ(laid[0].pos, (GMLayoutPoint{452, 330}));
  EXPECT_EQ(laid[2].pos, (GMLayoutPoint{548, 330}));
  EXPECT_EQ(laid[0].z, 13);
  EXPECT_EQ(laid[3].pos, (GMLayoutPoint{446, 300}));
  EXPECT_EQ(laid[6].z, 29);

  const auto moving = GMLogicPhom::sortCardsFire(pos, 2);
  EXPECT_EQ(moving[1].z, 2);
  EXPECT_EQ(moving[1].zWhileMoving, kPhomZoderMovingCard);
  const auto down = GMLogicPhom::sortCardsPhomDown(pos, 3, 1);
  EXPECT_EQ(down[0].pos, (GMLayoutPoint{452, 300}));
  EXPECT_EQ(down[2].z, 28);
  EXPECT_EQ(down[2].zWhileMoving, 28);
  const auto mine = GMLogicPhom::me_SortCardsPhomDown(pos, 3, 1);
  EXPECT_EQ(mine[2].z, 15);
  EXPECT_EQ(mine[2].zWhileMoving, kPhomZoderMovingCard);

  EXPECT_EQ(GMLogicPhom::sortCardsHandEndGameNoAction(0, pos, 3)[0].pos, (GMLayoutPoint{460, 300}));
  EXPECT_EQ(GMLogicPhom::sortCardsHandEndGameNoAction(1, pos, 3)[0].pos, (GMLayoutPoint{500, 344}));
  EXPECT_EQ(GMLogicPhom::sortCardsHandEndGameNoAction(3, pos, 3)[2].z, 32);
}

}  // namespace
