#pragma once

// The Phom table: four seats, the deck with its counter, the two arrows (over the deck and over
// the discard that may be taken), the player's hand and the eight action buttons. The server
// deals, judges and pays; the table replays its events on the cards and offers the player the
// moves the rules engine allows. The decisions that need no sprite (who played before whom, the
// lay-down stage, the discard balancing after a take, which buttons a turn offers) are static
// functions over plain seat states, tested without a scene.

#include <string>
#include <utility>
#include <vector>

#include "games/phom_maubinh/GMDataPhomGui.h"
#include "games/phom_maubinh/GMLogicPhom.h"
#include "games/phom_maubinh/GMUserPhomEndGame.h"
#include "net/GMJsonMessage.h"
#include "net/GMUserData.h"
#include "games/phom_maubinh/GMPhomUser.h"
#include "table/GMBaseGameScene.h"

class GMCard;
class GMButtonFrame;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// What the table needs of a seat to follow the turns.
struct GMPhomSeatState {
  double id = 0;
  bool playing = false;
  int discards = 0;
};

// What a turn's buttons depend on.
struct GMPhomButtonInput {
  bool myTurn = false;
  int cards = 0;                // hand + own laid cards + cards laid off
  bool selectedRaised = false;  // the selected card is raised
  bool selected = false;        // a card is selected
  bool layDownStage = false;
  int uType = 0;                // the instant-win check of a ten-card hand
  int uCard = 0;                // its leftover card, 0 none
  int takenCount = 0;           // taken cards held, hand and laid melds
  int takenInHand = 0;          // taken cards still in the hand
  bool handMelds = false;       // melds found in the hand
  bool laidMelds = false;       // melds laid already
  bool mom = false;
  bool backTurn = false;        // the player's last discard is due
  bool lastFire = false;        // a discard may be taken
  bool canEat = false;          // ... and it melds with the hand
};

struct GMPhomButtonPlan {
  bool hideAll = false;  // not the player's turn: every button but sort goes
  bool fire = false;
  int fireOpacity = 150;
  bool draw = false;
  bool eat = false;
  bool eatMark = false;
  bool downPhom = false;
  bool raiseMelds = false;   // offer the hand melds for laying down
  bool claimUu = false;      // the instant win goes out at once
  bool offerUu = false;      // the player chooses between U and playing on
  bool sendNoMeld = false;   // declare mom
  bool autoLastFire = false; // discard the last card after 0.5 s
  bool offerGui = false;     // offer lay-offs
};

class GMPhomScene : public GMBaseGameScene {
 public:
  static GMPhomScene* create();
  ~GMPhomScene() override;
  bool init() override;
  void onEnter() override;
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void registerGMEvent() override;
  void onGameSetting() override;
  virtual bool getIsTouch() const { return isTouch_; }
  virtual void setIsTouch(bool on) { isTouch_ = on; }

  // ---- pure decisions --------------------------------------------------------------------------
  // Position in `list` of the player before the one at `index`, among the playing seats,
  // wrapping; -1 when fewer than two play or `index` does not play.
  static int userPreIndex(const std::vector<GMPhomSeatState>& list, int index);
  // The lay-down stage: the playing seats' discards add up to three per player.
  static bool checkHaBai(const std::vector<GMPhomSeatState>& list);
  // The lay-down stage, and the seat at `me` has fewer discards than every other playing seat.
  static bool isBackTurn(const std::vector<GMPhomSeatState>& list, int me);
  // Positions of the playing seats in the order after `pre`, ending with `pre`; empty unless both
  // `pre` and `turn` are in the list.
  static std::vector<int> circleOrder(const std::vector<GMPhomSeatState>& list, int pre, int turn);
  // Along a circle's discard counts (the previous player last): whether he is short, and the moves
  // (from, to) that give him, and in turn each seat, the discard he is owed.
  static bool needsBalancing(const std::vector<int>& counts);
  static std::vector<std::pair<int, int>> balanceMoves(std::vector<int> counts);
  static GMPhomButtonPlan planButtons(const GMPhomButtonInput& in);
  // The text of melds as the lay-down request carries it: ";" between melds, "#" between ids.
  static std::string meldsText(const std::vector<std::vector<int>>& melds);

