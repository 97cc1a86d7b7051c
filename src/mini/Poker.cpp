/*
 * Runs the floating mini poker window: it builds the plate, rooms and card strip, sends spins and
 * animates the cards the server answers with. A press goes through sendSpin, which records the
 * request; the reply in ResponseMiniPoker sets the result cards, starts the columns falling and
 * reports the reduced balance. When the last column has settled, ResetNewGame prepares the strip
 * again and, in automatic mode, queues the next spin. Two flags hold this together:
 * request_.pending covers the wait for the server and isSpinning covers the animation. roomId,
 * betAmount and isRealMoney change together when a room or currency is chosen.
 */
#include "mini/Poker.h"

#include <cstdlib>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "mini/MiniGameManager.h"
#include "mini/PopupHelpMiniGame.h"
#include "mini/PopupHistoryMini.h"
#include "mini/PopupInfoMini.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendDataMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMToast.h"

namespace {

namespace R = MiniPokerRules;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr engine::Color4B kGold{255, 215, 0, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr char kToastName[] = "showGMToast_miniPoker";
constexpr float kColumnXs[R::kColumns] = {330, 412, 494, 576, 658};
// The six heights are kCardStep apart, from 66 to 671. The lowest is the resting place inside the
// clipped strip; the others have their centres above it, out of the 130-high view.
constexpr float kCardYs[Poker::kCardsPerColumn] = {66, 187, 308, 429, 550, 671};
constexpr float kCardStep = 121;
// Ten more than kResultAbove, so a result card overshoots its resting place and is bounced back
// up: 66 + 605 = 671, and 671 - 615 = 56, ten below 66.
constexpr float kFall = 615;
constexpr float kResultAbove = 605;
constexpr float kColumnDelay = 0.25f;
const engine::Vec2 kCoinPlaces[3] = {{110, 258}, {65, 173}, {110, 80}};

GMSendDataMiniGame* send() { return GMSendDataMiniGame::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }

// Null when nothing is running or the running scene is not a GMBaseScene, so callers test the
// result.
GMBaseScene* runningScene() {
  return dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

Poker* Poker::make() { return new (std::nothrow) Poker(); }

void Poker::initLoadingPlist() { loadingPlist = {kSheet}; }

// The handlers capture this, so they have to be taken off with removeAllGMEvent before the window
// is destroyed.
void Poker::registerGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->addGMEvent(cmdMiniPokerSpin, [this](GMJsonMessage m) { ResponseMiniPoker(m); });
  scene->addGMEvent(cmdMiniPokerPots, [this](GMJsonMessage m) { ResponseUpdateMiniPokerPot(m); });
  scene->addGMEvent(cmdMiniPokerPot, [this](GMJsonMessage m) { ResponseGetPotMiniPoker(m); });
}

void Poker::removeAllGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  // This list has to name the same three commands as registerGMEvent, or a handler stays behind on
  // the scene.
  for (const char* id : {cmdMiniPokerSpin, cmdMiniPokerPots, cmdMiniPokerPot}) scene->removeGMEvent(id);
}

void Poker::subscribeRequest() { send()->subcribe(kGame, roomId); }

// Leaves the room that is current now; roomId follows each room and currency change, so it names
// the subscription to drop.
void Poker::Close() {
  send()->unSubcribe(kGame, roomId);
  BaseMiniGame::Close();
}

void Poker::showGMToast(const std::string& text) { showToastOn(background_, kToastName, text); }

// A picture that cannot be found leaves the sprite with its present frame, and a null sprite is
// ignored, so callers need no checks of their own.
void Poker::setFrame(engine::Sprite* sprite, const std::string& key, const std::string& frame) {
  if (!sprite) return;
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) sprite->setSpriteFrame(picture);
}

// ---- building --------------------------------------------------------------------------------

GMButtonFrame* Poker::createButton(const std::string& key, const std::string& frame, void (Poker::*handler)()) {
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, frame);
  if (!button) return nullptr;
  button->setCascadeOpacityEnabled(true);
  // The listener captures the button itself to scale it: 1.05 while held, back to 1 on any later
  // event it handles. The handler runs on ENDED alone, so a cancelled touch restores the size
  // without acting.
  button->addTouchEventListener([this, button, handler](engine::Ref*, TouchType type) {
    // A faded button is out of play.
    if (button->getOpacity() < 200) return;
    if (type == TouchType::BEGAN) {
      button->setScale(1.05f);
      return;
    }
    button->setScale(1);
    if (type == TouchType::ENDED && handler) (this->*handler)();
  });
  return button;
}

