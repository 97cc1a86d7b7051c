/*
 * Draws the baccarat table, animates chips, cards and payouts, and turns touches into calls on
 * handler_. init builds the fixed nodes once; later calls mostly move, show or hide them. seatOf_
 * maps a user id to a seat index, or to kNoSeat for a spectator, and most methods look users up
 * there first. Chips come from one pool and carry seat * 100 + type * 10 + door as their name,
 * which lets folding, rebuilding and payout tell whose chip lies where. setChipTypes has to fill
 * chipValues_ before stakes can be split into chips, and startNewRound resets pile counters,
 * labels and cards between rounds. The delayed steps of a reveal are tagged actions on the view
 * itself, so a new reveal or round cancels them together.
 */
#include "casino/baccarat/GameView.h"

#include <algorithm>
#include <cmath>

#include "casino/baccarat/Handler.h"
#include "casino/baccarat/Params.h"
#include "casino/common/Pictures.h"
#include "casino/common/TableRules.h"
#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMChatToast.h"

namespace baccarat {

// Door index used throughout: 0 banker, 1 player, 2 tie, 3 banker pair, 4 player pair. The other
// five-element door tables, piles_ and the last digit of a chip name follow the same order, so
// reordering one means reordering them all.
const engine::Vec2 GameView::kDoorPlaces[5] = {{1080, 472}, {200, 472}, {640, 472}, {860, 472}, {420, 472}};
// Seats run from left to right. Index 2 is reserved for the local user and index 5 is the one a
// banker without a seat is given.
const engine::Vec2 GameView::kSeatPlaces[6] = {{90, 350}, {310, 297}, {537, 267}, {767, 269}, {990, 304}, {1190, 350}};
const engine::Vec2 GameView::kSpectatorsPlace{1240, 670};

namespace {

// Vertical shift per chip type and door, so that the five piles on a door follow a slanted line
// instead of a level one; getChipPosForBetting applies it.
constexpr int kSlope[5] = {-6, 6, 0, -2, 2};
const char* const kDoorPrefix[5] = {"baccarat_banker_", "baccarat_player_", "baccarat_tie_", "baccarat_b_pair_",
                                    "baccarat_p_pair_"};
const engine::Vec2 kMyBetOffset[5] = {{0, 26}, {0, 25}, {0, 30}, {0, 28}, {0, 29}};
const engine::Vec2 kTotalOffset[5] = {{0, 46}, {0, 46}, {0, 50}, {0, 50}, {0, 50}};
const engine::Vec2 kBankerCardPlaces[3] = {{849, 612}, {923, 612}, {995, 612}};
// The third place lies to the left of the first two, mirroring the banker's, whose third card goes
// to the right.
const engine::Vec2 kPlayerCardPlaces[3] = {{356, 612}, {429, 612}, {283, 612}};
// Where a third card comes to rest once turned crosswise: a little further out than the place it
// is dealt to, 1008 against 995 here and 274 against 283 for the player.
const engine::Vec2 kBankerThirdFinal{1008, 612};
const engine::Vec2 kPlayerThirdFinal{274, 612};
const engine::Vec2 kDealStart{972, 744};
constexpr float kCardScale = 0.6f;
constexpr float kChipScale = 0.45f;
// Tags let one kind of action be stopped without touching others on the same node. The view, for
// instance, runs both the reveal steps and the timer that reopens the chip sound.
constexpr int kTagReveal = 301;
constexpr int kTagPulse = 302;
constexpr int kTagFlight = 303;
constexpr engine::Color3B kGrey{128, 128, 128};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color4B kYellow{255, 221, 0, 255};
constexpr engine::Color4B kWhiteText{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};

GMCommon* common() { return GMCommon::getInstance(); }

using casino::frameSprite;
using casino::setFrame;

engine::Label* label(const std::string& text, const std::string& font, float size, const engine::Color4B& color) {
  engine::Label* l = engine::Label::createWithTTF(text, font, size);
  if (l) l->setTextColor(color);
  return l;
}

// Stakes below 10,000 in full with dots, larger ones short ("12K").
std::string stakeText(double amount) {
  // No stake gives an empty string, so a door without bets shows no number at all, unlike
  // moneyText, which prints "0".
  if (amount <= 0) return "";
  return amount < 10000 ? GMCommon::addDot(amount) : GMCommon::convertMoney(amount);
}

std::string moneyText(double money) { return money == 0 ? "0" : GMCommon::convertMoney(money); }

// Whether a touch at `world` falls on `node` (visible or not when `evenHidden`).
bool hit(const engine::Node* node, const engine::Vec2& world, bool evenHidden = false) {
  // A node without a parent has no space to convert the touch into, so it counts as missed.
  if (!node || !node->getParent()) return false;
  if (!evenHidden && !node->isVisibleOnStage()) return false;
  // The bounding box is expressed in the parent's coordinates, so the touch is converted to the
  // parent's space and not to the node's own.
  const engine::Vec2 local = node->getParent()->convertToNodeSpace(world);
  return node->getBoundingBox().containsPoint(local);
}

// Grows by 15% and returns to `from`. Both targets are absolute, so the caller has to pass the
// scale the node should end with.
engine::FiniteTimeAction* pulse(float from) {
  return engine::Sequence::create(engine::ScaleTo::create(0.1f, from * 1.15f), engine::ScaleTo::create(0.1f, from));
}

}  // namespace

// ---- building --------------------------------------------------------------------------------

bool GameView::init() {
  if (!engine::Layer::init()) return false;
  // -1 means an empty pile: the counter is raised before use, so the first chip gets index 0.
  for (auto& door : piles_)
    for (int& counter : door) counter = -1;
  buildTable();
  buildRoad();
  buildSeats();
  buildControls();
  buildReveal();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  // With swallowing on and onTouchBegan returning true, touches that reach this layer are not
  // passed on to listeners of lower priority.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

engine::Sprite* GameView::addSprite(const std::string& key, const std::string& frame, const engine::Vec2& at, int z,
                                    bool scaled) {
  engine::Sprite* sprite = frameSprite(key, frame);
  sprite->setPosition(at);
  addChild(sprite, z);
  if (scaled) common()->autoScaleNode(sprite);
  return sprite;
}

engine::Sprite* GameView::addButton(const std::string& key, const std::string& frame, const std::string& textKey,
                                    float fontSize, const engine::Vec2& at, int z) {
  engine::Sprite* button = addSprite(key, frame, at, z);
  // The caption is centred in the button's own coordinates and is its child, so it moves, scales
  // and hides with the button.
  if (engine::Label* caption = label(common()->getStringforKey(textKey), kFontSystem2Bold, fontSize, kBlack)) {
    const engine::Size size = button->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    button->addChild(caption, 1, "caption");
  }
  return button;
}

void GameView::buildTable() {
  addSprite(kKeyBaccarat, "baccarat_bg.png", {640, 400}, 0);
  caption_ = label("", kFontSystem2Bold, 24, kYellow);
  caption_->setAnchorPoint({0, 0.5f});
  caption_->setPosition(100, 770);
  addChild(caption_, 10);
  currencyIcon_ = addSprite(kKeySelectGame, "xu_ico.png", {113, 735}, 10);
  currencyIcon_->setScale(0.5f);
  common()->autoScaleNode(currencyIcon_);
  betLabel_ = label("", kFontSystem2Bold, 48, kWhiteText);
  betLabel_->setAnchorPoint({0, 0.5f});
  betLabel_->setPosition(currencyIcon_->getContentSize().width + 10, currencyIcon_->getContentSize().height / 2);
  // As a child of the icon, the stake label inherits the icon's scale. Its font size and position
  // are therefore in the icon's units, not the view's.
  currencyIcon_->addChild(betLabel_);

  for (int door = 0; door < 5; ++door) {
    addSprite(kKeyBaccarat, std::string(kDoorPrefix[door]) + "bet.png", kDoorPlaces[door], 1);
    boxes_[door] = addSprite(kKeyBaccarat, std::string(kDoorPrefix[door]) + "highlight.png", kDoorPlaces[door], 2);
    boxes_[door]->setName(std::to_string(door) + "box");
    boxes_[door]->setOpacity(0);
    myBet_[door] = label("", kFontSystem2Bold, 24, kYellow);
    myBet_[door]->setPosition(kDoorPlaces[door] + kMyBetOffset[door]);
    // The stake labels belong to the view and not to the highlight box, so hiding or fading the
    // box leaves the numbers readable. At z 25 they lie above the small chip piles, whose z runs
    // from 20 to 24.
    addChild(myBet_[door], 25);
    total_[door] = label("", kFontSystem2Bold, 24, kWhiteText);
    total_[door]->setPosition(kDoorPlaces[door] + kTotalOffset[door]);
    addChild(total_[door], 25);
  }

  bankerMarker_ = addSprite(kKeyPhom, "phom_Owner.png", {0, 0}, 9, true);
  bankerMarker_->setVisible(false);

  engine::Sprite* spectators = addSprite(kKeyLobby, "lobby_user.png", kSpectatorsPlace, 10);
  spectators->setColor(kGrey);
  // onTouchBegan pulses this node from a fixed scale of 2, so the two values have to change
  // together.
  spectators->setScale(2);
  const engine::Size size = spectators->getContentSize();
  engine::Sprite* second = frameSprite(kKeyLobby, "lobby_user.png");
  second->setPosition(2, size.height / 2 - 4);
  spectators->addChild(second);
  spectatorsLabel_ = label("", kFontSystem2Bold, 20, kWhiteText);
  spectatorsLabel_->setPosition(10, -10);
  spectators->addChild(spectatorsLabel_);
  spectators->setVisible(false);
  // The count, the second figure and the touch target are one node tree; placeSpectatorCount shows
  // it only while someone is waiting.
  spectatorsButton_ = spectators;
}

void GameView::buildRoad() {
  if (engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrame(
          GMImageManager::getInstance()->spriteFrame(kKeyBaccarat, "baccarat_white.png"))) {
    panel->setContentSize({426, 180});
    panel->setColor({249, 204, 118});
    panel->setOpacity(70);
    panel->setPosition(213, 90);
    addChild(panel, 3);
  }
  roadScroll_ = engine::ui::ScrollView::create();
  roadScroll_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  roadScroll_->setBounceEnabled(true);
  roadScroll_->setContentSize({380, 180});
  roadScroll_->setInnerContainerSize({585, 180});
  roadScroll_->setPosition({44, 0});
  addChild(roadScroll_, 4);
  // Empty cells of the road, 20 columns by 6 rows at a pitch of 29. The last column is centred at
  // 14 + 29 * 19 = 565, inside the inner width of 585, and the last row at 164 - 29 * 5 = 19.
  for (int c = 0; c < 20; ++c)
    for (int r = 0; r < 6; ++r) {
      engine::Sprite* dot = frameSprite(kKeyBaccarat, "baccarat_white.png");
      dot->setScale(0.83f);
      dot->setOpacity(100);
      dot->setPosition(14 + 29.0f * c, 164 - 29.0f * r);
      // Grid dots take z 0 so that the marks syncRoad adds at z 1 cover them.
      roadScroll_->addChild(dot, 0, "grid");
    }
  roadScroll_->jumpToLeft();

  const engine::Color3B colours[3] = {{30, 100, 230}, {220, 40, 40}, {40, 160, 60}};
  const float boxY[3] = {148, 90, 32};
  const char* letters[3] = {"P", "B", "T"};
  const float letterY[3] = {160, 104, 46};
  const float counterY[3] = {133, 75, 17};
  // Counters in the order banker, player, tie; the boxes stack player, banker, tie from the top.
  const int typeOfRow[3] = {1, 0, 2};
  for (int row = 0; row < 3; ++row) {
    if (engine::Scale9Sprite* box = engine::Scale9Sprite::createWithSpriteFrame(
            GMImageManager::getInstance()->spriteFrame(kKeyBaccarat, "baccarat_white.png"))) {
      box->setContentSize({40, 58});
      box->setColor(colours[row]);
      box->setOpacity(150);
      box->setPosition(20, boxY[row]);
      addChild(box, 5);
    }
    engine::Label* letter = label(letters[row], kFontSystem2Bold, 25, kWhiteText);
    letter->setPosition(20, letterY[row]);
    addChild(letter, 6);
    engine::Label* counter = label("0", kFontSystem2Bold, 25, kWhiteText);
    counter->setPosition(20, counterY[row]);
    addChild(counter, 6);
    // For example row 0, lettered P, is stored as counters_[1], which is where syncRoad writes the
    // player's count.
    counters_[typeOfRow[row]] = counter;
  }
}

void GameView::buildSeats() {
  for (int i = 0; i < 6; ++i) {
    Seat& seat = seats_[i];
    const engine::Vec2 at = kSeatPlaces[i];
    // The empty-seat picture stays in place under the avatar (z 3 against 7), so freeing a seat
    // only needs the avatar hidden and the invite text shown again.
    seat.picture = addSprite(kKeyPhom, "phom_avartar1.png", at, 3, true);
    const engine::Size size = seat.picture->getContentSize();
    seat.invite = label(common()->getStringforKey("user_invite"), kFontSystem2Bold, 30, kWhiteText);
    seat.invite->setPosition(size.width / 2, size.height * 0.3f);
    seat.picture->addChild(seat.invite);
    seat.avatar = GMAvartarCircles::create();
    seat.avatar->setPosition(at);
    seat.avatar->setVisible(false);
    addChild(seat.avatar, 7);
    common()->autoScaleNode(seat.avatar);
    seat.name = label("", kFontSystem2Bold, 30, kWhiteText);
    seat.name->setPosition(at + engine::Vec2(0, -65));
    addChild(seat.name, 10);
    // This plate shares the name's offset of -65 and lies one z below it, so it backs the name;
    // the money label sits lower, at -105.
    seat.moneyBack = addSprite(kKeyPoker, "bg_money_center.png", at + engine::Vec2(0, -65), 9);
    seat.moneyBack->setOpacity(200);
    seat.moneyBack->setScale(0.6f);
    seat.moneyBack->setVisible(false);
    seat.money = label("", kFontSystem2Bold, 30, kYellow);
    seat.money->setPosition(at + engine::Vec2(0, -105));
    addChild(seat.money, 5);
    seat.win = label("", kFontSystem2ItalicBold, 36, kColorMoneyWin);
    seat.win->enableOutline(kBlack, 2);
    seat.win->setPosition(at + engine::Vec2(0, 20));
    seat.win->setVisible(false);
    addChild(seat.win, 10);
    seat.glow = addSprite(kKeyPhom, "phom_light_effect.png", at, 6);
    seat.glow->setScale(casino::kSeatLightScale);
    // The endless turn is started once here and then paused. showEffectUserWin resumes it and
    // startNewRound pauses it, so calling stopAllActions on the glow would leave it standing still
    // for good.
    seat.glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(5, 180), engine::RotateTo::create(5, 360))));
    seat.glow->setVisible(false);
    seat.glow->pause();
  }
}

