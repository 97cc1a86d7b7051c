/*
 * Runs a poker table: server events update the table's fields and then the nodes that draw them.
 * Bet frames, hole cards, action marks and hand pictures belong to a place, and a seat's
 * getIndex() is the key that joins a player to them; seats_ holds the seat nodes, players_ the
 * players in play order. A hand runs from the start event through bets and rounds, which pass the
 * turn on through onTurn, to closeHand, which schedules clearTable. Players who leave or arrive at
 * a bad moment wait in leaving_ and waitingList_ until clearTable deals with them.
 */
#include "games/poker/PokerScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBaCayParse.h"
#include "games/betting/GMBetAmounts.h"
#include "games/betting/GMBetTableParts.h"
#include "games/betting/GMDialogSettingLieng.h"
#include "games/poker/PokerRaiseBar.h"
#include "games/poker/PokerRequest.h"
#include "games/poker/PopupBuyIn.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "table/GMCard.h"
#include "ui/CustomImageView.h"
#include "ui/GMActionText.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"
#include "ui/GMHooks.h"
#include "ui/GMPressScale.h"

namespace {

namespace parse = PokerSceneParse;
namespace rules = PokerTableRules;

constexpr engine::Color4B kBlack{0, 0, 0, 255};
// Tag of an action mark that shows nothing. It must differ from -1 and 3, the tags resetState
// keeps on screen between rounds.
constexpr int kNoAction = 100;
// Marks the counting action of runEffectMoney, so that a new count can stop the old one without
// touching other actions on the label.
constexpr int kTagCount = 7001;
const engine::Vec2 kDealerOffset{-55, -23};

GMCommon* common() { return GMCommon::getInstance(); }
GMAudio* audio() { return GMAudio::getInstance(); }
double myId() { return common()->meData.userId; }

// Reads the balance of the currency being played; setBalanceInUse picks the field by the same
// flag, so the two must stay in step.
double balanceInUse() {
  const GM_ME_Data& me = common()->meData;
  return me.isRealMoney ? me.money : me.moneyFree;
}

void setBalanceInUse(double money) {
  GM_ME_Data& me = common()->meData;
  (me.isRealMoney ? me.money : me.moneyFree) = money;
}

engine::FiniteTimeAction* later(float delay, std::function<void()> call) {
  return engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(std::move(call)), nullptr);
}

// Opacity doubles as the enabled state: 150 is under the 200 that the touch listener in
// createButtonFire tests, so a dimmed button ignores presses.
void enable(GMButtonFrame* button, bool on) {
  if (button) button->setOpacity(on ? 255 : 150);
}

}  // namespace

// ---- life ------------------------------------------------------------------------------------

