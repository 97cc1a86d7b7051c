/*
 * The window turns button presses and server messages into changes of a small shared state. The
 * three room buttons and the five column falls are thin wrappers that pass a fixed index to one
 * shared method. request_ holds the bet and currency of the spin already sent, apart from
 * betAmount and isRealMoney, which hold the present choice. A column keeps six sprites, and
 * slotToggle tells which end of it shows the card.
 */
#pragma once

// The mini poker window: one spin of five cards for the bet of the chosen room, the cards
// falling into five columns in a clipping strip, the pot of the room, three rooms per currency,
// auto-spin, and the rules and pay-table popup. The server deals and decides; MiniPokerRules
// names the rooms and cards; this class shows them.

#include <array>
#include <string>
#include <vector>

#include "mini/BaseMiniGame.h"
#include "mini/MiniPokerRules.h"
#include "net/GMJsonMessage.h"

namespace engine {
class Label;
class Sprite;
class FiniteTimeAction;
namespace ui {
class Layout;
}
}  // namespace engine
class GMButtonFrame;

class Poker : public BaseMiniGame {
 public:
  static constexpr char kSheet[] = "minipoker.plist";
  static constexpr char kGame[] = "MINI_POKER";
  static constexpr int kTagSpin = 401;
  static constexpr int kTagAuto = 402;
  // Sprites in a column are numbered 0 to 5. getShownCard names the last one by the literal 5, so
  // a change of this count has to change that number too.
  static constexpr int kCardsPerColumn = 6;

  static Poker* make();

  void registerGMEvent(GMBaseScene* scene) override;
  void removeAllGMEvent(GMBaseScene* scene) override;
  void Close() override;
  void subscribeRequest() override;
  void loadFinish() override;
  void initLoadingPlist() override;

  // Controls.
  void FunStartRotate();
  void FunAutoRotate();
  void FunChoiXengXu();
  // createButton takes a method without arguments, so the room index, 0 to 2, is fixed in a method
  // for each button.
  void FunSelectRoom1() { selectRoom(0); }
  void FunSelectRoom2() { selectRoom(1); }
  void FunSelectRoom3() { selectRoom(2); }
  void FunGuild();
  void FunVinhDanh();
  void FunLSGD();
  void showHistoryPopup();
  void showInfoPopup();

  // Handlers.
  void ResponseMiniPoker(GMJsonMessage message);
  void ResponseGetPotMiniPoker(GMJsonMessage message);
  void ResponseUpdateMiniPokerPot(GMJsonMessage message);

  void showGMToast(const std::string& text);

  // For tests.
  engine::Sprite* getBackground() const { return background_; }
  GMButtonFrame* getSpinButton() const { return spinButton_; }
  GMButtonFrame* getAutoButton() const { return autoButton_; }
  GMButtonFrame* getCurrencyButton() const { return currencyButton_; }
  // i must be 0, 1 or 2; the array is indexed without a check. The same holds for getCoin and
  // getRoomLabel.
  GMButtonFrame* getRoomButton(int i) const { return roomButtons_[static_cast<size_t>(i)]; }
  GMButtonFrame* getGuideButton() const { return guideButton_; }
  engine::Sprite* getCoin(int i) const { return coins_[static_cast<size_t>(i)]; }
  engine::Label* getRoomLabel(int i) const { return roomLabels_[static_cast<size_t>(i)]; }
  engine::Label* getPotLabel() const { return potLabel_; }
  engine::Label* getAutoLabel() const { return autoLabel_; }
  engine::Sprite* getAutoSign() const { return autoSign_; }
  engine::Sprite* getCurrencySign() const { return currencySign_; }
  // The column comes first, then the sprite, 0 to 5 from one end to the other. Neither index is
  // checked.
  engine::Sprite* getCard(int column, int i) const {
    return cards_[static_cast<size_t>(column)][static_cast<size_t>(i)];
  }
  // The sprite of a column that shows its card.
  engine::Sprite* getShownCard(int column) const { return getCard(column, slotToggle ? 5 : 0); }
  engine::ui::Layout* getStrip() const { return strip_; }
  int getRoomId() const { return roomId; }
  int getBetAmount() const { return betAmount; }
  bool getIsRealMoney() const { return isRealMoney; }
  bool getIsAutoSpin() const { return isAutoSpin; }
  bool getIsSpinning() const { return isSpinning; }
  // Tells whether a spin's reply is still awaited. isSpinning is stored separately, so the two
  // have to be read each for itself.
  bool getRequestPending() const { return request_.pending; }
  float getRestY() const { return restY; }
  const std::string& getPrizeMessage() const { return prizeMessage; }

