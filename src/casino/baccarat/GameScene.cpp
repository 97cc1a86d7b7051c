#include "casino/baccarat/GameScene.h"

#include <algorithm>

#include "casino/baccarat/GameView.h"
#include "casino/baccarat/Params.h"
#include "casino/common/SceneSteps.h"
#include "casino/common/TableRules.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "lobby/GMSelectGame.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMBaseGameScene.h"
#include "table/GMUserInfoUI.h"

namespace baccarat {

namespace {
constexpr int kTagClock = 401;
constexpr int kMaxPhaseSeconds = 3600;
GMCommon* common() { return GMCommon::getInstance(); }
GameLogic* logic() { return GameLogic::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

}  // namespace

std::string GameScene::displayName(double id, const std::string& name) { return casino::tableName(id, name); }

// ---- set-up ----------------------------------------------------------------------------------

bool GameScene::init() {
  if (!GMBaseScene::init()) return false;
  logic()->init();
  addMiniGame({1050, 750});
  return true;
}

void GameScene::onEnter() {
  GMBaseScene::onEnter();
  chat_ = nullptr;
  nextHost_ = -1;
  previousNextHost_ = -1;
  tooPoor_ = false;
  leaveFlag_ = false;
  if (!view_) {
    view_ = GameView::create();
    if (!view_) return;
    view_->setHandler(this);
    addChild(view_);
  }
  showDialogWaiting();
}

void GameScene::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  addGMEvent(cmdEnterTableNew, [this](GMJsonMessage m) { onEnterTableNew(m); });
  addGMEvent(cmdDataTableGuest, [this](GMJsonMessage m) { onJoin(m, false); });
  addGMEvent(cmdReconnect, [this](GMJsonMessage m) { onJoin(m, true); });
  addGMEvent(cmdUserSitDown, [this](GMJsonMessage m) { onSitDown(m); });
  addGMEvent(cmdBaccaratBet, [this](GMJsonMessage m) { onBet(m); });
  addGMEvent(cmdCancelBet, [this](GMJsonMessage m) { onCancelBet(m); });
  addGMEvent(cmdBaccaratRegisterHost, [this](GMJsonMessage m) { onRegisterHost(m); });
  addGMEvent(cmdEndGame, [this](GMJsonMessage m) { onEndGame(m); });
  addGMEvent(cmdRequestHistory, [this](GMJsonMessage m) { onRequestHistory(m); });
  addGMEvent(cmdTransHistory, [this](GMJsonMessage m) { onHistory(m); });
  addGMEvent(cmdUserLeaveTable, [this](GMJsonMessage m) { onUserLeave(m); });
  addGMEvent(cmdChat, [this](GMJsonMessage m) { onChat(m); });
  addGMEvent(cmdListUserFree, [this](GMJsonMessage m) { onListUserFree(m); });
  addGMEvent(cmdGetPlayerInfo, [this](GMJsonMessage m) { onPlayerInfo(m); });
  addGMEvent(cmdAcceptInvite, [this](GMJsonMessage m) { onRefusedToLobby(m); });
  addGMEvent(cmdQuickPlay, [this](GMJsonMessage m) { onRefusedToLobby(m); });
  addGMEvent(cmdInvite, [](GMJsonMessage) {});
  addGMEvent(evtUpdateMyMoney, [this](GMJsonMessage m) { onUpdateMyMoney(m); });
}

void GameScene::notice(const std::string& key) {
  if (view_) view_->showSmallNotice(text(key));
}

bool GameScene::refused(const GMJsonMessage& m) {
  if (m.getSuccess()) return false;
  if (view_) view_->showSmallNotice(m.readDataReceiver());
  return true;
}

// ---- the player's touches --------------------------------------------------------------------

bool GameScene::canBet(int door, double amount) {
  return showRefusal(checkBet(logic()->getUser(Params::lMyId), door, amount, doorLimit_));
}

bool GameScene::showRefusal(BetCheck check) {
  return casino::betGoes(check, doorLimit_, [this](const std::string& notice) {
    if (view_) view_->showSmallNotice(notice);
  });
}

void GameScene::sendBet(int door, double amount) {
  betFlag_ = true;
  GMJsonMessage m(cmdBaccaratBet);
  m.writeBool(vip_);
  m.writeDouble(amount);
  m.writeInt(door);
  m.writeDouble(tableId_);
  GMSendData::getInstance()->send(m);
}

void GameScene::handleBet(int door, double amount) {
  if (canBet(door, amount)) sendBet(door, amount);
}

void GameScene::sendHostRequest(bool registering) {
  GMJsonMessage m(cmdBaccaratRegisterHost);
  m.writeDouble(common()->meData.userId);
  m.writeInt(registering ? 1 : 0);
  m.writeDouble(tableId_);
  GMSendData::getInstance()->send(m);
}

void GameScene::handleRegisterHost() {
  if (hostRegistrations_ >= 2) return notice("xocdia_no_more_action");
  sendHostRequest(true);
}

void GameScene::handleResignHost() { sendHostRequest(false); }

void GameScene::handleBackToLobby() {
  const bool host = hostId_ > 0 && hostId_ == Params::lMyId;
  if (roundState_ == 0 || (!betFlag_ && !host && logic()->getNumOfSpamJoin() < 3)) return leaveTable();
  leaveFlag_ = !leaveFlag_;
  notice(leaveFlag_ ? "register_leave_table" : "cancel_leave_table");
}

void GameScene::handleOpenChatPopup() {
  chat_ = casino::openTableChat(*this, chat_, tableId_, [this](const std::string& line) {
    if (view_) view_->showChatMessage(Params::lMyId, line);
  });
}

void GameScene::handleOpenSetting() { onSetting(); }

void GameScene::handleCancelBet() {
  GMJsonMessage m(cmdCancelBet);
  m.writeDouble(tableId_);
  m.writeInt(0);
  GMSendData::getInstance()->send(m);
}

void GameScene::handleDoubleBet() {
  const User me = logic()->getUser(Params::lMyId);
  for (int door = 0; door < kDoorCount; ++door)
    if (!canBet(door, me.doorBets[door])) return;
  if (me.roundStake > me.money) return notice("xocdia_not_enough_money_to_bet");
  betFlag_ = true;
  GMJsonMessage m(cmdCancelBet);
  m.writeDouble(tableId_);
  m.writeInt(1);
  GMSendData::getInstance()->send(m);
}

void GameScene::betAgain(double factor) {
  const casino::BetAgainPlan plan = betAgainPlan(logic()->getUser(Params::lMyId), logic()->getLastMyBets(), factor, doorLimit_);
  for (const auto& refusal : plan.refused) showRefusal(refusal.second);
  for (const auto& [door, amount] : plan.bets) sendBet(door, amount);
}

void GameScene::handleBetAgain() { betAgain(1); }

void GameScene::handleBetAgainX2() { betAgain(2); }

void GameScene::handleInvite() {
  showDialogWaiting();
  GMSendData::getInstance()->listUserFree();
}

void GameScene::handleUserInfo(double userId) {
  showDialogWaiting();
  GMSendData::getInstance()->getplayerInfo(userId);
}

// ---- joining ---------------------------------------------------------------------------------

void GameScene::setUpData(const parse::Table& table) {
  tableId_ = table.tableId;
  bet_ = table.bet;
  tableNumber_ = table.number;
  vip_ = table.vip;
  // Times from the server within what a round can last, so the clock's sums cannot overflow.
  betTime_ = std::clamp(table.betTime, 0, kMaxPhaseSeconds);
  resultTime_ = std::clamp(table.resultTime, 0, kMaxPhaseSeconds);
  elapsed_ = std::clamp(table.elapsed, 0, 2 * kMaxPhaseSeconds);
  const std::array<int, 5> chips = casino::chipValuesForBet(bet_);
  logic()->setChipValues(chips.data());
  if (view_) {
    view_->setChipTypes(chips.data());
    view_->setTableInfo(tableNumber_, bet_, vip_);
  }
  Params::lHostId = hostId_;
  doorLimit_ = bet_ * 100;
}

void GameScene::joined(const parse::Table& table) {
  GM_ME_Data& me = common()->meData;
  me.moneyBlock = table.bet * GMSelectGame::GetkLockCurrentZone();
  me.tableNumber = table.number;
  Params::lMyId = me.userId;
  setUpData(table);
}

void GameScene::addUser(const User& user) {
  if (logic()->hasUser(user.id)) return;
  logic()->addUser(user);
  if (view_) view_->addUser(user.id, user.avatar, displayName(user.id, user.name), user.money);
}

void GameScene::onEnterTableNew(GMJsonMessage m) {
  if (!m.getSuccess()) {
    return showDialogServer(m.readDataReceiver(), [this] {
      tableId_ = common()->meData.tableId;
      leaveTable();
    });
  }
  const parse::Table table = parse::newTable(m.readDataReceiver());
  hostId_ = -1;
  nextHost_ = -1;
  joined(table);
  const GM_ME_Data& me = common()->meData;
  User mine;
  mine.id = Params::lMyId;
  mine.avatar = me.avatar;
  mine.name = me.displayName;
  mine.money = vip_ ? me.money : me.moneyFree;
  addUser(mine);
  runGame(true);
}

void GameScene::onJoin(GMJsonMessage m, bool rejoin) {
  if (!m.getSuccess()) {
    return showDialogServer(m.readDataReceiver(), [this] {
      tableId_ = common()->meData.tableId;
      leaveTable();
    });
  }
  const parse::Join join = parse::join(m.readDataReceiver(), rejoin);
  hostId_ = join.table.hostId;
  nextHost_ = join.table.nextHostId;
  joined(join.table);
  std::array<double, 5> totals{};
  std::array<double, 5> mine{};
  for (User user : join.users) {
    // The money sent still holds this round's stakes.
    for (int door = 0; door < kDoorCount; ++door) {
      totals[door] += user.doorBets[door];
      user.roundStake += user.doorBets[door];
      user.money -= user.doorBets[door];
      if (rejoin && user.id == Params::lMyId) mine[door] = user.doorBets[door];
    }
    // The table's state replaces what an earlier entry left (a rejoin keeps the scene).
    logic()->removeUser(user.id);
    addUser(user);
  }
  if (elapsed_ < betTime_ + resultTime_ - 3) {
    logic()->setBetMoneys(totals.data());
    if (view_)
      for (int door = 0; door < kDoorCount; ++door) view_->setBetMoney(door, mine[door], totals[door], true);
  }
  if (rejoin) stopClock();
  runGame(false);
}

void GameScene::onSitDown(GMJsonMessage m) {
  if (refused(m)) return;
  User user = parse::sitDown(m.readDataReceiver());
  if (user.id <= 0) return;
  std::erase(pending_, user.id);
  addUser(user);
}

// ---- the round clock -------------------------------------------------------------------------

void GameScene::runClock(std::vector<engine::FiniteTimeAction*> steps) {
  if (steps.empty()) return;
  engine::Action* clock = steps.size() == 1 ? steps[0] : engine::Sequence::createWithVector(steps);
  clock->setTag(kTagClock);
  runAction(clock);
}

void GameScene::stopClock() { stopAllActionsByTag(kTagClock); }

void GameScene::runGame(bool newRound) {
  forceCloseAllDialog();
  changeHost(hostId_);
  if (view_) view_->setNextHost(nextHost_);
  if (newRound) {
    logic()->startNewRound();
    if (view_) view_->startNewRound();
  }
  if (elapsed_ < betTime_) {
    runClock({engine::CallFunc::create([this] { startBet(); }),
              engine::DelayTime::create(static_cast<float>(betTime_ - elapsed_)),
              engine::CallFunc::create([this] { endBet(); })});
  }
}

void GameScene::startBet() {
  roundState_ = 1;
  hostRegistrations_ = 0;
  betFlag_ = logic()->getUser(Params::lMyId).roundStake > 0;
  if (elapsed_ == 0 && nextHost_ != hostId_)
    changeHost(nextHost_ > 0 && logic()->hasUser(nextHost_) ? nextHost_ : -1);
  if (!view_) return;
  view_->setState(1);
  view_->showNotice(text("xocdia_notice_bet"));
  view_->runTimer(elapsed_, betTime_, hostId_);
  elapsed_ = 0;
}

void GameScene::endBet() {
  roundState_ = 2;
  if (view_) view_->setState(2);
}

void GameScene::changeHost(double id) {
  hostId_ = id;
  Params::lHostId = id;
  if (!view_) return;
  if (id > 0 && logic()->hasUser(id)) {
    const User host = logic()->getUser(id);
    view_->setHost(id, host.avatar, displayName(host.id, host.name), host.money);
  } else {
    view_->setHost(-1, "", "", 0);
  }
}

void GameScene::startRound() {
  roundState_ = 0;
  betFlag_ = false;
  if (leaveFlag_) return leaveTable();
  if (tooPoor_) return showDialogServer(text("xocdia_not_enough_money_to_stay_in_room"), [this] { leaveTable(); });
  const std::vector<double> leaving = pending_;
  pending_.clear();
  for (double id : leaving) userLeaveTable(id);
  logic()->startNewRound();
  if (view_) {
    view_->setState(0);
    view_->startNewRound();
    view_->showNotice(text("xocdia_notice_ready"));
  }
  elapsed_ = 0;
}

void GameScene::onEndGame(GMJsonMessage m) {
  if (!m.getSuccess()) {
    GMSendData::getInstance()->leaveTable(tableId_);
    return toLobby(m.readDataReceiver());
  }
  const parse::EndGame end = parse::endGame(m.readDataReceiver());
  nextHost_ = end.nextHostId;
  if (view_) view_->setNextHost(nextHost_);
  results_.clear();
  for (const parse::Settle& s : end.settles) {
    results_[s.userId] = s.net;
    std::erase(pending_, s.userId);
    if (s.leaving) pending_.push_back(s.userId);
  }
  for (double id : logic()->getAllUserIds())
    if (!results_.count(id) && std::find(pending_.begin(), pending_.end(), id) == pending_.end()) pending_.push_back(id);
  endMatch(end);
}

void GameScene::endMatch(const parse::EndGame& end) {
  const int T = elapsed_ > betTime_ ? betTime_ + resultTime_ - elapsed_ : resultTime_;
  remaining_ = T;
  endBet();
  scores_ = {end.bankerScore, end.playerScore};
  result_ = end.result;
  bankerCards_ = end.bankerCards;
  playerCards_ = end.playerCards;
  const bool valid = isValidResult(result_);
  if (T == resultTime_) {
    if (valid) logic()->addResult(result_);
  } else {
    // Joined during the reveal: the money received already holds this round's result.
    for (const auto& [id, net] : results_) {
      logic()->setUserMoneyBeforeResult(id, net);
      if (view_) view_->setUserMoney(id, logic()->getUser(id).money);
    }
  }
  for (const auto& [id, net] : results_) logic()->setUserMoneyByResult(id, net);
  if (view_) {
    view_->setState(2);
    if (T >= resultTime_ - 2) view_->showNotice(text("ready_start"));
  }
  const float extra = 2.0f * ((bankerCards_[2] >= 0 ? 1 : 0) + (playerCards_[2] >= 0 ? 1 : 0));
  const float t = static_cast<float>(T);
  const float d1 = t > 20 ? 2 : t < 18 ? 0 : t - 18;
  const float d2 = t > 18 ? 5 + extra : t < 13 - extra ? 0 : t - (13 - extra);
  const float d3 = t > 13 - extra ? 1 : t < 12 - extra ? 0 : t - (12 - extra);
  const float d4 = t > 12 - extra ? 2 : t < 10 - extra ? 0 : t - (10 - extra);
  stopClock();
  const std::array<int, 2> scores = scores_;
  const RoundResult result = result_;
  const std::array<int, 3> banker = bankerCards_;
  const std::array<int, 3> player = playerCards_;
  runClock({engine::DelayTime::create(d1), engine::CallFunc::create([this, scores, banker, player, T] {
              if (view_) view_->showEffectResultCards(scores, banker, player, T);
            }),
            engine::DelayTime::create(d2), engine::CallFunc::create([this, result, valid] {
              if (view_ && valid) view_->showEffectResultBetBox(result);
            }),
            engine::DelayTime::create(d3), engine::CallFunc::create([this, result, valid] {
              if (view_ && valid) view_->addHistoryResult(result);
            }),
            engine::DelayTime::create(d4), engine::CallFunc::create([this] {
              if (!view_) return;
              view_->showEffectUserWin(results_);
              for (const auto& entry : results_)
                if (logic()->hasUser(entry.first)) view_->setUserMoney(entry.first, logic()->getUser(entry.first).money);
            })});
  runClock({engine::DelayTime::create(std::max(0.0f, t - 3)), engine::CallFunc::create([this] { startRound(); }),
            engine::DelayTime::create(std::clamp(t, 0.0f, 3.0f)), engine::CallFunc::create([this] { startBet(); }),
            engine::DelayTime::create(static_cast<float>(betTime_)), engine::CallFunc::create([this] { endBet(); })});
  const double money = logic()->getUser(Params::lMyId).money;
  setMyRecordMoney(money);
  tooPoor_ = money < logic()->getChipValue(0);
}

void GameScene::setMyRecordMoney(double money) {
  if (!logic()->hasUser(Params::lMyId)) return;
  (vip_ ? common()->meData.money : common()->meData.moneyFree) = money;
}

// ---- bets and the banker seat ----------------------------------------------------------------

void GameScene::applyBet(double id, double amount, int door) {
  if (!casino::isStake(amount) || door < 0 || door >= kDoorCount || !logic()->hasUser(id)) return;
  logic()->bet(door, amount, id);
  const double money = logic()->getUser(id).money;
  if (id == Params::lMyId) setMyRecordMoney(money);
  if (!view_) return;
  view_->showEffectBet(door, amount, id);
  view_->setUserMoney(id, money);
  view_->setBetMoney(door, logic()->getUser(Params::lMyId).doorBets[door], logic()->getBetMoney(door), false);
}

void GameScene::onBet(GMJsonMessage m) {
  if (refused(m)) return;
  const parse::Bet bet = parse::bet(m.readDataReceiver());
  applyBet(bet.userId, bet.amount, bet.door);
}

void GameScene::onCancelBet(GMJsonMessage m) {
  if (refused(m)) return;
  const parse::Cancel c = parse::cancel(m.readDataReceiver());
  if (!logic()->hasUser(c.userId)) return;
  const User user = logic()->getUser(c.userId);
  if (c.kind == 1) {
    for (int door = 0; door < kDoorCount; ++door) applyBet(c.userId, user.doorBets[door], door);
    return;
  }
  if (c.kind != 0) return;
  // Only my own cancel clears my bet flag: another's must not let me leave with a stake down.
  if (c.userId == Params::lMyId) betFlag_ = false;
  logic()->cancelBet(c.userId, user.money + user.roundStake);
  if (c.userId == Params::lMyId) setMyRecordMoney(logic()->getUser(c.userId).money);
  if (!view_) return;
  view_->setUserMoney(c.userId, logic()->getUser(c.userId).money);
  const User me = logic()->getUser(Params::lMyId);
  for (int door = 0; door < kDoorCount; ++door) view_->setBetMoney(door, me.doorBets[door], logic()->getBetMoney(door), false);
  view_->cancelBet(c.userId, user.doorBets);
}

void GameScene::onRegisterHost(GMJsonMessage m) {
  if (refused(m)) return;
  GMJsonMessageData d(m.readDataReceiver());
  nextHost_ = d.readDouble();
  if (view_) view_->setNextHost(nextHost_);
  if (nextHost_ > 0 && logic()->hasUser(nextHost_)) {
    const User user = logic()->getUser(nextHost_);
    if (view_) view_->showSmallNotice(displayName(user.id, user.name) + " " + text("xocdia_register_host"));
    if (nextHost_ == Params::lMyId) ++hostRegistrations_;
  } else if (previousNextHost_ > 0 && logic()->hasUser(previousNextHost_)) {
    const User user = logic()->getUser(previousNextHost_);
    if (view_) view_->showSmallNotice(displayName(user.id, user.name) + " " + text("xocdia_resign_host"));
  }
  previousNextHost_ = nextHost_;
}

// ---- history, leaving, chat ------------------------------------------------------------------

void GameScene::onRequestHistory(GMJsonMessage m) {
  if (refused(m)) return;
  casino::sendHistory(tableId_, logic()->getHistories());
}

void GameScene::onHistory(GMJsonMessage m) {
  if (refused(m)) return;
  logic()->addHistory(parse::history(m.readDataReceiver()));
  if (!view_) return;
  std::vector<int> shown = logic()->getHistories();
  // This round's result is still to be revealed here: it joins the road at the reveal.
  if (elapsed_ > betTime_ && !shown.empty()) shown.pop_back();
  view_->setHistories(shown);
}

void GameScene::onUserLeave(GMJsonMessage m) {
  if (refused(m)) return;
  const parse::Leave leave = parse::leave(m.readDataReceiver());
  if (leave.userId == Params::lMyId) return leaveTable();
  nextHost_ = leave.nextHostId;
  const User user = logic()->getUser(leave.userId);
  if (user.roundStake > 0 || (leave.userId == hostId_ && hostId_ > 0)) {
    if (std::find(pending_.begin(), pending_.end(), leave.userId) == pending_.end()) pending_.push_back(leave.userId);
    return;
  }
  userLeaveTable(leave.userId);
}

void GameScene::userLeaveTable(double id) {
  logic()->removeUser(id);
  if (!view_) return;
  view_->removeUser(id);
  view_->setNextHost(nextHost_);
  const double waiting = view_->getUserNoSlot();
  if (waiting > 0 && logic()->hasUser(waiting)) {
    const User user = logic()->getUser(waiting);
    view_->moveUserSlot(waiting, user.avatar, displayName(user.id, user.name), user.money);
  }
}

void GameScene::leaveTable() {
  stopClock();
  GMSendData::getInstance()->leaveTable(tableId_);
  toLobby("");
}

void GameScene::toLobby(const std::string& toast) { casino::backToLobby(*this, toast); }

void GameScene::onChat(GMJsonMessage m) {
  if (refused(m)) return;
  GMJsonMessageData d(m.readDataReceiver());
  const std::string line = d.readUTF();
  d.readUTF();
  const double id = d.readDouble();
  if (view_) view_->showChatMessage(id, line);
}

void GameScene::onListUserFree(GMJsonMessage m) {
  forceCloseAllDialog();
  if (refused(m)) return;
  const std::string body = m.readDataReceiver();
  if (body.empty()) return showGMToast(text("list_free_user_null"));
  const std::vector<GMUserFreeData> players = GMBaseGameScene::parseListUserFree(body);
  if (players.empty()) return notice("list_free_user_null");
  casino::showInviteDialog(*this, players, tableId_);
}

void GameScene::onPlayerInfo(GMJsonMessage m) {
  forceCloseAllDialog();
  if (!m.getSuccess()) return;
  GMUserInfoData info = GMBaseGameScene::parseUserInfo(m.readDataReceiver(), Params::lMyId);
  const double money = logic()->getUser(info.userId).money;
  info.money = money;
  info.moneyFree = money;
  casino::showPlayerInfo(*this, info, tableId_, view_ ? view_->getAvartarSprite(info.userId) : nullptr);
}

void GameScene::onRefusedToLobby(GMJsonMessage m) {
  if (m.getSuccess()) return;
  showDialogServer(m.readDataReceiver(), [this] { toLobby(""); });
}

void GameScene::onUpdateMyMoney(GMJsonMessage m) {
  if (!m.getSuccess()) return;
  GMJsonMessageData d(m.readDataReceiver());
  const double main = d.readDouble();
  const double free = d.readDouble();
  const double money = vip_ ? main : free;
  logic()->setUserMoneyUpdated(Params::lMyId, money);
  if (view_) view_->setUserMoney(Params::lMyId, money);
}

}  // namespace baccarat