PokerScene* PokerScene::create() {
  auto* scene = new (std::nothrow) PokerScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

PokerScene::~PokerScene() {
  // Balances the retain() in createButtonFire. The button without a title was not retained and is
  // not in this list.
  for (GMButtonFrame* button : actionButtons_) button->release();
}

bool PokerScene::init() {
  if (!GMBaseGameScene::init()) return false;
  leaveState_ = -1;
  ownerId_ = -1;
  // Cards are dealt from this point, both to the seats and to the board.
  centre_ = {getVisibleSize().width * 0.5f, 600};
  return true;
}

void PokerScene::registerGMEvent() {
  GMBaseGameScene::registerGMEvent();
  using Handler = void (PokerScene::*)(GMJsonMessage);
  const std::pair<const char*, Handler> handlers[] = {
      {cmdBringMoney, &PokerScene::onGMEventSaveMoney},
      {cmdEnterTableNew, &PokerScene::onGMEventEnterTableNew},
      {cmdUserLeaveTable, &PokerScene::onGMEventUserLeaveTable},
      {cmdUserSitDown, &PokerScene::onGMEventUserSitDown},
      {cmdStartGame, &PokerScene::onGMEventStartGame},
      {cmdDataTableGuest, &PokerScene::onGMEventDataTableGuest},
      {cmdEndGame, &PokerScene::onGMEventEndGame},
      {cmdBet, &PokerScene::onGMEventBet},
      {cmdReceiverListCards, &PokerScene::onGMEventGetPoker},
      {cmdReconnect, &PokerScene::onGMEventReconnect},
      {cmdForceOut, &PokerScene::onGMEventForceOut},
  };
  for (const auto& entry : handlers) {
    // The member pointer is copied into the lambda, because the handlers array is a local that is
    // gone by the time an event arrives.
    const auto handler = entry.second;
    addGMEvent(entry.first, [this, handler](GMJsonMessage m) { (this->*handler)(std::move(m)); });
  }
}

std::vector<engine::Vec2> PokerScene::seatPlaces() const {
  // The index is the place: 0 is the bottom middle, 1 lies to its left, and the rest go on round
  // the table. betFramePlaces lists the bet frames in the same order, so an entry moved in one
  // list must move in the other.
  return {{640, 165.91f},     {375.53f, 167.01f}, {150.3f, 290.73f},  {151.89f, 558.79f}, {416.78f, 678.93f},
          {870.42f, 679.34f}, {1130.55f, 555.62f}, {1127.38f, 287.56f}, {908.59f, 167.01f}};
}

std::vector<engine::Vec2> PokerScene::betFramePlaces() const {
  return {{640.19f, 290.55f}, {429.3f, 291.03f},  {302.39f, 368.37f}, {301.4f, 473.29f}, {441.09f, 550.82f},
          {849.28f, 552.83f}, {978.23f, 471.45f}, {979.84f, 367.49f}, {847.69f, 289.72f}};
}

std::vector<engine::Vec2> PokerScene::potSlots() const {
  return {{400, 335}, {500, 335}, {600, 335}, {700, 335}, {800, 335}, {650, 335}, {700, 335}, {750, 335}, {850, 335}};
}

engine::Label* PokerScene::makeLabel(const std::string& text, const std::string& font, float size) {
  return engine::Label::createWithTTF(text, font, size);
}

void PokerScene::onEnter() {
  GMBaseGameScene::onEnter();
  // Entering can happen again for the same scene; built_ keeps the nodes from being added a second
  // time.
  if (built_) return;
  built_ = true;
  buildTable();
}

void PokerScene::buildTable() {
  GMImageManager* images = GMImageManager::getInstance();
  const engine::Size size = getVisibleSize();
  const engine::Vec2 middle{size.width / 2, size.height / 2};

  GMBetTableParts::addFelt(this, middle, middle, common()->GetCurrentZone());

  // The loops below and the init methods read the seat and bet frame positions by index without a
  // range test, so these lists must be filled first and hold at least seatCount() entries.
  seatPlaces_ = seatPlaces();
  betPlaces_ = betFramePlaces();
  potSlots_ = potSlots();
  const int n = seatCount();

  for (int i = 0; i < n; ++i) {
    AvaPokerComp* seat = AvaPokerComp::create();
    if (!seat) continue;
    addChild(seat, 10);
    seat->setPosition(seatPlaces_[i]);
    // Place and position in seats_ agree only at this moment. swap2UserPhom trades the indices
    // later, so a seat at a place has to be looked up with findUserbyIndexArr.
    seat->setIndex(i);
    seat->setCallBackOnSitdown([this] { cbMySitDown(); });
    seat->setCallBackOnStandup([this](GMBaseUser* s) { cbUserStandup(s); });
    seat->setCallBackOnInvite([this](GMBaseUser* s) { cbInvite(s); });
    seat->setCallBackOnInfo([this](GMBaseUser* s) { cbInFo(s); });
    seats_.push_back(seat);
  }
  for (int i = 0; i < n; ++i) {
    engine::Sprite* type = images->sprite(kKeyPhom, "phom_Owner.png");
    // An empty sprite keeps handTypes_ at one entry per place when the picture is missing;
    // showTypeHandOfPlayer sets the real picture later.
    if (!type) type = engine::Sprite::create();
    type->setVisible(false);
    addChild(type, 100 + i);
    handTypes_.push_back(type);
  }

  if ((waitText_ = makeLabel(common()->getStringforKey("txt_notice_wait"), kFontSystem2ItalicBold, 44))) {
    waitText_->setAnchorPoint({0, 0.5f});
    // Anchored at its left edge with x worked out from half the width, the text is centred on 630
    // without its dots, and the dots added by showTextWait extend it to the right without shifting
    // it. A width of 300 gives x = 480.
    waitText_->setPosition(630 - waitText_->getContentSize().width / 2, 400);
    waitText_->setTextColor(kColorMoneyWin);
    waitText_->enableOutline(kBlack, 2);
    waitText_->setVisible(false);
    addChild(waitText_, 100);
    common()->autoScaleNode(waitText_);
  }
  if ((countdown_ = makeLabel("0", kFontSystem2ItalicBold, 55))) {
    countdown_->setPosition(size.width * 0.5f, 500);
    countdown_->setTextColor(kColorMoneyWin);
    countdown_->enableOutline(kBlack, 2);
    countdown_->setVisible(false);
    addChild(countdown_, 100);
    common()->autoScaleNode(countdown_);
  }

  totalPotBox_ = images->sprite(kKeyPoker, "bg_money_center.png");
  // The code below uses the box without a null test, so a missing picture is replaced by an empty
  // sprite.
  if (!totalPotBox_) totalPotBox_ = engine::Sprite::create();
  totalPotBox_->setPosition(size.width * 0.5f, 515);
  totalPotBox_->setScale(0.7f);
  totalPotBox_->setOpacity(180);
  totalPotBox_->setVisible(false);
  addChild(totalPotBox_, 50);
  const engine::Size box = totalPotBox_->getContentSize();
  if (engine::Sprite* chip = images->sprite(kKeyPoker, "chip_drag.png")) {
    chip->setScale(0.75f);
    chip->setPosition(50, box.height / 2);
    totalPotBox_->addChild(chip);
  }
  if ((totalPotText_ = makeLabel("", kFontSystem2Italic, 40))) {
    totalPotText_->setName("txt_total_pot");
    totalPotText_->setTextColor({249, 249, 3, 250});
    totalPotText_->setPosition(box.width / 2 + 20, box.height / 2);
    totalPotBox_->addChild(totalPotText_, 0, 0);
  }

  if ((raiseBar_ = PokerRaiseBar::create())) {
    raiseBar_->setCallBackOnEnable([this](bool on) { cbEnableRaiseBar(on); });
    raiseBar_->setPosition(size.width - raiseBar_->getContentSize().width, 150);
    addChild(raiseBar_, 200);
  }
  if ((buyIn_ = PopupBuyIn::create())) {
    buyIn_->setPosition(middle);
    buyIn_->setCallBackOnAgree([this] { onAgreeBuyIn(); });
    buyIn_->setCallBackOnClose([this] { callBackDialogExtendOnClose(); });
    addChild(buyIn_, kZoderShadowExtend + 1);
  }
  if ((dealerMark_ = images->sprite(kKeyPoker, "poker_dealer.png"))) {
    dealerMark_->setVisible(false);
    addChild(dealerMark_, 10);
    common()->autoScaleNode(dealerMark_);
  }
  isOut_ = false;
  initButtonUI();
  initListCheckBox();
  initPotOfPlayers();
  initCardCenterDesk();
  initStateOfPlayers();
  addGMEventUpdateDisPlayMoney();
}

// Makes a hidden button that dims, scales on a press and hides itself on release. The frame name
// also selects the image set: ico_save_money.png comes from the poker images, other frames from
// the Phom images.
GMButtonFrame* PokerScene::createButtonFire(const std::string& title, std::function<void()> callback,
                                            const std::string& frame) {
  GMButtonFrame* button = GMButtonFrame::create(frame == "ico_save_money.png" ? kKeyPoker : kKeyPhom, frame,
                                                frame == "ico_save_money.png" ? kKeyPoker : kKeyPhom, frame);
  if (!button) return nullptr;
  // Lets the title fade together with the button when enable() dims it.
  button->setCascadeOpacityEnabled(true);
  button->setVisible(false);
  if (engine::Label* label = makeLabel(title, kFontSystem2BigBold, 24)) {
    label->enableOutline(kBlack, 2);
    label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(label);
  }
  // A half-transparent button is disabled; a press hides it.
  button->addTouchEventListener([button, callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (button->getOpacity() < 200) return;
    using T = engine::ui::Widget::TouchEventType;
    button->setScale(type == T::BEGAN ? 1.1f : 1.0f);
    if (type != T::ENDED) return;
    // Hidden before the callback runs, so one showing of the button gives one request. The action
    // buttons come back in refreshButtonUI, the buy-in button in clearTable.
    button->setVisible(false);
    if (callback) callback();
  });
  addChild(button, 150);
  // An empty title keeps the button out of actionButtons_, and so out of the releases in the
  // destructor.
  if (!title.empty()) {
    button->retain();
    actionButtons_.push_back(button);
  }
  return button;
}

void PokerScene::initButtonUI() {
  const float w = getVisibleSize().width;
  auto text = [](const char* key) { return common()->getStringforKey(key); };
  if ((btnFold_ = createButtonFire(text("btnFold"), [this] { callbackBtnFold(); }, "phom_button_1.png")))
    btnFold_->setPosition({100, 50});
  if ((btnCheck_ = createButtonFire(text("btnCheck"), [this] { callbackBtnCheck(); }, "phom_button_2.png")))
    btnCheck_->setPosition({250, 50});
  if ((btnCall_ = createButtonFire(text("btnCall"), [this] { callbackBtnCall(); }, "phom_button_2.png"))) {
    btnCall_->setPosition({w - 250, 50});
    // createButtonFire adds buttons at 150, below the raise bar at 200; 500 lifts this one above
    // the bar, as it does for Raise.
    btnCall_->setLocalZOrder(500);
  }
  if ((btnRaise_ = createButtonFire(text("btnRaise"), [this] { callbackBtnRaise(); }, "phom_button_1.png"))) {
    btnRaise_->setPosition({w - 100, 50});
    btnRaise_->setLocalZOrder(500);
  }
  if ((btnSaveMoney_ = createButtonFire("", [this] { callbackBtnSaveMoney(); }, "ico_save_money.png")))
    btnSaveMoney_->setPosition({550, 166});
}

GMCheckBoxFrame* PokerScene::createCheckbox(const std::string& title, std::function<void()> callback) {
  GMCheckBoxFrame* box = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
  if (!box) return nullptr;
  box->setVisible(false);
  addChild(box, 150);
  boxes_.push_back(box);
  if (engine::Label* label = makeLabel(title, kFontSystem2BigBold, 36)) {
    label->setAnchorPoint({0, 0.5f});
    label->enableOutline(kBlack, 2);
    label->setTextColor(kColorEffectText);
    label->setPosition(75, 28);
    box->addChild(label);
  }
  box->addEventListener([callback = std::move(callback)](engine::Ref*, GMCheckBoxFrame::EventType type) {
    // Unticking needs no action, so the callback runs on SELECTED alone. The two callbacks untick
    // the other box, which leaves at most one choice standing for the coming turn.
    if (type == GMCheckBoxFrame::EventType::SELECTED && callback) callback();
  });
  return box;
}

// The boxes take the same spots as the Fold and Call buttons, so they must not be on screen
// together: onTurn shows the boxes while another player is to act and the buttons when it is the
// player's own turn.
void PokerScene::initListCheckBox() {
  if ((cbCheckFold_ = createCheckbox(common()->getStringforKey("cb_check_fold"), [this] { callbackCBCheckFold(); })))
    cbCheckFold_->setPosition({100, 50});
  if ((cbCallAny_ = createCheckbox(common()->getStringforKey("cb_theo_moi_cuoc"), [this] { callbackCBCall(); }))) {
    cbCallAny_->setPosition({getVisibleSize().width - 250, 50});
    cbCallAny_->setLocalZOrder(500);
  }
}

void PokerScene::initPotOfPlayers() {
  GMImageManager* images = GMImageManager::getInstance();
  for (int i = 0; i < seatCount(); ++i) {
    CustomImageView* frame = CustomImageView::create();
    frame->setVisible(false);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(betPlaces_[i]);
    addChild(frame, 100 + i);
    if (engine::Sprite* plate = images->sprite(kKeyPoker, "bg_money_center.png")) {
      plate->setScale(0.55f);
      plate->setOpacity(180);
      frame->addChild(plate);
    }
    if (engine::Sprite* chip = images->sprite(kKeyPoker, "chip_" + std::to_string(i + 1) + ".png")) {
      chip->setScale(0.5f);
      chip->setPosition(-50, 0);
      frame->addChild(chip);
    }
    if (engine::Label* text = makeLabel("", kFontSystem2Italic, 25)) {
      text->setName("txt_money");
      text->setPosition(10, 0);
      frame->addChild(text, 1, 0);
    }
    betFrames_.push_back(frame);
  }
  // Sized once and then left at that size: running actions hold pointers to these elements (see
  // displayPotMoney and runEffectChipIn), and a resize would leave them dangling.
  betFrameShown_.assign(betFrames_.size(), 0);
}

GMCard* PokerScene::createCard(float scale) {
  GMCard* card = GMCard::create();
  card->setPosition(640, 400);
  card->setVisible(false);
  card->setScale(scale);
  addChild(card, 60);
  return card;
}

void PokerScene::initCardCenterDesk() {
  for (int i = 0; i < 5; ++i) boardCards_.push_back(createCard(0.7f));
  // One flat list for the whole table, in the layout holeCard() reads.
  for (int i = 0; i < seatCount() * holeCardsPerSeat(); ++i) holeCards_.push_back(createCard(0.5f));
}

void PokerScene::initStateOfPlayers() {
  GMImageManager* images = GMImageManager::getInstance();
  for (int i = 0; i < seatCount(); ++i) {
    engine::Sprite* mark = images->sprite(kKeyPhom, "phom_Owner.png");
    if (!mark) mark = engine::Sprite::create();
    mark->setTag(kNoAction);
    mark->setVisible(false);
    mark->setPosition(seatPlaces_[i]);
    addChild(mark, 100 + i);
    actionMarks_.push_back(mark);
  }
}

// ---- accessors -------------------------------------------------------------------------------

CustomImageView* PokerScene::betFrame(int place) const {
  // A place out of range gives null, here and in the lookups below, so callers test the result
  // instead of the place.
  return place >= 0 && place < static_cast<int>(betFrames_.size()) ? betFrames_[place] : nullptr;
}

engine::Label* PokerScene::betFrameText(int place) const {
  CustomImageView* frame = betFrame(place);
  return frame ? dynamic_cast<engine::Label*>(frame->getChildByName("txt_money")) : nullptr;
}

engine::Sprite* PokerScene::actionMark(int place) const {
  return place >= 0 && place < static_cast<int>(actionMarks_.size()) ? actionMarks_[place] : nullptr;
}

engine::Sprite* PokerScene::handTypeImage(int place) const {
  return place >= 0 && place < static_cast<int>(handTypes_.size()) ? handTypes_[place] : nullptr;
}

GMCard* PokerScene::boardCard(int slot) const {
  return slot >= 0 && slot < static_cast<int>(boardCards_.size()) ? boardCards_[slot] : nullptr;
}

GMCard* PokerScene::holeCard(int place, int k) const {
  // The cards of a place lie side by side. With two cards a seat, place 3 owns entries 6 and 7, so
  // k = 1 is entry 7. k is tested as well, or k = 2 would reach the first card of place 4.
  const int i = place * holeCardsPerSeat() + k;
  return place >= 0 && k >= 0 && k < holeCardsPerSeat() && i < static_cast<int>(holeCards_.size()) ? holeCards_[i] : nullptr;
}

engine::Vec2 PokerScene::seatPosition(int place) const {
  // There is no null to return here: a place out of range gives {0, 0}, and whatever is positioned
  // from it lands near the corner of the table.
  return place >= 0 && place < static_cast<int>(seatPlaces_.size()) ? seatPlaces_[place] : engine::Vec2{};
}

// The wait runs on the scene itself, so the stopAllActions() at the top of clearTable cancels
// every call still pending. Work that must outlive the clearing of the table cannot be scheduled
// this way.
void PokerScene::runLater(float delay, std::function<void()> call) { runAction(later(delay, std::move(call))); }

// ---- seats -----------------------------------------------------------------------------------

AvaPokerComp* PokerScene::findUserbyID(const std::vector<AvaPokerComp*>& list, double userId) {
  return findSeatById(list, userId);
}

AvaPokerComp* PokerScene::findUserbyIndexArr(int place) const { return findSeatByPlace(seats_, place); }

int PokerScene::getNumberUser() const { return countSeats(seats_, isSeated); }

void PokerScene::seatRecord(AvaPokerComp* seat, const GMUserPokerData& record) {
  // A seat is listed once even when its record arrives again, because the order and the turn rules
  // treat each entry as one player.
  if (std::find(players_.begin(), players_.end(), seat) == players_.end()) players_.push_back(seat);
  seat->onUserSitdownSuccess(record);
  if (record.userId == myId()) {
    // me_ is set before the callback, so code reached from there already sees the player as
    // seated.
    me_ = seat;
    onMySitDownSuccess();
  }
}

void PokerScene::addUser(const std::vector<GMUserPokerData>& records) {
  resetAllUser();
  // Records fill the seats in message order and those beyond the last seat are ignored.
  // refreshDisplayUser then moves the seats to their display places.
  for (size_t n = 0; n < records.size() && n < seats_.size(); ++n) seatRecord(seats_[n], records[n]);
  refreshDisplayUser();
}

void PokerScene::resetAllUser() {
  resetState(true);
  resetAllCards();
  for (engine::Sprite* type : handTypes_) type->setVisible(false);
  for (size_t i = 0; i < betFrames_.size(); ++i) {
    betFrames_[i]->setVisible(false);
    betFrames_[i]->setAmount(0);
    betFrameShown_[i] = 0;
  }
  // players_ still names the seats in use, so they are reset before the list is emptied.
  for (AvaPokerComp* seat : players_) seat->reset();
  players_.clear();
}

// Hands the rules two flags per player and turns the returned indices back into seats. The indices
// refer to players_, which must not change between the two loops.
std::vector<AvaPokerComp*> PokerScene::smartSortUser() const {
  std::vector<rules::OrderEntry> entries;
  for (const AvaPokerComp* seat : players_) entries.push_back({seat == me_, seat->getGMUserData().inGame});
  const bool meInHand = me_ && me_->getGMUserData().inGame;
  std::vector<AvaPokerComp*> order;
  for (int i : rules::displayOrder(entries, meInHand)) order.push_back(players_[i]);
  return order;
}

void PokerScene::refreshDisplayUser() {
  const std::vector<AvaPokerComp*> order = smartSortUser();
  // Puts the i-th player at place i by trading with whoever holds that place now. The holder is
  // looked up afresh each time because earlier swaps moved seats. With A, B, C at places 0, 1, 2
  // and the order C, A, the first swap gives C, B, A and the second C, A, B. Places already
  // settled stay put, as their holders come earlier in the order.
  for (size_t i = 0; i < order.size(); ++i) swap2UserPhom(order[i], findUserbyIndexArr(static_cast<int>(i)));
  for (AvaPokerComp* seat : seats_) seat->setChangeIndex(false);
}

// The seats trade position, index and visibility, while cards, bet frames and marks stay with
// their places. Swapping in the middle of a hand would therefore part a player from his cards, and
// the leave handlers sort again only when no hand is running.
void PokerScene::swap2UserPhom(AvaPokerComp* a, AvaPokerComp* b) {
  if (!a || !b || a == b) return;
  a->setChangeIndex(true);
  const engine::Vec2 placeA = a->getPosition();
  const int indexA = a->getIndex();
  const bool visibleA = a->isVisible();
  a->setPosition(b->getPosition());
  a->setIndex(b->getIndex());
  a->setVisible(b->isVisible());
  b->setChangeIndex(true);
  b->setPosition(placeA);
  b->setIndex(indexA);
  b->setVisible(visibleA);
}

void PokerScene::onMySitDownSuccess() {
  forceCloseAllDialog();
  for (AvaPokerComp* seat : seats_) seat->displayInvite();
}

void PokerScene::removeUserObServerPoker(double userId) {
  std::erase_if(waitingList_, [userId](const GMUserPokerData& r) { return r.userId == userId; });
}

// ---- waiting texts ---------------------------------------------------------------------------

void PokerScene::showTextWait(bool show, const std::string& text) {
  if (!waitText_) return;
  // Stops the earlier loop first; otherwise two loops would write their texts to the label in
  // turn.
  waitText_->stopAllActions();
  if (!show) {
    waitText_->setVisible(false);
    return;
  }
  waitText_->setVisible(true);
  engine::Label* label = waitText_;
  std::vector<engine::FiniteTimeAction*> steps;
  // Four steps of half a second make a loop of 2 s. dots points to a string literal, so the lambda
  // can keep the bare pointer.
  for (const char* dots : {"", ".", "..", "..."}) {
    steps.push_back(engine::CallFunc::create([label, text, dots] { label->setString(text + dots); }));
    steps.push_back(engine::DelayTime::create(0.5f));
  }
  waitText_->runAction(engine::RepeatForever::create(engine::Sequence::createWithVector(steps)));
}

void PokerScene::showTextTimeEnd(bool show, int seconds, float delay) {
  if (!countdown_) return;
  if (!show || seconds < 1) {
    countdown_->stopAllActions();
    countdown_->setVisible(false);
    return;
  }
  // A countdown on screen is left to finish. Another player sitting down calls this again, and
  // without the test the 5 seconds would start over with each arrival.
  if (countdown_->isVisible()) return;
  countdown_->stopAllActions();
  countdown_->setString(std::to_string(seconds));
  engine::Label* label = countdown_;
  engine::Label* wait = waitText_;
  countdown_->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::Show::create(),
      GMActionText::create(static_cast<float>(seconds), 1, true), engine::CallFunc::create([label, wait] {
        label->setVisible(false);
        // The waiting text ends with the countdown, so its endless loop has to be stopped too.
        if (wait) {
          wait->stopAllActions();
          wait->setVisible(false);
        }
      }),
      nullptr));
  // Shown at once when there is no delay, so the countdown reads as visible from the event on.
  if (delay <= 0) countdown_->setVisible(true);
}

