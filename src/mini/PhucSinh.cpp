/*
 * Runs a slot window with three reels, from building to payout. loadFinish builds it hidden,
 * registers the two handlers and subscribes; the first answer shows it. quay sends a bet and
 * starts the reels at once, while onResponseSlotResult only stores the symbols, lines, win and
 * stopTarget_, which the running chain of reel steps picks up; when the last reel rests,
 * showResult plays the win and either spins again or frees the buttons. Nearly everything drawn
 * hangs on background_, and named buttons, labels and panels are found again through maps.
 */
#include "mini/PhucSinh.h"

#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "core/GMJson.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "mini/MiniGameManager.h"
#include "mini/MiniListPages.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendDataMiniGame.h"
#include "net/SFSConnection.h"
#include "ui/BaseTable.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMToast.h"

namespace R = PhucSinhRules;

namespace {

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }
using TouchType = engine::ui::Widget::TouchEventType;

const engine::Color4B kYellow(255, 235, 59, 255);
const engine::Color4F kWhite(1, 1, 1, 1);
constexpr float kPopupSeconds = 0.2f;

// A missing frame gives an empty sprite, so the callers can place and parent the result without a
// null test.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

// The panels' picture, a plain file.
engine::Sprite* popupPicture() {
  engine::Sprite* sprite = engine::Sprite::create("bkg-popup.png");
  if (sprite) return sprite;
  sprite = engine::Sprite::create();
  // The plain plate needs a size because the panels' touch test and the pieces centred on the
  // picture are worked out from it.
  sprite->setContentSize({1000, 620});
  return sprite;
}

// When the frame cannot be found the sprite keeps the picture it has.
void setFrame(engine::Sprite* sprite, const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) sprite->setSpriteFrame(picture);
}

std::string itemFrame(int symbol) { return "ps_item_" + std::to_string(symbol) + ".png"; }

// The three points of a payline on a grid of `step`: x 0, step, 2 step; y step (top), 0, -step.
std::array<engine::Vec2, 3> linePoints(int line, float step) {
  std::array<engine::Vec2, 3> points;
  for (int reel = 0; reel < 3; ++reel) {
    // Lines count from 1 and rows from 0 at the top. A line through rows 0, 1, 2 on a step of 100
    // gives the points (0, 100), (100, 0) and (200, -100).
    const int row = R::kPaylines[static_cast<size_t>(line - 1)][static_cast<size_t>(reel)];
    points[static_cast<size_t>(reel)] = {step * static_cast<float>(reel), step * static_cast<float>(1 - row)};
  }
  return points;
}

float rotation(const engine::Vec2& a, const engine::Vec2& b, float step) {
  return SlotReel::getLineRotation(a.x, a.y, b.x, b.y, step);
}

}  // namespace

PhucSinh* PhucSinh::make() { return new (std::nothrow) PhucSinh(); }

void PhucSinh::initLoadingPlist() { loadingPlist = {kSheet}; }

// ---- messages -------------------------------------------------------------------------------------

void PhucSinh::registerGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->addGMEvent(cmdSlotJoin, [this](GMJsonMessage m) { onResponseSlotGame(m); });
  scene->addGMEvent(cmdSlotResult, [this](GMJsonMessage m) { onResponseSlotResult(m); });
}

// Has to name the same commands as registerGMEvent, otherwise a handler that captured this window
// would stay with the scene.
void PhucSinh::removeAllGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->removeGMEvent(cmdSlotJoin);
  scene->removeGMEvent(cmdSlotResult);
}

void PhucSinh::sendRequest(GMJsonMessage& message) { GMSendDataMiniGame::getInstance()->send(message); }

void PhucSinh::subscribeRequest() {
  GMJsonMessage m(cmdSlotJoin);
  m.writeDouble(common()->meData.userId);
  m.writeInt(1);
  sendRequest(m);
}

void PhucSinh::Close() {
  GMJsonMessage m(cmdSlotLeave);
  m.writeDouble(common()->meData.userId);
  m.writeInt(1);
  sendRequest(m);
  // Ends the endless 60-second action that loadFinish started there. The base class's Close comes
  // last, and nothing of this window is touched after it.
  if (background_) background_->stopAllActions();
  BaseMiniGame::Close();
}

void PhucSinh::onResponseSlotGame(GMJsonMessage message) {
  GMBaseScene* scene = getGMSceneTarget();
  // The first answer, even a refusal, ends the waiting dialog and shows the window that loadFinish
  // left hidden. firstMessage_ keeps later answers, such as one after a new subscription, from
  // doing it again.
  if (scene && firstMessage_ && engine::Director::getInstance()->getRunningScene()) {
    scene->hidenDialogWaitingMiniGame();
    setVisible(true);
    firstMessage_ = false;
  }
  GMJsonMessageData data(message.readDataReceiver());
  // A refusal carries its message text as the body, so it is shown as it is and the jackpots keep
  // their last values.
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  jackpots_ = R::readJackpots(data.readUTF());
  setMoneyHu();
}

