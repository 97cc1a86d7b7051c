/*
 * Turns a tap into a new selection and decides whether a selection may be played. tap flips one
 * row, clears dimmed ones, then either asks for a completion or snaps the selection to the part
 * the rules accept. The rule questions go through virtual methods, answered here by the shared
 * Tien Len engine, so a derived picker changes the answers but not the flow.
 */
#include "games/tienlen_sam/GMHandPicker.h"

namespace {

GMSamCardList selectionOf(const std::vector<GMHandRow>& rows) {
  GMSamCardList out;
  for (const GMHandRow& row : rows)
    if (row.selected && !row.dim) out.push_back(row.card);
  return out;
}

GMSamCardList handOf(const std::vector<GMHandRow>& rows) {
  GMSamCardList out;
  for (const GMHandRow& row : rows) out.push_back(row.card);
  return out;
}

void selectAll(std::vector<GMHandRow>& rows, const GMSamCardList& cards) {
  for (GMHandRow& row : rows)
    if (containsCard(cards, row.card)) row.selected = true;
}

}  // namespace

int GMHandPicker::hitCard(const std::vector<GMCardPos>& centres, GMCardPos point, float spacing) {
  const float halfW = kCardWidth / 2, halfH = kCardHeight / 2;
  for (size_t i = 0; i < centres.size(); ++i) {
    const GMCardPos& c = centres[i];
    const float left = c.x - halfW;
    // With centres at 160 and 243 and spacing 83, the first card answers for x between 100 and
    // 183, the last for x between 183 and 303.
    const float right = i + 1 == centres.size() ? c.x + halfW : left + spacing;
    if (point.x > left && point.x < right && point.y > c.y - halfH && point.y < c.y + halfH)
      return static_cast<int>(i);
  }
  return -1;
}

// valid is the playable part of the selection after the toggle, and tapped must be an existing
// row. No valid part clears the whole selection, the tapped card included.
void GMHandPicker::snap(std::vector<GMHandRow>& rows, int tapped, bool wasSelected, const GMSamCardList& valid) {
  GMHandRow& p = rows[tapped];
  if (valid.empty()) {
    for (GMHandRow& row : rows) row.selected = false;
    return;
  }
  const bool inValid = containsCard(valid, p.card);
  // A newly tapped card outside the valid part pushes that part out of the selection. A newly
  // tapped card inside it changes nothing, and a deselecting tap leaves exactly the valid part.
  if (!inValid && !wasSelected) {
    for (GMHandRow& row : rows)
      if (containsCard(valid, row.card)) row.selected = false;
    p.selected = true;
  } else if (wasSelected) {
    for (GMHandRow& row : rows) row.selected = containsCard(valid, row.card);
  }
}

void GMHandPicker::tap(std::vector<GMHandRow>& rows, int tapped, const GMHandRound& round) const {
  if (tapped < 0 || tapped >= static_cast<int>(rows.size())) return;
  const bool wasSelected = rows[tapped].selected;
  rows[tapped].selected = !wasSelected;
  const bool nowSelected = rows[tapped].selected;

  // Dimmed cards are counted before they are cleared, so a tap on one can still reach the
  // completion step.
  int counted = 0;
  for (GMHandRow& row : rows) {
    if (!row.selected) continue;
    ++counted;
    if (row.dim) row.selected = false;  // a dimmed card never stays in a selection
  }
  const GMSamCardList selection = selectionOf(rows);
  const GMSamCardList hand = handOf(rows);
  const bool hasTable = !round.tablePlays.empty();

  // A lead needs two cards to tell a pair from a straight; in a running round the table's set
  // already fixes the kind, so one card is enough.
  const bool complete = nowSelected && (round.newRound ? counted == 2 : counted == 1);
  if (complete) {
    GMSamCardList proposal;
    if (round.newRound)
      proposal = findAutoCards(selection, hand);
    else if (!selection.empty() && hasTable)
      proposal = findFightCard(selection.front(), hand, round.tablePlays.back());
    if (proposal.empty()) {
      // Without a proposal the other cards are let go and the selection restarts from this tap.
      for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (i != tapped) rows[i].selected = false;
    } else {
      selectAll(rows, proposal);
    }
    return;
  }
  if (round.newRound) {
    snap(rows, tapped, wasSelected, verifySelectedCard(selection));
    return;
  }
  if (hasTable && snapsAgainst(round.tablePlays.back()))
    snap(rows, tapped, wasSelected, verifySelectedCard(selection));
  // The snap may have changed the rows, so the selection is read again.
  if (!round.nextIsMe) selectAll(rows, findAutoCards(selectionOf(rows), hand));
}

GMSamCardList GMHandPicker::checkCardFire(const std::vector<GMHandRow>& rows, const GMHandRound& round) const {
  GMSamCardList selection;
  for (const GMHandRow& row : rows)
    if (row.selected) selection.push_back(row.card);
  if (selection.empty()) return {};
  selection = sorted(selection);
  // A running round with no recorded table set leaves this false, so nothing is playable.
  bool valid = false;
  if (round.newRound)
    valid = isValidLead(selection);
  else if (!round.tablePlays.empty())
    valid = isValidFight(selection, round.tablePlays.back());
  return valid ? selection : GMSamCardList{};
}

GMSamCardList GMHandPicker::sorted(const GMSamCardList& list) const {
  std::vector<GMSamCardList> solutions = GMLogicTienLen::getInstance()->getSortSolutions(list);
  return solutions.empty() ? list : solutions.front();
}

bool GMHandPicker::isValidLead(const GMSamCardList& selection) const {
  return GMLogicTienLen::getInstance()->isValidTurn(selection);
}

bool GMHandPicker::isValidFight(const GMSamCardList& selection, const GMSamCardList& table) const {
  return GMLogicTienLen::getInstance()->isValidFight(selection, table);
}

GMSamCardList GMHandPicker::findFightCard(const GMSamCardValue& card, const GMSamCardList& hand,
                                          const GMSamCardList& table) const {
  return GMLogicTienLen::getInstance()->findFightCard(card, hand, table);
}

GMSamCardList GMHandPicker::findAutoCards(const GMSamCardList& selection, const GMSamCardList& hand) const {
  return GMLogicTienLen::getInstance()->findAutoCards(selection, {}, hand);
}

GMSamCardList GMHandPicker::verifySelectedCard(const GMSamCardList& selection) const {
  return GMLogicTienLen::getInstance()->verifySelectedCard(selection, {});
}
