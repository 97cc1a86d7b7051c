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
#include "games/tienlen_sam/GMTienLenParse.h"
#include "net/GMJsonMessage.h"
#include "net/GMUserData.h"
#include "games/tienlen_sam/GMTLUser.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class Sprite;
}
class GMButtonFrame;
class GMCardInGameTLMN;
class GMSamCard;
class GMJsonMessageData;
struct GMUserEndGame;

class GMTienLenScene : public GMBaseGameScene {
 public:
  static GMTienLenScene* create();
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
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
  std::vector<GMTLUser*> getSeats() const { return table().all(); }
  std::vector<GMTLUser*> getSeatedUsers() const { return table().seated(); }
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
  virtual void onReset();

  static inline const engine::Vec2 kMeInHand{90, 120};

 protected:
  GMTienLenScene() = default;

  // ---- what the Sam table changes -------------------------------------------------------------
  virtual GMTLUser* makeSeat();
  virtual GMCardInGameTLMN* makeHand();
  virtual int cardsPerPlayer() const { return 13; }
  virtual int gameId() const { return 5; }
  // Handlers of the Sam table's own commands, registered between "1300" and "1114".
  virtual void registerOwnEvents() {}
  // Deal time of the seats' animations.
  virtual float dealSeconds() const { return 0.92f; }
  // After the deal of "1112": Tien Len starts the first turn (the window time is not used).
  virtual void afterDeal(double firstId, int windowMs, float dealTime);
  // Tien Len: cards-shown stored, the hidden-cards option derived from it.
  virtual void storeCardsShown(bool shown);
  // Whether the other seats show their held counts.
  virtual bool showsCounts() const { return showCardsCount_; }
  // A refused play's toast text from the failure body.
  virtual std::string refusalText(const std::string& body) const;
  virtual bool newRoundClearsEverySeat() const { return false; }
  // An opponent's played card takes its id.
  virtual void setSeatPlayCard(GMSamCard* card, int id) const;
  virtual void afterSeatPlay(GMTLUser*) {}
  // The hand cards of mine that take part in a play beating the table set.
  virtual GMSamCardList legalPlays(const GMSamCardList& table) const;
  // The ids a hit sends, from the selection the hand checked.
  virtual std::vector<int> playOrder(const std::vector<GMSamCard*>& selected) const;
  virtual void actionBoLuot(GMTLUser* seat);

  // The head of "3".
  using Rejoin = GMTienLenParse::Rejoin;
  virtual Rejoin readRejoin(GMJsonMessageData& head) const;
  virtual void afterRejoin(const Rejoin&) {}
  virtual float rejoinPlayDelay() const { return 0.5f; }

  // The head of "1114".
  using EndHead = GMTienLenParse::EndHead;
  virtual EndHead readEndHead(GMJsonMessageData& head) const;
  virtual void beforeEndOfGame() {}
  // The seat the last play of a played-out hand comes from.
  virtual GMTLUser* lastPlaySeat(double winnerId) const;
  // The banner type of a player's result (0: none); the winner of an instant win has his own.
  virtual int endBanner(const GMUserEndGame& record, double winnerId, int winType, int cardsLeft) const;
  virtual std::string bannerFrame(int type) const { return resultFrame(type); }
  // The scale of the instant-win banner, 0 for none.
  virtual float specialWinScale(int type) const { return type >= 7 && type <= 11 ? 0.7f : 0; }
  virtual bool specialWinSoundAlways() const { return true; }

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
  virtual void buildScreen();
  GMButtonFrame* createButton(int frame, const std::string& caption, std::function<void()> action);
  void refreshButtonUI();
  void refreshDisplayUser();
  void switchOwnerTable(double id) override;
  void hideTableButtons() override;
  void changeMAxUSer(int maxUsers);
  // Fills the seats in order (at most four, held counts kept to 0..the cards dealt).
  void addUser(std::vector<GMUserData> records);
  void resetAllUser();
  // My seat was set up: the hand is mine and the empty seats offer invitations.
  void seatMe();
  // The seat of `place`, made, added and wired (the roster's seat maker).
  GMTLUser* makeSeatAt(int place);
  void setMoneyBlock();
  void sendReady();
  void leaveToLobby();
  void autoStartWhenAllReady();
  // Users of "1105" and "3": items split at SEPERATOR_ARRAY.
  virtual std::vector<GMUserData> readUsers(const std::string& part, bool handInPlay, bool rejoin) const;
  void seatPlayersOfDeal(const std::vector<std::string>& playerIds);
  void applySettings(bool tableChanged, bool solo, bool cardsShown, bool autoReady);

  void onTurn(double userId, float seconds);
  // A play that beat a special play: its banner, and the money from the loser to the winner.
  void showPenalty(const GMTienLenParse::Turn& turn);
  float runEffectdistributeCard(const std::vector<std::string>& ids, double firstId, int count);
  void showSpecialEffect(int type);
  void runEffectMoney(GMTLUser* seat, double amount);
  void showArrowDanhBai(bool show);
  void showArrowBoLuot(bool show);
  // A play of another seat: its sprites leave the seat's hand for its played cards.
  void moveSeatPlay(GMTLUser* seat, const std::vector<std::string>& ids);
  void runEffectTypeWin(int type, const engine::Vec2& position);
  void showSpecialTypeWin(int type, const engine::Vec2& position);
  void after(float seconds, std::function<void()> action);
  bool isMe(double userId) const;
  bool meSeated() const { return roster_.me() != nullptr; }
  GMTableSeats<GMTLUser> table() const { return GMTableSeats<GMTLUser>(roster_); }
  GMTLUser* me() const { return table().me(); }
  std::vector<GMTLUser*> seats() const { return table().all(); }
  std::vector<GMTLUser*> seated() const { return table().seated(); }
  engine::Vec2 placeOf(GMTLUser* seat) const;

  bool isTouch_ = true;
  bool cannotFight_ = false;
  bool hidenPoker_ = false;
  engine::Vec2 seatPlaces_[4];
  engine::Vec2 countPlaces_[4];
  GMButtonFrame* hitButton_ = nullptr;
  GMButtonFrame* passButton_ = nullptr;
  std::vector<GMButtonFrame*> buttons_;
  double currentTurnId_ = -1;
  double previousTurnId_ = -1;
  double nextTurnId_ = 0;
  bool showingResults_ = false;
  std::vector<GMSamCardList> tablePlays_;
  bool newRound_ = true;
  bool freePlay_ = true;
  std::vector<bool> tableFlags_ = {false, false, false};
  GMCardInGameTLMN* hand_ = nullptr;
  engine::Sprite* hitArrow_ = nullptr;
  engine::Sprite* passArrow_ = nullptr;
  bool built_ = false;
};
