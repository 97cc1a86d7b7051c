#pragma once

#include <string>

#include "core/GMCardId.h"

// One card as the Phom engine sees it: a copy of a table card, so that a search can mark it
// without touching what is drawn. Values are Ace low (1) to King (13); suits 1..4 in the order
// BICH, TEP, RO, CO.
struct PhomCard2 {
  int serverValue = -1;  // the card id 1..52
  int value = -1;
  int suit = -1;
  bool taken = false;  // eaten from the previous player's discards
  bool lock = false;   // held by a meld of the running search

  // Ids outside 1..52 leave the card unset (value and suit -1); the engine skips such cards.
  static PhomCard2 create(int id, bool taken = false);
  void setServerValue(int id);
  bool isValid() const { return GMCardId::isValid(serverValue); }
  std::string getNamePhomCard2() const;
};

// The text of a suit (1..4): "BICH", "TEP", "RO", "CO"; "" for anything else.
const char* phomSuitName(int suit);