void PhucSinh::onResponseSlotResult(GMJsonMessage message) {
  // Reel 0 starts first, and its counter sets the one stop target that all three reels share.
  auto& reel = reels_[0];
  // A refused bet still has to bring the turning reels to rest: they get chance symbols, no lines,
  // no win, and a target of reel 0's counter plus 2. The return also skips the charge at the end,
  // so nothing is taken from the balance.
  if (!message.getSuccess()) {
    resultType_ = 0;
    win_ = 0;
    winningLines_.clear();
    stopTarget_ = reel.counter() + 2;
    for (int& s : resultSymbols_) s = randomSymbol();
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData data(message.readDataReceiver());
  // These reads follow the message's field order (symbols, type, lines, win, balance) and cannot
  // be swapped.
  const std::string symbols = data.readUTF();
  const int type = data.readInt();
  const std::string lines = data.readUTF();
  const double win = data.readDouble();
  const double balance = data.readDouble();
  R::Result r = R::readResult(symbols, type, lines, win, balance);
  resultType_ = r.type;
  win_ = r.win;
  balanceAfter_ = r.balance;
  stopTarget_ = SlotReel::targetForAnswer(reel.counter());
  // A short or broken symbol list leaves the cells it lacks to chance; unknown lines show nothing.
  std::vector<int> cells(R::kCells);
  for (size_t i = 0; i < cells.size(); ++i) {
    // 0 marks a cell the list does not reach and falls outside 1 to 6 like any broken value. With
    // symbols 3 and 9 received, the first cell shows 3 and all the others are drawn by chance.
    const int s = i < r.symbols.size() ? r.symbols[i] : 0;
    cells[i] = s >= 1 && s <= 6 ? s : randomSymbol();
  }
  // showLine and nhayLine look up a drawing and a marker for each number kept here, so a number
  // outside 1 to kLines must not get through.
  std::vector<int> shown;
  for (int line : r.lines)
    if (line >= 1 && line <= R::kLines) shown.push_back(line);
  setResultItem(cells, shown);
  // The spin is charged as it was sent: its bet, currency and line count.
  GM_ME_Data me = common()->meData;
  (spin_.mainCurrency ? me.money : me.moneyFree) -= R::cost(spin_.bet, spin_.lines);
  // The charge is made on a local copy of meData and passed on here, with the other currency's
  // balance unchanged. The win is not part of it: startWinEffect adds that once the reels have
  // stopped.
  common()->notificationUpdateMoney(me.money, me.moneyFree);
}

// ---- building -------------------------------------------------------------------------------------

GMButtonFrame* PhucSinh::addButton(engine::Node* parent, const std::string& name, const std::string& key,
                                   const std::string& frame, const engine::Vec2& at, float scale,
                                   std::function<void()> action, const std::string& pressed) {
  // Without a pressed frame the normal one serves both states.
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, pressed.empty() ? frame : pressed);
  if (button) place(parent, button, name, at, scale, std::move(action));
  return button;
}

void PhucSinh::place(engine::Node* parent, GMButtonFrame* button, const std::string& name, const engine::Vec2& at,
                     float scale, std::function<void()> action) {
  button->setName(name);
  button->setPosition(at);
  button->setScale(scale);
  // Pressed a little larger; a move or a cancel puts it back, a release also acts.
  button->addTouchEventListener([button, scale, action = std::move(action)](engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
      button->setScale(scale * 1.05f);
    } else {
      button->setScale(scale);
      // The action comes after the scale is restored because it may be Close, after which the
      // button should not be touched again.
      if (type == TouchType::ENDED && action) action();
    }
  });
  parent->addChild(button, 2);
  // A button without a name stays out of the map; the line toggles are made that way and kept in
  // toggles_.
  if (!name.empty()) buttons_[name] = button;
}

GMButtonFrameWithLabel* PhucSinh::addTitled(engine::Node* parent, const std::string& frame, const std::string& name,
                                            const std::string& title, float size, const engine::Vec2& at, float scale,
                                            std::function<void()> action) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kSheet, frame, kSheet, "ps_btn_red.png");
  if (!button) return nullptr;
  button->setTitleFontPath(kFontSystem2Bold);
  button->setTitleText(title);
  button->setTitleFontSize(size);
  place(parent, button, name, at, scale, std::move(action));
  return button;
}

void PhucSinh::loadFinish() {
  // Panels take rising z-orders from 20, above the window's own pieces at 1 to 6 and below the
  // toast at 9999.
  panelZ_ = 20;
  // Made before everything else, since the init steps below add their children to it or measure
  // it.
  background_ = frameSprite(kSheet, "ps_bg.png");
  background_->setPosition(640, 360);
  addChild(background_);
  initLine();
  initItem();

  const char* betTitles[] = {"100", "1K", "10K"};
  for (int i = 0; i < 3; ++i) {
    // The titles, kBets and betButtons_ run in parallel by index. The first button is drawn
    // yellow, so bet_ has to start as kBets[0] for picture and value to agree.
    const int bet = R::kBets[i];
    GMButtonFrameWithLabel* b =
        GMButtonFrameWithLabel::create(kSheet, i == 0 ? "ps_circle_yellow.png" : "ps_circle_black.png");
    if (!b) continue;
    b->setName(std::string("bet_") + betTitles[i]);
    b->setPosition({50, 320.f - 90.f * static_cast<float>(i)});
    b->setTitleFontPath(kFontSystem2Medium);
    b->setTitleText(betTitles[i]);
    b->setTitleFontSize(32);
    b->addTouchEventListener([this, b, bet](engine::Ref*, TouchType type) {
      if (type == TouchType::BEGAN) b->setScale(1.05f);
      else b->setScale(1);
      if (type == TouchType::ENDED) chooseBet(bet);
    });
    background_->addChild(b, 2);
    buttons_[b->getName()] = b;
    betButtons_[static_cast<size_t>(i)] = b;
  }
  addButton(background_, "paytable", kSheet, "ps_btn_help.png", {480, 320}, 1.5f,
            [this] { showPopup(getPanel("paytable"), kPopupSeconds); }, "ps_btn_help_clicked.png");
  addButton(background_, "history", kSheet, "ps_btn_info.png", {480, 230}, 1.5f,
            [this] { showPopup(getPanel("history"), kPopupSeconds); }, "ps_btn_info_clicked.png");
  addButton(background_, "rank", kSheet, "ps_btn_rank.png", {480, 140}, 1.5f,
            [this] { showPopup(getPanel("rank"), kPopupSeconds); }, "ps_btn_rank_clicked.png");
  addButton(background_, "close", kKeySysDialog, "sys_button_x.png", {495, 425}, 1, [this] { Close(); });
  addButton(background_, "currency", kKeySelectGame, "cara_ico.png", {110, 465}, 1.4f,
            [this] { toggleCurrency(); });
  // This text only stands until the first jackpots arrive and setMoneyHu replaces it.
  if (engine::Label* hu = engine::Label::createWithTTF("5.000.000", kFontSystem2Medium, 32)) {
    hu->setPosition(250, 465);
    background_->addChild(hu, 2);
    labels_["jackpot"] = hu;
  }
  // Has to come before initChonDong, which ends in setSelection: the line count is written into
  // the "lines" label made here.
  initMenuBottom();
  initChonDong();
  initBangThuong();
  initEffects();
  initPopupRank();
  initPopupHistory();

  // Registered before changeZOrderMiniGame below, which does nothing for a window the manager does
  // not know.
  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(background_);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  // The handlers go in before the join request, so its answer finds them in place.
  registerGMEvent(getGMSceneTarget());
  subscribeRequest();
  requestPages();
  // Runs on the background and not on the window itself, because runAllItem calls stopAllActions
  // on the window at every spin and would end it.
  background_->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(60), engine::CallFunc::create([] { SFSConnection::getInstance()->ActiveClient(); }))));
  // onResponseSlotGame shows the window when the first answer arrives.
  setVisible(false);
}

