#pragma once

// The base of the card-table scenes: the table header (game, table number, bet, currency), the
// settings, back and chat buttons and the ready/start button, the chat popup, inviting free
// players, the player profile, the replies every card table shares, the spectators, and the way
// back to the table lobby when the player leaves, is kicked or runs out of money. A table scene
// creates its seats (the local player's first once seated) and returns its own in GetmUserMe.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "net/GMUserData.h"
#include "net/GMUserInfoData.h"
#include "table/GMSeatRoster.h"
#include "table/GMTableRecords.h"
#include "table/GMUserFreeData.h"
#include "ui/GMBaseScene.h"

namespace engine {
class Label;
}
namespace engine::ui {
class ImageView;
}
class GMBaseChat;
class GMBaseUser;
class GMButtonFrame;
class GMButtonFrameWithLabel;

class GMBaseGameScene : public GMBaseScene {
 public:
  bool init() override;
  void onEnter() override;
  void registerGMEvent() override;
  void onBackButtonKey() override;
  // An invitation that arrives at a card table is ignored.
  void onGMEventInviteMe(GMJsonMessage) override {}

  virtual void onGameSetting() {}
  virtual void onShowChatPopup();
  // The local player's seat; a table on the roster has it there.
  virtual GMBaseUser* GetmUserMe() { return roster_.me(); }
  virtual bool getEnableReadyButton() const { return enableReadyButton_; }
  virtual void setEnableReadyButton(bool enable) { enableReadyButton_ = enable; }
  virtual bool getMeNotEnoughMoney() const { return meNotEnoughMoney_; }
  virtual void setMeNotEnoughMoney(bool notEnough) { meNotEnoughMoney_ = notEnough; }
  virtual GMBaseUser* getCurrUserWaitingInfo() const { return currUserWaitingInfo_; }
  virtual void setCurrUserWaitingInfo(GMBaseUser* seat) { currUserWaitingInfo_ = seat; }

  void addGMEventUpdateDisPlayMoney();
  void disPlayTable(int tableNumber, double bet, bool mainCurrency);
  void showBtnReady(bool show, bool owner);
  void callbackBtnReady();
  void cbMySitDown();
  void cbInvite(GMBaseUser* seat);
  void cbInFo(GMBaseUser* seat);
  void OwerKickedMe();
  void cbMeNotEnoughMoney();
  void removeUserObServer(double userId);

  // ---- the replies, read apart from any scene ----------------------------------------------
  // "1212": items split at SEPERATOR_ARRAY, each Double id, UTF name, Double money; players
  // whose name has 5 bytes or fewer are left out.
  static std::vector<GMUserFreeData> parseListUserFree(const std::string& body);
  // "121001": the profile in its reading order; the private texts of anyone but `meId` emptied.
  static GMUserInfoData parseUserInfo(const std::string& body, double meId);

  // ---- state the table scenes share ---------------------------------------------------------
  double getOwnerId() const { return ownerId_; }
  double getTableId() const { return tableId_; }
  bool isPlaying() const { return isPlaying_; }
  double getSettingBet() const { return settingBet_; }
  std::vector<GMUserData>& getObservers() { return observers_; }
  GMBaseChat* getChatPopup() const { return chat_; }
  GMButtonFrameWithLabel* getReadyButton() const { return readyButton_; }
  engine::Label* getTableNameLabel() const { return tableNameLabel_; }
  engine::Label* getBetLabel() const { return betLabel_; }
  engine::ui::ImageView* getCurrencyIcon() const { return currencyIcon_; }

  static constexpr const char* kReadyStart = "ready_start";
  static constexpr const char* kReadyOk = "ready_ok";

 protected:
  GMBaseGameScene() = default;

  // Back to the table lobby of the signed-in game, telling the server; `toastKey` (may be empty)
  // is shown on the lobby when it enters.
  void backToLobby(const std::string& toastKey);

