#pragma once

// The Xi To table of zone 13: five-card stud for up to five players, on the Poker table. Each
// player antes, gets two cards face down and turns one of them up in the choose-card popup;
// three more cards follow, one a betting round (the fifth face down for all but its owner),
// and the server decides and pays. What differs from the Poker table is overridden here: five
// seats and their places, a pool of five cards a seat, the ante and the deal, the card-shown
// event, the messages it reads its own way, the clearing after 5.5 s.

#include <string>
#include <vector>

#include "games/poker/PokerScene.h"

class XiToChooseCardPopup;

class XiToScene : public PokerScene {
 public:
  static XiToScene* create();
  void registerGMEvent() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  virtual bool getRegisterOut() const { return registerOut_; }
  virtual void setRegisterOut(bool out) { registerOut_ = out; }

  void onGMEventStartGame(GMJsonMessage message) override;
  void onGMEventBet(GMJsonMessage message) override;
  void onGMEventGetPoker(GMJsonMessage message) override;
  void onGMEventEndGame(GMJsonMessage message) override;
  void onGMEventDataTableGuest(GMJsonMessage message) override;
  void onGMEventReconnect(GMJsonMessage message) override;
  virtual void onGMEventLatBai(GMJsonMessage message);

  void runEffectDealCard(const std::string& myCards) override;
  void clearTable() override;
  void sendCardLat(int card);
  // A card of a place: where slot n goes.
  engine::Vec2 getPosDealCard(int place, int slot) const;
  engine::Vec2 getPosState(int place) const;
  void openCards(double userId, const std::string& cards);
  void showAllCardsChauRia(double userId);
  void showXiToHandType(int place, int code);

  XiToChooseCardPopup* choosePopup() const { return popup_; }
  int cardsDealt() const { return cardsDealt_; }
  GMCard* poolCard(int place, int slot) const { return holeCard(place, slot); }

  static constexpr int kGameId = 13;

 protected:
  XiToScene() = default;
  int seatCount() const override { return 5; }
  int holeCardsPerSeat() const override { return 5; }
  int betGameId() const override { return kGameId; }
  float clearingDelay() const override { return 5.5f; }
  std::vector<engine::Vec2> seatPlaces() const override;
  std::vector<engine::Vec2> betFramePlaces() const override;
  std::vector<engine::Vec2> potSlots() const override;
  void buildTable() override;
  void initCardCenterDesk() override;
  void revealAtEnd(int place, int handType, double userId, const std::string& cards) override;

 private:
  void dealTo(GMCard* card, int place, int slot, float delay, bool mine, int id);
  void rebuildHand(const std::vector<GMUserPokerData>& records);

  XiToChooseCardPopup* popup_ = nullptr;
  int cardsDealt_ = 0;
  bool registerOut_ = false;
};
