/*
 * Runs a dice betting window in which a player stakes on one of two sides, tai or xiu, of a timed
 * session. loadFinish builds the nodes, registers the message handlers and then subscribes; from
 * there server messages drive the window. Session info starts a local one-second countdown,
 * updates correct it, and a result that comes too early is kept until the countdown reaches zero.
 * A touch on an input opens a keypad that builds amount_, which cbBtnOK sends as a bet.
 * countdown_, heldBack_ and the banner's visibility are shared by these paths and decide which
 * controls accept touches.
 */
#include "mini/TaiXiu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mini/GMButtonNumberTaiXiu.h"
#include "mini/MiniGameManager.h"
#include "mini/TaiXiuPopupGuide.h"
#include "mini/TaiXiuPopupHistory.h"
#include "mini/TaiXiuPopupRank.h"
#include "mini/TaiXiuPopupRound.h"
#include "mini/TaiXiuPopupSoiCau.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendDataMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
namespace R = TaiXiuRules;

constexpr engine::Color4B kTotalYellow{255, 246, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
// Gives both the length of the shaker animation and the wait before the total appears, so the two
// stay in step.
constexpr float kThrowSeconds = 1.8f;
// One blink is two waits of 0.1 s, so 70 of them keep the winning caption flashing for about 14
// seconds.
constexpr int kBlinks = 70;
constexpr double kEventStake = 2000;
// The event bet is open from this many seconds left to kEventLatest.
constexpr int kEventEarliest = 6;
constexpr int kEventLatest = 59;
// The last seconds of betting: no stake, no room switch.
constexpr int kLastSeconds = 5;
// Besides the look, an opacity other than 255 on the currency button marks a room switch that
// still waits for its session info.
constexpr uint8_t kDimmed = 150;
// The strip plate's reach: from left of the first mark to past the newest.
constexpr float kStripLeft = 44;
constexpr float kStripPad = 23;

// Pads to two digits: 7 gives "00:07" and 42 gives "00:42". The minutes part is fixed text.
std::string clockText(int seconds) { return (seconds < 10 ? "00:0" : "00:") + std::to_string(seconds); }

GMCommon* common() { return GMCommon::getInstance(); }
GMSendDataMiniGame* send() { return GMSendDataMiniGame::getInstance(); }

// Falls back to an empty sprite when the frame is not found, so callers can place the result and
// add it without a check of their own.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// Yields null instead of throwing when the allocation fails. The nodes are not built here but in
// loadFinish.
TaiXiu* TaiXiu::make() { return new (std::nothrow) TaiXiu(); }

// Names the two sheets that hold the window's own frames. The frames taken under kKeySelectGame
// and kKeyRes are not part of this list.
void TaiXiu::initLoadingPlist() { loadingPlist = {kSheet, kAnimationSheet}; }

// The handlers capture the bare this pointer, so they must be taken off the scene before the
// window is destroyed. removeAllGMEvent repeats the same five ids; an event added here has to be
// added there too.
void TaiXiu::registerGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->addGMEvent(cmdTaiXiuInfo, [this](GMJsonMessage m) { ResponseTaiXuINfo(m); });
  scene->addGMEvent(cmdTaiXiuUpdate, [this](GMJsonMessage m) { ResponseUpdateTaXuu(m); });
  scene->addGMEvent(cmdTaiXiuBet, [this](GMJsonMessage m) { ResponseBetTaiXuu(m); });
  scene->addGMEvent(cmdTaiXiuResult, [this](GMJsonMessage m) { ResponseResultTaiXiu(m); });
  scene->addGMEvent(evtTaiXiuPrize, [this](GMJsonMessage m) { ResponseprizeTaiXiu(m); });
}

void TaiXiu::removeAllGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  for (const char* id : {cmdTaiXiuInfo, cmdTaiXiuUpdate, cmdTaiXiuBet, cmdTaiXiuResult, evtTaiXiuPrize})
    scene->removeGMEvent(id);
}

void TaiXiu::subscribeRequest() { send()->subcribe(kGame, room_); }

// Leaves the room first, then settles both currencies in one call, and only then lets the base
// class close the window.
void TaiXiu::Close() {
  send()->unSubcribe(kGame, room_);
  // What was announced and not yet credited is the player's: credit it before the timers go.
  if (unpaidMain_ > 0 || unpaidFree_ > 0) {
    common()->notificationAddMoney(unpaidMain_, unpaidFree_);
    // With both sums back at zero, a second Close credits nothing.
    unpaidMain_ = 0;
    unpaidFree_ = 0;
  }
  BaseMiniGame::Close();
}

void TaiXiu::showGMToast(const std::string& text) {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showGMToast(text);
}

// ---- building --------------------------------------------------------------------------------

GMButtonFrame* TaiXiu::addButton(const std::string& name, const std::string& key, const std::string& frame, float x,
                                 float y, std::function<void()> onEnd) {
  // The same frame serves as normal and pressed picture. Coordinates are those of background_,
  // which must therefore exist before the first call.
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, frame);
  if (!button) return nullptr;
  button->setName(name);
  button->setPosition({x, y});
  button->addTouchEventListener([onEnd = std::move(onEnd)](engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED && onEnd) onEnd();
  });
  background_->addChild(button);
  // The map keeps a plain pointer for lookup by name; a second button under the same name would
  // replace the entry but stay on screen.
  buttons_[name] = button;
  return button;
}

engine::Label* TaiXiu::addLabel(const std::string& name, const std::string& text, const std::string& font, float size,
                                float x, float y) {
  engine::Label* label = engine::Label::createWithTTF(text, font, size);
  if (!label) return nullptr;
  label->setName(name);
  label->setPosition(x, y);
  background_->addChild(label);
  labels_[name] = label;
  return label;
}

