#pragma once

// One player's result of a Poker hand, in the record's own order (the wire order differs).
// `handType` is 1..11; `cards` the two hole cards.

#include <string>

#include "games/betting/GMUserBetDataEnd.h"

struct GMUserPokerDataEnd : GMUserBetDataEnd {
  std::string bestCards;   // the best five joined by "#"
};
