/*
 * Loads two picture sheets, builds the whole slot machine screen once in loadFinish, then plays
 * spins that update moves forward. quay or playFree fixes the stake and the stop target and starts
 * the reels; a reply, a refusal or the waiting limit supplies the symbols. Each reel passes
 * through Waiting, Rise, Drop, Step, Sink and Lift, and the last reel's Lift leads over showResult
 * to finishRound. The stake of the running spin is kept in spinLines_, spinBet_ and spinCurrency_,
 * apart from the buttons' present values.
 */
#include "mini/SlotsNew1.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <tuple>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "core/GMKeepAlive.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Layout.h"
#include "lobby/GMSelectGame.h"
#include "mini/MiniListPages.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrameWithLabel.h"

namespace {

namespace R = SlotsNew1Rules;
using TouchType = engine::ui::Widget::TouchEventType;

const std::string kSheet1 = "slot1.plist";
const std::string kSheet2 = "slot2.plist";
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr int kTagRound = 302;  // the end-of-spin sequence
constexpr int kTagKeepAlive = 303;
constexpr float kPopupTime = 0.2f;
// Indices into bannerAmounts_, which holds the amount label of each banner.
constexpr int kBigWin = 0, kWin = 1, kJackpot = 2;

GMCommon* common() { return GMCommon::getInstance(); }
GMSendData* send() { return GMSendData::getInstance(); }
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

// A missing frame gives an empty sprite, so callers can place and add the result without testing
// it.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}
engine::Sprite* looseSprite(const std::string& file) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(file);
  return sprite ? sprite : engine::Sprite::create();
}
// The size is set in both cases, so a missing picture still leaves a node of the size asked for.
engine::Scale9Sprite* slicedSprite(const std::string& key, const std::string& frame, const engine::Size& size) {
  engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(key, frame);
  engine::Scale9Sprite* sprite = picture ? engine::Scale9Sprite::createWithSpriteFrame(picture) : engine::Scale9Sprite::create();
  sprite->setContentSize(size);
  return sprite;
}
// Labels go in at z 2, above the buttons, which addButton and addTitled put at z 1 of their
// parent.
engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font, float size, float x, float y,
                        const engine::Color3B& colour = kWhite) {
  engine::Label* label = engine::Label::createWithTTF(text, font, size);
  label->setPosition(x, y);
  label->setTextColor({colour.r, colour.g, colour.b, 255});
  parent->addChild(label, 2);
  return label;
}
const std::string kBottom = "slot_bg_btn_bottom.png";
const std::string kBottomPressed = "slot_bg_btn_bottom_s.png";
const std::string kClose = "slot_btn_close.png";
const std::string kClosePressed = "slot_btn_close_s.png";

// Symbol 3 gives "slot_item3.png". The buffer has room for any int: 9 letters, at most 11
// characters of number, 4 of ending and the closing zero make 25.
std::string symbolFrame(int symbol) {
  char name[32];
  std::snprintf(name, sizeof name, "slot_item%d.png", symbol);
  return name;
}
std::string lineFrame(int line, bool on) {
  char name[32];
  std::snprintf(name, sizeof name, on ? "slot_%d_1.png" : "slot_%d.png", line);
  return name;
}
// lrand48 gives no negative numbers, so the result lies between 1 and kSymbolKinds, the range
// setSymbol accepts.
int randomSymbol() { return static_cast<int>(lrand48() % R::kSymbolKinds) + 1; }

}  // namespace

SlotsNew1* SlotsNew1::create(int slotId) {
  auto* scene = new (std::nothrow) SlotsNew1(slotId);
  // A null from the nothrow new makes the condition false before init is called, and create then
  // returns null.
  if (!engine::autoreleaseOrDelete(scene, scene && scene->init())) return nullptr;
  return scene;
}

SlotsNew1::SlotsNew1(int slotId) : slotId_(slotId), random_(randomSymbol) {
  // One list serves the steps of all reels; with room for a reel's sprites from the start,
  // stepInto needn't allocate while they turn.
  wrapped_.reserve(R::kSpritesPerReel);
  for (int r = 0; r < R::kReels; ++r) reels_.emplace_back(R::kSpritesPerReel, R::kRows);
  lineFlags_.assign(R::kLines, 0);
  lineFlags_[0] = 1;
}

SlotsNew1::~SlotsNew1() = default;

void SlotsNew1::onEnter() { GMBaseScene::onEnter(); }

bool SlotsNew1::init() {
  const bool ok = GMBaseScene::init();
  if (!ok) return ok;
  // Draws a starting number from 1000 to 10999, unless one is already set. It is shown in the top
  // bar and goes up by one with each accepted answer.
  if (spinCounter_ == 0) spinCounter_ = 1000 + static_cast<int>(lrand48() % 10000);
  engine::Sprite* background = looseSprite("slot_bg.png");
  background->setPosition(640, 400);
  addChild(background);
  spinner_ = engine::Node::create();
  // z 99 keeps the wheel above what loadFinish adds beneath it, where the popups begin at 20.
  addChild(spinner_, 99);
  engine::Sprite* wheel = frameSprite(kKeyRes, "waiting.png");
  wheel->setPosition(640, 400);
  spinner_->addChild(wheel);
  wheel->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 180)));
  // Must be the last step: with both sheets already loaded it calls loadFinish at once, which
  // hides the spinner made above.
  doLoadResourcePlist();
  return ok;
}

void SlotsNew1::registerGMEvent() {
  GMBaseScene::registerGMEvent();
  addGMEvent(cmdSlotJoin, [this](GMJsonMessage m) { ResponeTTSlotGame(m); });
  addGMEvent(cmdSlotResult, [this](GMJsonMessage m) { ResponeSlotGame(m); });
  addGMEvent(cmdInvite, [this](GMJsonMessage m) { onGMEventInviteMe(m); });
}

// ---- loading ------------------------------------------------------------------------------------

void SlotsNew1::doLoadResourcePlist() {
  // Sheets already loaded aren't queued; when none is left to load, the screen is built without
  // waiting.
  for (const std::string& sheet : {kSheet1, kSheet2})
    if (!GMImageManager::getInstance()->plistLoaded(sheet)) loadQueue_.push({sheet, sheet});
  if (loadQueue_.empty()) loadFinish();
  else callbackLoadingRes("", "");
}

// Starts the queue and is called again for each finished sheet, so the sheets load one after the
// other. With two queued, the first call loads one, the second the other, and the third finds the
// queue empty and finishes.
void SlotsNew1::callbackLoadingRes(const std::string&, const std::string&) {
  if (loadQueue_.empty()) {
    loadFinish();
    return;
  }
  // Copied and taken off before the load begins, so a callback that came at once would find the
  // next sheet at the front.
  const PlistLoad next = loadQueue_.front();
  loadQueue_.pop();
  // The sheet may finish after the player left: the scene stays alive until then.
  GMImageManager::getInstance()->load_plist(next.plist, next.key,
                                            [this, hold = GMKeepAlive<SlotsNew1>(this)](const std::string& plist, const std::string& key) {
                                              // The hold counts as a reference itself, so only a
                                              // count above 1 means that the scene is still in use
                                              // and worth building.
                                              if (getReferenceCount() > 1) callbackLoadingRes(plist, key);
                                            });
}

