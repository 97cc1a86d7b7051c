/*
 * Holds the nodes and the state behind one table layer, which callers drive with player ids, door
 * indexes and amounts. Door indexes double as result codes, so one number picks a door, its blink
 * at the reveal and its entry on the road. A round ends in showResult, which keeps copies of its
 * input, reveals the discs after a delay, adds the result to the road and then passes the stored
 * figures to showWinner. The build methods have to run before the rest, because the node pointers
 * start out null.
 */
#pragma once

// The Xoc Dia table drawn in the 1280 x 800 design space: six doors with their stakes and chip
// piles, nine seats, the host mark, my chips and buttons, the bet timer, notices, the bowl over
// four discs, the winners' chip flights and the road of past results. Touches become calls on its
// `Handler`; it reads only `Params` of the model's side.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "casino/xocdia/GameLogic.h"
#include "engine/base/RefVector.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Label;
class ProgressTimer;
class SpriteFrame;
class Touch;
}  // namespace engine
class GMAvartarCircles;

namespace xocdia {

class Handler;
class RaiseBar;

class GameView : public engine::Layer {
 public:
  static GameView* create();
  bool init() override;
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // Seat places, the seatless place and chip places in design coordinates.
  static constexpr float kSeatPlaces[9][2] = {{500, 120}, {1200, 285}, {1200, 520}, {960, 700}, {760, 700},
                                              {560, 700}, {360, 700},  {80, 520},   {80, 285}};
  // Where chips fly when the host's seat number is above 8, since kSeatPlaces has entries only for
  // seats 0 to 8.
  static constexpr float kNoSeat[2] = {1240, 670};
  // Indexed by door. At the reveal door 0 lights for an even result and door 1 for an odd one;
  // doors 2 to 5 stand for exactly four, no, one and three reds, so this order has to match
  // getBetId.
  static constexpr float kDoorCentres[kDoorCount][2] = {{353, 490}, {927, 490}, {275, 300},
                                                         {475, 300}, {1005, 300}, {805, 300}};

  // Kept as a plain pointer, null until this call, so the handler has to stay alive for as long as
  // the view may use it.
  void setGameDispatcher(Handler* handler) { handler_ = handler; }
  void setChipValues(const int* values);
  void setBetRates(const float* rates);
  void setTableInfo(int tableNumber, double tableBet, bool currency);

  void addUser(double id, const std::string& avatar, const std::string& name, double money);
  void removeUser(double id);
  double getUserNoSlot() const;
  void moveUserSlot(double id, const std::string& avatar, const std::string& name, double money);
  void setHost(double id, const std::string& avatar, const std::string& name, double money);
  void prepareHost(double nextHostId);
  void updateUserMoney(double id, double money);
  void updateUserMoney(const std::map<double, double>& moneys);

  void startNewRound();
  void startBet();
  void endBet();
  void runBetTimer(int elapsed, int total, double id);
  void stopBetTimer();
  void showNotice(const std::string& text);
  void showSmallNotice(const std::string& text);
  void showChatMessage(double id, const std::string& text);
  engine::SpriteFrame* getAvartarSprite(double id) const;

  void bet(int door, double amount, double id);
  void updateBetMoney(int door, double mine, double total, bool rebuild);
  void cancelBet(double id, const double* bets);
  void cancelBet(double id, double amount, int door, float delayBase);
  void refuseBetAndReturnMoney(int door, const std::map<double, double>& stakes, bool animate);
  void showBuyBet(int side, double amount);
  void setMyBuyMoney(int side, double amount);
  void setUserBuyMoney(int, double) {}

  // The bowl, the result and the road.
  void shuffleDice();
  // Plays the end of a round over time: three seconds' wait, the reveal, two seconds more, then
  // showWinner. The first number of each vector is that player's net win or loss, and an empty
  // vector counts as zero. It also stops every action running on the view itself.
  void showResult(const bool* discs, const std::map<double, std::vector<double>>& results);
  // The reveal alone, with no wait. It also adds the result to the road, so a second call for the
  // same round would count it twice.
  void showResult(const bool* discs);
  // Reads four flags, true for red. It never returns 1: the odd door is lit beside the exact
  // result and is not a result of its own.
  static int getBetId(const bool* discs);
  // Takes a code back to its count of reds, which indexes counts_ and is the text shown in the
  // road's cells.
  static int getResultType(int code) { return redCountOf(code); }
  static std::string getResultLabel(int code);
  void addResult(int code);
  // Replaces the road and its counts. The codes run from oldest to newest, and only the newest
  // that fit in nine columns are drawn.
  void updateHistories(const std::vector<int>& codes);
  // Shows one cell, placed relative to the road node, and makes it the newest. Counts and
  // previousResult_ stay as they are; addResult and updateHistories keep those in step.
  void drawResultNode(int code, bool odd, float x, float y);
  void showWinner(const std::map<double, std::vector<double>>& results);

