/*
 * Runs a card guessing round: the player stakes, a card is dealt, each guess of higher or lower
 * changes the prize, and the player may take it before the clock ends. A request sets waiting_ and
 * a long tick count, during which update flickers random cards; the reply stores card and prize
 * and shortens the count, and reveal shows the result when it runs out. RestartGame brings the
 * window back to its idle state after a loss, a take, a timeout or an error. The balance shown is
 * adjusted here when a start is accepted and when a prize is won.
 */
#include "mini/Caothap.h"

#include <cstdlib>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "mini/MiniGameManager.h"
#include "mini/MiniListPages.h"
#include "mini/TaiXiuPopupGuide.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendDataMiniGame.h"
#include "net/SFSConnection.h"
#include "ui/BaseTable.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMToast.h"

namespace {

namespace R = CaothapRules;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr engine::Color4B kGold{255, 215, 0, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4F kWhiteLine{1, 1, 1, 1};
constexpr float kPressedScale = 1.05f;
constexpr float kFlickerStep = 0.1f;
// One tick lasts kFlickerStep, so the flicker goes on for about 10 * 0.1 = 1 second after a reply.
constexpr int kTicksAfterReply = 10;
// At 0.1 seconds a tick, an unanswered request flickers for about 1000 seconds before update gives
// up on it.
constexpr int kTicksWaiting = 10000;
// The strip has ten places, 90, 155 and so on up to 90 + 9 * 65 = 675. The next step gives 740,
// which is past kStripLast and marks the strip as full; from then on new cards stand at
// kStripNewest.
constexpr int kStripStart = 90;
constexpr int kStripStep = 65;
constexpr int kStripLast = 739;
constexpr int kStripNewest = 675;
constexpr char kToastName[] = "showGMToast_PhucSinh";

// The index is the stake index, shared by the coin, its label and its amount.
const engine::Vec2 kCoinPlaces[R::kStakeCount] = {{145, 298}, {75, 258}, {45, 183}, {75, 108}, {150, 68}};
const engine::Vec2 kAcePlates[R::kAceSlots] = {{500, 178}, {555, 178}, {610, 178}};
const engine::Vec2 kAceSlots[R::kAceSlots] = {{497, 178}, {553, 178}, {608, 178}};

GMSendDataMiniGame* send() { return GMSendDataMiniGame::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }

// A missing frame gives an empty sprite, so the building code can place the result without a null
// test.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

// Null when no scene is running or the running one is of another type.
GMBaseScene* runningScene() {
  return dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
}

}  // namespace

Caothap* Caothap::make() { return new (std::nothrow) Caothap(); }

// Balances the retain that getCardNote takes on each note it creates.
Caothap::~Caothap() {
  for (engine::Sprite* note : notes_) note->release();
}

void Caothap::initLoadingPlist() { loadingPlist = {kSheet}; }

// The handlers hold a raw this, so removeAllGMEvent has to take them off the scene before the
// window is destroyed.
void Caothap::registerGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->addGMEvent(cmdCaoThapInfo, [this](GMJsonMessage m) { ResponseCaoThapInfo(m); });
  scene->addGMEvent(cmdCaoThapStart, [this](GMJsonMessage m) { ResponseStartCaoThap(m); });
  scene->addGMEvent(cmdCaoThapNext, [this](GMJsonMessage m) { ResponseNextCaoThap(m); });
  scene->addGMEvent(cmdCaoThapFinish, [this](GMJsonMessage m) { ResponseFinishCaoThap(m); });
  scene->addGMEvent(cmdCaoThapPots, [this](GMJsonMessage m) { ResponsePotCaoThap(m); });
}

// This list must match the commands registered above, or a handler would outlive the window.
void Caothap::removeAllGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  for (const char* id : {cmdCaoThapInfo, cmdCaoThapStart, cmdCaoThapNext, cmdCaoThapFinish, cmdCaoThapPots})
    scene->removeGMEvent(id);
}

// A stake change sends nothing, so the room subscribed is remembered: that is the one to leave.
void Caothap::subscribeRequest() {
  send()->subcribe(kGame, room_);
  subscribedRoom_ = room_;
}

void Caothap::Close() {
  send()->unSubcribe(kGame, subscribedRoom_);
  // Also ends the keep-alive, which runs as an action on the background.
  if (background_) background_->stopAllActions();
  BaseMiniGame::Close();
}

void Caothap::showGMToast(const std::string& text) { showToastOn(background_, kToastName, text); }

// Error texts of server replies go to the scene instead of the window, and are dropped when no
// suitable scene is running.
void Caothap::toastOnRunningScene(const std::string& text) {
  if (GMBaseScene* scene = runningScene()) scene->showGMToast(text);
}

// ---- building --------------------------------------------------------------------------------

