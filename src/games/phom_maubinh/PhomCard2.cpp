/*
 * Fills a card's number and suit from its id, setting all three fields to -1 for an id that
 * isValid refuses.
 */
#include "games/phom_maubinh/PhomCard2.h"

const char* phomSuitName(int suit) {
  static const char* const names[] = {"BICH", "TEP", "RO", "CO"};
  return suit >= 1 && suit <= 4 ? names[suit - 1] : "";
}

PhomCard2 PhomCard2::create(int id, bool taken) {
  PhomCard2 card;
  card.setServerValue(id);
  card.taken = taken;
  return card;
}

void PhomCard2::setServerValue(int id) {
  if (!GMCardId::isValid(id)) {
    serverValue = value = suit = -1;
    return;
  }
  serverValue = id;
  value = GMCardId::numberOf(id);
  // blockOf counts from 0, so 1 is added to reach suits 1 to 4.
  suit = GMCardId::blockOf(id) + 1;
}

std::string PhomCard2::getNamePhomCard2() const { return std::to_string(value) + phomSuitName(suit); }
