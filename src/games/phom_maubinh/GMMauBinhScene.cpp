/*
 * Plays card rounds for a table of up to four seats, driven by server messages. The parse
 * functions turn message bodies into plain records, and the handlers listed in registerGMEvent
 * apply these to the seats and widgets. A round goes from onGMEventSTART_GAME through dragging and
 * cbBtnSortDone to the comparison messages and onGMEventENDGAME, after which onReset readies the
 * table again. isPlaying_, comparing_, touchAllowed_, foul_ and myCardsText_ carry the state from
 * one message to the next. Delayed steps run on the scene as actions, so clearRound can cancel
 * them together with the rest of the round.
 */
#include "games/phom_maubinh/GMMauBinhScene.h"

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
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "games/phom_maubinh/GMChiData.h"
#include "games/phom_maubinh/GMDialogSettingBinh.h"
#include "games/phom_maubinh/GMLogicMauBinh.h"
#include "games/phom_maubinh/GMSeatOrder.h"
#include "lobby/GMLobbyScene.h"
#include "lobby/GMSelectGame.h"
#include "net/GMCardList.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMCard.h"
#include "table/GMTableRecords.h"
#include "ui/GMActionText.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr int kTagWillStart = 8001;

// Card ids joined by "#"; pieces that are not numbers read as 0.
std::vector<int> cardIds(const std::string& text) {
  std::vector<int> ids;
  // An empty text means no cards and gives an empty list, so it never reaches split and cannot
  // turn into a card with id 0.
  if (text.empty()) return ids;
  for (const std::string& piece : GMJsonMessageData::split(text, "#")) ids.push_back(GMJsonMessageData::toInt(piece));
  return ids;
}

std::vector<int> idsOf(const std::vector<GMCard*>& cards) {
  std::vector<int> ids;
  for (const GMCard* card : cards) ids.push_back(card->getIndex());
  return ids;
}

GMAudio* audio() { return GMAudio::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }
// User ids are doubles in the messages and in the seat data, so the own id is compared in the same
// type.
double myId() { return GMCommon::getInstance()->meData.userId; }

}  // namespace

// ---- pure parts ------------------------------------------------------------------------------

GMBinhCompare GMMauBinhScene::parseCompareChi(const std::string& body, double bet) {
  // Each part of the body is one player: a head with id, hand code, chi type, cards and chi
  // number, then one item for each opponent with the money won or lost. An empty body gives a
  // result without records.
  GMBinhCompare compare;
  if (body.empty()) return compare;
  for (const std::string& part : GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY)) {
    const std::vector<std::string> items = GMJsonMessageData::split(part, SEPERATOR_ARRAY);
    GMJsonMessageData head(items[0]);
    GMBinhCompareRecord record;
    record.userId = head.readDouble();
    record.handCode = head.readInt();
    record.chiType = head.readInt();
    record.cards = head.readUTF();
    // The chi number may come in the head or in an opponent's item; the last positive one read is
    // kept, and a 0 never overwrites it.
    if (const int chi = head.readInt(); chi > 0) compare.chi = chi;
    // A hand code of -1 marks a foul hand; the other parsers below use the same rule.
    record.foul = record.handCode == -1;
    double sum = 0;
    for (size_t i = 1; i < items.size(); ++i) {
      GMJsonMessageData item(items[i]);
      const double opponent = item.readDouble();
      const double money = item.readDouble();
      if (const int chi = item.readInt(); chi > 0) compare.chi = chi;
      sum += money;
      // Builds a text of opponent and money pairs joined by "#", the form orderCompareRecords
      // takes apart again. Changing a separator here means changing it there too.
      record.results += (record.results.empty() ? "" : "#") + GMCommon::doubleToStr(opponent) + SEPERATOR_ELEMENT +
                        GMCommon::doubleToStr(money);
    }
    // The money is turned into chi by dividing by the bet: with a bet of 100, items of 200 and
    // -300 sum to -100, which gives -1. A bet of 0 gives 0 instead of a division.
    const double total = bet != 0 ? sum / bet : 0;
    // Converting a double that does not fit an int is undefined, so values that are not finite or
    // reach 1e9 become 0. The cast drops the fraction: 2.5 becomes 2.
    record.chiTotal = std::isfinite(total) && std::fabs(total) < 1e9 ? static_cast<int>(total) : 0;
    compare.records.push_back(record);
  }
  return compare;
}

// Turns the list so that the record of firstId leads while the round order stays: ids 5, 7, 9 with
// firstId 7 become 7, 9, 5. Then each other record gets its result against the first. When firstId
// has no record the list is left as it was.
void GMMauBinhScene::orderCompareRecords(std::vector<GMBinhCompareRecord>& records, double firstId, double bet) {
  auto first = std::find_if(records.begin(), records.end(), [firstId](const auto& r) { return r.userId == firstId; });
  if (first == records.end()) return;
  std::rotate(records.begin(), first, records.end());
  // Read after the rotation, so these are the first player's results against the opponents; the
  // loop looks up each other player in them.
  const std::string results = records.front().results;
  for (size_t i = 1; i < records.size(); ++i) {
    double value = 0;
    if (!results.empty()) {
      for (const std::string& item : GMJsonMessageData::split(results, "#")) {
        GMJsonMessageData fields(item);
        const double opponent = fields.readDouble();
        const double money = fields.readDouble();
        // Only the opponent's id is truncated before the comparison, so a fraction left by the
        // text form does not hide a match. Without a match the value stays 0.
        if (std::trunc(opponent) == records[i].userId) {
          value = std::trunc(money);
          break;
        }
      }
    }
    const double chi = bet != 0 ? value / bet : 0;
    // The sign is turned round because the money is seen from the first player. With a bet of 100,
    // a first player who won 300 from this one gives 3, stored here as -3.
    records[i].resultVsFirst = std::isfinite(chi) && std::fabs(chi) < 1e9 ? -static_cast<int>(chi) : 0;
  }
}

float GMMauBinhScene::compareDuration(int count) {
  const float k = count == 2 ? 0.924f : count == 3 ? 1.155f : count == 4 ? 1.386f : 1.5f;
  return static_cast<float>(count) * k;
}

// Seconds between the reveals of the players after the first. Four records give (5.544 - 2) / 3,
// about 1.18; three give about 0.73.
float GMMauBinhScene::compareStep(int count) {
  // With one record there is only the reveal at 0.
  return count > 1 ? (compareDuration(count) - 2) / static_cast<float>(count - 1) : 0;
}

// Adds up, for each player, the third and fifth fields of the items that follow the id. Counts may
// be negative, so 3 against one opponent and -3 against another cancel to 0.
std::vector<GMBinhSweep> GMMauBinhScene::parseSoSapHam(const std::string& body) {
  std::vector<GMBinhSweep> sweeps;
  if (body.empty()) return sweeps;
  for (const std::string& part : GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY)) {
    const std::vector<std::string> items = GMJsonMessageData::split(part, SEPERATOR_ARRAY);
    // A part without an item after the id has nothing to add up and makes no record.
    if (items.size() < 2) continue;
    GMBinhSweep sweep;
    sweep.userId = GMJsonMessageData(items[0]).readDouble();
    for (size_t i = 1; i < items.size(); ++i) {
      GMJsonMessageData item(items[i]);
      // The reads whose result is dropped move past fields not used here; without them the sums
      // would take the wrong ones.
      item.readDouble();
      item.readInt();
      sweep.sweeps += item.readInt();
      item.readInt();
      sweep.whole += item.readInt();
    }
    sweeps.push_back(sweep);
  }
  return sweeps;
}

// The first part names the owner and the second lists the players. With fewer than two parts valid
// stays false and onGMEventENDGAME stops there; an empty second part is still valid, just without
// records.
GMBinhEndRound GMMauBinhScene::parseEndGame(const std::string& body) {
  GMBinhEndRound end;
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY);
  if (parts.size() < 2) return end;
  end.valid = true;
  end.ownerId = GMJsonMessageData(parts[0]).readDouble();
  if (parts[1].empty()) return end;
  for (const std::string& item : GMJsonMessageData::split(parts[1], SEPERATOR_ARRAY)) {
    GMJsonMessageData fields(item);
    GMUserBinhEndGame record;
    record.userId = fields.readDouble();
    record.money = fields.readDouble();
    record.chiWon = fields.readInt();
    record.change = fields.readDouble();
    record.notEnoughMoney = fields.readBool();
    record.leaving = fields.readBool();
    // Must be read even though nothing here uses it, because the hand code and the cards come
    // after it.
    record.unused = fields.readInt();
    record.handCode = fields.readInt();
    record.foul = record.handCode == -1;
    record.cards = fields.readUTF();
    end.records.push_back(record);
  }
  return end;
}