GMButtonFrame* Caothap::addButton(const std::string& key, const std::string& normal, const std::string& pressedKey,
                                  const std::string& pressed, const engine::Vec2& at, int z, void (Caothap::*action)()) {
  // Needs background_ to exist. The result may be null, so users of the stored buttons test them
  // first.
  GMButtonFrame* button = GMButtonFrame::create(key, normal, pressedKey, pressed);
  if (!button) return nullptr;
  button->setPosition(at);
  // A cancelled touch restores the size without acting. A null action leaves a button that just
  // shows the press effect.
  button->addTouchEventListener([this, button, action](engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
      button->setScale(kPressedScale);
    } else if (type == TouchType::ENDED || type == TouchType::CANCELED) {
      button->setScale(1);
      if (type == TouchType::ENDED && action) (this->*action)();
    }
  });
  background_->addChild(button, z);
  return button;
}

engine::Label* Caothap::addLabel(const std::string& text, float size, const engine::Vec2& at, int z) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2Medium, size);
  if (!label) return nullptr;
  label->setPosition(at);
  background_->addChild(label, z);
  return label;
}

// The order matters: panelZ_ must be set before panels take their depth from it, initCaothap makes
// the background that the panels and touch listeners hang on, and the handlers are registered
// before the subscription that may bring replies.
void Caothap::loadFinish() {
  panelZ_ = 20;
  // A starting number from 1000 to 10999, made up locally; it is kept if one is already set and
  // goes up by one with each accepted start.
  if (roundNumber_ == 0) roundNumber_ = 1000 + std::rand() % 10000;
  initCaothap();
  initPopupGuide();
  initPopupRank();
  initPopupHistory();
  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(background_);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  registerGMEvent(getGMSceneTarget());
  subscribeRequest();
  // Requested after the panels are built, because the callbacks fill tables that those create.
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeHistory),
                         [this](const std::string& body) { onLoadHistorySuccess(body); }, this);
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeRanking),
                         [this](const std::string& body) { onLoadRankSuccess(body); }, this);
  // The main connection's keep-alive while the player stays in this window.
  auto* keepAlive = engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(60), engine::CallFunc::create([] { SFSConnection::getInstance()->ActiveClient(); })));
  keepAlive->setTag(kTagKeepAlive);
  background_->runAction(keepAlive);
}

