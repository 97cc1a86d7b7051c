/*
 * Plans which cards can be laid off onto melds on the table, and works out where groups of cards
 * are drawn. A test for a single card feeds a list per meld, the lists feed a plan for one player,
 * and those plans feed one over all players. Each list or plan is built as if it had the cards to
 * itself, so the next stage replays it on fresh copies of the melds and drops what no longer fits.
 * The layout functions stand apart from this and only turn a centre and a count into places.
 */
#include "games/phom_maubinh/GMLogicPhom.h"

#include <algorithm>
#include <numeric>

#include "core/GMCardId.h"

namespace {

using GMCardId::numberOf;
constexpr auto validId = GMCardId::isValid;
int suitOf(int id) { return GMCardId::blockOf(id) + 1; }

// Offset factor of card i of n, centred on the group.
float centred(int i, int n) { return static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f; }

// Lays card onto a working copy of a meld when it still fits there.
bool layOff(const GMLogicPhom& logic, std::vector<int>& meld, int card) {
  // The card goes on at the side the check names, which keeps a run ascending, so the next check
  // can again read its two ends from front and back.
  const int side = logic.checkGuiPhom(meld, card);
  if (side == 1) meld.push_back(card);
  if (side == -1) meld.insert(meld.begin(), card);
  return side != 0;
}

}  // namespace

int GMLogicPhom::findCardByIndex(const std::vector<int>& cards, int id) {
  auto it = std::find(cards.begin(), cards.end(), id);
  return it == cards.end() ? -1 : static_cast<int>(it - cards.begin());
}

int GMLogicPhom::checkGuiPhom(const std::vector<int>& meld, int card) const {
  if (meld.size() < 3 || !validId(card) || !std::all_of(meld.begin(), meld.end(), validId)) return 0;
  const int first = meld.front(), last = meld.back();
  // Equal numbers at both ends mean a set, as a run of three ends two higher than it starts. A set
  // of four skips this branch and gets 0 below, because its end cards differ in suit.
  if (meld.size() == 3 && numberOf(first) == numberOf(last)) {
    const bool fourth = numberOf(card) == numberOf(first) && findCardByIndex(meld, card) < 0;
    return fourth ? 1 : 0;
  }
  if (suitOf(first) == suitOf(last) && suitOf(card) == suitOf(first)) {
    // Only the ends count, so the meld must be in ascending order: onto 4-5-6 of one suit a 3
    // gives -1, a 7 gives 1 and an 8 gives 0.
    if (numberOf(card) == numberOf(first) - 1) return -1;
    if (numberOf(card) == numberOf(last) + 1) return 1;
  }
  return 0;
}

int GMLogicPhom::checkGuiPhomResponse(const std::vector<int>& meld, int card) const {
  // Failure is -1 here, unlike in checkGuiPhom, because 0 is a real insert position.
  if (meld.size() < 3 || !validId(card) || !std::all_of(meld.begin(), meld.end(), validId)) return -1;
  const int first = meld.front(), last = meld.back();
  if (meld.size() == 3 && numberOf(first) == numberOf(last) && numberOf(card) == numberOf(first)) return 0;
  if (suitOf(first) != suitOf(last) || suitOf(card) != suitOf(first)) return -1;
  for (size_t i = 0; i < meld.size(); ++i) {
    // The card goes before the first higher one: in 4-5-6 a 3 gets position 0, while a 7 passes
    // every card and gets 3, the end. Whether it adjoins the run is not tested here.
    if (numberOf(meld[i]) > numberOf(card)) return static_cast<int>(i);
  }
  return static_cast<int>(meld.size());
}

std::vector<int> GMLogicPhom::guiPhom(const std::vector<int>& meld, const std::vector<int>& candidates) const {
  std::vector<int> work = meld;
  std::vector<int> result;
  std::vector<bool> chosen(candidates.size(), false);
  // Each added card may open the way for another, so the scan starts over after every addition.
  for (bool added = true; added;) {
    added = false;
    // With candidates 8, 7 and the run 4-5-6, the first scan passes over 8 and adds 7; the second
    // adds 8, so the result is 7, 8.
    for (size_t i = 0; i < candidates.size() && !added; ++i) {
      if (chosen[i] || !layOff(*this, work, candidates[i])) continue;
      chosen[i] = true;
      result.push_back(candidates[i]);
      added = true;
    }
  }
  return result;
}

std::vector<GMDataPhomGui> GMLogicPhom::processGuiPhom(int userId, const std::vector<std::vector<int>>& melds,
                                                       const std::vector<int>& cards) const {
  std::vector<std::vector<int>> lists;
  for (const std::vector<int>& meld : melds) lists.push_back(guiPhom(meld, cards));
  // Indices are sorted instead of the lists, since a plan entry must name the meld by its place in
  // melds. The stable sort keeps lists of equal length in table order.
  std::vector<int> order(lists.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lists[a].size() > lists[b].size(); });

  std::vector<std::vector<int>> work = melds;
  std::vector<int> planned;
  std::vector<GMDataPhomGui> plan;
  for (int i : order) {
    for (int card : lists[i]) {
      // A card an earlier list took is gone, and so is any card that could only follow it.
      if (findCardByIndex(planned, card) >= 0 || !layOff(*this, work[i], card)) continue;
      planned.push_back(card);
      plan.push_back({userId, card, i});
    }
  }
  return plan;
}

