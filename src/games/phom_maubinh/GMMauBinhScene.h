#pragma once

// The Mau Binh table: up to four players are dealt thirteen cards, arrange them into three chi by
// dragging one card onto another (with a live foul warning), finish or declare a special hand, and
// watch the server's chi-by-chi comparison, the sweeps and the money. The server deals, judges
// and pays; the table lays out, keeps the seats around the local player, asks the ranking library
// about the arrangement and animates.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "games/phom_maubinh/GMMauBinhUser.h"
#include "games/phom_maubinh/GMUserBinhEndGame.h"
#include "net/GMJsonMessage.h"
#include "games/phom_maubinh/GMMauBinhUser.h"
#include "table/GMBaseGameScene.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Node;
class Sprite;
}  // namespace engine
class GMButtonFrame;
class GMCard;
struct GMChiData;

// One player's part of a chi comparison.
struct GMBinhCompareRecord {
  double userId = 0;
  int handCode = 0;  // -1 foul, 0 normal, above 0 a special hand
  int chiType = 0;
  std::string cards;
  bool foul = false;
  int chiTotal = 0;       // the money results of this message over the bet, truncated
  int resultVsFirst = 0;  // filled when the records are ordered
  std::string results;    // "opponent id<0x01>money" items joined by "#"
};

// A chi comparison as the server sends it.
struct GMBinhCompare {
  std::vector<GMBinhCompareRecord> records;
  int chi = 0;  // the last chi number above 0 met, 0 for none
};

// One player's sweeps in the sweep message.
struct GMBinhSweep {
  double userId = 0;
  int sweeps = 0;
  int whole = 0;
};

struct GMBinhEndRound {
  double ownerId = 0;
  std::vector<GMUserBinhEndGame> records;
  bool valid = false;  // the body had its two parts
};

class GMMauBinhScene : public GMBaseGameScene {
 public:
  static GMMauBinhScene* create();
  ~GMMauBinhScene() override;
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGameSetting() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  virtual bool getIsTouch() const { return touchAllowed_; }
  virtual void setIsTouch(bool allowed) { touchAllowed_ = allowed; }

  // ---- pure parts, read apart from any scene -----------------------------------------------
  static GMBinhCompare parseCompareChi(const std::string& body, double bet);
  // Rotates the records until the first player's comes first (kept when it is missing) and
  // fills each other record's result against the first player from the first's results.
  static void orderCompareRecords(std::vector<GMBinhCompareRecord>& records, double firstId, double bet);
  // The seconds a comparison of `count` records stays on screen.
  static float compareDuration(int count);
  // The gap between two other players' reveals.
  static float compareStep(int count);
  static std::vector<GMBinhSweep> parseSoSapHam(const std::string& body);
  static GMBinhEndRound parseEndGame(const std::string& body);
  // The end-of-round banner: "binh_hoacalang.png" when nobody won or lost a chi.
  static const char* endBanner(bool allDraw);

  // ---- seats -------------------------------------------------------------------------------
  GMMauBinhUser* findUserbyID(double id) const;
  GMMauBinhUser* findUserbyIndexArr(int place) const;
  int getNumberUser() const;
  std::vector<GMMauBinhUser*> smartSortUser() const;
  void refreshDisplayUser();
  void swap2UserPhom(GMMauBinhUser* a, GMMauBinhUser* b);
  void changeMAxUSer(int n);
  void addUser(const std::vector<GMUserData>& users);
  void resetAllUser();
  void switchOwnerTable(double id) override;
  void showTextWillStart(bool show);
  void resetDescriptionChi();
  void confirmSettingBinh(bool changed, bool solo);

  // ---- round -------------------------------------------------------------------------------
  void showTextTimeEnd(bool show, int seconds, float delay);
  void computeStrongCardList(bool promote, bool relayout);
  void cbBtnSortDone();
  void cbBtnReSort();
  void cbBtnBaoBinh();
  GMMauBinhUser* Get_FirstUserCompareChi() const;
  void changeCompareChiUser(std::vector<GMBinhCompareRecord>& records);
  void showSapHam(double userId, int n);
  void onReset();

