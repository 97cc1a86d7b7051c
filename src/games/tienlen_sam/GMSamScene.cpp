/*
 * Runs the Sam table on top of GMTienLenScene, replacing its seats, hand, message layouts and end
 * banners, and adding a window in which players may declare. The window opens once the deal time
 * has passed; the buttons send the answer to the server, and the reply event closes the window and
 * starts a turn. That event, or a rejoin, sets declared_ and declarerId_, which are read again
 * when the end banner is chosen. Cards go back to the Sam high scale before GMLogicSam judges
 * them.
 */
#include "games/tienlen_sam/GMSamScene.h"

#include <algorithm>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/tienlen_sam/GMCardInGame.h"
#include "games/tienlen_sam/GMDialogSettingSam.h"
#include "games/tienlen_sam/GMLogicSam.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMSamUser.h"
#include "net/GMCardList.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "table/GMUserEndGame.h"
#include "ui/GMButtonFrame.h"

namespace {

// Length of the turn that follows a declaration reply; its handler reads no time from the message.
constexpr float kTurnSeconds = 25;

// The label starts hidden, and the result is null when it cannot be created, so callers test it
// before placing it.
engine::Label* windowLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2ItalicBold, size);
  if (!label) return nullptr;
  label->setTextColor(kColorMoneyWin);
  label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  label->setVisible(false);
  return label;
}

}  // namespace

GMSamScene* GMSamScene::create() {
  auto* scene = new (std::nothrow) GMSamScene();
  return engine::autoreleaseOrDelete(scene, scene && scene->init());
}

GMTLUser* GMSamScene::makeSeat() { return GMSamUser::create(); }
GMCardInGameTLMN* GMSamScene::makeHand() { return GMCardInGame::create(); }

// Null for a null seat or one of another class, so a lookup result can be passed straight in and
// only the answer tested.
GMSamUser* GMSamScene::samSeat(GMTLUser* seat) const { return dynamic_cast<GMSamUser*>(seat); }

void GMSamScene::buildScreen() {
  GMTienLenScene::buildScreen();
  const float w = getVisibleSize().width, h = getVisibleSize().height;
  GMCommon* common = GMCommon::getInstance();
  if ((waitLabel_ = windowLabel(common->getStringforKey("cho_bao_sam"), 44))) {
    waitLabel_->setPosition(630, 420);
    addChild(waitLabel_, 100);
  }
  if ((countdownLabel_ = windowLabel("13", 48))) {
    countdownLabel_->setName("countdown");
    countdownLabel_->setPosition(w / 2, h / 2 - 50);
    addChild(countdownLabel_, 100);
  }
  banner_ = GMImageManager::getInstance()->sprite(kKeySam, "sam_baosam.png");
  // An empty sprite stands in when the frame cannot be had, because the lines below use banner_
  // without a test.
  if (!banner_) banner_ = engine::Sprite::create();
  banner_->setName("sam_baosam.png");
  banner_->setPosition(w / 2, h / 2 + 50);
  banner_->setVisible(false);
  addChild(banner_, 100);
  declareButton_ = createButton(1, common->getStringforKey("btnBaoSam"), [this] { callbackBtnBaoSam(); });
  cancelButton_ = createButton(2, common->getStringforKey("btnHuySam"), [this] { callbackBtnHuySam(); });
  if (declareButton_) declareButton_->setPosition(w / 2 - 100, h / 2 - 100);
  if (cancelButton_) cancelButton_->setPosition(w / 2 + 100, h / 2 - 100);
  storeCardsShown(false);
}

void GMSamScene::registerOwnEvents() {
  addGMEvents<GMSamScene>({{cmdBaoSam, &GMSamScene::onGMEventBaoSam}});
}

// ---- decisions --------------------------------------------------------------------------------

std::vector<int> GMSamScene::hitOrder(const GMSamCardList& selection) {
  // The reset is done on a copy, so the caller's ranks stay as they are; the ids follow the order
  // sortList() gives on the reset ranks.
  GMSamCardList judged = selection;
  for (GMSamCardValue& card : judged) card.resetRanks();
  std::vector<int> ids;
  for (const GMSamCardValue& card : GMLogicSam::getInstance()->sortList(judged)) ids.push_back(card.value);
  return ids;
}

// The first case that fits decides. A winType of 1 or more gives only 2 for a loss of money or 0
// otherwise, whoever declared. After that a winner gets 5 as the declarer and 1 if not, and a
// declarer who did not win gets 6 even with ten cards left.
int GMSamScene::resultType(const EndRow& row) {
  if (row.winType >= 1) return row.change < 0 ? 2 : 0;
  if (row.winner) return row.declarerExists && row.isDeclarer ? 5 : 1;
  if (row.declarerExists && row.isDeclarer) return 6;
  // With ten cards left and declared false, a change of -50 gives 3, while a change of 0 falls
  // through to 0. With declared true the same -50 gives 2.
  if (row.cardsLeft == 10 && !row.declared && row.change != 0) return 3;
  return row.change < 0 ? 2 : 0;
}

