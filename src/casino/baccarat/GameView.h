/*
 * Declares the table's drawing layer and the state it draws from. Users are named by a double id,
 * while seats, doors and chip types are small indexes, with seatOf_ linking an id to its seat. The
 * same indexes address the fixed node arrays, so a door's or seat's labels and sprites line up by
 * position. Layout of the road is left to ResultRoad, and roadSprites_ holds the sprites for its
 * marks. The node accessors hand out the view's own pointers, which stay null until the nodes are
 * created.
 */
#pragma once

// The Baccarat table as drawn: five doors with their stakes and chip piles, six seats and the
// spectators' button, the banker marker and the round timer, the chips, the buttons, the card
// reveal, wins and losses, notices, chat bubbles and the result road. It keeps only what it needs
// to draw and sends nothing: touches go to the scene through Handler.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "casino/baccarat/GameLogic.h"
#include "casino/baccarat/ResultRoad.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace engine {
// Forward declarations are enough here because the class refers to these types only through
// pointers. Code that calls into one of them has to include its header itself.
class Label;
class ProgressTimer;
class Sprite;
class SpriteFrame;
class Touch;
class Event;
namespace ui {
class ScrollView;
}
}  // namespace engine
class GMAvartarCircles;

namespace baccarat {

class Handler;

class GameView : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(GameView)
  bool init() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // The handler is borrowed. Its destructor is protected, so the view cannot delete it, and the
  // object must stay alive for as long as it is set here.
  void setHandler(Handler* handler) { handler_ = handler; }

  void setTableInfo(int number, double bet, bool vip);
  // The pointer carries no length, so caller and view must agree on it; chipValues_ has room for
  // five.
  void setChipTypes(const int* values);
  void setState(int state);
  void startNewRound();

  void addUser(double id, const std::string& avatar, const std::string& name, double money);
  void removeUser(double id);
  void moveUserSlot(double id, const std::string& avatar, const std::string& name, double money);
  double getUserNoSlot() const;
  void setHost(double id, const std::string& avatar, const std::string& name, double money);
  void setNextHost(double id);
  void setUserMoney(double id, double money);
  // Gives a frame, not a sprite. It is the type casino::showPlayerInfo takes as its picture, and
  // that function skips the picture when it is null.
  engine::SpriteFrame* getAvartarSprite(double id) const;

  void setBetMoney(int door, double mine, double total, bool withChips);
  void showEffectBet(int door, double amount, double id);
  void cancelBet(double id, const std::array<double, 5>& bets);
  void runTimer(int elapsed, int duration, double hostId);

  // A baccarat hand has two or three cards, but both arrays always have three entries, so their
  // size does not tell the two cases apart.
  void showEffectResultCards(const std::array<int, 2>& scores, const std::array<int, 3>& bankerCards,
                             const std::array<int, 3>& playerCards, int remaining);
  void showEffectResultBetBox(const RoundResult& result);
  void showEffectUserWin(const std::map<double, double>& results);

  void setHistories(const std::vector<int>& codes);
  void addHistoryResult(const RoundResult& result);

  void showNotice(const std::string& text);
  void showSmallNotice(const std::string& text);
  void showChatMessage(double id, const std::string& text);

  // ---- read by tests and the scene ----------------------------------------------------------
  static constexpr int kNoSeat = 6;
  static const engine::Vec2 kDoorPlaces[5];
  // Covers seats 0 to 5 only. kNoSeat (6) is one past the end, and spectators have a single place
  // of their own below.
  static const engine::Vec2 kSeatPlaces[6];
  static const engine::Vec2 kSpectatorsPlace;

  int getState() const { return state_; }
  int getSelectedChip() const { return selectedChip_; }
  int getSpectatorCount() const { return spectators_; }
  bool getBetAgainFlag() const { return betAgainFlag_; }
  // The seat of a user (0-5, 6 without a seat), -1 when not at the table.
  int seatOf(double id) const;
  // The door comes first, then the chip type, each from 0 to 4. Both are ints and neither is
  // checked, so swapped arguments compile and read another pile.
  int pileCounter(int door, int type) const { return piles_[door][type]; }
  // Visible chips on the table, by node name (seat, type and door digits).
  std::vector<int> visibleChips() const;
  // Refers to the live road, which changes with the next round. A pointer taken from its
  // lastMark() may dangle after that, because adding marks can reallocate the vector.
  const ResultRoad& road() const { return road_; }
  std::string lastSmallNotice() const { return lastSmallNotice_; }