void PokerScene::onGameSetting() {
  GMDialogSettingLieng::showOver(this, ownerId_ == myId());
}

// ---- joining, leaving, rejoining -------------------------------------------------------------

void PokerScene::onGMEventEnterTableNew(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    // The id is copied now, so the dialog leaves the table this failure belongs to even if
    // tableId_ has changed by the time it is answered.
    const double tableId = tableId_;
    showDialogServer(parse::failText(body), [this, tableId] {
      GMSendData::getInstance()->leaveTable(tableId);
      backToLobby("");
    });
    return;
  }
  const parse::NewTable t = parse::newTable(body);
  tableId_ = t.tableId;
  bet_ = t.bet;
  tableWord1_ = t.number;
  tableNumber_ = t.tableNumber;
  disPlayTable(t.tableNumber, t.bet, t.mainCurrency);
  GMUserPokerData record;
  record.userId = myId();
  // The user name stands in when no display name is set.
  record.name = common()->meData.displayName.empty() ? common()->meData.userName : common()->meData.displayName;
  record.avatar = common()->meData.avatar;
  record.money = t.money;
  record.ready = true;
  record.owner = true;
  record.waiting = false;
  ownerId_ = myId();
  if (!seats_.empty()) {
    AvaPokerComp* seat = seats_.front();
    // The player is alone at a table he has just opened, so the play order is emptied before his
    // own record goes into the first seat.
    players_.clear();
    seatRecord(seat, record);
  }
  forceCloseAllDialog();
  common()->meData.tableId = tableId_;
}

void PokerScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    const std::string text = parse::failText(body);
    showDialogServer(text, [this] {
      // With somebody seated at the table on screen, a refused request leaves the scene as it is;
      // with nobody seated the dialog leads back to the lobby.
      if (getNumberUser() > 0) return;
      GMSendData::getInstance()->leaveTable(tableId_);
      backToLobby("");
    });
    return;
  }
  const parse::TableState t = parse::tableState(body);
  if (!t.valid) {
    forceCloseAllDialog();
    return;
  }
  if (t.playing) {
    dealerId_ = t.dealerId;
    smallBlindId_ = t.smallBlindId;
    bigBlindId_ = t.bigBlindId;
    turnUserId_ = t.turnId;
    totalPot_ = t.totalPot;
    boardText_ = t.board;
    extra_ = t.extra;
    potList_ = t.pots;
    // A started hand is joined with 20 seconds a turn; the start event of the next hand replaces
    // this with its own value. It must be set before processChauRia, which passes it to onTurn.
    turnSeconds_ = 20;
  }
  // takeTable sets isPlaying_ and seats the players, so the waiting notice and the rebuilding of
  // the hand have to come after it.
  const std::vector<GMUserPokerData> records = takeTable(t, t.players);
  showWaitNotice();
  if (isPlaying_) processChauRia(records);
  forceCloseAllDialog();
}

std::vector<GMUserPokerData> PokerScene::takeTable(const BettingParse::TableHead& t, const std::vector<GMUserPokerData>& players) {
  tableText_ = t.text;
  return takeTable(BettingParse::RejoinHead{t.mainCurrency, t.bet, t.tableId, t.tableNumber, t.number, t.playing}, players);
}

std::vector<GMUserPokerData> PokerScene::takeTable(const BettingParse::RejoinHead& r, const std::vector<GMUserPokerData>& players) {
  bet_ = r.bet;
  tableId_ = r.tableId;
  tableNumber_ = r.tableNumber;
  tableWord1_ = r.number;
  isPlaying_ = r.playing;
  disPlayTable(tableNumber_, bet_, r.mainCurrency);
  common()->meData.tableId = tableId_;
  // Cut to the number of seats, so the returned list holds just the players who were seated, and
  // processChauRia restores the bets of those.
  std::vector<GMUserPokerData> records(players.begin(), players.begin() + std::min<size_t>(players.size(), seats_.size()));
  addUser(records);
  return records;
}

void PokerScene::showWaitNotice() {
  if (getNumberUser() >= 2 && !isPlaying_) {
    showTextTimeEnd(true, 5, 0);
    showTextWait(true, common()->getStringforKey("txt_notice_wait"));
  }
}

void PokerScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (message.getSuccess()) {
    GMUserPokerData record = parse::sitDown(message.readDataReceiver());
    record.waiting = isPlaying_;
    record.ready = !isPlaying_;
    if (AvaPokerComp* seated = findUserbyID(seats_, record.userId); seated && record.userId > 0) {
      // A user found on a seat keeps it and goes to the end of the play order. Taking him off
      // leaving_ matters most: clearTable would otherwise stand up a player who has come back.
      std::erase(leaving_, seated);
      std::erase(players_, seated);
      players_.push_back(seated);
    } else if (record.userId > 0) {
      audio()->userJoinTable();
      if (isPlaying_) {
        record.inHand = false;
        record.owner = false;
        engine::log("%s - joined", record.name.c_str());
      }
      // User id 0 marks an empty seat, which is why the lookups for players elsewhere first test
      // that the id is above 0.
      AvaPokerComp* seat = findUserbyID(seats_, 0);
      if (!seat) {
        // No seat is free, so the player waits for clearTable. Removing an older record first
        // leaves one entry per user, holding the newest data.
        removeUserObServerPoker(record.userId);
        waitingList_.push_back(record);
      } else {
        const bool mine = record.userId == myId();
        seatRecord(seat, record);
        // A player who joins during a hand counts as folded, so settleResult does not turn up
        // cards for him. takePlayersIntoHand clears the flag at the next start.
        seat->setFolded(isPlaying_);
        // During a hand another player's arrival does not move the seats, since cards and bets
        // stay with their places; the player's own arrival does.
        if (!isPlaying_ || mine) refreshDisplayUser();
      }
    }
  }
  showWaitNotice();
}

void PokerScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::Leave l = GMBaCayParse::leave(message.readDataReceiver());
  if (l.kind == 0) {
    AvaPokerComp* seat = l.userId > 0 ? findUserbyID(seats_, l.userId) : nullptr;
    if (!seat) {
      engine::log("+++ removeUserObServer +++");
      removeUserObServerPoker(l.userId);
    } else if (seat == me_) {
      backToLobby("");
      return;
    } else {
      if (handEnded_) {
        // After the end of a hand the delayed results still need the player on his seat, so he is
        // only noted here, once, and clearTable stands him up.
        if (std::find(leaving_.begin(), leaving_.end(), seat) == leaving_.end()) leaving_.push_back(seat);
      } else {
        seat->onUserStandUp();
        std::erase(players_, seat);
        if (!isPlaying_) refreshDisplayUser();
      }
    }
  } else if (l.userId == myId()) {
    forceCloseAllDialog();
    // Kind 0 above is a departure that has happened. Kind 1 registers one for later and other
    // kinds cancel it; both concern just the player himself, so messages about others fall
    // through.
    leaveState_ = l.kind == 1 ? 1 : -1;
    showGMToast(common()->getStringforKey(l.kind == 1 ? "register_leave_table" : "cancel_leave_table"));
  }
  // One player cannot start a hand, so the countdown, the waiting text and the buy-in button go.
  // During a hand they are left alone, as the start event has hidden them already.
  if (getNumberUser() < 2 && !isPlaying_) {
    showTextTimeEnd(false, 0, 0);
    showTextWait(false, "");
    if (btnSaveMoney_) btnSaveMoney_->setVisible(false);
  }
}

void PokerScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMBaCayParse::ForceOut f = GMBaCayParse::forceOut(message.readDataReceiver());
  if (f.userId == myId()) {
    OwerKickedMe();
    return;
  }
  if (AvaPokerComp* seat = f.userId > 0 ? findUserbyID(seats_, f.userId) : nullptr) {
    seat->onUserStandUp();
    std::erase(players_, seat);
    // Unlike a normal departure, this one empties the seat at once, even after the end of a hand.
    // The seat is therefore taken off leaving_ as well, or clearTable would stand up whoever holds
    // it by then.
    std::erase(leaving_, seat);
    if (!isPlaying_) refreshDisplayUser();
    audio()->userLeaveTable();
  } else {
    engine::log("+++ removeUserObServer +++");
    removeUserObServerPoker(f.userId);
  }
  showGMToast(ownerId_ == myId() ? f.name + " " + common()->getStringforKey("MeKickUser") : f.message);
}

void PokerScene::onGMEventSaveMoney(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showGMToast(parse::failText(body));
    return;
  }
  const parse::SaveMoney s = parse::saveMoney(body);
  if (AvaPokerComp* seat = s.userId > 0 ? findUserbyID(seats_, s.userId) : nullptr) {
    // The amount replaces the stack instead of being added to it, and the label is then redrawn
    // from the record.
    seat->getGMUserData().money = s.money;
    seat->refreshMoney();
  }
}

void PokerScene::onGMEventReconnect(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  const parse::Rejoin r = parse::rejoin(body);
  if (!r.valid) {
    forceCloseAllDialog();
    return;
  }
  dealerId_ = r.dealerId;
  turnUserId_ = r.turnId;
  totalPot_ = r.totalPot;
  potList_ = r.pots;
  boardText_ = r.board;
  extra_ = r.extra;
  turnSeconds_ = 20;
  const std::vector<GMUserPokerData> records = takeTable(r, r.players);
  if (isPlaying_) {
    // Comes after takeTable, which resets the cards and seats the players: before it the lookup by
    // user id could miss the player, and the reset would hide the cards again.
    openCardsOfPlayer(myId(), r.myCards, false);
    processChauRia(records);
  }
  forceCloseAllDialog();
}

void PokerScene::processChauRia(const std::vector<GMUserPokerData>& records) {
  // dealComonCards adds cards from slot boardCount_ on, so the count must be 0 for the full board
  // to start at the first slot.
  boardCount_ = 0;
  displayListPotCenter(potList_);
  dealComonCards(boardText_, true, 0);
  showAllCardsChauRia();
  if (totalPotBox_) totalPotBox_->setVisible(true);
  runEffectMoney(totalPotText_, &totalPotShown_, totalPot_);
  if (AvaPokerComp* dealer = dealerId_ > 0 ? findUserbyID(players_, dealerId_) : nullptr) {
    if (dealerMark_) {
      dealerMark_->setPosition(seatPosition(dealer->getIndex()) + kDealerOffset);
      dealerMark_->setVisible(true);
    }
  }
  restoreBetsAndTurn(records);
}

void PokerScene::restoreBetsAndTurn(const std::vector<GMUserPokerData>& records) {
  for (const GMUserPokerData& r : records) {
    AvaPokerComp* seat = r.userId > 0 ? findUserbyID(players_, r.userId) : nullptr;
    if (!seat) continue;
    if (r.handBet > 0) {
      seat->setMoneyChange(r.handBet);
      displayPotMoney(seat->getIndex(), r.handBet, r.handBet);
    }
    // Folding (-1) and being all in (3) last for the rest of the hand, so their marks and flags
    // are restored. Other actions say nothing about later turns and are left out.
    if (r.action == -1 || r.action == 3) {
      setState(seat->getIndex(), r.action);
      seat->setFolded(r.action == -1);
      seat->setAllIn(r.action == 3);
    }
  }
  // Computed after the loop, because it reads the bet frames and shown stacks restored there, and
  // before onTurn, because the buttons are chosen from nextCall_.
  nextCall_ = findMinCallNextPlayer();
  onTurn(turnUserId_, static_cast<float>(turnSeconds_));
}