std::string GMSamScene::bannerFrame(int type) const {
  if (type == 5) return "sam_samthanhcong.png";
  if (type == 6) return "sam_denlang.png";
  return GMTienLenScene::bannerFrame(type);
}

// ---- the declaration window -------------------------------------------------------------------

void GMSamScene::afterDeal(double, int windowMs, float dealTime) {
  // The countdown starts only when the window opens, so it does not run while the cards are being
  // dealt.
  after(dealTime, [this, windowMs] { showBaoSam(countdownSeconds(windowMs)); });
}

// A player in the hand gets the buttons and the banner; a waiting user, or a client without a
// seat, gets the waiting text instead. The countdown is asked for in both cases.
void GMSamScene::showBaoSam(int seconds) {
  if (me() && me()->getGMUserData().inGame) {
    if (hand_) hand_->setIsBaoSam(true);
    for (GMButtonFrame* button : {declareButton_, cancelButton_}) {
      if (!button) continue;
      button->setVisible(true);
      button->setOpacity(255);
    }
    if (banner_) banner_->setVisible(true);
  } else {
    showTextWait(true, GMCommon::getInstance()->getStringforKey("cho_bao_sam"));
  }
  showTextTimeEnd(true, seconds, 0);
}

void GMSamScene::showTextWait(bool show, const std::string& text) {
  if (!waitLabel_) return;
  // Without this a second call would leave two endless loops writing to the same label.
  waitLabel_->stopAllActions();
  waitLabel_->setVisible(show);
  if (!show) return;
  engine::Label* label = waitLabel_;
  // Each step sets the text with its dots and holds it for half a second, so the four steps make a
  // loop of two seconds. The strings are captured by value because the actions run after this call
  // has returned.
  auto step = [label, text](const std::string& dots) {
    return engine::Sequence::create(engine::CallFunc::create([label, text, dots] { label->setString(text + dots); }),
                                    engine::DelayTime::create(0.5f));
  };
  label->setString(text);
  label->runAction(engine::RepeatForever::create(engine::Sequence::create(step(""), step("."), step(".."), step("..."))));
}

void GMSamScene::showTextTimeEnd(bool show, int seconds, float delay) {
  if (!countdownLabel_) return;
  // Zero or negative seconds count as a request to hide. Stopping the actions also drops the
  // closing step of the sequence, so hiding the buttons is then up to the caller.
  if (!show || seconds <= 0) {
    countdownLabel_->stopAllActions();
    countdownLabel_->setVisible(false);
    return;
  }
  // A visible label means a count is already running; it is left alone, since a second sequence
  // would write to the same label.
  if (countdownLabel_->isVisible()) return;
  countdownLabel_->setString(std::to_string(seconds));
  engine::Label* label = countdownLabel_;
  // Each whole second shows for a second, down to 1 (a linear count cut to whole numbers would
  // drop to one less at its first frame).
  std::vector<engine::FiniteTimeAction*> steps;
  steps.push_back(engine::DelayTime::create(delay));
  steps.push_back(engine::CallFunc::create([label] { label->setVisible(true); }));
  // With seconds = 3 the label starts at 3, then the loop adds a wait, "2", a wait, "1" and, for
  // left = 0, a last wait without a new text. That makes three waits of one second, and the 1
  // stays up for its full second.
  for (int left = seconds - 1; left >= 0; --left) {
    steps.push_back(engine::DelayTime::create(1));
    if (left > 0) steps.push_back(engine::CallFunc::create([label, left] { label->setString(std::to_string(left)); }));
  }
  // Running out of time sends nothing to the server; it hides the label and the buttons, while the
  // banner stays until hideDeclaration().
  steps.push_back(engine::CallFunc::create([this, label] {
    label->setVisible(false);
    for (GMButtonFrame* button : {declareButton_, cancelButton_})
      if (button) button->setVisible(false);
  }));
  label->runAction(engine::Sequence::createWithVector(steps));
}

// The buttons stay up after this tap, until the reply arrives or the count ends; declining hides
// them at once.
void GMSamScene::callbackBtnBaoSam() { GMSendData::getInstance()->baoSam(tableId_, true); }

void GMSamScene::callbackBtnHuySam() {
  for (GMButtonFrame* button : {declareButton_, cancelButton_})
    if (button) button->setVisible(false);
  if (hand_) hand_->setIsBaoSam(false);
  GMSendData::getInstance()->baoSam(tableId_, false);
}