void GameView::buildControls() {
  back_ = addSprite(kKeyRes, "setting_back.png", {50, 750}, 10, true);
  chat_ = addSprite(kKeyRes, "setting_chat.png", {1140, 750}, 10, true);
  setting_ = addSprite(kKeySelectGame, "btn_game_setting.png", {1230, 750}, 10, true);

  chipMarker_ = addSprite(kKeyXocDia, "xd_bkg_chip_hide.png", {520, 60}, 21, true);
  for (int i = 0; i < 5; ++i) {
    chips_[i] = addSprite(kKeyXocDia, "xd_chip" + std::to_string(i) + ".png", {520 + 105.0f * i, 60}, 20, true);
    chips_[i]->setName(std::to_string(i) + "chip");
    const engine::Size size = chips_[i]->getContentSize();
    chipLabels_[i] = label("", kFontSystem2Bold, 30, kBlack);
    chipLabels_[i]->setPosition(size.width / 2 - 5, size.height / 2 + 2);
    chips_[i]->addChild(chipLabels_[i]);
  }

  // Register and resign share one spot. If both are visible, a tap goes to the register button,
  // because onTouchBegan tests it first.
  registerButton_ = addButton(kKeyXocDia, "xd_btn_pink.png", "xocdia_btn_register_host", 35, {640, 600}, 2);
  resignButton_ = addButton(kKeyXocDia, "xd_btn_yellow.png", "xocdia_btn_resign_host", 35, {640, 600}, 2);
  resignButton_->setVisible(false);
  betAgain_ = addButton(kKeyXocDia, "xd_btn_pink.png", "xocdia_btn_cancel_bet", 27, {0, 50}, 1);
  const engine::Size size = betAgain_->getContentSize();
  // The button is created at x 0 because its width is known only afterwards; it then ends 20 units
  // from the right edge of the 1280-wide table, and the second button is stacked right above it.
  betAgain_->setPositionX(1280 - size.width / 2 - 20);
  betAgainX2_ = addButton(kKeyXocDia, "xd_btn_pink.png", "xocdia_btn_double_bet", 27,
                          {1280 - size.width / 2 - 20, size.height + 50}, 1);
  betAgain_->setVisible(false);
  betAgainX2_->setVisible(false);

  banner_ = addSprite(kKeyXocDia, "xd_notice_bg.png", {640, 400}, 30);
  banner_->setScale(2);
  banner_->setOpacity(0);
  bannerLabel_ = label("", kFontSystem2Bold, 60, kBlack);
  // The text is a sibling of the banner, not a child, so it does not take on the banner's scale of
  // 2. The price is that showNotice has to fade both nodes.
  bannerLabel_->setPosition(640, 400);
  bannerLabel_->setOpacity(0);
  addChild(bannerLabel_, 30);
}

