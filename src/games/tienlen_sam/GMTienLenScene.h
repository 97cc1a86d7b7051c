#pragma once

// The Tien Len table: four seats, the local player's hand, the hit and pass buttons, the table
// options and the handlers of every table event. The server decides the deal, the turn order,
// whether a play stands, the results and the money; the scene shows what it receives, lets the
// player pick and send plays through the hand, and animates the outcome.
//
// The Sam table derives from this scene: the seat, hand and settings it makes, the cards dealt,
// the game id and the handlers whose bodies differ are its own; the rest is shared.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "games/tienlen_sam/GMSamCardValue.h"
#include "net/GMJsonMessage.h"
#include "net/GMUserData.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class Sprite;
}
class GMButtonFrame;
class GMCardInGameTLMN;
class GMSamCard;
class GMTLUser;

class GMTienLenScene : public GMBaseGameScene {
 public:
  static GMTienLenScene* create();
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
  GMBaseUser* GetmUserMe() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch*, engine::Event*) override {}

  virtual bool getIsTouch() const { return isTouch_; }
  virtual void setIsTouch(bool touch) { isTouch_ = touch; }
  virtual bool getCannotFight() const { return cannotFight_; }
  virtual void setCannotFight(bool cannot) { cannotFight_ = cannot; }
  virtual bool getHidenPoker() const { return hidenPoker_; }
  virtual void setHidenPoker(bool hiden) { hidenPoker_ = hiden; }

  // ---- decisions apart from the sprites --------------------------------------------------------
  struct SeatEntry {
    double userId = 0;
    bool inHand = false;
  };
  // Where each seated user sits: for every entry of `seated`, its screen place 0..3 (me at 0
  // when seated; two players of a hand face each other at 0 and 2).
  static std::vector<int> placeSeats(const std::vector<SeatEntry>& seated, double myId, bool meSeated);
  // The result banner of a played-out hand: 1 win, 2 lose, 3 all cards still held.
  static int resultType(bool winner, int cardsLeft, int cardsDealt);
  // The banner frame of a result type 1..4, "" for any other.
  static std::string resultFrame(int type);
  // The banner frame of a special play type (three or four pair runs, four of a kind), or "".
  static std::string specialFrame(int type);

  // ---- what the tests and the other parts read -----------------------------------------------
  GMCardInGameTLMN* getHand() const { return hand_; }
  const std::vector<GMTLUser*>& getSeats() const { return seats_; }
  const std::vector<GMTLUser*>& getSeatedUsers() const { return seated_; }
  GMTLUser* findUserbyID(const std::vector<GMTLUser*>& list, double id) const;
  GMTLUser* findUserbyIndexArr(int place) const;
  int getNumberUser() const;
  int getNumberUserReady() const;
  GMButtonFrame* getHitButton() const { return hitButton_; }
  GMButtonFrame* getPassButton() const { return passButton_; }
  engine::Sprite* getHitArrow() const { return hitArrow_; }
  engine::Sprite* getPassArrow() const { return passArrow_; }
  double getCurrentTurnId() const { return currentTurnId_; }
  bool getResultsShowing() const { return showingResults_; }
  const std::vector<bool>& getTableFlags() const { return tableFlags_; }
  bool getCardsShown() const { return showCardsCount_; }
  int getMaxUsers() const { return maxUsers_; }
  int getLeaveState() const { return leaveState_; }
  const std::vector<GMSamCardList>& getTablePlays() const { return tablePlays_; }

  void callbackBtnHitCard();
  void callbackBtnBo();
  void onReset();

  static inline const engine::Vec2 kMeInHand{90, 120};

 protected:
  GMTienLenScene() = default;

  // ---- what the Sam table changes -------------------------------------------------------------
  virtual GMTLUser* makeSeat();
  virtual GMCardInGameTLMN* makeHand();
  virtual int cardsPerPlayer() const { return 13; }
  virtual int gameId() const { return 5; }

  // ---- handlers ---------------------------------------------------------------------------------
  virtual void onGMEventEnterTableNew(GMJsonMessage message);
  virtual void onGMEventDataTableGuest(GMJsonMessage message);
  virtual void onGMEventUserLeaveTable(GMJsonMessage message);
  virtual void onGMEventUserSitDown(GMJsonMessage message);
  virtual void onGMEventUserReady(GMJsonMessage message);
  virtual void onGMEventReceiverListCards(GMJsonMessage message);
  virtual void onGMEventNextTURN(GMJsonMessage message);
  virtual void onGMEventReconnect(GMJsonMessage message);
  virtual void onGMEventForceOut(GMJsonMessage message);
  virtual void onGMEventChangeSetting(GMJsonMessage message);
  virtual void onGMEventChat(GMJsonMessage message);
  virtual void onGMEventENDGAME(GMJsonMessage message);

  // ---- shared steps -----------------------------------------------------------------------------
  void buildScreen();
  GMButtonFrame* createButton(int frame, const std::string& caption, std::function<void()> action);
  void refreshButtonUI();
  void refreshDisplayUser();
  void switchOwnerTable(double id);
  void changeMAxUSer(int maxUsers);
  // Fills the seats in order (at most four, held counts kept to 0..the cards dealt).
  void addUser(const std::vector<GMUserData>& records);
  void cbMySitDownSuccess();
  void cbUserStandup(GMBaseUser* seat);
  // A user who left or was kicked: his seat stands up (keeping its played cards when asked) or
  // the spectator goes; then the owner changes.
  void userGone(double userId, bool keepCards, double newOwner);
  void resetAllUser();
  void seatMe(GMTLUser* seat);
  void setMoneyBlock();
  void sendReady();
  void leaveToLobby();
  void autoStartWhenAllReady();
  // Users of "1105" and "3": items split at SEPERATOR_ARRAY.
  std::vector<GMUserData> readUsers(const std::string& part, bool handInPlay) const;

  void onTurn(double userId, float seconds);
  float runEffectdistributeCard(const std::vector<std::string>& ids, double firstId, int count);
  void showSpecialEffect(int type);
  void actionBoLuot(GMTLUser* seat);
  void runEffectMoney(GMTLUser* seat, double amount);
  void showArrowDanhBai(bool show);
  void showArrowBoLuot(bool show);
  // A play of another seat: its sprites leave the seat's hand for its played cards.
  void moveSeatPlay(GMTLUser* seat, const std::vector<std::string>& ids);
  void runEffectTypeWin(int type, const engine::Vec2& position);
  void showSpecialTypeWin(int type, const engine::Vec2& position);
  void after(float seconds, std::function<void()> action);
  bool isMe(double userId) const;
  bool meSeated() const { return me_ != nullptr; }
  engine::Vec2 placeOf(GMTLUser* seat) const;

  bool isTouch_ = true;
  bool cannotFight_ = false;
  bool hidenPoker_ = false;
  std::vector<GMTLUser*> seats_;
  engine::Vec2 seatPlaces_[4];
  engine::Vec2 countPlaces_[4];
  GMTLUser* me_ = nullptr;
  GMButtonFrame* hitButton_ = nullptr;
  GMButtonFrame* passButton_ = nullptr;
  std::vector<GMButtonFrame*> buttons_;
  double currentTurnId_ = -1;
  double previousTurnId_ = -1;
  double nextTurnId_ = 0;
  bool showingResults_ = false;
  std::vector<GMTLUser*> seated_;
  std::vector<GMSamCardList> tablePlays_;
  std::vector<GMTLUser*> leavers_;
  bool newRound_ = true;
  bool freePlay_ = true;
  std::vector<bool> tableFlags_ = {false, false, false};
  GMCardInGameTLMN* hand_ = nullptr;
  engine::Sprite* hitArrow_ = nullptr;
  engine::Sprite* passArrow_ = nullptr;
  bool built_ = false;
};
