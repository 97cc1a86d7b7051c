#pragma once

// The Bau Cua window: six rooms (three tiers in each of two currencies), chips staked on six
// doors, confirm, clear, repeat and double, the countdown of the round, the shaken dice with the
// winning doors and the badge, the won money and the dice of the last twenty rounds. The
// decisions are BaucuaRules'; this class shows them and keeps time with actions on its nodes.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mini/BaseMiniGame.h"
#include "mini/BaucuaRules.h"
#include "mini/MiniListPages.h"
#include "mini/MiniListPopup.h"
#include "engine/ui/Widget.h"
#include "net/GMJsonMessage.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class ScrollView;
}
}  // namespace engine
class GMButtonFrame;
class GMButtonFrameWithLabel;

// One row of the session popup.
using InfoUser1 = InfoPlayerBaucua;

class Baucua : public BaseMiniGame {
 public:
  static constexpr char kSheet[] = "baucua.plist";
  static constexpr char kAnimationSheet[] = "baucua_animations.plist";
  static constexpr char kGame[] = "BAU_CUA";
  static constexpr char kKeyRoomXeng[] = "RoomID_xeng";
  static constexpr char kKeyRoomXu[] = "RoomID_xu";
  static constexpr int kTagTabs = 101;  // 101, 102, 103
  static constexpr int kTagCountdown = 51;

  static Baucua* make();

  void registerGMEvent(GMBaseScene* scene) override;
  void removeAllGMEvent(GMBaseScene* scene) override;
  void Close() override;
  void subscribeRequest() override;
  void loadFinish() override;
  void initLoadingPlist() override;

  // Builds the screen (loadFinish's first step).
  void initBaucua();

  // Handlers.
  void ResponseBauCuaInfo(GMJsonMessage message);
  void ResponseUpdateBauCua(GMJsonMessage message);
  void response_update_bau_cua(int seconds, bool open, const BaucuaRules::Six& totals);
  void ResponseResultBauCua(GMJsonMessage message);
  void ResponseBetBauCua(GMJsonMessage message);
  // An answered bet: a status above 0 is accepted.
  void response_bet_bau_cua(int status, const std::string& text, const std::string& message);
  void ResponsePrizeBauCua(GMJsonMessage message);

  // The release of every button but the chips, the toggle, the close and help buttons.
  void touchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  // Staking: the chips' listeners, chip 1 to 5.
  void menu1KCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void menu5KCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void menu10KCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void menu50KCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void menu100KCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void touchDoor(int door);
  void xacNhan();
  void xoa();
  void datLai();
  void gapThep();
  void changeTier(int tier);
  void changeCurrency();
  void reset();

  // Results and history.
  void updateRunTime();
  void tungXucXac();
  void tungXucXacXong();
  void showImageEffect();
  void showImageEffectKakalot(const std::string& dice);
  void offImageEffectKakalot(const std::string& dice);
  void runEffectWin(GMButtonFrame* door, int id);
  void stopEffectWin(GMButtonFrame* door, int id);
  void showEffectX2X3Kakalot(const std::string& prizeType);
  void runEffectX2(GMButtonFrame* door, engine::Sprite* badge, const std::string& count);
  void stopEffectX2(engine::Sprite* badge);
  void showEffectTienan(int amount);
  void showHistoryResult();
  void showHistoryCountByItem();
  void doiCau();

  // The list popups, from page bodies; a page that does not read shows none.
  void onHttpRequestCompleted(const std::string& body);
  void onHttpRequestCompletedInfo(const std::string& body);
  // Where the window's list popups stand: the centre of the window, tabs under the title.
  static MiniListPopup::Layout listPopupLayout(bool sessions);

  void showGMToast(const std::string& text);

