#pragma once

// A seat of the Tien Len table: the base seat plus the cards that belong to it on the table: the
// hand (for other players, anonymous backs whose number matters), the cards just played, a
// reusable pool of card sprites (a pool card is free while hidden), the badge with the number of
// cards held, and the cards left shown at the end of a hand. The local player's own hand is the
// hand layer; this seat only counts it for others.
//
// The Sam seat derives and changes the deal step, how an end-of-hand card takes its id, and the
// badge's jump.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "table/GMBaseUser.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class GMSamCard;

class GMTLUser : public GMBaseUser {
 public:
  static GMTLUser* create();
  bool init() override;
  ~GMTLUser() override;

  void createPoolCardWithTarget(engine::Node* target, int count);
  GMSamCard* addGMCardToPool();
  void initNumOfCard(const engine::Vec2& point);

  GMSamCard* getCardFreedom();
  void pushbackCardHand(GMSamCard* card);
  void pushbackCardFire(GMSamCard* card);
  // Takes the last hand card (others' cards are anonymous; the argument only guards the call).
  void eraseCardHand(GMSamCard* card);
  void eraseCardFire(GMSamCard* card);
  int sizeOfCardsFire() const { return static_cast<int>(fire_.size()); }
  int caculateNumberFireCard() const { return sizeOfCardsFire(); }
  void resetCardEndTurn();
  void shadownCardFire();
  void showAllCardHand(bool show);
  GMSamCard* me_FindCardHand(int id) const;
  static int getScoreCardsHand(const std::string& text);
  void resetPool();
  void resetCardEndGame() override;

  virtual void showNumOfCardHand(bool show, const engine::Vec2& point);
  void showTypeWin(const std::string& text);
  void showCardEndGame(const std::string& text, const engine::Vec2& point);
  void showCardsObserver();
  void changeToPosition(const engine::Vec2& point);

  void runEffectdistributeCards(int count, const engine::Vec2& point);
  void runEffectdistributeCards_Guest(int count, const engine::Vec2& point);
  void runEffectdistributeCardsForMe(const std::vector<std::string>& ids);
  void me_BuildCardsHandReconnect(const std::vector<std::string>& ids);

  // Layout of end-of-hand cards: bottom and top seats in a row 40 apart, side seats in a column
  // `step` apart, centred on `centre`, first card leftmost or topmost.
  static std::vector<engine::Vec2> endGameOffsets(int seatIndex, const engine::Vec2& centre, int count, float step);
  static void sortCardsHandEndGame_noAction(int seatIndex, const engine::Vec2& centre,
                                            const std::vector<GMSamCard*>& cards, float unused);
  static float sortCardsHandEndGame(int seatIndex, const engine::Vec2& centre, const std::vector<GMSamCard*>& cards,
                                    float start);

  const std::vector<GMSamCard*>& getHandCards() const { return hand_; }
  const std::vector<GMSamCard*>& getFireCards() const { return fire_; }
  const std::vector<GMSamCard*>& getPool() const { return pool_; }
  engine::Sprite* getCountBadge() const { return badge_; }
  engine::Label* getCountLabel() const { return countLabel_; }

 protected:
  GMTLUser() = default;

  // ---- what the Sam seat changes -------------------------------------------------------------
  virtual float dealStepForMe() const { return 0.04f; }
  // A card left at the end of a hand or rebuilt after a reconnect, face up.
  virtual void setShownCard(GMSamCard* card, int id);
  virtual void afterObserverReset() {}

  void refreshCount();
  void freeCard(GMSamCard* card);
  void dealBacks(int count, const engine::Vec2& point, float moveSeconds);

  // Retained: the pool cards are children of the target, which may drop them first.
  std::vector<GMSamCard*> hand_;
  std::vector<GMSamCard*> fire_;
  std::vector<GMSamCard*> pool_;
  engine::Node* target_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Label* countLabel_ = nullptr;
};
