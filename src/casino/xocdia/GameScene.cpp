/*
 * Runs one player's seat at the table: server messages are parsed, booked in GameLogic and then
 * drawn by the view, while the player's taps only send requests. A bet, cancel, refusal, sale or
 * purchase is therefore booked when the server's message arrives, not when it is asked for. The
 * round clock is a chain of delayed steps on timers_ that goes through startRound, startBet and
 * endBet, and each end-of-round message restarts it. Returned stakes come first, then the
 * settlement, then the reset for the new round; the pending flags keep that order when the rest is
 * short.
 */
#include "casino/xocdia/GameScene.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

#include "casino/common/SceneSteps.h"
#include "casino/common/TableRules.h"
#include "casino/xocdia/GameView.h"
#include "casino/xocdia/Params.h"
#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "lobby/GMSelectGame.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMBaseGameScene.h"
#include "table/GMListPlayer.h"
#include "table/GMUserInfoUI.h"
#include "ui/GMRankLayer.h"

namespace xocdia {

namespace {
GMCommon* common() { return GMCommon::getInstance(); }
GameLogic* logic() { return GameLogic::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }
void send(GMJsonMessage& message) { GMSendData::getInstance()->send(message); }
bool validDoor(int door) { return door >= 0 && door < kDoorCount; }
// An amount as the int a request or the door totals carry, held inside the int range.
int wholeAmount(double amount) {
  // The negated test also catches a value that is no number. The cap is needed because casting a
  // double beyond the int range is undefined: 3000000000 becomes 2147483647.
  if (!(amount > 0)) return 0;
  return amount >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(amount);
}
}  // namespace

GameScene* GameScene::create() {
  auto* scene = new (std::nothrow) GameScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

bool GameScene::init() {
  if (!GMBaseScene::init()) return false;
  // GameLogic is a singleton that outlives the scene, so the users, stakes and history of the
  // table before must be cleared here.
  logic()->init();
  // The round clock runs on a node of its own, so stopping all its actions leaves those of the
  // scene and the view alone.
  timers_ = engine::Node::create();
  addChild(timers_);
  addMiniGame({1050, 750});
  return true;
}

void GameScene::onEnter() {
  GMBaseScene::onEnter();
  if (view_) return;  // a return from the background enters again: the table stays
  chat_ = nullptr;
  nextHostId_ = -1;
  prevNextHostId_ = -1;
  notEnoughMoney_ = false;
  leaveAfterRound_ = false;
  std::fill(std::begin(discs_), std::end(discs_), false);
  view_ = GameView::create();
  if (view_) {
    view_->setGameDispatcher(this);
    addChild(view_);
  }
  // Stays up until the table data arrives and runGame closes it.
  showDialogWaiting();
}

void GameScene::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  using Event = void (GameScene::*)(GMJsonMessage);
  const std::pair<const char*, Event> events[] = {
      {cmdEnterTableNew, &GameScene::onGMEventEnterTableNew},
      {cmdDataTableGuest, &GameScene::onGMEventDataTableGuest},
      {cmdXocDiaBet, &GameScene::onGMEventUserBet},
      {cmdXocDiaUpdatePot, &GameScene::onGMEventUpdatePot},
      {cmdEndGame, &GameScene::onGMEventEndRound},
      {cmdUserSitDown, &GameScene::onGMEventUserSitDown},
      {cmdXocDiaRegisterHost, &GameScene::onGMEventRegisterHost},
      {cmdXocDiaRefuseBet, &GameScene::onGMEventRefuseBet},
      {cmdXocDiaSellBet, &GameScene::onGMEventSellBet},
      {cmdXocDiaBuyBet, &GameScene::onGMEventBuyBet},
      {cmdUserLeaveTable, &GameScene::onGMEventUserLeaveTable},
      {cmdChat, &GameScene::onGMEventChat},
      {cmdListUserFree, &GameScene::onGMEventListUserFree},
      {cmdReconnect, &GameScene::onGMEventReconnect},
      {cmdGetPlayerInfo, &GameScene::onGMEventGetPlayerInfo},
      {cmdRequestHistory, &GameScene::onGMEventRequestHistory},
      {cmdTransHistory, &GameScene::onGMEventTransHistory},
      {cmdCancelBet, &GameScene::onGMEventCancelBet},
      {cmdAcceptInvite, &GameScene::onGMEventUserAcceptInvite},
      {cmdQuickPlay, &GameScene::onQuickPlayResponse},
      {evtUpdateMyMoney, &GameScene::onGMEventUpdateMyMoney},
      {cmdXocDiaListPlayer, &GameScene::onGMEventListPlayer},
  };
  // The handler outlives this loop and the local array, so the lambda holds its own copy of the
  // member pointer.
  for (const auto& [id, event] : events)
    addGMEvent(id, [this, event = event](GMJsonMessage m) { (this->*event)(std::move(m)); });
}

// ---- joining ----------------------------------------------------------------------------------

void GameScene::storeTable(const parse::Table& t) {
  tableId_ = t.tableId;
  tableBet_ = t.bet;
  tableNumber_ = t.number;
  currency_ = t.currency;
  // Negative times are raised to 0, because the delays of the round clock are computed from these
  // three values.
  betTime_ = std::max(0, t.betTime);
  restTime_ = std::max(0, t.restTime);
  elapsed_ = std::max(0, t.elapsed);
  hostId_ = t.hostId;
  nextHostId_ = t.nextHostId;
  noteJoin(t.bet);
}

void GameScene::noteJoin(double tableBet) {
  GM_ME_Data& me = common()->meData;
  me.tableNumber = tableNumber_;
  me.moneyBlock = tableBet * GMSelectGame::GetkLockCurrentZone();
  // Later code decides by this id what counts as mine, so storeTable has to run before any user is
  // added or any stake is looked up.
  Params::myUserId = me.userId;
}

void GameScene::setUpTableData() {
  // A table bet of 100 gives the chips 100, 200, 500, 1000, 2000; a bet of 500 gives 500, 1000,
  // 2000, 5000, 10000.
  const std::array<int, 5> chips = casino::chipValuesForBet(tableBet_);
  logic()->setChipValues(chips.data());
  if (view_) {
    view_->setChipValues(chips.data());
    view_->setTableInfo(tableNumber_, tableBet_, currency_);
  }
  // runGame reads the host from Params::lHostId, so this method has to come before it.
  Params::lHostId = hostId_;
  logic()->setHost(hostId_);
}

void GameScene::onGMEventEnterTableNew(GMJsonMessage message) {
  if (!message.getSuccess()) {
    refusedEntry(message.readDataReceiver());
    return;
  }
  parse::Table t = parse::newTable(message.readDataReceiver());
  // A table just opened starts without a host; both ids are set before storeTable copies them into
  // the scene.
  t.hostId = -1;
  t.nextHostId = -1;
  storeTable(t);
  setUpTableData();
  const GM_ME_Data me = common()->meData;
  User user;
  user.id = me.userId;
  user.avatar = me.avatar;
  user.name = me.displayName;
  // currency_ was set by storeTable above and picks the balance this table plays with.
  user.money = currency_ ? me.money : me.moneyFree;
  addUser(user);
  runGame(true);
}

void GameScene::onGMEventDataTableGuest(GMJsonMessage message) {
  if (!message.getSuccess()) {
    engine::log("xocdia::GameScene::onGMEventDataTableGuest refused: %s", message.readDataReceiver().c_str());
    refusedEntry(message.readDataReceiver());
    return;
  }
  joinTable(parse::join(message.readDataReceiver(), false), false);
}

void GameScene::onGMEventReconnect(GMJsonMessage message) {
  if (!message.getSuccess()) {
    refusedEntry(message.readDataReceiver());
    return;
  }
  // The flag matters to the parser as well, because a rejoin body has its fields in another order
  // than a join.
  joinTable(parse::join(message.readDataReceiver(), true), true);
}

void GameScene::joinTable(const parse::Join& join, bool rejoin) {
  // The server's record already holds any return and settlement of the round before: a (re)join
  // must not apply them again.
  returnPending_ = false;
  settlementPending_ = false;
  storeTable(join.table);
  setUpTableData();
  // Within the betting time the stakes in the message are live; after it the round's bets are
  // closed, and the users are taken over without stakes.
  const bool betting = elapsed_ < betTime_;
  double sums[kDoorCount] = {};
  for (User user : join.users) {
    if (betting) {
      user.totalStake = 0;
      for (int door = 0; door < kDoorCount; ++door) {
        sums[door] += user.doorBets[door];
        user.totalStake += user.doorBets[door];
      }
      // The money sent is taken as still holding the stakes: 1000 with 200 on one door and 100 on
      // another becomes 700. Settlement later adds the 300 back.
      user.money = std::max(0.0, user.money - user.totalStake);
    } else {
      user.doorBets = {};
      user.totalStake = 0;
    }
    if (rejoin) logic()->removeUser(user.id);  // after a drop the server's record is the one to keep
    addUser(user);
  }
  if (betting) {
    int totals[kDoorCount];
    for (int door = 0; door < kDoorCount; ++door) totals[door] = wholeAmount(sums[door]);
    // Adding users does not touch the door totals, so the sums are set separately.
    logic()->updateBetMoneys(totals);
  }
  if (rejoin) timers_->stopAllActions();
  // False keeps the stakes just loaded; a new round would zero them. The first clock step is only
  // queued here, so the replay below is done before startBet runs.
  runGame(false);
  if (!betting) return;
  // After a first join none of the stakes on the table are mine, so my part shows as 0; after a
  // rejoin it is read from the record.
  for (int door = 0; door < kDoorCount; ++door)
    if (view_) view_->updateBetMoney(door, rejoin ? logic()->getUserBetMoney(Params::myUserId, door) : 0,
                                     logic()->getBetMoney(door), true);
  const bool withNotice = !rejoin;
  if (join.table.refusedSide >= 0) refuseSide(join.table.refusedSide, withNotice);
  if (join.table.soldSide >= 0) {
    // A side's number is also the number of its plain door (0 even, 1 odd), so that door's total
    // is the amount on offer.
    sellBet(join.table.soldSide, logic()->getBetMoney(join.table.soldSide), withNotice);
    if (rejoin && join.table.myBought > 0) {
      logic()->buyBet(Params::myUserId, join.table.myBought);
      if (view_) view_->setMyBuyMoney(join.table.soldSide, join.table.myBought);
    }
  }
}

std::string GameScene::shownName(double id) const {
  const User user = logic()->getUserData(id);
  return casino::tableName(user.id, user.name);
}

void GameScene::addUser(const User& user) {
  // The record comes first: the name and the money passed to the view are read back from it.
  logic()->addUser(user);
  if (view_) view_->addUser(user.id, user.avatar, shownName(user.id), logic()->getUserMoney(user.id));
}

// ---- the round clock --------------------------------------------------------------------------

void GameScene::schedule(const std::vector<std::pair<float, void (GameScene::*)()>>& steps) {
  std::vector<engine::FiniteTimeAction*> actions;
  for (const auto& [delay, step] : steps) {
    // Delays count from the step before, not from the start, since the steps form one sequence.
    // The steps {0, startBet} and {15, endBet} open the betting on the first update and close it
    // 15 seconds later.
    if (delay > 0) actions.push_back(engine::DelayTime::create(delay));
    actions.push_back(engine::CallFunc::create([this, step = step] { (this->*step)(); }));
  }
  if (!actions.empty()) timers_->runAction(engine::Sequence::createWithVector(actions));
}

void GameScene::runGame(bool newRound) {
  forceCloseAllDialog();
  logic()->setBetRates(kPayRates);
  if (view_) {
    view_->setBetRates(kPayRates);
    if (Params::lHostId != -1 && logic()->hasUser(Params::lHostId)) {
      const User host = logic()->getUserData(Params::lHostId);
      view_->setHost(host.id, host.avatar, shownName(host.id), host.money);
    } else {
      view_->setHost(-1, "", "", 0);
    }
    view_->prepareHost(nextHostId_);
    // The road starts empty and is filled when a history or a result arrives.
    view_->updateHistories({});
  }
  if (newRound) {
    logic()->startNewRound();
    if (view_) view_->startNewRound();
  }
  // An older clock still running would call the round steps a second time.
  timers_->stopAllActions();
  if (elapsed_ < betTime_) {
    // With a bet time of 20 and 5 seconds gone, betting opens at once and ends after 15. elapsed_
    // is left alone, because startBet needs it to set the timer and to see that it joins midway.
    schedule({{0, &GameScene::startBet}, {static_cast<float>(betTime_ - elapsed_), &GameScene::endBet}});
  } else {
    // With a bet time of 20, a rest of 10 and 24 seconds gone, betting opens in 6 seconds. A
    // negative result counts as no wait.
    const float untilBet = static_cast<float>(betTime_) + static_cast<float>(restTime_) - static_cast<float>(elapsed_);
    schedule({{0, &GameScene::startRound}, {std::max(0.0f, untilBet), &GameScene::startBet},
              {static_cast<float>(betTime_), &GameScene::endBet}});
    // The next betting starts from its beginning, so startBet must find 0 here.
    elapsed_ = 0;
  }
}

void GameScene::startRound() {
  phase_ = 1;
  myStake_ = false;
  // A rest shorter than the return and the settlement must not reset the round before them.
  if (returnPending_) returnStakes();
  // The return has to be first. With 700 left of 1000 after staking 300, a return of 100 and a net
  // of 200, this order gives 800 + 200 + 200 = 1200; settling first would count the returned 100
  // twice and give 1300.
  if (settlementPending_) settle();
  // A wish to leave waits until here so that my balance is settled before the scene goes.
  if (leaveAfterRound_) {
    leaveTable();
    return;
  }
  if (notEnoughMoney_) {
    showDialogServer(text("xocdia_not_enough_money_to_stay_in_room"), [this] { leaveTable(); });
    return;
  }
  const std::vector<double> pending = pendingRemovals_;
  pendingRemovals_.clear();
  // Users who left with a stake or as host go only now, since the return and the settlement needed
  // their records.
  for (double id : pending) userLeaveTable(id);
  if (view_) view_->showNotice(text("xocdia_notice_ready"));
  // This zeroes the stakes and purchases that settle adds back, and keeps mine for betting again,
  // so it must not run earlier.
  logic()->startNewRound();
  if (view_) {
    view_->startNewRound();
    view_->shuffleDice();
  }
}

void GameScene::startBet() {
  phase_ = 2;
  myStake_ = logic()->getUserData(Params::myUserId).totalStake > 0;
  // 0 means the betting starts afresh; after joining midway the host stays for the rest of that
  // round. A next host who is no longer at the table leaves the seat empty.
  if (elapsed_ == 0 && nextHostId_ != hostId_)
    changeHost(nextHostId_ > 0 && logic()->hasUser(nextHostId_) ? nextHostId_ : -1);
  returnedDoor_ = -1;
  // The limit of two registrations in handleRegisterHost counts from here.
  hostRegistrations_ = 0;
  if (view_) {
    view_->startBet();
    view_->showNotice(text("xocdia_notice_bet"));
    // The timer runs at the host's seat, or at mine when nobody is host.
    view_->runBetTimer(elapsed_, betTime_, hostId_ > 0 ? hostId_ : Params::myUserId);
  }
  // Cleared only after the timer has read it, so that later rounds start with the full betting
  // time.
  elapsed_ = 0;
}

void GameScene::endBet() {
  phase_ = 3;
  if (view_) {
    view_->endBet();
    view_->stopBetTimer();
  }
}

void GameScene::changeHost(double id) {
  // The host id is kept in three places, which have to change together. An id of -1 finds no user
  // and shows an empty name.
  hostId_ = id;
  Params::lHostId = id;
  logic()->setHost(id);
  const User host = logic()->getUserData(id);
  if (view_) view_->setHost(id, host.avatar, host.id > 0 ? shownName(id) : "", host.money);
}

// ---- end of round -----------------------------------------------------------------------------

void GameScene::onGMEventEndRound(GMJsonMessage message) {
  if (!message.getSuccess()) {
    // A failed end of round ends my stay: the table is left and the lobby shows the server's text.
    GMSendData::getInstance()->leaveTable(tableId_);
    backToLobby(message.readDataReceiver());
    return;
  }
  const parse::EndRound end = parse::endRound(message.readDataReceiver());
  nextHostId_ = end.nextHostId;
  std::map<double, std::vector<double>> results;
  for (const parse::Settle& s : end.settles) {
    if (!logic()->hasUser(s.userId)) continue;
    // The order matters: updateUserMoneyByResult reads the net at index 0, and returnStakes reads
    // the returned amount at index 1.
    results[s.userId] = {s.net, s.returned};
    // A user settled as staying is taken off the removal list, even if an earlier message had put
    // him on it.
    if (s.leaving)
      addPending(s.userId);
    else
      dropPending(s.userId);
  }
  // A recorded user the server did not settle is queued too and goes at the next startRound.
  for (double id : logic()->getAllUserIds())
    if (!results.count(id)) addPending(id);
  showResults(end.whites, end.returnedDoor, results);
  if (view_) view_->prepareHost(nextHostId_);
}

void GameScene::showResults(int whites, int returnedDoor, const std::map<double, std::vector<double>>& results) {
  // The result can arrive before the local clock has closed the betting, so it is closed here as
  // well.
  endBet();
  int places[4] = {0, 1, 2, 3};
  // Shuffles the four places by swapping each with a random one at or before it, so that the white
  // discs do not always lie in the same spots.
  for (int i = 1; i < 4; ++i) std::swap(places[i], places[lrand48() % (i + 1)]);
  std::fill(std::begin(discs_), std::end(discs_), true);
  const int code = getBetId(whites);
  // Anything outside 0-4 shows as four white discs, as its code says.
  const int whiteDiscs = whites >= 0 && whites <= 4 ? whites : 4;
  // A place starts as red (true) and the first shuffled ones turn white: with 1 white, one entry
  // is false and three stay true.
  for (int i = 0; i < whiteDiscs; ++i) discs_[places[i]] = false;
  // A door out of range becomes -1, which returnStakes takes as nothing to return.
  returnedDoor_ = validDoor(returnedDoor) ? returnedDoor : -1;
  results_ = results;
  logic()->addResult(code);
  if (view_) {
    view_->showResult(discs_, results_);
    view_->stopBetTimer();
  }
  timers_->stopAllActions();
  // Both flags are raised before the steps are queued, and whichever caller comes first does the
  // work: the sequence below or startRound.
  returnPending_ = true;
  settlementPending_ = true;
  // Runs beside the round clock: stakes come back after 1 second and the settlement follows at 5.
  auto* money = engine::Sequence::create(
      engine::DelayTime::create(1), engine::CallFunc::create([this] { returnStakes(); }),
      engine::DelayTime::create(4), engine::CallFunc::create([this] { settle(); }));
  timers_->runAction(money);
  // With a rest of 10, startRound comes at 7 seconds and startBet at 10. With a rest of 5,
  // startRound comes at 2, before the settlement at 5, and therefore settles by itself.
  schedule({{static_cast<float>(std::max(0, restTime_ - 3)), &GameScene::startRound},
            {3, &GameScene::startBet},
            {static_cast<float>(betTime_), &GameScene::endBet}});
}

void GameScene::returnStakes() {
  if (!returnPending_) return;
  // Lowered before any work, so the timer and startRound cannot return the same stakes twice.
  returnPending_ = false;
  if (returnedDoor_ < 0) return;
  bool any = false;
  for (const auto& [id, figures] : results_) {
    const double returned = figures.size() > 1 ? figures[1] : 0;
    logic()->returnBet(id, returnedDoor_, returned);
    any = any || returned > 0;
  }
  // Drawn after the loop, when all returns are booked, so the door total shown is the final one.
  if (any) showReturnBet();
}

void GameScene::showReturnBet() {
  if (!view_ || returnedDoor_ < 0) return;
  for (const auto& [id, figures] : results_) {
    const double returned = figures.size() > 1 ? figures[1] : 0;
    // Users with nothing returned get no animation and keep the money shown.
    if (returned <= 0 || !logic()->hasUser(id)) continue;
    view_->cancelBet(id, returned, returnedDoor_, 0);
    view_->updateUserMoney(id, logic()->getUserMoney(id));
  }
  view_->updateBetMoney(returnedDoor_, logic()->getUserBetMoney(Params::myUserId, returnedDoor_),
                        logic()->getBetMoney(returnedDoor_), false);
  GMAudio::getInstance()->xocdia_chipFly();
}

void GameScene::settle() {
  if (!settlementPending_) return;
  // updateUserMoneyByResult must run once per round, because it adds the stakes back each time;
  // this flag ensures it.
  settlementPending_ = false;
  logic()->updateUserMoneyByResult(0, results_);
  showAllMoney();
  const double mine = logic()->getUserMoney(Params::myUserId);
  setMyBalance(mine);
  // With a smallest chip of 100 and 80 left this becomes true, and the next startRound shows the
  // notice and leaves the table.
  notEnoughMoney_ = logic()->getChipValue(0) > mine;
}

void GameScene::showAllMoney() {
  if (!view_) return;
  for (const auto& [id, money] : logic()->getAllUserMoneys()) view_->updateUserMoney(id, money);
}

void GameScene::setMyBalance(double money) {
  // Keeps the player's own data, which outlives this scene, in step with the table for the
  // currency played here.
  if (currency_)
    common()->meData.money = money;
  else
    common()->meData.moneyFree = money;
}

// ---- bets -------------------------------------------------------------------------------------

bool GameScene::canBet(int door, double amount) {
  return showRefusal(checkBet(logic()->getUserData(Params::myUserId), door, amount, tableBet_), door);
}

bool GameScene::showRefusal(BetCheck check, int door) {
  return casino::betGoes(check, doorLimit(door, tableBet_), [this](const std::string& notice) {
    if (view_) view_->showSmallNotice(notice);
  });
}

void GameScene::sendBet(int door, double amount) {
  // Nothing is booked here: the server's message under the same command reaches onGMEventUserBet,
  // which moves the money.
  GMJsonMessage m(cmdXocDiaBet);
  m.writeBool(currency_);
  m.writeDouble(amount);
  m.writeInt(door);
  m.writeDouble(Params::myUserId);
  m.writeDouble(tableId_);
  send(m);
}

void GameScene::handleBet(int door, int amount) {
  if (!canBet(door, amount)) return;
  // Set on sending, not on the answer, so that handleBackToLobby already treats me as staked while
  // the bet is under way.
  myStake_ = true;
  sendBet(door, amount);
}

void GameScene::betAgain(double factor) {
  const User me = logic()->getUserData(Params::myUserId);
  const casino::BetAgainPlan plan = betAgainPlan(me, logic()->getLastMyBets(), factor, tableBet_, hostId_ >= 0);
  for (const auto& [door, check] : plan.refused) showRefusal(check, door);
  for (const auto& [door, amount] : plan.bets) {
    // Set inside the loop, so a plan without any bet to send leaves me free to go.
    myStake_ = true;
    sendBet(door, amount);
  }
}

void GameScene::handleBetAgain() { betAgain(1); }

void GameScene::handleBetAgainX2() { betAgain(2); }

void GameScene::handleDoubleBet() {
  const User me = logic()->getUserData(Params::myUserId);
  // Stays -1 unless a single door is the reason; the notice is then the general one about money.
  int failed = -1;
  const BetCheck check = checkDouble(me, tableBet_, &failed);
  if (check != BetCheck::Ok) {
    // Called for its notice alone, so the result is not used.
    if (failed >= 0)
      canBet(failed, me.doorBets[failed]);  // shows that door's notice
    else
      notice("xocdia_not_enough_money_to_bet");
    return;
  }
  myStake_ = true;
  // Doubling travels under the cancel command with kind 1, and onGMEventCancelBet tells the two
  // apart by that number.
  GMJsonMessage m(cmdCancelBet);
  m.writeDouble(tableId_);
  m.writeInt(1);
  send(m);
}

void GameScene::handleCancelBet() {
  GMJsonMessage m(cmdCancelBet);
  m.writeDouble(tableId_);
  // Kind 0 asks to cancel. myStake_ stays set until the server confirms, since the stake counts
  // until then.
  m.writeInt(0);
  send(m);
}

void GameScene::bet(int door, double amount, double userId) {
  // The parser turns a bad door into -1, which stops here together with amounts that are zero,
  // negative, infinite or no number.
  if (!casino::isStake(amount) || !logic()->hasUser(userId) || !validDoor(door)) return;
  logic()->bet(door, amount, userId);
  if (userId == Params::myUserId) setMyBalance(logic()->getUserMoney(userId));
  if (!view_) return;
  view_->bet(door, amount, userId);
  view_->updateUserMoney(userId, logic()->getUserMoney(userId));
  // The door shows my stake next to the total, so my part is read again even when another player
  // has bet.
  view_->updateBetMoney(door, logic()->getUserBetMoney(Params::myUserId, door), logic()->getBetMoney(door), false);
}

void GameScene::onGMEventUserBet(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Bet b = parse::bet(message.readDataReceiver());
  bet(b.door, b.amount, b.userId);
}

void GameScene::onGMEventUpdatePot(GMJsonMessage message) {
  refused(message);
}

void GameScene::onGMEventCancelBet(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Cancel c = parse::cancel(message.readDataReceiver());
  if (!logic()->hasUser(c.userId)) return;
  const User user = logic()->getUserData(c.userId);
  // Copied before the record is changed: cancelBet zeroes the stakes, but the view still needs
  // them to send the chips back.
  const std::array<double, kDoorCount> bets = user.doorBets;
  if (c.kind == 0) {
    // With 700 left and 300 staked, the new balance is 1000. Purchases are not part of the stake
    // and are not given back.
    logic()->cancelBet(c.userId, user.money + user.totalStake);
    // Only my own cancel takes my stake away.
    if (c.userId == Params::myUserId) {
      myStake_ = false;
      setMyBalance(logic()->getUserMoney(c.userId));
    }
    if (!view_) return;
    view_->updateUserMoney(c.userId, logic()->getUserMoney(c.userId));
    for (int door = 0; door < kDoorCount; ++door)
      view_->updateBetMoney(door, logic()->getUserBetMoney(Params::myUserId, door), logic()->getBetMoney(door), true);
    view_->cancelBet(c.userId, bets.data());
  } else if (c.kind == 1) {
    // Places each stake a second time: 100 and 50 become 200 and 100. Doors without a stake are
    // dropped by bet.
    for (int door = 0; door < kDoorCount; ++door) bet(door, bets[door], c.userId);
  }
}

// ---- host actions -----------------------------------------------------------------------------

void GameScene::handleRegisterHost() {
  // Counts the registrations the server has confirmed for me since the betting started, not the
  // taps.
  if (hostRegistrations_ >= 2) {
    notice("xocdia_no_more_action");
    return;
  }
  GMJsonMessage m(cmdXocDiaRegisterHost);
  m.writeDouble(common()->meData.userId);
  m.writeInt(1);
  m.writeDouble(tableId_);
  send(m);
}

void GameScene::handleResignHost() {
  GMJsonMessage m(cmdXocDiaRegisterHost);
  m.writeDouble(common()->meData.userId);
  m.writeInt(0);
  m.writeDouble(tableId_);
  send(m);
}

void GameScene::handleRefuseBet(int side) {
  GMJsonMessage m(cmdXocDiaRefuseBet);
  m.writeDouble(tableId_);
  m.writeInt(side);
  send(m);
}

void GameScene::handleSellBet(int side) {
  GMJsonMessage m(cmdXocDiaSellBet);
  m.writeDouble(tableId_);
  m.writeInt(side);
  send(m);
}

void GameScene::handleBuyBet(double amount) {
  // A purchase keeps me at the table like a bet, so leaving then waits for the end of the round.
  myStake_ = true;
  GMJsonMessage m(cmdXocDiaBuyBet);
  m.writeDouble(tableId_);
  m.writeInt(wholeAmount(amount));
  send(m);
}

void GameScene::onGMEventRegisterHost(GMJsonMessage message) {
  if (refused(message)) return;
  // Names only the next host; the seat itself changes in startBet.
  nextHostId_ = GMJsonMessageData(message.readDataReceiver()).readDouble();
  if (view_) view_->prepareHost(nextHostId_);
  if (nextHostId_ > 0 && logic()->hasUser(nextHostId_)) {
    if (view_) view_->showSmallNotice(shownName(nextHostId_) + " " + text("xocdia_register_host"));
    // Counted when the server names me, which is what the limit in handleRegisterHost rests on.
    if (nextHostId_ == Params::myUserId) ++hostRegistrations_;
  } else if (prevNextHostId_ > 0 && logic()->hasUser(prevNextHostId_)) {
    if (view_) view_->showSmallNotice(shownName(prevNextHostId_) + " " + text("xocdia_resign_host"));
  }
  // Updated last, because a resignation carries no name: after user 7 registers and -1 arrives,
  // the notice takes 7 from here.
  prevNextHostId_ = nextHostId_;
}

void GameScene::onGMEventRefuseBet(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Refusal r = parse::refusal(message.readDataReceiver());
  refuseBet(r.doors, r.stakes, true);
}

void GameScene::refuseSide(int side, bool withNotice) {
  const std::array<int, 3> doors = doorsOfSide(side);
  std::array<std::map<double, double>, 3> stakes;
  // Read for all three doors before refuseBet clears them, since the view needs the amounts for
  // the chips going back.
  for (int i = 0; i < 3; ++i) stakes[i] = logic()->getMoneyInBet(doors[i]);
  refuseBet(doors, stakes, withNotice);
}

void GameScene::refuseBet(const std::array<int, 3>& doors, const std::array<std::map<double, double>, 3>& stakes,
                          bool withNotice) {
  // A second pass would overwrite my remembered refused bets with 0. The test looks at my own
  // stakes, so it stops a repeat once one of mine was refused.
  if (logic()->hasRefusedBet()) return;
  for (int i = 0; i < 3; ++i) {
    if (!validDoor(doors[i])) continue;
    logic()->refuseBet(doors[i]);
    if (view_) view_->refuseBetAndReturnMoney(doors[i], stakes[i], withNotice);
  }
  showAllMoney();
  if (withNotice) notice("xocdia_host_refuse");
}

void GameScene::onGMEventSellBet(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Sale s = parse::sale(message.readDataReceiver());
  if (s.side >= 0) sellBet(s.side, s.amount, true);
}

void GameScene::sellBet(int side, double amount, bool withNotice) {
  const double mine = logic()->getUserMoney(Params::myUserId);
  if (logic()->getBoughtBet() >= 0 || mine == 0) return;
  logic()->sellBet(side);
  if (view_) view_->showBuyBet(side, std::min(amount, mine));
  if (withNotice) notice("xocdia_host_sell");
}

void GameScene::onGMEventBuyBet(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Purchase p = parse::purchase(message.readDataReceiver());
  buyBet(p.amount, p.userId);
}

void GameScene::buyBet(double amount, double userId) {
  if (!logic()->hasUser(userId)) return;
  // An amount of 0 or less means that nothing was bought, which concerns only the buyer.
  if (amount <= 0) {
    if (userId == Params::myUserId) notice("xocdia_buy_no_bet");
    return;
  }
  logic()->buyBet(userId, amount);
  if (!view_) return;
  if (userId == Params::myUserId) {
    setMyBalance(logic()->getUserMoney(userId));
    // -1 means that no sale was shown to me, so there is no door to mark.
    const int sold = static_cast<int>(logic()->getBoughtBet());
    if (sold >= 0) view_->setMyBuyMoney(sold, logic()->getBoughtMoney(userId));
  }
  view_->updateUserMoney(userId, logic()->getUserMoney(userId));
  view_->showSmallNotice(shownName(userId) + " " + text("xocdia_buy_bet") + " " + GMCommon::addDot(amount));
}

// ---- users coming and going -------------------------------------------------------------------

void GameScene::addPending(double id) {
  // The same user can be reported by a leave message and again at the end of the round, so he is
  // listed once.
  if (std::find(pendingRemovals_.begin(), pendingRemovals_.end(), id) == pendingRemovals_.end())
    pendingRemovals_.push_back(id);
}

void GameScene::dropPending(double id) { std::erase(pendingRemovals_, id); }

void GameScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (refused(message)) return;
  const User user = parse::sitDown(message.readDataReceiver());
  if (user.id <= 0) return;
  // A user who left with a stake and comes back before the round ends keeps his record, stakes
  // included.
  dropPending(user.id);
  if (!logic()->hasUser(user.id)) addUser(user);
}

void GameScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (refused(message)) return;
  const parse::Leave l = parse::leave(message.readDataReceiver());
  if (l.userId == Params::myUserId) {
    leaveTable();
    return;
  }
  // The leaving user may have been the next host, so the server sends the current one along.
  nextHostId_ = l.nextHostId;
  if (!logic()->hasUser(l.userId)) return;
  // Settlement needs the record of a user with a stake, and the host's seat has to last the round;
  // both go at the next startRound.
  if (logic()->getUserData(l.userId).totalStake > 0 || l.userId == hostId_)
    addPending(l.userId);
  else
    userLeaveTable(l.userId);
}

void GameScene::userLeaveTable(double id) {
  logic()->removeUser(id);
  if (!view_) return;
  view_->removeUser(id);
  view_->prepareHost(nextHostId_);
  // The freed seat goes to a user who had found none.
  const double waiting = view_->getUserNoSlot();
  if (waiting > 0 && logic()->hasUser(waiting)) {
    const User user = logic()->getUserData(waiting);
    view_->moveUserSlot(user.id, user.avatar, shownName(user.id), user.money);
  }
}

// ---- leaving ----------------------------------------------------------------------------------

void GameScene::backToLobby(const std::string& toast) { casino::backToLobby(*this, toast); }

void GameScene::refusedEntry(const std::string& body) {
  showDialogServer(body, [this] {
    // On a refused first entry storeTable has not run, so the table id comes from the player's
    // data, not from tableId_.
    GMSendData::getInstance()->leaveTable(common()->meData.tableId);
    backToLobby("");
  });
}