// Sets the idle state first, then builds from the background outwards, since the helpers add their
// nodes to background_.
void Caothap::initCaothap() {
  room_ = 0;
  stake_ = stakes_[0];
  main_ = true;
  active_ = waiting_ = false;
  ticks_ = kTicksAfterReply;
  noteX_ = kStripStart;
  noteY_ = -2;
  // From here update drives flicker, clock and restart; it does nothing while waiting_, active_
  // and restartPending_ are all false.
  scheduleUpdate();

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  background_ = frameSprite(kSheet, "ct_bg.png");
  background_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(background_, 0);
  const engine::Size size = background_->getContentSize();

  auto place = [this](engine::Node* node, const engine::Vec2& at, int z) {
    node->setPosition(at);
    background_->addChild(node, z);
    return node;
  };
  place(frameSprite(kSheet, "ct_bg_quy.png"), {445, 298}, 1);
  addLabel(common()->getStringforKey("caothap_quy"), 24, {340, 293}, 3);
  // The number is a placeholder until setPotValue writes a pot.
  if ((potLabel_ = addLabel("512.015", 24, {495, 293}, 3))) potLabel_->setTextColor(kGold);
  timerLabel_ = addLabel("", 20, {550, 228}, 3);
  currencyIcon_ = frameSprite(kSheet, "ct_moneyXeng.png");
  currencyIcon_->setScale(0.6f);
  place(currencyIcon_, {400, 298}, 3);
  // Shares its place with the start button: FunStartGame hides the button and shows this card,
  // RestartGame swaps them back.
  bigCard_ = frameSprite(kKeyCards, "poker0.png");
  bigCard_->setVisible(false);
  place(bigCard_, {260, 168}, 1);
  addButton(kSheet, "ct_btn_close.png", kSheet, "ct_btn_close.png", {size.width - 40, size.height - 55}, 0, &Caothap::Close);

  // The face-down card starts on release, without the press effect of the other buttons.
  if ((startButton_ = GMButtonFrame::create(kSheet, "ct_labai.png", kSheet, "ct_labai.png"))) {
    startButton_->setPosition({260, 168});
    startButton_->addTouchEventListener([this](engine::Ref*, TouchType type) {
      if (type == TouchType::ENDED) FunStartGame();
    });
    background_->addChild(startButton_, 2);
  }
  for (int i = 0; i < R::kAceSlots; ++i) {
    place(frameSprite(kSheet, "ct_bg_bai1.png"), kAcePlates[i], 1);
    engine::Sprite* slot = frameSprite(kSheet, "ct_a.png");
    slot->setScale(0.31f);
    place(slot, kAceSlots[i], 1);
    aceSlots_[static_cast<size_t>(i)] = slot;
  }
  higherLabel_ = addLabel("0", 22, {400, 253}, 3);
  prizeLabel_ = addLabel("1K", 22, {400, 148}, 3);
  lowerLabel_ = addLabel("0", 22, {400, 43}, 3);
  roundLabel_ = addLabel("#" + std::to_string(roundNumber_), 26, {259, 56}, 3);
  if (engine::Label* take = addLabel(common()->getStringforKey("caothap_luot_moi"), 24, {555, 88}, 3))
    take->setTextColor({80, 65, 9, 255});
  upButton_ = addButton(kSheet, "ct_btn-up-h.png", kSheet, "ct_btn-up-h_s.png", {400, 198}, 2, &Caothap::FunButtonUp);
  downButton_ = addButton(kSheet, "ct_btn-down-h.png", kSheet, "ct_btn-down-h_s.png", {400, 98}, 2, &Caothap::FunButtonDown);
  takeButton_ = addButton(kSheet, "ct_btnluotmoi.png", kSheet, "ct_btnluotmoi_s.png", {555, 88}, 2, &Caothap::FunNewGame);
  // Nothing can be guessed or taken until reveal has shown a card.
  enableGuesses(false);
  if (takeButton_) takeButton_->setEnabled(false);

  for (int i = 0; i < R::kStakeCount; ++i) {
    const char* frame = i == 0 ? "ct_active-room.png" : "ct_bg_coin.png";
    GMButtonFrame* coin = GMButtonFrame::create(kSheet, frame, kSheet, frame);
    if (!coin) continue;
    coin->setName(std::to_string(i));
    coin->setPosition(kCoinPlaces[i]);
    // The lock is tested on each touch event, so a release that comes after a round has locked the
    // controls changes nothing.
    coin->addTouchEventListener([this, coin, i](engine::Ref*, TouchType type) {
      if (controlsLocked()) return;
      if (type == TouchType::BEGAN) {
        coin->setScale(kPressedScale);
      } else if (type == TouchType::ENDED || type == TouchType::CANCELED) {
        coin->setScale(1);
        if (type == TouchType::ENDED) FunChangeRoomMoney(i);
      }
    });
    background_->addChild(coin, 5);
    coins_[static_cast<size_t>(i)] = coin;
    if (engine::Label* label = addLabel(GMCommon::convertMoney(stakes_[static_cast<size_t>(i)]), 20, kCoinPlaces[i], 6)) {
      label->setTextColor(i == 0 ? kBlack : kGold);
      coinLabels_[static_cast<size_t>(i)] = label;
    }
  }
  if ((toggle_ = GMButtonFrame::create(kKeySelectGame, "cara_ico.png", kKeySelectGame, "cara_ico.png"))) {
    toggle_->setPosition({250, 298});
    toggle_->addTouchEventListener([this](engine::Ref*, TouchType type) {
      if (controlsLocked()) return;
      if (type == TouchType::BEGAN) {
        toggle_->setScale(kPressedScale);
      } else if (type == TouchType::ENDED || type == TouchType::CANCELED) {
        toggle_->setScale(1);
        if (type == TouchType::ENDED) FunChangeRoomType();
      }
    });
    background_->addChild(toggle_, 2);
  }
  // The ranking and history buttons are there and do nothing.
  addButton(kSheet, "ct_btn_rank.png", kSheet, "ct_btn_rank.png", {685, 158}, 2, nullptr);
  addButton(kSheet, "ct_btn_info.png", kSheet, "ct_btn_info.png", {695, 221}, 2, nullptr);
  rulesButton_ = addButton(kSheet, "ct_btn_help.png", kSheet, "ct_btn_help.png", {665, 278}, 2, &Caothap::FunGuild);

  // The hint and the card strip hang on the plate's bottom edge: they stand on a holder at the
  // plate's origin.
  bottom_ = engine::Node::create();
  background_->addChild(bottom_, 2);
  hintPlate_ = frameSprite(kSheet, "ct_bg_txt.png");
  hintPlate_->setColor({0, 0, 0});
  hintPlate_->setPosition(365, -2);
  bottom_->addChild(hintPlate_, 1);
  if ((hint_ = engine::Label::createWithTTF(common()->getStringforKey("caothap_huong_dan"), kFontSystem2Medium, 26))) {
    hint_->setPosition(365, -2);
    bottom_->addChild(hint_, 3);
  }

  // Without the bitmap font the flash still works with an ordinary one.
  winFlash_ = engine::Label::createWithBMFont("money1.fnt", "");
  if (!winFlash_) winFlash_ = engine::Label::createWithTTF("", kFontSystem2Bold, 40);
  if (winFlash_) {
    winFlash_->setTextColor(kGold);
    // Zero opacity also means idle: winTheMoney starts a new flash when it finds the label almost
    // transparent.
    winFlash_->setOpacity(0);
    place(winFlash_, {400, 230}, 15);
  }
  potBadge_ = frameSprite(kSheet, "ct_nohu.png");
  place(potBadge_, {size.width / 2, size.height - 50}, 15);
  // The pulse is created once and paused while the badge is hidden; reveal resumes it when the pot
  // is won.
  potBadge_->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(0.3f, 1), engine::ScaleTo::create(0.3f, 1.4f))));
  potBadge_->pause();
  potBadge_->setVisible(false);
}

// ---- panels --------------------------------------------------------------------------------------

void Caothap::bringToFront(engine::Node* panel) { panel->setLocalZOrder(panelZ_++); }