  // ---- what tests and the bench read ------------------------------------------------------------
  std::vector<GMPhomUser*> getUsers() const { return table().all(); }
  std::vector<GMPhomUser*> getListUser() const { return table().seated(); }
  const std::vector<GMCard*>& getCardsHandMe() const { return mCardsHandMe; }
  GMCard* getCardBoc() const { return mCardBoc; }
  GMCard* getCardLastFire() const { return mCardLastFire; }
  engine::Label* getLbCardsCenter() const { return mLbCardsCenter; }
  int getNumberCardsCenter() const { return mNumberCardsCenter; }
  double getIdUserTurn() const { return mIdUserTurn; }
  double getIdUserPre() const { return mIdUserPre; }
  bool getIsEndGame() const { return mIsEndGame; }
  bool getIsUu() const { return mIsUu; }
  int getLeaveState() const { return leaveState_; }
  engine::Sprite* getArrowBoc() const { return mArrowBoc; }
  engine::Sprite* getArrowAn() const { return mArrowAn; }
  enum Button { kSort, kFire, kDraw, kEat, kDown, kGui, kUu, kWaitUuTron, kButtonCount };
  GMButtonFrame* getButton(Button b) const { return buttons_[b]; }
  const std::vector<GMDataPhomGui>& getListPhomGui() const { return mListPhomGui; }
  const std::vector<bool>& getSettings() const { return mSettings; }
  void refreshButtonUI();
  // Plans every card the player may lay off onto laid melds (the engine's plan over all seats).
  void checkGuiPhom();
  std::vector<GMDataPhomGui> processGuiPhom(const std::vector<GMCard*>& cards) const;

 private:
  GMPhomScene() = default;

  // ---- handlers ---------------------------------------------------------------------------------
  void onGMEventEnterTableNew(GMJsonMessage m);
  void onGMEventDataTableGuest(GMJsonMessage m);
  void onGMEventUserLeaveTable(GMJsonMessage m);
  void onGMEventUserSitDown(GMJsonMessage m);
  void onGMEventUserReady(GMJsonMessage m);
  void onGMEventReceiverListCards(GMJsonMessage m);
  void onGMEventNextTURN(GMJsonMessage m);
  void onGMEventBOCBAI(GMJsonMessage m);
  void onGMEventANBAI(GMJsonMessage m);
  void onGMEventHAPHOM(GMJsonMessage m);
  void onGMEventENDGAME(GMJsonMessage m);
  void onGMEventGUIPHOM(GMJsonMessage m);
  void onGMEventReconnect(GMJsonMessage m);
  void onGMEventForceOut(GMJsonMessage m);
  void onGMEventChangeSetting(GMJsonMessage m);
  void onGMEventChat(GMJsonMessage m);

  // ---- seats ------------------------------------------------------------------------------------
  GMPhomUser* findUserbyID(const std::vector<GMPhomUser*>& seats, double id) const;
  GMPhomUser* findUserbyIndexArr(int place) const;
  int getNumberUser() const;
  int getNumberUserReady() const;
  int getNumberUserPlaying() const;
  GMPhomUser* getUserPre(GMPhomUser* seat) const;
  std::vector<GMPhomSeatState> states() const;
  bool checkHaBai() const;
  bool IsBackTurn() const;
  bool isMe(double id) const;
  double meId() const;
  void addUser(const std::vector<GMUserData>& records);
  void resetAllUser();
  void switchOwnerTable(double id) override;
  void hideTableButtons() override;
  GMPhomUser* makeSeatAt(int place);
  GMTableSeats<GMPhomUser> table() const { return GMTableSeats<GMPhomUser>(roster_); }
  GMPhomUser* meSeat() const { return table().me(); }
  std::vector<GMPhomUser*> allSeats() const { return table().all(); }
  std::vector<GMPhomUser*> seatedUsers() const { return table().seated(); }
  void refreshDisplayUser();
  void swap2UserPhom(GMPhomUser* a, GMPhomUser* b);
  void changeMAxUSer(int seats);
  void leaveToLobbyAfterEnterError();
  // The guest's and the rejoin's table data: the header shown, the listed players seated, the
  // running game rebuilt around the player whose turn it is.
  void showListedTable(bool mainCurrency, int seats);
  void seatListed(const std::vector<GMUserData>& records);
  void rebuildRunningGame(double current);
  static std::vector<GMUserData> readUsers(const std::string& list, bool playing, double me, bool guest);