void PhucSinh::initMenuBottom() {
  GMButtonFrameWithLabel* choose = addTitled(background_, "ps_btn_yellow.png", "choose", text("phucsinh_btn_chon_dong"), 25,
                                             {100, 40}, 1, [this] { chonDong(); });
  if (choose)
    if (engine::Label* count = engine::Label::createWithTTF("1", kFontSystem2Medium, 24)) {
      // The count is a sibling of the button, not its child, so it is placed from the button's
      // position, at (150, 40), and does not grow with it on a press.
      count->setPosition(choose->getPosition() + engine::Vec2(50, 0));
      background_->addChild(count, 3);
      labels_["lines"] = count;
    }
  if (auto* autoSpin = addTitled(background_, "ps_btn_yellow.png", "auto", text("phucsinh_btn_tu_quay"), 25, {255, 40}, 1,
                                 [this] { tuQuay(); }))
    autoSpin->loadFrameTextureDisabled(kSheet, "ps_btn_gray.png");
  // Shares its place and z-order with "auto" and is added later, so it covers that button whenever
  // it is visible. It starts hidden, and runAllItem shows it during automatic play.
  if (auto* stop = addTitled(background_, "ps_btn_yellow.png", "stop_auto", text("phucsinh_btn_dung_tu_quay"), 25, {255, 40},
                             1, [this] { dungTuQuay(); }))
    stop->setVisible(false);
  if (auto* spin = addTitled(background_, "ps_btn_yellow.png", "spin", text("phucsinh_btn_quay"), 25, {410, 40}, 1,
                             [this] { quay(); }))
    spin->loadFrameTextureDisabled(kSheet, "ps_btn_gray.png");
}

void PhucSinh::initEffects() {
  const engine::Size size = background_->getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  light_ = frameSprite(kKeyPhom, "phom_light_effect.png");
  light_->setPosition(centre - engine::Vec2(0, 20));
  light_->setScale(2);
  light_->setVisible(false);
  background_->addChild(light_, 5);
  winText_ = engine::Label::createWithBMFont("money1.fnt", "");
  // A bitmap label that cannot be made is replaced by a plain one, as the lines below and the win
  // effect use winText_ without a test.
  if (!winText_) winText_ = engine::Label::createWithTTF("", kFontSystem2Bold, 48);
  winText_->setPosition(centre - engine::Vec2(0, 20));
  winText_->setOpacity(0);
  winText_->setVisible(false);
  background_->addChild(winText_, 6);
  banner_ = frameSprite(kSheet, "ps_nohu.png");
  banner_->setPosition(centre + engine::Vec2(0, 50));
  banner_->setVisible(false);
  background_->addChild(banner_, 6);
}

// ---- reels ----------------------------------------------------------------------------------------

int PhucSinh::randomSymbol() { return std::rand() % 6 + 1; }

void PhucSinh::initItem() {
  area_ = engine::ui::Layout::create();
  // Each reel has five sprites for three visible rows; clipping hides the ones waiting above and
  // below the window of the reels.
  area_->setClippingEnabled(true);
  area_->setContentSize({294, 292});
  area_->setPosition({117, 82});
  background_->addChild(area_, 1);
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 5; ++k) {
      reels_[static_cast<size_t>(c)].setSymbol(k, randomSymbol());
      engine::Sprite* s = frameSprite(kSheet, itemFrame(reels_[static_cast<size_t>(c)].symbolOf(k)));
      area_->addChild(s);
      items_[static_cast<size_t>(c)][static_cast<size_t>(k)] = s;
      placeItem(c, k);
    }
}

void PhucSinh::placeItem(int reel, int sprite) {
  engine::Sprite* s = getItem(reel, sprite);
  const SlotReel::Reel& r = getReel(reel);
  // A MoveBy still running would carry the sprite away from the place set next, so it is stopped
  // first.
  s->stopAllActions();
  // Row 1 is the lowest visible one: its centre lies half a cell above the area's bottom edge. Row
  // 0 lies half a cell below that edge and is clipped.
  s->setPosition(static_cast<float>(reel) * cellWidth_ + cellWidth_ / 2,
                 static_cast<float>(r.rowOf(sprite) - 1) * cellHeight_ + cellHeight_ / 2);
  setFrame(s, kSheet, itemFrame(r.symbolOf(sprite)));
}

void PhucSinh::runAllItem() {
  hideAllLine();
  for (engine::Sprite* marker : markers_) {
    marker->stopAllActions();
    setFrame(marker, kSheet, "ps_circle_blue.png");
  }
  // Called directly because the stopAllActions below would also drop the timed call that is due to
  // end the effect, and the light would keep turning.
  stopWinEffect();
  showSpinButtons(false);
  if (GMButtonFrame* stop = getButton("stop_auto")) stop->setVisible(autoSpin_);
  // Ends what the last spin left on this node, the showing of its result included. It must come
  // before the new sequence is started, or it would stop that one too.
  stopAllActions();
  spinning_ = true;
  // The reels start at 0, 0.3 and 0.55 seconds, so reel 2 is the last to begin.
  runAction(engine::Sequence::create(engine::CallFunc::create([this] { runRow(0); }), engine::DelayTime::create(0.3f),
                                     engine::CallFunc::create([this] { runRow(1); }), engine::DelayTime::create(0.25f),
                                     engine::CallFunc::create([this] { runRow(2); })));
}

