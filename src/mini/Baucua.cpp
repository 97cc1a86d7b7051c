/*
 * Runs one round after another of a six-door dice game from server messages and the player's
 * presses. Stakes are collected per room in stakes_, sent by xacNhan and debited when the reply
 * accepts them. A local one-second countdown runs beside the server's updates, and a result that
 * arrives before it reaches 0 is kept until it does. The result then plays as a chain of actions:
 * shaker, dice, running light, winning doors. The closing update ends the round through reset. A
 * room change locks the tabs and the currency toggle, and drawing the history frees them.
 */
#include "mini/Baucua.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "mini/MiniGameManager.h"
#include "mini/PopupHistoryBaucua.h"
#include "mini/PopupInfoBaucua.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendDataMiniGame.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMToast.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
namespace R = BaucuaRules;

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 120, 255, 255};
constexpr engine::Color4B kTotals{254, 140, 30, 255};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kLastSeconds = 5;
constexpr uint8_t kDimmed = 128;
constexpr int kTagPulse = 71;
constexpr int kTagBounce = 72;
constexpr int kTagReplyWait = 73;

// Door places in door order (huou, bau, ga, ca, cua, tom).
const engine::Vec2 kDoorPlaces[R::kDoors] = {{640, 150}, {515, 150}, {390, 280}, {515, 280}, {390, 150}, {640, 280}};
// The running light's order: ga, ca, tom, huou, bau, cua.
constexpr int kLightOrder[R::kDoors] = {2, 3, 5, 0, 1, 4};

GMSendDataMiniGame* send() { return GMSendDataMiniGame::getInstance(); }
GMCommon* common() { return GMCommon::getInstance(); }
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// A missing frame gives an empty sprite instead of null, so callers can place and scale the result
// without a check.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

// Leaves the sprite's present picture alone when the frame is not found.
void setFrame(engine::Sprite* sprite, const std::string& key, const std::string& frame) {
  if (engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame)) sprite->setSpriteFrame(picture);
}

}  // namespace

Baucua* Baucua::make() { return new (std::nothrow) Baucua(); }

void Baucua::initLoadingPlist() { loadingPlist = {kSheet, kAnimationSheet}; }

// The handlers hold a bare this, so each id added here must be in removeAllGMEvent's list as well;
// a handler left in the scene would run on a freed window.
void Baucua::registerGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  scene->addGMEvent(cmdBauCuaInfo, [this](GMJsonMessage m) { ResponseBauCuaInfo(m); });
  scene->addGMEvent(cmdBauCuaResult, [this](GMJsonMessage m) { ResponseResultBauCua(m); });
  scene->addGMEvent(cmdBauCuaUpdate, [this](GMJsonMessage m) { ResponseUpdateBauCua(m); });
  scene->addGMEvent(cmdBauCuaBet, [this](GMJsonMessage m) { ResponseBetBauCua(m); });
  scene->addGMEvent(cmdBauCuaPrize, [this](GMJsonMessage m) { ResponsePrizeBauCua(m); });
}

void Baucua::removeAllGMEvent(GMBaseScene* scene) {
  if (!scene) return;
  for (const char* id : {cmdBauCuaInfo, cmdBauCuaResult, cmdBauCuaUpdate, cmdBauCuaBet, cmdBauCuaPrize})
    scene->removeGMEvent(id);
}

// The window names the room it shows, after a reconnection as well.
void Baucua::subscribeRequest() { send()->subcribe(kGame, currentRoom_); }

void Baucua::Close() {
  // Remembers the room to open next time: a room counts if a bet was confirmed in it, and each
  // currency has its own key. Rooms are walked upwards, so with two confirmed rooms of one
  // currency the higher number is saved.
  for (int r = 0; r < R::kRooms; ++r)
    if (stakes_.room(r).betConfirmed) settings()->setIntegerForKey(R::isXeng(r) ? kKeyRoomXeng : kKeyRoomXu, r);
  // Comes before the base Close, after which the window may already be freed.
  send()->unSubcribe(kGame, currentRoom_);
  BaseMiniGame::Close();
}

void Baucua::showGMToast(const std::string& text) { showToastOn(background_, "showGMToast_Taixiu", text); }

// ---- building --------------------------------------------------------------------------------

void Baucua::onRelease(GMButtonFrame* button, std::function<void()> onEnd, Gate gate) {
  // Own buttons run their action directly. The others go through dispatch_, keyed by the button
  // itself, so that touchEvent can check in one place whether staking is open. The close button
  // and the currency toggle are Own and keep working while staking is closed.
  if (gate != Gate::Own) {
    dispatch_[button] = {std::move(onEnd), gate};
    button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { touchEvent(sender, type); });
    return;
  }
  button->addTouchEventListener([onEnd = std::move(onEnd)](engine::Ref*, TouchType type) {
    if (type == TouchType::ENDED && onEnd) onEnd();
  });
}

void Baucua::touchEvent(engine::Ref* sender, TouchType type) {
  if (type != TouchType::ENDED) return;
  auto it = dispatch_.find(sender);
  if (it == dispatch_.end()) return;
  const Dispatch& d = it->second;
  // While staking is closed a release says so; only the list toggle, info and history act.
  if (!bettingOpen_) {
    notice("Hết thời gian đặt cửa");
    if (d.gate == Gate::Staking) return;
  }
  if (d.action) d.action();
}

GMButtonFrame* Baucua::addButton(const std::string& name, const std::string& key, const std::string& frame, float x, float y,
                                 std::function<void()> onEnd, Gate gate) {
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, frame);
  if (!button) return nullptr;
  button->setName(name);
  button->setPosition({x, y});
  onRelease(button, std::move(onEnd), gate);
  background_->addChild(button, 1);
  buttons_[name] = button;
  return button;
}