void GameScene::leaveTable() {
  // Stopped first, so no round step runs while the scene is being replaced.
  timers_->stopAllActions();
  GMSendData::getInstance()->leaveTable(tableId_);
  backToLobby("");
}

void GameScene::handleBackToLobby() {
  const bool host = hostId_ > 0 && hostId_ == Params::myUserId;
  if (phase_ == 1 || (!myStake_ && !host && logic()->getNumOfSpamJoin() < 3)) {
    leaveTable();
    return;
  }
  // A second tap takes the wish back; startRound acts on whatever stands when the round is over.
  leaveAfterRound_ = !leaveAfterRound_;
  notice(leaveAfterRound_ ? "register_leave_table" : "cancel_leave_table");
}

// ---- chat, dialogs, history -------------------------------------------------------------------

bool GameScene::refused(const GMJsonMessage& message) {
  if (message.getSuccess()) return false;
  // On failure the body is the server's text for the player, so callers must not parse it.
  if (view_) view_->showSmallNotice(message.readDataReceiver());
  return true;
}

void GameScene::notice(const std::string& key) {
  if (view_ && !key.empty()) view_->showSmallNotice(text(key));
}

void GameScene::handleOpenChatPopup() {
  chat_ = casino::openTableChat(*this, chat_, tableId_, [this](const std::string& line) {
    if (view_) view_->showChatMessage(Params::myUserId, line);
  });
}