  // For tests.
  int getCurrentRoom() const { return currentRoom_; }
  int getChipValue() const { return chipValue_; }
  int getRemainingSeconds() const { return remainingSeconds_; }
  int getServerSeconds() const { return serverSeconds_; }
  bool getBettingOpen() const { return bettingOpen_; }
  bool getResultPending() const { return resultPending_; }
  bool getListMode() const { return listMode_; }
  const std::string& getLastDice() const { return lastDice_; }
  const std::vector<std::string>& getHistory() const { return history_; }
  const BaucuaRules::Stakes& getStakes() const { return stakes_; }
  engine::Sprite* getBackground() const { return background_; }
  GMButtonFrame* getDoor(int door) const { return doors_[static_cast<size_t>(door)]; }
  GMButtonFrame* getChip(int chip) const { return chips_[static_cast<size_t>(chip)]; }
  GMButtonFrameWithLabel* getTab(int tier) const { return tabs_[static_cast<size_t>(tier)]; }
  GMButtonFrame* getButton(const std::string& name) const;
  engine::Label* getLabel(const std::string& name) const;
  engine::Label* getStakeLabel(int door) const { return stakeLabels_[static_cast<size_t>(door)]; }
  engine::Label* getTotalLabel(int door) const { return totalLabels_[static_cast<size_t>(door)]; }
  engine::Sprite* getDie(int i) const { return dice_[static_cast<size_t>(i)]; }
  engine::Sprite* getBadge() const { return badge_; }
  engine::Sprite* getShaker() const { return shaker_; }
  engine::ui::ScrollView* getHistoryPanel() const { return panel_; }
  const std::vector<TopPlayer>& getWinnerRows() const { return winnerRows_; }
  const std::vector<InfoUser1>& getSessionRows() const { return sessionRows_; }

 protected:
  Baucua() = default;

 private:
  // How a release reaches a button's action: its own listener, or through touchEvent acting only
  // while staking is open, or acting after the closed notice.
  enum class Gate { Own, Staking, Noticed };
  struct Dispatch {
    std::function<void()> action;
    Gate gate = Gate::Own;
  };
  void onRelease(GMButtonFrame* button, std::function<void()> onEnd, Gate gate);
  GMButtonFrame* addButton(const std::string& name, const std::string& key, const std::string& frame, float x, float y,
                           std::function<void()> onEnd, Gate gate);
  GMButtonFrameWithLabel* addTitled(const std::string& name, const std::string& key, const std::string& frame,
                                    const std::string& title,
                                    float size, float x, float y, std::function<void()> onEnd, Gate gate);
  void selectChip(int chip);
  void chipReleased(int chip, engine::ui::Widget::TouchEventType type);
  // The bet reply's work; `answered` is false for a failed message (no notice, no money news).
  void applyBetReply(bool accepted, bool answered);
  engine::Label* addLabel(const std::string& name, const std::string& text, float size, float x, float y,
                          engine::Node* parent = nullptr);
  void notice(const std::string& text);
  long long balance(int room) const;
  void setBalance(int room, long long value);
  void publishMoney();
  void showStakeLabels(int room);
  void setTier(int tier);
  void applyTabs(const std::array<BaucuaRules::Tab, 3>& tabs);
  void setToggleEnabled(bool enabled);
  void tick();
  void hideRound();
  template <class Popup>
  Popup* addListPopup();
  void askListPage(int type);

  int currentRoom_ = 0;
  int chipValue_ = 1000;
  int tier_ = 0;
  int sessionId_ = 0;
  int remainingSeconds_ = 0;
  int serverSeconds_ = 0;
  bool bettingOpen_ = false;
  bool countdownArmed_ = true;
  bool firstMessage_ = true;
  bool resultPending_ = false;
  GMJsonMessage storedResult_;
  std::string lastDice_;
  std::string lastPrizeType_;
  std::vector<std::string> history_;
  bool listMode_ = true;
  int prizeXeng_ = 0;
  int prizeXu_ = 0;
  BaucuaRules::Stakes stakes_;
  std::vector<TopPlayer> winnerRows_;
  std::vector<InfoUser1> sessionRows_;

  engine::Sprite* background_ = nullptr;
  std::map<std::string, GMButtonFrame*> buttons_;
  std::map<engine::Ref*, Dispatch> dispatch_;
  std::map<std::string, engine::Label*> labels_;
  std::array<GMButtonFrame*, BaucuaRules::kDoors> doors_{};
  std::array<engine::Label*, BaucuaRules::kDoors> stakeLabels_{};
  std::array<engine::Label*, BaucuaRules::kDoors> totalLabels_{};
  std::array<GMButtonFrame*, BaucuaRules::kChips> chips_{};
  std::array<engine::Label*, BaucuaRules::kChips> chipLabels_{};
  std::array<engine::Vec2, BaucuaRules::kChips> chipPlaces_{};
  std::array<GMButtonFrameWithLabel*, 3> tabs_{};
  GMButtonFrame* toggle_ = nullptr;
  engine::Sprite* plate_ = nullptr;
  engine::Sprite* shaker_ = nullptr;
  std::array<engine::Sprite*, 3> dice_{};
  engine::Sprite* bubble_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::ui::ScrollView* panel_ = nullptr;
};