void PhucSinh::runRow(int reel) {
  reels_[static_cast<size_t>(reel)].begin();
  for (int k = 0; k < 5; ++k) {
    placeItem(reel, k);
    // The lift and the drop cancel out: the sprites rise 50 in half a second and are back in their
    // places when stepReel takes over, after the same total time.
    getItem(reel, k)->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, 50}),
                                                         engine::MoveBy::create(kStepSeconds, {0, -50})));
  }
  auto* lift = engine::Sequence::create(engine::DelayTime::create(0.5f + kStepSeconds),
                                        engine::CallFunc::create([this, reel] { stepReel(reel); }));
  lift->setTag(kTagSpin + reel);
  runAction(lift);
}

// Moves the reel down by one cell, advances its model, puts the sprites where the model says and
// calls itself again until the model is done. As this is a chain of timed actions and not a loop,
// messages are handled between the steps, and an answer can change stopTarget_ while the reels
// turn.
void PhucSinh::stepReel(int reel) {
  for (int k = 0; k < 5; ++k) {
    placeItem(reel, k);
    getItem(reel, k)->runAction(engine::MoveBy::create(kStepSeconds, {0, -cellHeight_}));
  }
  auto* step = engine::Sequence::create(engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this, reel] {
    SlotReel::Reel& r = reels_[static_cast<size_t>(reel)];
    // Only reel 0 watches for a missing answer, once for the whole spin. The target is still the
    // waiting one although the model is about to place result symbols, so nothing has arrived in
    // time.
    if (reel == 0 && stopTarget_ == SlotReel::kWaitingTarget && r.placesResultNext(stopTarget_)) {
      // No result in all that time: the spin ends on chance, without a win.
      for (int& s : resultSymbols_) s = randomSymbol();
      winningLines_.clear();
      win_ = 0;
      resultType_ = 0;
      showGMToast(text("gamemini_donotload"));
    }
    // The target and the result symbols are handed over afresh at every step, so an answer that
    // came in during the last move takes effect here.
    r.step(stopTarget_, R::reelResult(resultSymbols_, reel, [this] { return randomSymbol(); }),
           [this] { return randomSymbol(); });
    // stepReel places the sprites itself when it starts, but delayItemEnd does not: its bounce
    // begins from the positions set here.
    for (int k = 0; k < 5; ++k) placeItem(reel, k);
    if (r.done(stopTarget_)) delayItemEnd(reel);
    else stepReel(reel);
  }));
  step->setTag(kTagSpin + reel);
  runAction(step);
}

void PhucSinh::delayItemEnd(int reel) {
  // The bounce goes up and back by 100 and then by 50, so it ends where it began, in 0.2 + 0.2 +
  // 0.1 + 0.1 = 0.6 seconds, the delay of the action below. The placing after it removes any
  // remainder of the moves.
  for (int k = 0; k < 5; ++k)
    getItem(reel, k)->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.2f, {0, 100}), engine::MoveBy::create(0.2f, {0, -100}), engine::MoveBy::create(0.1f, {0, 50}),
        engine::MoveBy::create(0.1f, {0, -50})));
  auto* end = engine::Sequence::create(engine::DelayTime::create(0.6f), engine::CallFunc::create([this, reel] {
    for (int k = 0; k < 5; ++k) placeItem(reel, k);
    // The result is shown once per spin, by the reel that started last.
    if (reel == 2) showResult();
  }));
  end->setTag(kTagSpin + reel);
  runAction(end);
}

void PhucSinh::setResultItem(const std::vector<int>& symbols, const std::vector<int>& lines) {
  // Copies as many symbols as both lists hold; a shorter list would leave the remaining cells with
  // their earlier values.
  for (size_t i = 0; i < resultSymbols_.size() && i < symbols.size(); ++i) resultSymbols_[i] = symbols[i];
  winningLines_ = lines;
}

// ---- lines ----------------------------------------------------------------------------------------

engine::Node* PhucSinh::drawLine(engine::Node* parent, int line, float step, float thickness, const engine::Vec2& offset,
                                 bool miniature) {
  const auto p = linePoints(line, step);
  // A level segment on a step of 100 is 100 long, one that drops a row about 141, so each line
  // needs its own lengths.
  const float first = p[0].distance(p[1]);
  const float second = p[1].distance(p[2]);
  // Without the picture the segments are still made, as empty sprites, so every line has a node to
  // show and hide.
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kSheet, "ps_line.png");
  auto make = [&](float length) {
    engine::Scale9Sprite* s = frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create();
    s->setContentSize({length, thickness});
    if (miniature) s->setColor({0, 0, 0});
    return s;
  };
  engine::Scale9Sprite* a = make(first);
  // The anchor is a fraction of the length: 4 / 100 = 0.04 puts the pivot 4 units inside the left
  // end. The segment then turns about its grid point and reaches slightly past it, which closes
  // the corner between the two segments.
  a->setAnchorPoint({(miniature ? 2.f : 4.f) / first, 0.5f});
  a->setPosition(p[0] + offset);
  const float turn = rotation(p[0], p[1], step);
  a->setRotation(turn);
  const float length = miniature ? second + 5 : second;
  engine::Scale9Sprite* b = make(length);
  b->setAnchorPoint({(miniature ? 5.f : 4.f) / length, 0.5f});
  b->setPosition(first, thickness / 2);
  // The second segment is a child of the first and turns with it, so only the difference is set:
  // with the first at 45 and the second meant for -45, it gets -90. Being a child also means that
  // showing or hiding the returned node does so for the whole line.
  b->setRotation(rotation(p[1], p[2], step) - turn);
  a->addChild(b);
  parent->addChild(a, miniature ? 1 : 3);
  return a;
}