void GameScene::handleOpenSetting() { onSetting(); }

void GameScene::handleInvite() {
  // Closed again by onGMEventListUserFree, whether the answer is a list or a refusal.
  showDialogWaiting();
  GMSendData::getInstance()->listUserFree();
}

void GameScene::handleUserInfo(double userId) {
  showDialogWaiting();
  GMSendData::getInstance()->getplayerInfo(userId);
}

void GameScene::handleRequestListPlayer() {
  GMSendData::getInstance()->requestXocDiaListPlayer(Params::myUserId, tableId_);
}

void GameScene::onGMEventChat(GMJsonMessage message) {
  if (refused(message)) return;
  GMJsonMessageData d(message.readDataReceiver());
  const std::string line = d.readUTF();
  // Skipped, but it has to be read because the sender's id follows it.
  d.readUTF();
  const double sender = d.readDouble();
  if (view_) view_->showChatMessage(sender, line);
}

void GameScene::onGMEventListUserFree(GMJsonMessage message) {
  // Done before the refusal check, or the waiting dialog would stay open after a failure.
  forceCloseAllDialog();
  if (refused(message)) return;
  const std::vector<GMUserFreeData> players = GMBaseGameScene::parseListUserFree(message.readDataReceiver());
  if (players.empty()) {
    notice("list_free_user_null");
    return;
  }
  casino::showInviteDialog(*this, players, tableId_);
}

