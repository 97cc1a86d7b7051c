/*
 * Answers questions about one meld by scanning its cards in order: whether an id is among them,
 * how many are marked taken, and their names in one string.
 */
#include "games/phom_maubinh/GMPhomObject2.h"

#include <algorithm>

bool GMPhomObject2::holds(int id) const {
  return std::any_of(cards_.begin(), cards_.end(), [id](const PhomCard2& c) { return c.serverValue == id; });
}

int GMPhomObject2::takenCount() const {
  return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const PhomCard2& c) { return c.taken; }));
}

std::string GMPhomObject2::getNamePhom() const {
  std::string text;
  for (const PhomCard2& card : cards_) {
    if (!text.empty()) text += " | ";
    text += card.getNamePhomCard2();
  }
  return text;
}