// Yields null for an unknown name, where operator[] would add an empty entry and could not be used
// in a const method.
GMButtonFrame* TaiXiu::getButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

engine::Label* TaiXiu::getLabel(const std::string& name) const {
  auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

void TaiXiu::loadFinish() {
  // The window spans the design area so that its scale works about the screen's centre.
  setContentSize({1280, 800});
  setAnchorPoint({0.5f, 0.5f});
  setPosition(640, 400);

  // Nearly everything below becomes a child of background_, directly or through below_, so it has
  // to be created first and carries the whole window when it moves.
  background_ = frameSprite(kSheet, "bg_taixiu.png");
  background_->setPosition(640, 400);
  addChild(background_);

  addButton("close", kSheet, "tx_close.png", 732, 241, [this] { Close(); });
  addButton("guide", kSheet, "tx_hoi.png", 640, 298, [this] { openGuide(); });
  addButton("history", kSheet, "tx_i.png", 574, 298, [this] { openHistory(); });
  addButton("rank", kSheet, "tx_danhhieu.png", 507, 298, [this] { openRank(); });
  addButton("soicau", kSheet, "tx_thongke.png", 245, 298, [this] { openSoiCau(); });
  inputTai_ = createInput(131, 108, true);
  inputXiu_ = createInput(645, 108, false);
  // The first letter of the name picks the column: "taiTotal" goes to x 131, "xiuTotal" to x 645,
  // in line with the inputs made above.
  for (const char* name : {"taiTotal", "xiuTotal"}) {
    engine::Label* total = addLabel(name, "100", kFontSystem2Medium, 24, name[0] == 't' ? 131 : 645, 153);
    if (total) total->setTextColor(kTotalYellow);
  }
  addLabel("myTai", "10", kFontSystem2Medium, 24, 131, 62);
  addLabel("myXiu", "10", kFontSystem2Medium, 24, 645, 62);
  if (engine::Label* session = addLabel("session", "", kFontSystem2Bold, 36, 120, 290)) session->enableOutline(kBlack, 2);
  timeFrame_ = frameSprite(kSheet, "tx_bg_time.png");
  timeFrame_->setPosition(549, 233);
  timeFrame_->setVisible(false);
  background_->addChild(timeFrame_);
  if (engine::Label* wait = addLabel("wait", "", kFontSystem2Medium, 28, 549, 233)) wait->setVisible(false);
  if (engine::Label* total = addLabel("diceTotal", "", kFontSystem2BigBold, 44, 549, 233)) {
    total->setTextColor(kColorMoneyWin);
    total->enableOutline(kBlack, 2);
    total->setVisible(false);
  }
  if (engine::Label* countdown = addLabel("countdown", "", kFontSystem2Medium, 64, 387, 160)) countdown->setVisible(false);
  for (float x : {70.f, 710.f}) {
    engine::Sprite* icon = frameSprite(kSheet, "tx_iconuser.png");
    icon->setScale(0.8f);
    icon->setPosition(x, 220);
    background_->addChild(icon);
  }
  addLabel("taiPlayers", "", kFontSystem2Bold, 20, 69, 190);
  addLabel("xiuPlayers", "", kFontSystem2Bold, 20, 710, 190);
  shaker_ = frameSprite(kAnimationSheet, "tx_animation_0001.png");
  shaker_->setPosition(387, 160);
  shaker_->setVisible(false);
  background_->addChild(shaker_);
  const engine::Vec2 diePositions[3] = {{390.77f, 209.24f}, {341.32f, 133.93f}, {425.55f, 129.76f}};
  const float dieTurns[3] = {0, -31, 40};
  for (int i = 0; i < 3; ++i) {
    engine::Sprite* die = frameSprite(kSheet, "xx" + std::to_string(i + 1) + ".png");
    die->setPosition(diePositions[i]);
    die->setRotation(dieTurns[i]);
    die->setVisible(false);
    background_->addChild(die);
    dice_[static_cast<size_t>(i)] = die;
  }
  currencyButton_ = addButton("currency", kKeySelectGame, "cara_ico.png", 222, 233, [this] { onChangeRoom(); });
  initLichSuPhien();
  // The keypad and the event banner hang below the window's picture and move with it.
  below_ = engine::Node::create();
  below_->setName("below");
  background_->addChild(below_);
  // initBgKey needs below_ as its parent, and hideBgKey resets the titles of both inputs, so both
  // calls stand after those nodes are made.
  initBgKey();
  hideBgKey();
  captionTai_ = frameSprite(kSheet, "txt_tai.png");
  captionXiu_ = frameSprite(kSheet, "txt_xiu.png");
  captionTai_->setPosition(131, 240);
  captionXiu_->setPosition(645, 240);
  for (engine::Sprite* caption : {captionTai_, captionXiu_}) {
    caption->setScale(1.3f);
    background_->addChild(caption);
  }

  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(background_);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  // The handlers go on before the subscription is sent, so that its answer finds them in place.
  registerGMEvent(getGMSceneTarget());
  send()->subcribe(kGame, 0);

  banner_ = frameSprite(kSheet, "ev_01_quatang.png");
  banner_->setPosition(377.39f, -24.64f);
  banner_->setVisible(false);
  // The high z-order draws the banner over the keypad, which hangs from the same parent.
  below_->addChild(banner_, 99);
  for (bool tai : {true, false}) {
    GMButtonFrame* button = GMButtonFrame::create(kSheet, tai ? "ev_01_tai.png" : "ev_01_xiu.png");
    if (!button) continue;
    button->setPosition(tai ? engine::Vec2{102.23f, 69.52f} : engine::Vec2{267.22f, 69.52f});
    // tai is captured by value because the loop variable is gone by the time the button is
    // touched.
    button->addTouchEventListener([this, tai](engine::Ref*, TouchType type) {
      if (type == TouchType::ENDED) onEventBet(tai);
    });
    banner_->addChild(button);
    (tai ? eventTai_ : eventXiu_) = button;
  }
  // The banner hangs below the window: its touches stop there while it shows.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // The banner's own flag stays true while the window around it is hidden, so both are checked;
    // otherwise a hidden window would go on taking touches.
    if (!banner_->isVisible() || !isVisible()) return false;
    // A bounding box is expressed in the space of the node's parent, so the touch is converted
    // separately for each of the two nodes. A point that lies in both boxes is not claimed here,
    // which leaves it to the window's own listeners.
    const engine::Vec2 inBackground = background_->getParent()->convertToNodeSpace(touch->getLocation());
    const engine::Vec2 inBanner = banner_->getParent()->convertToNodeSpace(touch->getLocation());
    return banner_->getBoundingBox().containsPoint(inBanner) &&
           !background_->getBoundingBox().containsPoint(inBackground);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, banner_);
  // An event id already waiting when the window is built opens the banner at once.
  if (!MiniGameManager::getInstance()->getTaiXiuEventID().empty()) showEvent01();
}