void GameScene::onGMEventGetPlayerInfo(GMJsonMessage message) {
  forceCloseAllDialog();
  if (!message.getSuccess()) return;
  GMUserInfoData info = GMBaseGameScene::parseUserInfo(message.readDataReceiver(), Params::myUserId);
  // The table's own figure replaces the one received and goes into both currencies, so the popup
  // agrees with the seat.
  info.money = logic()->getUserMoney(info.userId);
  info.moneyFree = info.money;
  casino::showPlayerInfo(*this, info, tableId_, view_ ? view_->getAvartarSprite(info.userId) : nullptr);
}

void GameScene::onGMEventListPlayer(GMJsonMessage message) {
  GMListPlayer* list = GMListPlayer::create(this);
  if (!list) return;
  addChild(list, kZoderShadowExtend + 1);
  list->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  // A failed answer still opens the list, without entries.
  if (message.getSuccess() && list->getRankLayer())
    list->getRankLayer()->setRankData(parse::listPlayers(message.readDataReceiver()));
  list->show();
}

void GameScene::onGMEventRequestHistory(GMJsonMessage message) {
  if (refused(message)) return;
  casino::sendHistory(tableId_, logic()->getHistories());
}

void GameScene::onGMEventTransHistory(GMJsonMessage message) {
  if (refused(message)) return;
  logic()->addHistory(parse::history(message.readDataReceiver()));
  // Read back from the record, which may have added a result of my own and dropped old columns.
  if (view_) view_->updateHistories(logic()->getHistories());
}

void GameScene::onGMEventUpdateMyMoney(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData d(message.readDataReceiver());
  const double main = d.readDouble();
  const double xu = d.readDouble();
  // Both balances are read in their order, and only the one this table plays with is booked.
  logic()->setUserMoneyUpdated(Params::myUserId, currency_ ? main : xu);
  if (view_) view_->updateUserMoney(Params::myUserId, logic()->getUserMoney(Params::myUserId));
}

void GameScene::onGMEventUserAcceptInvite(GMJsonMessage message) {
  if (message.getSuccess()) return;
  showDialogServer(message.readDataReceiver(), [this] { backToLobby(""); });
}

void GameScene::onQuickPlayResponse(GMJsonMessage message) {
  // Success needs no step here; a failure leads to the lobby through the dialog's callback.
  if (message.getSuccess()) return;
  showDialogServer(message.readDataReceiver(), [this] { backToLobby(""); });
}

}  // namespace xocdia