void SlotsNew1::loadFinish() {
  // The parts are added to the scene below, so a second run would put another set over the first.
  if (loaded_) return;
  loaded_ = true;
  // Popups start above the dimmer at 10, the banners at 15 and the settings panel at 16. It has to
  // be set before makePopup first uses it.
  popupZ_ = 20;
  machine_ = frameSprite(kSheet2, "slot_khungxanh.png");
  machine_->setPosition(554, 403);
  addChild(machine_);
  // A plain layer: the 48-pixel plate stretched over the whole screen drew with seams.
  auto* dimmer = engine::LayerColor::create({0, 0, 0, 150}, 1280, 800);
  dimmer->setVisible(false);
  addChild(dimmer, 10);
  dimmer_ = dimmer;

  // Lines and reels become children of machine_, so it must exist before these two calls.
  initLine();
  initItem();
  initTopBar();
  initBottomBar();
  initSetting();
  initBangThuong();
  initChonDong();
  initBanners();
  lineFlags_.assign(R::kLines, 0);
  lineFlags_[0] = 1;
  initPopupRank();
  initPopupHistory();
  spinner_->setVisible(false);
  // The wheel turns in an endless action, so hiding it alone would leave that action running
  // unseen.
  for (engine::Node* child : spinner_->getChildren()) child->stopAllActions();

  // Sent after the bars are built, because the reply writes to the jackpot and balance labels.
  send()->slotGame(static_cast<int>(common()->meData.userId), slotId_);
  // The two pages fill tables made by initPopupHistory and initPopupRank, so the requests follow
  // those calls.
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeHistory),
                         [this](const std::string& body) { onLoadHistorySuccess(body); }, this);
  common()->API_Minigame(MiniListPages::pageUrl(MiniListPages::kTypeRanking),
                         [this](const std::string& body) { onLoadRankSuccess(body); }, this);
  auto* beat = engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(60), engine::CallFunc::create([this] { keepAlive(); })));
  beat->setTag(kTagKeepAlive);
  // Runs on machine_, whose actions backSlot stops, so leaving the machine ends the beat as well.
  machine_->runAction(beat);
}

void SlotsNew1::keepAlive() { SFSConnection::getInstance()->ActiveClient(); }

// ---- buttons ------------------------------------------------------------------------------------

void SlotsNew1::onButtonClick(GMButtonFrame* button, const std::function<void()>& callback, float scale) {
  // `scale` is the button's size at rest: a press shows 1.05 times it, and a release or a cancel
  // brings it back. It applies to both axes, so a button with different x and y scales needs a
  // listener of its own. An empty callback is allowed.
  button->addTouchEventListener([button, callback, scale](engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) button->setScale(scale * 1.05f);
    else if (type == TouchType::ENDED) {
      button->setScale(scale);
      if (callback) callback();
    } else if (type == TouchType::CANCELED) button->setScale(scale);
  });
}

GMButtonFrame* SlotsNew1::addButton(engine::Node* parent, const std::string& name, const std::string& key,
                                    const std::string& frame, const std::string& pressed, float x, float y,
                                    std::function<void()> onEnd) {
  // An empty `pressed` uses the normal picture for both states.
  GMButtonFrame* button = GMButtonFrame::create(key, frame, key, pressed.empty() ? frame : pressed);
  button->setName(name);
  button->setPosition({x, y});
  onButtonClick(button, onEnd, 1);
  parent->addChild(button, 1);
  // Unnamed buttons aren't stored. A name used twice would replace the earlier button in the map.
  if (!name.empty()) buttons_[name] = button;
  return button;
}

GMButtonFrameWithLabel* SlotsNew1::addTitled(engine::Node* parent, const std::string& name, const std::string& frame,
                                             const std::string& pressed, const std::string& title, float size, float x,
                                             float y, std::function<void()> onEnd) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kSheet1, frame, kSheet1, pressed);
  button->setName(name);
  button->setPosition({x, y});
  button->setTitleFontPath(kFontSystem2Medium);
  button->setTitleText(title);
  button->setTitleFontSize(size);
  onButtonClick(button, onEnd, 1);
  parent->addChild(button, 1);
  buttons_[name] = button;
  return button;
}

// Gives null for a name not added. The callers here use the result untested, so their buttons have
// to be built first.
GMButtonFrame* SlotsNew1::getButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

// ---- bars and banners ---------------------------------------------------------------------------

void SlotsNew1::initTopBar() {
  engine::Sprite* jackpotBox = frameSprite(kSheet1, "slot_bg_hu.png");
  jackpotBox->setPosition(579, 737);
  addChild(jackpotBox);
  jackpotLabel_ = addLabel(this, "999.000.000", kFontSystem2Medium, 40, 579, 727);
  engine::Sprite* balanceBox = frameSprite(kSheet1, "slot_bg_balance.png");
  balanceBox->setPosition(254, 737);
  common()->autoScaleNode(balanceBox);
  addChild(balanceBox);
  balanceLabel_ = addLabel(this, "0", kFontSystem2Medium, 28, 268, 737);
  engine::Sprite* counterBox = frameSprite(kSheet1, "slot_bg_phien.png");
  counterBox->setPosition(897, 737);
  addChild(counterBox);
  counterLabel_ = addLabel(this, GMCommon::addDot(spinCounter_), kFontSystem2Medium, 28, 910, 737);

  addButton(this, "back", kSheet1, "slot_btn_back.png", "", 58, 737, [this] { backSlot(); });
  // The two mode buttons share one place, so one of them has to be hidden: "trial" shows while
  // real money is played and "real" during trials, each offering the other mode.
  addButton(this, "real", kSheet1, "slot_btn_choi_that.png", "", 58, 650, [this] { choiThat(); });
  addButton(this, "trial", kSheet1, "slot_btn_choi_thu.png", "", 58, 650, [this] { choiThu(); });
  addButton(this, "history", kSheet1, "slot_btn_huong_dan.png", "", 1066, 737, [this] { openHistory(); });
  addButton(this, "ranking", kSheet1, "slot_btn_lich_su.png", "", 1151, 737, [this] { openRank(); });
  addButton(this, "setting", kSheet1, "slot_btn_setting.png", "", 1234, 737, [this] { openSetting(); });
  if (realMoney_) {
    getButton("real")->setVisible(false);
    getButton("trial")->setVisible(true);
  }
}

void SlotsNew1::initBottomBar() {
  const std::pair<const char*, float> captions[] = {
      {"slot_txt_so_dong.png", 219}, {"slot_txt_muc_cuoc.png", 408}, {"slot_txt_tong_dat.png", 588}, {"slot_txt_vua_thang.png", 773}};
  for (const auto& [frame, x] : captions) {
    engine::Sprite* caption = frameSprite(kSheet1, frame);
    caption->setPosition(x, 126);
    addChild(caption);
  }
  addTitled(this, "lines", kBottomPressed, kBottomPressed, "1", 36, 219, 67, [this] { chonDong(); });
  addTitled(this, "bet", kBottom, kBottomPressed, "100", 36, 408, 67, [this] { mucCuoc(); });
  // Total and last win have no callback: they serve as displays whose titles other methods change.
  addTitled(this, "total", kBottom, kBottomPressed, "100", 36, 588, 67, nullptr);
  addTitled(this, "lastWin", kBottom, kBottom, "0", 36, 773, 67, nullptr);
  addButton(this, "payTable", kSheet1, "slot_btn_bang_thuong.png", "", 73, 67, [this] { bangThuong(); });
  engine::Sprite* autoCaption = frameSprite(kSheet1, "slot_txt_tu_quay.png");
  autoCaption->setPosition(935, 67);
  addChild(autoCaption);
  GMButtonFrame* autoSpin = addButton(this, "auto", kSheet1, "slot_tuquay1.png", "", 935, 116, nullptr);
  common()->autoScaleNode(autoSpin);
  // addButton wired this button for a resting scale of 1. autoScaleNode may have changed that, so
  // it is wired again with the scale it really has.
  onButtonClick(autoSpin, [this] { toggleAutoSpin(); }, autoSpin->getScaleX());

  GMButtonFrame* spin = GMButtonFrame::create(kSheet1, "slot_btn_quay.png", kSheet1, "slot_btn_quay.png");
  spin->setName("spin");
  spin->setPosition({1112, 95});
  common()->autoScaleNode(spin);
  // Both axes are remembered because autoScaleNode may scale them differently; onButtonClick would
  // set one value for both.
  const float sx = spin->getScaleX(), sy = spin->getScaleY();
  spin->addTouchEventListener([this, spin, sx, sy](engine::Ref*, TouchType type) {
    if (type == TouchType::BEGAN) {
      spin->setScaleX(sx * 1.05f);
      spin->setScaleY(sy * 1.05f);
    } else if (type == TouchType::ENDED || type == TouchType::CANCELED) {
      spin->setScaleX(sx);
      spin->setScaleY(sy);
      if (type == TouchType::ENDED) quay();
    }
  });
  addChild(spin, 1);
  // Stored by hand, as addButton didn't make it; quay, runAllItem and finishRound look it up by
  // this name.
  buttons_["spin"] = spin;
}