void GameView::buildReveal() {
  playerCaption_ = addSprite(kKeyBaccarat, "baccarat_player.png", {393, 680}, 16);
  bankerCaption_ = addSprite(kKeyBaccarat, "baccarat_banker.png", {887, 680}, 16);
  playerScoreBox_ = addSprite(kKeyBaccarat, "baccarat_bg_score_blue.png", {393, 587}, 17);
  bankerScoreBox_ = addSprite(kKeyBaccarat, "baccarat_bg_score_blue.png", {887, 587}, 17);
  for (engine::Sprite* box : {playerScoreBox_, bankerScoreBox_}) {
    engine::Label* score = label("", kFontSystem2Bold, 30, kWhiteText);
    score->setPosition(34, 34);
    // Score and box are hidden separately, so the reveal has to show both before a number appears.
    score->setVisible(false);
    box->addChild(score);
    (box == playerScoreBox_ ? playerScore_ : bankerScore_) = score;
    box->setVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    playerCards_[i] = addSprite(kKeyCards, "poker1.png", kPlayerCardPlaces[i], 16);
    bankerCards_[i] = addSprite(kKeyCards, "poker5.png", kBankerCardPlaces[i], 16);
    playerCards_[i]->setVisible(false);
    bankerCards_[i]->setVisible(false);
  }
  // Starts at the local user's seat, which is also where the timer returns when there is no seated
  // banker.
  timer_ = casino::roundTimer({0, 220, 0}, true);
  timer_->setPosition(kSeatPlaces[2]);
  addChild(timer_, 8);
  common()->autoScaleNode(timer_);
}

// ---- caption, chips, state -------------------------------------------------------------------

void GameView::setTableInfo(int number, double bet, bool vip) {
  const std::string key = vip ? "xocdia_table_vip" : "xocdia_table_normal";
  caption_->setString(common()->getStringforKey(key) + " " + std::to_string(number));
  setFrame(currencyIcon_, kKeySelectGame, vip ? "cara_ico.png" : "xu_ico.png");
  betLabel_->setString(GMCommon::addDot(bet));
}

// Reads exactly five values, so the caller has to pass an array at least that long. The greying is
// redone because it depends on both the values and myMoney_.
void GameView::setChipTypes(const int* values) {
  for (int i = 0; i < 5; ++i) {
    chipValues_[i] = values[i];
    chipLabels_[i]->setString(GMCommon::convertMoney(values[i]));
  }
  greyChips();
}

void GameView::greyChips() {
  for (int i = 0; i < 5; ++i) chips_[i]->setColor(chipValues_[i] > myMoney_ ? kGrey : kWhite);
}

void GameView::setState(int state) {
  state_ = state;
  // Betting again is offered once for each time the flag is set. showEffectBet sets it when the
  // local user stakes, so a round he sits out brings no offer in the next one.
  if (state == 1 && betAgainFlag_) {
    betAgainFlag_ = false;
    betAgain_->setVisible(true);
    betAgainX2_->setVisible(true);
  } else if (state == 2) {
    betAgain_->setVisible(false);
    betAgainX2_->setVisible(false);
    // State 2 ends the countdown at once, even if its animation still had time left.
    timer_->stopAllActions();
    timer_->setVisible(false);
  }
}

void GameView::startNewRound() {
  // The pending reveal steps live on the view, so stopping the cards alone would still let an old
  // step write a score or pulse a caption in the new round.
  stopAllActionsByTag(kTagReveal);
  for (int door = 0; door < 5; ++door) {
    for (int& counter : piles_[door]) counter = -1;
    myBet_[door]->setString("");
    total_[door]->setString("");
    boxes_[door]->stopAllActions();
    boxes_[door]->setVisible(false);
  }
  playerScore_->setString("");
  bankerScore_->setString("");
  for (int i = 0; i < 3; ++i) {
    for (engine::Sprite* card : {playerCards_[i], bankerCards_[i]}) {
      card->stopAllActions();
      card->setVisible(false);
    }
  }
  for (Seat& seat : seats_) {
    seat.glow->setVisible(false);
    // Pausing keeps the endless rotation alive for the next win.
    seat.glow->pause();
  }
  for (engine::Sprite* caption : {playerCaption_, bankerCaption_}) {
    caption->stopAllActionsByTag(kTagPulse);
    // A pulse stopped halfway would leave the caption enlarged, so its scale is put back by hand.
    caption->setScale(1);
  }
}

