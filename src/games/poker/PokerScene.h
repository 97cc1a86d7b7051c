#pragma once

// The hold'em table of zone 15: up to nine players with a stack brought by a buy-in, a dealer
// mark and blinds, two hole cards each, five board cards, betting rounds with check, call, raise
// and fold, side pots and the showdown. The server deals, runs the betting, judges and pays;
// the table keeps the seats around the local player, offers the actions on his turn and
// animates chips, pots and cards. The Xi To table derives from it and overrides what differs
// (seat count and places, card pool, deal, the messages it reads differently, timings).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "games/poker/AvaPokerComp.h"
#include "games/betting/GMUserPokerData.h"
#include "games/poker/PokerSceneParse.h"
#include "games/poker/PokerTableRules.h"
#include "net/GMJsonMessage.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class CustomImageView;
class GMButtonFrame;
class GMCard;
class GMCheckBoxFrame;
class PokerRaiseBar;
class PopupBuyIn;

class PokerScene : public GMBaseGameScene {
 public:
  static PokerScene* create();
  ~PokerScene() override;
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
  GMBaseUser* GetmUserMe() override { return me_; }
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  virtual bool getIsOut() const { return isOut_; }
  virtual void setIsOut(bool out) { isOut_ = out; }

  // ---- table events ------------------------------------------------------------------------
  virtual void onGMEventEnterTableNew(GMJsonMessage message);
  virtual void onGMEventDataTableGuest(GMJsonMessage message);
  virtual void onGMEventUserSitDown(GMJsonMessage message);
  virtual void onGMEventUserLeaveTable(GMJsonMessage message);
  virtual void onGMEventForceOut(GMJsonMessage message);
  virtual void onGMEventSaveMoney(GMJsonMessage message);
  virtual void onGMEventReconnect(GMJsonMessage message);
  virtual void onGMEventStartGame(GMJsonMessage message);
  virtual void onGMEventBet(GMJsonMessage message);
  virtual void onGMEventGetPoker(GMJsonMessage message);
  virtual void onGMEventEndGame(GMJsonMessage message);

  // ---- seats -------------------------------------------------------------------------------
  static AvaPokerComp* findUserbyID(const std::vector<AvaPokerComp*>& list, double userId);
  AvaPokerComp* findUserbyIndexArr(int place) const;
  int getNumberUser() const;
  void addUser(const std::vector<GMUserPokerData>& records);
  std::vector<AvaPokerComp*> smartSortUser() const;
  void refreshDisplayUser();
  void swap2UserPhom(AvaPokerComp* a, AvaPokerComp* b);
  void onMySitDownSuccess();
  void removeUserObServerPoker(double userId);
  void resetAllUser();

  // ---- buy-in ------------------------------------------------------------------------------
  void cbMySitDown();
  void callbackBtnSaveMoney();
  void onAgreeBuyIn();
  void cbUserStandup(GMBaseUser* seat) override;
  void showTextWait(bool show, const std::string& text);
  void showTextTimeEnd(bool show, int seconds, float delay);

  // ---- turns and actions ---------------------------------------------------------------------
  void onTurn(double userId, float seconds);
  void refreshButtonUI();
  void disableButtonUI();
  void hideWaitingButton();
  bool verifyWaitingAction();
  double findMinCallNextPlayer() const;
  double findMaxCanRaise() const;
  void callbackBtnFold();
  void callbackBtnCheck();
  void callbackBtnCall();
  void callbackBtnRaise();
  void callbackCBCheckFold();
  void callbackCBCall();
  void cbEnableRaiseBar(bool enable);
  void setState(int place, int action);
  void resetState(bool all);