void PhucSinh::initLine() {
  for (int i = 0; i < R::kLines; ++i) {
    lineDrawings_[static_cast<size_t>(i)] = drawLine(background_, i + 1, 100, 14, {167, 230}, false);
    engine::Sprite* marker = frameSprite(kSheet, "ps_circle_blue.png");
    // Ten markers stand in each column, 30 apart: i = 0 is at (103, 365), i = 9 at (103, 95), and
    // i = 10 starts the right column at (420, 365).
    marker->setPosition(static_cast<float>(i / 10) * 317 + 103, 365.f - static_cast<float>(i % 10) * 30);
    if (engine::Label* n = engine::Label::createWithTTF(std::to_string(i + 1), kFontSystem2Medium, 20)) {
      n->setPosition(marker->getContentSize().width / 2, marker->getContentSize().height / 2);
      marker->addChild(n);
    }
    background_->addChild(marker, 3);
    markers_[static_cast<size_t>(i)] = marker;
  }
  hideAllLine();
}

void PhucSinh::hideAllLine() {
  for (engine::Node* line : lineDrawings_) {
    // Stopped before hiding, since a Show that nhayLine has scheduled would bring the line back
    // during the next spin.
    line->stopAllActions();
    line->setVisible(false);
  }
}

void PhucSinh::showLine() {
  // All winning lines appear together here; nhayLine then goes through them one at a time.
  for (int line : winningLines_) {
    getLineDrawing(line)->setVisible(true);
    setFrame(getMarker(line), kSheet, "ps_circle_green.png");
  }
}

void PhucSinh::nhayLine() {
  int k = 0;
  for (int line : winningLines_) {
    // The count starts at 1, so the k-th line is visible from second k to second k + 1 and no two
    // overlap: with three lines the last one goes out at second 4.
    const float wait = static_cast<float>(++k);
    engine::Node* drawing = getLineDrawing(line);
    drawing->stopAllActions();
    drawing->setVisible(false);
    drawing->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(),
                                                engine::DelayTime::create(1), engine::Hide::create()));
    engine::Sprite* marker = getMarker(line);
    // The marker's timed changes hold a plain pointer to it and run on the marker itself, so they
    // end with it. Stopping the earlier ones first keeps two rounds from mixing.
    marker->stopAllActions();
    setFrame(marker, kSheet, "ps_circle_blue.png");
    marker->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::CallFunc::create([marker] { setFrame(marker, kSheet, "ps_circle_green.png"); }),
        engine::DelayTime::create(1), engine::CallFunc::create([marker] { setFrame(marker, kSheet, "ps_circle_blue.png"); })));
  }
}

// ---- spinning -------------------------------------------------------------------------------------

void PhucSinh::showSpinButtons(bool enabled) {
  for (const char* name : {"spin", "auto"})
    if (GMButtonFrame* b = getButton(name)) b->setEnabled(enabled);
}

void PhucSinh::quay() {
  const int lines = R::count(selection_);
  const GM_ME_Data& me = common()->meData;
  // Checked against the balance of the chosen currency before anything is sent or turned. The
  // buttons are enabled again because automatic play arrives here with them disabled from the spin
  // before.
  if (!R::affordable(mainCurrency_ ? me.money : me.moneyFree, bet_, lines)) {
    showSpinButtons(true);
    if (GMButtonFrame* stop = getButton("stop_auto")) stop->setVisible(false);
    showGMToast(text("notEnoughMoney_content"));
    return;
  }
  showSpinButtons(false);
  // Set back before the bet leaves and the reels start; a target left from the last spin would
  // stop the new one early.
  stopTarget_ = SlotReel::kWaitingTarget;
  // The bet, currency and lines can be changed while the reels turn, so the spin keeps what it was
  // sent with, and both the charge and the win are booked on that.
  spin_ = {bet_, mainCurrency_, lines};
  GMJsonMessage m(cmdSlotBet);
  m.writeInt(bet_);
  m.writeBool(mainCurrency_);
  m.writeInt(bet_);
  m.writeUTF(R::getStrLines(selection_));
  m.writeInt(1);
  m.writeInt(R::getRoomId(mainCurrency_, bet_));
  sendRequest(m);
  // The reels do not wait for the answer; stepReel keeps them going until one sets the target or
  // the wait runs out.
  runAllItem();
}

void PhucSinh::tuQuay() {
  autoSpin_ = true;
  quay();
}

void PhucSinh::dungTuQuay() {
  if (GMButtonFrame* stop = getButton("stop_auto")) stop->setVisible(false);
  // The spin under way is not cut short. showResult finds the flag cleared when its wait ends and
  // frees the buttons instead of spinning again.
  autoSpin_ = false;
}

void PhucSinh::showResult() {
  spinning_ = false;
  // A win waits longer so that its effect, which runs from second 3 to second 6, fits in. With
  // winning lines there is one second more for showLine, so the next spin comes after 1 + 6 = 7
  // seconds.
  const float hold = win_ != 0 ? 6.f : 1.f;
  std::vector<engine::FiniteTimeAction*> steps;
  if (!winningLines_.empty()) {
    steps.push_back(engine::CallFunc::create([this] { showLine(); }));
    steps.push_back(engine::DelayTime::create(1));
    steps.push_back(engine::CallFunc::create([this] { nhayLine(); }));
  }
  steps.push_back(engine::DelayTime::create(hold));
  // autoSpin_ is read when the wait is over and not when the steps are put together, so a stop
  // pressed while the result is on show still counts.
  steps.push_back(engine::CallFunc::create([this] {
    if (autoSpin_) quay();
    else showSpinButtons(true);
  }));
  auto* showing = engine::Sequence::createWithVector(steps);
  showing->setTag(kTagShowing);
  runAction(showing);
  // Runs beside the sequence above. The win is credited by startWinEffect, three seconds in, and a
  // new spin before that would drop it through runAllItem's stopAllActions; the spin buttons
  // therefore stay disabled until the wait above has passed.
  if (win_ > 0) {
    auto* effect = engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([this] { startWinEffect(); }),
                                            engine::DelayTime::create(3), engine::CallFunc::create([this] { stopWinEffect(); }));
    effect->setTag(kTagShowing + 1);
    runAction(effect);
  }
}