// ---- seating ---------------------------------------------------------------------------------

int GameView::seatOf(double id) const {
  const auto it = seatOf_.find(id);
  return it == seatOf_.end() ? -1 : it->second;
}

engine::Vec2 GameView::seatPlace(double id) const {
  const int seat = seatOf(id);
  return seat >= 0 && seat < kNoSeat ? kSeatPlaces[seat] : kSpectatorsPlace;
}

void GameView::placeSpectatorCount() {
  spectatorsLabel_->setString(std::to_string(spectators_));
  spectatorsButton_->setVisible(spectators_ > 0);
}

void GameView::setSlotParams(int index, double id, const std::string& avatar, const std::string& name, double money) {
  Seat& seat = seats_[index];
  seat.free = false;
  // Overwrites a former kNoSeat entry as well, so turning a spectator into a seated user needs no
  // erase. Adjusting spectators_ is left to the caller.
  seatOf_[id] = index;
  seat.invite->setVisible(false);
  seat.avatar->setVisible(true);
  // The avatar's name doubles as the storage for the user id; onTouchEnded reads the number back
  // from it when the circle is tapped.
  seat.avatar->setName(GMCommon::doubleToStr(id) + "_user");
  seat.name->setString(GMCommon::cutString(name, 9));
  seat.name->setVisible(true);
  seat.money->setString(moneyText(money));
  seat.money->setVisible(true);
  seat.moneyBack->setVisible(true);
  // Cleared before the new picture is requested, so the previous occupant's does not stay on the
  // seat.
  seat.avatar->resetAvartar();
  if (id == Params::lMyId) {
    seat.avatar->changeAvartar(common()->getAvartarMe());
  } else if (!GMCommon::getIDFacebookFromString(avatar).empty()) {
    seat.avatar->downloadAvartarWith_fbID(GMCommon::getIDFacebookFromString(avatar));
  } else {
    seat.avatar->downloadAvartarWith_BaseID(avatar);
  }
}

// Resets only the seat itself. The caller has to erase or redirect the seatOf_ entry, or the old
// id would still point at a free seat.
void GameView::clearSeat(int index) {
  Seat& seat = seats_[index];
  seat.free = true;
  seat.avatar->setVisible(false);
  seat.avatar->setName("");
  seat.avatar->resetAvartar();
  seat.name->setString("");
  seat.name->setVisible(false);
  seat.money->setString("");
  seat.money->setVisible(false);
  seat.moneyBack->setVisible(false);
  seat.invite->setVisible(true);
  seat.win->setVisible(false);
  seat.glow->setVisible(false);
}

void GameView::addUser(double id, const std::string& avatar, const std::string& name, double money) {
  const int current = seatOf(id);
  // Calling this for someone already present is harmless to the layout: a seated user gets a new
  // money label, and a spectator is not counted twice.
  if (current >= 0 && current < kNoSeat) {
    seats_[current].money->setString(moneyText(money));
    return;
  }
  if (current == kNoSeat) return;
  if (id == Params::lMyId) {
    // The middle seat is kept for me.
    myMoney_ = money;
    greyChips();
    setSlotParams(2, id, avatar, name, money);
    return;
  }
  // Seat 2 is left out, so it stays empty for the local user even when the rest are full and
  // others have to watch.
  for (int seat : {0, 1, 3, 4, 5}) {
    if (seats_[seat].free) {
      setSlotParams(seat, id, avatar, name, money);
      return;
    }
  }
  // Each kNoSeat entry goes together with one step of spectators_; the map says who waits, the
  // counter feeds the label.
  seatOf_[id] = kNoSeat;
  ++spectators_;
  placeSpectatorCount();
}

void GameView::removeUser(double id) {
  const int seat = seatOf(id);
  if (seat < 0) return;
  seatOf_.erase(id);
  if (seat == kNoSeat) {
    spectators_ = std::max(0, spectators_ - 1);
    placeSpectatorCount();
    return;
  }
  clearSeat(seat);
  // The marker and timer hang on the banker's seat, so they are withdrawn when he leaves and the
  // timer falls back to the middle.
  if (id == Params::lHostId) {
    bankerMarker_->setVisible(false);
    timer_->setPosition(kSeatPlaces[2]);
  }
}

// Returns some waiting user, or -1 when nobody waits. The caller can look up his data and pass it
// to moveUserSlot once a seat is free.
double GameView::getUserNoSlot() const {
  for (const auto& [id, seat] : seatOf_)
    if (seat == kNoSeat) return id;
  return -1;
}

void GameView::moveUserSlot(double id, const std::string& avatar, const std::string& name, double money) {
  // Only a known spectator can be moved; seated and unknown ids are ignored. If no seat turns out
  // to be free, he simply stays a spectator and the count is unchanged.
  if (seatOf(id) != kNoSeat) return;
  for (int seat : {0, 1, 3, 4, 5}) {
    if (!seats_[seat].free) continue;
    spectators_ = std::max(0, spectators_ - 1);
    placeSpectatorCount();
    setSlotParams(seat, id, avatar, name, money);
    return;
  }
}

void GameView::setHost(double id, const std::string& avatar, const std::string& name, double money) {
  // A banker who was never added through addUser is ignored entirely, so addUser has to come
  // first. An id of 0 means there is no banker and passes through.
  if (id > 0 && seatOf(id) < 0) return;
  const bool mine = id > 0 && id == Params::lMyId;
  if (id < 1) registerButton_->setVisible(true);
  if (mine) {
    resignButton_->setVisible(true);
    registerButton_->setVisible(false);
    betAgain_->setVisible(false);
    betAgainX2_->setVisible(false);
    betAgainFlag_ = false;
  }
  // The banker cannot bet, so his chip row and its marker disappear while he holds the bank and
  // return when someone else, or nobody, does.
  for (int i = 0; i < 5; ++i) chips_[i]->setVisible(!mine);
  chipMarker_->setVisible(!mine);
  if (id > 0 && seatOf(id) == kNoSeat) {
    // The banker always has a seat: he takes the last one, its user waits without one.
    int waiting = spectators_ - 1;
    for (const auto& [other, seat] : seatOf_)
      if (seat == 5) {
        // Assigning to a key that exists inserts nothing, so the loop's iterator stays valid; the
        // search ends right after, as a seat has one user.
        seatOf_[other] = kNoSeat;
        clearSeat(5);
        ++waiting;
        break;
      }
    spectators_ = std::max(0, waiting);
    placeSpectatorCount();
    setSlotParams(5, id, avatar, name, money);
  }
  if (id > 0) {
    // Placed only after the seat change above, since seatPlace would otherwise give the
    // spectators' corner.
    bankerMarker_->setPosition(seatPlace(id) + engine::Vec2(45, 45));
    bankerMarker_->setVisible(true);
  } else {
    bankerMarker_->setVisible(false);
  }
}