// Clears both forms of the window, the player's and the watcher's, so it can be called without
// knowing which was shown, or whether one was.
void GMSamScene::hideDeclaration() {
  if (hand_) hand_->setIsBaoSam(false);
  for (GMButtonFrame* button : {declareButton_, cancelButton_})
    if (button) button->setVisible(false);
  showTextTimeEnd(false, 0, 0);
  showTextWait(false, "");
  if (banner_) banner_->setVisible(false);
}

void GMSamScene::onGMEventBaoSam(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMJsonMessageData fields(message.readDataReceiver());
  // Each read moves on to the next field, so the flag must be read before the user id.
  declared_ = fields.readBool();
  const double userId = fields.readDouble();
  newRound_ = true;
  if (hand_) hand_->updateDataTurn(userId, true, tablePlays_, true);
  // When the flag is false, userId only names the player whose turn starts, so no seat is marked
  // and declarerId_ keeps its value.
  if (declared_) {
    if (GMSamUser* seat = samSeat(findUserbyID(seated(), userId)); seat && userId > 0) seat->showSam(true);
    declarerId_ = userId;
  }
  onTurn(userId, kTurnSeconds);
  hideDeclaration();
}

// ---- turns ------------------------------------------------------------------------------------

void GMSamScene::resetCardsSamLogic(const std::vector<GMSamCard*>& cards) {
  // Changes the ranks on the sprites themselves, not on copies; ids and suit numbers stay.
  for (GMSamCard* card : cards) card->resetRanks();
}

std::vector<int> GMSamScene::playOrder(const std::vector<GMSamCard*>& selected) const {
  GMSamCardList values;
  for (GMSamCard* card : selected) values.push_back(card->values());
  return hitOrder(values);
}

GMSamCardList GMSamScene::legalPlays(const GMSamCardList& table) const {
  if (!hand_) return {};
  // Both sides must be on the same scale for canFight(). The hand's sprites are reset in place
  // before handValues() is asked for, the table set in a copy because the argument is const.
  resetCardsSamLogic(hand_->getHandCards());
  GMSamCardList set = table;
  for (GMSamCardValue& card : set) card.resetRanks();
  return GMLogicSam::getInstance()->canFight(set, hand_->handValues());
}

// Sets only the sprite's index; the rank, suit number and id that the rules read are not filled in
// here.
void GMSamScene::setSeatPlayCard(GMSamCard* card, int id) const { card->setIndexHidden(std::to_string(id)); }

void GMSamScene::afterSeatPlay(GMTLUser* seat) {
  // The number appears only when a single card is left. The clamp keeps the place within 0..3, so
  // an index of -1 would use place 0.
  if (seat->getHandCards().size() == 1) seat->showNumOfCardHand(true, countPlaces_[std::clamp(seat->getIndex(), 0, 3)]);
}

// The player's own seat is skipped; other seats get the base handling.
void GMSamScene::actionBoLuot(GMTLUser* seat) {
  if (seat == me()) return;
  GMTienLenScene::actionBoLuot(seat);
}

// ---- table state ------------------------------------------------------------------------------

void GMSamScene::storeCardsShown(bool shown) {
  // Sam shows no counts: the flag is kept for the settings message only.
  showCardsCount_ = shown;
  hidenPoker_ = false;
  tableFlags_[1] = shown;
}

void GMSamScene::onGMEventEnterTableNew(GMJsonMessage message) {
  GMTienLenScene::onGMEventEnterTableNew(message);
  // Comes after the base handler so that the flags end up with Sam's values, whatever that handler
  // stored.
  storeCardsShown(false);
}

void GMSamScene::onGMEventChat(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  GMTienLenScene::onGMEventChat(message);
}

// Fields are read in sequence, so the conditional reads must match the message: a rejoin item has
// neither avatar nor seat value, and reading one there would shift every later field.
std::vector<GMUserData> GMSamScene::readUsers(const std::string& part, bool handInPlay, bool rejoin) const {
  std::vector<GMUserData> users;
  for (const std::string& item : GMJsonMessageData::split(part, SEPERATOR_ARRAY[0])) {
    if (item.empty()) continue;
    GMJsonMessageData fields(item);
    GMUserData user;
    user.userId = fields.readDouble();
    user.userName = fields.readUTF();
    if (!rejoin) user.avatar = fields.readUTF();
    user.money = fields.readDouble();
    user.isReady = fields.readBool();
    user.isWaiting = fields.readBool();
    if (!rejoin) user.seatValue = fields.readInt();
    user.playValue = fields.readInt();
    // While a hand is in play, a user who is not waiting takes part in it. showBaoSam() tests this
    // flag to decide who gets the buttons.
    user.inGame = handInPlay && !user.isWaiting;
    if (handInPlay) user.isReady = false;
    users.push_back(user);
  }
  return users;
}