  // Chip types (largest first) that make up an amount with this table's chips.
  std::vector<int> moneyToChips(double amount) const;

  // What tests read.
  int getViewPhase() const { return phase_; }
  int getSelectedChip() const { return selectedChip_; }
  int getSoldDoor() const { return soldDoor_; }
  const std::vector<int>& getRefusedDoors() const { return refusedDoors_; }
  int getSeatOf(double id) const;
  int getSeatlessCount() const { return seatless_; }
  const std::array<int, 5>& getCounts() const { return counts_; }
  std::size_t getChipPoolSize() const { return chips_.size(); }
  std::size_t getCellPoolSize() const { return cells_.size(); }
  std::vector<engine::Sprite*> getVisibleCells() const;
  RaiseBar* getBuySlider() const { return buySlider_; }
  engine::Node* getBuyButton() const { return buyButton_; }
  engine::Node* getRegisterButton() const { return registerButton_; }
  engine::Node* getResignButton() const { return resignButton_; }
  // The indexed getters do not check their argument: sides are 0 or 1, doors run below kDoorCount,
  // seats from 0 to 8 and discs from 0 to 3.
  engine::Node* getRefuseButton(int side) const { return refuseButtons_[side]; }
  engine::Node* getSellButton(int side) const { return sellButtons_[side]; }
  engine::Node* getBetAgainButton(int which) const { return betAgainButtons_[which]; }
  engine::Node* getHostMark() const { return hostMark_; }
  engine::Node* getBowl() const { return bowl_; }
  engine::Sprite* getDisc(int i) const { return discs_[i]; }
  engine::Node* getDoorBorder(int door) const { return doors_[door].border; }
  engine::Node* getDoorDim(int door) const { return doors_[door].dim; }
  engine::Label* getDoorLabel(int door, int which) const;  // 0 mine, 1 total, 2 bought, 3 on sale, 4 rate
  engine::Label* getSeatMoney(int seat) const { return seats_[seat].money; }
  engine::Label* getSeatName(int seat) const { return seats_[seat].name; }
  // A seat's plates: avatar, name, money background, money.
  std::vector<engine::Node*> seatPlates(int seat) const;
  engine::Label* getWinLabel(int seat) const { return seats_[seat].win; }
  engine::Sprite* getSeatLight(int seat) const { return seats_[seat].light; }
  engine::Label* getStatLabel(int row) const { return stats_[row]; }
  engine::Node* getChipButton(int i) const { return chipButtons_[i]; }
  engine::Label* getNoticeLabel() const { return notice_; }
  engine::Label* getTableCaption() const { return caption_; }
  engine::Label* getSeatlessLabel() const { return seatlessLabel_; }
  engine::Node* getTimer() const;
  // Chips on the table now (visible ones).
  int countVisibleChips() const;

 protected:
  GameView() = default;

 private:
  struct Door {
    engine::Sprite* box = nullptr;
    engine::Sprite* border = nullptr;
    engine::Scale9Sprite* dim = nullptr;
    engine::Label* mine = nullptr;
    engine::Label* total = nullptr;
    engine::Label* bought = nullptr;
    engine::Label* selling = nullptr;
    engine::Label* rate = nullptr;
  };
  struct Seat {
    engine::Sprite* empty = nullptr;
    GMAvartarCircles* avatar = nullptr;
    engine::Label* name = nullptr;
    engine::Sprite* moneyBg = nullptr;
    engine::Label* money = nullptr;
    engine::Label* win = nullptr;
    engine::Sprite* light = nullptr;
  };