void GameView::setNextHost(double id) {
  // While someone is lined up, registering is closed to everybody, and only the person concerned
  // gets the resign button. With nobody lined up both buttons go back to their starting state.
  if (id > 0) {
    registerButton_->setVisible(false);
    if (id == Params::lMyId) resignButton_->setVisible(true);
  } else {
    registerButton_->setVisible(true);
    resignButton_->setVisible(false);
  }
}

void GameView::setUserMoney(double id, double money) {
  const int seat = seatOf(id);
  if (seat < 0 || seat >= kNoSeat) return;
  // myMoney_ decides which chips can be picked, so it changes together with the label.
  if (id == Params::lMyId) {
    myMoney_ = money;
    greyChips();
  }
  seats_[seat].money->setString(moneyText(money));
}

// Null for spectators and unknown ids, so callers have to check before use.
engine::SpriteFrame* GameView::getAvartarSprite(double id) const {
  const int seat = seatOf(id);
  return seat >= 0 && seat < kNoSeat ? seats_[seat].avatar->getAvartarFrame() : nullptr;
}

// ---- chips -----------------------------------------------------------------------------------

engine::Sprite* GameView::takeChip(int type) {
  engine::Sprite* chip = nullptr;
  for (engine::Sprite* pooled : chipPool_)
    if (!pooled->isVisible() && pooled->getNumberOfRunningActions() == 0) {
      chip = pooled;
      break;
    }
  if (!chip) {
    chip = frameSprite(kKeyXocDia, "xd_chip0.png");
    addChild(chip, 20);
    chipPool_.push_back(chip);
  }
  setFrame(chip, kKeyXocDia, "xd_chip" + std::to_string(type) + ".png");
  // A provisional name; callers replace it with the full seat, type and door code before the chip
  // appears.
  chip->setName(std::to_string(type));
  chip->setScale(kChipScale);
  chip->setOpacity(255);
  // Chips are handed out hidden, with scale and opacity reset because a reused one may have been
  // stopped mid-fade.
  chip->setVisible(false);
  return chip;
}

std::vector<int> GameView::visibleChips() const {
  std::vector<int> names;
  for (engine::Sprite* chip : chipPool_)
    if (chip->isVisible()) names.push_back(std::atoi(chip->getName().c_str()));
  return names;
}

// Reserves the next place in a pile and returns it, without moving the chip. It changes piles_, so
// call it once per chip laid. For type 1 as the first chip on door 0, x is 1080 - 32 = 1048 and y
// is 472 + 0 - 6 - 15 = 451. Piles rise 4 units per chip and stop rising at index 7.
engine::Vec2 GameView::getChipPosForBetting(int door, int type, engine::Sprite* chip) {
  const int counter = ++piles_[door][type];
  chip->setLocalZOrder(20 + counter);
  const engine::Vec2 at =
      kDoorPlaces[door] + engine::Vec2((type - 2) * 32.0f, std::min(counter, 7) * 4.0f - (type - 2) * kSlope[door] - 15);
  // Counters start at 0, so index 4 is the fifth chip. Type 4 has no next size and is never
  // folded.
  if (type <= 3 && counter >= 4) {
    // Five small chips make a pile: they fold into one of the next size, placed on the table.
    piles_[door][type] = -1;
    for (engine::Sprite* other : chipPool_) {
      const int name = std::atoi(other->getName().c_str());
      // Takes the type and door digits out of the name: 342 is seat 3, type 4, door 2. The seat is
      // ignored, so chips of different users fold together.
      if (other != chip && other->isVisible() && (name % 100) / 10 == type && name % 10 == door &&
          other->getNumberOfRunningActions() == 0)
        other->setVisible(false);
    }
    // This action has to start before takeChip below: the chip may still be hidden and idle, and
    // the pool would hand it out again as the larger one. The 0.31 s also falls just after the 0.3
    // s Show, so when the larger chip folds in turn, it is shown first and then hidden.
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(0.31f), engine::Hide::create()));
    engine::Sprite* larger = takeChip(type + 1);
    // The leading 6 lies beyond the seat indices 0 to 5: a folded chip no longer belongs to one
    // user, and the payout treats it accordingly.
    larger->setName(std::to_string(600 + (type + 1) * 10 + door));
    // Recurses when the larger chip completes a pile too; it ends at type 4 at the latest.
    larger->setPosition(getChipPosForBetting(door, type + 1, larger));
    larger->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Show::create()));
  }
  return at;
}

// Writes both stake labels and, with withChips, rebuilds the door's piles from the total, without
// animation. Who staked what is lost in that case, as the new chips carry the neutral code 600.
void GameView::setBetMoney(int door, double mine, double total, bool withChips) {
  if (door < 0 || door >= 5) return;
  myBet_[door]->setString(stakeText(mine));
  total_[door]->setString(stakeText(total));
  if (withChips) {
    for (engine::Sprite* chip : chipPool_) {
      const int name = std::atoi(chip->getName().c_str());
      if (chip->isVisible() && name % 10 == door) chip->setVisible(false);
    }
    // Without this reset the new chips would stack on top of the removed ones and fold too early.
    for (int& counter : piles_[door]) counter = -1;
    for (int type : casino::chipTypesByMoney(total, chipValues_)) {
      engine::Sprite* chip = takeChip(type);
      chip->setName(std::to_string(600 + type * 10 + door));
      chip->setPosition(getChipPosForBetting(door, type, chip));
      chip->setVisible(true);
    }
  }
  if (mine > 0 && !boxes_[door]->isVisible()) {
    // The box may still carry the highlight picture from the last result, so the bet picture is
    // set again before it is shown.
    setFrame(boxes_[door], kKeyBaccarat, std::string(kDoorPrefix[door]) + "bet.png");
    boxes_[door]->setVisible(true);
  }
}

void GameView::showEffectBet(int door, double amount, double id) {
  const int seat = seatOf(id);
  if (seat < 0 || door < 0 || door >= 5) return;
  const bool mine = id == Params::lMyId;
  if (mine) betAgainFlag_ = true;
  const engine::Vec2 from = seat < kNoSeat ? kSeatPlaces[seat] : kSpectatorsPlace;
  // Judged once, before the loop raises the counters. With eight or more type 4 chips on the door,
  // the chips of a large stake still fly in but vanish on landing instead of piling up further.
  const bool crowded = amount >= chipValues_[4] && piles_[door][4] >= 7;
  float delay = 0;
  for (int type : casino::chipTypesByMoney(amount, chipValues_)) {
    engine::Sprite* chip = takeChip(type);
    chip->setName(std::to_string(seat * 100 + type * 10 + door));
    chip->setPosition(from);
    // Computed before the flight starts, so the chip's place and z order are reserved even while
    // earlier chips are still in the air.
    const engine::Vec2 to = getChipPosForBetting(door, type, chip);
    engine::Action* flight = engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(), engine::MoveTo::create(0.3f, to),
        crowded ? static_cast<engine::FiniteTimeAction*>(engine::Hide::create())
                : static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0)));
    flight->setTag(kTagFlight);
    chip->runAction(flight);
    // Chips of one stake leave 0.05 s apart, so they appear as a stream rather than a single chip.
    delay += 0.05f;
  }
  if (mine) {
    setFrame(boxes_[door], kKeyBaccarat, std::string(kDoorPrefix[door]) + "bet.png");
    boxes_[door]->setVisible(true);
  }
  playChipSound();
}