engine::Sprite* Poker::addSprite(const std::string& key, const std::string& frame, const engine::Vec2& at, int z) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  if (!sprite) sprite = engine::Sprite::create();
  sprite->setPosition(at);
  background_->addChild(sprite, z);
  return sprite;
}

engine::Label* Poker::addLabel(const std::string& text, float size, const engine::Vec2& at, int z) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2Bold, size);
  if (!label) return nullptr;
  label->setPosition(at);
  background_->addChild(label, z);
  return label;
}

// Builds the window once its sheet is loaded. The plate comes first because addSprite, addLabel
// and the place helper all attach to background_.
void Poker::loadFinish() {
  betAmount = 100;
  isRealMoney = true;
  roomId = 0;
  visibleSize_ = engine::Director::getInstance()->getVisibleSize();
  visibleOrigin_ = engine::Director::getInstance()->getVisibleOrigin();

  background_ = GMImageManager::getInstance()->sprite(kSheet, "bgPoker.png");
  if (!background_) background_ = engine::Sprite::create();
  background_->setPosition(visibleOrigin_.x + visibleSize_.width / 2, visibleOrigin_.y + visibleSize_.height / 2);
  addChild(background_, -1);

  addSprite(kSheet, "bgcangat.png", {655, 173}, 2)->setScale(1.2f);
  knob_ = addSprite(kSheet, "kg1.png", {718, 193}, 3);
  // Passes a null button through, so a button that could not be created leaves a null member
  // rather than a crash.
  auto place = [this](GMButtonFrame* button, const engine::Vec2& at, int z) {
    if (!button) return button;
    button->setPosition(at);
    background_->addChild(button, z);
    return button;
  };
  spinButton_ = place(createButton(kSheet, "run1.png", &Poker::FunStartRotate), {675, 193}, 2);
  for (int i = 0; i < 3; ++i)
    coins_[static_cast<size_t>(i)] = addSprite(kSheet, i == 0 ? "bg_coin_select.png" : "bg_coin.png", kCoinPlaces[i], 2);
  for (int i = 0; i < 3; ++i)
    if (engine::Label* label = addLabel(R::roomOf(i, true).label, 25, kCoinPlaces[i], 3)) {
      label->setTextColor(i == 0 ? kBlack : kGold);
      roomLabels_[static_cast<size_t>(i)] = label;
    }
  void (Poker::*rooms[3])() = {&Poker::FunSelectRoom1, &Poker::FunSelectRoom2, &Poker::FunSelectRoom3};
  for (int i = 0; i < 3; ++i)
    roomButtons_[static_cast<size_t>(i)] = place(createButton(kSheet, "menuClickRoom.png", rooms[i]), kCoinPlaces[i], 4);
  addLabel(common()->getStringforKey("minipoker_quy"), 28, {265, 273}, 0);
  potIcon_ = addSprite(kSheet, "choixeng.png", {315, 275}, 2);
  potIcon_->setScale(0.5f);
  if ((potLabel_ = addLabel("100", 26, {410, 273}, 0))) potLabel_->setTextColor(kRed);
  autoSign_ = addSprite(kSheet, "tuquay.png", {540, 75}, 1);
  autoLabel_ = addLabel(common()->getStringforKey("minipoker_tuquay"), 30, {540, 38}, 0);
  autoButton_ = place(createButton(kSheet, "btntuquay.png", &Poker::FunAutoRotate), {540, 75}, 2);
  currencySign_ = addSprite(kSheet, "choixeng.png", {195, 53}, 1);
  currencyButton_ = place(createButton(kSheet, "btntuquay.png", &Poker::FunChoiXengXu), {195, 53}, 2);
  guideButton_ = place(createButton(kSheet, "huongdan.png", &Poker::FunGuild), {435, 53}, 2);
  place(createButton(kSheet, "vinhdanh.png", &Poker::FunVinhDanh), {295, 53}, 2);
  place(createButton(kSheet, "lsgd.png", &Poker::FunLSGD), {365, 53}, 2);
  // Above the plate: drawn behind it, the close button could not be seen.
  place(createButton(kSheet, "closeMinigame.png", &Poker::Close), {570, 330}, 2);

  // The strip is wider than the plate and hangs over its left edge: it stands on a holder at the
  // plate's origin.
  engine::Node* holder = engine::Node::create();
  background_->addChild(holder, 5);
  strip_ = engine::ui::Layout::create();
  // Clipping hides the cards stacked above the resting row, which fall into view during a spin.
  strip_->setClippingEnabled(true);
  strip_->setContentSize({910, 130});
  strip_->setPosition({-129, 105});
  holder->addChild(strip_);
  for (int c = 0; c < R::kColumns; ++c) {
    // Each column starts with one picture for all six cards, poker48 to poker52 from left to
    // right. The reset below changes the four middle cards; the first and last keep theirs until a
    // result is put on them.
    const std::string frame = "poker" + std::to_string(48 + c) + ".png";
    for (int i = 0; i < kCardsPerColumn; ++i) {
      engine::Sprite* card = GMImageManager::getInstance()->sprite(kKeyCards, frame);
      if (!card) card = engine::Sprite::create();
      card->setScale(0.65f);
      card->setPosition(kColumnXs[c], kCardYs[i]);
      strip_->addChild(card, 0);
      cards_[static_cast<size_t>(c)][static_cast<size_t>(i)] = card;
    }
  }
  // Needs the cards in place, since it reads the resting height from the first column.
  resetItemInColumMini();

  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(background_);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  // The handlers go on before the subscription, so the first pots message, which reveals the
  // window, finds one waiting.
  registerGMEvent(getGMSceneTarget());
  send()->subcribe(kGame, roomId);
}

