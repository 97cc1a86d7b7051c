#include "games/tienlen_sam/GMHandPicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/tienlen_sam/SamHands.h"

namespace {

using diagram::show;
using diagram::tl;

// A hand of rows from a diagram; cards named in `selected` start raised, in `dim` greyed.
std::vector<GMHandRow> hand(const std::string& cards, const std::string& selected = "", const std::string& dim = "") {
  std::vector<GMHandRow> rows;
  const GMSamCardList up = tl(selected), grey = tl(dim);
  for (const GMSamCardValue& card : tl(cards)) rows.push_back({card, containsCard(up, card), containsCard(grey, card)});
  return rows;
}

std::string selectedOf(const std::vector<GMHandRow>& rows) {
  GMSamCardList out;
  for (const GMHandRow& row : rows)
    if (row.selected) out.push_back(row.card);
  return show(out);
}

int indexOf(const std::vector<GMHandRow>& rows, const std::string& card) {
  const GMSamCardValue wanted = tl(card).at(0);
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].card.sameCard(wanted)) return static_cast<int>(i);
  return -1;
}

GMHandRound lead() { return {}; }
GMHandRound against(const std::string& table, bool nextIsMe = true) {
  GMHandRound round;
  round.newRound = false;
  round.tablePlays = {tl(table)};
  round.nextIsMe = nextIsMe;
  return round;
}

TEST(GMHandPickerTest, HitTestGivesCoveredStripsToTheRightNeighbour) {
  // Three cards on the Tien Len spacing: centres 220, 303, 386 at y 100.
  const std::vector<GMCardPos> centres = {{220, 100}, {303, 100}, {386, 100}};
  struct Row {
    GMCardPos at;
    int hit;
  };
  const Row rows[] = {
      {{161, 100}, 0},  // left edge of the first card
      {{242, 100}, 0},  // last pixel of its visible strip (160 + 83 = 243 is open)
      {{250, 100}, 1},  // its right 37 px lie under the second card
      {{279, 100}, 1},
      {{160, 100}, -1},  // edges do not count
      {{430, 100}, 2},   // the last card owns its whole face
      {{445, 100}, 2},
      {{446, 100}, -1},
      {{300, 178}, -1},  // above the card
      {{300, 177}, 1},
      {{300, 23}, 1},
  };
  for (const Row& row : rows)
    EXPECT_EQ(GMHandPicker::hitCard(centres, row.at, 83), row.hit) << row.at.x << "," << row.at.y;
  EXPECT_EQ(GMHandPicker::hitCard({}, {300, 100}, 83), -1);
  // A raised card is hit where it now stands.
  EXPECT_EQ(GMHandPicker::hitCard({{220, 139}, {303, 100}}, {230, 200}, 83), 0);
}

TEST(GMHandPickerTest, TapsCompleteOrSnapTheSelection) {
  struct Row {
    const char* name;
    const char* hand;
    const char* selected;  // before the taps
    GMHandRound round;
    std::vector<const char*> taps;
    const char* expected;
  };
  const Row rows[] = {
      // Against a pair, one tap proposes the pair holding the tapped card.
      {"pair proposed", "3♠ 9♠ 9♦ 9♥ K♣", "", against("8♠ 8♣"), {"9♠"}, "9♠ 9♥"},
      {"no pair to propose", "3♠ 9♠ K♣", "", against("8♠ 8♣"), {"9♠"}, "9♠"},
      // On a lead the second tap asks for the group the two cards start.
      {"straight completed", "3♠ 5♠ 6♦ 7♥ K♣", "", lead(), {"5♠", "7♥"}, "5♠ 6♦ 7♥"},
      {"gap keeps the last tap", "3♠ 5♠ 6♦ 8♥ K♣", "", lead(), {"5♠", "K♣"}, "K♣"},
      {"single lead stays", "3♠ 5♠ K♣", "", lead(), {"5♠"}, "5♠"},
      // Taking a card out of a straight leaves no valid part.
      {"broken straight drops", "3♠ 4♦ 5♥ K♣", "3♠ 4♦ 5♥", lead(), {"5♥"}, ""},
      {"untap single", "3♠ 5♠ K♣", "5♠", lead(), {"5♠"}, ""},
      // Against a single, a second card makes no valid part with the first: both drop.
      {"two singles drop", "6♠ 7♠ 9♦ K♣", "", against("5♠"), {"6♠", "9♦"}, ""},
      // A pair tapped against a single snaps to the pair.
      {"pair on a single", "6♠ 6♦ 9♦ K♣", "", against("5♠"), {"6♠", "6♦"}, "6♠ 6♦"},
      // While another player is to move, taps are completed to a lead's group.
      {"others to move", "3♠ 4♦ 5♥ K♣", "", against("9♠ 9♦", false), {"K♣"}, "K♣"},
  };
  GMHandPicker picker;
  for (const Row& row : rows) {
    std::vector<GMHandRow> rowsNow = hand(row.hand, row.selected);
    for (const char* tap : row.taps) picker.tap(rowsNow, indexOf(rowsNow, tap), row.round);
    EXPECT_EQ(selectedOf(rowsNow), row.expected) << row.name;
  }
}

TEST(GMHandPickerTest, DimmedCardsLeaveTheSelectionAndCannotBeProposed) {
  GMHandPicker picker;
  // A dimmed 7 raised earlier falls out when another card is tapped.
  std::vector<GMHandRow> rows = hand("3♠ 7♠ 9♦ K♣", "7♠", "7♠");
  picker.tap(rows, indexOf(rows, "9♦"), lead());
  EXPECT_FALSE(rows[indexOf(rows, "7♠")].selected);
  // Out-of-range taps change nothing.
  std::vector<GMHandRow> before = hand("3♠ 7♠", "7♠");
  std::vector<GMHandRow> after = before;
  picker.tap(after, 5, lead());
  picker.tap(after, -1, lead());
  EXPECT_EQ(selectedOf(after), selectedOf(before));
}

TEST(GMHandPickerTest, CheckCardFireReturnsTheSortedPlayOrNothing) {
  struct Row {
    const char* name;
    const char* hand;
    const char* selected;
    const char* dim;
    GMHandRound round;
    const char* expected;
  };
  GMHandRound noTable;
  noTable.newRound = false;
  const Row rows[] = {
      {"nothing selected", "3♠ 4♦ 5♥", "", "", lead(), ""},
      {"straight led, sorted", "5♥ 3♠ 4♦", "5♥ 3♠ 4♦", "", lead(), "3♠ 4♦ 5♥"},
      {"not a group", "3♠ 4♦ 6♥", "3♠ 4♦ 6♥", "", lead(), ""},
      {"dimmed card still counts", "3♠ 4♦ 5♥", "3♠ 4♦ 5♥", "4♦", lead(), "3♠ 4♦ 5♥"},
      {"round without a table set", "9♠ 9♥", "9♠ 9♥", "", noTable, ""},
      {"beats the pair", "9♠ 9♥", "9♠ 9♥", "", against("8♠ 8♣"), "9♠ 9♥"},
      {"does not beat", "7♠ 7♥", "7♠ 7♥", "", against("8♠ 8♣"), ""},
      {"four beats a 2", "6♠ 6♣ 6♦ 6♥", "6♠ 6♣ 6♦ 6♥", "", against("2♠"), "6♠ 6♣ 6♦ 6♥"},
  };
  GMHandPicker picker;
  for (const Row& row : rows)
    EXPECT_EQ(show(picker.checkCardFire(hand(row.hand, row.selected, row.dim), row.round)), row.expected) << row.name;
}

}  // namespace