const char* GMMauBinhScene::endBanner(bool allDraw) { return allDraw ? "binh_hoacalang.png" : "binh_ketqua.png"; }

// ---- life ------------------------------------------------------------------------------------

GMMauBinhScene* GMMauBinhScene::create() {
  auto* scene = new (std::nothrow) GMMauBinhScene();
  // The nothrow form gives null when memory runs out, so scene is tested before init is called on
  // it.
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

GMMauBinhScene::~GMMauBinhScene() = default;

// Sets plain state only. The seats and widgets are made in onEnter, so nothing here may rely on
// them.
bool GMMauBinhScene::init() {
  if (!GMBaseGameScene::init()) return false;
  ownerId_ = -1;
  leaveState_ = -1;
  touchAllowed_ = true;
  return true;
}

// Returns null when the button could not be made, which is why the uses of the three round buttons
// test them first.
GMButtonFrame* GMMauBinhScene::createButtonUI(int image, const std::string& text, std::function<void()> callback) {
  GMButtonFrame* button =
      makeTableButton(kKeyPhom, "phom_button_" + std::to_string(image) + ".png", text, std::move(callback));
  if (!button) return nullptr;
  addChild(button, 150);
  return button;
}

// Makes the seat for one place. The place indexes the tables of positions directly, without a
// clamp, so it must be one of the places those tables hold.
GMMauBinhUser* GMMauBinhScene::makeSeatAt(int place) {
  GMMauBinhUser* seat = GMMauBinhUser::create();
  if (!seat) return nullptr;
  addChild(seat, 10);
  seat->setRootNodeCardsPos(kCardPlaces[place]);
  seat->changeToPosition(kCardPlaces[place], kComparePlaces[place]);
  // Wiring comes before the card pool is made, and the seat is already a child of the scene by
  // then; keep the order when adding steps.
  wireSeat(seat);
  seat->createPoolCardWithTarget(15);
  return seat;
}

void GMMauBinhScene::onEnter() {
  setEnableReadyButton(false);  // rounds start without a ready step
  GMBaseGameScene::onEnter();
  touchAllowed_ = false;
  // A node's onEnter can run more than once, for example when its scene comes back to the front.
  // Without this flag the seats, buttons and touch listener would be made a second time.
  if (built_) return;
  built_ = true;
  GMCommon* c = common();
  GMImageManager* images = GMImageManager::getInstance();
  const engine::Vec2 centre{getVisibleSize().width / 2, getVisibleSize().height / 2};

  addTableBackground();
  showDialogWaiting();

  roster_.setHooks({
      .makeSeat = [this](int place) -> GMBaseUser* { return makeSeatAt(place); },
      .placeOf = [](int place) { return kSeatPlaces[place]; },
      .afterSeated =
          [this](GMBaseUser* seat) {
            // Only the local player's own seat goes on; the others need nothing further once
            // seated.
            if (seat != roster_.me()) return;
            common()->meData.tableId = tableId_;
            cbMySitDownSuccess();
          },
      .afterLeft = nullptr,
      .mayRefresh = [this] { return !isPlaying_; },
      .refresh = [this] { refreshDisplayUser(); },
  });
  // Four seats go with the place tables and with the clamps to 0..3 found throughout the scene; a
  // different number means changing them all.
  roster_.build(4);

  if ((descPanel_ = images->sprite(kKeyBinh, "binh_desc.png"))) {
    descPanel_->setAnchorPoint({0, 0});
    descPanel_->setPosition(0, 0);
    c->autoScaleNode(descPanel_);
    const float height = descPanel_->getContentSize().height;
    const float ys[3] = {0.8f, 0.5f, 0.2f};
    for (int n = 0; n < 3; ++n) {
      chiLines_[n] = engine::Label::createWithTTF(std::to_string(n + 1) + ". ------", kFontSystem2Italic, 26);
      if (!chiLines_[n]) continue;
      chiLines_[n]->setAnchorPoint({0, 0.5f});
      chiLines_[n]->setPosition(10, ys[n] * height);
      descPanel_->addChild(chiLines_[n]);
    }
    descPanel_->setVisible(false);
    addChild(descPanel_, 50);
  }

  btnSortDone_ = createButtonUI(1, c->getStringforKey("binh_button_sortdone"), [this] { cbBtnSortDone(); });
  btnReSort_ = createButtonUI(1, c->getStringforKey("binh_button_resort"), [this] { cbBtnReSort(); });
  btnBaoBinh_ = createButtonUI(2, c->getStringforKey("binh_button_baobinh"), [this] { cbBtnBaoBinh(); });
  if (btnSortDone_) btnSortDone_->setPosition({1190, 60});
  // Same spot as btnSortDone_: the two buttons take turns, and the code that shows one hides the
  // other.
  if (btnReSort_) btnReSort_->setPosition({1190, 60});
  if (btnBaoBinh_) btnBaoBinh_->setPosition({1190, 150});

  if ((willStart_ = engine::Label::createWithTTF(c->getStringforKey("binh_will_start"), kFontSystem2ItalicBold, 46))) {
    // The text is centred on x 630 once, then anchored at its left edge, so the dots added by
    // showTextWillStart grow to the right and the words stand still. A label 300 wide starts at
    // 480.
    willStart_->setPosition(630 - willStart_->getContentSize().width / 2, 400);
    willStart_->setAnchorPoint({0, 0.5f});
    willStart_->setTextColor(kColorMoneyWin);
    willStart_->enableOutline(kBlack, 2);
    willStart_->setVisible(false);
    addChild(willStart_, 100);
    c->autoScaleNode(willStart_);
  }

  if ((countdownPanel_ = images->sprite(kKeyRes, "bg_card_number.png"))) {
    countdownPanel_->setPosition(640, 500);
    countdownPanel_->setVisible(false);
    addChild(countdownPanel_, 100);
    // The number is a child of the panel, so hiding the panel hides it as well, while its actions
    // run on the label and are stopped there.
    if ((countdown_ = engine::Label::createWithTTF("0", kFontSystem2ItalicBold, 60))) {
      countdown_->setTextColor(kColorMoneyWin);
      countdown_->enableOutline(kBlack, 2);
      countdown_->setPosition(countdownPanel_->getContentSize().width / 2, countdownPanel_->getContentSize().height / 2);
      countdownPanel_->addChild(countdown_);
    }
    c->autoScaleNode(countdownPanel_);
  }

  if ((foulBadge_ = images->sprite(kKeyBinh, "binh_binhlung.png"))) {
    foulBadge_->setPosition(470, 460);
    foulBadge_->setVisible(false);
    addChild(foulBadge_, 200);
    c->autoScaleNode(foulBadge_);
  }
  settingFlags_ = {false};
  addGMEventUpdateDisPlayMoney();
  // Holds nothing but the banners, because showBanner and onReset empty it completely.
  effectLayer_ = engine::Node::create();
  addChild(effectLayer_, 99);

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  // A cancelled touch is settled like a lifted finger. If it were ignored, dragged_ would stay set
  // and onTouchBegan would refuse to pick up another card.
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void GMMauBinhScene::registerGMEvent() {
  // The base class registers its own events first; the table below adds the handlers of this game,
  // one for each command.
  GMBaseGameScene::registerGMEvent();
  addGMEvents<GMMauBinhScene>({
      {cmdEnterTableNew, &GMMauBinhScene::onGMEventEnterTableNew},
      {cmdDataTableGuest, &GMMauBinhScene::onGMEventDataTableGuest},
      {cmdUserLeaveTable, &GMMauBinhScene::onGMEventUserLeaveTable},
      {cmdUserSitDown, &GMMauBinhScene::onGMEventUserSitDown},
      {cmdUserReady, &GMMauBinhScene::onGMEventUserReady},
      {cmdStartGame, &GMMauBinhScene::onGMEventSTART_GAME},
      {cmdEndGame, &GMMauBinhScene::onGMEventENDGAME},
      {cmdReconnect, &GMMauBinhScene::onGMEventReconnect},
      {cmdForceOut, &GMMauBinhScene::onGMEventForceOut},
      {cmdChangeSetting, &GMMauBinhScene::onGMEventChangeSetting},
      {cmdChat, &GMMauBinhScene::onGMEventChat},
      {cmdSortDone, &GMMauBinhScene::onGMEventSORTDONE},
      {cmdCompareChi, &GMMauBinhScene::onGMEventCOMPARE_CHI},
      {cmdBaoBinh, &GMMauBinhScene::onGMEventBAOBINH},
      {cmdSoSapHam, &GMMauBinhScene::onGMEventSOSAPHAM},
  });
}

// ---- seats -----------------------------------------------------------------------------------

GMMauBinhUser* GMMauBinhScene::findUserbyID(double id) const { return table().find(id); }

// The place is the seat's current index on screen, which swap2UserPhom changes, so a seat found
// this way may be another one after refreshDisplayUser.
GMMauBinhUser* GMMauBinhScene::findUserbyIndexArr(int place) const { return table().atPlace(place); }

int GMMauBinhScene::getNumberUser() const { return roster_.count(); }

// The local player can have a seat and still be waiting for the next round, so a seat alone is not
// enough; steps that touch the own hand ask this first.
bool GMMauBinhScene::isMePlaying() const { return me() && me()->getGMUserData().inGame; }

std::vector<GMMauBinhUser*> GMMauBinhScene::smartSortUser() const { return table().displaySeats(); }

// Exchanges the screen places of two seats. Visibility goes along with the place, so the places
// that changeMAxUSer hid for a table of two stay hidden whichever seat ends up there.
void GMMauBinhScene::swap2UserPhom(GMMauBinhUser* a, GMMauBinhUser* b) {
  if (!a || !b || a == b) return;
  a->setChangeIndex(true);
  // The values of a are kept first, since the next lines overwrite them with those of b.
  const engine::Vec2 placeA = a->getPosition();
  const int indexA = a->getIndex();
  const bool visibleA = a->isVisible();
  a->setPosition(b->getPosition());
  a->setIndex(b->getIndex());
  a->setVisible(b->isVisible());
  b->setPosition(placeA);
  b->setIndex(indexA);
  b->setVisible(visibleA);
}

void GMMauBinhScene::refreshDisplayUser() {
  const std::vector<GMMauBinhUser*> order = smartSortUser();
  // The seat now standing at the wanted place is looked up anew in each step, because earlier
  // swaps may have moved it. A seat already in its place is left alone by swap2UserPhom.
  for (size_t i = 0; i < order.size(); ++i) swap2UserPhom(order[i], findUserbyIndexArr(gmDisplayPlace(order.size(), i)));
  for (GMMauBinhUser* seat : seats()) {
    // Only seats marked by a swap get new places for their cards, and the mark is cleared so the
    // next refresh starts clean.
    if (!seat->getChangeIndex()) continue;
    seat->setChangeIndex(false);
    const int place = std::clamp(seat->getIndex(), 0, 3);
    seat->setRootNodeCardsPos(kCardPlaces[place]);
    seat->changeToPosition(kCardPlaces[place], kComparePlaces[place]);
  }
}

// A table holds two or four players and other numbers are ignored. With two, places 1 and 3 are
// hidden, which leaves the facing places 0 and 2.
void GMMauBinhScene::changeMAxUSer(int n) {
  if (n != 4 && n != 2) return;
  settingFlags_[0] = n == 2;
  for (GMMauBinhUser* seat : seats())
    seat->setVisible(n == 4 || (seat->getIndex() != 1 && seat->getIndex() != 3));
}

void GMMauBinhScene::resetAllUser() { roster_.clear(); }

void GMMauBinhScene::addUser(const std::vector<GMUserData>& users) { roster_.seatAll(users); }

// The second argument is false only while hands are being arranged, that is, when a round is on
// and its comparison has not begun.
void GMMauBinhScene::switchOwnerTable(double id) { changeOwner(id, !isPlaying_ || comparing_); }

void GMMauBinhScene::showTextWillStart(bool show) {
  // Without a seat of one's own neither showing nor hiding does anything.
  if (!me() || !willStart_) return;
  if (!show) {
    willStart_->stopAllActions();
    willStart_->setVisible(false);
    return;
  }
  // Being visible also means that the loop is running; a second call must not start another one
  // beside it.
  if (willStart_->isVisible()) return;
  willStart_->setVisible(true);
  const std::string text = common()->getStringforKey("binh_will_start");
  // The steps keep a plain pointer to the label. They run as the label's own actions, so they do
  // not outlive it.
  engine::Label* label = willStart_;
  std::vector<engine::FiniteTimeAction*> steps;
  // Four texts of half a second each, so the dots start over every two seconds.
  for (const char* dots : {"", ".", "..", "..."}) {
    steps.push_back(engine::CallFunc::create([label, text, dots] { label->setString(text + dots); }));
    steps.push_back(engine::DelayTime::create(0.5f));
  }
  engine::Action* loop = engine::RepeatForever::create(engine::Sequence::createWithVector(steps));
  loop->setTag(kTagWillStart);
  willStart_->runAction(loop);
}

void GMMauBinhScene::resetDescriptionChi() {
  for (int n = 0; n < 3; ++n)
    if (chiLines_[n]) chiLines_[n]->setString(std::to_string(n + 1) + ". ------");
}

void GMMauBinhScene::onGameSetting() {
  GMDialogSettingBinh* dialog = GMDialogSettingBinh::create(this, ownerId_ == myId(), settingFlags_[0]);
  if (!dialog) return;
  addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setCallBackOnConfirmSetting([this](bool changed, bool solo) { confirmSettingBinh(changed, solo); });
  dialog->show();
}

void GMMauBinhScene::confirmSettingBinh(bool changed, bool solo) {
  // Only the request is sent. The seats and flags change when onGMEventChangeSetting gets the
  // answer, so a refused change leaves the table as it was. Solo asks for 2 players, otherwise 4.
  if (changed) GMSendData::getInstance()->changeSettingBINH(tableId_, solo ? 2 : 4, settingBet_);
}

void GMMauBinhScene::setMoneyBlock() {
  // Uses the current bet_, so it has to be called after bet_ was read from a message.
  common()->meData.moneyBlock = bet_ * GMSelectGame::GetkLockCurrentZone();
}

void GMMauBinhScene::leaveToLobby() { backToLobby(""); }

// ---- table events ----------------------------------------------------------------------------

void GMMauBinhScene::onGMEventEnterTableNew(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    showDialogServer(body, [this] {
      GMSendData::getInstance()->leaveTable(tableId_);
      leaveToLobby();
    });
    return;
  }
  // Entering a table starts outside any round; afterwards the old seats are emptied before the
  // player is seated as owner of the new table.
  isPlaying_ = false;
  const GMEnterTable table = readEnterTable(body);
  keepOpenedTable(table);
  common()->meData.tableId = tableId_;
  setMoneyBlock();
  disPlayTable(tableNumber_, bet_, table.mainCurrency);
  // Without seats there is nobody to place, but the table id and bet taken over above are already
  // kept.
  if (roster_.all().empty()) return;
  resetAllUser();
  seatMeAsOwner(table.money);
  forceCloseAllDialog();
}

void GMMauBinhScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY);
  if (!message.getSuccess()) {
    // Decided now and not when the dialog closes: the player leaves for the lobby only if nobody
    // was seated at the moment the refusal came.
    const bool noTable = seated().empty();
    showDialogServer(parts.empty() ? body : parts[0], [this, noTable] {
      if (!noTable) return;
      GMSendData::getInstance()->leaveTable(tableId_);
      leaveToLobby();
    });
    return;
  }
  // Only two parts are read below, but a state with fewer than three is treated as incomplete and
  // changes nothing.
  if (parts.size() < 3) return;
  GMJsonMessageData head(parts[0]);
  tableId_ = head.readDouble();
  bet_ = head.readDouble();
  isPlaying_ = head.readBool();
  maxUsers_ = head.readInt();
  tableText_ = head.readUTF();
  tableNumber_ = head.readInt();
  // The currency flag is in the message only when two currencies are enabled. Reading it otherwise
  // would shift the fields after it.
  const bool mainCurrency = kEnable2Money ? head.readBool() : true;
  head.readInt();
  const double timeLeft = head.readDouble();
  disPlayTable(tableNumber_, bet_, mainCurrency);
  changeMAxUSer(maxUsers_);
  // The time comes in milliseconds and five seconds are taken off: 30000 gives a countdown from
  // 25. A result below 1 leaves the countdown hidden.
  if (isPlaying_) showTextTimeEnd(true, static_cast<int>(timeLeft / 1000 - 5), 1.5f);

  std::vector<GMUserData> users;
  std::vector<GMBinhRoundData> rounds;
  if (!parts[1].empty()) {
    for (const std::string& item : GMJsonMessageData::split(parts[1], SEPERATOR_ARRAY)) {
      GMJsonMessageData fields(item);
      GMUserData user = readListedSeatRecord(fields);
      GMBinhRoundData round;
      // The first player listed is the owner.
      if (users.empty()) {
        user.isOwner = true;
        ownerId_ = user.userId;
      }
      // A waiting player's record has no round fields, so they are read only for the others.
      if (!user.isWaiting) {
        round.sortDone = fields.readBool();
        round.handCode = fields.readInt();
        round.foul = round.handCode == -1;
        round.cards = fields.readUTF();
      }
      // The own id is never marked as in the game here; a running hand of one's own comes back
      // through onGMEventReconnect.
      user.inGame = isPlaying_ && user.userId != myId() && !user.isWaiting;
      user.isReady = false;
      users.push_back(user);
      // A waiting player still gets an empty round, so that users and rounds keep the same indices
      // for seatFromState.
      rounds.push_back(round);
    }
  }
  seatFromState(users, rounds);
  if (isPlaying_) showRoundHands(false);
  showSitDownLooks();
  if (!isPlaying_ && getNumberUser() >= 2) showTextWillStart(true);
  forceCloseAllDialog();
}