// ---- buy-in ----------------------------------------------------------------------------------

void PokerScene::cbMySitDown() {
  // The shade goes up only if the box reports that it opened. clearTable also comes here for a
  // player who already has a seat, which is why onAgreeBuyIn tests me_ and not the mode alone.
  if (buyIn_ && buyIn_->showBuyInBox(bet_, true)) shadow_appearanceExtend();
}

void PokerScene::callbackBtnSaveMoney() {
  if (buyIn_ && buyIn_->showBuyInBox(bet_, false)) shadow_appearanceExtend();
}

void PokerScene::onAgreeBuyIn() {
  if (!buyIn_) return;
  const double amount = buyIn_->getAmount();
  // A seated player whose stack ran low brings money to the seat he holds.
  if (!buyIn_->isSitDownMode() || me_) {
    PokerRequest::getInstance()->requestBringMoney(tableId_, amount);
    return;
  }
  // With nobody seated the request opens a table under this table number; otherwise it asks for a
  // seat at the current one. The waiting dialog then stays until an event closes it.
  if (getNumberUser() == 0) {
    GMSendData::getInstance()->enterNewTable(common()->meData.tableValue, tableNumber_, PopupBuyIn::lMinMoney, amount);
  } else {
    GMSendData::getInstance()->sitDown(tableId_, amount);
  }
  showDialogWaiting();
}

// Runs when a seat is vacated. Without a seat of his own the player is offered the empty one to
// sit on; with one, he is offered to invite somebody to it.
void PokerScene::cbUserStandup(GMBaseUser* seat) {
  if (!me_) {
    seat->setDisplaySisdown();
  } else {
    seat->displayInvite();
    if (seat == me_) {
      me_ = nullptr;
      backToLobby("");
      return;
    }
  }
  // The last player left becomes the owner, and a hand still running ends, as there is nobody to
  // play it with. clearTable sets isPlaying_ to false before it stands the leavers up, so coming
  // here from there does not start a second clearing.
  if (me_ && getNumberUser() == 1) {
    disableButtonUI();
    me_->getGMUserData().isOwner = true;
    ownerId_ = myId();
    if (isPlaying_) clearTable();
  }
}

void PokerScene::applicationDidEnterBackground() {
  if (isOut_) return;
  // A player outside a hand goes to the lobby at once; one who is in it keeps the scene and sends
  // the leave request. isOut_ stops a repeated background event from sending it again.
  if (!me_ || !me_->getGMUserData().inGame) backToLobby("");
  if (tableId_ > 0) GMSendData::getInstance()->leaveTable(tableId_);
  isOut_ = true;
}

void PokerScene::applicationWillEnterForeground() {
  isOut_ = false;
  // A finished hand is cleared right away. clearTable cancels its own delayed run, so the table is
  // not cleared a second time.
  if (handEnded_) clearTable();
  if (me_ && me_->getGMUserData().inGame) GMSendData::getInstance()->leaveTable(tableId_);
}

// ---- the hand --------------------------------------------------------------------------------

void PokerScene::onGMEventStartGame(GMJsonMessage message) {
  if (btnSaveMoney_) btnSaveMoney_->setVisible(false);
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  // The next hand can start before the delayed clearing of the last one. Clearing now cancels that
  // call, which would otherwise wipe the new hand.
  if (handEnded_) clearTable();
  audio()->poker_start();
  const parse::Start s = parse::start(body);
  isPlaying_ = true;
  // The blinds count as money bet in the first round, so the chips move to the pot even if the
  // round adds nothing more.
  roundTotal_ = bet_;
  nextCall_ = bet_;
  if (s.players.size() < 2) return;
  dealerId_ = s.dealerId;
  smallBlindId_ = s.smallBlindId;
  bigBlindId_ = s.bigBlindId;
  turnSeconds_ = parse::turnSeconds(s.turnMs);

  // This sorts the seats anew, so it must come before the dealer mark, the blinds and the cards,
  // which are placed by getIndex().
  takePlayersIntoHand(s.players);

  if (AvaPokerComp* dealer = dealerId_ > 0 ? findUserbyID(players_, dealerId_) : nullptr; dealer && dealerMark_) {
    dealerMark_->setPosition(seatPosition(dealer->getIndex()) + kDealerOffset);
    dealerMark_->setVisible(true);
  }
  if (AvaPokerComp* small = findUserbyID(players_, smallBlindId_); small && smallBlindId_ > 0) {
    // The small blind is half the table bet: at a bet of 100 it shows 50 taken from the stack, and
    // the big blind shows 100.
    small->setMoneyChange(0.5 * bet_);
    displayPotMoney(small->getIndex(), 0.5 * bet_, 0.5 * bet_);
  }
  if (AvaPokerComp* big = findUserbyID(players_, bigBlindId_); big && bigBlindId_ > 0) {
    big->setMoneyChange(bet_);
    displayPotMoney(big->getIndex(), bet_, bet_);
  }
  showTextTimeEnd(false, 0, 0);
  showTextWait(false, "");
  runEffectDealCard(s.myCards);
  // The first turn waits until the dealing is over. Its player and seconds are copied, so the
  // delayed call does not depend on fields that later messages change.
  const double first = s.firstTurnId;
  const float seconds = static_cast<float>(turnSeconds_);
  runLater(parse::firstTurnDelay(s.startMs), [this, first, seconds] { onTurn(first, seconds); });
}

// Rebuilds the play order as the dealt players in message order followed by those who sit out.
// With players_ A, B, C and ids C, A the result is C, A, B, with B marked as waiting.
void PokerScene::takePlayersIntoHand(const std::vector<double>& ids) {
  auto mark = [](AvaPokerComp* seat, bool inHand) {
    seat->setFolded(false);
    seat->setAllIn(false);
    GMUserData& u = seat->getGMUserData();
    u.isWaiting = !inHand;
    u.inGame = inHand;
    u.isReady = false;
    seat->refreshStatus();
  };
  std::vector<AvaPokerComp*> inHand;
  for (double id : ids) {
    AvaPokerComp* seat = id > 0 ? findUserbyID(seats_, id) : nullptr;
    // Unknown ids, ids not above 0 and repeated ids are skipped, so a seat enters the order once.
    if (!seat || std::find(inHand.begin(), inHand.end(), seat) != inHand.end()) continue;
    mark(seat, true);
    inHand.push_back(seat);
    // Whoever is left in players_ after this loop was not dealt in.
    std::erase(players_, seat);
  }
  for (AvaPokerComp* seat : players_) mark(seat, false);
  inHand.insert(inHand.end(), players_.begin(), players_.end());
  players_ = inHand;
  refreshDisplayUser();
}

engine::Vec2 PokerScene::getPosDealCard(int place) const { return seatPosition(place) + engine::Vec2{70, 0}; }

void PokerScene::runEffectDealCard(const std::string& myCards) {
  const std::vector<int> mine = parse::cardIds(myCards);
  int dealt = 0;
  for (int k = 0; k < holeCardsPerSeat(); ++k) {
    for (AvaPokerComp* seat : players_) {
      if (seat->getGMUserData().isWaiting) continue;
      GMCard* card = holeCard(seat->getIndex(), k);
      if (!card) continue;
      audio()->poker_chia1Labai();
      card->stopAllActions();
      card->setPosition(centre_);
      card->enableShadown(false);
      card->setVisible(true);
      const engine::Vec2 place = getPosDealCard(seat->getIndex()) + engine::Vec2{30.f * k, 0};
      // dealt counts the cards handed out so far, so they leave the centre 0.12 s apart, one to a
      // player before anyone gets a second. Three players with two cards: the last leaves at 0.6 s
      // and lands at 0.8 s.
      const float wait = dealt++ * 0.12f;
      // The player's own cards are turned up only when the message lists exactly one id per card;
      // with another count they are dealt like everybody else's, which also keeps mine[k] in
      // range.
      if (seat == me_ && mine.size() == static_cast<size_t>(holeCardsPerSeat())) {
        const int id = mine[k];
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::Spawn::create(engine::MoveTo::create(0.2f, place), engine::ScaleTo::create(0.2f, 0.7f)),
            engine::CallFunc::create([card, id] {
              card->setIndexHidden(id);
              card->runEffectFlipCard();
            }),
            nullptr));
      } else {
        card->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::MoveTo::create(0.2f, place), nullptr));
      }
    }
  }
}

// The picture of the hand that the call and raise rules work on. For each player it takes the
// stack behind his bets and the amount of his bet frame; folded and all-in players stay in, marked
// by flags.
std::vector<rules::Seat> PokerScene::turnSeats() const {
  std::vector<rules::Seat> out;
  for (size_t i = 0; i < players_.size(); ++i) {
    const AvaPokerComp* seat = players_[i];
    // A player waiting for the next hand is nobody's opponent in this one.
    if (seat != me_ && (!seat->getGMUserData().inGame || seat->getGMUserData().isWaiting)) continue;
    const CustomImageView* frame = betFrame(seat->getIndex());
    out.push_back({seat == me_, seat->isFolded(), seat->isAllIn(), seat->getShownMoney(), frame ? frame->getAmount() : 0});
  }
  return out;
}

double PokerScene::findMinCallNextPlayer() const { return rules::minCallNextPlayer(turnSeats()); }

double PokerScene::findMaxCanRaise() const { return rules::maxCanRaise(turnSeats()); }