// ---- session info, countdown, totals -------------------------------------------------------------

void TaiXiu::setInputs(bool enabled) {
  inputTai_->setTouchEnabled(enabled);
  inputXiu_->setTouchEnabled(enabled);
}

// Resets the window to the state of a session: room, session numbers, clock, stakes and history.
// It answers both the subscription and a room switch, and it is what starts the countdown when
// betting is open.
void TaiXiu::ResponseTaiXuINfo(GMJsonMessage message) {
  // Done before the success check, so that even a failed first message takes the waiting dialog
  // away and shows the window. The flag is cleared only once a GMBaseScene is running; until then
  // later messages try again.
  if (firstInfo_) {
    if (auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene())) {
      scene->hidenDialogWaitingMiniGame();
      setVisible(true);
      firstInfo_ = false;
    }
  }
  if (!message.getSuccess()) return;
  const R::Info info = R::readInfo(message.readDataReceiver());
  // Whatever the message gives is reduced to one of the two known rooms, which keeps the stake
  // index below within the four entries it uses.
  room_ = info.room == R::kRoomFree ? R::kRoomFree : R::kRoomMain;
  session0_ = info.session0;
  session1_ = info.session1;
  serverSeconds_ = info.seconds;
  open_ = info.open;
  // While the event banner shows, the inputs and the currency button stay closed; hideEvent01
  // opens them later.
  const bool banner = banner_->isVisible();
  if (!banner) setInputs(true);
  captionTai_->stopAllActions();
  captionXiu_->stopAllActions();
  if (open_) {
    countdown_ = info.seconds;
    // A result still held from before is dropped, since the countdown now starts afresh for this
    // session.
    heldBack_ = false;
    updateRunTime();
  }
  // Only an answer to a room switch gets here. mainCurrency_ follows the room now and not when the
  // button was touched, so until the answer arrives bets keep the old currency. With the banner
  // up, the icon and currency still change but the button stays dimmed.
  if (currencyButton_->getOpacity() != 255) {
    if (!banner) {
      currencyButton_->setOpacity(255);
      currencyButton_->setTouchEnabled(true);
    }
    mainCurrency_ = room_ == R::kRoomMain;
    for (const char* name : {"taiTotal", "xiuTotal"})
      if (engine::Label* total = getLabel(name)) total->setTextColor(mainCurrency_ ? kTotalYellow : kWhite);
    currencyButton_->loadFrameTextureNormal(kKeySelectGame, mainCurrency_ ? "cara_ico.png" : "xu_ico.png");
    currencyButton_->loadFrameTexturePressed(kKeySelectGame, mainCurrency_ ? "cara_ico.png" : "xu_ico.png");
  }
  // Stakes lie in pairs, tai then xiu, one pair for each room: room 0 reads entries 0 and 1, room
  // 1 reads entries 2 and 3.
  const double tai = info.stakes[room_ * 2];
  const double xiu = info.stakes[room_ * 2 + 1];
  auto stakeText = [this](double x) { return room_ == R::kRoomMain ? GMCommon::addDot(x) : GMCommon::doubleToStr(x); };
  getLabel("myTai")->setString(stakeText(tai));
  getLabel("myXiu")->setString(stakeText(xiu));
  if (!banner) {
    // A stake already placed on one side leaves only that side's input open.
    if (tai > 0) {
      inputTai_->setTouchEnabled(true);
      inputXiu_->setTouchEnabled(false);
    }
    if (xiu > 0) {
      inputTai_->setTouchEnabled(false);
      inputXiu_->setTouchEnabled(true);
    }
  }
  getLabel("taiTotal")->setString("0");
  getLabel("xiuTotal")->setString("0");
  R::readHistory(info.historyText, history_);
  // Between betting phases the dice of the last finished session are shown; the size check matters
  // because back() on an empty vector is undefined.
  if (!open_ && history_.size() > 0) {
    const int newest[3] = {history_.dice1.back(), history_.dice2.back(), history_.dice3.back()};
    showDice(newest);
  }
  updateLichSu(history_.ids, history_.totals);
  // Each room counts its own sessions, so the number follows the currency in use.
  currentSession_ = mainCurrency_ ? session0_ : session1_;
  getLabel("session")->setString("#" + std::to_string(currentSession_));
}

// Schedules one tick a second from now. Stopping this node's actions first guarantees a single
// pending tick even when session info arrives in mid-count; two would make the clock run at double
// speed. The prize, blink and result timers run on background_ and are not touched by this.
void TaiXiu::updateRunTime() {
  stopAllActions();
  runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { tick(); })));
}