void GMMauBinhScene::seatFromState(const std::vector<GMUserData>& users, const std::vector<GMBinhRoundData>& rounds) {
  addUser(users);
  // Round i goes to seat i, which relies on addUser having filled the seats in the order of the
  // list. The second bound covers a list longer than the table.
  for (size_t i = 0; i < rounds.size() && i < seats().size(); ++i) seats()[i]->round() = rounds[i];
  if (me()) setMoneyBlock();
}

// Shows the hands of the players in the round, for someone who starts watching or, with rejoining,
// for a player who comes back.
void GMMauBinhScene::showRoundHands(bool rejoining) {
  for (GMMauBinhUser* seat : seats()) {
    if (!seat->getGMUserData().inGame) continue;
    const engine::Vec2 place = kCardPlaces[std::clamp(seat->getIndex(), 0, 3)];
    // The own hand is only prepared here; onGMEventReconnect lays it out afterwards, as its look
    // depends on whether it was already handed in.
    if (rejoining && seat == me()) {
      seat->refreshStatus();
      seat->getGMUserData().isWaiting = false;
      continue;
    }
    seat->GuestReconnect(cardIds(seat->round().cards), place);
    // Coming back, a hand already shown face up needs no sign.
    if (!rejoining || seat->round().cards.empty()) seat->showTextSorting(place, true, seat->round().sortDone, 0.1f);
    if (rejoining) {
      seat->refreshStatus();
      seat->getGMUserData().isWaiting = false;
    }
  }
}

