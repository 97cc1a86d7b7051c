/*
 * Declares the window class of a higher or lower card game, built on the overridable hooks of
 * BaseMiniGame. Server messages come in through the Response methods, button presses through the
 * Fun methods that take no argument, and elapsed time through update(). What they need to remember
 * between calls, such as the card, the prize and the two flags behind controlsLocked(), lives in
 * private fields of the one object. Outside code gets an instance from make(), because the
 * constructor is protected.
 */
#pragma once

// The Cao Thap window: five stakes in two currencies, a face-down card that starts a round, the
// higher and lower guesses with their prizes, taking the prize, a strip of the cards drawn, three
// ace slots, the pot of each stake and currency and a 120 s round clock. The server decides
// every card, result and prize; CaothapRules reads and names them; this class shows them, with
// a flicker of random cards until 1 s after each reply.

#include <array>
#include <string>
#include <vector>

#include "mini/BaseMiniGame.h"
#include "mini/CaothapRules.h"
#include "net/GMJsonMessage.h"

namespace engine {
// Forward declarations are enough here because these types appear only as pointers. A source file
// that calls their methods needs their full headers. engine::Vec2 is not declared here, so it has
// to arrive through one of the includes.
class Label;
class Node;
class Sprite;
}  // namespace engine
class BaseTable;
class GMButtonFrame;

// The private data falls into two groups. The plain round values have defaults that can be read at
// once, while the node pointers start null and must not be used until the window's contents have
// been built.
class Caothap : public BaseMiniGame {
 public:
  static constexpr char kSheet[] = "caothap.plist";
  static constexpr char kGame[] = "CAO_THAP";
  static constexpr int kTagKeepAlive = 601;

  static Caothap* make();
  // The base destructor is virtual, as override requires, so deleting the window through a
  // BaseMiniGame pointer also runs this one.
  ~Caothap() override;

  void registerGMEvent(GMBaseScene* scene) override;
  void removeAllGMEvent(GMBaseScene* scene) override;
  void Close() override;
  void subscribeRequest() override;
  void loadFinish() override;
  void initLoadingPlist() override;
  void update(float dt) override;

  // Handlers.
  void ResponseCaoThapInfo(GMJsonMessage message);
  void ResponseStartCaoThap(GMJsonMessage message);
  void ResponseNextCaoThap(GMJsonMessage message);
  void ResponseFinishCaoThap(GMJsonMessage message);
  void ResponsePotCaoThap(GMJsonMessage message);

  // Controls.
  void FunStartGame();
  void FunButtonUp();
  void FunButtonDown();
  void FunNewGame();
  void FunChangeRoomMoney(int index);
  void FunChangeRoomType();
  void FunGuild();
  void RestartGame();
  void winTheMoney(double prize);
  void showGMToast(const std::string& text);
  // The window's show animation for its panels (none of its controls opens them).
  void showPopup(engine::Node* panel, float t);

  // Page callbacks of the history and ranking panels.
  void onLoadHistorySuccess(const std::string& body);
  void onLoadRankSuccess(const std::string& body);

  // For tests.
  engine::Sprite* getBackground() const { return background_; }
  // The getters are const but hand out non-const pointers, so a caller can still change the node
  // it receives.
  GMButtonFrame* getStartButton() const { return startButton_; }
  GMButtonFrame* getUpButton() const { return upButton_; }
  GMButtonFrame* getDownButton() const { return downButton_; }
  GMButtonFrame* getTakeButton() const { return takeButton_; }
  // The index must be from 0 to kStakeCount - 1. The cast turns -1 into a huge unsigned number,
  // and operator[] on std::array promises no range check.
  GMButtonFrame* getCoin(int i) const { return coins_[static_cast<size_t>(i)]; }
  GMButtonFrame* getToggle() const { return toggle_; }
  GMButtonFrame* getRulesButton() const { return rulesButton_; }
  engine::Label* getCoinLabel(int i) const { return coinLabels_[static_cast<size_t>(i)]; }
  engine::Label* getPotLabel() const { return potLabel_; }
  engine::Label* getTimerLabel() const { return timerLabel_; }
  engine::Label* getPrizeLabel() const { return prizeLabel_; }
  engine::Label* getHigherLabel() const { return higherLabel_; }
  engine::Label* getLowerLabel() const { return lowerLabel_; }
  engine::Label* getRoundLabel() const { return roundLabel_; }
  engine::Label* getHint() const { return hint_; }
  engine::Label* getWinFlash() const { return winFlash_; }
  engine::Sprite* getBigCard() const { return bigCard_; }
  engine::Sprite* getAceSlot(int i) const { return aceSlots_[static_cast<size_t>(i)]; }
  engine::Sprite* getPotBadge() const { return potBadge_; }
  // Returns the live list, not a copy. Adding or removing a card can invalidate iterators a caller
  // still holds.
  const std::vector<engine::Sprite*>& getNotes() const { return notes_; }
  engine::Node* getGuidePanel() const { return guidePanel_; }
  engine::Node* getRankPanel() const { return rankPanel_; }
  engine::Node* getHistoryPanel() const { return historyPanel_; }
  BaseTable* getHistoryTable() const { return historyTable_; }
  // Only 0 and 1 are valid, since rankTables_ has two entries.
  BaseTable* getRankTable(int i) const { return rankTables_[static_cast<size_t>(i)]; }
  int getRoom() const { return room_; }
  int getSubscribedRoom() const { return subscribedRoom_; }
  int getStake() const { return stake_; }
  bool getMainCurrency() const { return main_; }
  bool getActive() const { return active_; }
  bool getWaiting() const { return waiting_; }
  int getCard() const { return card_; }
  double getPrize() const { return prize_; }
  int getRoundNumber() const { return roundNumber_; }
  const CaothapRules::Pots& getPots() const { return pots_; }
  const std::string& getCardFrameName() const { return cardFrameName_; }

