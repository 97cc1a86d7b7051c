#pragma once

// One Xoc Dia table on the main game server: follows the table's events, keeps the table model
// up to date, runs the round clock (betting, closed, the result, the rest), checks my money before
// any bet request, sends my requests and tells the view what to show. The view reaches the scene
// only through `Handler`.
#include <map>
#include <string>
#include <vector>

#include "casino/xocdia/GameSceneParse.h"
#include "casino/xocdia/Handler.h"
#include "ui/GMBaseScene.h"

class GMBaseChat;

namespace xocdia {

class GameView;

class GameScene : public GMBaseScene, public Handler {
 public:
  static GameScene* create();
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onGMEventInviteMe(GMJsonMessage) override {}  // invitations are ignored at this table

  // The result code of a round the server reports by its white discs.
  static int getBetId(int whites) { return codeOfWhites(whites); }

  // Handler
  void handleBet(int door, int amount) override;
  void handleRegisterHost() override;
  void handleResignHost() override;
  void handleRefuseBet(int side) override;
  void handleSellBet(int side) override;
  void handleBuyBet(double amount) override;
  void handleBackToLobby() override;
  void handleOpenChatPopup() override;
  void handleOpenSetting() override;
  void handleInvite() override;
  void handleUserInfo(double userId) override;
  void handleCancelBet() override;
  void handleDoubleBet() override;
  void handleBetAgain() override;
  void handleBetAgainX2() override;
  void handleRequestListPlayer() override;

  // What tests read.
  GameView* getView() const { return view_; }
  int getPhase() const { return phase_; }
  double getTableId() const { return tableId_; }
  double getHostId() const { return hostId_; }
  double getNextHostId() const { return nextHostId_; }
  bool getMyStakeFlag() const { return myStake_; }
  bool getLeaveAfterRound() const { return leaveAfterRound_; }
  bool getNotEnoughMoney() const { return notEnoughMoney_; }
  const std::vector<double>& getPendingRemovals() const { return pendingRemovals_; }
  const bool* getDiscs() const { return discs_; }
  GMBaseChat* getChatPopup() const { return chat_; }

 protected:
  GameScene() = default;

 private:
  // Events
  void onGMEventEnterTableNew(GMJsonMessage message);
  void onGMEventDataTableGuest(GMJsonMessage message);
  void onGMEventReconnect(GMJsonMessage message);
  void onGMEventUserBet(GMJsonMessage message);
  void onGMEventUpdatePot(GMJsonMessage message);
  void onGMEventEndRound(GMJsonMessage message);
  void onGMEventUserSitDown(GMJsonMessage message);
  void onGMEventRegisterHost(GMJsonMessage message);
  void onGMEventRefuseBet(GMJsonMessage message);
  void onGMEventSellBet(GMJsonMessage message);
  void onGMEventBuyBet(GMJsonMessage message);
  void onGMEventUserLeaveTable(GMJsonMessage message);
  void onGMEventChat(GMJsonMessage message);
  void onGMEventListUserFree(GMJsonMessage message);
  void onGMEventGetPlayerInfo(GMJsonMessage message);
  void onGMEventRequestHistory(GMJsonMessage message);
  void onGMEventTransHistory(GMJsonMessage message);
  void onGMEventCancelBet(GMJsonMessage message);
  void onGMEventUserAcceptInvite(GMJsonMessage message);
  void onQuickPlayResponse(GMJsonMessage message);
  void onGMEventUpdateMyMoney(GMJsonMessage message);
  void onGMEventListPlayer(GMJsonMessage message);

  // Table and round
  void storeTable(const parse::Table& table);
  void setUpTableData();
  void noteJoin(double tableBet);
  void joinTable(const parse::Join& join, bool rejoin);
  void addUser(const User& user);
  void runGame(bool newRound);
  void startRound();
  void startBet();
  void endBet();
  void changeHost(double id);
  void showResults(int whites, int returnedDoor, const std::map<double, std::vector<double>>& results);
  void returnStakes();
  void showReturnBet();
  void settle();
  void schedule(const std::vector<std::pair<float, void (GameScene::*)()>>& steps);

  // Bets and host actions
  bool canBet(int door, double amount);
  // Shows the notice of a refused bet on `door`; true when `check` lets it go.
  bool showRefusal(BetCheck check, int door);
  void sendBet(int door, double amount);
  void betAgain(double factor);
  void bet(int door, double amount, double userId);
  void refuseBet(const std::array<int, 3>& doors, const std::array<std::map<double, double>, 3>& stakes, bool notice);
  void refuseSide(int side, bool notice);
  void sellBet(int side, double amount, bool notice);
  void buyBet(double amount, double userId);

  // Users and leaving
  void userLeaveTable(double id);
  void addPending(double id);
  void dropPending(double id);
  void leaveTable();
  void refusedEntry(const std::string& body);
  void backToLobby(const std::string& toast);
  void setMyBalance(double money);
  void notice(const std::string& key);
  // A failed event shows its text as a small notice; true when it failed.
  bool refused(const GMJsonMessage& message);
  std::string shownName(double id) const;
  void showAllMoney();

  GameView* view_ = nullptr;
  engine::Node* timers_ = nullptr;  // the round clock's actions, stopped all at once
  GMBaseChat* chat_ = nullptr;

  double tableId_ = 0;
  double tableBet_ = 0;
  int tableNumber_ = 0;
  bool currency_ = false;
  int betTime_ = 0;
  int restTime_ = 0;
  int elapsed_ = 0;
  int phase_ = 0;
  double hostId_ = -1;
  double nextHostId_ = -1;
  double prevNextHostId_ = -1;
  int hostRegistrations_ = 0;
  bool myStake_ = false;
  bool notEnoughMoney_ = false;
  bool leaveAfterRound_ = false;
  int returnedDoor_ = -1;
  bool discs_[4] = {false, false, false, false};
  std::map<double, std::vector<double>> results_;
  std::vector<double> pendingRemovals_;
  // The return and the settlement of the last result, until they have run.
  bool returnPending_ = false;
  bool settlementPending_ = false;
};

}  // namespace xocdia