// Only for someone without a seat, who is offered the empty ones. The negated test also counts an
// id that is not a number as empty.
void GMMauBinhScene::showSitDownLooks() {
  if (me()) return;
  for (GMMauBinhUser* seat : seats())
    if (!(seat->getGMUserData().userId > 0)) seat->setDisplaySisdown();
}

void GMMauBinhScene::onGMEventUserSitDown(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData fields(message.readDataReceiver());
  const GMSeatRoster::Sat sat = roster_.sitDown(readSeatRecord(fields), isPlaying_);
  // Neither a returning player nor an ignored message changes how many can play, so the start text
  // needs no new look.
  if (sat == GMSeatRoster::Sat::Returned || sat == GMSeatRoster::Sat::Ignored) return;
  if (!isPlaying_ && getNumberUser() >= 2) showTextWillStart(true);
}

void GMMauBinhScene::onGMEventUserLeaveTable(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  if (onLeaveNotice(readLeaveNotice(message.readDataReceiver()), false) == Gone::Nobody) return;
  afterUserGone();
}

void GMMauBinhScene::onGMEventForceOut(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const GMForcedOut out = readForcedOut(message.readDataReceiver());
  if (onForcedOut(out) == Gone::Nobody) return;
  showGMToast(out.text);
  afterUserGone();
}

// Below two players the start countdown and the hand description go.
void GMMauBinhScene::afterUserGone() {
  // During a round the texts stay as they are; onReset sorts them out when the round ends.
  if (isPlaying_ || getNumberUser() >= 2) return;
  showTextWillStart(false);
  resetDescriptionChi();
}

void GMMauBinhScene::onGMEventUserReady(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  const double userId = fields.readDouble();
  const bool ready = fields.readBool();
  if (GMMauBinhUser* seat = userId > 0 ? findUserbyID(userId) : nullptr) {
    // The flag is stored before the refresh, which draws the seat from its data.
    seat->getGMUserData().isReady = ready;
    seat->refreshStatus();
  }
}

void GMMauBinhScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  showChatOverSeat(message.readDataReceiver(), seats());
}

void GMMauBinhScene::onGMEventChangeSetting(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData fields(message.readDataReceiver());
  // The new bet goes to settingBet_ and not to bet_, which the chi computations divide by.
  // confirmSettingBinh sends it back unchanged with the next request.
  settingBet_ = fields.readDouble();
  maxUsers_ = fields.readInt();
  changeMAxUSer(maxUsers_);
  const bool solo = maxUsers_ == 2;
  settingFlags_[0] = solo;
  GMCommon* c = common();
  const bool meOwner = me() && me()->getGMUserData().isOwner;
  showGMToast(c->getStringforKey(meOwner ? "setting_phom_me" : "setting_phom_owner") + " " +
              c->getStringforKey("setting_phom_changed") + " : " +
              c->getStringforKey(solo ? "setting_phom_solo" : "setting_phom_full_user") + ".");
}

// ---- dealing and arranging -------------------------------------------------------------------

std::string GMMauBinhScene::myCardIds() const { return me() ? me()->cardsText() : ""; }

void GMMauBinhScene::hideRoundButtons() {
  for (GMButtonFrame* button : {btnSortDone_, btnReSort_, btnBaoBinh_})
    if (button) button->setVisible(false);
}

// Locks the two sorting buttons while cards are moving or an answer is awaited. btnBaoBinh_ is not
// covered; it is hidden instead.
void GMMauBinhScene::setButtonsTouch(bool enabled) {
  for (GMButtonFrame* button : {btnSortDone_, btnReSort_})
    if (button) button->setTouchEnabled(enabled);
}

// Breaks off a drag when the round takes over the hand: the card goes straight back to its own
// place and depth, and the highlighted card loses its mark. Any action on the card is stopped
// first so it cannot move the card afterwards.
void GMMauBinhScene::forgetDrag() {
  if (dragged_) {
    dragged_->stopAllActions();
    dragged_->setLocalZOrder(savedZ_);
    dragged_->setPosition(dragged_->getGMDefautlPos());
  }
  dragged_ = nullptr;
  if (target_) target_->setEated(false);
  target_ = nullptr;
}

void GMMauBinhScene::onGMEventSTART_GAME(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  // A round can start while the last one is still shown or counted as running. It is closed first,
  // because the delayed reset from onGMEventENDGAME would otherwise hit the new round.
  if (comparing_ || isPlaying_) onReset();
  refreshDisplayUser();
  isPlaying_ = true;
  audio()->binh_start();
  GMJsonMessageData fields(message.readDataReceiver());
  myCardsText_ = fields.readUTF();
  const double millis = fields.readDouble();
  // Skips a field not used here so that the next read gives the players.
  fields.readDouble();
  const std::string players = fields.readUTF();
  const double seconds = millis / 1000 - 5;
  showTextWillStart(false);
  // The time in milliseconds less five seconds: 65000 gives 60. The clamp keeps the cast within an
  // int, a value that is not finite counts as 0, and a result below 1 shows no countdown.
  showTextTimeEnd(true, std::isfinite(seconds) ? static_cast<int>(std::clamp(seconds, -1.0, 3600.0)) : 0, 1.5f);

  const std::vector<std::string> ids = GMCardList::pieces(players);
  if (ids.size() < 2) return;
  // The seats' inGame flags tested below have to belong to this round, so the deal is applied
  // before any card is shown.
  roster_.dealTo(ids);
  refreshDisplayUser();

  for (GMMauBinhUser* seat : seated()) {
    if (seat == me() || !seat->getGMUserData().inGame) continue;
    const engine::Vec2 place = kCardPlaces[std::clamp(seat->getIndex(), 0, 3)];
    seat->runEffectdistributeCardsForGuest(place);
    seat->showTextSorting(place, true, false, 2.5f);
  }
  // Someone watching, or waiting for the next round, has seen the others being dealt and gets no
  // hand or buttons.
  if (!isMePlaying()) return;
  me()->runEffectdistributeCardsForMe(cardIds(myCardsText_), kMyCardArea);
  // The hand is judged and opened for dragging only after 1.5 seconds, when the deal has had time
  // to run. The step belongs to the scene, so a reset in the meantime cancels it.
  runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::CallFunc::create([this] {
    computeStrongCardList(true, false);
    if (foulBadge_) foulBadge_->setVisible(foul_);
    // The seat's own touch handling goes off before the scene's dragging goes on, so that the two
    // do not both answer a finger.
    if (me()) me()->setTouchEnabled(false);
    if (descPanel_) descPanel_->setVisible(true);
    if (btnBaoBinh_) btnBaoBinh_->setVisible(true);
    if (btnSortDone_) btnSortDone_->setVisible(true);
    touchAllowed_ = true;
  })));
}

