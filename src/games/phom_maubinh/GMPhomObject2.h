#pragma once

#include <string>
#include <vector>

#include "games/phom_maubinh/PhomCard2.h"

// Kind of a meld.
enum class GMCardListType2 : int {
  Run = 0,  // three or more cards of one suit with consecutive values
  Set = 1,  // three or four cards of one value
};

// A meld: its cards in order (runs by ascending value, sets by ascending suit when the engine made
// them) and its kind. Id and player are the caller's; the engine leaves them alone.
class GMPhomObject2 {
 public:
  GMPhomObject2() = default;
  GMPhomObject2(std::vector<PhomCard2> cards, GMCardListType2 type) : type_(type), cards_(std::move(cards)) {}
  static GMPhomObject2 create(std::vector<PhomCard2> cards, GMCardListType2 type) {
    return GMPhomObject2(std::move(cards), type);
  }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  double getPlayerId() const { return playerId_; }
  void setPlayerId(double playerId) { playerId_ = playerId; }
  GMCardListType2 getType() const { return type_; }
  void setType(GMCardListType2 type) { type_ = type; }
  // The id of the taken card the caller recorded for this meld, 0 when none.
  int getTakenCard() const { return takenCard_; }
  void setTakenCard(int id) { takenCard_ = id; }

  const std::vector<PhomCard2>& getCards() const { return cards_; }
  std::vector<PhomCard2>& cards() { return cards_; }
  int size() const { return static_cast<int>(cards_.size()); }
  bool holds(int id) const;
  int takenCount() const;

  // First and last card; callers ask only of non-empty melds.
  const PhomCard2& getMinCard() const { return cards_.front(); }
  const PhomCard2& getMaxCard() const { return cards_.back(); }
  // Card names joined by " | ", for log lines.
  std::string getNamePhom() const;

 private:
  int id_ = 0;
  double playerId_ = 0;
  GMCardListType2 type_ = GMCardListType2::Run;
  int takenCard_ = 0;
  std::vector<PhomCard2> cards_;
};