void SlotsNew1::initBanners() {
  // The jackpot overlay.
  auto* overlay = engine::LayerColor::create({0, 0, 0, 200}, 1280, 800);
  overlay->setVisible(false);
  addChild(overlay, 15);
  engine::Sprite* glow = frameSprite(kKeyPhom, "phom_light_effect.png");
  glow->setName("glowNohu");
  glow->setPosition(640, 400);
  glow->setScale(3.5f);
  overlay->addChild(glow);
  glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));
  engine::Sprite* plate = frameSprite(kSheet1, "slot_toast.png");
  plate->setPosition(640, 350);
  overlay->addChild(plate);
  bannerAmounts_[kJackpot] = addLabel(overlay, "10.000.000", kFontSystem2Medium, 68, 640, 350, kYellow);
  engine::Sprite* text = frameSprite(kSheet1, "slot_nohu.png");
  text->setName("textNohu");
  text->setPosition(640, 500);
  overlay->addChild(text);
  text->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f), engine::ScaleTo::create(0.5f, 1))));
  // Both effects are endless, so they rest while the overlay is hidden. showBanner resumes them
  // and hideBanners pauses them again, finding them by name.
  glow->pause();
  text->pause();
  jackpot_ = overlay;

  // The big-win banner.
  engine::Sprite* big = frameSprite(kSheet1, "slot_txt_thang_lon.png");
  big->setPosition(640, 550);
  big->setVisible(false);
  addChild(big, 15);
  engine::Sprite* bigPlate = frameSprite(kSheet1, "slot_toast.png");
  bigPlate->setPosition(405, -70);
  big->addChild(bigPlate);
  bannerAmounts_[kBigWin] = addLabel(big, "100.000.000", kFontSystem2Medium, 76, 405, -70, kYellow);
  bigWin_ = big;

  // The win banner: the left part of the same picture, smaller, over the machine.
  engine::Sprite* win = frameSprite(kSheet1, "slot_txt_thang_lon.png");
  if (engine::SpriteFrame* picture = win->getSpriteFrame()) {
    engine::Rect cut = picture->getRect();
    // Cut inside the picture: a larger rectangle would show its neighbours on the sheet.
    cut.size.width = std::min(cut.size.width, 430.0f);
    cut.size.height = std::min(cut.size.height, 161.0f);
    win->setTextureRect(cut);
  }
  win->setPosition(554, 453);
  win->setScale(0.6f);
  win->setVisible(false);
  addChild(win, 15);
  engine::Sprite* winPlate = frameSprite(kSheet1, "slot_toast.png");
  winPlate->setPosition(235, -70);
  win->addChild(winPlate);
  bannerAmounts_[kWin] = addLabel(win, "100.000.000", kFontSystem2Medium, 76, 235, -70, kYellow);
  winBanner_ = win;
}

// Takes the amount from win_ at the moment of the call, so win_ must still belong to the spin just
// ended. Big win and jackpot also darken the screen, which hideBanners has to undo.
void SlotsNew1::showBanner(R::Banner banner) {
  switch (banner) {
    case R::Banner::BigWin:
      dimmer_->setVisible(true);
      bigWin_->setVisible(true);
      bannerAmounts_[kBigWin]->setString(GMCommon::addDot(win_));
      break;
    case R::Banner::Win:
      winBanner_->setVisible(true);
      bannerAmounts_[kWin]->setString(GMCommon::addDot(win_));
      break;
    case R::Banner::Jackpot:
      dimmer_->setVisible(true);
      jackpot_->setVisible(true);
      jackpot_->getChildByName("glowNohu")->resume();
      jackpot_->getChildByName("textNohu")->resume();
      bannerAmounts_[kJackpot]->setString(GMCommon::addDot(win_));
      break;
    case R::Banner::None:
      break;
  }
}

void SlotsNew1::hideBanners() {
  // Has to be tested before the banners are hidden: afterwards neither would be visible, and the
  // dimmer would stay on.
  if (bigWin_->isVisible() || jackpot_->isVisible()) dimmer_->setVisible(false);
  bigWin_->setVisible(false);
  winBanner_->setVisible(false);
  if (jackpot_->isVisible()) {
    jackpot_->setVisible(false);
    jackpot_->getChildByName("glowNohu")->pause();
    jackpot_->getChildByName("textNohu")->pause();
  }
}

// ---- replies ------------------------------------------------------------------------------------

