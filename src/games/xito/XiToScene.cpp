/*
 * Runs a Xi To hand on top of PokerScene, driven by the server's messages. The start message takes
 * the antes, deals two cards to each seat in the hand and opens the popup; the card picked there
 * goes to the server, and the answer shows it and starts the first turn. Each later round deals
 * into the next slot, bets update the pot and the turn, and the end message settles the results.
 * cardsDealt_ ties these together: it is the slot the next round's card goes to, so a rejoin has
 * to rebuild it as well.
 */
#include "games/xito/XiToScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "games/poker/PokerRequest.h"
#include "games/poker/PokerTableRules.h"
#include "games/xito/XiToChooseCardPopup.h"
#include "games/xito/XiToSceneParse.h"
#include "net/GMCommandID.h"
#include "net/GMSendData.h"
#include "table/GMCard.h"
#include "ui/CustomImageView.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMHooks.h"

namespace {

namespace parse = XiToSceneParse;

constexpr int kSpacing = 40;

GMCommon* common() { return GMCommon::getInstance(); }
double myId() { return common()->meData.userId; }

// Places 1 and 3 fan their cards out to the left.
bool fansLeft(int place) { return place == 1 || place == 3; }

}  // namespace

XiToScene* XiToScene::create() {
  auto* scene = new (std::nothrow) XiToScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

// Indexed by place: 0 is at the bottom middle, 1 and 2 are on the right, 3 and 4 on the left.
// betFramePlaces follows the same order, and fansLeft relies on it.
std::vector<engine::Vec2> XiToScene::seatPlaces() const {
  return {{640, 165.91f}, {1127.38f, 287.56f}, {870.42f, 679.34f}, {416.78f, 678.93f}, {150.3f, 290.73f}};
}

std::vector<engine::Vec2> XiToScene::betFramePlaces() const {
  return {{640.19f, 290.55f}, {979.84f, 367.49f}, {849.28f, 552.83f}, {441.09f, 550.82f}, {302.39f, 368.37f}};
}

std::vector<engine::Vec2> XiToScene::potSlots() const { return {{400, 335}, {550, 335}, {700, 335}, {850, 335}, {1000, 335}}; }

void XiToScene::registerGMEvent() {
  PokerScene::registerGMEvent();
  // Only the card-showing message is added here; the other commands come from the base
  // registration, which runs first.
  addGMEvent(cmdLatBai, [this](GMJsonMessage m) { onGMEventLatBai(std::move(m)); });
}

void XiToScene::buildTable() {
  PokerScene::buildTable();
  // The frame's own size shifts its pictures half of it left and down.
  for (CustomImageView* frame : betFrames_) frame->setContentSize({100, 50});
  if (btnRaise_) {
    btnRaise_->loadFrameTextureNormal(kKeyPhom, "phom_button_3.png");
    btnRaise_->loadFrameTexturePressed(kKeyPhom, "phom_button_3.png");
  }
  if ((popup_ = XiToChooseCardPopup::create())) {
    popup_->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
    popup_->setCallBackOnChoiceCard([this](int card) { sendCardLat(card); });
    addChild(popup_, 999);
  }
  registerOut_ = false;
}

void XiToScene::initCardCenterDesk() {
  // Makes a card for every slot of every seat up front; dealing only moves and shows them.
  for (int i = 0; i < seatCount() * holeCardsPerSeat(); ++i) holeCards_.push_back(createCard(0.5f));
}

engine::Vec2 XiToScene::getPosDealCard(int place, int slot) const {
  const engine::Vec2 seat = seatPosition(place);
  // Slot 0 lies 70 from the seat and each further slot 40 more, so slot 4 is at 230. For place 1
  // at x 1127.38 that gives 897.38, towards the middle of the table.
  const float dx = 70.f + kSpacing * slot;
  return fansLeft(place) ? engine::Vec2{seat.x - dx, seat.y} : engine::Vec2{seat.x + dx, seat.y};
}

engine::Vec2 XiToScene::getPosState(int place) const {
  const engine::Vec2 seat = seatPosition(place);
  return {fansLeft(place) ? seat.x - 100 : seat.x + 100, seat.y - 25};
}

void XiToScene::sendCardLat(int card) {
  // A choice made after the hand has ended is not sent.
  if (handEnded_) return;
  PokerRequest::getInstance()->requestLatBai(tableId_, card);
}

// Sends a card from the centre to its slot after `delay`. The player's own card grows to 0.7 on
// the way. The id is set only when the card has landed, and an id of 0 leaves the card's face as
// it was, so a card that must arrive face down has to be reset beforehand.
void XiToScene::dealTo(GMCard* card, int place, int slot, float delay, bool mine, int id) {
  card->stopAllActions();
  card->setPosition(centre_);
  card->enableShadown(false);
  card->setVisible(true);
  // Where the fan runs left, earlier cards lie on top: slot 0 gets order 65 and slot 4 gets 61.
  if (fansLeft(place)) card->setLocalZOrder(60 + 5 - slot);
  const engine::Vec2 target = getPosDealCard(place, slot);
  engine::FiniteTimeAction* move = mine ? static_cast<engine::FiniteTimeAction*>(engine::Spawn::create(
                                              engine::MoveTo::create(0.2f, target), engine::ScaleTo::create(0.2f, 0.7f)))
                                        : engine::MoveTo::create(0.2f, target);
  card->runAction(engine::Sequence::create(engine::DelayTime::create(delay), move, engine::CallFunc::create([card, id] {
                                             if (id > 0) card->setIndex(id);
                                           }),
                                           nullptr));
}

// Deals slot by slot round the table, one card every 0.12 seconds. With three seats in the hand
// the first cards leave at 0, 0.12 and 0.24 and the second round starts at 0.36. Waiting seats get
// nothing and take up no time. cardsDealt_ ends two higher, ready for the third card.
void XiToScene::runEffectDealCard(const std::string& myCards) {
  const std::vector<int> mine = PokerSceneParse::cardIds(myCards);
  int k = 0;
  for (int slot = 0; slot < 2; ++slot) {
    for (AvaPokerComp* seat : players_) {
      if (seat->getGMUserData().isWaiting) continue;
      GMCard* card = holeCard(seat->getIndex(), slot);
      if (!card) continue;
      GMAudio::getInstance()->poker_chia1Labai();
      // Without exactly two ids the player's cards fly like the others', with no value; this also
      // keeps mine[slot] within range.
      const bool isMe = seat == me_ && mine.size() == 2;
      dealTo(card, seat->getIndex(), slot, k++ * 0.12f, isMe, isMe ? mine[slot] : 0);
    }
    ++cardsDealt_;
  }
}

// Puts a player's cards straight into their slots with their values, without a flight. It looks in
// seats_, not players_. Empty cards, an id of 0 or less and an unknown player change nothing, and
// ids beyond the seat's slots are dropped.
void XiToScene::openCards(double userId, const std::string& cards) {
  const std::vector<int> ids = PokerSceneParse::cardIds(cards);
  AvaPokerComp* seat = userId > 0 ? findUserbyID(seats_, userId) : nullptr;
  if (ids.empty() || !seat) return;
  const int place = seat->getIndex();
  for (int n = 0; n < static_cast<int>(ids.size()) && n < holeCardsPerSeat(); ++n) {
    GMCard* card = holeCard(place, n);
    if (!card) continue;
    // Ends a deal still in flight, which would otherwise go on moving the card and might set its
    // index again.
    card->stopAllActions();
    card->enableShadown(false);
    card->setPosition(getPosDealCard(place, n));
    if (userId == myId()) card->setScale(0.7f);
    card->setVisible(true);
    card->setIndex(ids[n]);
  }
}

void XiToScene::showXiToHandType(int place, int code) {
  if (code <= 0) return;
  engine::Sprite* type = handTypeImage(place);
  // The hundreds carry the type: code 512 looks up the picture of type 5. The rank is not used
  // here.
  const std::string image = PokerTableRules::handTypeImage(code / 100);
  engine::SpriteFrame* frame = image.empty() ? nullptr : GMImageManager::getInstance()->spriteFrame(kKeyPoker, image);
  if (!type || !frame) return;
  type->setSpriteFrame(frame);
  type->setName(image);
  type->setScale(0.7f);
  type->setPosition(getPosState(place));
  // An earlier showing may still be fading; its actions would work against this one. The picture
  // lasts 5 seconds in all and ends at opacity 0, still flagged visible.
  type->stopAllActions();
  type->setVisible(true);
  type->setOpacity(0);
  type->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(4),
                                           engine::FadeTo::create(0.5f, 0), nullptr));
}