// Lets a panel be dragged and raised by touching its picture. A touch on the picture is swallowed
// so that nothing beneath reacts; a touch outside it, or on a hidden panel, passes through.
void Caothap::addPopupTouchListener(engine::Node* panel, engine::Node* picture) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, panel, picture](engine::Touch* touch, engine::Event*) {
    if (!panel->isVisible() || !picture->getParent()) return false;
    // The bounding box is given in the parent's space, so the touch must be converted to that
    // space and not to the picture's own.
    const engine::Vec2 at = picture->getParent()->convertToNodeSpace(touch->getLocation());
    if (!picture->getBoundingBox().containsPoint(at)) return false;
    bringToFront(panel);
    return true;
  };
  listener->onTouchMoved = [panel](engine::Touch* touch, engine::Event*) {
    panel->setPosition(panel->getPosition() + touch->getDelta());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, picture);
}

// Builds a hidden panel centred on the background, with a draggable picture and a close button;
// the callers add their content around its origin.
engine::Node* Caothap::addPanel(float pictureScale, const engine::Vec2& closeAt) {
  engine::Node* panel = engine::Node::create();
  const engine::Size size = background_->getContentSize();
  panel->setPosition(size.width / 2, size.height / 2);
  background_->addChild(panel, panelZ_++);
  engine::Sprite* picture = engine::Sprite::create("bkg-popup.png");
  if (!picture) {
    picture = engine::Sprite::create();
    // Without the image the panel keeps a touch area of a fixed size, since an empty sprite could
    // not be dragged.
    picture->setContentSize({1000, 568});
  }
  // initPopupGuide finds the picture again by this name.
  picture->setName("picture");
  picture->setScale(pictureScale);
  panel->addChild(picture);
  addPopupTouchListener(panel, picture);
  if (GMButtonFrame* close = GMButtonFrame::create(kKeyPoker, "poker_ico_close.png", kKeyPoker, "poker_ico_close.png")) {
    close->setPosition(closeAt);
    close->addTouchEventListener([panel](engine::Ref*, TouchType type) {
      if (type == TouchType::ENDED) GMCommon::getInstance()->createActionHiddenPopup(panel, 0.2f);
    });
    panel->addChild(close, 1);
  }
  panel->setVisible(false);
  return panel;
}

void Caothap::initPopupGuide() {
  guidePanel_ = addPanel(1, {980, 590});
  auto* picture = static_cast<engine::Sprite*>(guidePanel_->getChildByName("picture"));
  const engine::Size size = picture->getContentSize();
  // The panel's children stand in the picture's space, as the picture sits on the panel's origin.
  const engine::Vec2 corner(-size.width / 2, -size.height / 2);
  if (engine::Label* title = engine::Label::createWithTTF(common()->GetStringHelpByKey("tab_huongdan"), kFontSystem2Bold, 50)) {
    // With a picture of 1000 by 568 the title stands at x 500 - 500 = 0 and y 508 - 284 = 224 on
    // the panel.
    title->setPosition(engine::Vec2(size.width / 2, size.height - 60) + corner);
    guidePanel_->addChild(title);
  }
  engine::SpriteFrame* line = GMImageManager::getInstance()->spriteFrame(kSheet, "ct_popup_line.png");
  if (engine::Scale9Sprite* rule = line ? engine::Scale9Sprite::createWithSpriteFrame(line) : nullptr) {
    rule->setPreferredSize({960, 18});
    rule->setPosition(engine::Vec2(500, 510) + corner);
    guidePanel_->addChild(rule);
  }
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  // The fixed width of 900 with a height of 0 wraps the text and lets the label grow as tall as it
  // needs.
  engine::Label* body = engine::Label::createWithTTF(common()->GetStringHelpByKey("huongdan_caothap"), kFontSystem2Medium,
                                                     30, {900, 0});
  if (scroll && body) {
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    scroll->setBounceEnabled(true);
    scroll->setContentSize({900, 450});
    // The wrapped height becomes the scrolled height, and the body hangs from its top left corner
    // there, so the text starts at the top.
    const float height = body->getContentSize().height;
    scroll->setInnerContainerSize({900, height});
    body->setAnchorPoint({0, 1});
    body->setPosition(0, height);
    scroll->addChild(body);
    scroll->setPosition(engine::Vec2(50, 40) + corner);
    // A touch that lands on the scroll view raises the panel too, as dragging the picture does.
    scroll->addTouchEventListener([this](engine::Ref*, TouchType type) {
      if (type == TouchType::BEGAN) bringToFront(guidePanel_);
    });
    guidePanel_->addChild(scroll);
  }
}