// Takes one second off the clock and then chooses between scheduling the next tick, showing a held
// result and letting the chain end.
void TaiXiu::tick() {
  if (countdown_ > 0) {
    --countdown_;
    engine::Label* label = getLabel("countdown");
    label->setString(clockText(countdown_));
    // From 5 down betting is closed and a half-typed amount is thrown away with the keypad. From 9
    // to 6 the colour is left as it was.
    if (countdown_ <= kLastSeconds) {
      label->setTextColor(kRed);
      setInputs(false);
      hideBgKey();
    } else if (countdown_ >= 10) {
      label->setTextColor(kWhite);
    }
    // The tick that reaches 0 shows a result held back for it.
    if (countdown_ > 0 || !heldBack_) {
      updateRunTime();
      return;
    }
  }
  // Reached with the countdown at 0. A held result now passes the check that kept it back; with
  // none held, nothing is scheduled and the ticking stops until session info starts it again.
  if (heldBack_) ResponseResultTaiXiu(heldResult_);
}

// Refreshes the totals and player counts, and switches between the running clock of an open
// session and the waiting plate of a closed one.
void TaiXiu::ResponseUpdateTaXuu(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const R::Update u = R::readUpdate(message.readDataReceiver());
  // Kept apart from countdown_: this is the server's last word on the time and is sent along with
  // bets, while countdown_ runs down locally between messages.
  serverSeconds_ = u.seconds;
  engine::Label* wait = getLabel("wait");
  engine::Label* diceTotal = getLabel("diceTotal");
  if (u.open) {
    wait->setVisible(false);
    diceTotal->setVisible(false);
    for (engine::Sprite* die : dice_) die->setVisible(false);
    timeFrame_->setVisible(false);
    getLabel("countdown")->setVisible(true);
    // Small differences are ignored so that message delay does not make the clock jump. With 20
    // showing, a server value of 18 changes nothing, while 17 replaces it.
    if (std::abs(u.seconds - countdown_) > 2) countdown_ = u.seconds;
  } else {
    diceTotal->setVisible(false);
    // While a result waits for the countdown the plate keeps what it shows.
    if (u.seconds < 10 || !heldBack_) {
      wait->setString(clockText(u.seconds));
      wait->setVisible(true);
    }
    timeFrame_->setPosition(549, 233);
    timeFrame_->setVisible(true);
    getLabel("countdown")->setString("");
    setInputs(false);
    hideBgKey();
  }
  getLabel("taiPlayers")->setString("(" + GMCommon::addDot(u.taiPlayers) + ")");
  getLabel("xiuPlayers")->setString("(" + GMCommon::addDot(u.xiuPlayers) + ")");
  getLabel("taiTotal")->setString(GMCommon::addDot(u.taiTotal));
  getLabel("xiuTotal")->setString(GMCommon::addDot(u.xiuTotal));
}

// ---- result and prize ------------------------------------------------------------------------

void TaiXiu::showDice(const int (&dice)[3]) {
  for (size_t i = 0; i < 3; ++i) {
    // A die the message did not give shows no picture.
    if (dice[i] < 1 || dice[i] > 6) {
      dice_[i]->setVisible(false);
      continue;
    }
    // Face n uses frame "xxn.png", so a 4 shows "xx4.png".
    dice_[i]->setSpriteFrame(GMImageManager::getInstance()->spriteFrame(kSheet, "xx" + std::to_string(dice[i]) + ".png"));
    dice_[i]->setVisible(true);
  }
}

// Called by the scene's event and again by tick with the stored message. A result that arrives
// with 3 seconds left waits through three ticks and is shown by the one that reaches 0.
void TaiXiu::ResponseResultTaiXiu(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  if (countdown_ >= 1) {
    // There is one slot: a further result before zero replaces the one held.
    heldResult_ = message;
    heldBack_ = true;
    return;
  }
  heldBack_ = false;
  getLabel("countdown")->setVisible(false);
  const R::Result r = R::readResult(message.readDataReceiver());
  // The history must take the result before the throw starts, because tungXucXacXong reads the
  // faces from its last entries.
  R::addResult(history_, r.id, r.dice[0], r.dice[1], r.dice[2]);
  showDice(r.dice);
  // The faces set just above stay hidden while the shaker plays, so the outcome is not given away
  // early.
  for (engine::Sprite* die : dice_) die->setVisible(false);
  tungXucXac();
  const int total = r.total();
  const bool tai = R::isTai(total);
  // Waits as long as the throw lasts. It runs on background_ because updateRunTime stops every
  // action of the window node itself, which would cancel the display if a new countdown began
  // meanwhile.
  background_->runAction(engine::Sequence::create(engine::DelayTime::create(kThrowSeconds),
                                                  engine::CallFunc::create([this, tai, total] {
                                                    nhayTxtTaiXiu(tai);
                                                    timeFrame_->setVisible(true);
                                                    getLabel("wait")->setVisible(false);
                                                    engine::Label* label = getLabel("diceTotal");
                                                    label->setPosition(549, 233);
                                                    label->setString(std::to_string(total));
                                                    label->setVisible(true);
                                                  })));
}

// Plays the shaker once and then reveals the dice. Stopping its actions first keeps the end of an
// earlier throw from cutting this one short.
void TaiXiu::tungXucXac() {
  shaker_->stopAllActions();
  shaker_->setVisible(true);
  engine::FiniteTimeAction* shake = GMImageManager::getInstance()->animationFrame2(
      kAnimationSheet, "tx_animation_00", 1, 18, kThrowSeconds, true);
  // Without the animation a plain wait of the same length takes its place, so the dice are still
  // revealed on time.
  if (!shake) shake = engine::DelayTime::create(kThrowSeconds);
  shaker_->runAction(engine::Sequence::create(shake, engine::CallFunc::create([this] { tungXucXacXong(); })));
}