// ---- the hand --------------------------------------------------------------------------------

void XiToScene::onGMEventStartGame(GMJsonMessage message) {
  if (btnSaveMoney_) btnSaveMoney_->setVisible(false);
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  // The last hand's table may still be up. Clearing it also sets cardsDealt_ back to 0, which the
  // deal below counts from.
  if (handEnded_) clearTable();
  const parse::Start s = parse::start(body);
  const int choose = parse::chooseSeconds(s.chooseMs);
  turnSeconds_ = parse::turnSeconds(s.turnMs);
  isPlaying_ = true;
  // An ante, no blinds: nothing is owed to call when the betting opens.
  nextCall_ = 0;
  roundTotal_ = 0;
  if (s.players.size() < 2) return;
  takePlayersIntoHand(s.players);
  showTextTimeEnd(false, 0, 0);
  showTextWait(false, "");
  double pot = 0;
  for (AvaPokerComp* seat : players_) {
    if (seat->getGMUserData().isWaiting) continue;
    // The fraction is cut after each seat, not at the end: three antes of 2.5 give 2, then 4, then
    // 6.
    pot = std::trunc(pot + bet_);
    seat->setMoneyChange(bet_);
    displayPotMoney(seat->getIndex(), bet_, bet_);
  }
  runEffectDealCard(s.myCards);
  const std::string cards = s.myCards;
  // Two seconds let the deal finish: five seats take ten cards, the last leaving at 1.08 and
  // landing at 1.28. Only then do the antes move in and the popup open. The values are captured by
  // copy because the message is gone by then.
  runLater(2, [this, pot, cards, choose] {
    createPotCenter(0, pot);
    if (totalPotBox_) totalPotBox_->setVisible(true);
    runEffectMoney(totalPotText_, &totalPotShown_, pot);
    runEffectChipIn(false);
    if (popup_) popup_->showView(cards, choose);
    openCards(myId(), cards);
  });
}

