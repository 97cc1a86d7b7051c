#pragma once

#include <span>
#include <string>

#include "games/phom_maubinh/GMCardIds.h"

// Chi types from weakest to strongest (6 is not used). A three-card chi is 1, 2 or 4.
enum GMChiType : int {
  kChiHighCard = 1,
  kChiOnePair = 2,
  kChiTwoPairs = 3,
  kChiThreeOfAKind = 4,
  kChiStraight = 5,
  kChiFlush = 7,
  kChiFullHouse = 8,
  kChiFourOfAKind = 9,
  kChiStraightFlush = 10,
};

// One chi: its cards in the order its type lists them, and the type.
struct GMChiData {
  GMCardIds cards;
  int type = kChiHighCard;

  std::span<const int> ids() const { return cards; }
  // The language-table key naming the type ("MauBinh_Chi7"); the table shows its text.
  std::string getDescKey() const;
};

// The language-table key of a chi type or chi code.
std::string mauBinhChiKey(int code);
