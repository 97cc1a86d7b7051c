#pragma once

// The Tien Len hand: the layer that owns all 52 card sprites of the table, lays the local
// player's hand out along the bottom, deals it, selects cards on taps (with the engine's
// suggestions), checks a selection before it is played and moves every played set, of any seat,
// to the middle of the table. What a tap means is decided by GMHandPicker on copies of the
// cards' values; results come back by index or by id.
//
// The Sam hand derives and changes only the points where it differs: spacing and left edge, the
// pool setter, the block after a deal, and the picker (its engine).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "games/tienlen_sam/GMHandPicker.h"

namespace engine {
class Touch;
class Event;
}
class GMSamCard;

class GMCardInGameTLMN : public engine::Layer {
 public:
  static GMCardInGameTLMN* create();
  bool init() override;

  virtual std::function<void(bool)> getCallbackBtnHit() const { return callbackBtnHit_; }
  virtual void setCallbackBtnHit(std::function<void(bool)> callback) { callbackBtnHit_ = std::move(callback); }
  virtual bool getMTouchEnabled() const { return touchEnabled_; }
  virtual void setMTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  virtual bool getIsBaoSam() const { return isBaoSam_; }
  virtual void setIsBaoSam(bool locked) { isBaoSam_ = locked; }

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // Creates the pool: cards 1 .. count - 1 (ids past 52 are not cards and are not made).
  void initListCard(int count);
  void initGame(double myId) { myId_ = myId; }
  void actionDealCard(const std::vector<std::string>& ids);
  void actionSortCardInSamGame();
  void updateDataTurn(double nextId, bool newRound, const std::vector<GMSamCardList>& tablePlays, bool freePlay);
  // The selection to play in hand order as the engine sorted it; empty when it may not be played.
  std::vector<GMSamCard*> checkCardFire();
  // Seat 0 is me (the cards leave my hand), 1..3 the others in display order, -1 the centre.
  void actionHitCardSam_me(int seat, const std::vector<std::string>& ids);
  GMSamCard* getCardByID(int id) const;
  void removeCardOnHandByID(int id);
  void dimSelfCardExcept(const GMSamCardList& keep);
  void normalAllCard();
  void dimCardFight();
  void clearCardNewRound();
  void noClickAllCard();
  void onResetGame();
  void blockTouchByTime(float seconds);
  engine::Vec2 getPosCardInCenter() const;

  // The card a tap at a layer point selects, or null.
  GMSamCard* cardAt(const engine::Vec2& point) const;
  // Runs a tap on the card as a touch would (the lock and dimmed cards included).
  void tapCard(GMSamCard* card);

  const std::vector<GMSamCard*>& getHandCards() const { return hand_; }
  const std::vector<GMSamCard*>& getTableCards() const { return table_; }
  GMSamCardList handValues() const;
  // The hand's slot of card i: where it rests unraised.
  engine::Vec2 slot(int index) const;
  bool isNewRound() const { return round_.newRound; }
  double getNextId() const { return nextId_; }
  bool getFreePlay() const { return freePlay_; }

  static constexpr int kTagBlockTouch = 999;
  static constexpr float kHandY = 100;

 protected:
  GMCardInGameTLMN() = default;

  // ---- what the Sam hand changes -------------------------------------------------------------
  virtual float spacing() const { return 83; }
  virtual float leftEdge() const { return 160; }
  virtual float dealBlockSeconds() const { return 1.0f; }
  virtual void setPoolCard(GMSamCard* card, int id);
  virtual std::unique_ptr<GMHandPicker> makePicker() const { return std::make_unique<GMHandPicker>(); }

  std::vector<GMHandRow> rows() const;
  void layOutHand(float seconds);
  void setCardClick(GMSamCard* card);
  std::vector<GMSamCard*> spritesOf(const GMSamCardList& cards) const;

  std::unique_ptr<GMHandPicker> picker_;
  std::vector<GMSamCard*> pool_;
  std::vector<GMSamCard*> hand_;
  std::vector<GMSamCard*> table_;
  std::function<void(bool)> callbackBtnHit_;
  bool touchEnabled_ = true;
  bool isBaoSam_ = false;
  double nextId_ = 0;
  GMHandRound round_;
  bool freePlay_ = true;
  std::vector<GMSamCardList> sortSolutions_;
  engine::Size visible_;
  engine::Vec2 seatPlayPositions_[4];
  double myId_ = 0;
  int tableOrder_ = 0;
};