void XiToScene::onGMEventLatBai(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  const parse::Shown s = parse::shown(body);
  AvaPokerComp* seat = s.userId > 0 ? findUserbyID(players_, s.userId) : nullptr;
  if (!seat) return;
  const int place = seat->getIndex();
  if (seat == me_) {
    if (popup_) popup_->hideView();
    // Of the player's own two cards, the one that was not chosen gets the shadow.
    for (int n = 0; n < 2; ++n)
      if (GMCard* card = holeCard(place, n); card && card->getIndex() != s.card) card->enableShadown(true);
  } else if (GMCard* card = holeCard(place, 1)) {
    // Another player's shown card always goes in slot 1, so slot 0 remains his hidden one.
    card->setIndex(s.card);
  }
  onTurn(s.nextTurnId, static_cast<float>(turnSeconds_));
}

void XiToScene::onGMEventGetPoker(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  const parse::Round r = parse::round(body);
  if (!r.valid) return;
  for (CustomImageView* frame : betFrames_) frame->setAmount(0);
  // Every card of this message goes in the same slot; cardsDealt_ moves on only after all of them
  // are dealt.
  const int slot = cardsDealt_;
  int k = 0;
  int code = 0;
  std::vector<AvaPokerComp*> dealt;
  for (const parse::DealtCard& c : r.cards) {
    AvaPokerComp* seat = c.userId > 0 ? findUserbyID(players_, c.userId) : nullptr;
    if (!seat) continue;
    if (GMCard* card = holeCard(seat->getIndex(), slot)) dealTo(card, seat->getIndex(), slot, k * 0.12f, seat == me_, c.card);
    ++k;
    dealt.push_back(seat);
    if (c.handCode >= 1) code = c.handCode;
  }
  // Slots count from 0, so a slot above 3 is the fifth card.
  if (slot > 3) {
    // The fifth card is its owner's alone: the others get theirs face down.
    int m = 0;
    for (AvaPokerComp* seat : players_) {
      if (seat->getGMUserData().isWaiting || seat->isFolded() || seat == me_) continue;
      // Seats that had a card in the message are already served.
      if (std::find(dealt.begin(), dealt.end(), seat) != dealt.end()) continue;
      if (GMCard* card = holeCard(seat->getIndex(), slot)) {
        // The reset matters because dealTo with id 0 would leave an old face showing.
        card->reset();
        dealTo(card, seat->getIndex(), slot, ++m * 0.12f, false, 0);
      }
    }
  }
  // The hand type goes up at the player's own seat only, and not once he has folded.
  if (me_ && std::find(players_.begin(), players_.end(), me_) != players_.end() && !me_->isFolded() && code > 0)
    showXiToHandType(me_->getIndex(), code);
  ++cardsDealt_;
  // Taken now because roundTotal_ goes back to 0 below, well before the delayed step runs. A round
  // without bets moves no chips.
  const bool chips = roundTotal_ > 0;
  runLater(1, [this, chips] {
    resetState(false);
    if (chips) runEffectChipIn(false);
  });
  roundTotal_ = 0;
  nextCall_ = 0;
  disableButtonUI();
  hideWaitingButton();
  displayListPotCenter(r.pots);
  onTurn(r.nextTurnId, static_cast<float>(turnSeconds_));
}