void PhucSinh::startWinEffect() {
  if (resultType_ == -2) {
    banner_->setVisible(true);
    banner_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1), engine::ScaleTo::create(0.3f, 1.4f))));
  }
  light_->setVisible(true);
  light_->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(5, 180), engine::RotateTo::create(5, 360))));
  winText_->setString("+" + GMCommon::convertMoney(win_));
  winText_->setVisible(true);
  // Set to transparent again each time, because the last fade left the text opaque and FadeIn
  // would then show nothing new.
  winText_->setOpacity(0);
  winText_->runAction(engine::FadeIn::create(0.3f));
  // The balance rises at this moment and not when the answer came. It goes to the currency the
  // spin was played in, even if the player has switched since.
  GM_ME_Data me = common()->meData;
  (spin_.mainCurrency ? me.money : me.moneyFree) += win_;
  common()->notificationUpdateMoney(me.money, me.moneyFree);
}

// Also called at the start of every spin, when the effect may not be running; stopping and hiding
// idle nodes changes nothing.
void PhucSinh::stopWinEffect() {
  light_->stopAllActions();
  light_->setVisible(false);
  winText_->stopAllActions();
  winText_->setVisible(false);
  banner_->stopAllActions();
  banner_->setVisible(false);
}

// ---- bets, currency, jackpot ----------------------------------------------------------------------

void PhucSinh::chooseBet(int bet) {
  for (int i = 0; i < 3; ++i)
    if (auto* b = betButtons_[static_cast<size_t>(i)])
      b->loadFrameTextureNormal(kSheet, R::kBets[i] == bet ? "ps_circle_yellow.png" : "ps_circle_black.png");
  // Takes effect with the next spin, as the one under way is settled from spin_.
  bet_ = bet;
  setMoneyHu();
}

void PhucSinh::toggleCurrency() {
  mainCurrency_ = !mainCurrency_;
  if (GMButtonFrame* toggle = getButton("currency")) {
    const char* frame = mainCurrency_ ? "cara_ico.png" : "xu_ico.png";
    toggle->loadFrameTextureNormal(kKeySelectGame, frame);
    // Both states get the new coin, otherwise a press would show the old currency for a moment.
    toggle->loadFrameTexturePressed(kKeySelectGame, frame);
  }
  setMoneyHu();
}

void PhucSinh::setMoneyHu() {
  // The pot depends on currency and bet together, so a change of either one, or new jackpots, has
  // to end in this call.
  if (engine::Label* hu = getLabel("jackpot")) hu->setString(GMCommon::addDot(jackpots_.of(mainCurrency_, bet_)));
}

// ---- line picker ----------------------------------------------------------------------------------

void PhucSinh::setSelection(const R::Selection& selection) {
  // The picker's changes all come through here, which keeps the toggles' pictures and the count
  // label in step with selection_. Toggles or a label that could not be made are passed over.
  selection_ = selection;
  for (int i = 0; i < R::kLines; ++i)
    if (GMButtonFrame* t = toggles_[static_cast<size_t>(i)])
      t->loadFrameTextureNormal(kSheet, selection_[static_cast<size_t>(i)] ? "ps_btn_line_selected.png" : "ps_btn_line.png");
  if (engine::Label* count = getLabel("lines")) {
    char n[16];
    std::snprintf(n, sizeof n, "%d", R::count(selection_));
    count->setString(n);
  }
}

void PhucSinh::changeSelectLine(int index) {
  if (index < 0 || index >= R::kLines) return;
  // Changes a copy and hands it over whole, so a single toggle takes the same path as the group
  // buttons.
  R::Selection s = selection_;
  s[static_cast<size_t>(index)] = !s[static_cast<size_t>(index)];
  setSelection(s);
}
void PhucSinh::chonDongChan() { setSelection(R::evenLines()); }
void PhucSinh::chonDongLe() { setSelection(R::oddLines()); }
void PhucSinh::chonHet() { setSelection(R::allLines()); }
void PhucSinh::chonLai() { setSelection(R::noLines()); }
void PhucSinh::chonDong() { showPopup(getPanel("lines"), kPopupSeconds); }
void PhucSinh::closeChonDong() { common()->createActionHiddenPopup(getPanel("lines"), kPopupSeconds); }

void PhucSinh::initChonDong() {
  engine::Node* panel = makePanel("lines", frameSprite(kSheet, "ps_bg_chon_dong.png"));
  // makePanel adds the picture as the panel's first child, so front() is that picture. The buttons
  // go onto it and are dragged, scaled and faded with the panel.
  engine::Node* picture = panel->getChildren().front();
  addButton(picture, "lines_close", kKeySysDialog, "sys_button_x.png", {545, 460}, 1,
            [this] { closeChonDong(); });
  for (int i = 0; i < R::kLines; ++i) {
    // Five toggles to a row, 108 apart and 84 between rows: i = 7 is in column 2 of row 1, at x 2
    // x 108 + 64 = 280 and y 367 - 84 = 283.
    GMButtonFrame* t = addButton(picture, "", kSheet, "ps_btn_line.png",
                                 {static_cast<float>(i % 5) * 108 + 64, 367.f - static_cast<float>(i / 5) * 84}, 1,
                                 [this, i, panel] {
                                   // The toggle takes the touch before the picture's own listener
                                   // could raise the panel, so it does that itself.
                                   bringToFront(panel);
                                   changeSelectLine(i);
                                 });
    if (!t) continue;
    t->setName("line_" + std::to_string(i + 1));
    if (engine::Label* n = engine::Label::createWithTTF(std::to_string(i + 1), kFontSystem2Medium, 25)) {
      n->setTextColor({0, 0, 0, 255});
      n->setPosition(15, 55);
      t->addChild(n, 2);
    }
    drawLine(t, i + 1, 20, 9, {42, 35}, true);
    toggles_[static_cast<size_t>(i)] = t;
  }
  // Each key is both the button's name and the key of its title; the member pointer says which
  // group choice it makes.
  const struct {
    const char* key;
    float x;
    void (PhucSinh::*act)();
  } groups[] = {{"phucsinh_btn_dong_chan", 90, &PhucSinh::chonDongChan},
                {"phucsinh_btn_dong_le", 220, &PhucSinh::chonDongLe},
                {"phucsinh_btn_chon_het", 345, &PhucSinh::chonHet},
                {"phucsinh_btn_chon_lai", 472, &PhucSinh::chonLai}};
  for (const auto& g : groups)
    addTitled(picture, "ps_btn_yellow.png", g.key, text(g.key), 25, {g.x, 40}, 0.8f, [this, panel, act = g.act] {
      bringToFront(panel);
      (this->*act)();
    });
  // Comes last because it paints the toggles made above.
  setSelection(R::initVtLine());
}

