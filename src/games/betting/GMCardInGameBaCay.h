#pragma once

// The dealer layer of the three-card tables: a pool of cards, nine hand lists (list 0 is always
// the player's own place), the deal from the table's centre, turning hands up or down and the
// rebuild after a rejoin. Seats are GMBaCayUser; a seat's user record says whether it plays
// (`inGame`). Ba Cay turns the player's cards up under a peel mask, Lieng flips them.

#include <array>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

class GMBaCayCard;
class GMBaCayUser;

class GMCardInGameBaCay : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(GMCardInGameBaCay);
  ~GMCardInGameBaCay() override;
  bool init() override;
  void onEnter() override;

  using Seats = std::vector<GMBaCayUser*>;
  static constexpr int kHands = 9;
  static constexpr int kPoolSize = 53;
  static constexpr float kDealGap = 0.15f;

  virtual const std::function<void()>& getCallbackAfterDealCard() const { return afterDeal_; }
  virtual void setCallbackAfterDealCard(std::function<void()> callback) { afterDeal_ = std::move(callback); }
  virtual bool getIsGuest() const { return isGuest_; }
  virtual void setIsGuest(bool guest) { isGuest_ = guest; }
  virtual bool getIsGameBacay() const { return isGameBacay_; }
  virtual void setIsGameBacay(bool bacay) { isGameBacay_ = bacay; }

  void initListCard();
  GMBaCayCard* getCardFree();
  // `cards`: the player's own ids joined by "#" (may be empty).
  void setDealCard(const Seats& seats, const std::string& cards);
  void dealCard();
  void doAfterDealCard();
  void latBai();
  void upBai(GMBaCayUser* seat);
  void resetCardEndGame();
  void onGuestConnect(GMBaCayUser* seat);
  void onMeReconnect(const Seats& seats, const std::string& cards);
  void showAllCardHandByUser(GMBaCayUser* seat, const std::string& cards);
  std::vector<GMBaCayCard*> listCardHandByID(int index) const;
  GMBaCayCard* getMyCardByID(int id) const;

  const std::vector<std::string>& myCardIds() const { return myIds_; }
  int dealtCount() const { return count_; }

 private:
  void giveNext(bool me, int hand, const engine::Vec2& position, int total);
  GMBaCayCard* takeFree(int hand, const engine::Vec2& position, float scale, float gap);
  static bool validHand(int index) { return index >= 0 && index < kHands; }

  engine::Size tableSize_;
  std::array<std::vector<GMBaCayCard*>, kHands> hands_;
  std::vector<GMBaCayCard*> pool_;
  std::vector<GMBaCayUser*> playing_;  // retained
  std::vector<std::string> myIds_;
  int count_ = 0;
  std::function<void()> afterDeal_;
  bool isGuest_ = false;
  bool isGameBacay_ = false;
};
