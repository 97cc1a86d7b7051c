/*
 * Joins the seat list, the local player's controls and a GMLiengView that draws the rest. Server
 * messages arrive through the private onGMEvent handlers and the player's choices through the
 * public callbacks, and both sides share the private state below: the seats, the last bet, the
 * current turn and the flags. The view is built on the scene itself, so whatever it draws becomes
 * a child of the scene. The getters for frames, chips, badges and the pot pass straight through to
 * it. The four position tables are parallel: one place number from 0 to 8 selects the matching
 * entry in each.
 */
#pragma once

// The Lieng table: up to nine players ante the table's bet, get three cards and bet in turns
// (raise, call, fold, and yield while nobody has raised), each turning up to two cards face up
// for the others, until the server ends the game and the pot flies to the winner. The server
// decides everything; the table reads its messages (GMLiengParse), asks GMLiengRules what they
// mean and animates, and sends the player's choices.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "games/betting/GMBaCayUser.h"
#include "games/lieng/GMLiengParse.h"
#include "games/lieng/GMLiengView.h"
#include "net/GMJsonMessage.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class Label;
class Node;
class Sprite;
class Touch;
class Event;
}  // namespace engine
// Pointers are all this header needs of these types, so declaring them is enough. GMLiengView is
// held by value and GMBaCayUser is converted to its base in GetmUserMe, so both of those need
// their full headers.
class GMBaCayCard;
class GMButtonFrame;
class GMCard;
class GMCardInGameBaCay;
class GMCheckBoxFrame;
class GMFrameBet;
class GMLiengBuyIn;
class GMLiengPopupOpenCard;
class GMSliderBet;

class GMLiengScene : public GMBaseGameScene {
 public:
  static GMLiengScene* create();
  ~GMLiengScene() override;
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
  // Hands the local player out as the base type. It is null for as long as me_ is unset, so
  // callers have to check it.
  GMBaseUser* GetmUserMe() override { return me_; }
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // Answers true while move and end stay empty, so touches on the scene itself change nothing in
  // the game.
  bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
  void onTouchMoved(engine::Touch*, engine::Event*) override {}
  void onTouchEnded(engine::Touch*, engine::Event*) override {}

  static constexpr double kGameId = 9;
  // Fixes the length of the four place tables. Raising it without adding coordinates would still
  // compile and leave the new places at {0, 0}.
  static constexpr int kSeats = 9;
  static constexpr int kTagBlock = 999;
  // Place 0 is the bottom centre. The numbers then run to the right along the bottom, up the right
  // side, leftwards along the top and down the left side, ending with place 8 just left of place
  // 0.
  static inline const engine::Vec2 kSeatPlaces[kSeats] = {{640, 120}, {930, 120}, {1130, 280}, {1110, 540}, {800, 700},
                                                         {465, 700}, {170, 540}, {150, 280},  {345, 120}};
  static inline const engine::Vec2 kHandPlaces[kSeats] = {{585, 190}, {960, 175}, {1055, 335}, {1030, 590}, {855, 700},
                                                         {515, 700}, {200, 600}, {180, 340},  {375, 175}};
  // These places form a ring inside the seats, around the middle where the pot's chips land. Place
  // 0, for example, has its seat at y 120 and its stake at about y 270, while chips land at y 380
  // and above.
  static inline const engine::Vec2 kBetPlaces[kSeats] = {
      {640.19f, 270.55f}, {847.69f, 269.72f}, {979.84f, 347.49f}, {978.23f, 451.45f}, {849.28f, 532.83f},
      {441.09f, 530.82f}, {301.4f, 453.29f},  {302.39f, 348.37f}, {429.3f, 271.03f}};
  // Derived from the hand places and to be moved along with them. Most points stand 40 to 55 above
  // the hand: place 0 has its hand at y 190 and its points at 245. The top places 4 and 5 have
  // them 80 below instead, 700 against 620, since the hand is already near the upper edge.
  static inline const engine::Vec2 kPointPlaces[kSeats] = {{590, 245}, {970, 215}, {1065, 375}, {1030, 633}, {865, 620},
                                                          {525, 620}, {200, 640}, {180, 380},  {375, 215}};