GMButtonFrameWithLabel* Baucua::addTitled(const std::string& name, const std::string& key, const std::string& frame, const std::string& title,
                                          float size, float x, float y, std::function<void()> onEnd, Gate gate) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(key, frame, key, frame);
  if (!button) return nullptr;
  button->setName(name);
  button->setPosition({x, y});
  button->setTitleFontPath(kFontSystem2Medium);
  button->setTitleText(title);
  button->setTitleFontSize(size);
  button->setTitleColor({0, 0, 0});
  onRelease(button, std::move(onEnd), gate);
  background_->addChild(button, 1);
  buttons_[name] = button;
  return button;
}

engine::Label* Baucua::addLabel(const std::string& name, const std::string& text, float size, float x, float y,
                                engine::Node* parent) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2Medium, size, {183, 100},
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  if (!label) return nullptr;
  label->setName(name);
  label->setPosition(x, y);
  (parent ? parent : background_)->addChild(label, 2);
  // Unnamed labels stay out of the map. Those in the history panel are destroyed at each redraw,
  // and a stored pointer to one would dangle.
  if (!name.empty()) labels_[name] = label;
  return label;
}

GMButtonFrame* Baucua::getButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

engine::Label* Baucua::getLabel(const std::string& name) const {
  auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

// The order matters: initBaucua makes the background that serves as drag handle and picks
// currentRoom_, and the handlers are registered before the subscription so that the first answer
// finds them.
void Baucua::loadFinish() {
  initBaucua();
  MiniGameManager::getInstance()->addEventTouchMiniGame(this);
  addTouchMoveListerner(background_);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  registerGMEvent(getGMSceneTarget());
  send()->subcribe(kGame, currentRoom_);
}

void Baucua::initBaucua() {
  setContentSize({1280, 800});
  setAnchorPoint({0.5f, 0.5f});
  setPosition(640, 400);
  background_ = frameSprite(kSheet, "bg_baucua.png");
  background_->setPosition(640, 400);
  addChild(background_);

  addButton("close", kSheet, "close.png", 800, 320, [this] { Close(); }, Gate::Own);
  background_->getChildByName("close")->setLocalZOrder(5);
  if (engine::Label* session = addLabel("session", "#", 22, 230, 350)) session->setTextColor(kWhite);
  if (engine::Label* countdown = addLabel("countdown", "00:00", 32, 510, 350)) countdown->setTextColor(kGreen);
  toggle_ = addButton("toggle", kSheet, "choixeng.png", 680, 380, [this] { changeCurrency(); }, Gate::Own);
  if (toggle_) toggle_->setScale(1.5f);
  addTitled("confirm", kSheet, "bg_xacnhan.png", "XÁC NHẬN", 17, 755, 120, [this] { xacNhan(); }, Gate::Staking);
  addTitled("double", kSheet, "gapthep.png", "GẤP THẾP", 17, 755, 170, [this] { gapThep(); }, Gate::Staking);
  addTitled("repeat", kSheet, "gapthep.png", "ĐẶT LẠI", 17, 755, 220, [this] { datLai(); }, Gate::Staking);
  addTitled("clear", kSheet, "gapthep.png", "XÓA", 17, 755, 270, [this] { xoa(); }, Gate::Staking);
  // Each door stacks a plate, its button, the server's total 40 above and the player's own stake
  // 45 below. Buttons, totals and stakes share the index k, which is also the door number that
  // stakes_ works with.
  for (int k = 0; k < R::kDoors; ++k) {
    const engine::Vec2 at = kDoorPlaces[k];
    engine::Sprite* plate = frameSprite(kSheet, "bg_1.png");
    plate->setPosition(at);
    background_->addChild(plate);
    const std::string name = R::kDoorNames[k];
    doors_[static_cast<size_t>(k)] = addButton(name, kSheet, name + ".png", at.x, at.y, [this, k] { touchDoor(k); }, Gate::Staking);
    engine::Label* total = addLabel("total_" + name, k == 2 ? "60000" : "1K", 18, at.x, at.y + 40);
    if (total) total->setTextColor(kTotals);
    totalLabels_[static_cast<size_t>(k)] = total;
    engine::Label* mine = addLabel("stake_" + name, "0K", 18, at.x, at.y - 45);
    if (mine) mine->setTextColor(kBlack);
    stakeLabels_[static_cast<size_t>(k)] = mine;
  }
  engine::Sprite* frame = frameSprite(kSheet, "bg_black.png");
  frame->setPosition(230, 220);
  background_->addChild(frame);
  panel_ = engine::ui::ScrollView::create();
  if (panel_) {
    panel_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    panel_->setContentSize({200, 210});
    panel_->setAnchorPoint({0.5f, 0.5f});
    panel_->setPosition({230, 220});
    panel_->setBounceEnabled(false);
    panel_->setTouchEnabled(true);
    background_->addChild(panel_, 1);
  }
  addTitled("doicau", kSheet, "bg_doicau.png", "ĐỔI CẦU", 25, 230, 60, [this] { doiCau(); }, Gate::Noticed);
  const engine::Vec2 tabPlaces[3] = {{100, 290}, {70, 220}, {100, 150}};
  for (int t = 0; t < 3; ++t) {
    GMButtonFrameWithLabel* tab = addTitled(std::string("tab_") + R::kTiers[t], kSheet, t == 0 ? "3.png" : "8.png", R::kTiers[t],
                                            25, tabPlaces[t].x, tabPlaces[t].y, [this, t] { changeTier(t); }, Gate::Staking);
    if (!tab) continue;
    tab->setTitleColor(kYellow);
    tab->setTag(kTagTabs + t);
    tabs_[static_cast<size_t>(t)] = tab;
  }
  plate_ = frameSprite(kSheet, "Dia.png");
  plate_->setPosition(190, 220);
  plate_->setScale(0.7f);
  plate_->setVisible(false);
  background_->addChild(plate_, 3);
  shaker_ = frameSprite(kAnimationSheet, "baucua_ani_0019.png");
  shaker_->setPosition(190, 230);
  shaker_->setScale(0.7f);
  shaker_->setVisible(false);
  background_->addChild(shaker_, 4);
  const engine::Vec2 diePlaces[3] = {{163, 205}, {196, 260}, {220, 200}};
  for (int i = 0; i < 3; ++i) {
    // Bau, cua and tom until the first result.
    engine::Sprite* die = frameSprite(kSheet, R::getItemById(std::to_string(i + 1)));
    die->setPosition(diePlaces[i]);
    die->setScale(0.5f);
    die->setRotation(-50);
    die->setVisible(false);
    background_->addChild(die, 4);
    dice_[static_cast<size_t>(i)] = die;
  }
  bubble_ = frameSprite(kSheet, "8.png");
  bubble_->setPosition(270, 320);
  bubble_->setVisible(false);
  background_->addChild(bubble_, 5);
  if (engine::Label* wait = addLabel("bubble", "00:00", 26, 35, 35, bubble_)) wait->setVisible(false);
  for (float x : {640.f, 240.f}) {
    engine::Sprite* bar = frameSprite(kSheet, "black.png");
    bar->setPosition(x, -20);
    if (x == 240.f) bar->setScaleX(1.7f);
    background_->addChild(bar);
  }
  const std::string soon = common()->getStringforKey("func_comingsoon");
  const auto comingSoon = [soon] { GMEngine::getInstance()->displayMessage(soon); };
  addButton("help", kSheet, "hoicham.png", 590, -20, comingSoon, Gate::Own);
  addButton("info", kSheet, "ii.png", 640, -20, comingSoon, Gate::Noticed);
  addButton("history", kSheet, "hh.png", 690, -20, comingSoon, Gate::Noticed);
  if (engine::Label* n = addLabel("notice", "Ấn xác nhận để hoàn tất", 28, 240, -20)) {
    n->setDimensions(350, 100);
    n->setTextColor(kWhite);
  }
  if (engine::Label* won = addLabel("won", "", 28, 520, 220)) {
    won->setDimensions(350, 100);
    won->setTextColor(kBlue);
  }
  badge_ = frameSprite(kSheet, "x2.png");
  badge_->setPosition(470, 340);
  badge_->setScale(0.7f);
  badge_->setVisible(false);
  background_->addChild(badge_, 6);
  engine::Node* chipBar = engine::Node::create();
  chipBar->setPosition(-260, -185);
  background_->addChild(chipBar, 2);
  const float chipSizes[R::kChips] = {30, 30, 29, 29, 26};
  for (int i = 0; i < R::kChips; ++i) {
    GMButtonFrame* chip = GMButtonFrame::create(kSheet, "chip_" + std::to_string(i + 1) + ".png");
    if (!chip) continue;
    chip->setScale(0.8f);
    // Places are relative to the bar, which stands at (-260, -185): chip 0 at (640, 240) lands at
    // (380, 55) on the background, chip 4 at (920, 240) lands at (660, 55). They are stored
    // because selectChip has to put a moved chip back.
    chipPlaces_[static_cast<size_t>(i)] = {640.f + 70.f * static_cast<float>(i), 240};
    chip->setPosition(chipPlaces_[static_cast<size_t>(i)]);
    using Listener = void (Baucua::*)(engine::Ref*, TouchType);
    // One member function per chip, picked by index, so the table must keep the order of the chip
    // values.
    static constexpr Listener kListeners[R::kChips] = {&Baucua::menu1KCallBack, &Baucua::menu5KCallBack,
                                                       &Baucua::menu10KCallBack, &Baucua::menu50KCallBack,
                                                       &Baucua::menu100KCallBack};
    chip->addTouchEventListener([this, listener = kListeners[i]](engine::Ref* sender, TouchType type) {
      (this->*listener)(sender, type);
    });
    chipBar->addChild(chip);
    chips_[static_cast<size_t>(i)] = chip;
    engine::Label* label = engine::Label::createWithTTF("", kFontSystem2Medium, chipSizes[i]);
    if (label) {
      label->setTextColor(kBlack);
      label->setPosition(i == 4 ? 38 : 40, 40);
      chip->addChild(label);
    }
    chipLabels_[static_cast<size_t>(i)] = label;
  }

  // The room saved for the main currency, with its tier, chips and tab.
  currentRoom_ = R::savedRoomOr(settings()->getIntegerForKey(kKeyRoomXeng, 0), true);
  setTier(R::tierOf(currentRoom_));
  applyTabs(R::tabsAfterRedraw(stakes_, true, tier_));
}

// ---- helpers ---------------------------------------------------------------------------------

void Baucua::notice(const std::string& text) {
  if (engine::Label* label = getLabel("notice")) label->setString(text);
}

// Balances are kept as doubles in meData while stakes are counted in whole units, so a fraction is
// cut off here.
long long Baucua::balance(int room) const {
  const GM_ME_Data& me = common()->meData;
  return static_cast<long long>(R::isXeng(room) ? me.money : me.moneyFree);
}

void Baucua::setBalance(int room, long long value) {
  GM_ME_Data& me = common()->meData;
  (R::isXeng(room) ? me.money : me.moneyFree) = static_cast<double>(value);
}

void Baucua::publishMoney() { common()->notificationUpdateMoney(common()->meData.money, common()->meData.moneyFree); }

void Baucua::showStakeLabels(int room) {
  const R::Room& here = stakes_.room(room);
  for (size_t k = 0; k < R::kDoors; ++k) {
    if (!stakeLabels_[k]) continue;
    stakeLabels_[k]->setString(R::stakeLabel(here.shown[k]));
  }
}

// Chip values are looked up by tier, so a new tier falls back to the first chip; otherwise
// chipValue_ would keep an amount of the old tier.
void Baucua::setTier(int tier) {
  tier_ = tier;
  const auto labels = R::chipLabels(tier);
  for (size_t i = 0; i < R::kChips; ++i)
    if (chipLabels_[i]) chipLabels_[i]->setString(labels[i]);
  selectChip(0);
}

// The picture and the touch state are separate, so a tab can look current and still take no
// touches. changeTier uses this to mark the new tab and then switch off all three.
void Baucua::applyTabs(const std::array<R::Tab, 3>& tabs) {
  for (size_t t = 0; t < 3; ++t) {
    if (!tabs_[t]) continue;
    tabs_[t]->setTouchEnabled(tabs[t].enabled);
    const char* frame = tabs[t].current ? "3.png" : "8.png";
    tabs_[t]->loadFrameTextureNormal(kSheet, frame);
    tabs_[t]->loadFrameTexturePressed(kSheet, frame);
  }
}

void Baucua::setToggleEnabled(bool enabled) {
  if (!toggle_) return;
  toggle_->setTouchEnabled(enabled);
  toggle_->setOpacity(enabled ? 255 : 100);
}

// ---- staking ---------------------------------------------------------------------------------

void Baucua::chipReleased(int chip, TouchType type) {
  if (type == TouchType::ENDED) selectChip(chip);
}

// The amounts in these names do not fix what a chip is worth: each passes on its position, and
// selectChip finds the value for the present tier.
void Baucua::menu1KCallBack(engine::Ref*, TouchType type) { chipReleased(0, type); }
void Baucua::menu5KCallBack(engine::Ref*, TouchType type) { chipReleased(1, type); }
void Baucua::menu10KCallBack(engine::Ref*, TouchType type) { chipReleased(2, type); }
void Baucua::menu50KCallBack(engine::Ref*, TouchType type) { chipReleased(3, type); }
void Baucua::menu100KCallBack(engine::Ref*, TouchType type) { chipReleased(4, type); }

void Baucua::selectChip(int chip) {
  if (chip < 0 || chip >= R::kChips) return;
  chipValue_ = R::chipValues(tier_)[static_cast<size_t>(chip)];
  // Each chip is put back as well as stopped, since a bounce halted halfway leaves it up to 10 off
  // its place.
  for (size_t i = 0; i < R::kChips; ++i) {
    if (!chips_[i]) continue;
    chips_[i]->stopAllActionsByTag(kTagBounce);
    chips_[i]->setPosition(chipPlaces_[i]);
  }
  GMButtonFrame* picked = chips_[static_cast<size_t>(chip)];
  if (!picked) return;
  const engine::Vec2 at = chipPlaces_[static_cast<size_t>(chip)];
  // One cycle takes 0.5 s: 0.2 up, 0.1 held, 0.2 down. Once under way, a chip placed at y 240
  // swings between 250 and 230.
  auto* bounce = engine::RepeatForever::create(engine::Sequence::create(
      engine::MoveTo::create(0.2f, {at.x, at.y + 10}), engine::DelayTime::create(0.1f),
      engine::MoveTo::create(0.2f, {at.x, at.y - 10})));
  bounce->setTag(kTagBounce);
  picked->runAction(bounce);
}

void Baucua::touchDoor(int door) {
  GMButtonFrame* button = doors_[static_cast<size_t>(door)];
  engine::Label* label = stakeLabels_[static_cast<size_t>(door)];
  if (label) label->setTextColor(kBlack);
  if (button)
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1)));
  // An empty string means the stake was taken; otherwise it is the text for the notice line, and
  // the amounts on the doors are not redrawn. No money moves here: the balance is handed over for
  // the check, and the debit follows in applyBetReply.
  const std::string refusal = stakes_.touch(currentRoom_, door, chipValue_, balance(currentRoom_));
  if (!refusal.empty()) {
    notice(refusal);
    return;
  }
  showStakeLabels(currentRoom_);
}