void XiToScene::onGMEventBet(GMJsonMessage message) {
  // A refused bet is dropped without a dialog.
  if (!message.getSuccess()) return;
  const parse::Bet b = parse::bet(message.readDataReceiver());
  nextCall_ = b.nextCall;
  // Added before betShown is asked, so the total it gets includes this bet: a call of 200 with a
  // raise of 300 adds 500.
  roundTotal_ += b.callPart + b.raisePart;
  if (totalPotBox_) totalPotBox_->setVisible(true);
  runEffectMoney(totalPotText_, &totalPotShown_, b.totalPot);
  if (AvaPokerComp* seat = b.userId > 0 ? findUserbyID(players_, b.userId) : nullptr) {
    const int place = seat->getIndex();
    const parse::BetShown shown = parse::betShown(b.action, roundTotal_);
    if (shown.movesMoney) {
      seat->setMoneyChange(b.handTotal);
      displayPotMoney(place, b.handTotal, b.callPart + b.raisePart);
    }
    setState(place, shown.action);
    // Action -1 is a fold and 3 an all-in; any other action clears both marks on the seat.
    seat->setFolded(shown.action == -1);
    seat->setAllIn(shown.action == 3);
    if (seat == me_ && shown.action == -1) {
      for (int n = 0; n < holeCardsPerSeat(); ++n)
        if (GMCard* card = holeCard(place, n)) card->enableShadown(true);
      if (engine::Sprite* type = handTypeImage(place)) type->setVisible(false);
    }
  }
  onTurn(b.nextTurnId, static_cast<float>(turnSeconds_));
}

void XiToScene::onGMEventEndGame(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    PokerScene::onGMEventEndGame(std::move(message));
    return;
  }
  if (popup_ && popup_->isVisible()) popup_->hideView();
  // The hand is closed before the body is parsed, so it ends even when the results can't be read.
  closeHand();
  const parse::End e = parse::end(body);
  if (!e.valid) return;
  displayListPotCenter(e.pots);
  for (const GMUserXiToDataEnd& r : e.records) settleResult(r);
}

void XiToScene::revealAtEnd(int place, int handType, double userId, const std::string& cards) {
  showXiToHandType(place, handType);
  openCards(userId, cards);
}

void XiToScene::clearTable() {
  PokerScene::clearTable();
  registerOut_ = false;
  // The next deal starts again at slot 0.
  cardsDealt_ = 0;
}

// ---- joining and rejoining -------------------------------------------------------------------