void PokerScene::onTurn(double userId, float seconds) {
  // The turn display of all seats is ended first, so an id such as -1 that matches no seat leaves
  // nobody to act.
  for (AvaPokerComp* seat : seats_) seat->nextTURN();
  currentTurnId_ = userId;
  AvaPokerComp* seat = userId > 0 ? findUserbyID(seats_, userId) : nullptr;
  if (seat) seat->turnMe(seconds);
  // me_ is tested on its own: for an observer both pointers can be null, and the comparison alone
  // would then give him the buttons.
  if (me_ && seat == me_) {
    // The buttons are shown before the ticked boxes are read, since verifyWaitingAction hides them
    // again when a box has answered the turn.
    refreshButtonUI();
    verifyWaitingAction();
    return;
  }
  disableButtonUI();
  // Deciding ahead makes sense for a player who still has a turn to come: one who has folded, or
  // has no money behind his bets, gets no boxes.
  if (me_ && me_->getGMUserData().inGame && !me_->isFolded() && me_->getShownMoney() > 0) {
    for (GMCheckBoxFrame* box : boxes_) box->setVisible(true);
  }
}

void PokerScene::refreshButtonUI() {
  if (!me_) return;
  const rules::Buttons b = rules::turnButtons(nextCall_, me_->getShownMoney(), findMaxCanRaise(), bet_);
  if (btnCall_) btnCall_->setVisible(b.call);
  if (btnCheck_) btnCheck_->setVisible(!b.call);
  if (!b.raise) {
    enable(btnRaise_, false);
  } else if (raiseBar_) {
    raiseBar_->setVisible(true);
    // This resets the knob, and the bar answers by disabling Raise through cbEnableRaiseBar. Raise
    // is therefore dim at the start of a turn in both branches and lights up when the knob reaches
    // an amount above 0.
    raiseBar_->setRaiseMoney(b.raiseUnit, b.raiseMost);
  }
  if (btnRaise_) btnRaise_->setVisible(true);
  if (btnFold_) btnFold_->setVisible(true);
}

void PokerScene::disableButtonUI() {
  if (raiseBar_) raiseBar_->setVisible(false);
  for (GMButtonFrame* button : {btnFold_, btnCheck_, btnCall_, btnRaise_})
    if (button) button->setVisible(false);
}

void PokerScene::hideWaitingButton() {
  for (GMCheckBoxFrame* box : boxes_) box->setVisible(false);
}

bool PokerScene::verifyWaitingAction() {
  // Both ticks are read before the loop clears them, so a tick serves one turn and has to be made
  // again for the next.
  const bool checkFold = cbCheckFold_ && cbCheckFold_->isSelected();
  const bool callAny = cbCallAny_ && cbCallAny_->isSelected();
  const std::optional<double> amount = rules::automaticAction(checkFold, callAny, nextCall_);
  for (GMCheckBoxFrame* box : boxes_) {
    box->setVisible(false);
    box->setSelected(false);
  }
  // No amount means that no box decided the turn, and the buttons stay for the player to choose.
  if (!amount) return false;
  disableButtonUI();
  PokerRequest::getInstance()->requestBet(betGameId(), tableId_, *amount);
  return true;
}

void PokerScene::callbackBtnFold() { PokerRequest::getInstance()->requestBet(betGameId(), tableId_, -1); }
void PokerScene::callbackBtnCheck() { PokerRequest::getInstance()->requestBet(betGameId(), tableId_, 0); }
// Check and Call send the same 0; the amount to call is not part of the request.
void PokerScene::callbackBtnCall() { PokerRequest::getInstance()->requestBet(betGameId(), tableId_, 0); }

void PokerScene::callbackBtnRaise() {
  if (!raiseBar_) return;
  raiseBar_->setVisible(false);
  // Raise can be pressed only while the bar reports an amount above 0, so 0 or -1, which mean
  // other actions, are not sent from here.
  PokerRequest::getInstance()->requestBet(betGameId(), tableId_, raiseBar_->getRaiseAmount());
}

void PokerScene::callbackCBCheckFold() {
  if (cbCallAny_) cbCallAny_->setSelected(false);
}

void PokerScene::callbackCBCall() {
  if (cbCheckFold_) cbCheckFold_->setSelected(false);
}

void PokerScene::cbEnableRaiseBar(bool on) { enable(btnRaise_, on); }

void PokerScene::setState(int place, int action) {
  engine::Sprite* mark = actionMark(place);
  if (!mark) return;
  if (action == -1) {
    audio()->poker_fold();
  } else {
    audio()->poker_money_raise();
  }
  const std::string image = rules::actionImage(action);
  // An action without a picture has played its sound by now but leaves the mark and its tag as
  // they were.
  if (image.empty()) return;
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeyPoker, image)) mark->setSpriteFrame(frame);
  mark->setVisible(true);
  // The tag remembers the action, so that resetState can tell which marks outlast the round.
  mark->setTag(action);
}

// With all false, as between two rounds, the marks of folded (-1) and all-in (3) players stay
// visible and the others go. With all true every mark is hidden and loses its action.
void PokerScene::resetState(bool all) {
  for (engine::Sprite* mark : actionMarks_) {
    if (all) {
      mark->setTag(kNoAction);
      mark->setVisible(false);
    } else if (mark->getTag() != -1 && mark->getTag() != 3) {
      mark->setVisible(false);
    }
  }
}

void PokerScene::onGMEventBet(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const parse::Bet b = parse::bet(message.readDataReceiver());
  // Stored before onTurn at the end, which chooses between Check and Call from it.
  nextCall_ = b.nextCall;
  roundTotal_ += std::fabs(b.callPart);
  if (totalPotBox_) totalPotBox_->setVisible(true);
  runEffectMoney(totalPotText_, &totalPotShown_, b.totalPot);
  if (AvaPokerComp* seat = b.userId > 0 ? findUserbyID(players_, b.userId) : nullptr) {
    const int place = seat->getIndex();
    if (b.action == 0 || b.action == 1 || b.action == 3) {
      // handTotal covers the whole hand and sets the stack and the text, while the two parts of
      // this bet are added to the frame's amount for the round.
      seat->setMoneyChange(b.handTotal);
      displayPotMoney(place, b.handTotal, std::fabs(b.raisePart) + std::fabs(b.callPart));
    }
    setState(place, b.action);
    seat->setFolded(b.action == -1);
    seat->setAllIn(b.action == 3);
    // The player's own fold shades his cards and hides the picture of his hand, which no longer
    // counts.
    if (seat == me_ && b.action == -1) {
      for (int k = 0; k < holeCardsPerSeat(); ++k)
        if (GMCard* card = holeCard(place, k)) card->enableShadown(true);
      if (engine::Sprite* type = handTypeImage(place)) type->setVisible(false);
    }
  }
  onTurn(b.nextTurnId, static_cast<float>(turnSeconds_));
}

void PokerScene::onGMEventGetPoker(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  const parse::Round r = parse::round(body);
  // The frame amounts cover one betting round and start again at 0. The texts are not touched and
  // go on showing what was bet over the whole hand.
  for (CustomImageView* frame : betFrames_) frame->setAmount(0);
  displayListPotCenter(r.pots);
  dealComonCards(r.newCards, false, 0);
  // The code carries the kind of hand in its hundreds, so 312 selects picture 3; 0 means there is
  // nothing to show.
  if (me_ && std::find(players_.begin(), players_.end(), me_) != players_.end() && r.handCode != 0 && !me_->isFolded())
    showTypeHandOfPlayer(me_->getIndex(), r.handCode / 100);
  // Taken now because roundTotal_ is set to 0 below, before the delayed call runs.
  const bool chips = roundTotal_ > 0;
  runLater(1, [this, chips] {
    resetState(false);
    if (chips) runEffectChipIn(false);
  });
  roundTotal_ = 0;
  // A new round opens with nothing to call, so the next player is offered Check. Like the hiding
  // of buttons and boxes, this must precede onTurn, which shows them afresh.
  nextCall_ = 0;
  disableButtonUI();
  hideWaitingButton();
  onTurn(r.nextTurnId, static_cast<float>(turnSeconds_));
}

// Puts the ids from position start on into the next free board slots. The end of a hand passes the
// full board with start = boardCount_: with three cards out and five ids, ids 3 and 4 go to slots
// 3 and 4 at x = 705 and 780.
void PokerScene::dealComonCards(const std::string& cards, bool atOnce, int start) {
  const std::vector<int> ids = parse::cardIds(cards);
  const int count = static_cast<int>(ids.size());
  for (int i = std::max(0, start); i < count; ++i) {
    GMCard* card = boardCard(boardCount_);
    if (!card) break;
    const engine::Vec2 place{480 + 75.f * boardCount_, getVisibleSize().height * 0.5f + 25};
    const int id = ids[i];
    card->stopAllActions();
    card->setVisible(true);
    if (atOnce) {
      card->setIndex(id);
      card->setPosition(place);
    } else {
      card->reset();
      card->setPosition(centre_);
      // The two waits make up for each other, so cards dealt together flip together: three cards
      // leave at 0, 0.2 and 0.4 s, wait 0.6, 0.4 and 0.2 s after landing and all turn at 0.8 s.
      card->runAction(engine::Sequence::create(
          engine::DelayTime::create((i - start) * 0.2f), engine::MoveTo::create(0.2f, place),
          engine::DelayTime::create((start + count - i) * 0.2f), engine::CallFunc::create([card, id] {
            card->setIndexHidden(id);
            card->runEffectFlipCard();
          }),
          nullptr));
    }
    ++boardCount_;
  }
}