void SlotsNew1::ResponeTTSlotGame(GMJsonMessage message) {
  if (!message.getSuccess()) {
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData data(message.readDataReceiver());
  const std::string list = data.readUTF();
  // Drops a reply meant for another machine, or one that comes before the labels exist.
  if (data.readInt() != slotId_ || !loaded_) return;
  // The pot shown is that of the current bet level. mucCuoc doesn't touch this label, so after a
  // change of bet the next reply brings the new level's pot.
  jackpotLabel_->setString(GMCommon::addDot(R::jackpotOf(list, betLevel_)));
  // The balance is taken from the first accepted reply only; after that presentWin keeps the label
  // up to date, and later replies refresh the pot alone.
  if (firstJoin_) {
    balanceLabel_->setString(GMCommon::convertMoney(data.readDouble()));
    firstJoin_ = false;
  }
}

void SlotsNew1::ResponeSlotGame(GMJsonMessage message) {
  if (!loaded_) return;
  if (!message.getSuccess()) {
    win_ = 0;
    resultType_ = 0;
    // The reels are already turning, so a refused spin still needs a target and symbols. With win_
    // at 0 it then ends like any lost spin.
    stopTarget_ = R::refusedTarget(reels_[0].counter());
    randomResult();
    showGMToast(message.readDataReceiver());
    return;
  }
  GMJsonMessageData data(message.readDataReceiver());
  const std::string ids = data.readUTF();
  const int type = data.readInt();
  const std::string lines = data.readUTF();
  const int win = data.readInt();
  // The value isn't used, but it must be read: fields come in a fixed order, and the slot id
  // follows it.
  data.readDouble();
  // The fields were read into locals until here, so an answer for another machine leaves the
  // running spin unchanged.
  if (data.readInt() != slotId_) return;
  resultType_ = type;
  win_ = win;
  ++spinCounter_;
  counterLabel_->setString(GMCommon::addDot(spinCounter_));
  // Reel 0 starts first and so has the highest count; a target beyond it lies ahead of every reel.
  // Count 3 gives target 8, count 7 gives 9.
  stopTarget_ = SlotReel::targetForAnswer(reels_[0].counter());
  resultSlotSuccess(ids, lines);
  // A copy: the new balances are passed on through notificationUpdateMoney and not written to
  // meData here.
  GM_ME_Data me = common()->meData;
  // Uses what was fixed when the spin started, since the buttons can change meanwhile: 5 lines at
  // 100 cost 500, whatever they show by now.
  const double stake = static_cast<double>(spinLines_) * spinBet_;
  (spinCurrency_ ? me.money : me.moneyFree) -= stake;
  common()->notificationUpdateMoney(me.money, me.moneyFree);
}

// Cuts the list into one part per reel here, so that each step can hand stepInto a ready list.
void SlotsNew1::setResultIds(std::vector<int> ids) {
  resultIds_ = std::move(ids);
  for (int r = 0; r < R::kReels; ++r) reelResults_[static_cast<size_t>(r)] = R::reelResult(resultIds_, r);
}

void SlotsNew1::resultSlotSuccess(const std::string& ids, const std::string& lines) {
  setResultIds(R::numbers(ids));
  winningLines_ = R::numbers(lines);
  // Only lines the machine has can be lit.
  winningLines_.erase(std::remove_if(winningLines_.begin(), winningLines_.end(), [](int n) { return n < 1 || n > R::kLines; }),
                      winningLines_.end());
}

void SlotsNew1::randomResult() {
  std::vector<int> ids;
  // Draws from 1 to 6 only, so symbol 7, which the reels also carry, doesn't come up in such a
  // result.
  for (int i = 0; i < R::kSymbols; ++i) ids.push_back(static_cast<int>(lrand48() % 6) + 1);
  setResultIds(std::move(ids));
}

// Called by onItemStep when the wait runs out. The stop target stays as it is: reel 0 is already
// in its last turn towards it, and the others follow to the same count.
void SlotsNew1::noAnswer() {
  randomResult();
  winningLines_.clear();
  win_ = 0;
  resultType_ = 0;
  showGMToast(common()->getStringforKey("gamemini_donotload"));
}

// ---- spinning -----------------------------------------------------------------------------------

void SlotsNew1::quay() {
  if (!loaded_) return;
  if (!realMoney_) {
    playFree();
    return;
  }
  const GM_ME_Data& me = common()->meData;
  // The stake is taken in the currency played, so that is the balance that must cover it.
  const double balance = currency_ ? me.money : me.moneyFree;
  GMButtonFrame* spin = getButton("spin");
  // A balance equal to the stake is enough: 500 covers 5 lines at 100.
  if (balance < static_cast<double>(lineCount_) * bet_) {
    // In auto-spin finishRound calls quay with the button still disabled and returns without
    // enabling it, so a failed check has to do that here.
    spin->setEnabled(true);
    // A failed check ends the spin in progress, so the mode buttons work again.
    spinning_ = false;
    showGMToast(common()->getStringforKey("notEnoughMoney_content"));
    return;
  }
  spin->setEnabled(false);
  send()->betSlots(bet_, currency_, bet_, R::getStrLines(lineFlags_), slotId_, betLevel_);
  // A target so far away keeps the reels turning until the answer sets a nearer one.
  stopTarget_ = SlotReel::kWaitingTarget;
  // Bet and lines can still be changed during the spin, so the stake and the payment work from
  // these copies.
  spinBet_ = bet_;
  spinCurrency_ = currency_;
  spinLines_ = lineCount_;
  runAllItem();
}

void SlotsNew1::playFree() {
  // A trial plays all lines. If fewer were chosen, chonHet switches the rest on, and they stay on
  // after the trial.
  if (lineCount_ < R::kLines) chonHet();
  // Picks one prepared outcome; multiplier, symbols and winning lines at index i belong together.
  // Nothing is sent to the server.
  const int i = static_cast<int>(lrand48() % R::kTrialOutcomes);
  win_ = static_cast<double>(bet_) * R::kTrialPrizeMultipliers[static_cast<size_t>(i)];
  resultType_ = 0;
  spinCurrency_ = currency_;
  spinBet_ = bet_;
  spinLines_ = lineCount_;
  // A trial turns as long as a fresh answer would, never the 1000 turns of a real spin left waiting.
  stopTarget_ = SlotReel::kFirstTarget;
  resultSlotSuccess(R::kTrialIds[static_cast<size_t>(i)], R::kTrialLines[static_cast<size_t>(i)]);
  runAllItem();
}

void SlotsNew1::runAllItem() {
  // nhayLine may have left actions that would show a line seconds later; they must be stopped, or
  // a line of the last spin would appear over turning reels.
  for (engine::Node* line : lines_) {
    line->stopAllActions();
    line->setVisible(false);
  }
  spinning_ = true;
  getButton("spin")->setEnabled(false);
  hideAllLine();
  // Removes an end sequence still waiting, so that its finishRound can't fall into the new spin.
  stopAllActionsByTag(kTagRound);
  // The reels start 0, 0.3, 0.55, 0.75 and 0.9 s after the press.
  constexpr float kStarts[R::kReels] = {0, 0.3f, 0.55f, 0.75f, 0.9f};
  for (int r = 0; r < R::kReels; ++r) {
    // Waiting lasts no time by itself; the delay is the negative starting time. Reel 1 starts at
    // -0.3 and leaves the phase when its time reaches 0.
    motions_[static_cast<size_t>(r)] = {Phase::Waiting, -kStarts[r]};
    placeReel(r, 0);
  }
  // Reel 0 has no delay, so this update of zero length starts it at once and sets its count back
  // to 1 before an answer reads it.
  updateReels(0);
}

void SlotsNew1::update(float dt) {
  GMBaseScene::update(dt);
  updateReels(dt);
}

float SlotsNew1::phaseTime(const Motion& motion, int) const {
  switch (motion.phase) {
    case Phase::Waiting: return 0;
    case Phase::Rise: return 0.5f;
    case Phase::Drop: return stepDuration_;
    case Phase::Step: return stepDuration_;
    case Phase::Sink: return 0.2f;
    case Phase::Lift: return 0.5f;
    // Falls through to 0. A phase of no length would keep the loop in updateReels going for ever,
    // which is why that loop tests for Idle first.
    case Phase::Idle: break;
  }
  return 0;
}

// How far the sprites stand off their places at this point of the phase.
float SlotsNew1::phaseOffset(const Motion& motion) const {
  // The part of the phase already done, from 0 to 1. The test avoids a division by the zero length
  // of Waiting.
  const float share = phaseTime(motion, 0) > 0 ? motion.t / phaseTime(motion, 0) : 0;
  switch (motion.phase) {
    // Halfway through Rise, after 0.25 s, the reel stands 25 up; Drop starts from 50 and ends at
    // 0, so the two join without a jump.
    case Phase::Rise: return 50 * share;
    case Phase::Drop: return 50 * (1 - share);
    // Slides down by one cell height. At its end onItemStep moves the rows, and the next step
    // starts again from the new places.
    case Phase::Step: return -getCellSize().height * share;
    case Phase::Sink: return -50 * share;
    case Phase::Lift: return -50 * (1 - share);
    default: return 0;
  }
}

void SlotsNew1::updateReels(float dt) {
  for (int r = 0; r < R::kReels; ++r) {
    Motion& motion = motions_[static_cast<size_t>(r)];
    if (motion.phase == Phase::Idle) continue;
    motion.t += dt;
    // A long frame may end several steps; each is taken in turn.
    while (motion.phase != Phase::Idle && motion.t >= phaseTime(motion, r)) {
      // Only the phase's own length is taken off, and the rest counts for the next one. A frame of
      // 0.6 s at the start of Rise carries 0.1 s into Drop, so slow frames don't delay the reels.
      motion.t -= phaseTime(motion, r);
      nextPhase(r);
    }
    // A reel that has just become idle was already put in place by nextPhase.
    if (motion.phase != Phase::Idle) placeReel(r, phaseOffset(motion));
  }
}

void SlotsNew1::nextPhase(int reel) {
  Motion& motion = motions_[static_cast<size_t>(reel)];
  switch (motion.phase) {
    case Phase::Waiting: {
      using Start = void (SlotsNew1::*)();
      // Entry r starts reel r. Every reel needs an entry, since a missing one would be a null
      // method pointer.
      static constexpr Start kStarts[R::kReels] = {&SlotsNew1::runRow1, &SlotsNew1::runRow2, &SlotsNew1::runRow3,
                                                   &SlotsNew1::runRow4, &SlotsNew1::runRow5};
      (this->*kStarts[reel])();
      break;
    }
    case Phase::Rise: motion.phase = Phase::Drop; break;
    case Phase::Drop: runItem(reel); break;
    case Phase::Step:
      // The step is counted before the check, because the check compares the count that this step
      // may have raised.
      onItemStep(reel);
      checkRunDone(reel);
      break;
    case Phase::Sink: motion.phase = Phase::Lift; break;
    case Phase::Lift:
      motion.phase = Phase::Idle;
      motion.t = 0;
      placeReel(reel, 0);
      // The last reel starts last and turns to the same target as the others, so its end is the
      // end of the spin.
      if (reel == R::kReels - 1) showResult();
      break;
    case Phase::Idle: break;
  }
}

void SlotsNew1::runRow1() { runRow(0); }
void SlotsNew1::runRow2() { runRow(1); }
void SlotsNew1::runRow3() { runRow(2); }
void SlotsNew1::runRow4() { runRow(3); }
void SlotsNew1::runRow5() { runRow(4); }

void SlotsNew1::runRow(int reel) {
  // Without this the reel would go on from the last spin's count and stop too early.
  reels_[static_cast<size_t>(reel)].begin();
  delayItem(reel);
}

// Up 50, then down 50 in one step's time (Rise, then Drop), then the steps.
void SlotsNew1::delayItem(int reel) { motions_[static_cast<size_t>(reel)].phase = Phase::Rise; }

void SlotsNew1::runItem(int reel) { motions_[static_cast<size_t>(reel)].phase = Phase::Step; }

void SlotsNew1::checkRunDone(int reel) {
  // The target is read after each step, so an answer that brings it nearer takes effect on reels
  // already turning.
  if (reels_[static_cast<size_t>(reel)].done(stopTarget_)) delayItemEnd(reel);
  else runItem(reel);
}

// Down 50, then up 50 (Sink, then Lift); the last reel's lift ends the spin.
void SlotsNew1::delayItemEnd(int reel) { motions_[static_cast<size_t>(reel)].phase = Phase::Sink; }

void SlotsNew1::placeReel(int reel, float offset) {
  const SlotReel::Reel& machine = reels_[static_cast<size_t>(reel)];
  for (int k = 0; k < R::kSpritesPerReel; ++k) {
    // The sprites lie reel after reel in one array. Only y changes; x stays as initItem set it.
    engine::Sprite* sprite = reelSprites_[static_cast<size_t>(reel * R::kSpritesPerReel + k)];
    if (sprite) sprite->setPosition(sprite->getPosition().x, R::placeY(machine.rowOf(k)) + offset);
  }
}

void SlotsNew1::onItemStep(int reel) {
  SlotReel::Reel& machine = reels_[static_cast<size_t>(reel)];
  // Only reel 0 tests this, being the first to reach its last turn. noAnswer then sets the symbols
  // for all reels, and it must come before stepInto, which places the first of them in this very
  // step.
  if (reel == 0 && stopTarget_ == SlotReel::kWaitingTarget && machine.placesResultNext(stopTarget_)) noAnswer();
  // Read before stepInto, which may raise the counter.
  const bool lastTurn = machine.counter() == stopTarget_ - 1;
  machine.stepInto(stopTarget_, reelResults_[static_cast<size_t>(reel)], random_, wrapped_);
  const int first = reel * R::kSpritesPerReel;
  for (int k : wrapped_) {
    // In the last turn stepInto has already chosen the symbol, and a draw here would overwrite the
    // result. In earlier turns it leaves the symbol alone, so a new one is drawn here.
    if (!lastTurn) machine.setSymbol(k, randomSymbol());
    setSymbol(first + k, machine.symbolOf(k));
  }
}

void SlotsNew1::setSymbol(int sprite, int symbol) {
  // A symbol the machine has not (a bad answer) shows a random one.
  if (symbol < 1 || symbol > R::kSymbolKinds) symbol = randomSymbol();
  // If the frame wasn't found when the reels were built, the sprite keeps its present picture.
  if (engine::SpriteFrame* frame = symbolFrames_[static_cast<size_t>(symbol)])
    reelSprites_[static_cast<size_t>(sprite)]->setSpriteFrame(frame);
}

// Rows here count from 0 at the top, while the reel counts from the bottom with row 0 out of
// sight. With three visible rows, row 0 is reel row 3 and row 2 is reel row 1. 0 means that no
// sprite stands there.
int SlotsNew1::shownSymbol(int reel, int row) const {
  const SlotReel::Reel& machine = reels_[static_cast<size_t>(reel)];
  for (int k = 0; k < machine.sprites(); ++k)
    if (machine.rowOf(k) == R::kRows - row) return machine.symbolOf(k);
  return 0;
}

// ---- end of a spin ------------------------------------------------------------------------------

void SlotsNew1::showResult() {
  engine::Action* sequence = nullptr;
  // A real spin without a win just waits a second. A trial takes the other path even when it wins
  // nothing. The mode can't have changed since the start, as the mode buttons do nothing during a
  // spin.
  if (realMoney_ && win_ <= 0) {
    sequence = engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { finishRound(); }));
  } else {
    showLine();
    const R::Banner banner = R::bannerFor(resultType_, win_, spinBet_);
    // The winning lines stand together for a second; then nhayLine starts showing them one by one
    // while presentWin shows the banner and pays. finishRound waits for the banner's time, so the
    // hold must be that of the banner shown.
    sequence = engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] { nhayLine(); }),
                                        engine::CallFunc::create([this] { presentWin(); }),
                                        engine::DelayTime::create(R::holdSeconds(banner)),
                                        engine::CallFunc::create([this] { finishRound(); }));
  }
  // By this tag runAllItem can stop the sequence when a new spin starts.
  sequence->setTag(kTagRound);
  runAction(sequence);
}