// ---- rooms and currency ------------------------------------------------------------------------

void Poker::markRoom(int button) {
  for (int i = 0; i < 3; ++i) {
    const bool chosen = i == button;
    if (engine::Label* label = roomLabels_[static_cast<size_t>(i)]) label->setTextColor(chosen ? kBlack : kGold);
    setFrame(coins_[static_cast<size_t>(i)], kSheet, chosen ? "bg_coin_select.png" : "bg_coin.png");
  }
}

void Poker::selectRoom(int button) {
  const R::Room room = R::roomOf(button, isRealMoney);
  // changeRoom takes both the old and the new room, so it has to be called before roomId is
  // overwritten.
  send()->changeRoom(kGame, roomId, room.room);
  roomId = room.room;
  betAmount = room.bet;
  markRoom(button);
  send()->getPotMiniPoker(roomId);
}

// Switches currency while keeping the same bet button. isRealMoney is flipped first so that roomOf
// gives the labels, room and bet of the new currency.
void Poker::FunChoiXengXu() {
  isRealMoney = !isRealMoney;
  const char* frame = isRealMoney ? "choixeng.png" : "choixu.png";
  setFrame(currencySign_, kSheet, frame);
  setFrame(potIcon_, kSheet, frame);
  if (potIcon_) potIcon_->setScale(0.5f);
  for (int i = 0; i < 3; ++i)
    if (engine::Label* label = roomLabels_[static_cast<size_t>(i)]) label->setString(R::roomOf(i, isRealMoney).label);
  // The button is worked out from the room of the old currency, so this must come before roomId
  // changes.
  const int button = R::buttonOf(roomId);
  const R::Room room = R::roomOf(button, isRealMoney);
  send()->changeRoom(kGame, roomId, room.room);
  roomId = room.room;
  betAmount = room.bet;
  markRoom(button);
}

// ---- spins ---------------------------------------------------------------------------------------

void Poker::sendSpin() {
  // One spin at a time: a press while a spin is unanswered would pay for a result never shown.
  if (request_.pending) return;
  // The bet and currency are copied here because the player may choose another room before the
  // answer arrives.
  request_ = {true, betAmount, isRealMoney};
  send()->betMiniPoker(betAmount, roomId, static_cast<int>(common()->meData.userId), isRealMoney);
}

// The manual spin, refused while cards are falling, an answer is awaited or automatic mode is on.
// The balance checked is that of the selected currency, and a balance equal to the bet is enough.
void Poker::FunStartRotate() {
  if (isSpinning || isAutoSpin || request_.pending) return;
  const GM_ME_Data& me = common()->meData;
  if ((isRealMoney ? me.money : me.moneyFree) < betAmount) {
    showGMToast(common()->getStringforKey("minipoker_hettien"));
    return;
  }
  sendSpin();
}

void Poker::FunAutoRotate() {
  // Drops a next spin still waiting out its two-second delay, so switching automatic mode off in
  // that gap sends nothing more.
  stopActionByTag(kTagAuto);
  if (!isAutoSpin) {
    // Must run before isAutoSpin is set, since FunStartRotate returns at once in automatic mode.
    // If a spin is already under way this call does nothing, and ResetNewGame carries on from that
    // spin.
    FunStartRotate();
    isAutoSpin = true;
    setFrame(autoSign_, kSheet, "dungquay.png");
    if (autoLabel_) autoLabel_->setString(common()->getStringforKey("minipoker_dungquay"));
  } else {
    isAutoSpin = false;
    setFrame(autoSign_, kSheet, "tuquay.png");
    if (autoLabel_) autoLabel_->setString(common()->getStringforKey("minipoker_tuquay"));
  }
}