std::vector<GMDataPhomGui> GMLogicPhom::processGuiPhom(const std::vector<GMPhomSeatMelds>& seats,
                                                       const std::vector<int>& cards) const {
  std::vector<std::vector<GMDataPhomGui>> plans;
  for (const GMPhomSeatMelds& seat : seats) plans.push_back(processGuiPhom(seat.userId, seat.melds, cards));
  std::vector<int> order(plans.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return plans[a].size() > plans[b].size(); });

  std::vector<std::vector<std::vector<int>>> work;
  for (const GMPhomSeatMelds& seat : seats) work.push_back(seat.melds);
  std::vector<int> planned;
  std::vector<GMDataPhomGui> result;
  for (int s : order) {
    for (const GMDataPhomGui& entry : plans[s]) {
      // The entry's meldIndex counts within its own seat, hence work[s] first. A seat's entries
      // must be replayed in plan order, as a later one may need the card before it.
      if (findCardByIndex(planned, entry.cardId) >= 0 || !layOff(*this, work[s][entry.meldIndex], entry.cardId)) continue;
      planned.push_back(entry.cardId);
      result.push_back(entry);
    }
  }
  return result;
}

GMLayoutPoint GMLogicPhom::getPositionCardsPhom(int i, int n) {
  if (n <= 0) return {0, 0};
  // Three rows have the factors -1, 0 and 1 and a step of 30, which puts them at y 30, 0 and -30.
  return {0, -(centred(i, n) * (90.0f / static_cast<float>(n)))};
}

std::vector<GMCardPlace> GMLogicPhom::GuestSetCardsEat(GMLayoutPoint pos, int n) {
  std::vector<GMCardPlace> places;
  for (int i = 0; i < n; ++i) {
    const int z = kPhomZoderGUESTCardEAT + i;
    places.push_back({pos + GMLayoutPoint{0, -(centred(i, n) * (100.0f / static_cast<float>(n)))}, z, z});
  }
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::GuestSetCardsFire(GMLayoutPoint pos, int n) {
  std::vector<GMCardPlace> places;
  for (int i = 0; i < n; ++i) {
    const int z = kPhomZoderGUESTCardFIRE + i;
    // The step shrinks as cards are added: 4 cards lie 33 px apart, from -49.5 to 49.5. With n of
    // 0 the loop never runs, so nothing is divided by zero.
    places.push_back({pos + GMLayoutPoint{centred(i, n) * (0.6f * 220.0f / static_cast<float>(n)), 0}, z, z});
  }
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::GuestSetCardsPhomHa(GMLayoutPoint pos, const std::vector<int>& meldSizes) {
  std::vector<GMCardPlace> places;
  const int rows = static_cast<int>(meldSizes.size());
  for (int k = 0; k < rows; ++k) {
    const int n = meldSizes[k];
    // Melds after the stop still count in rows, so sizes 3, 3, 0 fill the upper two of three rows.
    if (n <= 0) break;
    const GMLayoutPoint row = pos + getPositionCardsPhom(k, rows);
    for (int i = 0; i < n; ++i) {
      // Each meld has a band of 13 z-orders, enough for the longest run: meld 0 starts at 13, meld
      // 1 at 26.
      const int z = 13 * (k + 1) + i;
      places.push_back({row + GMLayoutPoint{centred(i, n) * (0.6f * 240.0f / static_cast<float>(n)), 0}, z, z});
    }
  }
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::sortCardsEat(GMLayoutPoint pos, int n) { return GuestSetCardsEat(pos, n); }

std::vector<GMCardPlace> GMLogicPhom::sortCardsFire(GMLayoutPoint pos, int n) {
  std::vector<GMCardPlace> places = GuestSetCardsFire(pos, n);
  for (GMCardPlace& p : places) p.zWhileMoving = kPhomZoderMovingCard;
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::me_sortCardsFire(GMLayoutPoint pos, int n) { return sortCardsFire(pos, n); }

std::vector<GMCardPlace> GMLogicPhom::sortCardsPhomDown(GMLayoutPoint pos, int n, int meld) {
  std::vector<GMCardPlace> places;
  for (int i = 0; i < n; ++i) {
    const int z = 13 * meld + 13 + i;
    places.push_back({pos + GMLayoutPoint{centred(i, n) * (0.6f * 240.0f / static_cast<float>(n)), 0}, z, z});
  }
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::me_SortCardsPhomDown(GMLayoutPoint pos, int n, int meld) {
  std::vector<GMCardPlace> places = sortCardsPhomDown(pos, n, meld);
  for (int i = 0; i < n; ++i) {
    // The resting z is one band lower than in sortCardsPhomDown: meld 1 starts at 13 instead of
    // 26.
    places[i].z = 13 * meld + i;
    places[i].zWhileMoving = kPhomZoderMovingCard;
  }
  return places;
}

std::vector<GMCardPlace> GMLogicPhom::sortCardsHandEndGameNoAction(int seat, GMLayoutPoint pos, int n) {
  std::vector<GMCardPlace> places;
  const bool row = seat == 0 || seat == 2;
  for (int i = 0; i < n; ++i) {
    // The step is fixed, so the group grows with n instead of being squeezed into a set width.
    const GMLayoutPoint offset = row ? GMLayoutPoint{centred(i, n) * 40.0f, 0} : GMLayoutPoint{0, -(centred(i, n) * 44.0f)};
    places.push_back({pos + offset, 30 + i, 30 + i});
  }
  return places;
}
