#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/GMCardId.h"
#include "core/Singleton.h"
#include "games/phom_maubinh/GMChiData.h"
#include "games/phom_maubinh/GMLayoutPoint.h"
#include "games/phom_maubinh/GMSpecialChiData.h"

// The three chi of an arrangement as ranked, with the verdict the table shows while the player
// arranges: foul, or the special hand the arrangement makes of itself when the front chi takes
// the type of the two others (three flushes, three straights).
struct GMBinhArrangement {
  GMChiData chi1;
  GMChiData chi2;
  GMChiData chi3;
  bool foul = false;
  int special = kSpecialNone;
};

// Mau Binh hand ranking. Cards are ids 1..52; ranks are Ace high (the Ace 13, the 2 1, the King
// 12); suits never decide between two chi. Ids outside 1..52, repeated ids and cards beyond the
// thirteenth are ignored.
class GMLogicMauBinh : public Singleton<GMLogicMauBinh> {
  friend class Singleton<GMLogicMauBinh>;

 public:
  // Ace high: the ace 13, the 2 1, the king 12.
  static constexpr int rankOf(int id) { return numberOf(id) == 1 ? 13 : numberOf(id) - 1; }
  static constexpr int numberOf(int id) { return GMCardId::numberOf(id); }
  static constexpr int suitOf(int id) { return GMCardId::blockOf(id) + 1; }

  // The type of one chi (five or three cards) and its cards in the order of that type.
  GMChiData getChiType(std::span<const int> cards) const;
  // Of two chi of one type, as getChiType ordered them: is lower the weaker?
  bool checkBinhLung(std::span<const int> lower, std::span<const int> upper, int type) const;
  // The special hand of thirteen cards; type 0 and no cards when there is none.
  GMSpecialChiData checkSpecialCase(std::span<const int> cards) const;
  // The bonus code of the middle chi (position 2) or the front chi (position 3); may put the Ace
  // of a front A-2-3 first.
  int getSpecialCaseChi(GMChiData& chi, int position) const;
  std::string getDescKeySpecialCaseChi(GMChiData& chi, int position) const;
  // Rank descending, then suit descending.
  static void sortData(std::vector<int>& cards);

  // --- Arranging ---------------------------------------------------------------------------
  // When chi 1 and chi 2 are both flushes, straights or straight flushes, the front chi takes
  // their type if its three cards fit it (an A-2-3 then lists its Ace first). Returns whether it did.
  bool promoteChi3(const GMChiData& chi1, const GMChiData& chi2, GMChiData& chi3) const;
  // The chi do not fall in strength from chi 1 to chi 3.
  bool checkFoul(const GMChiData& chi1, const GMChiData& chi2, const GMChiData& chi3) const;
  // Ranks an arrangement, promotes the front chi when asked, and judges it.
  GMBinhArrangement computeStrongCardList(std::span<const int> chi1, std::span<const int> chi2,
                                          std::span<const int> chi3, bool promote) const;

  // --- Layout (design pixels, y upwards; chi 1..3, column 0..4) ----------------------------
  static GMLayoutPoint getDefaultPosCard(bool leftToRight, float scale, int chi, int column);
  static GMLayoutPoint Me_GetDefaultPosCard(GMLayoutPoint base, int chi, int column);
  static GMLayoutPoint Guest_GetDefaultPosCard(GMLayoutPoint base, int seat, int chi, int column);
  static GMLayoutPoint GetGMPosCardEndGame(GMLayoutPoint base, int seat, int chi, int column);
  static int getZOrderCard(bool leftToRight, int base, int chi, int column);
  static int Me_GetZOrderCard(int chi, int column);
  static int Guest_GetZOrderCard(int seat, int chi, int column);
  // The first card other than the dragged one whose box holds the dragged card's position, or -1.
  static int Me_GetGMCardContainsCard(const std::vector<GMLayoutRect>& boxes, int dragged, GMLayoutPoint draggedPos);

  // Card name ("5BICH", Ace "1CO") and the log line "title :: name | name".
  static std::string getNameCard(int id);
  static void logVecCard(const std::string& title, std::span<const int> cards);

 private:
  GMLogicMauBinh() = default;
  GMSpecialChiData findSpecialCase(std::span<const int> cards, bool log) const;
};