  // ---- cards and money ---------------------------------------------------------------------
  virtual void runEffectDealCard(const std::string& myCards);
  engine::Vec2 getPosDealCard(int place) const;
  void showAllCardsChauRia();
  void openCardsOfPlayer(double userId, const std::string& cards, bool atOnce);
  void dealComonCards(const std::string& cards, bool atOnce, int start);
  void resetAllCards();
  void showTypeHandOfPlayer(int place, int code);
  void showStrongestCard(int place, const std::string& bestCards);
  void displayPotMoney(int place, double target, double added);
  void runEffectChipIn(bool endOfHand);
  void displayListPotCenter(const std::string& pots);
  void createPotCenter(int index, double amount);
  void runEffectMoneyWin(int place, const std::string& potsWon);
  void runEffectMoneyOfPlayer(int place, double change);
  void processChauRia(const std::vector<GMUserPokerData>& records);
  virtual void clearTable();

  // ---- read by the tests, the screenshots and the bench --------------------------------------
  AvaPokerComp* me() const { return me_; }
  const std::vector<AvaPokerComp*>& seats() const { return seats_; }
  const std::vector<AvaPokerComp*>& players() const { return players_; }
  const std::vector<GMUserPokerData>& waitingList() const { return waitingList_; }
  GMButtonFrame* foldButton() const { return btnFold_; }
  GMButtonFrame* checkButton() const { return btnCheck_; }
  GMButtonFrame* callButton() const { return btnCall_; }
  GMButtonFrame* raiseButton() const { return btnRaise_; }
  GMButtonFrame* saveMoneyButton() const { return btnSaveMoney_; }
  GMCheckBoxFrame* checkFoldBox() const { return cbCheckFold_; }
  GMCheckBoxFrame* callAnyBox() const { return cbCallAny_; }
  PokerRaiseBar* raiseBar() const { return raiseBar_; }
  PopupBuyIn* buyIn() const { return buyIn_; }
  engine::Label* countdownLabel() const { return countdown_; }
  engine::Label* waitLabel() const { return waitText_; }
  engine::Sprite* dealerMark() const { return dealerMark_; }
  engine::Sprite* totalPotBox() const { return totalPotBox_; }
  engine::Label* totalPotText() const { return totalPotText_; }
  const std::vector<engine::Label*>& centrePots() const { return centrePots_; }
  CustomImageView* betFrame(int place) const;
  engine::Label* betFrameText(int place) const;
  engine::Sprite* actionMark(int place) const;
  engine::Sprite* handTypeImage(int place) const;
  GMCard* boardCard(int slot) const;
  GMCard* holeCard(int place, int k) const;
  int boardCount() const { return boardCount_; }
  double roundTotal() const { return roundTotal_; }
  double nextCall() const { return nextCall_; }
  int turnSeconds() const { return turnSeconds_; }
  bool handEnded() const { return handEnded_; }
  bool leaveAfterHand() const { return leaveAfterHand_; }
  const std::vector<AvaPokerComp*>& leavingList() const { return leaving_; }
  engine::Vec2 seatPosition(int place) const;

  static constexpr int kGameId = 15;

 protected:
  PokerScene() = default;

  // What the Xi To table changes.
  virtual int seatCount() const { return 9; }
  virtual int holeCardsPerSeat() const { return 2; }
  virtual int betGameId() const { return kGameId; }
  virtual float clearingDelay() const { return 7; }
  virtual std::vector<engine::Vec2> seatPlaces() const;
  virtual std::vector<engine::Vec2> betFramePlaces() const;
  virtual std::vector<engine::Vec2> potSlots() const;
  virtual void buildTable();
  virtual void initCardCenterDesk();

