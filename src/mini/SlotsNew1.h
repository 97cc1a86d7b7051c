#pragma once

// The full-screen five-reel slot machine on the main game connection: five reels of three rows,
// twenty paylines, three bets per line, a real-money mode the server decides and a trial mode
// played from thirty fixed outcomes, auto-spin, banners, the line picker, the pay table, the
// ranking and history popups and the settings panel. The decisions are SlotsNew1Rules'; the reels
// turn by SlotReel's rule; this class shows them and keeps time with actions on its nodes.

#include <array>
#include <functional>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "mini/SlotReel.h"
#include "mini/SlotsNew1Rules.h"
#include "ui/GMBaseScene.h"

namespace engine {
class Label;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine
class BaseTable;
class GMButtonFrame;
class GMButtonFrameWithLabel;

class SlotsNew1 : public GMBaseScene {
 public:
  static SlotsNew1* create(int slotId = 1);
  ~SlotsNew1() override;

  bool init() override;
  void onEnter() override;
  void onGMEventInviteMe(GMJsonMessage) override {}
  void registerGMEvent() override;
  // The base scene's frame, then the reels' motion.
  void update(float dt) override;
  // Moves the turning reels on by dt seconds (reused lists and frames: no allocation).
  void updateReels(float dt);

  void ResponeTTSlotGame(GMJsonMessage message);
  void ResponeSlotGame(GMJsonMessage message);
  void resultSlotSuccess(const std::string& ids, const std::string& lines);

  void quay();
  void playFree();
  void tuQuay();
  void dungTuQuay();
  void toggleAutoSpin();
  void choiThat();
  void choiThu();
  void mucCuoc();
  void backSlot();

  // Line picker.
  void chonDong();
  void closeChonDong();
  void changeSelectLine(int index);
  void chonDongChan();
  void chonDongLe();
  void chonHet();
  void chonLai();

  // Popups and settings.
  void bangThuong();
  void closeBangThuong();
  void openRank();
  void openHistory();
  void openSetting();
  void onLoadRankSuccess(const std::string& body);
  void onLoadHistorySuccess(const std::string& body);

  // ---- for tests and tools ----------------------------------------------------------------------
  bool isLoaded() const { return loaded_; }
  int getSlotId() const { return slotId_; }
  bool getSpinning() const { return spinning_; }
  bool getRealMoney() const { return realMoney_; }
  bool getAutoSpin() const { return autoSpin_; }
  bool getCurrency() const { return currency_; }
  void setCurrency(bool main) { currency_ = main; }
  int getBetPerLine() const { return bet_; }
  int getBetLevel() const { return betLevel_; }
  int getLineCount() const { return lineCount_; }
  int getSpinCounter() const { return spinCounter_; }
  int getStopTarget() const { return stopTarget_; }
  void setStopTarget(int target) { stopTarget_ = target; }
  double getWin() const { return win_; }
  int getResultType() const { return resultType_; }
  const std::vector<int>& getSelectedLines() const { return lineFlags_; }
  const std::vector<int>& getWinningLines() const { return winningLines_; }
  const std::vector<int>& getResultIds() const { return resultIds_; }
  const SlotReel::Reel& getReel(int reel) const { return reels_[static_cast<size_t>(reel)]; }
  // One cell of the reel area: 826 / 5 by 474 / 3.
  static engine::Size getCellSize() { return {SlotsNew1Rules::kCellWidth, SlotsNew1Rules::kCellHeight}; }
  // The symbol id a reel shows in a row (0 top .. 2 bottom), read off its sprites' places.
  int shownSymbol(int reel, int row) const;
  engine::Sprite* getReelSprite(int i) const { return reelSprites_[static_cast<size_t>(i)]; }
  engine::Node* getLine(int line) const { return lines_[static_cast<size_t>(line - 1)]; }
  engine::Node* getMachine() const { return machine_; }
  engine::Label* getBalanceLabel() const { return balanceLabel_; }
  engine::Label* getJackpotLabel() const { return jackpotLabel_; }
  engine::Label* getCounterLabel() const { return counterLabel_; }
  GMButtonFrame* getButton(const std::string& name) const;
  GMButtonFrame* getLineButton(int line) const { return lineButtons_[static_cast<size_t>(line - 1)]; }
  engine::Node* getBigWinBanner() const { return bigWin_; }
  engine::Node* getWinBanner() const { return winBanner_; }
  engine::Node* getJackpotOverlay() const { return jackpot_; }
  engine::Node* getDimmer() const { return dimmer_; }
  engine::Label* getBannerAmount(int banner) const { return bannerAmounts_[static_cast<size_t>(banner)]; }
  engine::Node* getPicker() const { return picker_; }
  engine::Node* getPayTable() const { return payTable_; }
  engine::Node* getRankPopup() const { return rankPopup_; }
  engine::Node* getHistoryPopup() const { return historyPopup_; }
  engine::Node* getSettingPanel() const { return settingPanel_; }
  BaseTable* getRankTable(int tab) const { return rankTables_[static_cast<size_t>(tab)]; }
  BaseTable* getHistoryTable() const { return historyTable_; }
  int getPopupZ() const { return popupZ_; }
  bool getSoundOn() const { return soundOn_; }
  bool getVibrateOn() const { return vibrateOn_; }
  bool getInviteOn() const { return inviteOn_; }
  float getStepDuration() const { return stepDuration_; }

 protected:
  explicit SlotsNew1(int slotId);

 private:
  struct PlistLoad {
    std::string plist, key;
  };