void Baucua::xacNhan() {
  const R::Stakes::Confirm c = stakes_.confirm(currentRoom_);
  if (!c.notice.empty()) notice(c.notice);
  // Notice and stakes are looked at separately: a notice alone ends here, and with stakes the bet
  // goes out for the session last named by ResponseBauCuaInfo.
  if (c.stakes.empty()) return;
  send()->betBauCua(sessionId_, currentRoom_, static_cast<int>(common()->meData.userId), c.stakes);
  // A reply that never comes would refuse every later confirm of the round.
  stopAllActionsByTag(kTagReplyWait);
  auto* wait = engine::Sequence::create(engine::DelayTime::create(R::kReplyTimeout),
                                        engine::CallFunc::create([this] { stakes_.giveUpReply(); }));
  // The tag lets applyBetReply cancel the wait when the reply comes, and reset do so at the end of
  // the round.
  wait->setTag(kTagReplyWait);
  runAction(wait);
}

void Baucua::ResponseBetBauCua(GMJsonMessage message) {
  GMJsonMessageData data(message.readDataReceiver());
  // The three fields are read in message order before the outcome is looked at, as both branches
  // below use the last one.
  const int status = data.readInt();
  const std::string text = data.readUTF();
  const std::string server = data.readUTF();
  if (message.getSuccess()) return response_bet_bau_cua(status, text, server);
  showGMToast(server);
  // The server's text has just been shown, so answered is false and applyBetReply adds no notice
  // of its own; the pending bet is still settled as refused.
  applyBetReply(false, false);
}