// The two tables stand in the same place and the tabs switch which one is visible, the first at
// the start.
void Caothap::initPopupRank() {
  rankPanel_ = addPanel(1, {480, 285});
  std::array<GMButtonFrameWithLabel*, 2> tabs{};
  const char* keys[2] = {"money_real", "money_free"};
  for (size_t i = 0; i < 2; ++i) {
    const char* frame = i == 0 ? "xd_btn_blue1_s.png" : "xd_btn_blue1.png";
    GMButtonFrameWithLabel* tab = GMButtonFrameWithLabel::create(kKeyXocDia, frame, kKeyXocDia, frame);
    BaseTable* table = BaseTable::create();
    rankTables_[i] = table;
    if (table) {
      table->setPosition(0, -10);
      table->setVisible(i == 0);
      rankPanel_->addChild(table);
    }
    tabs[i] = tab;
    if (!tab) continue;
    tab->setTitleText(common()->getStringforKey(keys[i]));
    tab->setTitleFontSize(40);
    tab->setPosition({i == 0 ? -100.f : 100.f, 250});
    rankPanel_->addChild(tab, 1);
  }
  // The listeners copy the tabs array, so they are added in a second loop, after both tabs are in
  // it; otherwise the first would hold a null for the second.
  for (size_t i = 0; i < 2; ++i) {
    if (!tabs[i]) continue;
    tabs[i]->addTouchEventListener([this, tabs, i](engine::Ref*, TouchType type) {
      if (type != TouchType::ENDED) return;
      bringToFront(rankPanel_);
      BaseTable* mine = rankTables_[i];
      // A press on the tab already shown raises the panel and changes nothing else.
      if (!mine || mine->isVisible()) return;
      mine->setVisible(true);
      if (BaseTable* other = rankTables_[1 - i]) other->setVisible(false);
      tabs[i]->loadFrameTextureNormal(kKeyXocDia, "xd_btn_blue1_s.png");
      if (tabs[1 - i]) tabs[1 - i]->loadFrameTextureNormal(kKeyXocDia, "xd_btn_blue1.png");
    });
  }
}

void Caothap::initPopupHistory() {
  historyPanel_ = addPanel(1.1f, {530, 285});
  if ((historyTable_ = BaseTable::create())) {
    historyTable_->setPosition(0, 15);
    historyPanel_->addChild(historyTable_);
  }
}

// The growth past full size takes 0.6 of t and the settling 0.4, beside a fade over the whole of
// t: for t = 0.5 that is 0.3 and 0.2 seconds.
void Caothap::showPopup(engine::Node* panel, float t) {
  if (!panel) return;
  // Lets the fade reach the panel's children; the panel itself draws nothing.
  panel->setCascadeOpacityEnabled(true);
  panel->setScale(0.5f);
  panel->setOpacity(0);
  panel->setVisible(true);
  panel->setLocalZOrder(panelZ_++);
  panel->runAction(engine::Spawn::create(
      engine::Sequence::create(engine::ScaleTo::create(0.6f * t, 1.2f), engine::ScaleTo::create(0.4f * t, 1)),
      engine::FadeIn::create(t)));
}

void Caothap::onLoadHistorySuccess(const std::string& body) {
  if (!historyTable_) return;
  const std::vector<int> widths(MiniListPages::kHistoryWidths.begin(), MiniListPages::kHistoryWidths.end());
  historyTable_->drawTableFromJson(8, 60, kWhiteLine, body, "data", 30, 1, 100, 400, 6, 25, widths, {});
}

// A body that cannot be read leaves the tables as they were.
void Caothap::onLoadRankSuccess(const std::string& body) {
  const auto ranking = MiniListPages::readRanking(body);
  if (!ranking) return;
  std::vector<std::string> titles{"STT"};
  for (const std::string& member : ranking->members) {
    // A member without a translated title is headed by its own name.
    const std::string title = common()->getStringforKey("table_title_" + member);
    titles.push_back(title.empty() ? member : title);
  }
  // The leading "STT" makes this at least 1, so the division below is safe from zero. Three
  // members give four columns of 920 / 4 = 230.
  const int columns = static_cast<int>(titles.size());
  const std::vector<int> widths(static_cast<size_t>(columns), 920 / columns);
  // The cells form one flat list, so a short row is filled with empty texts; otherwise the rows
  // after it would shift sideways.
  std::vector<std::string> cells;
  for (const auto& row : ranking->rows)
    for (int c = 0; c < columns; ++c) cells.push_back(static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : "");
  for (BaseTable* table : rankTables_) {
    if (!table) continue;
    table->drawTable(11, columns, 40, widths, kWhiteLine, 30, 1);
    table->setTitles(titles);
    table->setDatas(cells, {});
  }
}

// Opens the guide as a popup of the scene, outside the window's own panels and their depths.
void Caothap::FunGuild() {
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  if (TaiXiuPopupGuide* guide = TaiXiuPopupGuide::create(scene)) {
    guide->setPosition(640, 400);
    scene->addChild(guide, guide->getMiniZoder());
  }
}

// ---- stake and currency --------------------------------------------------------------------------