 protected:
  // Protected, so outside code gets its window from make() and can't construct one directly.
  Poker() = default;

 private:
  GMButtonFrame* createButton(const std::string& key, const std::string& frame, void (Poker::*handler)());
  engine::Sprite* addSprite(const std::string& key, const std::string& frame, const engine::Vec2& at, int z);
  engine::Label* addLabel(const std::string& text, float size, const engine::Vec2& at, int z);
  void selectRoom(int button);
  void markRoom(int button);
  void sendSpin();
  void Checklabai(int id);
  void GetMaGiai(int code);
  void insertResultColum();
  void CallRotate();
  engine::FiniteTimeAction* CanGatQuay();
  // These names count from one and the columns from zero: MoveAllItemDown is column 0,
  // MoveAllItemDown5 is column 4.
  void MoveAllItemDown() { fallColumn(0); }
  void MoveAllItemDown2() { fallColumn(1); }
  void MoveAllItemDown3() { fallColumn(2); }
  void MoveAllItemDown4() { fallColumn(3); }
  void MoveAllItemDown5() { fallColumn(4); }
  void fallColumn(int column);
  void ResetNewGame();
  void AutoNewGame();
  void resetItemInColumMini();
  void setFrame(engine::Sprite* sprite, const std::string& key, const std::string& frame);

  bool waitFirstShow = true;
  std::string cardFrameName;
  std::string prizeMessage;
  // The bet chosen now. It may differ from request_.bet while a reply is awaited, so the stake of
  // a sent spin is read from request_.
  int betAmount = 100;
  engine::Vec2 visibleOrigin_;
  bool isAutoSpin = false;
  bool isRealMoney = true;
  // False means that sprite 0 of a column shows its card, true that sprite 5 does; getShownCard
  // depends on this.
  bool slotToggle = false;
  bool isSpinning = false;
  float restY = 0;
  int roomId = 0;
  int potValue = 0;
  std::vector<std::string> resultIds;
  std::vector<std::string> potList;
  // The spin asked for and not yet answered: its bet and currency are what its reply takes off.
  struct Request {
    bool pending = false;
    int bet = 0;
    bool realMoney = true;
  } request_;

  engine::Size visibleSize_;
  // The empty braces set the pointers to null. Until the parts are created, the getters above
  // return null.
  std::array<engine::Sprite*, 3> coins_{};
  engine::Sprite* background_ = nullptr;
  GMButtonFrame* spinButton_ = nullptr;
  GMButtonFrame* autoButton_ = nullptr;
  GMButtonFrame* currencyButton_ = nullptr;
  GMButtonFrame* guideButton_ = nullptr;
  std::array<GMButtonFrame*, 3> roomButtons_{};
  engine::Label* potLabel_ = nullptr;
  std::array<engine::Label*, 3> roomLabels_{};
  engine::Label* autoLabel_ = nullptr;
  engine::Sprite* autoSign_ = nullptr;
  engine::Sprite* currencySign_ = nullptr;
  engine::Sprite* knob_ = nullptr;
  engine::Sprite* potIcon_ = nullptr;
  engine::ui::Layout* strip_ = nullptr;
  // Indexed by column, then by sprite, as getCard reads it.
  std::array<std::array<engine::Sprite*, kCardsPerColumn>, MiniPokerRules::kColumns> cards_{};
};