// Starts the countdown that hands in the cards when it ends, or hides it. Hiding also stops the
// label's actions, which cancels the automatic hand-in.
void GMMauBinhScene::showTextTimeEnd(bool show, int seconds, float delay) {
  if (!countdownPanel_ || !countdown_) return;
  if (seconds < 1 || !show) {
    countdown_->stopAllActions();
    countdownPanel_->setVisible(false);
    return;
  }
  // A countdown already on screen goes on. One still in its delay is not visible yet and is
  // replaced by the new one.
  if (countdownPanel_->isVisible()) return;
  countdown_->stopAllActions();
  countdown_->setString(std::to_string(seconds));
  countdown_->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create([this] { countdownPanel_->setVisible(true); }),
      GMActionText::create(static_cast<float>(seconds), 1.0f, true), engine::CallFunc::create([this] {
        // A card in the air goes back first, so the hand is complete and in place when
        // cbBtnSortDone reads it.
        forgetDrag();
        countdownPanel_->setVisible(false);
        cbBtnSortDone();
        // Has to come after cbBtnSortDone, which shows this button; once the time is up the hand
        // can no longer be taken back.
        if (btnReSort_) btnReSort_->setVisible(false);
      })));
}

bool GMMauBinhScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  GMBaseGameScene::onTouchBegan(touch, event);
  // A second finger cannot pick up another card while one is held. True is returned in every case
  // so that the touch goes on being reported.
  if (!touchAllowed_ || !me() || dragged_) return true;
  const engine::Vec2 at = touch->getLocation();
  for (GMCard* card : me()->getAllCards()) {
    if (!card->getBoundingBox().containsPoint(at)) continue;
    dragged_ = card;
    dragFrom_ = card->getPosition();
    // The start of the card and of the finger are kept apart, so the card does not jump to the
    // finger: a card at x 300, touched at 310 and dragged to 350, goes to 340.
    touchFrom_ = at;
    // Saved before the card is lifted above the others; each way of ending a drag by touch or
    // through forgetDrag puts it back.
    savedZ_ = card->getLocalZOrder();
    card->setLocalZOrder(200);
    break;
  }
  return true;
}

void GMMauBinhScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!touchAllowed_ || !me() || !dragged_) return;
  // Where the finger is now against where it went down: the card follows it whoever reports the move.
  dragged_->setPosition(dragFrom_ + (touch->getLocation() - touchFrom_));
  // The position of the card itself, not of the finger, decides which card it would be exchanged
  // with.
  const engine::Vec2 at = dragged_->getGMWorldPos();
  // The highlighted card is kept as long as the dragged one is over it, so the mark does not
  // flicker where cards overlap.
  if (target_ && target_->getBoundingBox().containsPoint(at)) return;
  if (target_) target_->setEated(false);
  target_ = nullptr;
  const std::vector<GMCard*> cards = me()->getAllCards();
  std::vector<GMLayoutRect> boxes;
  // The boxes are in the same order as cards, so the index found can be used on cards directly.
  // The dragged card's own index goes along, as its box lies under the point too.
  int draggedIndex = -1;
  for (size_t i = 0; i < cards.size(); ++i) {
    const engine::Rect box = cards[i]->getBoundingBox();
    boxes.push_back({box.origin.x, box.origin.y, box.size.width, box.size.height});
    if (cards[i] == dragged_) draggedIndex = static_cast<int>(i);
  }
  const int found = GMLogicMauBinh::Me_GetGMCardContainsCard(boxes, draggedIndex, {at.x, at.y});
  // No card under the point leaves target_ null, and letting go then sends the card back.
  if (found < 0 || found >= static_cast<int>(cards.size())) return;
  target_ = cards[found];
  target_->setEated(true);
}

void GMMauBinhScene::onTouchEnded(engine::Touch*, engine::Event*) {
  if (!touchAllowed_ || !me()) return;
  // Over a marked card the two change places; a card let go anywhere else glides back to its own
  // place.
  if (dragged_ && target_ && target_->getEated()) {
    dragged_->setLocalZOrder(savedZ_);
    target_->setEated(false);
    me()->Me_Swap2GMCard(target_, dragged_);
    dragged_ = nullptr;
    target_ = nullptr;
    // The exchange changed the chis, so texts and foul mark are worked out again. The cards are
    // not laid out anew, which would undo the player's own order.
    computeStrongCardList(true, false);
    if (foulBadge_) foulBadge_->setVisible(foul_);
    audio()->buttonClick();
  } else if (dragged_) {
    dragged_->stopAllActions();
    dragged_->runAction(engine::MoveTo::create(0.1f, dragged_->getGMDefautlPos()));
    dragged_->setLocalZOrder(savedZ_);
    dragged_ = nullptr;
    audio()->buttonClick();
  }
  if (target_) target_->setEated(false);
  target_ = nullptr;
}

// Judges the three chis of the own hand, writes their texts and stores whether the hand is foul.
// With relayout the cards are also put into the order the ranking gives. Without a seat or cards
// it returns early and foul_ keeps its old value.
void GMMauBinhScene::computeStrongCardList(bool promote, bool relayout) {
  if (!me() || me()->getAllCards().empty()) return;
  const std::vector<int> ids1 = idsOf(me()->GetChi1Cards());
  const std::vector<int> ids2 = idsOf(me()->GetChi2Cards());
  const std::vector<int> ids3 = idsOf(me()->GetChi3Cards());
  GMBinhArrangement arrangement = GMLogicMauBinh::getInstance()->computeStrongCardList(ids1, ids2, ids3, promote);
  showDescriptionChi(arrangement.chi1, arrangement.chi2, arrangement.chi3);
  if (relayout) {
    // The typed order of each chi, mapped back to the sprites by id; a card the ranking left out
    // keeps its place at the end of its chi.
    auto inOrder = [](const GMChiData& chi, const std::vector<GMCard*>& current) {
      std::vector<GMCard*> ordered;
      // With ids 5, 5, 9 and the cards 9, 5, 7 the result is 5, 9, 7: a repeated id does not bring
      // in the same sprite twice, and 7 follows at the end. So no card is lost from its chi.
      for (int id : chi.ids()) {
        auto it = std::find_if(current.begin(), current.end(), [id](GMCard* c) { return c->getIndex() == id; });
        if (it != current.end() && std::find(ordered.begin(), ordered.end(), *it) == ordered.end()) ordered.push_back(*it);
      }
      for (GMCard* card : current)
        if (std::find(ordered.begin(), ordered.end(), card) == ordered.end()) ordered.push_back(card);
      return ordered;
    };
    me()->updateChiCard(inOrder(arrangement.chi1, me()->GetChi1Cards()), inOrder(arrangement.chi2, me()->GetChi2Cards()),
                       inOrder(arrangement.chi3, me()->GetChi3Cards()));
  }
  // Callers read foul_ right after this call to show or hide the badge, so call first and then
  // read.
  foul_ = arrangement.foul;
}

void GMMauBinhScene::showDescriptionChi(GMChiData& chi1, GMChiData& chi2, GMChiData& chi3) {
  if (!me()) return;
  GMCommon* c = common();
  // The middle chi gets its text key from the rules, which are given its number; the other two use
  // the key of their own data.
  const std::string line2 = GMLogicMauBinh::getInstance()->getDescKeySpecialCaseChi(chi2, 2);
  const std::string texts[3] = {c->getStringforKey(chi1.getDescKey()), c->getStringforKey(line2),
                                c->getStringforKey(chi3.getDescKey())};
  for (int n = 0; n < 3; ++n)
    if (chiLines_[n]) chiLines_[n]->setString(std::to_string(n + 1) + ". " + texts[n]);
}

// Hands in the arrangement, either on the button or when the countdown ends.
void GMMauBinhScene::cbBtnSortDone() {
  if (btnSortDone_) btnSortDone_->setVisible(false);
  if (btnReSort_) {
    btnReSort_->setVisible(true);
    if (btnSortDone_) btnReSort_->setPosition(btnSortDone_->getPosition());
  }
  // Stays locked until onGMEventSORTDONE brings the cards back and opens the buttons again, so the
  // player cannot press on while the answer is under way.
  setButtonsTouch(false);
  if (btnBaoBinh_) btnBaoBinh_->setVisible(false);
  if (!isMePlaying()) return;
  // Laid out before myCardIds is read below, so the server gets the cards in the order the ranking
  // chose.
  computeStrongCardList(true, true);
  touchAllowed_ = false;
  GMSendData::getInstance()->binhSortDone(tableId_, true, myCardIds());
}