void Caothap::FunChangeRoomMoney(int index) {
  if (index < 0 || index >= R::kStakeCount || controlsLocked()) return;
  stake_ = stakes_[static_cast<size_t>(index)];
  // The room follows from stake and currency together, so both choices must keep it current.
  room_ = R::roomOf(index, main_);
  for (int i = 0; i < R::kStakeCount; ++i) {
    const bool chosen = i == index;
    if (GMButtonFrame* coin = coins_[static_cast<size_t>(i)]) {
      const char* frame = chosen ? "ct_active-room.png" : "ct_bg_coin.png";
      coin->loadFrameTextureNormal(kSheet, frame);
      coin->loadFrameTexturePressed(kSheet, frame);
    }
    if (engine::Label* label = coinLabels_[static_cast<size_t>(i)]) label->setTextColor(chosen ? kBlack : kGold);
  }
  setPotValue();
}

void Caothap::FunChangeRoomType() {
  if (controlsLocked()) return;
  // The rooms of the second currency follow those of the first, so the switch moves by the number
  // of stakes: with five stakes, room 2 becomes 7 and comes back to 2. It must run before main_ is
  // flipped, as it reads the old currency.
  room_ += main_ ? R::kStakeCount : -R::kStakeCount;
  main_ = !main_;
  const char* frame = main_ ? "cara_ico.png" : "xu_ico.png";
  if (toggle_) {
    toggle_->loadFrameTextureNormal(kKeySelectGame, frame);
    toggle_->loadFrameTexturePressed(kKeySelectGame, frame);
  }
  if (currencyIcon_)
    if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(kKeySelectGame, frame))
      currencyIcon_->setSpriteFrame(picture);
  setPotValue();
}

void Caothap::setPotValue() {
  // An amount that is not one of the stakes leaves the label as it is.
  const int index = R::stakeIndexOf(stake_);
  if (index >= 0 && potLabel_) potLabel_->setString(GMCommon::addDot(R::potOf(pots_, index, main_)));
}

// ---- a round ---------------------------------------------------------------------------------------

void Caothap::FunStartGame() {
  // Checks the balance of the chosen currency before asking; nothing is taken yet, as the stake is
  // debited when the server accepts.
  if (controlsLocked()) return;
  const GM_ME_Data& me = common()->meData;
  if ((main_ ? me.money : me.moneyFree) < stake_) {
    showGMToast(common()->getStringforKey(kTextNotEnoughMoney));
    return;
  }
  // active_ stays false until the reply, which is how update tells an unanswered start from a
  // round under way.
  waiting_ = true;
  flickerTime_ = 0;
  ticks_ = kTicksWaiting;
  if (startButton_) startButton_->setVisible(false);
  if (bigCard_) bigCard_->setVisible(true);
  send()->startCaoThap(me.userId, main_, stake_, room_);
}

void Caothap::FunButtonUp() { guess(1); }
void Caothap::FunButtonDown() { guess(-1); }

// Sends 1 for higher and -1 for lower. One guess at a time: waiting_ blocks a second one until
// reveal has shown the answer.
void Caothap::guess(int direction) {
  if (!active_ || waiting_) return;
  waiting_ = true;
  flickerTime_ = 0;
  ticks_ = kTicksWaiting;
  enableGuesses(false);
  if (takeButton_) takeButton_->setEnabled(false);
  send()->nextCaoThap(common()->meData.userId, direction);
}

void Caothap::FunNewGame() {
  if (!active_) return;
  // RestartGame leaves prize_ untouched, so the prize can still be paid after it.
  RestartGame();
  winTheMoney(prize_);
  // Counts the replies to come for takes already paid here, so that ResponseFinishCaoThap does not
  // pay them again.
  ++finishesPending_;
  send()->finishCaoThap(common()->meData.userId, main_);
}

void Caothap::enableGuesses(bool enabled) {
  for (GMButtonFrame* button : {upButton_, downButton_})
    if (button) {
      button->setEnabled(enabled);
      button->setBright(enabled);
    }
}

// Sends out new totals, not differences; the currency that did not change is passed with a delta
// of 0.
void Caothap::publishMoney(double mainDelta, double freeDelta) {
  GM_ME_Data me = common()->meData;
  common()->notificationUpdateMoney(me.money + mainDelta, me.moneyFree + freeDelta);
}

void Caothap::setPrize(double current, double lower, double higher) {
  if (prizeLabel_) prizeLabel_->setString(GMCommon::convertMoney(current));
  if (lowerLabel_) lowerLabel_->setString(GMCommon::convertMoney(lower));
  if (higherLabel_) higherLabel_->setString(GMCommon::convertMoney(higher));
}

// A refused start goes back to idle without a refund, since the stake is debited at the end of the
// success path.
void Caothap::ResponseStartCaoThap(GMJsonMessage message) {
  if (!message.getSuccess()) {
    toastOnRunningScene(message.readDataReceiver());
    RestartGame();
    return;
  }
  const R::Deal deal = R::readStart(message.readDataReceiver());
  card_ = deal.card;
  prize_ = deal.prize;
  timer_ = R::kRoundSeconds;
  // waiting_ is still true here, so the card goes on flickering; with active_ set, the end of the
  // ticks leads to reveal instead of the timeout notice.
  active_ = true;
  ticks_ = kTicksAfterReply;
  if (timerLabel_) timerLabel_->setString(R::clockText(timer_));
  if (hint_) hint_->setVisible(false);
  if (hintPlate_) hintPlate_->setVisible(false);
  setPrize(deal.prize, deal.lower, deal.higher);
  ++roundNumber_;
  if (roundLabel_) roundLabel_->setString("#" + std::to_string(roundNumber_));
  publishMoney(main_ ? -stake_ : 0, main_ ? 0 : -stake_);
}

