#pragma once

// The Tai Xiu window: the rounds of the two rooms (0 main currency "Au", 1 free currency "Xu")
// as the mini-game server plays them: countdown, totals and players of each side, the player's
// own stakes, the last 19 results, the throw, the prize, the one-off event bet, the keypad that
// places a stake, and the guide, history, ranking, round and road-chart popups. The decisions
// are TaiXiuRules'; this class shows them and keeps time with actions on its nodes.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <string>

#include "mini/BaseMiniGame.h"
#include "mini/TaiXiuRules.h"
#include "net/GMJsonMessage.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class GMButtonFrame;
class GMButtonFrameWithLabel;
class GMButtonNumberTaiXiu;

class TaiXiu : public BaseMiniGame {
 public:
  static constexpr char kSheet[] = "taixiu.plist";
  static constexpr char kAnimationSheet[] = "tx_animations.plist";
  static constexpr char kGame[] = "TAI_XUU";
  // Tags of the actions the window runs on its background.
  static constexpr int kTagBlink = 41;

  // A new, not yet initialised window, as the launcher's window maker gives it.
  static TaiXiu* make();

  void registerGMEvent(GMBaseScene* scene) override;
  void removeAllGMEvent(GMBaseScene* scene) override;
  void Close() override;
  void subscribeRequest() override;
  void loadFinish() override;
  void initLoadingPlist() override;

  double getCurrentMoney() const { return getMaxBetMiniGame(mainCurrency_); }
  void showGMToast(const std::string& text);

  // Handlers.
  void ResponseTaiXuINfo(GMJsonMessage message);
  void ResponseUpdateTaXuu(GMJsonMessage message);
  void ResponseBetTaiXuu(GMJsonMessage message);
  void ResponseResultTaiXiu(GMJsonMessage message);
  void ResponseprizeTaiXiu(GMJsonMessage message);

  void updateRunTime();
  void tungXucXac();
  void tungXucXacXong();
  void nhayTxtTaiXiu(bool tai);
  void runEffectMoney(double amount, bool mainCurrency);
  void initLichSuPhien();
  void updateLichSu(const std::vector<int>& roundIds, const std::vector<int>& totals);
  void cbLichSuPhien(engine::Node* mark);
  void showEvent01();
  void hideEvent01(bool tai);
  void onEventBet(bool tai);
  void onChangeRoom();

  // The keypad.
  void initBgKey();
  void showBgKey(GMButtonFrameWithLabel* input);
  void hideBgKey();
  void changeKey();
  void onKeyTaiXiuPressQuick(GMButtonNumberTaiXiu* key);
  void onKeyTaiXiuPressNormal(GMButtonNumberTaiXiu* key);
  void cbBtnOK();

  // Popups.
  void openGuide();
  void openHistory();
  void openRank();
  void openSoiCau();

  // For tests and the popups.
  const TaiXiuRules::History& getHistory() const { return history_; }
  int getRoom() const { return room_; }
  int getCountdown() const { return countdown_; }
  int getServerSeconds() const { return serverSeconds_; }
  int getCurrentSession() const { return currentSession_; }
  bool getMainCurrency() const { return mainCurrency_; }
  bool getResultHeldBack() const { return heldBack_; }
  double getAmount() const { return amount_; }
  bool getSelectedTai() const { return selectedTai_; }
  double getUnpaid(bool mainCurrency) const { return mainCurrency ? unpaidMain_ : unpaidFree_; }
  engine::Sprite* getBackground() const { return background_; }
  GMButtonFrameWithLabel* getInput(bool tai) const { return tai ? inputTai_ : inputXiu_; }
  engine::Node* getKeypad() const { return keyLayer_; }
  engine::Node* getQuickPanel() const { return quickPanel_; }
  engine::Node* getDigitPanel() const { return digitPanel_; }
  GMButtonFrameWithLabel* getModeButton() const { return modeButton_; }
  GMButtonFrameWithLabel* getOkButton() const { return okButton_; }
  GMButtonFrameWithLabel* getCancelButton() const { return cancelButton_; }
  GMButtonFrame* getCurrencyButton() const { return currencyButton_; }
  GMButtonFrame* getButton(const std::string& name) const;
  engine::Label* getLabel(const std::string& name) const;
  engine::Sprite* getDie(int i) const { return dice_[static_cast<size_t>(i)]; }
  engine::Sprite* getShaker() const { return shaker_; }
  engine::Sprite* getTimeFrame() const { return timeFrame_; }
  engine::Sprite* getEventBanner() const { return banner_; }
  GMButtonFrame* getEventButton(bool tai) const { return tai ? eventTai_ : eventXiu_; }
  const std::array<GMButtonFrame*, TaiXiuRules::kStripMarks>& getMarks() const { return marks_; }
  engine::Sprite* getStripBackground() const { return stripBackground_; }
  const std::vector<GMButtonNumberTaiXiu*>& getQuickKeys() const { return quickKeys_; }
  const std::vector<GMButtonNumberTaiXiu*>& getDigitKeys() const { return digitKeys_; }