// Sends fresh chips from the doors back to the user's place. The piles on the table, their
// counters and the labels are not touched; setBetMoney with withChips brings those up to date.
void GameView::cancelBet(double id, const std::array<double, 5>& bets) {
  const int seat = seatOf(id);
  if (seat < 0) return;
  const engine::Vec2 to = seat < kNoSeat ? kSeatPlaces[seat] : kSpectatorsPlace;
  for (int door = 0; door < 5; ++door) {
    if (bets[door] <= 0) continue;
    int inRow = 0;
    int lastType = -1;
    for (int type : casino::chipTypesByMoney(bets[door], chipValues_)) {
      // Counts neighbours of equal type so that they leave one after another: types 3, 3, 1 give
      // delays of 0, 0.1 and 0 s.
      inRow = type == lastType ? inRow + 1 : 0;
      lastType = type;
      engine::Sprite* chip = takeChip(type);
      chip->setName(std::to_string(seat * 100 + type * 10 + door));
      chip->setPosition(kDoorPlaces[door] + engine::Vec2(type * 36.0f - 71, -10));
      chip->setOpacity(0);
      // Visible but fully transparent, since FadeIn changes only the opacity and would not show a
      // hidden chip.
      chip->setVisible(true);
      chip->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f * inRow), engine::FadeIn::create(0.1f),
                                               engine::MoveTo::create(0.5f, to), engine::Hide::create()));
    }
  }
  playChipSound();
}

void GameView::playChipSound() {
  // At most one chip sound every two seconds, however many stakes arrive. The gate reopens through
  // an action on the view, so calling stopAllActions on the view would keep it shut; stop by tag
  // instead.
  if (!chipSoundGate_) return;
  chipSoundGate_ = false;
  GMAudio::getInstance()->baccarat_chipFly();
  runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] { chipSoundGate_ = true; })));
}

void GameView::runTimer(int elapsed, int duration, double hostId) {
  const int seat = seatOf(hostId);
  timer_->setPosition(seat >= 0 && seat < kNoSeat ? kSeatPlaces[seat] : kSeatPlaces[2]);
  timer_->setVisible(true);
  timer_->stopAllActions();
  const float left = static_cast<float>(std::max(0, duration - elapsed));
  // The share of time still left, in percent: 5 of 20 seconds elapsed starts the ring at 75 and
  // empties it over 15 s. A duration of 0 gives an empty ring and avoids the division.
  const float from = duration > 0 ? 100.0f - elapsed * 100.0f / duration : 0;
  timer_->runAction(engine::ProgressFromTo::create(left, std::clamp(from, 0.0f, 100.0f), 0));
}

// ---- the reveal ------------------------------------------------------------------------------

void GameView::flip(engine::Sprite* card, float duration) {
  const std::string face = "poker" + card->getName() + ".png";
  card->runAction(engine::Sequence::create(
      engine::ScaleTo::create(duration, 0, kCardScale),
      engine::CallFunc::create([card, face] { setFrame(card, kKeyCards, face); }),
      engine::ScaleTo::create(duration, kCardScale, kCardScale)));
}

// Plays the whole reveal within `remaining` seconds. Index 0 of scores is the banker, index 1 the
// player, and a negative third card means none was drawn. Cards animate through their own actions,
// while scores, flips and captions are steps scheduled on the view.
void GameView::showEffectResultCards(const std::array<int, 2>& scores, const std::array<int, 3>& bankerCards,
                                     const std::array<int, 3>& playerCards, int remaining) {
  stopAllActionsByTag(kTagReveal);
  const float T = static_cast<float>(remaining);
  // Steps follow an 18-second plan, pulled forward when less time is left.
  const auto planned = [T](float t) { return T > 18 ? t : std::max(0.0f, T - (18 - t)); };
  const auto later = [this](float delay, std::function<void()> step) {
    engine::Action* a = engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step)));
    a->setTag(kTagReveal);
    runAction(a);
  };
  // Kept in members because the scheduled steps read them only when they fire. The earlier reveal
  // was cancelled above, so none of its steps can pick up these new values.
  bankerFinal_ = scores[0];
  playerFinal_ = scores[1];
  bankerTwo_ = twoCardScore(scores[0], bankerCards[2]);
  playerTwo_ = twoCardScore(scores[1], playerCards[2]);

  const auto prepare = [](engine::Sprite* card, int id) {
    card->stopAllActions();
    // Cards 0 to 51 use pictures poker1 to poker52. The clamp lets -1 become poker0, the picture a
    // card also shows before it is turned.
    card->setName(std::to_string(id + 1));
    setFrame(card, kKeyCards, "poker0.png");
    card->setScale(kCardScale);
    // Dealing adds 75 degrees, which brings the card upright on arrival.
    card->setRotation(-75);
    card->setPosition(kDealStart);
    card->setVisible(false);
  };
  for (int i = 0; i < 3; ++i) {
    prepare(bankerCards_[i], std::clamp(bankerCards[i], -1, 51));
    prepare(playerCards_[i], std::clamp(playerCards[i], -1, 51));
  }
  const float flipTime = T < 16 ? 0 : 0.2f;
  const float dealMove = T < 17 ? 0 : 0.3f;
  const auto deal = [&](engine::Sprite* card, float start, const engine::Vec2& to) {
    card->runAction(engine::Sequence::create(
        engine::DelayTime::create(start), engine::Show::create(),
        engine::Spawn::create(engine::RotateBy::create(dealMove, 75), engine::MoveTo::create(dealMove, to))));
  };
  // With time to spare the four cards go out in turn, the last landing at 0.8 + 0.3 = 1.1 s,
  // before the first flip at 1.5. With less than 17 s left they are placed at once.
  const bool early = T >= 17;
  deal(bankerCards_[0], 0, kBankerCardPlaces[0]);
  deal(playerCards_[0], early ? 0.3f : 0, kPlayerCardPlaces[0]);
  deal(bankerCards_[1], early ? 0.5f : 0, kBankerCardPlaces[1]);
  deal(playerCards_[1], early ? 0.8f : 0, kPlayerCardPlaces[1]);

  const float firstFlip = T >= 15 ? 1.5f : 0;
  later(firstFlip, [this, flipTime, T] {
    flip(bankerCards_[0], flipTime);
    flip(bankerCards_[1], flipTime);
    engine::Sprite* second = playerCards_[1];
    const engine::Vec2 place = kPlayerCardPlaces[1];
    const engine::Vec2 onFirst = kPlayerCardPlaces[0];
    flip(second, flipTime);
    // The second card is turned, slides over the first, creeps 30 units aside to uncover it
    // slowly, and goes back to its place. Each leg drops to zero length on its own threshold as
    // time runs short.
    second->runAction(engine::Sequence::create(
        engine::DelayTime::create(2 * flipTime + (T < 14 ? 0 : 0.5f)), engine::MoveTo::create(T < 14 ? 0 : 0.3f, onFirst),
        engine::MoveTo::create(T <= 12 ? 0 : 1.0f, onFirst + engine::Vec2(30, 0)),
        engine::MoveTo::create(T < 13 ? 0 : 0.3f, place)));
  });
  later(planned(1.9f), [this] {
    bankerScoreBox_->setVisible(true);
    bankerScore_->setVisible(true);
    bankerScore_->setString(std::to_string(bankerTwo_));
  });
  // Set without a flip because the other card hides it: at full length that card has just covered
  // it, at 1.5 + 0.4 + 0.5 + 0.3 = 2.7 s.
  later(planned(2.7f), [this] { setFrame(playerCards_[0], kKeyCards, "poker" + playerCards_[0]->getName() + ".png"); });
  later(planned(3.3f), [this] {
    playerScoreBox_->setVisible(true);
    playerScore_->setVisible(true);
    playerScore_->setString(std::to_string(playerTwo_));
  });

  // A third card: dealt, turned face up, then laid aside crosswise.
  const auto third = [this, T, flipTime](engine::Sprite* card, const engine::Vec2& first, const engine::Vec2& last,
                                         float bound, float turnDelay) {
    const float move = T < bound ? 0 : 0.3f;
    const float wait = T < bound ? 0 : 0.6f;
    card->setVisible(true);
    card->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(move, 75), engine::MoveTo::create(move, first)),
        engine::CallFunc::create([this, card, flipTime] { flip(card, flipTime); }),
        engine::DelayTime::create(2 * flipTime + wait), engine::MoveTo::create(move, last)));
    // Runs alongside the sequence above. At full length both the quarter turn and the slide aside
    // begin at 1.3 s: 0.3 + 1 here, and 0.3 + 0.4 + 0.6 there.
    card->runAction(engine::Sequence::create(engine::DelayTime::create(move + turnDelay),
                                             engine::RotateBy::create(T < 16 ? 0 : 0.3f, 90)));
  };
  const bool bankerThird = bankerCards[2] >= 0;
  const bool playerThird = playerCards[2] >= 0;
  // The banker's third card is shown first; if there is one, the player's third card and final
  // score come one second later.
  const float b = bankerThird ? 1 : 0;
  if (bankerThird) {
    const float turn = T > 14 ? 1 : (T >= 13 ? T - 13 : 0);
    later(planned(4), [third, this, turn] { third(bankerCards_[2], kBankerCardPlaces[2], kBankerThirdFinal, 12, turn); });
  }
  later(planned(4.7f), [this] { bankerScore_->setString(std::to_string(bankerFinal_)); });
  if (playerThird) {
    const float turn = T >= 12 - b ? 1 : 0;
    later(planned(5 + b), [third, this, b, turn] {
      third(playerCards_[2], kPlayerCardPlaces[2], kPlayerThirdFinal, 11 - b, turn);
    });
  }
  later(planned(5.8f + b), [this] { playerScore_->setString(std::to_string(playerFinal_)); });
  // The winner is announced at 5, 7 or 9 s for no, one or two third cards, which leaves time for
  // them to be laid aside.
  const float captionAt = 5 + 2.0f * ((bankerThird ? 1 : 0) + (playerThird ? 1 : 0));
  later(planned(captionAt), [this] {
    // Equal scores leave winner null, so a tie pulses neither caption.
    engine::Sprite* winner = playerFinal_ > bankerFinal_ ? playerCaption_ : bankerFinal_ > playerFinal_ ? bankerCaption_ : nullptr;
    if (!winner) return;
    engine::Action* p = engine::Repeat::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f)), 6);
    p->setTag(kTagPulse);
    winner->runAction(p);
  });
}