void Baucua::response_bet_bau_cua(int status, const std::string&, const std::string&) { applyBetReply(status > 0, true); }

// Settles the bet on the room that stakes_ names, which need not be the one now showing, as the
// player may have changed rooms while waiting.
void Baucua::applyBetReply(bool accepted, bool answered) {
  stopAllActionsByTag(kTagReplyWait);
  const R::Stakes::Reply r = stakes_.reply(accepted);
  if (r.room >= 0 && accepted) {
    // The accepted amount leaves the local balance here: 50000 with a debit of 20000 becomes
    // 30000, and publishMoney below passes it on.
    setBalance(r.room, balance(r.room) - r.debit);
    // The tabs belong to the currency on screen, so a bet in the other currency leaves them alone.
    if (R::isXeng(r.room) == R::isXeng(currentRoom_)) applyTabs(R::tabsLockedTo(R::tierOf(r.room)));
  }
  if (answered) {
    notice(accepted ? "Đặt cửa thành công" : "Đặt cửa không thành công");
    publishMoney();
  }
  if (r.room == currentRoom_) {
    showStakeLabels(currentRoom_);
    // Red is for the doors the reply marks as accepted; touchDoor turns a label black again when
    // the door is pressed.
    if (accepted)
      for (size_t k = 0; k < R::kDoors; ++k)
        if (r.red[k] && stakeLabels_[k]) stakeLabels_[k]->setTextColor(kRed);
  }
}