// ---- pay table ------------------------------------------------------------------------------------

void PhucSinh::initBangThuong() {
  engine::Node* panel = makePanel("paytable", popupPicture());
  engine::Node* picture = panel->getChildren().front();
  addButton(picture, "paytable_close", kKeyPoker, "poker_ico_close.png", {980, 590}, 1.2f,
            [panel] { common()->createActionHiddenPopup(panel, kPopupSeconds); });
  // Each row shows its symbol n times beside its label; a null label is replaced by a text from
  // the language file.
  const struct {
    int symbol, n;
    const char* label;
  } rows[] = {{1, 3, nullptr}, {2, 3, "x85"}, {3, 3, "x40"}, {4, 3, "x20"}, {5, 3, "x8"}, {6, 3, "x0.8"}, {5, 2, "x3"}, {6, 2, "x0.4"}};
  for (int r = 0; r < 8; ++r) {
    // Two columns, filled left then right, 135 between rows. The two rows with only two symbols
    // are shifted by 50: r = 6 stands at y 505 - 3 x 135 = 100, with its symbols at x 130 and 220.
    const float x0 = r % 2 == 0 ? 80 : 610;
    const float y = 505.f - static_cast<float>(r / 2) * 135;
    const float start = r < 6 ? x0 : x0 + 50;
    for (int i = 0; i < rows[r].n; ++i) {
      engine::Sprite* s = frameSprite(kSheet, itemFrame(rows[r].symbol));
      s->setScale(1.4f);
      s->setPosition(start + 90.f * static_cast<float>(i), y);
      picture->addChild(s);
    }
    const std::string caption = rows[r].label ? rows[r].label : text("slot_no_hu_2");
    if (engine::Label* l = engine::Label::createWithTTF(caption, kFontSystem2Bold, 32)) {
      l->setTextColor(kYellow);
      l->setPosition(x0 + (r == 0 ? 320 : 290), y);
      picture->addChild(l);
    }
  }
}

// ---- panels ---------------------------------------------------------------------------------------

engine::Node* PhucSinh::makePanel(const std::string& name, engine::Sprite* picture) {
  engine::Node* panel = engine::Node::create();
  panel->setName(name);
  const engine::Size size = background_->getContentSize();
  panel->setPosition(size.width / 2, size.height / 2);
  panel->addChild(picture);
  panel->setVisible(false);
  // Each panel takes the next free order, so panels never share one.
  background_->addChild(panel, panelZ_++);
  panels_[name] = panel;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, panel, picture](engine::Touch* touch, engine::Event*) {
    // The listener stays registered while the panel is hidden, so it has to refuse touches itself;
    // otherwise an invisible panel would swallow those meant for the reels and buttons.
    if (!panel->isVisible()) return false;
    // The picture is the panel's child and its bounding box is in the panel's coordinates, so the
    // touch is converted to those.
    const engine::Vec2 at = panel->convertToNodeSpace(touch->getLocation());
    if (!picture->getBoundingBox().containsPoint(at)) return false;
    bringToFront(panel);
    return true;
  };
  listener->onTouchMoved = [panel](engine::Touch* touch, engine::Event*) { panel->setPosition(panel->getPosition() + touch->getDelta()); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
  return panel;
}

engine::Node* PhucSinh::getPanel(const std::string& name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? nullptr : it->second;
}

void PhucSinh::bringToFront(engine::Node* panel) {
  // The counter only grows, so the panel raised last lies above every other one.
  if (panel) panel->setLocalZOrder(panelZ_++);
}

void PhucSinh::showPopup(engine::Node* panel, float seconds) {
  if (!panel) return;
  // Ends a hiding or showing that is still running, which would go on changing the scale and
  // opacity set below.
  panel->stopAllActions();
  // Opacity reaches the children only with this set; the panel is a bare node, so without it the
  // fade would not be seen.
  panel->setCascadeOpacityEnabled(true);
  panel->setScale(0.5f);
  panel->setOpacity(0);
  panel->setVisible(true);
  bringToFront(panel);
  // With 0.2 seconds the panel grows from half size to 1.2 in 0.12 and settles at 1 in 0.08, while
  // the fade takes the whole time.
  panel->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::ScaleTo::create(0.6f * seconds, 1.2f), engine::ScaleTo::create(0.4f * seconds, 1)),
      engine::FadeIn::create(seconds)));
}