 protected:
  TaiXiu() = default;

 private:
  template <class Popup>
  Popup* addPopup();
  GMButtonFrame* addButton(const std::string& name, const std::string& key, const std::string& frame, float x, float y,
                           std::function<void()> onEnd);
  engine::Label* addLabel(const std::string& name, const std::string& text, const std::string& font, float size,
                          float x, float y);
  GMButtonFrameWithLabel* createInput(float x, float y, bool tai);
  GMButtonFrameWithLabel* createTextButton(const std::string& frame, const std::string& title, float x, float y,
                                           std::function<void()> onEnd);
  GMButtonNumberTaiXiu* createBtnQuick(engine::Node* panel, int value, float x, float y);
  GMButtonNumberTaiXiu* createBtnNormal(engine::Node* panel, int value, const std::string& title, float x, float y);
  void showDice(const int (&dice)[3]);
  void setCaptionFrame(engine::Sprite* caption, const std::string& frame);
  void setInputs(bool enabled);
  void tick();
  void showAmount();
  // The keypad's next amount, or its refusal when it would be too long.
  void takeAmount(std::optional<double> next);

  // Game state.
  int room_ = 0;
  int session0_ = 0;
  int session1_ = 0;
  int currentSession_ = 0;
  int serverSeconds_ = 0;
  int countdown_ = 0;
  bool open_ = false;
  bool heldBack_ = false;
  GMJsonMessage heldResult_;
  bool mainCurrency_ = true;
  bool firstInfo_ = true;
  TaiXiuRules::History history_;
  // Announced and not yet credited, per currency: each credit takes off only its own amount.
  double unpaidMain_ = 0;
  double unpaidFree_ = 0;
  bool selectedTai_ = false;
  double amount_ = 0;

  // Nodes (owned by the tree).
  engine::Sprite* background_ = nullptr;
  engine::Node* below_ = nullptr;
  std::map<std::string, GMButtonFrame*> buttons_;
  std::map<std::string, engine::Label*> labels_;
  engine::Sprite* timeFrame_ = nullptr;
  engine::Sprite* shaker_ = nullptr;
  std::array<engine::Sprite*, 3> dice_{};
  GMButtonFrame* currencyButton_ = nullptr;
  engine::Sprite* captionTai_ = nullptr;
  engine::Sprite* captionXiu_ = nullptr;
  engine::Sprite* stripBackground_ = nullptr;
  std::array<GMButtonFrame*, TaiXiuRules::kStripMarks> marks_{};
  engine::Sprite* banner_ = nullptr;
  GMButtonFrame* eventTai_ = nullptr;
  GMButtonFrame* eventXiu_ = nullptr;
  GMButtonFrameWithLabel* inputTai_ = nullptr;
  GMButtonFrameWithLabel* inputXiu_ = nullptr;
  engine::Node* keyLayer_ = nullptr;
  engine::Node* quickPanel_ = nullptr;
  engine::Node* digitPanel_ = nullptr;
  GMButtonFrameWithLabel* modeButton_ = nullptr;
  GMButtonFrameWithLabel* okButton_ = nullptr;
  GMButtonFrameWithLabel* cancelButton_ = nullptr;
  std::vector<GMButtonNumberTaiXiu*> quickKeys_;
  std::vector<GMButtonNumberTaiXiu*> digitKeys_;
};