// Goes straight to sendSpin because FunStartRotate refuses while isAutoSpin is set.
void Poker::AutoNewGame() { sendSpin(); }

void Poker::ResponseMiniPoker(GMJsonMessage message) {
  // Copied before pending is cleared, as the copy's pending flag later tells whether this answer
  // belongs to a recorded request. Clearing it ahead of the checks lets the player spin again
  // after a failure too.
  const Request asked = request_;
  request_.pending = false;
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  const R::Spin spin = R::readSpin(message.readDataReceiver());
  engine::log("moneyUpdateForClient: %f", spin.money);
  GetMaGiai(spin.code);
  // The server refused the spin: nothing was paid and nothing is dealt.
  if (spin.code == R::kCodeShortBalance) {
    showGMToast(common()->getStringforKey("minipoker_hettien"));
    return;
  }
  resultIds = spin.ids;
  insertResultColum();
  // The bet of the spin asked for, not of a room chosen since.
  const int bet = asked.pending ? asked.bet : betAmount;
  const bool real = asked.pending ? asked.realMoney : spin.realMoney;
  const GM_ME_Data me = common()->meData;
  if (real) common()->notificationUpdateMoney(me.money - bet, me.moneyFree);
  else common()->notificationUpdateMoney(me.money, me.moneyFree - bet);
}

void Poker::GetMaGiai(int code) {
  if (code == R::kCodeShortBalance) prizeMessage = "Khong du so du";
}

void Poker::Checklabai(int id) { cardFrameName = R::cardFrame(id); }

// Puts the result on the card waiting at the top of each column, the first or the last of the six
// in turn, while the other one is at rest in view. Ids missing from the answer count as 0.
void Poker::insertResultColum() {
  for (int c = 0; c < R::kColumns; ++c) {
    const int id = static_cast<size_t>(c) < resultIds.size() ? GMCommon::strToInt(resultIds[static_cast<size_t>(c)]) : 0;
    Checklabai(id);
    engine::Sprite* next = cards_[static_cast<size_t>(c)][slotToggle ? 0 : 5];
    setFrame(next, kKeyCards, cardFrameName);
    // Sets the card one step above the highest filler: with restY at 66 it stands at 671, and the
    // filler below it at 550.
    next->setPositionY(restY + kResultAbove);
  }
  CallRotate();
}

// The plain delay takes the place of a missing animation, so the knob is always given an action to
// run.
engine::FiniteTimeAction* Poker::CanGatQuay() {
  engine::FiniteTimeAction* lever = GMImageManager::getInstance()->animationFrame(kSheet, "kg", 1, 5, 0.25f, true);
  return lever ? lever : engine::DelayTime::create(0.25f);
}

// Starts the columns a quarter of a second apart, from left to right. The whole run is one tagged
// sequence, so it can be stopped as a unit.
void Poker::CallRotate() {
  if (isSpinning) return;
  stopActionByTag(kTagSpin);
  stopActionByTag(kTagAuto);
  if (knob_) knob_->runAction(CanGatQuay());
  auto* run = engine::Sequence::create(
      engine::CallFunc::create([this] { MoveAllItemDown(); }), engine::DelayTime::create(kColumnDelay),
      engine::CallFunc::create([this] { MoveAllItemDown2(); }), engine::DelayTime::create(kColumnDelay),
      engine::CallFunc::create([this] { MoveAllItemDown3(); }), engine::DelayTime::create(kColumnDelay),
      engine::CallFunc::create([this] { MoveAllItemDown4(); }), engine::DelayTime::create(kColumnDelay),
      engine::CallFunc::create([this] { MoveAllItemDown5(); }));
  run->setTag(kTagSpin);
  runAction(run);
  isSpinning = true;
  // From here on the card just filled counts as the one in view, which is the one
  // resetItemInColumMini measures; the other end card will take the next result.
  slotToggle = !slotToggle;
}