  void buildTable();
  void buildDoors();
  void buildSeats();
  void buildButtons();
  void buildBowl();
  void buildRoad();
  void setSlotParams(int seat, double id, const std::string& avatar, const std::string& name, double money);
  void setAvatar(GMAvartarCircles* circle, double id, const std::string& avatar);
  void showSeatless();
  engine::Vec2 seatPlace(double id) const;
  bool isHost() const;
  // One refused door or one sold door is enough to make this false. Door 0 is a real door, so
  // "none sold" has to be a negative number.
  bool hostFree() const { return refusedDoors_.empty() && soldDoor_ < 0; }
  void showHostButtons(int door);
  void hideHostButtonsIfUsed();
  engine::Sprite* takeChip(int type);
  engine::Vec2 pilePlace(int door, int type, int count) const;
  void addChip(int door, int type, engine::Sprite* chip, bool animate, const engine::Vec2& from, float delay,
               bool hideOnArrival);
  void createChipAt(int door, double total);
  void moveChip(int door, double amount, const engine::Vec2& to, float delayBase);
  void playChipSound();
  void selectChip(int i);
  void refreshStats();
  void blinkDoor(int door);
  void setButtonsForHost(bool host);

  Handler* handler_ = nullptr;
  // Starts at 1; the timed showResult sets it to 3 as soon as it is called, before the discs are
  // shown.
  int phase_ = 1;
  int soldDoor_ = -1;
  std::vector<int> refusedDoors_;
  int selectedChip_ = 0;
  std::array<int, 5> chipValues_{};
  double myMoney_ = 0;
  bool betAgainOffer_ = false;
  bool chipSoundOpen_ = true;
  std::map<double, int> seatOf_;
  std::array<bool, 9> seatFree_{};
  int seatless_ = 0;
  // One row per door, with a slot for each of the five chip types.
  std::array<std::array<int, 5>, kDoorCount> piles_{};
  // A chip's node name is a number that gives its owner when divided by 100: 0 to 8 is a seat, 9 a
  // chip that belongs to none of the nine seats. showWinner relies on this to send chips home.
  engine::RefVector<engine::Sprite> chips_;

  Door doors_[kDoorCount];
  Seat seats_[9];
  engine::Label* caption_ = nullptr;
  engine::Sprite* currencyIcon_ = nullptr;
  engine::Label* tableBetLabel_ = nullptr;
  engine::Sprite* hostMark_ = nullptr;
  engine::ProgressTimer* timer_ = nullptr;
  engine::Label* notice_ = nullptr;
  engine::Sprite* noticeBg_ = nullptr;
  engine::Sprite* listIcon_ = nullptr;
  engine::Sprite* seatlessIcon_ = nullptr;
  engine::Label* seatlessLabel_ = nullptr;
  engine::Sprite* back_ = nullptr;
  engine::Sprite* chat_ = nullptr;
  engine::Sprite* settings_ = nullptr;
  engine::Sprite* chipButtons_[5] = {};
  engine::Label* chipLabels_[5] = {};
  engine::Sprite* chipMarker_ = nullptr;
  engine::Node* registerButton_ = nullptr;
  engine::Node* resignButton_ = nullptr;
  engine::Node* refuseButtons_[2] = {};
  engine::Node* sellButtons_[2] = {};
  engine::Node* buyButton_ = nullptr;
  engine::Label* buyLabel_ = nullptr;
  RaiseBar* buySlider_ = nullptr;
  engine::Node* betAgainButtons_[2] = {};
  engine::Node* touched_ = nullptr;  // what the touch went down on

  // Bowl and result
  engine::Sprite* plate_ = nullptr;
  engine::Sprite* bowl_ = nullptr;
  engine::Sprite* shaker_ = nullptr;
  engine::Sprite* discs_[4] = {};
  // These flags and results_ are copies, because the callbacks that read them run three and five
  // seconds after showResult returns.
  bool discFlags_[4] = {};
  std::map<double, std::vector<double>> results_;

  // Road
  engine::Node* road_ = nullptr;
  // Runs parallel to cellLabels_: the same index is one result, so both must grow together. A
  // hidden cell is free for the next result.
  engine::RefVector<engine::Sprite> cells_;
  engine::RefVector<engine::Label> cellLabels_;
  // Index into cells_ of the newest result. As hidden cells are reused, it may be lower than the
  // index of an older result. Minus one means that nothing has been drawn yet.
  int lastCell_ = -1;
  int previousResult_ = -1;
  // Indexed by the number of reds. It covers only results still on the road: a cell pushed off the
  // left edge is subtracted again.
  std::array<int, 5> counts_{};
  // From top to bottom: even, four reds, no reds, odd, three reds, one red.
  engine::Label* stats_[6] = {};
};

}  // namespace xocdia