  void doLoadResourcePlist();
  void callbackLoadingRes(const std::string& plist, const std::string& key);
  void loadFinish();
  void keepAlive();

  // Building.
  void initTopBar();
  void initBottomBar();
  void initBanners();
  void initItem();
  void initLine();
  void initChonDong();
  void initBangThuong();
  void initPopupRank();
  void initPopupHistory();
  void initSetting();
  engine::Node* makePopup(float backgroundScale = 1);
  void addPopupTouchListener(engine::Node* popup, engine::Sprite* background);
  void bringToFront(engine::Node* popup);
  void openPopup(engine::Node* popup);
  void closePopup(engine::Node* popup);
  // A button pressed through onButtonClick: scale 1.05 while held, the callback on release.
  GMButtonFrame* addButton(engine::Node* parent, const std::string& name, const std::string& key, const std::string& frame,
                           const std::string& pressed, float x, float y, std::function<void()> onEnd);
  GMButtonFrameWithLabel* addTitled(engine::Node* parent, const std::string& name, const std::string& frame,
                                    const std::string& pressed, const std::string& title, float size, float x, float y,
                                    std::function<void()> onEnd);
  void onButtonClick(GMButtonFrame* button, const std::function<void()>& callback, float scale);

  // The spin.
  // A reel's motion: waiting for its start, the start bounce (up, down), one-cell steps, the
  // end bounce (down, up), at rest.
  enum class Phase { Idle, Waiting, Rise, Drop, Step, Sink, Lift };
  struct Motion {
    Phase phase = Phase::Idle;
    float t = 0;
  };
  void runAllItem();
  float phaseTime(const Motion& motion, int reel) const;
  float phaseOffset(const Motion& motion) const;
  void nextPhase(int reel);
  // The named steps of a reel, taken by nextPhase as the reel's phases end: its start, the start
  // bounce, one step, the end of a step, step again or stop, the end bounce.
  void runRow1();
  void runRow2();
  void runRow3();
  void runRow4();
  void runRow5();
  void runRow(int reel);
  void delayItem(int reel);
  void runItem(int reel);
  void onItemStep(int reel);
  void checkRunDone(int reel);
  void delayItemEnd(int reel);
  void placeReel(int reel, float offset);
  void setResultIds(std::vector<int> ids);
  void noAnswer();
  void randomResult();
  void showResult();
  void presentWin();
  void finishRound();
  void showLine();
  void hideAllLine();
  void nhayLine();
  void showBanner(SlotsNew1Rules::Banner banner);
  void hideBanners();
  void setSymbol(int sprite, int symbol);
  void linesChanged();
  void setLineFlag(int index, bool on);
  void showGMToast(const std::string& text) { GMBaseScene::showGMToast(text); }

  // Scene state.
  std::queue<PlistLoad> loadQueue_;
  bool firstJoin_ = true;
  bool spinning_ = false;
  bool realMoney_ = true;
  bool autoSpin_ = false;
  bool soundOn_ = true, vibrateOn_ = true, inviteOn_ = true;
  int resultType_ = 0;
  int slotId_ = 1;
  int betLevel_ = 0;
  int lineCount_ = 1;
  int bet_ = 100;
  int spinCounter_ = 0;
  int spinBet_ = 100;
  int spinLines_ = 0;  // the line count of the spin sent: the stake is charged on it
  double win_ = 0;
  bool currency_ = true;
  bool spinCurrency_ = true;
  bool loaded_ = false;

  // Reels and lines.
  std::vector<SlotReel::Reel> reels_;
  int stopTarget_ = SlotReel::kFirstTarget;
  float stepDuration_ = 0.08f;
  std::vector<int> lineFlags_;
  std::vector<int> winningLines_;
  std::vector<int> resultIds_;
  std::array<std::vector<int>, SlotsNew1Rules::kReels> reelResults_;  // bottom row up, per reel
  std::array<Motion, SlotsNew1Rules::kReels> motions_{};
  std::vector<int> wrapped_;
  std::function<int()> random_;
  std::array<engine::SpriteFrame*, SlotsNew1Rules::kSymbolKinds + 1> symbolFrames_{};
  std::array<engine::Sprite*, 25> reelSprites_{};
  std::array<engine::Node*, SlotsNew1Rules::kLines> lines_{};
  std::array<GMButtonFrame*, SlotsNew1Rules::kLines> lineButtons_{};

  // Nodes.
  engine::Node* spinner_ = nullptr;
  engine::Sprite* machine_ = nullptr;
  engine::Node* dimmer_ = nullptr;
  engine::Node* bigWin_ = nullptr;
  engine::Node* winBanner_ = nullptr;
  engine::Node* jackpot_ = nullptr;
  engine::Label* balanceLabel_ = nullptr;
  engine::Label* jackpotLabel_ = nullptr;
  engine::Label* counterLabel_ = nullptr;
  std::array<engine::Label*, 3> bannerAmounts_{};  // big win, win, jackpot
  std::map<std::string, GMButtonFrame*> buttons_;
  engine::Node* picker_ = nullptr;

  // Popups and settings.
  int popupZ_ = 20;
  engine::Sprite* settingPanel_ = nullptr;
  engine::Node* payTable_ = nullptr;
  engine::Node* rankPopup_ = nullptr;
  engine::Node* historyPopup_ = nullptr;
  std::array<GMButtonFrame*, 3> switches_{};  // sound, vibration, invitation
  std::array<BaseTable*, 2> rankTables_{};
  BaseTable* historyTable_ = nullptr;
};
