#pragma once

// A card table for the tests of the framework: four seats over the base table scene, the local
// player's seat first once seated. It reads a small table state of its own, in the manner of the
// real tables, so tests drive it by server messages:
//   "1105": Double table id, Double owner id, Bool playing, Int table number, Double bet, then
//           users split at SEPERATOR_ARRAY, each Double id, UTF name, Double money, Bool ready,
//           Bool waiting (not in the hand).
//   "1110": Double id, Bool ready.

#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "net/GMJsonMessageData.h"
#include "table/GMBaseGameScene.h"
#include "table/GMBaseUser.h"
#include "table/GMDialogSetting.h"

class TestTableScene : public GMBaseGameScene {
 public:
  ENGINE_CREATE_FUNC(TestTableScene)

  static constexpr int kSeats = 4;
  static inline const engine::Vec2 kSeatPlaces[kSeats] = {{640, 150}, {1130, 430}, {640, 600}, {150, 430}};

  bool init() override {
    if (!GMBaseGameScene::init()) return false;
    ownerId_ = -1;
    leaveState_ = -1;
    for (int i = 0; i < kSeats; ++i) {
      GMBaseUser* seat = GMBaseUser::create();
      if (!seat) return false;
      seat->setPosition(kSeatPlaces[i]);
      seat->setIndex(i);
      seat->setCallBackOnSitdown([this] { cbMySitDown(); });
      seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
      seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
      addChild(seat, 10);
      seats.push_back(seat);
    }
    return true;
  }

  void onEnter() override {
    setEnableReadyButton(true);
    GMBaseGameScene::onEnter();
    addGMEventUpdateDisPlayMoney();
  }

  void registerGMEvent() override {
    GMBaseGameScene::registerGMEvent();
    addGMEvent("1105", [this](GMJsonMessage m) { onTableState(m); });
    addGMEvent("1110", [this](GMJsonMessage m) { onReady(m); });
  }

  GMBaseUser* GetmUserMe() override { return meSeated_ ? seats[0] : nullptr; }
  void onGameSetting() override {
    ++settingsOpened;
    if (GMDialogSetting* dialog = GMDialogSetting::create(this)) {
      addChild(dialog, kZoderShadowExtend + 1);
      dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
      dialog->show();
    }
  }

  GMBaseUser* seatOf(double userId) {
    for (GMBaseUser* seat : seats)
      if (seat->isOccupied() && seat->getGMUserData().userId == userId) return seat;
    return nullptr;
  }

  void setPlaying(bool playing) { isPlaying_ = playing; }
  void setLeaveState(int state) { leaveState_ = state; }
  int getLeaveState() const { return leaveState_; }

  std::vector<GMBaseUser*> seats;
  int settingsOpened = 0;

 private:
  void onTableState(GMJsonMessage message) {
    forceCloseAllDialog();
    const std::vector<std::string> parts = GMJsonMessageData::split(message.readDataReceiver(), SEPERATOR_ARRAY[0]);
    GMJsonMessageData head(parts[0]);
    tableId_ = head.readDouble();
    ownerId_ = head.readDouble();
    isPlaying_ = false;  // the ready button is set up between hands
    const bool playing = head.readBool();
    tableNumber_ = head.readInt();
    bet_ = head.readDouble();
    std::vector<GMUserData> users;
    for (size_t i = 1; i < parts.size(); ++i) {
      GMJsonMessageData fields(parts[i]);
      GMUserData user;
      user.userId = fields.readDouble();
      user.userName = fields.readUTF();
      user.money = fields.readDouble();
      user.isReady = fields.readBool();
      user.isWaiting = fields.readBool();
      user.isOwner = user.userId == ownerId_;
      users.push_back(user);
    }
    // The local player first, the others in the server's order.
    const double me = GMCommon::getInstance()->meData.userId;
    std::stable_partition(users.begin(), users.end(), [me](const GMUserData& u) { return u.userId == me; });
    meSeated_ = !users.empty() && users[0].userId == me;
    for (int i = 0; i < kSeats; ++i) {
      GMBaseUser* seat = seats[i];
      seat->reset();
      if (static_cast<size_t>(i) < users.size()) {
        seat->onUserSitdownSuccess(users[i]);
        seat->refreshStatus();
      } else if (meSeated_) {
        seat->displayInvite();
      } else {
        seat->setDisplaySisdown();
      }
    }
    disPlayTable(tableNumber_, bet_, GMCommon::getInstance()->meData.isRealMoney);
    if (meSeated_ && !playing) showBtnReady(me != ownerId_ && !seats[0]->getGMUserData().isReady, false);
    isPlaying_ = playing;
  }

  void onReady(GMJsonMessage message) {
    GMJsonMessageData fields(message.readDataReceiver());
    const double id = fields.readDouble();
    const bool ready = fields.readBool();
    if (GMBaseUser* seat = seatOf(id)) {
      seat->getGMUserData().isReady = ready;
      seat->refreshStatus();
    }
    if (meSeated_ && GMCommon::getInstance()->meData.userId == ownerId_ && ready) showBtnReady(true, true);
  }

  bool meSeated_ = false;
};