  // The setters of this group only store the flag. They update no control and send nothing, so a
  // caller that needs the table to look different has to do that as well.
  virtual bool getIsTouch() const { return isTouch_; }
  virtual void setIsTouch(bool touch) { isTouch_ = touch; }
  virtual bool getAlwaysFold() const { return alwaysFold_; }
  virtual void setAlwaysFold(bool on) { alwaysFold_ = on; }
  // Independent of the always-fold flag: setting one does not clear the other, so code that wants
  // only one of them on must switch the other off itself.
  virtual bool getAlwaysCall() const { return alwaysCall_; }
  virtual void setAlwaysCall(bool on) { alwaysCall_ = on; }
  virtual bool getIsOut() const { return isOut_; }
  virtual void setIsOut(bool out) { isOut_ = out; }
  virtual bool getFirstTurn() const { return firstTurn_; }
  virtual void setFirstTurn(bool first) { firstTurn_ = first; }
  virtual bool getRegisterOut() const { return registerOut_; }
  virtual void setRegisterOut(bool out) { registerOut_ = out; }
  virtual bool getIsBuyEndGame() const { return isBuyEndGame_; }
  virtual void setIsBuyEndGame(bool buy) { isBuyEndGame_ = buy; }

  // ---- seats -------------------------------------------------------------------------------
  GMBaCayUser* findUserbyID(double id) const { return findSeatById(seats_, id); }
  GMBaCayUser* findUserbyIndexArr(int index) const { return findSeatByPlace(seats_, index); }
  // Counted afresh from seats_ on each call, so there is no separate counter to keep in step when
  // players come and go.
  int getNumberUser() const { return countSeats(seats_, isSeated); }
  int getNumberUserReady() const;
  int getNumberUserPlaying() const;
  GMBaCayUser* getUserPre(GMBaCayUser* seat) const;
  void setValueBetUser(GMBaCayUser* seat, double amount);
  void onMySitDownSuccess();
  void cbMySitDownSuccess();
  void switchOwnerTable(double id) override;
  void swap2UserPhom(GMBaCayUser* a, GMBaCayUser* b);
  std::vector<GMBaCayUser*> smartSortUser() const;
  void refreshDisplayUser();
  void addUser(const std::vector<GMUserData>& users);
  void resetAllUser();
  void showTextWait(bool show);
  void showTextTimeEnd(bool show, int seconds, float delay);
  void hidenUI();
  void onAgreeBuyIn();
  void cbMySitDown();
  void cbUserStandup(GMBaseUser* seat) override;
  void callbackBtnSaveMoney();
  void onReset();

  // ---- the game ----------------------------------------------------------------------------
  void myTurn(double amount, int type);
  void callbackBtnTo();
  void callbackBtnTheo();
  void callbackBtnBo();
  void callbackSliderBet(double value);
  void callbackBtnLatBai();
  void callback_LatBai(int cardId, int position);
  void callbackAfterDealCard();
  void onAutoFold(bool selected);
  void onAutoCall(bool selected);
  void showStatus(GMBaCayUser* seat, int type);
  void showPoint(GMBaCayUser* seat, int point);
  void runEffectChipIn(GMBaCayUser* seat, double amount, int type);
  void runEffectChipOut();
  void runUpdateMoneyCenterPot(double amount);
  void runEffectMoney(double amount, const engine::Vec2& position);
  void runEffectTypeWin(int type, const engine::Vec2& position);
  void blockTouchByTime(float seconds);

  // ---- read by the tests and the screenshots -----------------------------------------------
  GMBaCayUser* getMe() const { return me_; }
  // The list getters return references to the live vectors, not copies. Walking one while the
  // table adds or clears entries invalidates the iterators; chipsOut, for instance, empties the
  // chip list as soon as the flight starts.
  const std::vector<GMBaCayUser*>& getSeats() const { return seats_; }
  const std::vector<GMBaCayUser*>& getSeated() const { return seated_; }
  const std::vector<GMFrameBet*>& getBetFrames() const { return view_.frames(); }
  const std::vector<GMCard*>& getTurnedCards() const { return turned_; }
  const std::vector<engine::Sprite*>& getPotChips() const { return view_.chips(); }
  const std::vector<engine::Node*>& getKeptBadges() const { return view_.keptBadges(); }
  double getLastBet() const { return lastBet_; }
  double getCurrentTurn() const { return currentTurn_; }
  double getWinner() const { return winner_; }
  // Gives the amount the pot is counting towards. During the half second of counting it is already
  // the final figure while the label still shows a smaller step.
  double getPotShown() const { return view_.potShown(); }
  // bet_ is not among the fields below; it is inherited from the base scene.
  double getBet() const { return bet_; }
  bool isEndShown() const { return endShown_; }
  int getLastChipCount() const { return lastChipCount_; }
  const std::string& getMyCards() const { return myCards_; }
  // The control getters return null until the control exists, because the fields start as nullptr.
  GMButtonFrame* getTurnCardButton() const { return btnLat_; }
  GMButtonFrame* getRaiseButton() const { return btnTo_; }
  GMButtonFrame* getCallButton() const { return btnTheo_; }
  GMButtonFrame* getFoldButton() const { return btnBo_; }
  GMButtonFrame* getSaveMoneyButton() const { return btnSave_; }
  GMCheckBoxFrame* getAutoFoldBox() const { return boxFold_; }
  GMCheckBoxFrame* getAutoCallBox() const { return boxCall_; }
  GMSliderBet* getSlider() const { return slider_; }
  GMLiengBuyIn* getBuyIn() const { return buyIn_; }
  GMLiengPopupOpenCard* getOpenCard() const { return openCard_; }
  GMCardInGameBaCay* getDealer() const { return dealer_; }
  // Null before the view has built its pot, and also afterwards if the pot box could not be made.
  engine::Label* getPotLabel() const { return view_.potLabel(); }
  engine::Sprite* getPotFrame() const { return view_.potFrame(); }
  engine::Label* getWaitLabel() const { return view_.waitLabel(); }
  std::string callButtonText() const;