// Stores the outcome, but a loss or a pot takes effect in reveal, after the last ticks of flicker.
// The prizes are shown at once.
void Caothap::ResponseNextCaoThap(GMJsonMessage message) {
  if (!message.getSuccess()) {
    toastOnRunningScene(message.readDataReceiver());
    RestartGame();
    return;
  }
  const R::Guess guess = R::readNext(message.readDataReceiver());
  code_ = guess.code;
  card_ = guess.card;
  prize_ = guess.prize;
  ticks_ = kTicksAfterReply;
  if (takeButton_) takeButton_->setVisible(true);
  setPrize(guess.prize, guess.lower, guess.higher);
}

void Caothap::ResponseFinishCaoThap(GMJsonMessage message) {
  if (!message.getSuccess()) {
    toastOnRunningScene(message.readDataReceiver());
    return;
  }
  // The answer to our own take was credited when it was sent; it must not end a round begun since.
  if (finishesPending_ > 0) {
    --finishesPending_;
    return;
  }
  // A finish that was not asked for here ends the running round and pays its prize; with no round
  // running it is ignored.
  if (waiting_ || active_) {
    RestartGame();
    winTheMoney(prize_);
  }
}

void Caothap::ResponseCaoThapInfo(GMJsonMessage message) {
  if (!message.getSuccess()) toastOnRunningScene(message.readDataReceiver());
}

void Caothap::ResponsePotCaoThap(GMJsonMessage message) {
  GMBaseScene* running = runningScene();
  // The first pot message ends the waiting dialog and shows the window, even when the message
  // itself reports a failure.
  if (running && firstMessage_) {
    running->hidenDialogWaitingMiniGame();
    setVisible(true);
    firstMessage_ = false;
  }
  if (!message.getSuccess()) {
    toastOnRunningScene(message.readDataReceiver());
    return;
  }
  // The pots of all rooms are kept, so a change of stake or currency can show its pot without
  // another request.
  R::readPots(GMJsonMessageData(message.readDataReceiver()).readUTF(), pots_);
  setPotValue();
}

// Sets the names that setCardPicture and getCardNote use, so it must run before them. The flicker
// overwrites them with random cards.
void Caothap::Checklabai(int id) {
  cardFrameName_ = R::cardFrame(id);
  rankText_ = R::rankText(id);
  suitFrameName_ = R::suitFrame(id);
}

void Caothap::setCardPicture(engine::Sprite* sprite, const std::string& frame) {
  if (!sprite) return;
  // An unknown frame keeps the picture already shown.
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(kKeyCards, frame)) sprite->setSpriteFrame(picture);
}

void Caothap::reveal() {
  // Runs again for the real card, because the names still belong to the last random one.
  Checklabai(card_);
  setCardPicture(bigCard_, cardFrameName_);
  getCardNote();
  // Stops the flicker, so update does not paint over the card just shown.
  waiting_ = false;
  ticks_ = kTicksAfterReply;
  // Both guesses are opened first, then the one that guessesAfter rules out for this card is
  // closed and dimmed.
  enableGuesses(true);
  if (takeButton_) takeButton_->setEnabled(true);
  const R::Guesses open = R::guessesAfter(card_);
  if (!open.lower && downButton_) {
    downButton_->setEnabled(false);
    downButton_->setBright(false);
  }
  if (!open.higher && upButton_) {
    upButton_->setEnabled(false);
    upButton_->setBright(false);
  }
  // Each ace takes the first free slot from the left; with all slots taken, a further one changes
  // nothing.
  if (R::isAce(card_)) {
    for (size_t i = 0; i < aces_.size(); ++i) {
      if (aces_[i]) continue;
      aces_[i] = true;
      setCardPicture(aceSlots_[i], cardFrameName_);
      break;
    }
  }
  if (code_ == R::kCodePot && potBadge_) {
    potBadge_->setVisible(true);
    potBadge_->resume();
    potBadge_->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([this] {
      potBadge_->setVisible(false);
      potBadge_->pause();
    })));
  }
  // The losing card stays in view for about a second while update counts towards the restart;
  // guess and take are closed again, since they were opened above.
  if (code_ == R::kCodeLost) {
    restartPending_ = true;
    enableGuesses(false);
    if (takeButton_) takeButton_->setEnabled(false);
  }
}