void Baucua::xoa() {
  stakes_.clear(currentRoom_);
  showStakeLabels(currentRoom_);
}

void Baucua::datLai() {
  // datLai and gapThep differ in the flag alone: false repeats the stakes, true doubles them. Both
  // hand over the balance, and a refusal goes to the notice line with the doors left undrawn.
  const std::string refusal = stakes_.repeat(currentRoom_, false, balance(currentRoom_));
  if (!refusal.empty()) return notice(refusal);
  showStakeLabels(currentRoom_);
}

void Baucua::gapThep() {
  const std::string refusal = stakes_.repeat(currentRoom_, true, balance(currentRoom_));
  if (!refusal.empty()) return notice(refusal);
  showStakeLabels(currentRoom_);
}

void Baucua::changeTier(int tier) {
  const int next = R::roomOf(R::isXeng(currentRoom_), tier);
  // Names both rooms, so it has to go out before currentRoom_ is overwritten.
  send()->changeRoom(kGame, currentRoom_, next);
  currentRoom_ = next;
  setTier(tier);
  applyTabs(R::tabsLockedTo(tier));
  // After the marking, touches go off on all three tabs and the toggle, so that no second change
  // starts before the first is answered; showHistoryResult switches them on again.
  for (GMButtonFrameWithLabel* tab : tabs_)
    if (tab) tab->setTouchEnabled(false);
  setToggleEnabled(false);
  // Each room keeps its own stakes, so the labels are redrawn from the new room's record, red
  // where the amount is above 0.
  const R::Room& here = stakes_.room(currentRoom_);
  for (size_t k = 0; k < R::kDoors; ++k) {
    if (!stakeLabels_[k]) continue;
    stakeLabels_[k]->setString(R::stakeLabel(here.shown[k]));
    stakeLabels_[k]->setTextColor(here.shown[k] > 0 ? kRed : kBlack);
  }
}

void Baucua::changeCurrency() {
  for (GMButtonFrameWithLabel* tab : tabs_)
    if (tab) tab->setTouchEnabled(false);
  setToggleEnabled(false);
  // The target is worked out from the present room and the two saved ones, each 0 if nothing was
  // saved. setTier below then fits the chips to it; the tabs get their pictures when the answer
  // with the history comes in.
  const int target = stakes_.switchTarget(currentRoom_, settings()->getIntegerForKey(kKeyRoomXeng, 0),
                                          settings()->getIntegerForKey(kKeyRoomXu, 0));
  if (toggle_) {
    const char* frame = R::isXeng(target) ? "choixeng.png" : "choixu.png";
    toggle_->loadFrameTextureNormal(kSheet, frame);
    toggle_->loadFrameTexturePressed(kSheet, frame);
  }
  send()->changeRoom(kGame, currentRoom_, target);
  currentRoom_ = target;
  setTier(R::tierOf(target));
}

// Clears the round just ended. The dice text goes too, so offImageEffectKakalot must have run
// before, as it needs to know which doors were pulsing.
void Baucua::reset() {
  stakes_.reset();
  stopAllActionsByTag(kTagReplyWait);
  prizeXeng_ = prizeXu_ = 0;
  lastDice_.clear();
  lastPrizeType_.clear();
  for (GMButtonFrameWithLabel* tab : tabs_)
    if (tab) tab->setTouchEnabled(true);
  for (size_t k = 0; k < R::kDoors; ++k) {
    if (stakeLabels_[k]) {
      stakeLabels_[k]->setString("0K");
      stakeLabels_[k]->setTextColor(kBlack);
    }
    // The result leaves the doors dimmed at 128; full opacity is restored here.
    if (doors_[k]) doors_[k]->setOpacity(255);
  }
}

// ---- session info, totals, countdown ------------------------------------------------------------

void Baucua::ResponseBauCuaInfo(GMJsonMessage message) {
  GMBaseScene* running = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  // Stands ahead of the success check, so a failed first answer takes the waiting dialog away too.
  // The flag makes this happen once per window.
  if (running && firstMessage_) {
    running->hidenDialogWaitingMiniGame();
    setVisible(true);
    firstMessage_ = false;
  }
  if (!message.getSuccess()) return;
  const R::Info info = R::readInfo(message.readDataReceiver());
  // A message naming no valid room touches no stakes, while its session and clock are still used.
  if (R::validRoom(info.room)) {
    const auto red = stakes_.showMoneyBet(info.room, info.stakes);
    const R::Room& here = stakes_.room(info.room);
    for (size_t k = 0; k < R::kDoors; ++k) {
      if (!stakeLabels_[k]) continue;
      stakeLabels_[k]->setString(R::stakeLabel(here.shown[k]));
      stakeLabels_[k]->setTextColor(red[k] ? kRed : kBlack);
    }
  }
  if (info.hasHistory) {
    history_ = info.history;
    showHistoryResult();
    const bool anyStake = std::any_of(info.stakes.begin(), info.stakes.end(), [](long long v) { return v != 0; });
    // A player who comes back with stakes in the round is taken to the room that holds them, with
    // the tabs locked to its tier. This follows showHistoryResult, which frees the tabs and would
    // undo the lock.
    if (anyStake && R::validRoom(info.room)) {
      currentRoom_ = info.room;
      setTier(R::tierOf(info.room));
      applyTabs(R::tabsLockedTo(tier_));
    }
  }
  sessionId_ = info.session;
  if (engine::Label* session = getLabel("session")) session->setString("#" + std::to_string(info.session));
  engine::Label* countdown = getLabel("countdown");
  if (info.open) {
    // Starts the countdown once per round: the answer to a room change arrives with the clock
    // already running and must not restart it. ResponseResultBauCua arms it again.
    if (countdownArmed_) {
      remainingSeconds_ = info.seconds;
      countdownArmed_ = false;
      updateRunTime();
    }
    countdown->setTextColor(kGreen);
    notice("Vui lòng chọn cửa để đặt");
  } else {
    countdown->setTextColor(kRed);
    notice("Hết thời gian đặt cửa");
  }
}