  // ---- read by the tests and the screenshots -----------------------------------------------
  std::vector<GMMauBinhUser*> getSeats() const { return table().all(); }
  std::vector<GMMauBinhUser*> getPlayOrder() const { return table().seated(); }
  GMMauBinhUser* getMe() const { return table().me(); }
  bool isComparing() const { return comparing_; }
  bool getFoul() const { return foul_; }
  bool getDeclareRefused() const { return declareRefused_; }
  bool getSolo() const { return settingFlags_[0]; }
  int getMaxUsers() const { return maxUsers_; }
  double getBet() const { return bet_; }
  const std::string& getMyCardsText() const { return myCardsText_; }
  engine::Label* getChiLine(int n) const { return chiLines_[n - 1]; }
  engine::Sprite* getFoulBadge() const { return foulBadge_; }
  engine::Sprite* getDescPanel() const { return descPanel_; }
  GMButtonFrame* getSortDoneButton() const { return btnSortDone_; }
  GMButtonFrame* getReSortButton() const { return btnReSort_; }
  GMButtonFrame* getDeclareButton() const { return btnBaoBinh_; }
  engine::Label* getWillStartLabel() const { return willStart_; }
  engine::Sprite* getCountdownPanel() const { return countdownPanel_; }
  engine::Label* getCountdownNumber() const { return countdown_; }
  engine::Node* getEffectLayer() const { return effectLayer_; }
  const std::vector<GMUserData>& getQueuedSitters() const { return roster_.spectators(); }
  int getLeaveState() const { return leaveState_; }

  static inline const engine::Vec2 kSeatPlaces[4] = {{490, 125}, {1185, 320}, {790, 715}, {100, 580}};
  static inline const engine::Vec2 kCardPlaces[4] = {{715, 125}, {1115, 550}, {565, 675}, {165, 350}};
  static inline const engine::Vec2 kComparePlaces[4] = {{640, 125}, {1030, 450}, {640, 675}, {250, 450}};
  static inline const engine::Vec2 kMyCardArea{640, 211.5f};

 protected:
  GMMauBinhScene() = default;

 private:
  void onGMEventEnterTableNew(GMJsonMessage message);
  void onGMEventDataTableGuest(GMJsonMessage message);
  void onGMEventUserLeaveTable(GMJsonMessage message);
  void onGMEventUserSitDown(GMJsonMessage message);
  void onGMEventUserReady(GMJsonMessage message);
  void onGMEventSTART_GAME(GMJsonMessage message);
  void onGMEventENDGAME(GMJsonMessage message);
  void onGMEventReconnect(GMJsonMessage message);
  void onGMEventForceOut(GMJsonMessage message);
  void onGMEventChangeSetting(GMJsonMessage message);
  void onGMEventChat(GMJsonMessage message);
  void onGMEventSORTDONE(GMJsonMessage message);
  void onGMEventCOMPARE_CHI(GMJsonMessage message);
  void onGMEventBAOBINH(GMJsonMessage message);
  void onGMEventSOSAPHAM(GMJsonMessage message);

  GMButtonFrame* createButtonUI(int image, const std::string& text, std::function<void()> callback);
  void showDescriptionChi(GMChiData& chi1, GMChiData& chi2, GMChiData& chi3);
  void showChiType(GMMauBinhUser* seat, int type, float duration);
  void showChiWin(GMMauBinhUser* seat, int n);
  void showChiWin2(GMMauBinhUser* seat, int n);
  void showChiWin3(GMMauBinhUser* seat, int n);
  void afterUserGone();
  GMMauBinhUser* makeSeatAt(int place);
  GMTableSeats<GMMauBinhUser> table() const { return GMTableSeats<GMMauBinhUser>(roster_); }
  GMMauBinhUser* me() const { return table().me(); }
  std::vector<GMMauBinhUser*> seats() const { return table().all(); }
  std::vector<GMMauBinhUser*> seated() const { return table().seated(); }
  // The seats of a full table state ("1105", "3"), their round fields and the money block.
  void seatFromState(const std::vector<GMUserData>& users, const std::vector<GMBinhRoundData>& rounds);
  // The hands of the players of a running round; coming back, mine is left to its own steps.
  void showRoundHands(bool rejoining);
  void showSitDownLooks();
  void forgetDrag();
  void setButtonsTouch(bool enabled);
  void hideRoundButtons();
  void clearRound();
  void setMoneyBlock();
  bool isMePlaying() const;
  void leaveToLobby();
  std::string myCardIds() const;
  void showBanner(const std::string& frame, float seconds);

  bool touchAllowed_ = false;
  engine::Node* effectLayer_ = nullptr;
  std::string myCardsText_;
  bool comparing_ = false;
  GMCard* dragged_ = nullptr;
  GMCard* target_ = nullptr;
  int savedZ_ = 0;
  engine::Vec2 dragFrom_;
  engine::Vec2 touchFrom_;
  engine::Label* chiLines_[3] = {nullptr, nullptr, nullptr};
  bool foul_ = false;
  engine::Sprite* foulBadge_ = nullptr;
  GMButtonFrame* btnSortDone_ = nullptr;
  GMButtonFrame* btnReSort_ = nullptr;
  GMButtonFrame* btnBaoBinh_ = nullptr;
  engine::Sprite* descPanel_ = nullptr;
  engine::Label* willStart_ = nullptr;
  engine::Label* countdown_ = nullptr;
  engine::Sprite* countdownPanel_ = nullptr;
  bool declareRefused_ = false;
  std::vector<bool> settingFlags_{false};
  bool built_ = false;
  bool playingWhenLeft_ = false;
};