void GameView::showEffectResultBetBox(const RoundResult& result) {
  const auto blink = [this](int door) {
    engine::Sprite* box = boxes_[door];
    setFrame(box, kKeyBaccarat, std::string(kDoorPrefix[door]) + "highlight.png");
    box->setVisible(true);
    // Earlier fades are dropped first; the five blinks end on a FadeIn, which leaves the box fully
    // opaque.
    box->stopAllActions();
    box->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(0.1f), engine::FadeIn::create(0.1f)), 5));
  };
  // Boxes from the betting phase are hidden even when the result turns out invalid; in that case
  // nothing blinks.
  for (engine::Sprite* box : boxes_) box->setVisible(false);
  if (!isValidResult(result)) return;
  // The winner value is used directly as a door index, while the two pair doors are lit
  // independently of it.
  blink(result.winner);
  if (result.bankerPair >= 0) blink(3);
  if (result.playerPair >= 0) blink(4);
}

void GameView::showEffectUserWin(const std::map<double, double>& results) {
  std::vector<int> winners;
  std::array<bool, 6> keeps{};
  // A seat missing from the results, or with a net of 0, counts as keeping its chips; only a
  // negative net gives them up. It is the user's total that decides, not the single door.
  keeps.fill(true);
  for (const auto& [id, net] : results) {
    const int seat = seatOf(id);
    if (seat < 0 || seat >= kNoSeat) continue;
    Seat& s = seats_[seat];
    if (net < 0) keeps[seat] = false;
    if (net > 0) {
      winners.push_back(seat);
      s.glow->setVisible(true);
      s.glow->resume();
    }
    if (net != 0) {
      const double size = std::fabs(net);
      s.win->setString((net > 0 ? "+" : "-") + (size < 10000 ? GMCommon::addDot(size) : GMCommon::convertMoney(size)));
      s.win->setTextColor(net > 0 ? kColorMoneyWin : kColorMoneyLoss);
      s.win->stopAllActions();
      // The last run moved the label up by 50, so it goes back to its start before rising again.
      s.win->setPosition(kSeatPlaces[seat] + engine::Vec2(0, 20));
      s.win->setVisible(true);
      s.win->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, 50}), engine::DelayTime::create(2.5f),
                                                engine::Hide::create()));
      if (id == Params::lMyId) {
        if (net > 0)
          GMAudio::getInstance()->phom_U();
        else
          GMAudio::getInstance()->phom_bet();
      }
    }
  }
  for (int door = 0; door < 5; ++door) {
    myBet_[door]->setString("");
    total_[door]->setString("");
  }
  const int hostSeat = Params::lHostId > 0 ? seatOf(Params::lHostId) : -1;
  // Sends each visible chip to whoever gets it: back to its owner if he did not lose, otherwise to
  // the banker. Without a banker the lost chips just disappear.
  for (engine::Sprite* chip : chipPool_) {
    if (!chip->isVisible()) continue;
    const int seat = std::atoi(chip->getName().c_str()) / 100;
    engine::Vec2 to;
    if (seat < kNoSeat && keeps[seat]) {
      to = kSeatPlaces[seat];
    } else if (seat < kNoSeat) {
      if (hostSeat < 0) {
        chip->setVisible(false);
        continue;
      }
      to = hostSeat < kNoSeat ? kSeatPlaces[hostSeat] : kSpectatorsPlace;
    } else {
      // Spectators' chips and the neutral piles coded 600 and up have no seat to return to, so
      // each goes to a randomly chosen winner, or is hidden when no seated user won.
      if (winners.empty()) {
        chip->setVisible(false);
        continue;
      }
      to = kSeatPlaces[winners[GMCommon::random(0, static_cast<int>(winners.size()) - 1)]];
    }
    chip->stopAllActions();
    // Start times are spread over 0 to 0.9 s so the piles break up gradually.
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f * GMCommon::random(0, 9)),
                                             engine::MoveTo::create(0.5f, to), engine::Hide::create()));
  }
}