void Baucua::hideRound() {
  plate_->setVisible(false);
  shaker_->setVisible(false);
  for (engine::Sprite* die : dice_) die->setVisible(false);
  bubble_->setVisible(false);
  if (engine::Label* wait = getLabel("bubble")) wait->setVisible(false);
}

void Baucua::ResponseUpdateBauCua(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const R::Update u = R::readUpdate(message.readDataReceiver());
  response_update_bau_cua(u.seconds, u.open, u.totals);
}

void Baucua::response_update_bau_cua(int seconds, bool open, const R::Six& totals) {
  serverSeconds_ = seconds;
  bettingOpen_ = open;
  if (open) {
    getLabel("countdown")->setTextColor(kGreen);
    hideRound();
    // Small differences are left to the local clock so that it does not jerk: with 20 here and 17
    // from the server it runs on, with 14 it jumps to 14.
    if (std::abs(seconds - remainingSeconds_) > 4) remainingSeconds_ = seconds;
  } else {
    notice("Hết thời gian đặt cửa");
    if (engine::Label* wait = getLabel("bubble")) wait->setString(R::clockText(seconds));
    // The round ends when the server's wait is down to 1 and the local countdown has run out. The
    // effects are stopped first, while lastDice_ still names the doors; stopEffectWin leaves those
    // dimmed and reset then brings them back to 255.
    if (seconds <= 1 && remainingSeconds_ == 0) {
      hideRound();
      if (!lastDice_.empty()) offImageEffectKakalot(lastDice_);
      reset();
      notice("Vui lòng đặt cửa!");
    }
  }
  for (size_t k = 0; k < R::kDoors; ++k)
    if (totalLabels_[k]) totalLabels_[k]->setString(R::stakeLabel(totals[k]));
}

// Runs a single one-second step, and tick asks for the next. Stopping the tagged step first keeps
// two chains from counting down at double speed.
void Baucua::updateRunTime() {
  stopAllActionsByTag(kTagCountdown);
  auto* step = engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { tick(); }));
  step->setTag(kTagCountdown);
  runAction(step);
}

void Baucua::tick() {
  if (remainingSeconds_ > 0) {
    --remainingSeconds_;
    engine::Label* label = getLabel("countdown");
    label->setString(R::clockText(remainingSeconds_));
    // From 5 down, staking closes here without waiting for the server. Between 6 and 9 the colour
    // stays as it was.
    if (remainingSeconds_ <= kLastSeconds) {
      label->setTextColor(kRed);
      bettingOpen_ = false;
    } else if (remainingSeconds_ >= 10) {
      label->setTextColor(kGreen);
    }
    updateRunTime();
    return;
  }
  // Reached one second after the display went to 00:00, since the tick that counts 1 down to 0
  // asks for another. No further step is set; a result that comes later plays as soon as it
  // arrives, because remainingSeconds_ is 0.
  if (resultPending_) ResponseResultBauCua(storedResult_);
}

void Baucua::ResponsePrizeBauCua(GMJsonMessage message) {
  if (!message.getSuccess()) return;
  const R::Prize p = R::readPrize(message.readDataReceiver());
  (p.xeng ? prizeXeng_ : prizeXu_) = p.amount;
}

// ---- result ------------------------------------------------------------------------------------

void Baucua::ResponseResultBauCua(GMJsonMessage message) {
  // The result can come in while the countdown still runs. It is stored, and tick hands it back
  // once the count is at 0; a newer one takes its place.
  if (remainingSeconds_ != 0) {
    storedResult_ = message;
    resultPending_ = true;
    return;
  }
  // Lets the next info message of an open round start a new countdown.
  countdownArmed_ = true;
  resultPending_ = false;
  const R::Result r = R::readResult(message.readDataReceiver());
  lastDice_ = r.dice;
  lastPrizeType_ = r.prizeType;
  plate_->setVisible(true);
  // A former shake still running would fire its callbacks into this one.
  shaker_->stopAllActions();
  shaker_->setVisible(true);
  tungXucXac();
  bubble_->setVisible(true);
  if (engine::Label* wait = getLabel("bubble")) wait->setVisible(true);
  const bool xeng = R::isXeng(currentRoom_);
  // At most one of the two runs, as the room has a single currency. This matters because the
  // effect credits both prize amounts when it ends.
  if (xeng && prizeXeng_ > 0) showEffectTienan(prizeXeng_);
  if (!xeng && prizeXu_ > 0) showEffectTienan(prizeXu_);
  R::pushResult(history_, r.dice.empty() ? std::vector<std::string>{} : GMJsonMessageData::split(r.dice, ','));
  showHistoryResult();
  notice("Hết thời gian đặt cửa!");
}

void Baucua::tungXucXac() {
  engine::FiniteTimeAction* shake =
      GMImageManager::getInstance()->animationFrame2(kAnimationSheet, "baucua_ani_00", 1, 16, 1.6f, true);
  // A delay of the same 1.6 s takes the animation's place when there is none, so the dice still
  // follow.
  if (!shake) shake = engine::DelayTime::create(1.6f);
  shaker_->runAction(engine::Sequence::create(shake, engine::CallFunc::create([this] { tungXucXacXong(); })));
}

void Baucua::tungXucXacXong() {
  const std::vector<std::string> pieces = lastDice_.empty() ? std::vector<std::string>{} : GMJsonMessageData::split(lastDice_, ',');
  for (size_t i = 0; i < 3; ++i) {
    const std::string picture = i < pieces.size() ? R::getItemById(pieces[i]) : "";
    // A die the result did not name shows no picture.
    if (picture.empty()) {
      dice_[i]->setVisible(false);
      continue;
    }
    setFrame(dice_[i], kSheet, picture);
    dice_[i]->setVisible(true);
  }
  bubble_->setVisible(true);
  engine::FiniteTimeAction* last =
      GMImageManager::getInstance()->animationFrame2(kAnimationSheet, "baucua_ani_00", 17, 18, 0.2f, true);
  if (!last) last = engine::DelayTime::create(0.2f);
  shaker_->runAction(engine::Sequence::create(last, engine::CallFunc::create([this] { showImageEffect(); })));
}