// Takes the hand back for more arranging, the reverse of cbBtnSortDone.
void GMMauBinhScene::cbBtnReSort() {
  if (btnSortDone_) btnSortDone_->setVisible(true);
  if (btnReSort_) btnReSort_->setVisible(false);
  // Does not come back once the server refused a declaration in this round; clearRound lifts that.
  if (btnBaoBinh_) btnBaoBinh_->setVisible(!declareRefused_);
  setButtonsTouch(false);
  if (!me()) return;
  // The buttons stay locked for the half second in which the cards return to the wide layout, and
  // the foul badge appears only then.
  me()->runGMActionEffectCard(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
    if (foulBadge_ && foul_) foulBadge_->setVisible(true);
    setButtonsTouch(true);
  })));
  me()->sortAllCards(kMyCardArea, true);
  me()->setTouchEnabled(false);
  touchAllowed_ = true;
  // False with an empty card text withdraws the hand sent before.
  GMSendData::getInstance()->binhSortDone(tableId_, false, "");
  audio()->binh_sortdone();
}

void GMMauBinhScene::cbBtnBaoBinh() {
  if (!me()) return;
  // Hidden at once, so one press sends one request.
  if (btnBaoBinh_) btnBaoBinh_->setVisible(false);
  GMSendData::getInstance()->binhBaoBinh(tableId_, myCardIds());
  audio()->buttonClick();
}

void GMMauBinhScene::onGMEventSORTDONE(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const std::string body = message.readDataReceiver();
  // The number of fields tells two messages apart: two are a player's id and whether he is done,
  // more carry the own cards as accepted.
  const size_t count = GMJsonMessageData::split(body, SEPERATOR_ELEMENT).size();
  GMJsonMessageData fields(body);
  const double userId = fields.readDouble();
  if (count == 2) {
    const bool done = fields.readBool();
    if (GMMauBinhUser* seat = userId > 0 ? findUserbyID(userId) : nullptr)
      seat->showTextSorting(kCardPlaces[std::clamp(seat->getIndex(), 0, 3)], true, done, 0.1f);
    return;
  }
  if (count < 2) return;
  fields.readInt();
  const std::string cards = fields.readUTF();
  // Without cards or a seat there is nothing to lay down, and the text kept from before stays.
  if (cards.empty() || !me()) return;
  // From here on the server's text is the own hand; the comparison and the end of the round set
  // the card values from it.
  myCardsText_ = cards;
  if (foulBadge_) foulBadge_->setVisible(false);
  me()->sortAllCards(kCardPlaces[0], false);
  me()->setTouchEnabled(true);
  me()->runGMActionEffectCard(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                      engine::CallFunc::create([this] { setButtonsTouch(true); })));
  audio()->binh_sortdone();
}

void GMMauBinhScene::onGMEventBAOBINH(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    // Remembered so that cbBtnReSort does not offer the button again in this round.
    declareRefused_ = true;
    return;
  }
  engine::log("GMMauBinhScene::onGMEventBAOBINH");
  GMJsonMessageData fields(message.readDataReceiver());
  const double userId = fields.readDouble();
  const int type = fields.readInt();
  GMMauBinhUser* seat = userId > 0 ? findUserbyID(userId) : nullptr;
  if (!seat) return;
  seat->showSpecialCase(kCardPlaces[std::clamp(seat->getIndex(), 0, 3)], type);
  // The sign above is shown for any player; what follows ends the arranging and concerns only the
  // own hand.
  if (seat != me()) return;
  dragged_ = nullptr;
  if (target_) target_->setEated(false);
  target_ = nullptr;
  if (isMePlaying()) {
    me()->stopAllGMAction();
    // A visible sort-done button means the hand is still spread out for arranging, so it has to be
    // ordered and laid down first.
    if (btnSortDone_ && btnSortDone_->isVisible()) {
      computeStrongCardList(true, true);
      me()->sortAllCards(kCardPlaces[0], false);
    }
    // Kept because onGMEventCOMPARE_CHI sets the card values from this text; with the old one the
    // hand would fall back to its earlier order.
    myCardsText_ = myCardIds();
  }
  showTextWillStart(false);
  if (foulBadge_) foulBadge_->setVisible(false);
  hideRoundButtons();
  me()->setTouchEnabled(true);
  touchAllowed_ = false;
  audio()->binh_binh();
}

// Rebuilds a running round for a returning player: the table head, then the seats with their
// rounds, then the own hand.
void GMMauBinhScene::onGMEventReconnect(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  const std::vector<std::string> parts = GMJsonMessageData::split(body, SEPERATOR_DIFF_ARRAY);
  if (!message.getSuccess()) {
    showDialogServer(parts.empty() ? body : parts[0], nullptr);
    return;
  }
  if (parts.size() < 2) return;
  GMJsonMessageData head(parts[0]);
  // The fields come in another order than in onGMEventDataTableGuest, with the currency flag first
  // and the bet before the table id, so the two readers cannot share code as they stand.
  const bool mainCurrency = kEnable2Money ? head.readBool() : true;
  bet_ = head.readDouble();
  tableId_ = head.readDouble();
  isPlaying_ = true;
  tableNumber_ = head.readInt();
  head.readInt();
  const double timeLeft = head.readDouble();
  myCardsText_ = head.readUTF();
  maxUsers_ = head.readInt();
  disPlayTable(tableNumber_, bet_, mainCurrency);
  changeMAxUSer(maxUsers_);

  std::vector<GMUserData> users;
  std::vector<GMBinhRoundData> rounds;
  bool mySortDone = false;
  if (!parts[1].empty()) {
    for (const std::string& item : GMJsonMessageData::split(parts[1], SEPERATOR_ARRAY)) {
      GMJsonMessageData fields(item);
      GMUserData user;
      GMBinhRoundData round;
      user.userId = fields.readDouble();
      user.userName = fields.readUTF();
      user.money = fields.readDouble();
      user.inGame = fields.readBool();
      if (users.empty()) {
        ownerId_ = user.userId;
        user.isOwner = true;
        user.isReady = true;
      }
      user.isWaiting = !user.inGame;
      // Only players in the round have these fields; reading them for a waiting player would run
      // past the record.
      if (user.inGame) {
        round.sortDone = fields.readBool();
        const bool declared = fields.readBool();
        round.handCode = fields.readInt();
        round.foul = round.handCode == -1;
        round.cards = fields.readUTF();
        user.isReady = false;
        // The owner's flag is dropped during the round, but ownerId_ still knows him and onReset
        // gives the flag back.
        user.isOwner = false;
        if (user.userId == myId()) {
          // A declaration already made keeps btnBaoBinh_ away, just as a refused one does.
          declareRefused_ = declared;
          foul_ = round.foul;
          mySortDone = round.sortDone;
        }
      }
      users.push_back(user);
      rounds.push_back(round);
    }
  }
  seatFromState(users, rounds);
  showRoundHands(true);
  if (me()) {
    // Three cases: cards already open in the record are shown like those of any other player; a
    // hand handed in lies at the seat; one not handed in is spread out for arranging again.
    if (!me()->round().cards.empty()) {
      me()->GuestReconnect(cardIds(me()->round().cards), kCardPlaces[0]);
      touchAllowed_ = false;
    } else {
      const bool done = mySortDone;
      if (!done) {
        me()->MeReconnect(cardIds(myCardsText_), kMyCardArea);
        if (!myCardsText_.empty() && btnBaoBinh_) btnBaoBinh_->setVisible(!declareRefused_);
      } else {
        me()->GuestReconnect(cardIds(myCardsText_), kCardPlaces[0]);
      }
      const double seconds = timeLeft / 1000 - 5;
      showTextTimeEnd(true, std::isfinite(seconds) ? static_cast<int>(std::clamp(seconds, -1.0, 3600.0)) : 0, 0.1f);
      // Comes after the cards were made, since without cards it returns early. It also works out
      // foul_ anew for the badge below.
      computeStrongCardList(true, true);
      if (!myCardsText_.empty()) {
        me()->Me_QuickUpdatePosCards(done ? kCardPlaces[0] : kMyCardArea, done);
        if (foulBadge_) foulBadge_->setVisible(foul_ && !done);
        me()->setTouchEnabled(done);
        if (descPanel_) descPanel_->setVisible(true);
        if (btnSortDone_) btnSortDone_->setVisible(!done);
        if (btnReSort_) btnReSort_->setVisible(done);
        // Dragging is on exactly when the hand was not handed in, the opposite of the seat's own
        // touch set above.
        touchAllowed_ = !done;
      }
    }
  }
  showSitDownLooks();
  forceCloseAllDialog();
}

// ---- comparison and end of round -------------------------------------------------------------