void PhucSinh::initPopupRank() {
  engine::Node* panel = makePanel("rank", popupPicture());
  engine::Node* picture = panel->getChildren().front();
  const engine::Size size = picture->getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  // Two tables lie on the same spot and only one is visible: index 0 belongs to the "rank_main"
  // tab and 1 to "rank_free".
  for (int t = 0; t < 2; ++t) {
    rankTables_[static_cast<size_t>(t)] = BaseTable::create();
    rankTables_[static_cast<size_t>(t)]->setPosition(centre + engine::Vec2(0, -10));
    rankTables_[static_cast<size_t>(t)]->setVisible(t == 0);
    picture->addChild(rankTables_[static_cast<size_t>(t)]);
  }
  for (int t = 0; t < 2; ++t) {
    GMButtonFrameWithLabel* tab = GMButtonFrameWithLabel::create(kKeyXocDia, t == 0 ? "xd_btn_blue1_s.png" : "xd_btn_blue1.png");
    if (!tab) continue;
    tab->setName(t == 0 ? "rank_main" : "rank_free");
    tab->setPosition(centre + engine::Vec2(t == 0 ? -100.f : 100.f, 250));
    tab->setTitleFontPath(kFontSystem2Medium);
    tab->setTitleText(text(t == 0 ? "money_real" : "money_free"));
    tab->setTitleFontSize(40);
    tab->addTouchEventListener([this, panel, t](engine::Ref*, TouchType type) {
      bringToFront(panel);
      // A release on the tab already chosen only raises the panel. Both tabs' pictures are redrawn
      // on a change, so exactly the chosen one looks selected.
      if (type != TouchType::ENDED || rankTables_[static_cast<size_t>(t)]->isVisible()) return;
      for (int o = 0; o < 2; ++o) {
        rankTables_[static_cast<size_t>(o)]->setVisible(o == t);
        if (GMButtonFrame* b = getButton(o == 0 ? "rank_main" : "rank_free"))
          b->loadFrameTextureNormal(kKeyXocDia, o == t ? "xd_btn_blue1_s.png" : "xd_btn_blue1.png");
      }
    });
    picture->addChild(tab, 2);
    buttons_[tab->getName()] = tab;
  }
  addButton(picture, "rank_close", kKeyPoker, "poker_ico_close.png", centre + engine::Vec2(480, 285), 1,
            [panel] { common()->createActionHiddenPopup(panel, kPopupSeconds); });
}

void PhucSinh::initPopupHistory() {
  engine::Sprite* back = popupPicture();
  // The picture is scaled and not the panel, because showPopup ends by setting the panel's scale
  // to 1 and would undo it.
  back->setScale(1.1f);
  engine::Node* panel = makePanel("history", back);
  const engine::Size size = back->getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  historyTable_ = BaseTable::create();
  historyTable_->setPosition(centre + engine::Vec2(0, 15));
  back->addChild(historyTable_);
  addButton(back, "history_close", kKeyPoker, "poker_ico_close.png", centre + engine::Vec2(530, 285), 1,
            [panel] { common()->createActionHiddenPopup(panel, kPopupSeconds); });
}

// ---- pages ----------------------------------------------------------------------------------------

void PhucSinh::requestPages() {
  // loadFinish calls this after the panels are built, so the tables exist when the answers come;
  // they are filled whether or not their panels are open.
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeHistory),
                         [this](const std::string& body) { onLoadHistorySuccess(body); }, this);
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeRanking),
                         [this](const std::string& body) { onLoadRankSuccess(body); }, this);
}

void PhucSinh::onLoadHistorySuccess(const std::string& body) {
  if (historyTable_)
    historyTable_->drawTableFromJson(8, 60, kWhite, body, "data", 30, 1, 100, 400, 6, 25, {250, 300, 200, 200}, {});
}

void PhucSinh::onLoadRankSuccess(const std::string& body) {
  rapidjson::Document doc;
  if (!GMJson::parse(body, doc) || !doc.IsObject()) return;
  const rapidjson::Value& root = doc;
  auto data = root.FindMember("data");
  // The order matters: value[0] may only be asked for once the array is known to have an entry. A
  // page that fails leaves the tables as they are.
  if (data == root.MemberEnd() || !data->value.IsArray() || data->value.Empty() || !data->value[0].IsObject()) return;
  std::vector<std::string> titles = {"STT"};
  for (auto m = data->value[0].MemberBegin(); m != data->value[0].MemberEnd(); ++m) {
    const std::string name(m->name.GetString(), m->name.GetStringLength());
    // A member "money" looks for the text "table_title_money"; if that is empty, the member's own
    // name heads the column.
    const std::string caption = text("table_title_" + name);
    titles.push_back(caption.empty() ? name : caption);
  }
  std::vector<std::string> cells;
  int i = 0;
  for (const auto& entry : data->value.GetArray()) {
    // An entry that is not an object is passed over without using up a number, so the numbering
    // stays unbroken.
    if (!entry.IsObject()) continue;
    // The cells form one flat list, row after row, so each row has to fill exactly as many cells
    // as there are titles for the next to start in column 0.
    cells.push_back(std::to_string(++i));
    for (auto m = entry.MemberBegin(); m != entry.MemberEnd(); ++m) {
      const rapidjson::Value& v = m->value;
      cells.push_back(v.IsString() ? std::string(v.GetString(), v.GetStringLength())
                      : v.IsInt64() ? GMCommon::intToStr(static_cast<int>(v.GetInt64()))
                      : v.IsNumber() ? GMCommon::doubleToStr(v.GetDouble())
                                     : "");
    }
    // Rows shorter than the first entry's keep their columns apart.
    while (cells.size() % titles.size() != 0) cells.push_back("");
  }
  const int columns = static_cast<int>(titles.size());
  // The width of 920 is shared evenly and the remainder dropped: four columns get 230 each, three
  // get 306. "STT" is always among the titles, so the division never meets zero.
  const std::vector<int> widths(static_cast<size_t>(columns), 920 / columns);
  // Both tabs are given the same rows, as one page is asked for and its address names no currency.
  for (BaseTable* table : rankTables_) {
    if (!table) continue;
    table->drawTable(11, columns, 40, widths, kWhite, 30, 1);
    table->setTitles(titles);
    table->setDatas(cells, {});
  }
}

// ---- helpers --------------------------------------------------------------------------------------

GMButtonFrame* PhucSinh::getButton(const std::string& name) const {
  // find is used because the map's [] would add an empty entry for an unknown name and is not
  // allowed in a const method; the callers test for null.
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

engine::Label* PhucSinh::getLabel(const std::string& name) const {
  auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

void PhucSinh::showGMToast(const std::string& message) {
  if (!background_) return;
  // The fixed name lets a new message replace the one still showing, so toasts do not pile up on
  // the same spot.
  if (engine::Node* old = background_->getChildByName("showGMToast_PhucSinh")) old->removeFromParentAndCleanup(true);
  GMToast* toast = GMToast::create();
  if (!toast) return;
  toast->setName("showGMToast_PhucSinh");
  background_->addChild(toast, 9999);
  toast->setPosition(background_->getContentSize().width * 0.5f, background_->getContentSize().height * 0.15f);
  toast->show(message, 3);
}