  engine::Label* myBetLabel(int door) const { return myBet_[door]; }
  engine::Label* totalLabel(int door) const { return total_[door]; }
  engine::Sprite* doorBox(int door) const { return boxes_[door]; }
  engine::Sprite* chip(int i) const { return chips_[i]; }
  engine::Sprite* chipMarker() const { return chipMarker_; }
  // The seat accessors index six entries without a check. Test the result of seatOf first: both 6
  // (no seat) and -1 (not at the table) are out of range.
  engine::Label* seatName(int seat) const { return seats_[seat].name; }
  engine::Label* seatMoney(int seat) const { return seats_[seat].money; }
  engine::Label* seatWinLabel(int seat) const { return seats_[seat].win; }
  engine::Sprite* seatGlow(int seat) const { return seats_[seat].glow; }
  GMAvartarCircles* seatAvatar(int seat) const { return seats_[seat].avatar; }
  engine::Sprite* seatPicture(int seat) const { return seats_[seat].picture; }
  // A seat's plates: avatar, name, money background, money.
  std::vector<engine::Node*> seatPlates(int seat) const;
  engine::Node* spectatorsButton() const { return spectatorsButton_; }
  engine::Label* spectatorsLabel() const { return spectatorsLabel_; }
  engine::Sprite* bankerMarker() const { return bankerMarker_; }
  engine::ProgressTimer* timer() const { return timer_; }
  engine::Sprite* registerButton() const { return registerButton_; }
  engine::Sprite* resignButton() const { return resignButton_; }
  engine::Sprite* betAgainButton() const { return betAgain_; }
  engine::Sprite* betAgainX2Button() const { return betAgainX2_; }
  engine::Sprite* backButton() const { return back_; }
  engine::Sprite* chatButton() const { return chat_; }
  engine::Sprite* settingButton() const { return setting_; }
  engine::Label* captionLabel() const { return caption_; }
  engine::Label* betLabel() const { return betLabel_; }
  engine::Label* bannerLabel() const { return bannerLabel_; }
  engine::Label* scoreLabel(bool banker) const { return banker ? bankerScore_ : playerScore_; }
  engine::Sprite* scoreBox(bool banker) const { return banker ? bankerScoreBox_ : playerScoreBox_; }
  // `i` runs from 0 to 2 for either side.
  engine::Sprite* card(bool banker, int i) const { return banker ? bankerCards_[i] : playerCards_[i]; }
  engine::Sprite* caption(bool banker) const { return banker ? bankerCaption_ : playerCaption_; }
  engine::Label* roadCounter(int type) const { return counters_[type]; }
  // Road mark sprites, in the road's order.
  const std::vector<engine::Sprite*>& roadSprites() const { return roadSprites_; }

 protected:
  // Protected, so code outside the class and its subclasses cannot construct a bare view whose
  // node pointers are all still null.
  GameView() = default;

 private:
  // The nodes of one seat, kept together so that a single index reaches them all.
  struct Seat {
    engine::Sprite* picture = nullptr;
    engine::Label* invite = nullptr;
    GMAvartarCircles* avatar = nullptr;
    engine::Label* name = nullptr;
    engine::Sprite* moneyBack = nullptr;
    engine::Label* money = nullptr;
    engine::Label* win = nullptr;
    engine::Sprite* glow = nullptr;
    // Starts true, so a seat counts as open before anyone has been put in it.
    bool free = true;
  };

  void buildTable();
  void buildSeats();
  void buildControls();
  void buildReveal();
  void buildRoad();
  engine::Sprite* addSprite(const std::string& key, const std::string& frame, const engine::Vec2& at, int z,
                            bool scaled = false);
  engine::Sprite* addButton(const std::string& key, const std::string& frame, const std::string& textKey,
                            float fontSize, const engine::Vec2& at, int z);