  // ---- round flow -------------------------------------------------------------------------------
  void initCardHand();
  void updateLbCardsBOC();
  void showArrowBocBai(const engine::Vec2& position, bool show);
  void showArrowAnBai(const engine::Vec2& position, bool show);
  float runEffectdistributeCard(const std::vector<int>& cards, double firstId);
  void onTurn(double id, float seconds);
  void fireCard(GMPhomUser* seat, int id);
  void fireCardMe(GMCard* card);
  void me_SortCardsHand();
  void layoutMyHand(const std::vector<int>& order, float time);

  // ---- moves within a turn ----------------------------------------------------------------------
  void receiverCardMe(int id);
  void receiverCard(GMPhomUser* seat);
  void eattingCardMe();
  void eattingCard(GMPhomUser* taker);
  std::vector<GMPhomUser*> getCircleUsers() const;
  bool checkAutoMoveCardFire() const;
  void moveCardWhenAnPhom();
  void downPhomMe(int uType, const std::string& melds);
  void downPhom(GMPhomUser* seat, const std::string& melds, int uType, int card);

  // ---- end of game ------------------------------------------------------------------------------
  void processDataEndGame(const std::vector<GMUserPhomEndGame>& records);
  void cbDataEndGame(const std::vector<GMUserPhomEndGame>& records, const GMUserPhomEndGame& special, int type);
  void runEffectUEndGame(GMPhomUser* seat, int type, int card);
  void runEffectTypeWin(GMPhomUser* seat, int type, const engine::Vec2& position);
  void runEffectScoreEndGame(GMPhomUser* seat, int points, const engine::Vec2& position);
  void runEffectMoney(GMPhomUser* seat, double amount);
  void onReset();

  // ---- player actions ---------------------------------------------------------------------------
  GMButtonFrame* createButtonUI(int kind, const std::string& text, void (GMPhomScene::*callback)());
  void initButtonUI();
  void autoSortBtnUI();
  void hideAllButtons(bool keepSort);
  void blockTouchByTime(float t);
  void doTouchCardFire(GMCard* card);
  void doTouchCardList(std::vector<GMCard*>& list, GMCard* card);
  GMCard* GetCurrentCard() const;
  bool checkCardFire(GMCard* card) const;
  void me_updatePhomCard();
  void doShowBtnU();
  void doShowBtnGuiBai();
  void autoFireCardBackTurn();
  void callbackBtnXepBai();
  void callbackBtnFire();
  void callbackBtnReceiverCard();
  void callbackBtnEat();
  void callbackBtnDownPhom();
  void callbackBtnGuiPhom();
  void callbackBtnUu();
  void callbackBtnWaitUuTron();
  void closeUuChoice();
  std::vector<GMPhomSeatMelds> seatMelds() const;
  int takenCount(bool handOnly) const;
  void later(float seconds, std::function<void()> call, int tag = -1);

  bool isTouch_ = false;
  std::vector<engine::Vec2> mPosUsers, mPosCardsHand, mPosCardsEat, mPosCardsFire, mPosCardsPhom;
  GMButtonFrame* buttons_[kButtonCount] = {};
  std::vector<GMButtonFrame*> mListBtn;
  GMCard* mCardSelected = nullptr;
  GMCard* mCardBoc = nullptr;
  GMCard* mCardLastFire = nullptr;
  double mIdUserTurn = -1;
  double mIdUserPre = -1;
  bool mIsUu = false;
  std::vector<GMDataPhomGui> mListPhomGui;
  bool mIsEndGame = false;
  std::vector<GMCard*> mCardsHandMe;
  engine::Sprite* mArrowBoc = nullptr;
  engine::Sprite* mArrowAn = nullptr;
  std::vector<bool> mSettings;
  std::vector<GMCard*> mCardsHaPhom;
  std::vector<GMCard*> mCardsGuiPhom;
  int mNumberPhomGui = 0;
  bool noMeldSent_ = false;  // this game's no-meld request went out
  engine::Label* mLbCardsCenter = nullptr;
  int mNumberCardsCenter = 0;
  float mDistanceMoney = 80;
};