void SlotsNew1::presentWin() {
  // Comes before the trial test below, so a trial's win is shown here too.
  if (resultType_ == 0) getButton("lastWin")->setTitleText(GMCommon::convertMoney(win_));
  // The banner is judged on the bet of this spin, whatever the bet button shows now.
  showBanner(R::bannerFor(resultType_, win_, spinBet_));
  // A trial shows its banner but leaves the balance untouched.
  if (!realMoney_) return;
  GM_ME_Data me = common()->meData;
  // Refers into the local copy, so adding the win changes the values passed on below. The spin's
  // own currency decides which balance gets it.
  double& balance = spinCurrency_ ? me.money : me.moneyFree;
  balance += win_;
  balanceLabel_->setString(GMCommon::convertMoney(balance));
  common()->notificationUpdateMoney(me.money, me.moneyFree);
}

void SlotsNew1::finishRound() {
  // Comes before quay, so the next automatic spin starts without the last one's banner.
  hideBanners();
  // spinning_ stays true and the button disabled between automatic spins; quay itself resets both
  // when the balance is too low.
  if (autoSpin_) {
    quay();
    return;
  }
  spinning_ = false;
  getButton("spin")->setEnabled(true);
}

// ---- modes, bets, auto-spin, leaving ------------------------------------------------------------

void SlotsNew1::tuQuay() {
  autoSpin_ = true;
  // During a spin the flag is enough, as finishRound sees it and starts the next one. Calling quay
  // here would place a second bet on turning reels.
  if (!spinning_) quay();
}

// The running spin goes on to its end, where finishRound finds the flag off.
void SlotsNew1::dungTuQuay() { autoSpin_ = false; }

