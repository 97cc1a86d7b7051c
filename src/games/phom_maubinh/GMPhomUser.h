#pragma once

// A seat of the Phom table: the framework seat plus the seat's cards on the table (the hand, the
// discards, the cards taken from the previous player, the melds found in the player's own hand
// and the melds laid down), drawn from a pool of card sprites that the seat reuses by hiding
// them. It shows the mom mark and keeps the node the table draws the seat's effects in.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "table/GMBaseUser.h"

class GMCard;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GMPhomUser : public GMBaseUser {
 public:
  using Cards = std::vector<GMCard*>;

  static GMPhomUser* create();
  bool init() override;

  void createPoolCardWithTarget(engine::Node* parent, int count);
  void addGMCardToPool();
  // A hidden pool card made visible, its tint and taken mark cleared; the pool grows when all
  // cards are in use.
  GMCard* getCardFreedom();

  void pushbackCardHand(GMCard* card);
  void pushbackCardFire(GMCard* card);
  void pushbackCardEat(GMCard* card);
  void eraseCardHand(GMCard* card);
  void eraseCardFire(GMCard* card);
  void eraseCardEat(GMCard* card);
  GMCard* getCardFireEnd() const;
  int sizeOfCardsFire() const { return static_cast<int>(fire_.size()); }
  void shadownCardFire();
  void hiddenCardsEat();
  GMCard* me_FindCardHand(int id) const;
  GMCard* findCardEated(int id) const;
  bool checkInVecPhomHa(int id) const;

  // Layouts at a table position (design pixels).
  void sortCardsFire(const engine::Vec2& position);
  void me_sortCardsFire(const engine::Vec2& position);
  void sortCardsEat(const engine::Vec2& position);
  void sortCardsPhomHa(const engine::Vec2& position, float delay);
  void me_sortCardsPhomHa(const engine::Vec2& position, float delay);
  void GuestSetCardsEat(const engine::Vec2& position);
  void GuestSetCardsFire(const engine::Vec2& position);
  void GuestSetCardsPhomHa(const engine::Vec2& position);
  void changeToPosition(const engine::Vec2& hand, const engine::Vec2& eat, const engine::Vec2& fire,
                        const engine::Vec2& phom);

  void runEffectdistributeCardsForMe(const std::vector<int>& ids);
  void runEffectdistributeCards(int count, const engine::Vec2& position);
  void me_BuildCardsHandReconnect(const std::vector<int>& ids);
  void me_BuildCardsEat_Fire_Phom_Reconnect(const engine::Vec2& eat, const engine::Vec2& fire, const engine::Vec2& phom);
  void showCardsObserver();
  void showCardEndGame(const std::string& cards, const engine::Vec2& position);

  // The sum of the card numbers (A 1 .. K 13) of ids joined by "#".
  static int getScoreCardsHand(const std::string& cards);
  // The first id of the "#"-joined text held in none of the seat's laid melds, or 0.
  int getCardsWhenUuEndGame(const std::string& cards) const;

  bool getMOM() const { return mom_; }
  void setMOM(bool mom);
  engine::Node* getRootNodeEffects() const { return effects_; }
  void setRootNodeEffects(engine::Node* node) { effects_ = node; }
  engine::Sprite* getMomMark() const { return momMark_; }

  void resetPool();
  void resetCardEndGame() override;
  void onUserStandUp() override;

  Cards& hand() { return hand_; }
  Cards& fire() { return fire_; }
  Cards& eat() { return eat_; }
  std::vector<Cards>& handMelds() { return handMelds_; }
  std::vector<Cards>& laidMelds() { return laidMelds_; }
  const Cards& pool() const { return pool_; }

 protected:
  GMPhomUser() = default;

 private:
  // Laid melds from a record text (";" between melds, "#" between ids), reusing taken cards.
  void buildLaidMelds(const std::string& text);
  // Pool cards showing the "#"-joined ids, appended to list (with the taken mark when taken).
  void appendFaceUp(Cards& list, const std::string& ids, bool taken);

  Cards hand_;
  Cards fire_;
  Cards eat_;
  std::vector<Cards> handMelds_;
  std::vector<Cards> laidMelds_;
  Cards pool_;
  engine::Sprite* momMark_ = nullptr;
  engine::Node* poolParent_ = nullptr;
  bool mom_ = false;
  engine::Node* effects_ = nullptr;
};