void Baucua::showImageEffect() {
  for (GMButtonFrame* door : doors_)
    if (door) door->setOpacity(kDimmed);
  std::vector<engine::FiniteTimeAction*> steps;
  for (int i = 0; i < R::kDoors; ++i) {
    const int door = kLightOrder[i];
    const int before = i > 0 ? kLightOrder[i - 1] : -1;
    // Each step dims the door before it and lights its own, 0.2 s apart; six doors take 1.2 s.
    // With the 1.6 and 0.2 s of the shaker that makes 3 s, the delay showEffectTienan waits.
    steps.push_back(engine::CallFunc::create([this, door, before] {
      if (before >= 0 && doors_[static_cast<size_t>(before)]) doors_[static_cast<size_t>(before)]->setOpacity(kDimmed);
      if (doors_[static_cast<size_t>(door)]) doors_[static_cast<size_t>(door)]->setOpacity(255);
    }));
    steps.push_back(engine::DelayTime::create(0.2f));
  }
  steps.push_back(engine::CallFunc::create([this] {
    // All doors are dimmed again before the winners are lit, or the last door the light visited
    // would stay bright without having won.
    for (GMButtonFrame* door : doors_)
      if (door) door->setOpacity(kDimmed);
    if (!lastDice_.empty()) showImageEffectKakalot(lastDice_);
    if (!lastPrizeType_.empty()) showEffectX2X3Kakalot(lastPrizeType_);
  }));
  background_->runAction(engine::Sequence::createWithVector(steps));
}

void Baucua::runEffectWin(GMButtonFrame* door, int id) {
  if (!door) return;
  door->setOpacity(255);
  door->loadFrameTextureNormal(kSheet, R::getNameItembyId(id) + ".png");
  auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.2f, 1.2f), engine::DelayTime::create(0.5f), engine::ScaleTo::create(0.2f, 1)));
  pulse->setTag(kTagPulse);
  door->runAction(pulse);
}

void Baucua::stopEffectWin(GMButtonFrame* door, int) {
  if (!door) return;
  // Stopping can catch the pulse at any size between 1 and 1.2, so the door is brought back to 1
  // over 0.2 s.
  door->stopAllActions();
  door->runAction(engine::ScaleTo::create(0.2f, 1));
  door->setOpacity(kDimmed);
}

void Baucua::showImageEffectKakalot(const std::string& dice) {
  // Door numbers and dice ids follow different orders: cua is door 4 but dice id 2. kDoorIds
  // translates, so that the door gets the picture of its own item.
  for (int door : R::winDoors(dice)) runEffectWin(doors_[static_cast<size_t>(door)], R::kDoorIds[door]);
}

void Baucua::offImageEffectKakalot(const std::string& dice) {
  stopEffectX2(badge_);
  for (int door : R::winDoors(dice)) stopEffectWin(doors_[static_cast<size_t>(door)], R::kDoorIds[door]);
}

void Baucua::showEffectX2X3Kakalot(const std::string& prizeType) {
  const auto badge = R::badgeOf(prizeType);
  if (!badge) return;
  runEffectX2(doors_[static_cast<size_t>(badge->door)], badge_, badge->count);
}

void Baucua::runEffectX2(GMButtonFrame* door, engine::Sprite* badge, const std::string& count) {
  // A count of 1 multiplies nothing and gets no badge.
  if (!door || !badge || count == "1") return;
  const std::string frame = R::badgeFrame(count);
  if (!frame.empty()) setFrame(badge, kSheet, frame);
  badge->setPosition(door->getPosition());
  badge->setScale(0.8f);
  badge->setVisible(true);
  // The badge swings 0.1 either side of the door's present scale: over a door at 1 it goes between
  // 1.1 and 0.9.
  const float scale = door->getScale();
  badge->stopAllActions();
  badge->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.2f, scale + 0.1f), engine::DelayTime::create(0.5f),
      engine::ScaleTo::create(0.2f, scale - 0.1f))));
}

void Baucua::stopEffectX2(engine::Sprite* badge) {
  if (!badge) return;
  badge->stopAllActions();
  badge->setVisible(false);
}

void Baucua::showEffectTienan(int amount) {
  background_->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([this, amount] {
    engine::Label* money = engine::Label::createWithBMFont("money1.fnt", GMCommon::convertSmartMoney(amount));
    // The ordinary font steps in when the bitmap font gives no label, because the step that
    // credits the prize runs as an action of this label.
    if (!money) money = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2Medium, 40);
    money->setName("runEffectMoney");
    money->setPosition(600, 300);
    money->setScale(0.65f);
    background_->addChild(money, 100);
    money->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveBy::create(1.5f, {0, 60})), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this, money] {
          // The prize is added to the local balance at the end of the rise, 5 s after the result:
          // 3 of waiting, 1.5 of movement and 0.5 of rest. The label is removed last, since this
          // very callback runs as its action.
          GM_ME_Data& me = common()->meData;
          me.money += prizeXeng_;
          me.moneyFree += prizeXu_;
          publishMoney();
          money->removeFromParentAndCleanup(true);
        })));
  })));
}

// ---- history -----------------------------------------------------------------------------------

void Baucua::showHistoryResult() {
  if (panel_) {
    panel_->removeAllChildren();
    panel_->setContentSize({200, 210});
    panel_->setInnerContainerSize({200, 700});
    panel_->setBounceEnabled(true);
    panel_->setTouchEnabled(true);
    const auto rows = R::historyRows(history_);
    // The newest round on the top row; a short history fills from the top.
    for (size_t r = 0; r < rows.size(); ++r) {
      // Heights count from the bottom of the inner container, hence the reversed row: row 0 gets
      // the highest y and each further row stands 36 lower. The three columns fall at x 55, 100
      // and 145.
      const float y = 36.f * static_cast<float>(R::kHistoryRounds - 1 - static_cast<int>(r));
      for (size_t i = 0; i < 3; ++i) {
        const float x = 100.f + 45.f * (static_cast<float>(i) - 1.f);
        engine::Sprite* plate = frameSprite(kSheet, "bg_1.png");
        plate->setScale(0.3f);
        plate->setPosition(x, y);
        panel_->addChild(plate);
        const std::string picture = R::getItemById(rows[r][i]);
        if (picture.empty()) continue;
        if (GMButtonFrame* face = GMButtonFrame::create(kSheet, picture, kSheet, picture)) {
          face->setScale(0.4f);
          face->setPosition({x, y});
          panel_->addChild(face);
        }
      }
    }
  }
  // Runs with or without a panel: this is what releases the tabs and the toggle locked by
  // changeTier and changeCurrency.
  applyTabs(R::tabsAfterRedraw(stakes_, R::isXeng(currentRoom_), tier_));
  setToggleEnabled(true);
}