void SlotsNew1::toggleAutoSpin() {
  GMButtonFrame* button = getButton("auto");
  if (autoSpin_) {
    dungTuQuay();
    button->loadFrameTextureNormal(kSheet1, "slot_tuquay1.png");
    button->loadFrameTexturePressed(kSheet1, "slot_tuquay1.png");
  } else {
    button->loadFrameTextureNormal(kSheet1, "slot_tuquay2.png");
    button->loadFrameTexturePressed(kSheet1, "slot_tuquay2.png");
    tuQuay();
  }
}

void SlotsNew1::choiThat() {
  // showResult and presentWin read realMoney_ at the end of a spin, so changing it on the way
  // could pay a trial's win or withhold a real one.
  if (spinning_) return;
  realMoney_ = true;
  getButton("trial")->setVisible(true);
  getButton("real")->setVisible(false);
}

void SlotsNew1::choiThu() {
  // The same rule as in choiThat: the mode stays until the spin has ended.
  if (spinning_) return;
  realMoney_ = false;
  getButton("trial")->setVisible(false);
  getButton("real")->setVisible(true);
}

void SlotsNew1::mucCuoc() {
  const int level = R::nextBetLevel(bet_);
  // A negative level means that there is no bet to move to, so bet, level and titles stay.
  if (level < 0) return;
  betLevel_ = level;
  bet_ = R::kBets[level];
  getButton("bet")->setTitleText(GMCommon::addDot(bet_));
  // The total follows from both values: 5 lines at 1000 make 5000. linesChanged does the same when
  // the lines change.
  getButton("total")->setTitleText(GMCommon::addDot(static_cast<double>(lineCount_) * bet_));
  if (bet_ == 1000) getButton("lines")->setTitleText(std::to_string(lineCount_));
}

void SlotsNew1::backSlot() {
  // machine_ exists only once loadFinish has run. Stopping its actions ends the regular keepAlive
  // calls.
  if (machine_) machine_->stopAllActions();
  send()->outSlotGame(static_cast<int>(common()->meData.userId), slotId_);
  GMSelectGame* next = GMSelectGame::create();
  if (next) common()->replaceScene(this, next);
}

// ---- reels and lines ----------------------------------------------------------------------------

void SlotsNew1::initItem() {
  auto* area = engine::ui::Layout::create();
  area->setContentSize({826, 474});
  area->setAnchorPoint({0, 0});
  area->setPosition(57, 31);
  // The clipping hides the rows above and below the window, where a sprite jumps from the bottom
  // to the top.
  area->setClippingEnabled(true);
  machine_->addChild(area);
  // The first symbols: a row of the table for each reel, in sprite order.
  static constexpr int kStart[R::kReels][R::kSpritesPerReel] = {
      {1, 2, 3, 4, 5}, {5, 6, 6, 1, 1}, {5, 6, 2, 7, 1}, {6, 5, 6, 1, 3}, {2, 6, 4, 3, 6}};
  // Frames are looked up once here instead of at each wrap. Symbols count from 1, so a symbol is
  // its own index and entry 0 isn't filled here.
  for (int symbol = 1; symbol <= R::kSymbolKinds; ++symbol)
    symbolFrames_[static_cast<size_t>(symbol)] = GMImageManager::getInstance()->spriteFrame(kSheet1, symbolFrame(symbol));
  for (int i = 0; i < R::kReels * R::kSpritesPerReel; ++i) {
    const int symbol = kStart[i / R::kSpritesPerReel][i % R::kSpritesPerReel];
    engine::Sprite* sprite = frameSprite(kSheet1, symbolFrame(symbol));
    // i runs reel by reel: 13 is sprite 3 of reel 2, from 13 / 5 and 13 % 5.
    const auto at = R::getCellPosition(i);
    sprite->setPosition(at[0], at[1]);
    area->addChild(sprite);
    reelSprites_[static_cast<size_t>(i)] = sprite;
    // The reel's own record must agree with the picture, or shownSymbol would report something
    // else than the screen shows.
    reels_[static_cast<size_t>(i / R::kSpritesPerReel)].setSymbol(i % R::kSpritesPerReel, symbol);
  }
  // Reels and lines are children of machine_, so this one call scales them with it.
  common()->autoScaleNode(machine_);
}

void SlotsNew1::initLine() {
  engine::SpriteFrame* picture = GMImageManager::getInstance()->spriteFrame(kSheet1, "slot_line.png");
  for (int n = 1; n <= R::kLines; ++n) {
    const R::LineShape shape = R::lineShape(n);
    engine::Node* parent = machine_;
    // Each segment is a child of the one before, so angles and places are relative, and showing,
    // hiding or scaling the first segment does so for the whole line. Five reels need four
    // segments.
    for (size_t k = 0; k + 1 < R::kReels; ++k) {
      auto* segment = picture ? engine::Scale9Sprite::createWithSpriteFrame(picture) : engine::Scale9Sprite::create();
      const float length = shape.lengths[k];
      segment->setContentSize({length, 6});
      // The anchor lies 4 units in from the left end: a length of 100 gives 0.04. The segment
      // turns about that point and reaches back over the end of the one before, which closes the
      // bend.
      segment->setAnchorPoint({4 / length, 0.5f});
      segment->setRotation(shape.relative[k]);
      if (k == 0) {
        // Only the first segment stands in the machine's own coordinates: a point (100, 50) goes
        // to (315, 345). The later ones inherit its scale of 1.7 and must not set it again.
        segment->setPosition(shape.points[0][0] * 1.7f + 145, shape.points[0][1] * 1.7f + 260);
        segment->setScale(1.7f);
        lines_[static_cast<size_t>(n - 1)] = segment;
      } else {
        // The right end of the segment before, at half its height of 6.
        segment->setPosition(shape.lengths[k - 1], 3);
      }
      // Over the reels: the symbols are opaque tiles that would hide the lines.
      parent->addChild(segment, k == 0 ? 1 : 0);
      parent = segment;
    }
  }
  hideAllLine();
}

void SlotsNew1::showLine() {
  for (int n : winningLines_) lines_[static_cast<size_t>(n - 1)]->setVisible(true);
}

void SlotsNew1::hideAllLine() {
  for (engine::Node* line : lines_) line->setVisible(false);
}

void SlotsNew1::nhayLine() {
  int k = 0;
  for (int n : winningLines_) {
    engine::Node* line = lines_[static_cast<size_t>(n - 1)];
    line->setVisible(false);
    ++k;
    // Line k waits k seconds, shows for one and hides: the first from second 1 to 2, the second
    // from 2 to 3. They were hidden just before, because showLine had left them all on.
    line->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(k)), engine::Show::create(),
                                             engine::DelayTime::create(1), engine::Hide::create()));
  }
}

// ---- line picker --------------------------------------------------------------------------------