void PokerScene::showTypeHandOfPlayer(int place, int code) {
  engine::Sprite* type = handTypeImage(place);
  const std::string image = rules::handTypeImage(code);
  // Leaves an earlier picture untouched when there is no place, no valid code or no picture for
  // the code.
  if (!type || code < 0 || image.empty()) return;
  engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeyPoker, image);
  if (!frame) return;
  type->setSpriteFrame(frame);
  type->setName(image);
  type->setScale(0.7f);
  type->setPosition(seatPosition(place) + engine::Vec2{90, -60});
  // A fade still running from the previous round would fight with the new one over the opacity.
  type->stopAllActions();
  type->setVisible(true);
  type->setOpacity(0);
  type->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(4),
                                           engine::FadeTo::create(0.5f, 0), nullptr));
}

// ---- money on the table ----------------------------------------------------------------------

void PokerScene::runEffectMoney(engine::Label* text, double* shown, double target) {
  if (!text || !shown) return;
  text->stopActionByTag(kTagCount);
  const std::vector<double> steps = GMBetAmounts::countSteps(*shown, target, 5);
  std::vector<engine::FiniteTimeAction*> actions;
  for (double value : steps) {
    actions.push_back(engine::DelayTime::create(0.1f));
    actions.push_back(engine::CallFunc::create([text, value] { text->setString(GMCommon::convertMoney(value)); }));
  }
  // The last step writes the target itself, so the label ends exact whatever the steps before it
  // were.
  actions.push_back(engine::CallFunc::create([text, shown, target] {
    text->setString(GMCommon::convertMoney(target));
    *shown = target;
  }));
  engine::Action* count = engine::Sequence::createWithVector(actions);
  count->setTag(kTagCount);
  text->runAction(count);
}

void PokerScene::displayPotMoney(int place, double target, double added) {
  CustomImageView* frame = betFrame(place);
  if (!frame) return;
  // The frame carries two numbers: its amount grows by what was added in this round, and its text
  // shows the total for the hand. After 100 in one round and 50 in the next, the amount is 50 and
  // the text 150.
  frame->setAmount(frame->getAmount() + added);
  frame->setVisible(true);
  runEffectMoney(betFrameText(place), &betFrameShown_[place], target);
}

void PokerScene::runEffectChipIn(bool endOfHand) {
  audio()->chipIn();
  if (endOfHand) runLater(0.5f, [] { audio()->chipIn(); });
  // Chips fly to the newest pot label, to the total pot box when there is no pot, and to the
  // dealing point when there is no box either.
  const engine::Vec2 target = !centrePots_.empty() ? centrePots_.back()->getPosition()
                              : totalPotBox_        ? totalPotBox_->getPosition()
                                                    : centre_;
  GMImageManager* images = GMImageManager::getInstance();
  for (size_t p = 0; p < betFrames_.size(); ++p) {
    // A shown value of 0 means that no bet has been drawn at this place, so no chips leave it.
    if (!(betFrameShown_[p] > 0)) continue;
    CustomImageView* frame = betFrames_[p];
    for (int i = 0; i < 5; ++i) {
      engine::Sprite* chip = images->sprite(kKeyPoker, "chip_1.png");
      if (!chip) break;
      chip->setScale(0.35f);
      chip->setPosition(frame->getPosition() + engine::Vec2{10, 25});
      addChild(chip, 100);
      // The five chips leave 0.1 s apart and the last lands after 0.55 s, close to the moment the
      // frame is emptied at the end of a hand.
      chip->runAction(engine::Sequence::create(engine::DelayTime::create(i * 0.1f), engine::MoveTo::create(0.15f, target),
                                               engine::RemoveSelf::create(), nullptr));
    }
    if (endOfHand) {
      engine::Label* text = betFrameText(static_cast<int>(p));
      double* shown = &betFrameShown_[p];
      frame->runAction(later(0.5f, [frame, text, shown] {
        *shown = 0;
        if (text) {
          // A count still running would write its money back into the emptied text.
          text->stopAllActions();
          text->setString("");
        }
        frame->setVisible(false);
      }));
    }
  }
}

void PokerScene::displayListPotCenter(const std::string& pots) {
  // An empty text means no news about the pots, so the labels on the table stay.
  if (pots.empty()) return;
  for (engine::Label* pot : centrePots_) pot->removeFromParent();
  centrePots_.clear();
  const std::vector<double> amounts = parse::numbers(pots);
  // The position in the text picks the slot, also when pots before it are 0 and get no label:
  // amounts 0 and 300 put one label in slot 1. Fractions are cut off.
  for (size_t i = 0; i < amounts.size(); ++i)
    if (amounts[i] > 0) createPotCenter(static_cast<int>(i), std::trunc(amounts[i]));
}

void PokerScene::createPotCenter(int index, double amount) {
  if (index < 0 || index >= static_cast<int>(potSlots_.size())) return;
  engine::Label* pot = makeLabel(GMCommon::convertMoney(amount), kFontSystem2Italic, 30);
  if (!pot) return;
  pot->setPosition(potSlots_[index]);
  addChild(pot, 100);
  centrePots_.push_back(pot);
  GMImageManager* images = GMImageManager::getInstance();
  const std::string chip = "chip_" + std::to_string(index + 1) + ".png";
  // Four chips, 5 units apart, form a small pile above the amount. They are children of the label,
  // so they move and vanish with it.
  for (float y : {45.f, 50.f, 55.f, 60.f}) {
    engine::Sprite* c = images->sprite(kKeyPoker, chip);
    if (!c) break;
    c->setName(chip);
    c->setScale(0.35f);
    c->setPosition(pot->getContentSize().width / 2, y);
    pot->addChild(c);
  }
}

// ---- the end of a hand -----------------------------------------------------------------------

void PokerScene::onGMEventEndGame(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    GMSendData::getInstance()->leaveTable(tableId_);
    const std::string text = parse::failText(body);
    const auto& makeLobby = GMHooks::get().tableLobby;
    if (GMBaseScene* lobby = makeLobby ? makeLobby() : nullptr) {
      // This scene is about to be replaced, so the text is shown once the lobby has been entered.
      lobby->setCallBackOnEnter([lobby, text] { lobby->showGMToast(text); });
      common()->replaceScene(this, lobby);
    }
    GMSendData::getInstance()->enterZone(common()->meData.gameId, 0);
    return;
  }
  // Called before the body is parsed, so a result that cannot be read still ends the hand and
  // schedules the clearing.
  closeHand();

  const parse::End e = parse::end(body);
  if (!e.valid) return;
  displayListPotCenter(e.pots);
  dealComonCards(e.board, false, boardCount_);
  for (const GMUserPokerDataEnd& r : e.records) {
    AvaPokerComp* seat = settleResult(r);
    if (!seat || seat != me_) continue;
    const int place = seat->getIndex();
    const std::string best = r.bestCards;
    // The best five are picked out at 2 s, after the reveal at 1 s has given the hole cards their
    // ids; showStrongestCard finds cards by id.
    runLater(2, [this, place, best] { showStrongestCard(place, best); });
  }
}

bool PokerScene::refusedWithDialog(const GMJsonMessage& message, const std::string& body) {
  if (message.getSuccess()) return false;
  showDialogServer(parse::failText(body), nullptr);
  return true;
}

// Sets the timetable for the end of a hand: marks and bets go at 1 s, and the table is cleared
// after clearingDelay(). settleResult fits its reveal at 1 s and its payouts at 2 s into the same
// span.
void PokerScene::closeHand() {
  handEnded_ = true;
  runLater(1, [this] {
    resetState(true);
    runEffectChipIn(true);
  });
  onTurn(-1, -1);
  disableButtonUI();
  // Must follow onTurn(-1, -1), which brings the boxes up for a player still in the hand because
  // no turn is his.
  hideWaitingButton();
  showTextTimeEnd(false, 0, 0);
  showTextWait(false, "");
  runLater(clearingDelay(), [this] { clearTable(); });
}

// Books one player's result. The balance and the list of leavers change at once; the stack, the
// label and the sound wait 2 s, until the cards have been seen. Returns null when the user has no
// seat.
AvaPokerComp* PokerScene::settleResult(const GMUserBetDataEnd& r) {
  AvaPokerComp* seat = r.userId > 0 ? findUserbyID(seats_, r.userId) : nullptr;
  if (!seat) return nullptr;
  const int place = seat->getIndex();
  const bool mine = seat == me_;
  // The record is captured by value, since the parsed message is gone when the call runs.
  runLater(2, [this, seat, place, r, mine] {
    runEffectMoneyWin(place, r.potsWon);
    runEffectMoneyOfPlayer(place, r.moneyChange);
    seat->getGMUserData().money = r.money;
    seat->runEffectMoney(r.moneyChange);
    seat->refreshMoney();
    if (mine && r.moneyChange > 0) audio()->poker_win();
    if (mine && r.moneyChange < 0) audio()->poker_lose();
  });
  if (mine) setBalanceInUse(r.accountMoney > 0 ? r.accountMoney : 0);
  auto toLeaving = [this, seat] {
    if (std::find(leaving_.begin(), leaving_.end(), seat) == leaving_.end()) leaving_.push_back(seat);
  };
  if (r.mustLeave) {
    if (mine) {
      // For the player himself clearTable goes to the lobby before it does anything else with the
      // table; others are stood up there.
      leaveAfterHand_ = true;
    } else {
      toLeaving();
    }
  }
  // Both flags can be set for one player; toLeaving checks the list, so he is stood up once.
  if (r.leaves) toLeaving();
  // Cards are turned up between players who stayed to the end: a player who folded sees nobody's
  // hand, and the cards of those who folded stay down.
  if (me_ && !me_->isFolded() && !seat->isFolded()) {
    const double id = r.userId;
    const std::string cards = r.cards;
    const int type = r.handType;
    runLater(1, [this, place, type, id, cards] { revealAtEnd(place, type, id, cards); });
  }
  return seat;
}