void TaiXiu::tungXucXacXong() {
  shaker_->setVisible(false);
  // Only the dice the result gave have a picture.
  const int newest[3] = {history_.size() ? history_.dice1.back() : 0, history_.size() ? history_.dice2.back() : 0,
                         history_.size() ? history_.dice3.back() : 0};
  // With an empty history all three values are 0, which showDice treats as no picture.
  showDice(newest);
}

void TaiXiu::setCaptionFrame(engine::Sprite* caption, const std::string& frame) {
  // A frame that is not found leaves the caption as it is instead of blanking it.
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(kSheet, frame))
    caption->setSpriteFrame(picture);
}

// Flashes the winning side's caption by swapping its lit and plain frames; each repetition ends on
// the plain one, so a full run leaves the caption unlit.
void TaiXiu::nhayTxtTaiXiu(bool tai) {
  engine::Sprite* caption = tai ? captionTai_ : captionXiu_;
  const std::string lit = tai ? "txt_tai1.png" : "txt_xiu1.png";
  const std::string plain = tai ? "txt_tai.png" : "txt_xiu.png";
  auto* blink = engine::Repeat::create(
      engine::Sequence::create(engine::DelayTime::create(0.1f),
                               engine::CallFunc::create([this, caption, lit] { setCaptionFrame(caption, lit); }),
                               engine::DelayTime::create(0.1f),
                               engine::CallFunc::create([this, caption, plain] { setCaptionFrame(caption, plain); })),
      kBlinks);
  blink->setTag(kTagBlink);
  // Only the tagged action is stopped: background_ also carries the timers that credit prizes, and
  // stopping everything would lose them.
  background_->stopAllActionsByTag(kTagBlink);
  background_->runAction(blink);
}

// Announces a win later than it arrives, so that the credit does not come before the dice have
// been shown. Until then the amount counts as unpaid, which lets Close settle it.
void TaiXiu::ResponseprizeTaiXiu(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const R::Prize p = R::readPrize(message.readDataReceiver());
  currentSession_ = p.session;
  // Written as a negated comparison so that a NaN is turned away along with zero and negative
  // amounts. The session number above is taken in either case.
  if (!(p.amount > 0)) return;
  (p.mainCurrency ? unpaidMain_ : unpaidFree_) += p.amount;
  const double amount = p.amount;
  const bool main = p.mainCurrency;
  // The wait is the time left plus ten seconds: with 3 on the clock the money appears after 13.
  // Amount and currency are captured by value, so a room switch in between does not change where
  // the credit goes.
  background_->runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(countdown_ + 10)), engine::CallFunc::create([this, amount, main] {
        runEffectMoney(amount, main);
        // Only this prize is credited here; another one still waits for its own credit.
        double& unpaid = main ? unpaidMain_ : unpaidFree_;
        // The lower bound of zero absorbs rounding and a sum that was already cleared.
        unpaid = std::max(0.0, unpaid - amount);
        common()->notificationAddMoney(main ? amount : 0, main ? 0 : amount);
      })));
}

// Floats a label upwards for two seconds, holds it for one and lets it remove itself, so nothing
// here keeps a pointer to it. Main currency appears at x 285, the other at 485.
void TaiXiu::runEffectMoney(double amount, bool mainCurrency) {
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setPosition(mainCurrency ? 285 : 485, 217);
  label->setTextColor(amount < 0 ? kColorMoneyLoss : (mainCurrency ? kColorMoneyWin : kWhite));
  label->enableOutline(kBlack, 2);
  label->setName("moneyEffect");
  background_->addChild(label);
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(2, {0, 150})),
                                            engine::DelayTime::create(1), engine::RemoveSelf::create()));
}

// ---- history strip ---------------------------------------------------------------------------

void TaiXiu::initLichSuPhien() {
  // Added before the marks so that it lies behind them.
  stripBackground_ = frameSprite(kSheet, "tx_trang_bg.png");
  stripBackground_->setPosition(715, 20);
  background_->addChild(stripBackground_);
  for (int k = 0; k < R::kStripMarks; ++k) {
    GMButtonFrame* mark = GMButtonFrame::create(kSheet, "tx_xanh.png");
    if (!mark) continue;
    mark->setPosition({67.f + 36.f * static_cast<float>(k), 20});
    // The listener hands over the mark itself, not a session: updateLichSu changes the tag with
    // every refresh, and the handler reads it at the moment of the touch.
    mark->addTouchEventListener([this, mark](engine::Ref*, TouchType type) {
      if (type == TouchType::ENDED) cbLichSuPhien(mark);
    });
    background_->addChild(mark);
    marks_[static_cast<size_t>(k)] = mark;
  }
}

// Redraws the strip from the list of totals; the unnamed first parameter is not used.
void TaiXiu::updateLichSu(const std::vector<int>&, const std::vector<int>& totals) {
  const std::vector<R::StripMark> shown = R::strip(totals);
  // This is the x of the newest mark. Marks start at 67 and stand 36 apart, so three of them lie
  // at 67, 103 and 139, and 3 * 36 + 31 is 139 as well.
  const float right = static_cast<float>(shown.size()) * 36.f + 31.f;
  stripBackground_->setPosition(right, 20);
  // The plate ends half a mark right of the newest mark and reaches back to the first one.
  const float width = stripBackground_->getContentSize().width;
  // Guards the divisions against a plate without a picture. For three marks the scaled width is
  // 139 + 23 - 44 = 118.
  if (width > 0) {
    stripBackground_->setAnchorPoint({1 - kStripPad / width, 0.5f});
    stripBackground_->setScaleX((right + kStripPad - kStripLeft) / width);
  }
  stripBackground_->setVisible(!totals.empty());
  for (size_t k = 0; k < marks_.size(); ++k) {
    GMButtonFrame* mark = marks_[k];
    if (!mark) continue;
    if (k >= shown.size()) {
      mark->setVisible(false);
      continue;
    }
    // The tag ties the button to its session for cbLichSuPhien, and has to be renewed because the
    // same buttons are reused for each refresh.
    mark->setTag(shown[k].tag);
    const char* frame = shown[k].tai ? "tx_xanh.png" : "tx_do.png";
    mark->loadFrameTextureNormal(kSheet, frame);
    mark->loadFrameTexturePressed(kSheet, frame);
    mark->setVisible(true);
  }
}