  void setSlotParams(int seat, double id, const std::string& avatar, const std::string& name, double money);
  void clearSeat(int seat);
  void greyChips();
  void placeSpectatorCount();
  // Takes a user id, not a seat index. An int converts to double silently, so passing a seat
  // number compiles but is treated as an id.
  engine::Vec2 seatPlace(double id) const;

  engine::Sprite* takeChip(int type);
  // Where a chip of `type` lands on `door`, counting it on its pile (a full small pile folds into
  // one larger chip); sets the chip's z order. `folded` receives the chips the fold hides.
  engine::Vec2 getChipPosForBetting(int door, int type, engine::Sprite* chip);
  void playChipSound();
  void flip(engine::Sprite* card, float duration);
  // One new round can move, hide or refill marks that already have sprites, so a sync has to cover
  // the old marks as well as the added ones.
  void syncRoad(bool scroll);

  // Null until setHandler is called, so a touch can arrive before there is anyone to report to.
  Handler* handler_ = nullptr;
  int state_ = 0;
  double myMoney_ = 0;
  int spectators_ = 0;
  int selectedChip_ = 0;
  bool betAgainFlag_ = false;
  bool chipSoundGate_ = true;
  // Holds spectators too, with seat 6, so being in the map does not mean having a seat. Lookup
  // needs exactly the same double; whole-number ids stay exact up to 2^53.
  std::map<double, int> seatOf_;
  // The braces zero the values, so every chip is worth 0 until real ones are set.
  std::array<int, 5> chipValues_{};
  int piles_[5][5];
  std::vector<engine::Sprite*> chipPool_;
  int playerTwo_ = 0, playerFinal_ = 0, bankerTwo_ = 0, bankerFinal_ = 0;
  ResultRoad road_;
  std::string lastSmallNotice_;

  std::array<Seat, 6> seats_{};
  // The empty braces matter: without them a std::array of pointers would start with indeterminate
  // values instead of nulls.
  std::array<engine::Label*, 5> myBet_{};
  std::array<engine::Label*, 5> total_{};
  std::array<engine::Sprite*, 5> boxes_{};
  std::array<engine::Sprite*, 5> chips_{};
  std::array<engine::Label*, 5> chipLabels_{};
  std::array<engine::Sprite*, 3> bankerCards_{};
  std::array<engine::Sprite*, 3> playerCards_{};
  std::array<engine::Label*, 3> counters_{};
  std::vector<engine::Sprite*> roadSprites_;
  engine::Sprite* chipMarker_ = nullptr;
  engine::Node* spectatorsButton_ = nullptr;
  engine::Label* spectatorsLabel_ = nullptr;
  engine::Sprite* bankerMarker_ = nullptr;
  engine::ProgressTimer* timer_ = nullptr;
  engine::Sprite* registerButton_ = nullptr;
  engine::Sprite* resignButton_ = nullptr;
  engine::Sprite* betAgain_ = nullptr;
  engine::Sprite* betAgainX2_ = nullptr;
  engine::Sprite* back_ = nullptr;
  engine::Sprite* chat_ = nullptr;
  engine::Sprite* setting_ = nullptr;
  engine::Label* caption_ = nullptr;
  engine::Sprite* currencyIcon_ = nullptr;
  engine::Label* betLabel_ = nullptr;
  engine::Sprite* banner_ = nullptr;
  engine::Label* bannerLabel_ = nullptr;
  engine::Sprite* playerCaption_ = nullptr;
  engine::Sprite* bankerCaption_ = nullptr;
  engine::Sprite* playerScoreBox_ = nullptr;
  engine::Sprite* bankerScoreBox_ = nullptr;
  engine::Label* playerScore_ = nullptr;
  engine::Label* bankerScore_ = nullptr;
  engine::ui::ScrollView* roadScroll_ = nullptr;
  engine::Node* touched_ = nullptr;
};

}  // namespace baccarat