void GMMauBinhScene::showChiType(GMMauBinhUser* seat, int type, float duration) {
  // The type of the chi and the chi won stand on opposite sides of the compared cards, 95 away
  // each, so both can be read at once.
  if (seat) seat->showChiType(kComparePlaces[std::clamp(seat->getIndex(), 0, 3)] + engine::Vec2(0, -95), type, duration);
}
void GMMauBinhScene::showChiWin(GMMauBinhUser* seat, int n) {
  if (seat) seat->showChiWin(kComparePlaces[std::clamp(seat->getIndex(), 0, 3)] + engine::Vec2(0, 95), n);
}
void GMMauBinhScene::showChiWin3(GMMauBinhUser* seat, int n) { showChiWin(seat, n); }
void GMMauBinhScene::showChiWin2(GMMauBinhUser* seat, int n) {
  if (seat) seat->showChiWin2(kCardPlaces[std::clamp(seat->getIndex(), 0, 3)] + engine::Vec2(0, 75), n);
}

// Takes an id and not a seat because it runs after a delay, and the player may have gone by then.
// A count of 0 shows nothing.
void GMMauBinhScene::showSapHam(double userId, int n) {
  GMMauBinhUser* seat = userId > 0 ? findUserbyID(userId) : nullptr;
  if (!seat || n == 0) return;
  showChiWin2(seat, n);
  seat->showSapHam(kCardPlaces[std::clamp(seat->getIndex(), 0, 3)], n);
}

// Picks the player the others are compared with: the local one if in the round and not foul, else
// the next such seat after him. With seats A, B, me, D and my hand foul the order is D, A, B. Null
// when no hand qualifies.
GMMauBinhUser* GMMauBinhScene::Get_FirstUserCompareChi() const {
  auto eligible = [](GMMauBinhUser* s) { return s->getGMUserData().inGame && !s->round().foul; };
  if (me() && eligible(me())) return me();
  std::vector<GMMauBinhUser*> order = seated();
  if (auto it = std::find(order.begin(), order.end(), me()); me() && it != order.end()) std::rotate(order.begin(), it, order.end());
  for (GMMauBinhUser* seat : order)
    if (eligible(seat)) return seat;
  return nullptr;
}

void GMMauBinhScene::changeCompareChiUser(std::vector<GMBinhCompareRecord>& records) {
  // The foul marks go to the seats first, since Get_FirstUserCompareChi reads them from there.
  for (const GMBinhCompareRecord& record : records) {
    if (GMMauBinhUser* seat = record.userId > 0 ? findUserbyID(record.userId) : nullptr) {
      seat->round().foul = record.foul;
      seat->round().results = record.results;
    }
  }
  GMMauBinhUser* first = Get_FirstUserCompareChi();
  // With no hand to compare against, the records keep the order of the message.
  if (!first) return;
  orderCompareRecords(records, first->getGMUserData().userId, bet_);
}

void GMMauBinhScene::showBanner(const std::string& frame, float seconds) {
  if (!effectLayer_) return;
  // The old banner goes first, so two never lie on top of each other. This happens even if the new
  // picture cannot be made.
  effectLayer_->removeAllChildren();
  engine::Sprite* banner = GMImageManager::getInstance()->sprite(kKeyBinh, frame);
  if (!banner) return;
  common()->autoScaleNode(banner);
  banner->setName(frame);
  banner->setPosition(640, 400);
  effectLayer_->addChild(banner, 10);
  banner->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

void GMMauBinhScene::onGMEventCOMPARE_CHI(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  comparing_ = true;
  touchAllowed_ = false;
  // A card still held is put back before the hand is moved to the seat.
  forgetDrag();
  if (isMePlaying()) {
    me()->stopAllGMAction();
    // Still arranging when the comparison came, so the hand is brought from the wide layout to the
    // seat.
    if (btnSortDone_ && btnSortDone_->isVisible()) me()->sortAllCards(kCardPlaces[0], false);
  }
  showTextTimeEnd(false, 0, 0);
  showTextWillStart(false);
  if (isMePlaying()) me()->MeSetAllCardsValue(cardIds(myCardsText_));
  for (GMMauBinhUser* seat : seats()) seat->showTextSorting({0, 0}, false, false, 0);
  if (foulBadge_) foulBadge_->setVisible(false);
  hideRoundButtons();

  GMBinhCompare compare = parseCompareChi(message.readDataReceiver(), bet_);
  // Must come before the loop: it sets the foul marks and puts the first player in front, and
  // Get_FirstUserCompareChi below gives the same seat because of it.
  changeCompareChiUser(compare.records);
  const int a = compare.chi;
  const int count = static_cast<int>(compare.records.size());
  const float total = compareDuration(count);
  const float step = compareStep(count);
  float delay = 0;
  GMMauBinhUser* first = Get_FirstUserCompareChi();
  GMMauBinhUser* lastSpecial = nullptr;
  for (const GMBinhCompareRecord& record : compare.records) {
    GMMauBinhUser* seat = record.userId > 0 ? findUserbyID(record.userId) : nullptr;
    // Turned off for foul and special hands, which show no chi; a record of a seat not found still
    // shows the number.
    bool banner = true;
    if (seat) {
      const engine::Vec2 comparePlace = kComparePlaces[std::clamp(seat->getIndex(), 0, 3)];
      const engine::Vec2 cardPlace = kCardPlaces[std::clamp(seat->getIndex(), 0, 3)];
      if (record.foul) {
        banner = false;
        // The comparison comes once for each chi, and this mark lets the foul hand be thrown down
        // just once.
        if (!seat->getCrashAllCard()) {
          if (seat == me()) audio()->binh_binhlung();
          else seat->GuestSetAllCardsValue(cardIds(record.cards));
          seat->setCrashAllCard(true);
        }
      } else if (record.handCode > 0) {
        banner = false;
        lastSpecial = seat;
        if (seat == me()) {
          audio()->binh_binh();
        } else if (const std::vector<GMCard*> all = seat->getAllCards(); !all.empty() && all.back()->getIndex() < 1) {
          seat->GuestSetAllCardsValue(cardIds(record.cards));
          seat->showSpecialCase(cardPlace, record.handCode);
        }
      } else {
        // An ordinary hand: the first player shows at once and the others follow by step. With
        // four records the total is 5.544 and the others start at 0, 1.18 and 2.36 seconds, all
        // staying until the end.
        const int type = record.chiType;
        if (seat == first && seat == me()) {
          seat->Me_ShowCardEndGameChi(comparePlace, a, total);
          showChiType(seat, type, total);
        } else if (seat == first) {
          seat->Guest_ShowCardEndGameChiWithDelay(comparePlace, a, cardIds(record.cards), 0, total,
                                                  [this, seat, type, total] { showChiType(seat, type, total); });
        } else {
          // The chi won between the two is shown only if there is a first player who was not noted
          // as the latest special hand.
          const bool againstFirst = first && first != lastSpecial;
          const int result = record.resultVsFirst;
          // Copied now because delay grows before the callback runs.
          const float shownFor = total - delay;
          seat->Guest_ShowCardEndGameChiWithDelay(
              comparePlace, a, cardIds(record.cards), delay, total - delay,
              [this, seat, first, againstFirst, result, type, shownFor] {
                if (againstFirst) {
                  // The same result seen from both sides: for -3 the first player shows 3 and this
                  // seat -3.
                  showChiWin(first, -result);
                  audio()->binh_SoChi();
                  showChiWin(seat, result);
                }
                showChiType(seat, type, shownFor);
              });
          delay += step;
        }
        // Two seconds before the end the result against one player gives way to the sum against
        // all. With two records the total is 1.848, so the wait is cut to 0.
        const int chiTotal = record.chiTotal;
        seat->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, total - 2)),
                                                 engine::CallFunc::create([this, seat, chiTotal] { showChiWin3(seat, chiTotal); })));
      }
    }
    // No banner for a chi number of 0: there is no picture for it.
    if (banner && a > 0) showBanner("binh_sochi_" + std::to_string(a) + ".png", total);
  }
}

void GMMauBinhScene::onGMEventSOSAPHAM(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  comparing_ = true;
  for (GMMauBinhUser* seat : seats()) seat->showTextSorting({0, 0}, false, false, 0);
  int mySweeps = 0;
  int myWhole = 0;
  for (const GMBinhSweep& sweep : parseSoSapHam(message.readDataReceiver())) {
    if (sweep.userId == myId()) {
      mySweeps = sweep.sweeps;
      myWhole = sweep.whole;
    }
    // Id and count are copied because the step runs after the loop's record is gone.
    const double userId = sweep.userId;
    const int count = sweep.sweeps;
    runAction(engine::Sequence::create(engine::DelayTime::create(0.75f),
                                       engine::CallFunc::create([this, userId, count] { showSapHam(userId, count); })));
    if (GMMauBinhUser* seat = userId > 0 ? findUserbyID(userId) : nullptr; seat && sweep.whole != 0)
      seat->setCountSapCaLang(sweep.whole);
  }
  // Nothing is heard for a count of 0: a player who swept nobody neither won nor lost a sweep.
  if (mySweeps > 0) audio()->binh_thangsapham();
  else if (mySweeps < 0) audio()->binh_thuasapham();
  if (myWhole != 0) {
    // Two seconds later, so this sound does not fall together with the one above.
    const bool won = myWhole > 0;
    runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([won] {
      if (won) audio()->binh_thangsaplang();
      else audio()->binh_thuasaplang();
    })));
  }
}