// Creates a popup of the given type, centres it and adds it to the scene rather than to this
// window, so it does not move with the window. Callers must allow for null, which comes back when
// there is no scene or the creation fails.
template <class Popup>
Popup* TaiXiu::addPopup() {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return nullptr;
  Popup* popup = Popup::create(scene);
  if (!popup) return nullptr;
  popup->setPosition(640, 400);
  scene->addChild(popup, popup->getMiniZoder());
  GMCommon::getInstance()->autoScaleNode(popup);
  return popup;
}

// The popup receives the whole list of session ids along with the tag of the touched mark, which
// tells it where to begin.
void TaiXiu::cbLichSuPhien(engine::Node* mark) {
  if (auto* popup = addPopup<TaiXiuPopupRound>()) {
    popup->setVecRefID(history_.ids);
    popup->showHistoryRound(mark->getTag());
  }
}

void TaiXiu::openGuide() { addPopup<TaiXiuPopupGuide>(); }

void TaiXiu::openHistory() {
  if (auto* popup = addPopup<TaiXiuPopupHistory>()) {
    const std::string base = common()->taixiuBaseUrl;
    char path[128];
    for (int type : {1, 0}) {
      // %.0f writes the id, held as a floating-point number, without decimals: 12345.0 becomes
      // "12345". snprintf cuts the text at the buffer's size instead of writing past it.
      std::snprintf(path, sizeof path, "/taixiu/default.aspx?uid=%.0f&moneytype=%d&command=history",
                    common()->meData.userId, type);
      popup->requestDatas(base + path);
    }
  }
}

void TaiXiu::openRank() {
  if (auto* popup = addPopup<TaiXiuPopupRank>()) {
    const std::string base = common()->taixiuBaseUrl;
    popup->requestDatas(base + "/taixiu/history.aspx?moneytype=1&gameid=1");
    popup->requestDatas(base + "/taixiu/history.aspx?moneytype=0&gameid=1");
  }
}

void TaiXiu::openSoiCau() {
  if (auto* popup = addPopup<TaiXiuPopupSoiCau>()) {
    popup->drawSoiCauXX1(history_.dice1, 1, {1, 1, 0, 1});
    popup->drawSoiCauXX1(history_.dice2, 2, {0, 1, 0, 1});
    popup->drawSoiCauXX1(history_.dice3, 3, {1, 0, 0, 1});
    // Takes the session from the last session info and not from currentSession_, which a prize
    // message also sets.
    popup->drawSoiCauTong(room_ == R::kRoomMain ? session0_ : session1_, history_.totals, history_.dice1,
                          history_.dice2, history_.dice3);
    popup->drawSoiCau2(history_.totals);
  }
}

// ---- room switch and event bet ------------------------------------------------------------------

void TaiXiu::onChangeRoom() {
  // A switch is refused during the last seconds, at zero, and while a result waits to be shown,
  // because the new room's session info would reset the countdown and drop that result.
  if (countdown_ <= kLastSeconds || heldBack_) {
    showGMToast("Không thể chuyển room. Xin vui lòng đợi hết phiên");
    return;
  }
  hideBgKey();
  send()->changeRoom(kGame, room_, room_ == R::kRoomMain ? R::kRoomFree : R::kRoomMain);
  // Dimming marks the switch as pending and closing the button prevents a second request; the
  // session info that answers undoes both. room_ itself is not changed here.
  currencyButton_->setOpacity(kDimmed);
  currencyButton_->setTouchEnabled(false);
}

// Shows the event offer and closes the ordinary betting controls, so that the player deals with
// the offer first.
void TaiXiu::showEvent01() {
  banner_->setVisible(true);
  currencyButton_->setTouchEnabled(false);
  setInputs(false);
}

// Leaves only the chosen side's input open, in line with the rule that a player stays on one side
// within a session. Clearing the id keeps the banner from coming back when the window is built
// again.
void TaiXiu::hideEvent01(bool tai) {
  banner_->setVisible(false);
  currencyButton_->setTouchEnabled(true);
  inputTai_->setTouchEnabled(tai);
  inputXiu_->setTouchEnabled(!tai);
  MiniGameManager::getInstance()->setTaiXiuEventID("");
}

// Bets the fixed stake on one side. The bounds are inclusive: 6 and 59 seconds are accepted, 5 and
// 60 are refused with a message and the banner stays.
void TaiXiu::onEventBet(bool tai) {
  if (countdown_ < kEventEarliest || countdown_ > kEventLatest) {
    showGMToast("Chưa đến thời gian đặt cửa. Xin vui lòng đợi phiên mới!");
    return;
  }
  // The event id is read for this call before hideEvent01 clears it. The currency argument is
  // fixed to true, whatever room is open.
  send()->betTaiXiuEvent01(kEventStake, true, tai ? 1 : 0, serverSeconds_, common()->meData.userId, currentSession_,
                           MiniGameManager::getInstance()->getTaiXiuEventID());
  hideEvent01(tai);
}

// ---- keypad ----------------------------------------------------------------------------------