void XiToScene::onGMEventDataTableGuest(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (!message.getSuccess()) {
    PokerScene::onGMEventDataTableGuest(std::move(message));
    return;
  }
  const parse::TableState t = parse::tableState(body);
  if (!t.valid) {
    forceCloseAllDialog();
    return;
  }
  // Reached only with a valid state, so a bad message leaves the seats as they are.
  resetAllUser();
  if (t.playing) {
    potList_ = t.pots;
    // Holds until the next start message brings its own turn time.
    turnSeconds_ = 20;
  }
  const std::vector<GMUserPokerData> records = takeTable(t, t.players);
  showWaitNotice();
  if (isPlaying_) rebuildHand(records);
  forceCloseAllDialog();
}

void XiToScene::onGMEventReconnect(GMJsonMessage message) {
  const std::string body = message.readDataReceiver();
  if (refusedWithDialog(message, body)) return;
  const parse::Rejoin r = parse::rejoin(body);
  if (!r.valid) {
    forceCloseAllDialog();
    return;
  }
  turnUserId_ = r.turnId;
  // The total and the pots must be in place before rebuildHand, which draws from both.
  totalPot_ = r.totalPot;
  potList_ = r.pots;
  turnSeconds_ = 20;
  const std::vector<GMUserPokerData> records = takeTable(r, r.players);
  if (isPlaying_) {
    rebuildHand(records);
    // Runs after rebuildHand and writes the player's own cards from slot 0 on, over what
    // showAllCardsChauRia put there.
    openCards(myId(), r.myCards);
  }
  forceCloseAllDialog();
}

// Lays out a seat's cards when joining a hand in progress. The ids fill the slots from 1 on.
// Another player has one card more than his ids, the hidden one in slot 0: two ids give a count of
// 3, with slot 0 left without a value and slots 1 and 2 taking the ids. Waiting and unknown
// players are skipped.
void XiToScene::showAllCardsChauRia(double userId) {
  AvaPokerComp* seat = userId > 0 ? findUserbyID(players_, userId) : nullptr;
  if (!seat || seat->getGMUserData().isWaiting) return;
  const std::vector<int> ids = PokerSceneParse::cardIds(seat->getShownText());
  const int count = static_cast<int>(ids.size()) + (userId == myId() ? 0 : 1);
  // The highest count of all seats wins, so the next round's card lands past the longest row.
  cardsDealt_ = std::max(cardsDealt_, count);
  const int place = seat->getIndex();
  for (int i = 1; i <= count && i <= holeCardsPerSeat(); ++i) {
    GMCard* card = holeCard(place, i - 1);
    if (!card) continue;
    card->setPosition(getPosDealCard(place, i - 1));
    card->setVisible(true);
    if (i >= 2 && i - 2 < static_cast<int>(ids.size())) card->setIndex(ids[i - 2]);
  }
}

void XiToScene::rebuildHand(const std::vector<GMUserPokerData>& records) {
  // Starts from 0 because showAllCardsChauRia only ever raises it; a count left from before would
  // push the next card too far along.
  cardsDealt_ = 0;
  displayListPotCenter(potList_);
  for (AvaPokerComp* seat : std::vector<AvaPokerComp*>(players_)) showAllCardsChauRia(seat->getGMUserData().userId);
  if (totalPotBox_) totalPotBox_->setVisible(true);
  runEffectMoney(totalPotText_, &totalPotShown_, totalPot_);
  // Comes last, once the pots and cards are back on the table.
  restoreBetsAndTurn(records);
}

// ---- background ------------------------------------------------------------------------------

void XiToScene::applicationDidEnterBackground() {
  // While registerOut_ is set, going to the background is ignored, and coming back takes the short
  // path below: the out mark is cleared, and the table too if the hand has ended.
  if (registerOut_) return;
  PokerScene::applicationDidEnterBackground();
}

void XiToScene::applicationWillEnterForeground() {
  if (!registerOut_) {
    PokerScene::applicationWillEnterForeground();
    return;
  }
  setIsOut(false);
  if (handEnded_) clearTable();
}