// Shows how often each face came up in the stored history. Ids run from 1 to 6 while the counts
// are indexed from 0; id 1 stands at the bottom (y 0), id 6 at y 175.
void Baucua::showHistoryCountByItem() {
  if (!panel_) return;
  panel_->removeAllChildren();
  panel_->setContentSize({200, 210});
  panel_->setInnerContainerSize({200, 250});
  const auto counts = R::historyCounts(history_);
  for (int id = 1; id <= 6; ++id) {
    const float y = 35.f * static_cast<float>(id - 1);
    engine::Sprite* plate = frameSprite(kSheet, "bg_1.png");
    plate->setScale(0.3f);
    plate->setPosition(80, y);
    panel_->addChild(plate);
    const std::string picture = R::getItemById(std::to_string(id));
    if (GMButtonFrame* face = GMButtonFrame::create(kSheet, picture, kSheet, picture)) {
      face->setScale(0.4f);
      face->setPosition({80, y});
      panel_->addChild(face);
    }
    engine::Sprite* countPlate = frameSprite(kSheet, "bg_1.png");
    countPlate->setScale(0.3f);
    countPlate->setPosition(120, y);
    panel_->addChild(countPlate);
    if (engine::Label* count = addLabel("", std::to_string(counts[static_cast<size_t>(id - 1)]), 22, 120, y, panel_))
      count->setTextColor(kBlack);
  }
}

void Baucua::doiCau() {
  // The old mode decides what to draw: leaving the round list brings up the counts, leaving the
  // counts brings the list back.
  const bool wasList = listMode_;
  listMode_ = !listMode_;
  if (wasList) showHistoryCountByItem();
  else showHistoryResult();
}

// ---- list popups -------------------------------------------------------------------------------

MiniListPopup::Layout Baucua::listPopupLayout(bool sessions) {
  MiniListPopup::Layout layout;
  layout.position = {640, 400};
  layout.close = {970, 540};
  layout.asksOnEnter = false;
  layout.mainTab = "choixeng.png";
  layout.freeTab = "choixu.png";
  layout.tabXs = {460, 540};
  layout.tabY = 530;
  layout.tabTitles = false;
  layout.headerY = 470;
  layout.firstRowY = 430;
  // The header and rows stand one row lower than the family's on the same picture: the grid
  // follows them, and the page buttons (the room-tab pictures, made smaller to sit 80 apart)
  // go below its last row.
  layout.tableTop = MiniListPopup::kTableTop + 50;
  layout.pageFrame = "8.png";
  layout.currentPageFrame = "3.png";
  layout.pageButtonsDepth = 590;
  layout.pageButtonScale = 0.65f;
  layout.headers = sessions ? std::vector<std::string>{"PHIÊN", "THỜI GIAN", "PHÒNG", "KẾT QUẢ", "ĐẶT", "NHẬN"}
                            : std::vector<std::string>{"HẠNG", "TÀI KHOẢN", "TIỀN THẮNG"};
  return layout;
}

void Baucua::askListPage(int type) {
  // Both tabs ask the configured page host: the page has no currency parameter.
  GMCommon::getInstance()->API_Minigame(MiniListPages::pageUrl(type), [this, type](const std::string& body) {
    // The page type decides which reader and popup take the body: jackpot gives the ranking, the
    // other type the sessions.
    if (type == MiniListPages::kTypeJackpot) onHttpRequestCompleted(body);
    else onHttpRequestCompletedInfo(body);
  }, this);
}

template <class Popup>
Popup* Baucua::addListPopup() {
  Popup* popup = Popup::create(getGMSceneTarget());
  if (!popup) return nullptr;
  // The popup class is known at compile time, so the same template sets the six-column layout for
  // PopupInfoBaucua and the ranking layout for any other class.
  popup->setLayout(listPopupLayout(std::is_same_v<Popup, PopupInfoBaucua>));
  // A tab's answer builds a new popup over this one; each close removes only its own.
  popup->setTabAction([this] {
    askListPage(std::is_same_v<Popup, PopupInfoBaucua> ? MiniListPages::kTypeSession : MiniListPages::kTypeJackpot);
  });
  // On top of everything the window shows, earlier popups included.
  int top = 0;
  // The search starts from 0, so the first popup gets at least 1; with an earlier popup at 1, the
  // next goes to 2.
  for (engine::Node* child : getChildren()) top = std::max(top, child->getLocalZOrder());
  addChild(popup, top + 1);
  return popup;
}

void Baucua::onHttpRequestCompleted(const std::string& body) {
  // Emptied before parsing, so a page that cannot be read leaves no rows of an earlier one and
  // opens no popup. The popup is handed the raw body, not these rows.
  winnerRows_.clear();
  auto rows = MiniListPages::readTopPlayers(body);
  if (!rows) return;
  winnerRows_ = *rows;
  if (auto* popup = addListPopup<PopupHistoryBaucua>()) popup->onLoadHistorySuccess(body);
}

void Baucua::onHttpRequestCompletedInfo(const std::string& body) {
  sessionRows_.clear();
  auto rows = MiniListPages::readInfoPlayers(body);
  if (!rows) return;
  sessionRows_ = *rows;
  if (auto* popup = addListPopup<PopupInfoBaucua>()) popup->onLoadInfoSuccess(body);
}
