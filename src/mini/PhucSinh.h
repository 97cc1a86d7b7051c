#pragma once

// The small slot machine's floating window: three reels of three rows, six symbols and twenty
// paylines the player switches on and off, a bet per line of 100, 1K or 10K in either currency,
// single or automatic spins. The server draws the symbols and names the winning lines and the
// win; the window turns the reels (SlotReel), shows the lines, credits the win and shows the
// jackpot of the bet and currency. Hidden until the server's first jackpots.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mini/BaseMiniGame.h"
#include "mini/PhucSinhRules.h"
#include "mini/SlotReel.h"
#include "net/GMJsonMessage.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class Layout;
}
}  // namespace engine
class BaseTable;
class GMButtonFrame;
class GMButtonFrameWithLabel;

class PhucSinh : public BaseMiniGame {
 public:
  static constexpr char kSheet[] = "phucsinh.plist";
  static constexpr float kStepSeconds = 0.08f;
  static constexpr int kTagSpin = 4100;     // the reels' lift, steps and bounce (one per reel: + reel)
  static constexpr int kTagShowing = 4200;  // the lines, hold and win effect after a stop

  static PhucSinh* make();

  void registerGMEvent(GMBaseScene* scene) override;
  void removeAllGMEvent(GMBaseScene* scene) override;
  void Close() override;
  void subscribeRequest() override;
  void loadFinish() override;
  void initLoadingPlist() override;

  void onResponseSlotGame(GMJsonMessage message);
  void onResponseSlotResult(GMJsonMessage message);

  // The player's actions.
  void chooseBet(int bet);
  void toggleCurrency();
  void quay();
  void tuQuay();
  void dungTuQuay();
  void chonDong();
  void closeChonDong();
  void changeSelectLine(int index);
  void chonDongChan();
  void chonDongLe();
  void chonHet();
  void chonLai();

  // Reels and lines.
  void runAllItem();
  void setResultItem(const std::vector<int>& symbols, const std::vector<int>& lines);
  void showLine();
  void nhayLine();
  void hideAllLine();
  // Run when the last reel has stopped.
  void showResult();

  void showGMToast(const std::string& text);

  // For tests.
  engine::Sprite* getBackground() const { return background_; }
  const SlotReel::Reel& getReel(int reel) const { return reels_[static_cast<size_t>(reel)]; }
  engine::Sprite* getItem(int reel, int sprite) const { return items_[static_cast<size_t>(reel)][static_cast<size_t>(sprite)]; }
  int getStopTarget() const { return stopTarget_; }
  void setStopTarget(int target) { stopTarget_ = target; }
  int getBet() const { return bet_; }
  bool getMainCurrency() const { return mainCurrency_; }
  bool getAutoSpin() const { return autoSpin_; }
  bool getSpinning() const { return spinning_; }
  const PhucSinhRules::Selection& getSelection() const { return selection_; }
  const PhucSinhRules::Jackpots& getJackpots() const { return jackpots_; }
  const std::vector<int>& getWinningLines() const { return winningLines_; }
  const std::vector<int>& getResultSymbols() const { return resultSymbols_; }
  double getWin() const { return win_; }
  int getResultType() const { return resultType_; }
  GMButtonFrame* getButton(const std::string& name) const;
  engine::Label* getLabel(const std::string& name) const;
  engine::Node* getLineDrawing(int line) const { return lineDrawings_[static_cast<size_t>(line - 1)]; }
  engine::Sprite* getMarker(int line) const { return markers_[static_cast<size_t>(line - 1)]; }
  GMButtonFrame* getLineToggle(int line) const { return toggles_[static_cast<size_t>(line - 1)]; }
  engine::Node* getPanel(const std::string& name) const;
  engine::Sprite* getBanner() const { return banner_; }
  engine::Sprite* getLight() const { return light_; }
  BaseTable* getHistoryTable() const { return historyTable_; }
  BaseTable* getRankTable(int tab) const { return rankTables_[static_cast<size_t>(tab)]; }

  // The history and ranking page answers.
  void onLoadHistorySuccess(const std::string& body);
  void onLoadRankSuccess(const std::string& body);

 protected:
  PhucSinh() = default;

 private:
  struct Spin {
    int bet = 100;
    bool mainCurrency = true;
    int lines = 1;
  };
  void initItem();
  void initLine();
  void initMenuBottom();
  void initChonDong();
  void initBangThuong();
  void initEffects();
  void initPopupRank();
  void initPopupHistory();
  void requestPages();
  void runRow(int reel);
  void stepReel(int reel);
  void delayItemEnd(int reel);
  void placeItem(int reel, int sprite);
  void setMoneyHu();
  void setSelection(const PhucSinhRules::Selection& selection);
  void showSpinButtons(bool enabled);
  void startWinEffect();
  void stopWinEffect();
  void sendRequest(GMJsonMessage& message);
  int randomSymbol();
  // A panel at the centre of the background holding `picture`, hidden, dragged by its picture.
  engine::Node* makePanel(const std::string& name, engine::Sprite* picture);
  void showPopup(engine::Node* panel, float seconds);
  void bringToFront(engine::Node* panel);
  GMButtonFrame* addButton(engine::Node* parent, const std::string& name, const std::string& key, const std::string& frame,
                           const engine::Vec2& at, float scale, std::function<void()> action,
                           const std::string& pressed = "");
  void place(engine::Node* parent, GMButtonFrame* button, const std::string& name, const engine::Vec2& at, float scale,
             std::function<void()> action);
  GMButtonFrameWithLabel* addTitled(engine::Node* parent, const std::string& frame, const std::string& name,
                                    const std::string& title, float size, const engine::Vec2& at, float scale,
                                    std::function<void()> action);
  engine::Node* drawLine(engine::Node* parent, int line, float step, float thickness, const engine::Vec2& offset, bool miniature);

  engine::Sprite* background_ = nullptr;
  engine::ui::Layout* area_ = nullptr;
  std::array<SlotReel::Reel, 3> reels_{SlotReel::Reel(5, 3), SlotReel::Reel(5, 3), SlotReel::Reel(5, 3)};
  std::array<std::array<engine::Sprite*, 5>, 3> items_{};
  std::array<engine::Node*, PhucSinhRules::kLines> lineDrawings_{};
  std::array<engine::Sprite*, PhucSinhRules::kLines> markers_{};
  std::array<GMButtonFrame*, PhucSinhRules::kLines> toggles_{};
  std::array<GMButtonFrameWithLabel*, 3> betButtons_{};
  std::map<std::string, GMButtonFrame*> buttons_;
  std::map<std::string, engine::Label*> labels_;
  std::map<std::string, engine::Node*> panels_;
  engine::Sprite* light_ = nullptr;
  engine::Sprite* banner_ = nullptr;
  engine::Label* winText_ = nullptr;
  BaseTable* historyTable_ = nullptr;
  std::array<BaseTable*, 2> rankTables_{};

  int bet_ = 100;
  bool mainCurrency_ = true;
  Spin spin_;
  PhucSinhRules::Selection selection_ = PhucSinhRules::initVtLine();
  PhucSinhRules::Jackpots jackpots_;
  std::vector<int> resultSymbols_ = std::vector<int>(PhucSinhRules::kCells, 1);
  std::vector<int> winningLines_;
  double win_ = 0;
  double balanceAfter_ = 0;
  int resultType_ = 0;
  int stopTarget_ = SlotReel::kFirstTarget;
  bool autoSpin_ = false;
  bool spinning_ = false;
  bool firstMessage_ = true;
  int panelZ_ = 20;
  float cellWidth_ = 294.f / 3;
  float cellHeight_ = 292.f / 3;
};