 protected:
  Caothap() = default;

 private:
  void initCaothap();
  void initPopupGuide();
  void initPopupRank();
  void initPopupHistory();
  engine::Node* addPanel(float pictureScale, const engine::Vec2& closeAt);
  void addPopupTouchListener(engine::Node* panel, engine::Node* picture);
  void bringToFront(engine::Node* panel);
  // The action must be a member that returns void and takes no argument: FunStartGame fits, but
  // FunChangeRoomMoney(int) does not and needs another way to be connected.
  GMButtonFrame* addButton(const std::string& key, const std::string& normal, const std::string& pressedKey,
                           const std::string& pressed, const engine::Vec2& at, int z, void (Caothap::*action)());
  engine::Label* addLabel(const std::string& text, float size, const engine::Vec2& at, int z);
  void guess(int direction);
  // Either flag alone locks: active_ false with waiting_ true still gives true. Both must be false
  // before the controls count as free.
  bool controlsLocked() const { return active_ || waiting_; }
  void Checklabai(int id);
  void reveal();
  void getCardNote();
  // The lower prize comes before the higher one, the reverse of the order in which the labels are
  // declared. All three are doubles, so swapped arguments would compile without a warning.
  void setPrize(double current, double lower, double higher);
  void setPotValue();
  void setCardPicture(engine::Sprite* sprite, const std::string& frame);
  void enableGuesses(bool enabled);
  void publishMoney(double mainDelta, double freeDelta);
  void toastOnRunningScene(const std::string& text);

  // Iterators do not convert to int, so these braces pick the range constructor and copy all of
  // kStakes, instead of making a list of two elements.
  std::vector<int> stakes_{CaothapRules::kStakes.begin(), CaothapRules::kStakes.end()};
  int stake_ = 1000;
  bool main_ = true;
  int room_ = 0;
  int subscribedRoom_ = 0;
  CaothapRules::Pots pots_{};
  int card_ = 0;
  int code_ = 0;
  // A double holds whole amounts exactly up to 2^53, far beyond the 2,147,483,647 limit of a
  // 32-bit int.
  double prize_ = 0;
  bool active_ = false;
  bool waiting_ = false;
  bool restartPending_ = false;
  bool firstMessage_ = true;
  // A count, not a flag, so it can record more than one at a time.
  int finishesPending_ = 0;
  // Starts all false. It is sized by the same constant as aceSlots_, so one index is valid in
  // both.
  std::array<bool, CaothapRules::kAceSlots> aces_{};
  int ticks_ = 10;
  // Kept apart from timer_ and restartTime_, so resetting one leaves the other two as they are.
  float flickerTime_ = 0;
  float timer_ = 0;
  float restartTime_ = 0;
  int roundNumber_ = 0;
  int noteX_ = 90;
  int noteY_ = -2;
  int panelZ_ = 20;
  std::string cardFrameName_;
  std::string rankText_;
  std::string suitFrameName_;

  engine::Sprite* background_ = nullptr;
  engine::Label* potLabel_ = nullptr;
  engine::Label* timerLabel_ = nullptr;
  engine::Sprite* currencyIcon_ = nullptr;
  engine::Sprite* bigCard_ = nullptr;
  GMButtonFrame* startButton_ = nullptr;
  std::array<engine::Sprite*, CaothapRules::kAceSlots> aceSlots_{};
  engine::Label* higherLabel_ = nullptr;
  engine::Label* prizeLabel_ = nullptr;
  engine::Label* lowerLabel_ = nullptr;
  engine::Label* roundLabel_ = nullptr;
  GMButtonFrame* upButton_ = nullptr;
  GMButtonFrame* downButton_ = nullptr;
  GMButtonFrame* takeButton_ = nullptr;
  std::array<GMButtonFrame*, CaothapRules::kStakeCount> coins_{};
  std::array<engine::Label*, CaothapRules::kStakeCount> coinLabels_{};
  GMButtonFrame* toggle_ = nullptr;
  GMButtonFrame* rulesButton_ = nullptr;
  engine::Node* bottom_ = nullptr;
  engine::Sprite* hintPlate_ = nullptr;
  engine::Label* hint_ = nullptr;
  engine::Label* winFlash_ = nullptr;
  engine::Sprite* potBadge_ = nullptr;
  // The vector holds raw pointers, so clearing it releases nothing. Each sprite's retain needs its
  // own matching release when the entry is dropped.
  std::vector<engine::Sprite*> notes_;  // retained
  engine::Node* guidePanel_ = nullptr;
  engine::Node* rankPanel_ = nullptr;
  engine::Node* historyPanel_ = nullptr;
  BaseTable* historyTable_ = nullptr;
  std::array<BaseTable*, 2> rankTables_{};
};