void PokerScene::revealAtEnd(int place, int handType, double userId, const std::string& cards) {
  showTypeHandOfPlayer(place, handType);
  openCardsOfPlayer(userId, cards, true);
}

// atOnce affects just the player's own cards, which then appear without a flip. Cards of others
// are flipped 0.1 s apart in both cases, and the ids or card slots that have no counterpart are
// ignored.
void PokerScene::openCardsOfPlayer(double userId, const std::string& cards, bool atOnce) {
  const std::vector<int> ids = parse::cardIds(cards);
  AvaPokerComp* seat = userId > 0 ? findUserbyID(seats_, userId) : nullptr;
  if (ids.empty() || !seat) return;
  const int place = seat->getIndex();
  for (int k = 0; k < static_cast<int>(ids.size()) && k < holeCardsPerSeat(); ++k) {
    GMCard* card = holeCard(place, k);
    if (!card) continue;
    // Ends a dealing move still under way, which would pull the card away from the position set
    // below.
    card->stopAllActions();
    card->setVisible(true);
    card->setPosition(getPosDealCard(place) + engine::Vec2{30.f * k, 0});
    const int id = ids[k];
    if (userId == myId()) {
      card->setScale(0.7f);
      if (atOnce) {
        card->setIndex(id);
        continue;
      }
    }
    card->runAction(later(k * 0.1f, [card, id] {
      card->setIndexHidden(id);
      card->runEffectFlipCard();
    }));
  }
}

// Lays the hole cards in place without the dealing animation, for a hand that was joined or
// rejoined in the middle.
void PokerScene::showAllCardsChauRia() {
  for (int k = 0; k < holeCardsPerSeat(); ++k)
    for (AvaPokerComp* seat : players_) {
      if (seat->getGMUserData().isWaiting) continue;
      if (GMCard* card = holeCard(seat->getIndex(), k)) {
        card->setVisible(true);
        card->setPosition(getPosDealCard(seat->getIndex()) + engine::Vec2{30.f * k, 0});
      }
    }
}

void PokerScene::showStrongestCard(int place, const std::string& bestCards) {
  const std::vector<int> ids = parse::cardIds(bestCards);
  if (ids.size() < 5) return;
  std::vector<GMCard*> seven(boardCards_.begin(), boardCards_.end());
  for (int k = 0; k < holeCardsPerSeat(); ++k)
    if (GMCard* card = holeCard(place, k)) seven.push_back(card);
  // Shades the board and the player's hole cards first, then lifts the shade from the best five.
  // An id that matches no card is passed over.
  for (GMCard* card : seven) card->enableShadown(true);
  for (int id : ids) {
    auto it = std::find_if(seven.begin(), seven.end(), [id](GMCard* c) { return c->getIndex() == id; });
    if (it != seven.end()) (*it)->enableShadown(false);
  }
}

void PokerScene::runEffectMoneyWin(int place, const std::string& potsWon) {
  GMImageManager* images = GMImageManager::getInstance();
  const engine::Vec2 home = seatPosition(place);
  for (double index : parse::numbers(potsWon)) {
    // The text names pots by index into centrePots_. Written this way, the test turns down NaN as
    // well as negative numbers, either of which would make the cast below meaningless.
    if (!(index >= 0) || index >= static_cast<double>(centrePots_.size())) continue;
    engine::Label* pot = centrePots_[static_cast<size_t>(index)];
    pot->stopAllActions();
    // The label is hidden, not removed: centrePots_ still holds the pointer, and clearTable takes
    // it off the table.
    pot->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::Hide::create(), nullptr));
    for (int i = 0; i < 10; ++i) {
      engine::Sprite* chip = images->sprite(kKeyPoker, "chip_1.png");
      if (!chip) break;
      chip->setName("chip_win");
      chip->setScale(0.35f);
      chip->setPosition(pot->getPosition());
      addChild(chip, 100);
      chip->runAction(engine::Sequence::create(engine::DelayTime::create(i * 0.15f), engine::MoveTo::create(0.2f, home),
                                               engine::DelayTime::create(0.1f), engine::RemoveSelf::create(), nullptr));
    }
  }
}

void PokerScene::runEffectMoneyOfPlayer(int place, double change) {
  engine::Label* label = makeLabel(GMCommon::convertSmartMoney(change), kFontSystem2ItalicBold, 36);
  if (!label) return;
  label->setName("money_change");
  // A change of 0 takes the winning colour.
  label->setTextColor(change >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(kBlack, 2);
  label->setPosition(seatPosition(place));
  addChild(label, 99);
  label->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, 100}), engine::DelayTime::create(3),
                                            engine::RemoveSelf::create(), nullptr));
}

void PokerScene::resetAllCards() {
  for (GMCard* card : boardCards_) {
    card->reset();
    card->setVisible(false);
  }
  for (GMCard* card : holeCards_) {
    card->reset();
    // Dealing and revealing enlarge the player's own cards to 0.7, so the scale goes back to the
    // 0.5 they were made with.
    card->setScale(0.5f);
    card->setVisible(false);
  }
}

// Brings the table back to its state between hands, then settles who stays. The order matters:
// drawings first, then the leavers, then the player's own stack, and last the arrivals, who need
// the seats just freed.
void PokerScene::clearTable() {
  // Cancels the delayed calls of the finished hand, this method's own among them, as it can also
  // be reached early from a new start or from the return to the foreground.
  stopAllActions();
  if (leaveAfterHand_) {
    backToLobby("");
    return;
  }
  handEnded_ = false;
  leaveState_ = -1;
  roundTotal_ = 0;
  boardCount_ = 0;
  isPlaying_ = false;
  resetAllCards();
  resetState(true);
  if (dealerMark_) dealerMark_->setVisible(false);
  if (totalPotBox_) totalPotBox_->setVisible(false);
  if (totalPotText_) {
    // Stops a running count before emptying the text, or its next step would fill it again; the
    // bet frames below need the same.
    totalPotText_->stopAllActions();
    totalPotText_->setString("");
  }
  totalPotShown_ = 0;
  for (engine::Sprite* type : handTypes_) type->setVisible(false);
  for (engine::Label* pot : centrePots_) pot->removeFromParent();
  centrePots_.clear();
  for (size_t i = 0; i < betFrames_.size(); ++i) {
    betFrames_[i]->setAmount(0);
    betFrames_[i]->setVisible(false);
    betFrameShown_[i] = 0;
    if (engine::Label* text = betFrameText(static_cast<int>(i))) {
      text->stopAllActions();
      text->setString("");
    }
  }
  for (AvaPokerComp* seat : seats_) {
    seat->setFolded(false);
    seat->setAllIn(false);
  }

  // The leavers first: a player on his way out is never topped up.
  if (!leaving_.empty()) audio()->userLeaveTable();
  bool meLeaving = false;
  for (AvaPokerComp* seat : leaving_) {
    // The player's own seat is not stood up here, since cbUserStandup would switch to the lobby
    // from inside the loop. It is reported to the rules through in.leaving instead.
    if (seat == me_) {
      meLeaving = true;
      break;
    }
    seat->onUserStandUp();
    std::erase(players_, seat);
  }
  leaving_.clear();
  rules::ClearingInput in;
  in.seated = me_ != nullptr;
  in.leaving = meLeaving;
  in.shownMoney = me_ ? me_->getShownMoney() : 0;
  in.tableBet = bet_;
  in.autoTopUp = buyIn_ && buyIn_->isRemembered();
  in.balance = balanceInUse();
  // Decides the player's own next step from his stack, the table bet and his balance. The first
  // two outcomes leave the method, so nobody from the waiting list is seated on a table he is
  // quitting.
  const rules::ClearingStep step = rules::clearingFor(in);
  switch (step.what) {
    case rules::Clearing::ToLobby: backToLobby(""); return;
    case rules::Clearing::NotEnoughMoney: cbMeNotEnoughMoney(); return;
    case rules::Clearing::BuyIn: cbMySitDown(); break;
    case rules::Clearing::TopUp: PokerRequest::getInstance()->requestBringMoney(tableId_, step.amount); break;
    case rules::Clearing::Stay: break;
  }
  for (const GMUserPokerData& record : waitingList_) {
    // The seats of the leavers are empty by now. The search is repeated per record because
    // seatRecord fills the seat it found.
    if (AvaPokerComp* seat = findUserbyID(seats_, 0)) seatRecord(seat, record);
  }
  waitingList_.clear();
  // Sorts once, after leavers and arrivals are both settled, so the places match the final list.
  refreshDisplayUser();
  for (AvaPokerComp* seat : seats_)
    if (seat->getGMUserData().userId > 0) seat->refreshMoney();
  if (getNumberUser() >= 2 && me_) {
    showTextTimeEnd(true, 5, 0);
    showTextWait(true, common()->getStringforKey("txt_notice_wait"));
    // Money can be added between hands; the start event hides the button again.
    if (btnSaveMoney_) btnSaveMoney_->setVisible(true);
  }
}