GMButtonFrameWithLabel* TaiXiu::createInput(float x, float y, bool tai) {
  // An input is a button whose title shows the amount being typed; a touch hands the button itself
  // to showBgKey, which tells the side from the pointer.
  GMButtonFrameWithLabel* input = GMButtonFrameWithLabel::create(kSheet, "bg_input.png", kSheet, "bg_input.png");
  if (!input) return nullptr;
  input->loadFrameTextureDisabled(kSheet, "bg_input.png");
  input->setName(tai ? "inputTai" : "inputXiu");
  input->setTitleText("0");
  input->setTitleColor({255, 255, 255});
  input->setTitleFontName(kFontSystem2Medium);
  input->setTitleFontSize(20);
  input->setPosition({x, y});
  input->addTouchEventListener([this, input](engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED) showBgKey(input);
  });
  background_->addChild(input);
  return input;
}

GMButtonFrameWithLabel* TaiXiu::createTextButton(const std::string& frame, const std::string& title, float x, float y,
                                                 std::function<void()> onEnd) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kKeyRes, frame, kKeyRes, frame);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  button->setContentSize({200, 70});
  button->setTitleText(title);
  button->setTitleColor({255, 255, 255});
  button->setTitleFontName(kFontSystem2ItalicBold);
  button->setTitleFontSize(32);
  button->setTitleOutline(kBlack, 2);
  button->setPosition({x, y});
  button->addTouchEventListener([onEnd = std::move(onEnd)](engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED && onEnd) onEnd();
  });
  // These buttons belong to the keypad, so keyLayer_ must exist before this is called.
  keyLayer_->addChild(button);
  return button;
}

namespace {
// Key feedback: a touch grows the key a little; the press comes when the touch ends on it.
void keyFeedback(GMButtonNumberTaiXiu* key, std::function<void(GMButtonNumberTaiXiu*)> press) {
  // press is moved into the listener, which then owns it for as long as the button keeps the
  // listener. A cancelled touch restores the size without counting as a press.
  key->addTouchEventListener([key, press = std::move(press)](engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
      key->setScale(1.05f);
    } else if (type == TouchType::CANCELED) {
      key->setScale(1);
    } else if (type == TouchType::ENDED) {
      key->setScale(1);
      press(key);
    }
  });
}

// Builds a key without behaviour. The value is what the press handlers work with, the title only
// what is seen, so the two can differ as they do for "000".
GMButtonNumberTaiXiu* makeKey(engine::Node* panel, const std::string& frame, int value, const std::string& title,
                              float x, float y) {
  GMButtonNumberTaiXiu* key = GMButtonNumberTaiXiu::create();
  if (!key) return nullptr;
  key->loadFrameTextureNormal(TaiXiu::kSheet, frame);
  key->loadFrameTexturePressed(TaiXiu::kSheet, frame);
  key->setValue(value);
  key->setTitleText(title);
  key->setTitleFontName(kFontSystem2Italic);
  key->setTitleFontSize(26);
  key->setTitleColor(kColorButtonText);
  key->setPosition({x, y});
  panel->addChild(key);
  return key;
}
}  // namespace

// Quick keys show their own value with separators and go through R::pressQuick, whereas those of
// createBtnNormal go through R::pressDigit.
GMButtonNumberTaiXiu* TaiXiu::createBtnQuick(engine::Node* panel, int value, float x, float y) {
  GMButtonNumberTaiXiu* key = makeKey(panel, "tx_btn_fast.png", value, GMCommon::addDot(value), x, y);
  if (key) keyFeedback(key, [this](GMButtonNumberTaiXiu* k) { onKeyTaiXiuPressQuick(k); });
  return key;
}

GMButtonNumberTaiXiu* TaiXiu::createBtnNormal(engine::Node* panel, int value, const std::string& title, float x,
                                              float y) {
  GMButtonNumberTaiXiu* key = makeKey(panel, "tx_btn_keyboard.png", value, title, x, y);
  if (key) keyFeedback(key, [this](GMButtonNumberTaiXiu* k) { onKeyTaiXiuPressNormal(k); });
  return key;
}

void TaiXiu::initBgKey() {
  keyLayer_ = engine::Node::create();
  keyLayer_->setName("keypad");
  keyLayer_->setPosition(0, -175);
  keyLayer_->setVisible(false);
  below_->addChild(keyLayer_);
  engine::Sprite* plate = frameSprite(kSheet, "tx_bg_key.png");
  plate->setAnchorPoint({0.5f, 0});
  // Anchored at its lower edge, the plate ends at y -5 of the keypad; showBgKey measures that same
  // point to see whether the keypad fits on the screen.
  plate->setPosition(388, -5);
  keyLayer_->addChild(plate, -1);
  // The plate stops the touches that fall on it while the keypad shows.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, plate](engine::Touch* touch, engine::Event*) {
    if (!keyLayer_->isVisible() || !isVisible()) return false;
    return plate->getBoundingBox().containsPoint(keyLayer_->convertToNodeSpace(touch->getLocation()));
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, plate);

  modeButton_ = createTextButton("res_btn_blue.png", "Số khác", 170, 30, [this] { changeKey(); });
  okButton_ = createTextButton("res_btn_yellow.png", "Đồng ý", 385, 30, [this] { cbBtnOK(); });
  cancelButton_ = createTextButton("res_btn_green.png", "Hủy", 600, 30, [this] { hideBgKey(); });
  quickPanel_ = engine::Node::create();
  digitPanel_ = engine::Node::create();
  // The quick amounts are shown first. Exactly one panel is visible at a time, and changeKey tells
  // the mode from quickPanel_ alone.
  digitPanel_->setVisible(false);
  keyLayer_->addChild(quickPanel_);
  keyLayer_->addChild(digitPanel_);

  const int quick[2][4] = {{1000, 5000, 10000, 50000}, {100000, 500000, 1000000, 5000000}};
  const float quickX[4] = {152, 307, 462, 618};
  const float quickY[2] = {148, 92};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      if (auto* key = createBtnQuick(quickPanel_, quick[row][col], quickX[col], quickY[row])) quickKeys_.push_back(key);
  const float digitX[6] = {110, 223, 335, 445, 555, 665};
  const int digits[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, R::kKeyThousand, R::kKeyErase};
  for (int i = 0; i < 12; ++i) {
    const int value = digits[i];
    const std::string title =
        value == R::kKeyThousand ? "000" : value == R::kKeyErase ? "Xóa" : std::to_string(value);
    // Six keys to a row: index 10, the "000" key, falls in column 10 % 6 = 4, at x 555, on the
    // lower row at y 97.
    if (auto* key = createBtnNormal(digitPanel_, value, title, digitX[i % 6], i < 6 ? 153.f : 97.f))
      digitKeys_.push_back(key);
  }
}