// Drops all six cards of a column together over half a second. The sixth card's sequence also
// carries the callback, so the bounce starts once per column and not six times.
void Poker::fallColumn(int column) {
  auto& sprites = cards_[static_cast<size_t>(column)];
  for (int i = 0; i < kCardsPerColumn; ++i) {
    engine::Sprite* card = sprites[static_cast<size_t>(i)];
    card->stopAllActions();
    auto* fall = engine::MoveTo::create(0.5f, {card->getPositionX(), card->getPositionY() - kFall});
    if (i != kCardsPerColumn - 1) {
      card->runAction(fall);
      continue;
    }
    card->runAction(engine::Sequence::create(fall, engine::CallFunc::create([this, column] {
      engine::Sprite* shown = getShownCard(column);
      const float x = shown->getPositionX();
      const bool last = column == R::kColumns - 1;
      // With restY at 66 the card lands at 56, rises to 68, dips to 64 and ends exactly on 66. The
      // final MoveTo uses the absolute height, so errors do not add up from spin to spin.
      auto* bounce = engine::Sequence::create(
          engine::MoveBy::create(0.15f, {0, 12}), engine::MoveBy::create(0.15f, {0, -4}),
          engine::MoveTo::create(0.15f, {x, restY}), engine::CallFunc::create([this, last] {
            // The last column starts last and so settles last; the others are already at rest when
            // the new round is prepared.
            if (last) ResetNewGame();
          }));
      shown->runAction(bounce);
    })));
  }
}

// Stacks four random cards above the one in view, ready for the next fall. With restY at 66 they
// stand at 187, 308, 429 and 550.
void Poker::resetItemInColumMini() {
  restY = cards_[0][slotToggle ? 5 : 0]->getPositionY();
  for (auto& column : cards_)
    for (int k = 1; k <= 4; ++k) {
      // Gives card ids from 1 to 52; these are decoration only and have no bearing on a result.
      Checklabai(1 + std::rand() % 52);
      engine::Sprite* filler = column[static_cast<size_t>(k)];
      setFrame(filler, kKeyCards, cardFrameName);
      filler->setPositionY(restY + kCardStep * static_cast<float>(k));
    }
}

void Poker::ResetNewGame() {
  // Done before isSpinning is cleared, so the strip is in order again by the time a new spin is
  // accepted.
  resetItemInColumMini();
  isSpinning = false;
  if (!isAutoSpin) return;
  auto* next = engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] { AutoNewGame(); }));
  // The tag lets FunAutoRotate and CallRotate cancel this pending spin.
  next->setTag(kTagAuto);
  runAction(next);
}

// ---- pots ----------------------------------------------------------------------------------------

void Poker::ResponseUpdateMiniPokerPot(GMJsonMessage message) {
  GMBaseScene* running = runningScene();
  // The window stays hidden until the first pots message, which also takes down the waiting
  // dialog. This comes before the success test, so a failed message reveals the window as well.
  if (!isVisible() && running && waitFirstShow) {
    running->hidenDialogWaitingMiniGame();
    setVisible(true);
    waitFirstShow = false;
  }
  if (!message.getSuccess()) return;
  const std::string text = GMJsonMessageData(message.readDataReceiver()).readUTF();
  potList = text.empty() ? std::vector<std::string>{} : GMCommon::splitString(text, ",");
  // When the list has no pot for the current room, potValue keeps its last value and the label
  // shows that again.
  if (auto pot = R::potOf(potList, roomId)) potValue = *pot;
  if (potLabel_) potLabel_->setString(GMCommon::addDot(potValue));
}

void Poker::ResponseGetPotMiniPoker(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  // This message carries a single number, so it goes to the label without the list parsing used
  // above.
  if (potLabel_) potLabel_->setString(GMCommon::addDot(GMJsonMessageData(message.readDataReceiver()).readDouble()));
}

// ---- popups --------------------------------------------------------------------------------------

namespace {

// The running scene's popup of that name made visible, or a new one added to it.
template <class Popup>
void openInRunningScene(const char* name) {
  GMBaseScene* scene = runningScene();
  if (!scene) return;
  // The popup is found again by its name, so pressing the button twice shows the existing one
  // instead of stacking a second.
  if (engine::Node* open = scene->getChildByName(name)) {
    open->setVisible(true);
    return;
  }
  Popup* popup = Popup::create(scene);
  if (!popup) return;
  popup->setName(name);
  popup->setScale(1);
  popup->setVisible(true);
  scene->addChild(popup, kZoderShadowExtend + 1);
}

}  // namespace

void Poker::FunGuild() { openInRunningScene<PopupHelpMiniGame>("PopupHelpMiniGame"); }
void Poker::showHistoryPopup() { openInRunningScene<PopupHistoryMini>("PopupHistoryMini"); }
void Poker::showInfoPopup() { openInRunningScene<PopupInfoMini>("PopupInfoMini"); }

void Poker::FunVinhDanh() { GMEngine::getInstance()->displayMessage(common()->getStringforKey("func_comingsoon")); }
void Poker::FunLSGD() { GMEngine::getInstance()->displayMessage(common()->getStringforKey("func_comingsoon")); }