void GMMauBinhScene::onGMEventENDGAME(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  // On failure the player leaves the table, and the server's text is shown only once the lobby has
  // been entered, because this scene is being replaced.
  if (!message.getSuccess()) {
    GMSendData::getInstance()->leaveTable(tableId_);
    if (GMLobbyScene* lobby = GMLobbyScene::create()) {
      lobby->setCallBackOnEnter([lobby, body] { lobby->showGMToast(body); });
      common()->replaceScene(this, lobby);
    }
    GMSendData::getInstance()->enterZone(common()->meData.gameId, 0);
    return;
  }
  dragged_ = nullptr;
  if (target_) target_->setEated(false);
  target_ = nullptr;
  comparing_ = true;
  // Set up before the body is read, so a body that cannot be parsed still ends in a reset after
  // four seconds.
  runAction(engine::Sequence::create(engine::DelayTime::create(4), engine::CallFunc::create([this] { onReset(); })));
  showTextTimeEnd(false, 0, 0);
  showTextWillStart(false);
  // The values come first, as the ranking below works on the ids of these cards.
  if (isMePlaying()) me()->MeSetAllCardsValue(cardIds(myCardsText_));
  for (GMMauBinhUser* seat : seats()) seat->showTextSorting({0, 0}, false, false, 0);
  if (isMePlaying()) {
    me()->stopAllGMAction();
    computeStrongCardList(true, true);
    if (foulBadge_) foulBadge_->setVisible(false);
    me()->sortAllCards(kCardPlaces[0], false);
    me()->setTouchEnabled(true);
    touchAllowed_ = false;
    hideRoundButtons();
  }
  const GMBinhEndRound end = parseEndGame(body);
  if (!end.valid) return;
  // comparing_ is already set here, so the change of owner is passed on as at a table without a
  // running round.
  switchOwnerTable(end.ownerId);
  bool allDraw = true;
  bool myFoul = false;
  for (const GMUserBinhEndGame& record : end.records) {
    GMMauBinhUser* seat = record.userId > 0 ? findUserbyID(record.userId) : nullptr;
    if (!seat) continue;
    const int place = std::clamp(seat->getIndex(), 0, 3);
    allDraw = allDraw && record.chiWon == 0;
    GMUserData& user = seat->getGMUserData();
    // The own money is the amount shown plus the change, the others' is taken as sent: 1000 with a
    // change of -200 becomes 800.
    user.money = seat == me() ? user.money + record.change : record.money;
    user.flag1 = record.notEnoughMoney;
    // Written as a negated test so that a value that is not a number becomes 0 as well as a
    // negative one.
    if (!(user.money >= 0)) user.money = 0;
    seat->refreshMoney();
    seat->runEffectMoney(kSeatPlaces[place], record.change);
    if (seat != me()) {
      // Other hands are opened from the record; the own cards are known, so instead the new
      // balance is stored in the purse of the currency in play.
      seat->GuestSetAllCardsValue(cardIds(record.cards));
    } else if (common()->meData.isRealMoney) {
      common()->meData.money = user.money;
    } else {
      common()->meData.moneyFree = user.money;
    }
    seat->GuestShowEffectEndCardHand(kCardPlaces[place]);
    seat->showSpecialCase(kCardPlaces[place], record.handCode);
    showChiWin2(seat, record.chiWon);
    // Depends on the mark set by onGMEventSOSAPHAM earlier in the round.
    if (seat->getCountSapCaLang() != 0) seat->showSapLang(kCardPlaces[place], record.chiWon);
    if (record.foul && !seat->getCrashAllCard()) seat->setCrashAllCard(true);
    // Only marked for now: the player stays on screen until onReset makes him stand up, so the
    // result can still be seen.
    if (record.leaving) roster_.markLeaving(seat);
    if (record.foul && seat == me()) myFoul = true;
  }
  showBanner(endBanner(allDraw), 2);
  // A draw for the whole table goes before the own foul, and the common closing sound is left for
  // the rest.
  if (allDraw) audio()->binh_hoacalang();
  else if (myFoul) audio()->binh_binhlung();
  else audio()->binh_endgame();
  for (GMMauBinhUser* seat : seats()) {
    if (!seat->getGMUserData().flag1) continue;
    roster_.markLeaving(seat);
    // Read by onReset, which then handles the lack of money instead of readying a new round.
    if (seat == me()) setMeNotEnoughMoney(true);
  }
}

// Puts the round's state back without touching seats or widgets; onReset and
// applicationDidEnterBackground do that themselves. Stopping the actions also drops delayed steps
// such as the reset after the end.
void GMMauBinhScene::clearRound() {
  stopAllActions();
  leaveState_ = -1;
  setMeNotEnoughMoney(false);
  declareRefused_ = false;
  comparing_ = false;
  dragged_ = nullptr;
  target_ = nullptr;
  savedZ_ = 0;
  foul_ = false;
  isPlaying_ = false;
}

void GMMauBinhScene::onReset() {
  stopAllActions();
  // Asked before clearRound, which clears this mark.
  if (getMeNotEnoughMoney()) {
    cbMeNotEnoughMoney();
    return;
  }
  if (effectLayer_) effectLayer_->removeAllChildren();
  myCardsText_.clear();
  clearRound();
  // When the local player is leaving, the table is not tidied up any further, since the lobby
  // replaces it.
  if (me() && roster_.isLeaving(me())) {
    roster_.takeLeavers();
    leaveToLobby();
    return;
  }
  // Those leaving stand up before seatSpectators runs, so their places can be taken by waiting
  // players.
  for (GMBaseUser* seat : roster_.takeLeavers()) roster_.standUp(seat->getGMUserData().userId, false);
  for (GMMauBinhUser* seat : seats()) {
    seat->resetCardEndGame();
    seat->showTextSorting({0, 0}, false, false, 0);
  }
  roster_.seatSpectators();
  refreshDisplayUser();
  for (GMMauBinhUser* seat : seats()) {
    // Reconnecting drops the owner's flag of a player in the round, so it is set again from
    // ownerId_ before the seat is drawn.
    if (seat->getGMUserData().userId > 0 && seat->getGMUserData().userId == ownerId_) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  if (getNumberUser() >= 2) showTextWillStart(true);
  showTextTimeEnd(false, 0, 0);
  resetDescriptionChi();
  setButtonsTouch(true);
  hideRoundButtons();
}

void GMMauBinhScene::applicationDidEnterBackground() {
  // With the comparison on, the hands are already decided and the delayed reset does the cleaning
  // up.
  if (comparing_) return;
  // The reset below clears the playing flags; coming back must still know the player was dealt in.
  playingWhenLeft_ = isMePlaying();
  clearRound();
  refreshDisplayUser();
  for (GMMauBinhUser* seat : seats()) seat->resetCardEndGame();
  for (GMMauBinhUser* seat : seats()) {
    if (seat->getGMUserData().userId > 0 && seat->getGMUserData().userId == ownerId_) seat->getGMUserData().isOwner = true;
    seat->refreshStatus();
  }
  showTextTimeEnd(false, 0, 0);
  showTextWillStart(false);
  resetDescriptionChi();
  setButtonsTouch(true);
  hideRoundButtons();
  // Takes the leavers off the list without making them stand up; the table's state asked for on
  // coming back seats everyone anew.
  roster_.takeLeavers();
}

void GMMauBinhScene::applicationWillEnterForeground() {
  if (comparing_) return;
  const bool wasPlaying = playingWhenLeft_;
  // The mark is good for one return, so a later one without a round does not ask for a reconnect.
  playingWhenLeft_ = false;
  // isMePlaying may already be false, as the round was cleared on leaving, so the mark taken then
  // counts too. A player in a round asks for the round, anyone else for the table.
  if (me() && (isMePlaying() || wasPlaying)) {
    engine::log("GMMauBinhScene: back in the round, asking for its state");
    GMSendData::getInstance()->reconnect();
  } else {
    engine::log("GMMauBinhScene: back at the table, asking for its state");
    GMSendData::getInstance()->enterTable(tableId_);
  }
}
