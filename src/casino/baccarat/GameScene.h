#pragma once

// One Baccarat table on the main game server: joins from the table events, keeps the table model
// up to date, runs the round clock (betting, reveal, settlement, next round) from the server's
// times, checks bets against my money and the door limit before sending them, and handles the
// banker seat, chat, invitations, profiles and leaving. The view draws; touches come back here.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "casino/baccarat/GameLogic.h"
#include "casino/baccarat/GameSceneParse.h"
#include "casino/baccarat/Handler.h"
#include "ui/GMBaseScene.h"

class GMBaseChat;
namespace engine {
class FiniteTimeAction;
}

namespace baccarat {

class GameView;

class GameScene : public GMBaseScene, public Handler {
 public:
  ENGINE_CREATE_FUNC(GameScene)
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  // Invitations to other tables are not shown while seated here.
  void onGMEventInviteMe(GMJsonMessage) override {}
  void onBackButtonKey() override { handleBackToLobby(); }

  void handleBet(int door, double amount) override;
  void handleRegisterHost() override;
  void handleResignHost() override;
  void handleBackToLobby() override;
  void handleOpenChatPopup() override;
  void handleOpenSetting() override;
  void handleCancelBet() override;
  void handleDoubleBet() override;
  void handleBetAgain() override;
  void handleBetAgainX2() override;
  void handleInvite() override;
  void handleUserInfo(double userId) override;

  // ---- read by tests ------------------------------------------------------------------------
  GameView* getView() const { return view_; }
  double getTableId() const { return tableId_; }
  double getHostId() const { return hostId_; }
  double getNextHost() const { return nextHost_; }
  int getRoundState() const { return roundState_; }
  bool getBetFlag() const { return betFlag_; }
  bool getLeaveFlag() const { return leaveFlag_; }
  bool getTooPoor() const { return tooPoor_; }
  int getRemainingResultTime() const { return remaining_; }
  double getDoorLimit() const { return doorLimit_; }
  const std::vector<double>& getPendingRemovals() const { return pending_; }
  GMBaseChat* getChatPopup() const { return chat_; }

  // The name a seat shows: a name of five characters or fewer reads as "zv" + the id.
  static std::string displayName(double id, const std::string& name);

 protected:
  GameScene() = default;

 private:
  bool canBet(int door, double amount);
  // Shows the notice of a refused bet; true when `check` lets it go.
  bool showRefusal(BetCheck check);
  void betAgain(double factor);
  void sendBet(int door, double amount);
  void sendHostRequest(bool registering);
  void setUpData(const parse::Table& table);
  void joined(const parse::Table& table);
  void addUser(const User& user);
  void runGame(bool newRound);
  void startBet();
  void endBet();
  void startRound();
  void changeHost(double id);
  void endMatch(const parse::EndGame& end);
  void leaveTable();
  void toLobby(const std::string& toast);
  void userLeaveTable(double id);
  void applyBet(double id, double amount, int door);
  void setMyRecordMoney(double money);
  void notice(const std::string& key);
  // The round clock runs as tagged actions on the scene, so a new clock stops only the old one.
  void runClock(std::vector<engine::FiniteTimeAction*> steps);
  void stopClock();

  void onEnterTableNew(GMJsonMessage m);
  void onJoin(GMJsonMessage m, bool rejoin);
  void onSitDown(GMJsonMessage m);
  void onBet(GMJsonMessage m);
  void onCancelBet(GMJsonMessage m);
  void onRegisterHost(GMJsonMessage m);
  void onEndGame(GMJsonMessage m);
  void onRequestHistory(GMJsonMessage m);
  void onHistory(GMJsonMessage m);
  void onUserLeave(GMJsonMessage m);
  void onChat(GMJsonMessage m);
  void onListUserFree(GMJsonMessage m);
  void onPlayerInfo(GMJsonMessage m);
  void onRefusedToLobby(GMJsonMessage m);
  void onUpdateMyMoney(GMJsonMessage m);
  // A refusal shown as a notice; true when the message was one.
  bool refused(const GMJsonMessage& m);

  GameView* view_ = nullptr;
  GMBaseChat* chat_ = nullptr;
  double tableId_ = 0;
  double bet_ = 0;
  int tableNumber_ = 0;
  bool vip_ = false;
  int betTime_ = 20;
  int resultTime_ = 15;
  int elapsed_ = 0;
  double hostId_ = -1;
  std::map<double, double> results_;
  std::vector<double> pending_;
  int roundState_ = 0;
  std::array<int, 2> scores_{};
  RoundResult result_;
  std::array<int, 3> bankerCards_{-1, -1, -1};
  std::array<int, 3> playerCards_{-1, -1, -1};
  int hostRegistrations_ = 0;
  int remaining_ = 0;
  double doorLimit_ = 0;
  double nextHost_ = -1;
  double previousNextHost_ = -1;
  bool betFlag_ = false;
  bool tooPoor_ = false;
  bool leaveFlag_ = false;
};

}  // namespace baccarat
