#pragma once

// The Ba Cay table: every seated player stakes against the table owner, the banker, with the
// slider before a countdown ends; the server deals three cards each, the player peels or turns
// his, and the server ends the hand with points and money. Side bets: backing another player's
// hand (ke cua), a bet between two players (danh bien), the chicken pot (dat ga) and handing the
// bank on. The server deals, judges and pays; the table parses (GMBaCayParse), takes its amounts
// from GMBetAmounts, its places from GMBaCayLayout, and draws through GMBaCayView.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "games/bacay/GMBaCayView.h"
#include "games/betting/GMBaCayParse.h"
#include "games/betting/GMBaCayUser.h"
#include "games/betting/GMPeelWatcher.h"
#include "net/GMJsonMessage.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GMButtonFrame;
class GMCardInGameBaCay;
class GMFrameBet;
class GMLayerDanhBien;
class GMSliderBetBacay;

class GMBaCayScene : public GMBaseGameScene, public GMPeelWatcher {
 public:
  static GMBaCayScene* create();
  ~GMBaCayScene() override;
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
  GMBaseUser* GetmUserMe() override { return me_; }
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch*, engine::Event*) override {}
  void onTouchEnded(engine::Touch*, engine::Event*) override {}

  virtual bool getIsTouch() const { return isTouch_; }
  virtual void setIsTouch(bool on) { isTouch_ = on; }
  virtual bool getIsOut() const { return isOut_; }
  virtual void setIsOut(bool out) { isOut_ = out; }
  virtual bool getIsDatCuoc() const { return isDatCuoc_; }
  virtual void setIsDatCuoc(bool staked) { isDatCuoc_ = staked; }
  virtual bool getRegisterOut() const { return registerOut_; }
  virtual void setRegisterOut(bool registered) { registerOut_ = registered; }

  // The bet of the table being entered: the lobby hands it over before the scene is made.
  static inline double lmoneyTable = 0;

  // ---- seats -------------------------------------------------------------------------------
  GMBaCayUser* findUserbyID(double id) const { return findSeatById(seats_, id); }
  GMBaCayUser* findUserbyIndexArr(int place) const { return findSeatByPlace(seats_, place); }
  int getNumberUser() const { return countSeats(seats_, isSeated); }
  int getNumberUserPlaying() const;
  std::vector<GMBaCayUser*> smartSortUser() const;
  void refreshDisplayUser();
  void swap2UserPhom(GMBaCayUser* a, GMBaCayUser* b);
  void addUser(const std::vector<GMUserData>& users);
  void resetAllUser();
  void switchOwnerTable(double id) override;
  void cbUserStandup(GMBaseUser* seat) override;
  void onMySitDownSuccess();
  void cbMySitDownSuccess();

  // ---- the hand ----------------------------------------------------------------------------
  void callbackSliderBet(double amount);
  void callbackBtnDatCuoc();
  void callbackBtnLatBai();
  void cbNanbaiSuccess() override;
  void cbAfterDealCard();
  void showPoint(GMBaCayUser* seat, int points);
  void onReset();
  void onResetReconnect();

  // ---- side bets ---------------------------------------------------------------------------
  void callbackBtnKeCua(GMBaCayUser* seat);
  void onBtnDanhBien();
  void callbackBtnBien(GMBaCayUser* seat, bool doubled);
  void callbackBtnDanhGa();
  void showNhanChuong(double bankerId);
  void showKeCua(GMBaCayUser* seat);
  void runEffectChipIn(GMBaCayUser* seat);
  void runEffectChipOut(GMBaCayUser* seat);
  void runEffectAnGa(const engine::Vec2& at);

  // ---- table effects -----------------------------------------------------------------------
  void setValueBetUser(GMBaCayUser* seat, double amount);
  void showTextWait(bool show, const std::string& text);
  void showTextTimeEnd(bool show, int seconds, float delay);
  void showGa(bool show);
  void runUpdateMoneyCenterPot(double amount);
  void runEffectMoney(double amount, const engine::Vec2& at);
  void blockTouchByTime(float seconds);

  // ---- read by the tests, the screenshots and the bench -------------------------------------
  const std::vector<GMBaCayUser*>& getSeats() const { return seats_; }
  const std::vector<GMBaCayUser*>& getSeated() const { return seated_; }
  const std::vector<GMBaCayUser*>& getLeavers() const { return leavers_; }
  const std::vector<GMUserData>& getQueued() const { return queued_; }
  GMBaCayUser* getMe() const { return me_; }
  GMFrameBet* getFrameBet(int place) const;
  GMSliderBetBacay* getSlider() const { return slider_; }
  GMButtonFrame* getTurnButton() const { return turnButton_; }
  GMButtonFrame* getBetButton() const { return betButton_; }
  GMButtonFrame* getChickenButton() const { return chickenButton_; }
  GMButtonFrame* getDanhBienButton() const { return danhBienButton_; }
  GMLayerDanhBien* getDanhBienLayer() const { return danhBienLayer_; }
  GMCardInGameBaCay* getDealer() const { return dealer_; }
  engine::Label* getWaitLabel() const { return view_.waitLabel(); }
  engine::Label* getCountdown() const { return view_.countdown(); }
  engine::Label* getPotLabel() const { return view_.potLabel(); }
  engine::Sprite* getPotBackground() const { return view_.potBackground(); }
  const std::vector<engine::Sprite*>& getChips() const { return view_.chips(); }
  const std::vector<engine::Sprite*>& getKeCuaMarkers() const { return view_.keCuaMarkers(); }
  double getChickenPot() const { return chickenPot_; }
  double getPotShown() const { return view_.potShown(); }
  double getMyBet() const { return myBet_; }
  double getTableBet() const { return bet_; }
  bool getEndShown() const { return endShown_; }
  int getPeelCount() const { return peelCount_; }
  int getLeaveState() const { return leaveState_; }

  static constexpr int kTagTouchBlock = 999;

 protected:
  GMBaCayScene() = default;

 private:
  void onGMEventEnterTableNew(GMJsonMessage message);
  void onGMEventDataTableGuest(GMJsonMessage message);
  void onGMEventUserLeaveTable(GMJsonMessage message);
  void onGMEventUserSitDown(GMJsonMessage message);
  void onGMEventReceiverListCards(GMJsonMessage message);
  void onGMEventSTARTGAME(GMJsonMessage message);
  void onGMEventENDGAME(GMJsonMessage message);
  void onGMEventReconnect(GMJsonMessage message);
  void onGMEventLatBai(GMJsonMessage message);
  void onGMEventKeCua(GMJsonMessage message);
  void onGMEventDanhBien(GMJsonMessage message);
  void onGMEventDatGa(GMJsonMessage message);
  void onGMEventMuaChuong(GMJsonMessage message);
  void onGMEventBanChuong(GMJsonMessage message);
  void onGMEventChat(GMJsonMessage message);
  void onGMEventForceOut(GMJsonMessage message);
  void onGMEventBET(GMJsonMessage message);

  GMButtonFrame* createButton(int type, const std::string& text, std::function<void()> callback);
  void buildSeats();
  void buildButtons();
  // A user left or was forced out: his seat stands up, or he was watching.
  void removeSeatOf(double userId);
  void afterLeave();
  void leaveToLobby();
  void drawTitle(int tableNumber, double bet, bool realMoney);
  // The player's money drops by `amount`: the seat counts down, then the record keeps it.
  void debit(GMBaCayUser* seat, double amount);
  // The player can no longer cover the table bet: the side-bet buttons go dim.
  void dimSideBets(bool hideBacks);
  // The betting controls disappear once cards are on the table.
  void closeBetting();
  // The hand's steps: its players first in the seat order, then the stake controls; a rejoin
  // restores the side bets, then the stake phase or the dealt hand; the end, one player at a time.
  void seatForHand(const std::vector<double>& ids);
  void openBetting();
  void restoreSideBets(const GMBaCayParse::Rejoin& state);
  void resumeBetting(int seconds);
  void resumeDealt();
  void showResult(const GMBaCayParse::Result& result);
  void hideAllButtons();
  // What every reset clears of the hand: actions, pot, turn button, flags, chips.
  void clearHand();
  // The seats back in their places with their marks redrawn, frames and cards cleared.
  void resetSeats();
  void setButtonOn(GMButtonFrame* button, bool on);
  bool isMe(const GMBaCayUser* seat) const { return seat && seat == me_; }
  bool mePlaying() const;
  bool meBanker() const;
  double myId() const;
  std::vector<GMUserData> usersOf(const std::vector<GMBaCayParse::TableUser>& users);
  engine::Vec2 seatPos(const GMBaCayUser* seat) const;

  GMBaCayView view_{this};
  GMBaCayUser* me_ = nullptr;
  std::vector<GMBaCayUser*> seats_;
  std::vector<GMBaCayUser*> seated_;
  std::vector<GMBaCayUser*> leavers_;
  std::vector<GMUserData> queued_;
  std::vector<GMButtonFrame*> buttons_;  // retained
  GMButtonFrame* turnButton_ = nullptr;
  GMButtonFrame* betButton_ = nullptr;
  GMButtonFrame* chickenButton_ = nullptr;
  GMButtonFrame* danhBienButton_ = nullptr;
  GMSliderBetBacay* slider_ = nullptr;
  GMCardInGameBaCay* dealer_ = nullptr;
  GMLayerDanhBien* danhBienLayer_ = nullptr;
  double myBet_ = 0;
  double chickenPot_ = 0;
  bool realMoney_ = true;
  int keptInt_ = 0;
  std::string keptText_;
  int betTime_ = 0;
  int startInt_ = 0;
  int peelCount_ = 0;
  bool endShown_ = false;
  bool isOut_ = false;
  bool isDatCuoc_ = false;
  bool registerOut_ = false;
  bool isTouch_ = false;
  bool built_ = false;
};