void SlotsNew1::initChonDong() {
  picker_ = makePopup();
  // The cast rests on makePopup, which gives each popup a sprite of this name.
  auto* background = static_cast<engine::Sprite*>(picker_->getChildByName("background"));
  addButton(background, "pickerClose", kSheet1, kClose, kClosePressed, 980, 590, [this] { closeChonDong(); });
  engine::Sprite* title = frameSprite(kSheet1, "slot_txt_chon_dong.png");
  title->setPosition(500, 530);
  background->addChild(title);
  for (int n = 1; n <= R::kLines; ++n) {
    const float x = 330.0f + 135.0f * static_cast<float>((n - 1) % 5);
    const float y = 420.0f - 105.0f * static_cast<float>((n - 1) / 5);
    GMButtonFrame* button = GMButtonFrame::create(kSheet2, lineFrame(n, n == 1), kSheet2, lineFrame(n, n == 1));
    button->setPosition({x, y});
    button->addTouchEventListener([this, n](engine::Ref*, TouchType type) {
      // Runs for every touch event, so even a press that is cancelled brings the picker in front
      // of the other popups.
      bringToFront(picker_);
      if (type == TouchType::ENDED) changeSelectLine(n - 1);
    });
    background->addChild(button, 1);
    lineButtons_[static_cast<size_t>(n - 1)] = button;
    addLabel(background, std::to_string(n), kFontSystem2Medium, 20, x, y + 48);
  }
  // Each title is at once the button's name, its text and its key in buttons_.
  const std::pair<const char*, std::function<void()>> quick[] = {
      {"Chẵn", [this] { chonDongChan(); }}, {"Lẻ", [this] { chonDongLe(); }},
      {"Tất cả", [this] { chonHet(); }}, {"Bỏ chọn", [this] { chonLai(); }}};
  float y = 420;
  for (const auto& [title, action] : quick) {
    GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kSheet1, "slot_bg_btn_chon_nhanh.png", kSheet1,
                                                                    "slot_bg_btn_chon_nhanh_s.png");
    button->setName(title);
    button->setPosition({160, y});
    button->setTitleFontPath(kFontSystem2Medium);
    button->setTitleText(title);
    button->setTitleFontSize(34);
    // The action is copied into the listener, since the array `quick` is gone by the time of a
    // tap. It is named again in the capture because a structured binding can't be captured
    // directly in C++17.
    button->addTouchEventListener([this, button, action = action](engine::Ref*, TouchType type) {
      bringToFront(picker_);
      if (type == TouchType::BEGAN) button->setScale(1.05f);
      else if (type == TouchType::CANCELED) button->setScale(1);
      else if (type == TouchType::ENDED) {
        button->setScale(1);
        action();
      }
    });
    background->addChild(button, 1);
    buttons_[title] = button;
    y -= 105;
  }
}

void SlotsNew1::chonDong() { openPopup(picker_); }
void SlotsNew1::closeChonDong() { closePopup(picker_); }

// Changes one flag and its picture, not the count or the totals. Callers set all the flags they
// need and then call linesChanged once.
void SlotsNew1::setLineFlag(int index, bool on) {
  lineFlags_[static_cast<size_t>(index)] = on ? 1 : 0;
  GMButtonFrame* button = lineButtons_[static_cast<size_t>(index)];
  button->loadFrameTextureNormal(kSheet2, lineFrame(index + 1, on));
  button->loadFrameTexturePressed(kSheet2, lineFrame(index + 1, on));
}

void SlotsNew1::changeSelectLine(int index) {
  if (index < 0 || index >= R::kLines) return;
  // A tap turns the line over. Turning off the last one is allowed and leaves a count of 0.
  setLineFlag(index, lineFlags_[static_cast<size_t>(index)] != 1);
  linesChanged();
}

void SlotsNew1::chonDongChan() {
  for (int i = 0; i < R::kLines; ++i) setLineFlag(i, (i + 1) % 2 == 0);
  linesChanged();
}
void SlotsNew1::chonDongLe() {
  for (int i = 0; i < R::kLines; ++i) setLineFlag(i, (i + 1) % 2 == 1);
  linesChanged();
}
void SlotsNew1::chonHet() {
  for (int i = 0; i < R::kLines; ++i) setLineFlag(i, true);
  linesChanged();
}
void SlotsNew1::chonLai() {
  for (int i = 0; i < R::kLines; ++i) setLineFlag(i, false);
  linesChanged();
}

void SlotsNew1::linesChanged() {
  // Counted anew from the flags each time, so the count can't drift away from the selection.
  lineCount_ = R::countLines(lineFlags_);
  getButton("total")->setTitleText(GMCommon::addDot(static_cast<double>(lineCount_) * bet_));
  getButton("lines")->setTitleText(std::to_string(lineCount_));
}

// ---- popups -------------------------------------------------------------------------------------

engine::Node* SlotsNew1::makePopup(float backgroundScale) {
  engine::Node* popup = engine::Node::create();
  popup->setPosition(640, 400);
  popup->setVisible(false);
  addChild(popup, popupZ_);
  engine::Sprite* background = looseSprite("bkg-popup.png");
  // initChonDong and initBangThuong find the background by this name to add their parts to it.
  background->setName("background");
  background->setScale(backgroundScale);
  popup->addChild(background);
  addPopupTouchListener(popup, background);
  return popup;
}

void SlotsNew1::addPopupTouchListener(engine::Node* popup, engine::Sprite* background) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this, popup, background](engine::Touch* touch, engine::Event*) {
    // The listener stays registered while the popup is hidden; without this test an unseen popup
    // would catch touches.
    if (!popup->isVisible()) return false;
    // The touch is taken relative to the popup, because the background's box is measured from
    // there.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation()) - popup->getPosition();
    if (!background->getBoundingBox().containsPoint(point)) return false;
    bringToFront(popup);
    // Claims the touch: its moves then drag the popup, and swallowing keeps it from what lies
    // beneath.
    return true;
  };
  listener->onTouchMoved = [popup](engine::Touch* touch, engine::Event*) {
    popup->setPosition(popup->getPosition() + touch->getDelta());
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, background);
}

// The counter only grows, so the popup raised last lies on top of those raised before.
void SlotsNew1::bringToFront(engine::Node* popup) { popup->setLocalZOrder(popupZ_++); }

void SlotsNew1::openPopup(engine::Node* popup) {
  bringToFront(popup);
  common()->createActionShowPopup(popup, kPopupTime);
}

void SlotsNew1::closePopup(engine::Node* popup) { common()->createActionHiddenPopup(popup, kPopupTime); }

void SlotsNew1::initBangThuong() {
  payTable_ = makePopup();
  auto* background = static_cast<engine::Sprite*>(payTable_->getChildByName("background"));
  struct Rule {
    engine::Size size;
    float rotation, x, y;
  };
  // The line picture lies flat; turned by 90 degrees it gives the two upright dividers.
  for (const Rule& rule : {Rule{{960, 18}, 0, 500, 450}, Rule{{420, 18}, 90, 340, 233}, Rule{{420, 18}, 90, 660, 233}}) {
    auto* line = slicedSprite(kSheet1, "slot_popup_line.png", rule.size);
    line->setRotation(rule.rotation);
    line->setPosition(rule.x, rule.y);
    background->addChild(line);
  }
  for (float x : {300.f, 400.f, 500.f, 600.f, 700.f}) {
    engine::Sprite* crown = frameSprite(kSheet1, "slot_item3.png");
    // Our symbol pictures are drawn for the 165-wide reel cells: smaller here, side by side.
    crown->setScale(0.6f);
    crown->setPosition(x, 517);
    background->addChild(crown);
  }
  addLabel(background, common()->getStringforKey("slot_no_hu_1"), kFontSystem2Bold, 60, 140, 517, kMagenta);
  const std::tuple<int, float, float> symbols[] = {{3, 90, 370}, {4, 95, 230}, {6, 90, 90}, {5, 426, 330},
                                                   {7, 426, 135}, {2, 740, 335}, {1, 740, 145}};
  for (const auto& [symbol, x, y] : symbols) {
    engine::Sprite* picture = frameSprite(kSheet1, symbolFrame(symbol));
    picture->setScale(0.8f);
    picture->setPosition(x, y);
    background->addChild(picture);
  }
  struct Row {
    float x, y;
    const char* count;
    float payX;
    std::string pay;
  };
  // x and y place the count, and payX places the pay at the same height. These amounts are only
  // texts: no win is computed from them here.
  const Row rows[] = {
      {180, 415, "5x", 270, common()->getStringforKey("slot_no_hu_2")}, {180, 375, "4x", 270, "45"},
      {180, 335, "3x", 270, "5"}, {180, 270, "5x", 270, "200"}, {180, 230, "4x", 270, "20"}, {180, 190, "3x", 270, "3"},
      {180, 105, "5x", 270, "15"}, {180, 65, "4x", 270, "4"}, {536, 370, "5x", 604, "55"}, {536, 330, "4x", 604, "8"},
      {536, 290, "3x", 604, "2"}, {536, 160, "5x", 604, "8"}, {536, 110, "4x", 604, "3"}, {840, 360, "5x", 920, "1000"},
      {840, 310, "3x", 920, "4"}, {840, 145, "5x", 920, "1000"}};
  for (const Row& row : rows) {
    addLabel(background, row.count, kFontSystem2Bold, 40, row.x, row.y);
    addLabel(background, row.pay, kFontSystem2Bold, 40, row.payX, row.y, kYellow);
  }
  addButton(background, "payClose", kSheet1, kClose, "", 980, 590, [this] { closeBangThuong(); });
  common()->autoScaleNode(payTable_);
}