std::vector<engine::Node*> GameView::seatPlates(int seat) const {
  const Seat& s = seats_[seat];
  return {s.avatar, s.name, s.moneyBack, s.money};
}

// ---- road ------------------------------------------------------------------------------------

void GameView::syncRoad(bool scroll) {
  const auto& marks = road_.marks();
  while (roadSprites_.size() < marks.size()) {
    // Any frame will do here, as the loop below assigns the real one. Sprites are reused by index
    // and only added when the road has more marks than before.
    engine::Sprite* sprite = frameSprite(kKeyBaccarat, "baccarat_red.png");
    roadScroll_->addChild(sprite, 1, "mark");
    roadSprites_.push_back(sprite);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    engine::Sprite* sprite = roadSprites_[i];
    setFrame(sprite, kKeyBaccarat, marks[i].frame);
    sprite->setScale(marks[i].scale);
    sprite->setPosition(marks[i].x, marks[i].y);
    sprite->setVisible(marks[i].visible);
  }
  for (int type = 0; type < 3; ++type) counters_[type]->setString(std::to_string(road_.counters()[type]));
  if (scroll) roadScroll_->scrollToRight(0.3f);
}

void GameView::setHistories(const std::vector<int>& codes) {
  road_.setHistories(codes);
  // The rebuild runs before syncRoad is entered, so the sprites are matched against the finished
  // marks; its result decides whether to scroll to the newest column.
  syncRoad(road_.rebuildScrolls());
}

void GameView::addHistoryResult(const RoundResult& result) {
  if (!isValidResult(result)) return;
  syncRoad(road_.addHistoryResult(result));
}

// ---- notices ---------------------------------------------------------------------------------

void GameView::showNotice(const std::string& text) {
  bannerLabel_->setString(text);
  for (engine::Node* node : {static_cast<engine::Node*>(banner_), static_cast<engine::Node*>(bannerLabel_)}) {
    // A second notice replaces one still on screen: both nodes restart from transparent, so text
    // and background keep fading in step.
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.5f),
                                             engine::FadeOut::create(0.5f)));
  }
  GMAudio::getInstance()->showToast();
}

void GameView::showSmallNotice(const std::string& text) {
  lastSmallNotice_ = text;
  if (GMChatToast* toast = GMChatToast::create()) toast->show(this, {640, 340}, text);
}

void GameView::showChatMessage(double id, const std::string& text) {
  const int seat = seatOf(id);
  // There is no seat to put the bubble over for a spectator or unknown user, so the message is
  // dropped.
  if (seat < 0 || seat >= kNoSeat) return;
  if (GMChatToast* toast = GMChatToast::create()) toast->show(this, kSeatPlaces[seat] + engine::Vec2(0, 60), text);
}

// ---- touches ---------------------------------------------------------------------------------

bool GameView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 at = touch->getLocation();
  touched_ = nullptr;
  for (engine::Sprite* button : {back_, chat_, setting_, registerButton_, resignButton_, betAgain_, betAgainX2_}) {
    if (!hit(button, at)) continue;
    touched_ = button;
    button->stopAllActionsByTag(kTagPulse);
    const float base = button->getScaleY() > 0 ? button->getScaleY() : 1;
    engine::Action* p = pulse(base);
    p->setTag(kTagPulse);
    button->runAction(p);
    return true;
  }
  if (hit(spectatorsButton_, at)) {
    touched_ = spectatorsButton_;
    engine::Action* p = pulse(2);
    p->setTag(kTagPulse);
    spectatorsButton_->runAction(p);
    return true;
  }
  for (int i = 0; i < 5; ++i) {
    if (!hit(chips_[i], at)) continue;
    touched_ = chips_[i];
    GMAudio::getInstance()->buttonClick();
    // The marker jumps at the press as feedback; the choice itself is made on release.
    chipMarker_->setPosition(chips_[i]->getPosition());
    return true;
  }
  for (int door = 0; door < 5; ++door) {
    // The boxes are hidden until a stake is laid, so they are tested even when invisible.
    if (!hit(boxes_[door], at, true)) continue;
    // The checks go from phase to chip to role, and the first that fails decides the message. No
    // chips are drawn here; the bet only goes to handler_.
    if (state_ != 1) {
      showSmallNotice(common()->getStringforKey("xocdia_bet_time_out"));
    } else if (selectedChip_ < 0 || chipValues_[selectedChip_] <= 0) {
      showSmallNotice(common()->getStringforKey("xocdia_not_enough_money_to_bet"));
    } else if (Params::lHostId == Params::lMyId) {
      showSmallNotice(common()->getStringforKey("xocdia_host_can_not_bet"));
    } else if (handler_) {
      handler_->handleBet(door, chipValues_[selectedChip_]);
    }
    return true;
  }
  // Claims the touch even when nothing was hit, because avatars and empty seats are handled only
  // in onTouchEnded.
  return true;
}

void GameView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 at = touch->getLocation();
  engine::Node* began = touched_;
  // Cleared before any handler call, with the old value kept in `began`, so each press is used
  // once.
  touched_ = nullptr;
  if (!handler_) return;
  const auto on = [&](engine::Node* node) { return began == node && hit(node, at); };
  if (on(back_)) return handler_->handleBackToLobby();
  if (on(chat_)) return handler_->handleOpenChatPopup();
  if (on(setting_)) return handler_->handleOpenSetting();
  if (on(registerButton_)) return handler_->handleRegisterHost();
  if (on(resignButton_)) return handler_->handleResignHost();
  if (on(betAgain_) || on(betAgainX2_)) {
    const bool twice = began == betAgainX2_;
    // Both buttons vanish before the handler runs, so a second tap cannot repeat the bet. setState
    // brings them back only after the local user has staked again.
    betAgain_->setVisible(false);
    betAgainX2_->setVisible(false);
    return twice ? handler_->handleBetAgainX2() : handler_->handleBetAgain();
  }
  for (int i = 0; i < 5; ++i) {
    if (!on(chips_[i])) continue;
    // A chip worth more than the user's money is refused, and the earlier selection stays in
    // force.
    if (myMoney_ >= chipValues_[i] && chipValues_[i] > 0) {
      selectedChip_ = i;
    } else {
      showSmallNotice(common()->getStringforKey("xocdia_not_enough_money_to_pick_chip"));
    }
    // After a refusal this moves the marker from the pressed chip back to the one still selected.
    chipMarker_->setPosition(chips_[selectedChip_]->getPosition());
    return;
  }
  for (const Seat& seat : seats_) {
    // The circle has no size of its own: its hit box is the picture's square round its centre.
    const float half = GMAvartarCircles::kSize / 2;
    const engine::Vec2 centre = seat.avatar->getPosition();
    if (seat.avatar->isVisible() && std::fabs(at.x - centre.x) <= half && std::fabs(at.y - centre.y) <= half) {
      // Parsing stops at the underscore of "<id>_user", which leaves the id; an empty name yields
      // 0 and is ignored.
      const double id = std::strtod(seat.avatar->getName().c_str(), nullptr);
      if (id > 0) return handler_->handleUserInfo(id);
    }
  }
  for (const Seat& seat : seats_)
    if (seat.free && hit(seat.picture, at)) return handler_->handleInvite();
  if (on(spectatorsButton_)) return handler_->handleInvite();
}

}  // namespace baccarat