 protected:
  // Protected, so outside code has to go through create(), while a subclass can still be
  // constructed.
  GMLiengScene() = default;

 private:
  // The handlers share one shape, a message by value and no result, so none of them can report a
  // failure to its caller.
  void onGMEventEnterTableNew(GMJsonMessage message);
  void onGMEventDataTableGuest(GMJsonMessage message);
  void onGMEventUserLeaveTable(GMJsonMessage message);
  void onGMEventUserSitDown(GMJsonMessage message);
  void onGMEventUserReady(GMJsonMessage message);
  void onGMEventSTARTGAME(GMJsonMessage message);
  void onGMEventENDGAME(GMJsonMessage message);
  void onGMEventReconnect(GMJsonMessage message);
  void onGMEventLatBai(GMJsonMessage message);
  void onGMEventBET(GMJsonMessage message);
  void onGMEventSaveMoney(GMJsonMessage message);
  void onGMEventForceOut(GMJsonMessage message);
  void onGMEventChat(GMJsonMessage message);

  GMButtonFrame* createButton(int kind, const std::string& text, std::function<void()> callback);
  void initButtonUI();
  void createCheckbox();
  void showBoxes();
  void hideBoxes();
  void standUpOther(double userId);
  void leaveToLobby();
  void dim();
  bool isMePlaying() const;
  void showKnownCards(GMBaCayUser* seat, const std::string& cards);
  void showSitDownSlots();
  // The table of a table state or rejoin: its title and buy-in minimum shown, its users on the
  // seats, the first as the owner.
  void takeTable(bool realMoney, const std::vector<GMLiengParse::User>& users);
  // The end of a hand, step by step: the last action, then each player's record.
  void showLastAction(const GMLiengParse::End& e);
  void showEndRecord(const GMLiengParse::EndRecord& r);

  bool built_ = false;
  bool isTouch_ = false;
  double lastBet_ = 0;
  double myRaise_ = 0;
  double currentTurn_ = 0;
  double winner_ = 0;
  // Takes this while the scene is still being constructed, which works because the view's
  // constructor only stores the pointer. As a member, it is destroyed after the scene's destructor
  // body but before the base class, so its frames are released while the base node still exists.
  GMLiengView view_{this};
  GMBaCayUser* me_ = nullptr;
  // The lookups by id and by place and the seated count all read this list. A seat found only in
  // seated_ or leavers_ does not exist for them.
  std::vector<GMBaCayUser*> seats_;
  // Each entry holds a reference of its own, so dropping one from the list needs a matching
  // release.
  std::vector<GMCard*> turned_;  // retained
  std::vector<GMBaCayUser*> seated_;
  std::vector<GMBaCayUser*> leavers_;
  GMButtonFrame* btnLat_ = nullptr;
  GMButtonFrame* btnTo_ = nullptr;
  GMButtonFrame* btnTheo_ = nullptr;
  GMButtonFrame* btnBo_ = nullptr;
  GMButtonFrame* btnSave_ = nullptr;
  GMCheckBoxFrame* boxFold_ = nullptr;
  GMCheckBoxFrame* boxCall_ = nullptr;
  std::vector<GMButtonFrame*> buttons_;  // retained
  std::vector<GMCheckBoxFrame*> boxes_;
  bool endShown_ = false;
  bool dealt_ = false;
  int myPoint_ = 0;
  int lastChipCount_ = 0;
  std::vector<std::string> myCardIds_;
  std::string myCards_;
  GMSliderBet* slider_ = nullptr;
  GMLiengBuyIn* buyIn_ = nullptr;
  GMCardInGameBaCay* dealer_ = nullptr;
  GMLiengPopupOpenCard* openCard_ = nullptr;
  bool alwaysFold_ = false;
  bool alwaysCall_ = false;
  bool isOut_ = false;
  // The one flag of this group that starts true.
  bool firstTurn_ = true;
  bool registerOut_ = false;
  bool isBuyEndGame_ = false;
};