void SlotsNew1::bangThuong() { openPopup(payTable_); }
void SlotsNew1::closeBangThuong() { closePopup(payTable_); }

void SlotsNew1::initPopupRank() {
  rankPopup_ = makePopup();
  std::array<GMButtonFrameWithLabel*, 2> tabs{};
  const std::pair<const char*, float> tabKeys[] = {{"money_real", -100}, {"money_free", 100}};
  for (size_t t = 0; t < 2; ++t) {
    const char* frame = t == 0 ? "xd_btn_blue1_s.png" : "xd_btn_blue1.png";
    GMButtonFrameWithLabel* tab = GMButtonFrameWithLabel::create(kKeyXocDia, frame, kKeyXocDia, frame);
    tab->setName(tabKeys[t].first);
    tab->setPosition({tabKeys[t].second, 250});
    tab->setTitleFontPath(kFontSystem2Medium);
    tab->setTitleText(common()->getStringforKey(tabKeys[t].first));
    tab->setTitleFontSize(40);
    rankPopup_->addChild(tab, 1);
    buttons_[tabKeys[t].first] = tab;
    tabs[t] = tab;
  }
  for (size_t t = 0; t < 2; ++t) {
    BaseTable* table = BaseTable::create();
    table->setPosition(0, -10);
    // The first table is the visible one, matching the first tab, which starts with the selected
    // picture.
    table->setVisible(t == 0);
    rankPopup_->addChild(table, 1);
    rankTables_[t] = table;
  }
  for (size_t t = 0; t < 2; ++t) {
    // The listener takes a copy of tabs, as the local array ends with this method. Both tabs must
    // be in it by then, which is why the listeners are added in a loop after the one that makes
    // them.
    tabs[t]->addTouchEventListener([this, t, tabs](engine::Ref*, TouchType type) {
      bringToFront(rankPopup_);
      // A tap on the tab already open changes nothing. With two tables, 1 - t below is the other
      // one.
      if (type != TouchType::ENDED || rankTables_[t]->isVisible()) return;
      rankTables_[t]->setVisible(true);
      rankTables_[1 - t]->setVisible(false);
      for (size_t other = 0; other < 2; ++other) {
        const char* frame = other == t ? "xd_btn_blue1_s.png" : "xd_btn_blue1.png";
        tabs[other]->loadFrameTextureNormal(kKeyXocDia, frame);
        tabs[other]->loadFrameTexturePressed(kKeyXocDia, frame);
      }
    });
  }
  addButton(rankPopup_, "rankClose", kKeyPoker, "poker_ico_close.png", "", 480, 285, [this] { closePopup(rankPopup_); });
}

void SlotsNew1::onLoadRankSuccess(const std::string& body) {
  const std::optional<R::RankPage> page = R::parseRankPage(body);
  // A page that can't be parsed leaves both tables as they are.
  if (!page) return;
  const int columns = static_cast<int>(page->members.size()) + 1;
  std::vector<std::string> titles = {"STT"};
  for (const std::string& name : page->members) {
    const std::string text = common()->getStringforKey("table_title_" + name);
    // A member without a translated title shows its own name.
    titles.push_back(text.empty() ? name : text);
  }
  // The columns share 920 evenly, and whole division drops the rest: 4 columns get 230 each, 3 get
  // 306. There is at least the number column, so the divisor isn't 0.
  const std::vector<int> widths(static_cast<size_t>(columns), 920 / columns);
  for (BaseTable* table : rankTables_) {
    table->drawTable(11, columns, 40, widths, {1, 1, 1, 1}, 30, 1);
    table->setTitles(titles);
    table->setDatas(page->cells, {});
  }
}

void SlotsNew1::initPopupHistory() {
  historyPopup_ = makePopup(1.1f);
  historyTable_ = BaseTable::create();
  historyTable_->setPosition(0, 15);
  historyPopup_->addChild(historyTable_, 1);
  addButton(historyPopup_, "historyClose", kKeyPoker, "poker_ico_close.png", "", 530, 285, [this] { closePopup(historyPopup_); });
}

// The four column widths add up to 920, the same total that onLoadRankSuccess shares out.
void SlotsNew1::onLoadHistorySuccess(const std::string& body) {
  // Time and player take the room; the amounts are short.
  historyTable_->drawTableFromJson(8, 60, {1, 1, 1, 1}, body, "data", 30, 1, 100, 400, 6, 25, {300, 260, 180, 180}, {});
}

void SlotsNew1::openRank() { openPopup(rankPopup_); }
void SlotsNew1::openHistory() { openPopup(historyPopup_); }

// ---- settings -----------------------------------------------------------------------------------

void SlotsNew1::initSetting() {
  settingPanel_ = frameSprite(kSheet1, "slot_bg_setting.png");
  // Anchored at its top right corner, so the panel keeps that corner in place whatever its size. z
  // 16 puts it over the banners and under the popups.
  settingPanel_->setAnchorPoint({1, 1});
  settingPanel_->setPosition(1270, 690);
  settingPanel_->setVisible(false);
  addChild(settingPanel_, 16);
  soundOn_ = GMAudio::getInstance()->getEnableAudio();
  vibrateOn_ = settings()->getBoolForKey(kVibrate, true);
  inviteOn_ = settings()->getBoolForKey(kInviteOn, true);
  // Pointers to the members let one loop build all three switches. The listeners keep these
  // pointers, so the flags must live as long as the buttons do.
  const std::tuple<const char*, float, bool*> switches[] = {
      {"sound", 190, &soundOn_}, {"vibrate", 120, &vibrateOn_}, {"invite", 50, &inviteOn_}};
  size_t i = 0;
  for (const auto& [name, y, flag] : switches) {
    const std::string frame = *flag ? "slot_btn_on.png" : "slot_btn_off.png";
    GMButtonFrame* button = addButton(settingPanel_, name, kSheet1, frame, "", 225, y, nullptr);
    // The sound switch has to stay first. It alone acts at once, while the other two only change
    // their flags until the panel closes.
    const bool isSound = i == 0;
    // Wired after addButton has returned, because the callback needs the button itself to change
    // its pictures.
    onButtonClick(button, [button, flag = flag, isSound] {
      *flag = !*flag;
      const std::string picture = *flag ? "slot_btn_on.png" : "slot_btn_off.png";
      button->loadFrameTextureNormal(kSheet1, picture);
      button->loadFrameTexturePressed(kSheet1, picture);
      if (isSound) GMAudio::getInstance()->setEnableAudio(*flag);
    }, 1);
    switches_[i++] = button;
  }
}

// The same button opens and closes the panel. The three settings are written to storage on
// closing, so a change made in the open panel isn't stored before that.
void SlotsNew1::openSetting() {
  if (!settingPanel_->isVisible()) {
    settingPanel_->setVisible(true);
    return;
  }
  settingPanel_->setVisible(false);
  settings()->setBoolForKey(kVibrate, vibrateOn_);
  settings()->setBoolForKey(kSoundOn, soundOn_);
  settings()->setBoolForKey(kInviteOn, inviteOn_);
  settings()->flush();
}