void TaiXiu::showAmount() {
  (selectedTai_ ? inputTai_ : inputXiu_)->setTitleText(GMCommon::addDot(amount_));
}

// Opens the keypad for one side. Moving to the other side starts again from zero, so an amount
// typed for tai cannot end up as a stake on xiu.
void TaiXiu::showBgKey(GMButtonFrameWithLabel* input) {
  const bool tai = input == inputTai_;
  if (tai != selectedTai_) {
    selectedTai_ = tai;
    amount_ = 0;
    inputTai_->setTitleText("0");
    inputXiu_->setTitleText("0");
  }
  if (!keyLayer_->isVisible()) keyLayer_->setVisible(true);
  // The keypad hangs below the window: a window too low to show it all moves up until it does.
  const float bottom = keyLayer_->convertToWorldSpace({0, -5}).y;
  // A negative y means the lower edge is off the screen. The move is divided by the parent's scale
  // because it is given in the parent's units: 60 below the edge at scale 0.5 takes a move of 120.
  if (bottom < 0) {
    // An unfinished earlier move is stopped, since the new distance is measured from where the
    // window is now and the two would add up.
    background_->stopAllActionsByTag(kTagMoveBack);
    engine::Action* up = engine::MoveBy::create(0.1f, {0, -bottom / background_->getParent()->getScaleY()});
    up->setTag(kTagMoveBack);
    background_->runAction(up);
  }
}

// Closes the keypad and forgets the typed amount. It is also the way out after a sent bet, in the
// last seconds of betting and before a room switch; the check covers a call made before the keypad
// is built.
void TaiXiu::hideBgKey() {
  if (!keyLayer_) return;
  keyLayer_->setVisible(false);
  inputTai_->setTitleText("0");
  inputXiu_->setTitleText("0");
  amount_ = 0;
}

// Swaps the two panels and starts the amount from zero, so that digits are not appended to a quick
// sum.
void TaiXiu::changeKey() {
  inputTai_->setTitleText("0");
  inputXiu_->setTitleText("0");
  amount_ = 0;
  const bool toDigits = quickPanel_->isVisible();
  modeButton_->setTitleText(toDigits ? "Chọn nhanh" : "Số khác");
  quickPanel_->setVisible(!toDigits);
  digitPanel_->setVisible(toDigits);
}

// An empty value means the key press was refused; the amount typed so far then stays as it was.
void TaiXiu::takeAmount(std::optional<double> next) {
  if (!next) {
    showGMToast("Số tiền bạn đặt quá lớn !");
    return;
  }
  amount_ = *next;
  showAmount();
}

void TaiXiu::onKeyTaiXiuPressQuick(GMButtonNumberTaiXiu* key) { takeAmount(R::pressQuick(amount_, key->getValue())); }

void TaiXiu::onKeyTaiXiuPressNormal(GMButtonNumberTaiXiu* key) { takeAmount(R::pressDigit(amount_, key->getValue())); }

// Checks the amount against the player's money before sending. A refusal carries its own text, and
// hide tells whether the keypad closes with it or stays open for a correction.
void TaiXiu::cbBtnOK() {
  bool hide = false;
  if (auto refusal = R::betRefusal(amount_, getCurrentMoney(), getCurrentMoneyBlock(mainCurrency_), mainCurrency_, hide)) {
    if (hide) hideBgKey();
    showGMToast(*refusal);
    return;
  }
  send()->betTaiXuu(amount_, mainCurrency_, selectedTai_ ? 1 : 0, serverSeconds_, common()->meData.userId,
                    currentSession_);
  // Comes after the send because it sets amount_ to zero. The stake label is left alone until the
  // server confirms the bet.
  hideBgKey();
}

// Books a confirmed bet. A refused one comes in two forms: a failed message that brings its own
// text, and a successful message whose status is not 1.
void TaiXiu::ResponseBetTaiXuu(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(GMJsonMessageData(message.readDataReceiver()).readUTF());
    return;
  }
  const R::BetReply reply = R::readBetReply(message.readDataReceiver());
  if (reply.status != 1) {
    showGMToast("Đặt cửa thất bại !");
    return;
  }
  // The stake is taken off the shown balance only when the reply carries no text. It is passed as
  // a negative amount in the slot of the current currency, with 0 in the other.
  if (reply.text.empty())
    common()->notificationAddMoney(mainCurrency_ ? -reply.amount : 0, mainCurrency_ ? 0 : -reply.amount);
  engine::Label* mine = getLabel(reply.side == 1 ? "myTai" : "myXiu");
  // The label itself holds the running stake, so its separators are removed before adding:
  // "50.000" plus a reply of 10000 becomes 60000 and is written back with dots. Side 1 is tai, and
  // the bet closes the opposite input.
  std::string digits = mine->getString();
  GMCommon::replaceString(digits, ".", "");
  mine->setString(GMCommon::addDot(GMCommon::strTodouble(digits) + reply.amount));
  (reply.side == 1 ? inputXiu_ : inputTai_)->setTouchEnabled(false);
}