void Caothap::getCardNote() {
  // The strip is full: all notes move one place left, and the one that was at 90 reaches 25, falls
  // below the start and is hidden.
  if (noteX_ > kStripLast) {
    for (engine::Sprite* note : notes_) {
      note->setPositionX(note->getPositionX() - kStripStep);
      if (note->getPositionX() < kStripStart) note->setVisible(false);
    }
  }
  // A hidden note is reused before a new one is made, so the list stops growing at ten, the number
  // of places.
  engine::Sprite* note = nullptr;
  for (engine::Sprite* n : notes_)
    if (!n->isVisible()) {
      note = n;
      break;
    }
  if (!note) {
    note = frameSprite(kSheet, "ct_co.png");
    bottom_->addChild(note, 2);
    // Keeps the note alive for notes_ whatever the node tree does; the destructor releases it.
    note->retain();
    notes_.push_back(note);
    if (engine::Label* name = engine::Label::createWithTTF("K", kFontSystem2Medium, 22)) {
      name->setName("cardName");
      name->setTextColor(kGold);
      name->setPosition(-10, note->getContentSize().height / 2);
      note->addChild(name);
    }
  }
  note->setVisible(true);
  note->setTag(card_);
  if (engine::SpriteFrame* suit = GMImageManager::getInstance()->spriteFrame(kSheet, suitFrameName_)) note->setSpriteFrame(suit);
  if (auto* name = dynamic_cast<engine::Label*>(note->getChildByName("cardName"))) name->setString(rankText_);
  // On a full strip noteX_ stays at 740 and each new card takes the freed place at 675.
  note->setPosition(static_cast<float>(noteX_ > kStripLast ? kStripNewest : noteX_), static_cast<float>(noteY_));
  if (noteX_ <= kStripLast) noteX_ += kStripStep;
}

// Pays in the currency of the current choice and shows the amount when no earlier flash is still
// visible.
void Caothap::winTheMoney(double prize) {
  // The prize is the player's whatever the flash does: only a second flash waits.
  if (winFlash_ && winFlash_->getOpacity() < 2) {
    winFlash_->setString("+" + GMCommon::convertMoney(prize));
    winFlash_->runAction(engine::Sequence::create(engine::FadeIn::create(0.2f), engine::DelayTime::create(2),
                                                  engine::FadeOut::create(0.2f)));
  }
  publishMoney(main_ ? prize : 0, main_ ? 0 : prize);
}

// Brings back the idle screen from any end of a round. prize_ and timer_ are left alone, and
// callers that pay do so after this call.
void Caothap::RestartGame() {
  enableGuesses(false);
  if (takeButton_) takeButton_->setEnabled(false);
  if (startButton_) startButton_->setVisible(true);
  if (bigCard_) {
    bigCard_->setVisible(false);
    if (engine::SpriteFrame* back = GMImageManager::getInstance()->spriteFrame(kSheet, "ct_labai.png"))
      bigCard_->setSpriteFrame(back);
  }
  aces_.fill(false);
  for (engine::Sprite* slot : aceSlots_)
    if (slot)
      if (engine::SpriteFrame* a = GMImageManager::getInstance()->spriteFrame(kSheet, "ct_a.png")) slot->setSpriteFrame(a);
  for (GMButtonFrame* coin : coins_)
    if (coin) coin->setVisible(true);
  if (toggle_) toggle_->setVisible(true);
  active_ = waiting_ = false;
  if (timerLabel_) timerLabel_->setString("");
  card_ = 0;
  // A start reply carries no code, so one left from the last round would be acted on again at the
  // first reveal of the next.
  code_ = 0;
  noteX_ = kStripStart;
  if (hint_) hint_->setVisible(true);
  if (hintPlate_) hintPlate_->setVisible(true);
  // Hiding the notes frees them for reuse; together with the reset of noteX_ the strip starts
  // again from the left.
  for (engine::Sprite* note : notes_) note->setVisible(false);
}

void Caothap::update(float dt) {
  if (waiting_) {
    flickerTime_ += dt;
    if (flickerTime_ >= kFlickerStep) {
      // Subtracting the step keeps the remainder: after 0.13 seconds, 0.03 counts towards the next
      // tick.
      flickerTime_ -= kFlickerStep;
      --ticks_;
      if (ticks_ > 0) {
        // These cards are mere animation; the real one comes from card_ in reveal.
        Checklabai(std::rand() % 52);
        setCardPicture(bigCard_, cardFrameName_);
      } else if (active_) {
        reveal();
      } else {
        // The ticks ran out without an accepted start, so there is no round to show and no stake
        // to give back.
        showGMToast(common()->getStringforKey("gamemini_donotload"));
        RestartGame();
      }
    }
  }
  if (restartPending_) {
    // Counts the pause after a loss apart from the flicker, as reveal has already cleared
    // waiting_.
    restartTime_ += dt;
    if (restartTime_ >= 1) {
      RestartGame();
      restartPending_ = false;
      restartTime_ = 0;
    }
  }
  if (active_) {
    if (timer_ >= 0) {
      // The clock also runs while a guess waits for its answer.
      timer_ -= dt;
      if (timerLabel_) timerLabel_->setString(R::clockText(timer_));
    }
    if (timer_ < 0) {
      // Running out of time counts as a take: the prize is paid without a request. RestartGame
      // clears active_, so this branch pays once, and a finish message that arrives while idle is
      // ignored.
      RestartGame();
      winTheMoney(prize_);
    }
  }
}
