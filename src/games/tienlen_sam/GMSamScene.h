#pragma once

// The Sam table: the Tien Len table with ten cards, Sam seats and hand, and the declaration. After
// the deal each player may declare to take the hand alone within the time the server gives; the
// server's "1131" ends the window and names who plays first. A declarer who sheds every card
// makes Sam; anyone beating one of his plays makes him pay for the table ("đền làng").

#include <string>
#include <vector>

#include "games/tienlen_sam/GMTienLenScene.h"

namespace engine {
class Label;
}
class GMSamUser;

class GMSamScene : public GMTienLenScene {
 public:
  static GMSamScene* create();
  void onGameSetting() override;
  void onReset() override;

  void callbackBtnBaoSam();
  void callbackBtnHuySam();
  void showBaoSam(int seconds);
  void showTextWait(bool show, const std::string& text);
  // The countdown of the window: each whole second for a second, then the declare and cancel
  // buttons go with it.
  void showTextTimeEnd(bool show, int seconds, float delay);
  static void resetCardsSamLogic(const std::vector<GMSamCard*>& cards);

  // ---- decisions apart from the sprites --------------------------------------------------------
  // The ids a hit sends, ordered as the Sam engine judges the set (A-2-3 goes A, 2, 3).
  static std::vector<int> hitOrder(const GMSamCardList& selection);
  // The whole seconds a countdown shows for a time in ms; 0 shows none.
  static int countdownSeconds(int ms) { return ms > 0 ? ms / 1000 : 0; }
  struct EndRow {
    bool winner = false;
    bool isDeclarer = false;  // this player is the hand's declarer
    bool declarerExists = false;
    bool declared = false;    // a declaration was accepted in this hand
    int winType = 0;          // 0 played out, 1..5 an instant win
    int cardsLeft = 0;
    double change = 0;
  };
  // The result banner type of a player (the winner of an instant win aside): 1 win, 2 lose,
  // 3 all ten cards held ("cóng"), 5 Sam made, 6 "đền làng", 0 none.
  static int resultType(const EndRow& row);

  // ---- what the tests read ----------------------------------------------------------------------
  double getDeclarerId() const { return declarerId_; }
  bool getDeclared() const { return declared_; }
  GMButtonFrame* getDeclareButton() const { return declareButton_; }
  GMButtonFrame* getCancelButton() const { return cancelButton_; }
  engine::Label* getWaitLabel() const { return waitLabel_; }
  engine::Label* getCountdownLabel() const { return countdownLabel_; }
  engine::Sprite* getDeclarationBanner() const { return banner_; }

 protected:
  GMSamScene() = default;

  GMTLUser* makeSeat() override;
  GMCardInGameTLMN* makeHand() override;
  int cardsPerPlayer() const override { return 10; }
  int gameId() const override { return 37; }
  void registerOwnEvents() override;
  float dealSeconds() const override { return 1.18f; }
  void afterDeal(double firstId, int windowMs, float dealTime) override;
  void storeCardsShown(bool shown) override;
  bool showsCounts() const override { return false; }
  std::string refusalText(const std::string& body) const override { return body; }
  bool newRoundClearsEverySeat() const override { return true; }
  void setSeatPlayCard(GMSamCard* card, int id) const override;
  void afterSeatPlay(GMTLUser* seat) override;
  GMSamCardList legalPlays(const GMSamCardList& table) const override;
  std::vector<int> playOrder(const std::vector<GMSamCard*>& selected) const override;
  void actionBoLuot(GMTLUser* seat) override;
  std::vector<GMUserData> readUsers(const std::string& part, bool handInPlay, bool rejoin) const override;
  Rejoin readRejoin(GMJsonMessageData& head) const override;
  void afterRejoin(const Rejoin& head) override;
  float rejoinPlayDelay() const override { return 1.5f; }
  EndHead readEndHead(GMJsonMessageData& head) const override;
  void beforeEndOfGame() override;
  GMTLUser* lastPlaySeat(double winnerId) const override;
  int endBanner(const GMUserEndGame& record, double winnerId, int winType, int cardsLeft) const override;
  std::string bannerFrame(int type) const override;
  float specialWinScale(int type) const override { return type >= 1 && type <= 5 ? 0.8f : 0; }
  bool specialWinSoundAlways() const override { return false; }

  void onGMEventEnterTableNew(GMJsonMessage message) override;
  void onGMEventChat(GMJsonMessage message) override;
  void onGMEventBaoSam(GMJsonMessage message);

 private:
  void buildScreen() override;
  void hideDeclaration();
  GMSamUser* samSeat(GMTLUser* seat) const;

  double declarerId_ = 0;
  bool declared_ = false;
  GMButtonFrame* declareButton_ = nullptr;
  GMButtonFrame* cancelButton_ = nullptr;
  engine::Label* waitLabel_ = nullptr;
  engine::Label* countdownLabel_ = nullptr;
  engine::Sprite* banner_ = nullptr;
};