  // Seat lookups over a scene's own seat list (its seat type derives from GMBaseUser).
  template <class Seat>
  static Seat* findSeatById(const std::vector<Seat*>& seats, double userId) {
    for (Seat* seat : seats)
      if (seat->getGMUserData().userId == userId) return seat;
    return nullptr;
  }
  template <class Seat>
  static Seat* findSeatByPlace(const std::vector<Seat*>& seats, int place) {
    for (Seat* seat : seats)
      if (seat->getIndex() == place) return seat;
    return nullptr;
  }
  // How many seats hold a player for whom `test(user data)` holds.
  template <class Seat, class Test>
  static int countSeats(const std::vector<Seat*>& seats, Test test) {
    return static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [&](Seat* seat) { return test(seat->getGMUserData()); }));
  }
  static bool isSeated(const GMUserData& user) { return user.userId > 0; }

  // A chat line (body: UTF text, UTF name, Double sender id) shown as a bubble over the sender's
  // seat; a line from no one seated is dropped.
  template <class Seat>
  void showChatOverSeat(const std::string& body, const std::vector<Seat*>& seats) {
    const GMChatLine line = readChatLine(body);
    if (line.userId <= 0) return;
    if (Seat* seat = findSeatById(seats, line.userId)) showChatBubble(seat, line.text);
  }

  // The scene's handlers, one per command constant, in the order given.
  template <class Scene>
  void addGMEvents(std::initializer_list<std::pair<const char*, void (Scene::*)(GMJsonMessage)>> handlers) {
    auto* scene = static_cast<Scene*>(this);
    for (const auto& entry : handlers) {
      auto handler = entry.second;
      addGMEvent(entry.first, [scene, handler](GMJsonMessage m) { (scene->*handler)(m); });
    }
  }

  // ---- the seat flow of the tables on the roster ------------------------------------------
  // The shared callbacks of a new seat: sit down, stand up, invite and profile.
  void wireSeat(GMBaseUser* seat);
  // "1100": the table's number, id, bet and size kept.
  void keepOpenedTable(const GMEnterTable& table);
  // I opened the table: I sit on the first free seat as its owner, ready, with `money`.
  GMBaseUser* seatMeAsOwner(double money);
  // My own seat was set up: the dialogs close and the empty seats offer invitations.
  void cbMySitDownSuccess();
  // "1103" for the local player: a leave at the end of the hand registered or cancelled is told,
  // my own leave goes to the lobby (onMeLeftTable); another user goes (userGone) and true is
  // told who. `keepCards`: a seat that stands up keeps the cards of the hand shown.
  // Who went: nobody (the notice was for me), a spectator or a seated user.
  enum class Gone { Nobody, Spectator, Seat };
  Gone onLeaveNotice(const GMLeaveNotice& notice, bool keepCards);
  // "1116": I go to the lobby (Nobody), or another user goes (userGone).
  Gone onForcedOut(const GMForcedOut& out);
  // A user who left or was put out: his seat stands up or the spectator goes, then the owner
  // changes.
  Gone userGone(double userId, bool keepCards, double newOwner);
  virtual void onMeLeftTable();
  // The owner becomes `id` (nothing for an id of 0 or below: false); the seats' marks follow
  // when `marksNow`.
  bool changeOwner(double id, bool marksNow);
  virtual void switchOwnerTable(double id) { changeOwner(id, !isPlaying_); }
  // The owner (me) gets the start button once someone is ready, and with auto ready starts as
  // soon as every other seated user is.
  void ownerStartsWhenAllReady(bool autoReady);
  // A seat reports it was cleared: with me seated it offers invitations (my own seat: the table
  // is left), without me it offers to sit down; alone at the table I become the owner.
  virtual void cbUserStandup(GMBaseUser* seat);
  // The game's action buttons go (I am alone, or the owner).
  virtual void hideTableButtons() {}

  // The felt behind everything (z -10) with the game's name on its centre plate.
  void addTableBackground();
  // A table button of `frame` (sheet `sheet`), hidden and parked below the screen, not added:
  // a caption (may be empty) centred on it; a press grows it a little and `action` runs on
  // release. Below opacity 200 it takes no touches: that is how a table disables it.
  static GMButtonFrame* makeTableButton(const std::string& sheet, const std::string& frame, const std::string& caption,
                                        std::function<void()> action);
  void showChatBubble(GMBaseUser* seat, const std::string& text);

  double ownerId_ = -1;
  GMBaseChat* chat_ = nullptr;
  int tableNumber_ = 0;
  int tableWord1_ = 0;
  int tableWord2_ = 0;
  int tableWord3_ = 0;
  double tableId_ = 0;
  int maxUsers_ = 0;
  std::string tableText_;
  bool isPlaying_ = false;
  double bet_ = 100;
  // The table's settings stake: written only by a successful table-settings reply ("1242") and
  // sent back by the settings requests.
  double settingBet_ = 0;
  bool ruleFlag1_ = false;
  bool ruleFlag2_ = false;
  bool ruleFlag3_ = false;
  int tableWord4_ = 0;
  bool optionFlag_ = true;
  bool showCardsCount_ = false;
  int limit_ = 9999;
  int count_ = 1;
  GMButtonFrameWithLabel* readyButton_ = nullptr;
  int leaveState_ = -1;
  bool enableReadyButton_ = false;
  bool meNotEnoughMoney_ = false;
  GMBaseUser* currUserWaitingInfo_ = nullptr;
  // Who sits where; the spectators queued for a seat are its own.
  GMSeatRoster roster_;
  std::vector<GMUserData>& observers_ = roster_.spectators();
  engine::Label* tableNameLabel_ = nullptr;
  engine::Label* betLabel_ = nullptr;
  engine::ui::ImageView* currencyIcon_ = nullptr;

 private:
  void onGMEventListUserFree(GMJsonMessage message);
  void onReceiverUserInfo(GMJsonMessage message);
  void onRefusedToLobby(GMJsonMessage message);
  void onGMEventUpdateMyMoney(GMJsonMessage message);
  void showUserInfo(const GMUserInfoData& info);
  void buildButtons();

  std::vector<engine::Node*> fixedButtons_;
};