// The order of these reads is the message layout, so moving one line would put wrong values in the
// fields after it. No field is read for the card counts; that flag is simply set to false.
GMTienLenScene::Rejoin GMSamScene::readRejoin(GMJsonMessageData& head) const {
  Rejoin r;
  r.mainCurrency = head.readBool();
  r.bet = head.readDouble();
  r.tableId = head.readDouble();
  r.tableNumber = head.readInt();
  r.maxUsers = head.readInt();
  r.inPlay = head.readBool();
  r.lastPlay = GMCardList::pieces(head.readUTF());
  r.turnId = head.readDouble();
  r.myCards = GMCardList::pieces(head.readUTF());
  r.declared = head.readBool();
  r.declarer = head.readDouble();
  r.turnSeconds = static_cast<float>(countdownSeconds(head.readInt()));
  r.cardsShown = false;
  return r;
}

void GMSamScene::afterRejoin(const Rejoin& head) {
  // Stored before the early return, so a rejoin without a declaration also clears a flag left from
  // before.
  declared_ = head.declared;
  if (!head.declared || head.declarer <= 0) return;
  // The declarer's result at the end of this hand depends on it, as after a "1131".
  declarerId_ = head.declarer;
  if (GMSamUser* seat = samSeat(findUserbyID(seated(), head.declarer))) seat->showSam(true);
}

// ---- end of game ------------------------------------------------------------------------------

GMTienLenScene::EndHead GMSamScene::readEndHead(GMJsonMessageData& head) const {
  EndHead h;
  h.winnerId = head.readDouble();
  h.winType = head.readInt();
  // Only a winType of 0 brings the two texts. The first is read and dropped so that the next read
  // lands on the last play; with any other winType the new owner follows directly.
  if (h.winType == 0) {
    head.readUTF();
    h.lastPlay = GMCardList::pieces(head.readUTF());
  }
  h.newOwner = head.readDouble();
  return h;
}

void GMSamScene::beforeEndOfGame() {
  // This stops the actions of the scene itself. The two labels run their own, which
  // hideDeclaration() stops below.
  stopAllActions();
  if (hand_) {
    hand_->normalAllCard();
    hand_->dimCardFight();
  }
  for (GMTLUser* seat : seats())
    if (GMSamUser* sam = samSeat(seat)) {
      sam->showSam(false);
      sam->showBao(false);
    }
  hideDeclaration();
}

// The argument is not used: the seat whose turn is current counts as the last to play, and without
// a current turn the result is null.
GMTLUser* GMSamScene::lastPlaySeat(double) const {
  return currentTurnId_ > 0 ? findUserbyID(seated(), currentTurnId_) : nullptr;
}

int GMSamScene::endBanner(const GMUserEndGame& record, double winnerId, int winType, int cardsLeft) const {
  EndRow row;
  row.winner = record.userId == winnerId;
  // A declarerId_ of 0 means nobody declared. The separate flag is needed because a record with
  // user id 0 would otherwise match as the declarer.
  row.declarerExists = declarerId_ > 0;
  row.isDeclarer = record.userId == declarerId_;
  row.declared = declared_;
  row.winType = winType;
  row.cardsLeft = cardsLeft;
  row.change = record.moneyChange;
  return resultType(row);
}

void GMSamScene::onReset() {
  // endBanner() reads this id, so it has to last through the end of the hand; clearing it on reset
  // keeps one hand's declarer from counting in the next.
  declarerId_ = 0;
  GMTienLenScene::onReset();
}

// ---- settings ---------------------------------------------------------------------------------

void GMSamScene::onGameSetting() {
  const bool owner = ownerId_ == GMCommon::getInstance()->meData.userId;
  // The dialog gets flags 0 and 2; flag 1, the one storeCardsShown() writes, is not offered, and
  // the confirm callback passes a fixed false as the third setting.
  GMDialogSettingSam* dialog = GMDialogSettingSam::create(this, owner, tableFlags_[0], tableFlags_[2]);
  if (!dialog) return;
  addChild(dialog, kZoderShadowExtend + 1);
  dialog->setPosition(getVisibleSize().width / 2, getVisibleSize().height / 2);
  dialog->setCallBackOnConfirmSetting(GMDialogSettingSam::ConfirmSettingSam(
      [this](bool tableChanged, bool solo, bool autoReady) { applySettings(tableChanged, solo, false, autoReady); }));
  dialog->show();
}
