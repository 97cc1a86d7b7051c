#pragma once

#include <vector>

// Special thirteen-card hands, which win without comparing chi.
enum GMSpecialChiType : int {
  kSpecialNone = 0,
  kSpecialBaSanh = 7,             // three straights
  kSpecialBaThung = 8,            // three flushes
  kSpecialLucPheBon = 9,          // six pairs
  kSpecialNamDoiMotXam = 10,      // five pairs and a three of a kind
  kSpecialSanhRong = 11,          // thirteen different ranks
  kSpecialSanhRongDongHoa = 12,   // thirteen cards of one suit
};

// A special hand: its type and its thirteen card ids in the order of the rule that matched (none
// when there is no special hand).
struct GMSpecialChiData {
  std::vector<int> cards;
  int type = kSpecialNone;

  // The image that announces the hand ("binh_binhlung.png" for anything else).
  const char* getDesc() const;
};