  engine::Label* makeLabel(const std::string& text, const std::string& font, float size);
  GMButtonFrame* createButtonFire(const std::string& title, std::function<void()> callback, const std::string& frame);
  GMCheckBoxFrame* createCheckbox(const std::string& title, std::function<void()> callback);
  GMCard* createCard(float scale);
  void initButtonUI();
  void initListCheckBox();
  void initPotOfPlayers();
  void initStateOfPlayers();
  void runLater(float delay, std::function<void()> call);
  // The listed users take part in the hand (first, in list order); the other players wait.
  void takePlayersIntoHand(const std::vector<double>& ids);
  // A running hand restored: each player's bet of the hand, the fold and all-in marks, the turn.
  void restoreBetsAndTurn(const std::vector<GMUserPokerData>& records);
  // The table a player enters or comes back to: its head kept and its title shown, its players
  // seated (as many as there are seats). Returns the records seated.
  std::vector<GMUserPokerData> takeTable(const BettingParse::TableHead& t, const std::vector<GMUserPokerData>& players);
  std::vector<GMUserPokerData> takeTable(const BettingParse::RejoinHead& r, const std::vector<GMUserPokerData>& players);
  // Two players or more and no hand running: the next hand is announced.
  void showWaitNotice();
  // A refused message: the server's text shows in a dialog. False for an accepted one.
  bool refusedWithDialog(const GMJsonMessage& message, const std::string& body);
  // A hand ended: the turn and buttons stop, the chips fly in, the table clears later.
  void closeHand();
  // One player's result: his money counts, the local player's balance follows, a leaver is noted
  // and, while both hands are in, his hand is shown. Returns his seat (nullptr: none).
  AvaPokerComp* settleResult(const GMUserBetDataEnd& r);
  // How a hand still in shows at the end, a second after its result came.
  virtual void revealAtEnd(int place, int handType, double userId, const std::string& cards);
  void runEffectMoney(engine::Label* text, double* shown, double target);
  bool isMyTurnSeat(const AvaPokerComp* seat) const { return seat && seat == me_; }
  std::vector<PokerTableRules::Seat> turnSeats() const;
  void seatRecord(AvaPokerComp* seat, const GMUserPokerData& record);

  bool built_ = false;
  GMCheckBoxFrame* cbCheckFold_ = nullptr;
  GMCheckBoxFrame* cbCallAny_ = nullptr;
  GMButtonFrame* btnFold_ = nullptr;
  GMButtonFrame* btnCheck_ = nullptr;
  GMButtonFrame* btnCall_ = nullptr;
  GMButtonFrame* btnRaise_ = nullptr;
  GMButtonFrame* btnSaveMoney_ = nullptr;
  std::vector<GMButtonFrame*> actionButtons_;
  std::vector<AvaPokerComp*> leaving_;
  engine::Label* countdown_ = nullptr;
  engine::Label* waitText_ = nullptr;
  engine::Vec2 centre_;
  engine::Sprite* dealerMark_ = nullptr;
  engine::Sprite* totalPotBox_ = nullptr;
  engine::Label* totalPotText_ = nullptr;
  double totalPotShown_ = 0;
  PokerRaiseBar* raiseBar_ = nullptr;
  PopupBuyIn* buyIn_ = nullptr;
  AvaPokerComp* me_ = nullptr;
  double dealerId_ = 0;
  double smallBlindId_ = 0;
  double bigBlindId_ = 0;
  double turnUserId_ = 0;
  double totalPot_ = 0;
  std::string boardText_;
  double extra_ = 0;
  std::string potList_;
  std::vector<engine::Vec2> betPlaces_;
  std::vector<engine::Vec2> seatPlaces_;
  std::vector<engine::Vec2> potSlots_;
  std::vector<AvaPokerComp*> seats_;
  std::vector<AvaPokerComp*> players_;
  std::vector<engine::Label*> centrePots_;
  std::vector<GMCheckBoxFrame*> boxes_;
  std::vector<CustomImageView*> betFrames_;
  std::vector<double> betFrameShown_;  // what each frame's text shows
  std::vector<engine::Sprite*> actionMarks_;
  std::vector<engine::Sprite*> handTypes_;
  std::vector<GMCard*> boardCards_;
  std::vector<GMCard*> holeCards_;
  bool leaveAfterHand_ = false;
  bool handEnded_ = false;
  int turnSeconds_ = 20;
  double roundTotal_ = 0;
  double currentTurnId_ = -1;
  double nextCall_ = 0;
  int boardCount_ = 0;
  bool isOut_ = false;
  std::vector<GMUserPokerData> waitingList_;
};
