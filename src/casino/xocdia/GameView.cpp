/*
 * Draws the Xoc Dia table and turns taps on it into calls on the handler, while outside calls tell
 * it what to show. After `init` has built the nodes, `setChipValues` has to come before any bet is
 * drawn, because amounts are split into chips by those values. A round runs through
 * `startNewRound`, `startBet` and `endBet`, which set `phase_` to 1, 2 and 3, and doors take bets
 * only in phase 2. `seatOf_` maps a user id to seats 0 to 8, or to 9 for users who share the
 * seatless counter. Chip sprites are pooled in `chips_`, and `piles_` holds the height of each
 * pile by door and chip type.
 */
#include "casino/xocdia/GameView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "casino/common/TableRules.h"
#include "casino/xocdia/Handler.h"
#include "casino/xocdia/Params.h"
#include "casino/xocdia/RaiseBar.h"
#include "casino/xocdia/ViewMakers.h"
#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/GMAvartarCircles.h"
#include "ui/GMChatToast.h"

namespace xocdia {

namespace {

// Tag of the notice fades, so that `showNotice` can stop a running fade without touching other
// actions of the same nodes.
constexpr int kTagFade = 81;
constexpr int kTagTimer = 82;
const engine::Color4B kYellow{255, 224, 102, 255};

GMCommon* common() { return GMCommon::getInstance(); }
std::string text(const std::string& key) { return common()->getStringforKey(key); }

using casino::frameSprite;
using casino::setFrame;
using makers::slice;
using makers::ttf;

// A button picture with its caption in the middle.
engine::Node* button(engine::Node* picture, const std::string& caption, float size, const std::string& font) {
  engine::Label* label = ttf(caption, size, font);
  label->setTextColor({40, 40, 40, 255});
  const engine::Size box = picture->getContentSize();
  label->setPosition(box.width / 2, box.height / 2);
  picture->addChild(label, 1, "caption");
  return picture;
}

// A 130 x 68 stretched button with its TTF 30 caption, widened as far as the caption needs.
engine::Node* captionedSlice(const std::string& frame, const std::string& caption) {
  // This label only measures the caption; `button` makes the one that is shown. A caption 80 wide
  // keeps the minimum of 130, one 120 wide gives 120 + 36 = 156.
  engine::Label* label = ttf(caption, 30, kFontSystem2Medium);
  const float width = std::max(130.0f, label->getContentSize().width + 36);
  return button(slice(frame, {width, 68}), caption, 30, kFontSystem2Medium);
}

// Tests a world point against the node's own rectangle. Converting the point into node space takes
// the node's position, scale and anchor into account. A null node, or one that is not visible on
// stage, is never hit, so callers need not check visibility first.
bool hit(const engine::Node* node, const engine::Vec2& world) {
  if (!node || !node->isVisibleOnStage()) return false;
  const engine::Size size = node->getContentSize();
  return engine::Rect(0, 0, size.width, size.height).containsPoint(node->convertToNodeSpace(world));
}

// A zero or negative stake gives an empty text, so a door without bets shows no number. From
// 100000 up the amount goes through `convertMoney`, below that through `addDot`.
std::string stakeText(double amount) {
  if (amount <= 0) return "";
  return amount >= 100000 ? GMCommon::convertMoney(amount) : GMCommon::addDot(amount);
}

std::string idText(double id) { return GMCommon::doubleToStr(id); }

}  // namespace

// The nothrow `new` gives null when memory runs out, and `view && view->init()` keeps `init` from
// being called on it. The helper gets the view together with whether it succeeded.
GameView* GameView::create() {
  auto* view = new (std::nothrow) GameView();
  return engine::autoreleaseOrDelete(view, view && view->init());
}

bool GameView::init() {
  if (!engine::Layer::init()) return false;
  // Seats start free and pile counters start at -1, which means empty; the first chip of a pile
  // raises its counter to 0.
  seatFree_.fill(true);
  for (auto& door : piles_) door.fill(-1);
  buildTable();
  buildDoors();
  buildBowl();
  buildSeats();
  buildButtons();
  buildRoad();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  // `onTouchBegan` returns true on every path, so together with swallowing, this layer keeps each
  // touch it receives from listeners below it.
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

// ---- layout -----------------------------------------------------------------------------------

void GameView::buildTable() {
  engine::Sprite* background = GMImageManager::getInstance()->sprite("bg_all.png");
  // An empty sprite stands in when the picture is not available, so that the calls below have a
  // node to work on.
  if (!background) background = engine::Sprite::create();
  background->setPosition(640, 400);
  addChild(background);
  engine::Sprite* title = frameSprite(kKeyXocDia, "name_center_xocdia.png");
  title->setPosition(655, 400);
  addChild(title);

  caption_ = ttf("", 24);
  caption_->setTextColor({255, 255, 0, 255});
  caption_->setAnchorPoint({0, 0.5f});  // starts right of the back button
  caption_->setPosition(100, 770);
  addChild(caption_);
  currencyIcon_ = frameSprite(kKeySelectGame, "cara_ico.png");
  currencyIcon_->setScale(0.5f);
  currencyIcon_->setPosition(113, 735);
  addChild(currencyIcon_);
  // The label is a child of the icon, which is scaled by 0.5, so its size of 48 appears as 24 on
  // the table.
  tableBetLabel_ = ttf("", 48);
  tableBetLabel_->setAnchorPoint({0, 0.5f});
  currencyIcon_->addChild(tableBetLabel_);

  hostMark_ = frameSprite(kKeyPhom, "phom_Owner.png");
  hostMark_->setVisible(false);
  addChild(hostMark_, 9);
  timer_ = casino::roundTimer({0, 255, 0}, false);
  addChild(timer_, 8);

  noticeBg_ = frameSprite(kKeyXocDia, "xd_notice_bg.png");
  noticeBg_->setName("noticeBg");
  noticeBg_->setScale(2);
  noticeBg_->setPosition(640, 400);
  // The notice and its background stay in the scene at opacity 0 and are revealed by `showNotice`.
  // Their z of 40 and 41 puts them above the chips and the door dims.
  noticeBg_->setOpacity(0);
  addChild(noticeBg_, 40);
  notice_ = ttf("", 60);
  notice_->setName("labelNotice");
  notice_->setTextColor({0, 0, 0, 255});
  notice_->setPosition(640, 400);
  notice_->setOpacity(0);
  addChild(notice_, 41);

  listIcon_ = frameSprite(kKeyLobby, "lobby_user.png");
  listIcon_->setColor(engine::Color3B::GRAY);
  listIcon_->setScale(1.5f);
  // The icon stands at `kNoSeat`, the same point `seatPlace` returns for users without a seat, so
  // their chips fly from and to it.
  listIcon_->setPosition(kNoSeat[0], kNoSeat[1]);
  addChild(listIcon_);
  seatlessIcon_ = frameSprite(kKeyLobby, "lobby_user.png");
  seatlessIcon_->setColor(engine::Color3B::GRAY);
  seatlessIcon_->setScale(1.5f);
  seatlessIcon_->setPosition(1190, 670);
  seatlessIcon_->setVisible(false);
  addChild(seatlessIcon_);
  engine::Sprite* small = frameSprite(kKeyLobby, "lobby_user.png");
  small->setScale(0.5f);
  const engine::Size icon = seatlessIcon_->getContentSize();
  small->setPosition(icon.width * 0.8f, icon.height * 0.8f);
  seatlessIcon_->addChild(small);
  seatlessLabel_ = ttf("0", 20);
  seatlessLabel_->setPosition(icon.width / 2, icon.height / 2);
  seatlessIcon_->addChild(seatlessLabel_, 1);

  back_ = frameSprite(kKeyRes, "setting_back.png");
  back_->setPosition(50, 750);
  addChild(back_);
  chat_ = frameSprite(kKeyRes, "setting_chat.png");
  chat_->setPosition(1140, 750);
  addChild(chat_);
  settings_ = frameSprite(kKeySelectGame, "btn_game_setting.png");
  settings_->setPosition(1230, 750);
  addChild(settings_, 10);
}

// Builds the doors in index order: 0 and 1 use the large box, the others the small one. The labels
// are children of their box and placed by fractions of its size, so they follow the picture's
// dimensions.
void GameView::buildDoors() {
  const char* captions[kDoorCount] = {"xocdia_bet_even", "xocdia_bet_odd", "xocdia_4trang",
                                      "xocdia_4tham",    "xocdia_3tham",   "xocdia_3trang"};
  // Disc icons of the special doors, top to bottom: true red.
  const int reds[kDoorCount] = {0, 0, 4, 0, 1, 3};
  for (int d = 0; d < kDoorCount; ++d) {
    Door& door = doors_[d];
    const bool big = d < 2;
    door.box = frameSprite(kKeyXocDia, big ? "xd_box_cl.png" : "xd_box_extra.png");
    door.box->setName(std::to_string(d) + "betbox");
    door.box->setPosition(kDoorCentres[d][0], kDoorCentres[d][1]);
    addChild(door.box);
    const engine::Size size = door.box->getContentSize();
    door.border = frameSprite(kKeyXocDia, big ? "xd_box_border_light.png" : "xd_box_extra_border_light.png");
    door.border->setPosition(size.width / 2, size.height / 2);
    door.border->setVisible(false);
    door.box->addChild(door.border, 5);

    // A small door keeps its caption in its lower half, clear of the notices shown above it.
    engine::Label* caption = ttf(text(captions[d]), big ? 45 : 24);
    caption->setPosition(size.width / 2, size.height * (big ? 0.62f : 0.47f));
    door.box->addChild(caption, 1);
    door.rate = ttf("", big ? 24 : 18);
    door.rate->setPosition(size.width / 2, size.height * (big ? 0.42f : 0.30f));
    door.box->addChild(door.rate, 1);
    if (!big)
      for (int i = 0; i < 4; ++i) {
        engine::Sprite* disc = frameSprite(kKeyXocDia, i < reds[d] ? "xd_red.png" : "xd_white.png");
        disc->setScale(0.5f);
        disc->setPosition(12, 40 + 20 * i);
        door.box->addChild(disc, 1);
      }
    door.mine = ttf("", 24);
    door.mine->setTextColor(kYellow);
    door.mine->setPosition(size.width * 0.3f, size.height * (big ? 0.14f : 0.12f));
    door.box->addChild(door.mine, 2);
    door.total = ttf("", 24);
    door.total->setPosition(size.width * 0.7f, size.height * (big ? 0.14f : 0.12f));
    door.box->addChild(door.total, 2);
    door.bought = ttf("", 24);
    door.bought->setTextColor({120, 220, 255, 255});
    door.bought->setPosition(size.width / 2, size.height * 0.86f);
    door.box->addChild(door.bought, 2);
    door.selling = ttf(text("xocdia_selling_bet"), 24);
    door.selling->setTextColor(kYellow);
    // `bought` and `selling` share this spot above the middle of the door; `selling` stays hidden
    // until a sale is announced.
    door.selling->setPosition(size.width / 2, size.height * 0.86f);
    door.selling->setVisible(false);
    door.box->addChild(door.selling, 2);

    // The dim is a child of the view and not of the box, because the chips are children of the
    // view too. At z 30 it lies over both the box and the chips, whose z starts at about 21, and
    // so a refused door darkens as a whole.
    door.dim = slice("xd_blue_ratio.png", size);
    door.dim->setColor(engine::Color3B::BLACK);
    door.dim->setOpacity(100);
    door.dim->setAnchorPoint({0.5f, 0.5f});
    door.dim->setPosition(kDoorCentres[d][0], kDoorCentres[d][1]);
    door.dim->setVisible(false);
    addChild(door.dim, 30);
  }
}

// Each seat holds two looks at the same place: the empty picture with its invitation, and the
// hidden parts of a seated user. `setSlotParams` and `removeUser` switch between them. The z
// values put the light (6) behind the avatar (7), and the name (10) over its background (9).
void GameView::buildSeats() {
  for (int i = 0; i < 9; ++i) {
    Seat& seat = seats_[i];
    const float x = kSeatPlaces[i][0];
    const float y = kSeatPlaces[i][1];
    seat.empty = frameSprite(kKeyPhom, "phom_avartar1.png");
    seat.empty->setPosition(x, y);
    addChild(seat.empty);
    engine::Label* invite = engine::Label::createWithSystemFont(text("user_invite"), "Arial", 30);
    const engine::Size size = seat.empty->getContentSize();
    invite->setPosition(size.width / 2, size.height * 0.3f);
    seat.empty->addChild(invite);
    seat.avatar = GMAvartarCircles::create();
    seat.avatar->setPosition(x, y);
    seat.avatar->setVisible(false);
    addChild(seat.avatar, 7);
    seat.moneyBg = frameSprite(kKeyPoker, "bg_money_center.png");
    seat.moneyBg->setOpacity(200);
    seat.moneyBg->setScale(0.6f);
    seat.moneyBg->setPosition(x, y - 65);
    seat.moneyBg->setVisible(false);
    addChild(seat.moneyBg, 9);
    seat.name = ttf("name", 30);
    seat.name->setPosition(x, y - 65);
    seat.name->setVisible(false);
    addChild(seat.name, 10);
    seat.money = ttf("0", 30);
    seat.money->setTextColor({255, 255, 0, 255});
    seat.money->setPosition(x, y - 100);
    seat.money->setVisible(false);
    addChild(seat.money, 5);
    seat.win = ttf("", 36, kFontSystem2ItalicBold);
    seat.win->enableOutline({0, 0, 0, 255}, 2);
    seat.win->setPosition(x, y + 20);
    seat.win->setVisible(false);
    addChild(seat.win, 10);
    seat.light = frameSprite(kKeyPhom, "phom_light_effect.png");
    seat.light->setScale(casino::kSeatLightScale);
    seat.light->setPosition(x, y);
    seat.light->setVisible(false);
    addChild(seat.light, 6);
  }
}

// Builds the controls once; later code only shows or hides them. Several share a place on the
// table because they are meant for different people or moments, such as register and resign, or
// buy and bet again.
void GameView::buildButtons() {
  for (int i = 0; i < 5; ++i) {
    chipButtons_[i] = frameSprite(kKeyXocDia, "xd_chip" + std::to_string(i) + ".png");
    chipButtons_[i]->setName(std::to_string(i) + "chip");
    chipButtons_[i]->setPosition(650 + 90 * i, 50);
    addChild(chipButtons_[i], 20);
    // The value label is a sibling of the chip button, not its child, so hiding a chip takes two
    // calls, as in `setButtonsForHost`.
    chipLabels_[i] = ttf("", 30);
    chipLabels_[i]->setTextColor({0, 0, 0, 255});
    chipLabels_[i]->setPosition(650 + 90 * i, 50);
    addChild(chipLabels_[i], 20);
  }
  chipMarker_ = frameSprite(kKeyXocDia, "xd_bkg_chip_hide.png");
  chipMarker_->setPosition(650, 50);
  addChild(chipMarker_, 21);

  registerButton_ = captionedSlice("xd_btn_pink.png", text("xocdia_btn_register_host"));
  registerButton_->setAnchorPoint({0.5f, 0.5f});
  registerButton_->setPosition(640, 390);
  registerButton_->setVisible(false);
  addChild(registerButton_, 2);
  resignButton_ = captionedSlice("xd_btn_yellow.png", text("xocdia_btn_resign_host"));
  resignButton_->setAnchorPoint({0.5f, 0.5f});
  resignButton_->setPosition(640, 390);
  resignButton_->setVisible(false);
  addChild(resignButton_, 2);

  const char* refuse[2] = {"xocdia_btn_refuse_even", "xocdia_btn_refuse_odd"};
  const char* sell[2] = {"xocdia_btn_sell_even", "xocdia_btn_sell_odd"};
  for (int side = 0; side < 2; ++side) {
    refuseButtons_[side] = button(frameSprite(kKeyXocDia, "xd_btn_yellow.png"), text(refuse[side]), 27, kFontSystem2Medium);
    sellButtons_[side] = button(frameSprite(kKeyXocDia, "xd_btn_pink.png"), text(sell[side]), 27, kFontSystem2Medium);
  }
  const engine::Size refuseSize = refuseButtons_[0]->getContentSize();
  const engine::Size sellSize = sellButtons_[0]->getContentSize();
  // The sell column stands left of the refuse column with a gap of 10. With refuse buttons 160
  // wide and sell buttons 140 wide, the centre is 1150 - 80 - 10 - 70 = 990.
  const float sellX = 1150 - refuseSize.width / 2 - 10 - sellSize.width / 2;
  refuseButtons_[0]->setPosition(1150, 40);
  refuseButtons_[1]->setPosition(1150, refuseSize.height + 40);
  sellButtons_[0]->setPosition(sellX, 40);
  sellButtons_[1]->setPosition(sellX, refuseSize.height + 40);
  for (int side = 0; side < 2; ++side) {
    refuseButtons_[side]->setVisible(false);
    sellButtons_[side]->setVisible(false);
    addChild(refuseButtons_[side], 1);
    addChild(sellButtons_[side], 1);
  }

  engine::Scale9Sprite* buy = slice("xd_btn_pink.png", {130, 68});
  buy->setAnchorPoint({0.5f, 0.5f});
  buy->setPosition(1200, 50);
  buy->setVisible(false);
  buyLabel_ = ttf("Mua", 30);
  buyLabel_->setName("lbBuyBet");
  // Half of the 130 x 68 button, which puts the caption in its middle.
  buyLabel_->setPosition(65, 34);
  buy->addChild(buyLabel_);
  buyButton_ = buy;
  addChild(buyButton_, 22);
  buySlider_ = RaiseBar::create();
  buySlider_->setPosition(1100, 150);
  addChild(buySlider_, 19);

  // The order matters to `onTouchEnded`: the first button calls `handleBetAgain` and the second
  // `handleBetAgainX2`, whatever the text keys are called.
  const char* again[2] = {"xocdia_btn_cancel_bet", "xocdia_btn_double_bet"};
  for (int i = 0; i < 2; ++i) {
    betAgainButtons_[i] = button(frameSprite(kKeyXocDia, "xd_btn_yellow.png"), text(again[i]), 30, kFontSystem2Bold);
    const engine::Size size = betAgainButtons_[i]->getContentSize();
    // Both buttons end at x = 1270 whatever their width, with the first one above the second.
    betAgainButtons_[i]->setPosition(1270 - size.width / 2, i == 0 ? size.height + 50 : 50);
    betAgainButtons_[i]->setVisible(false);
    addChild(betAgainButtons_[i], 1);
  }
}

// ---- table info -------------------------------------------------------------------------------

void GameView::setChipValues(const int* values) {
  for (int i = 0; i < 5; ++i) {
    chipValues_[i] = values[i];
    chipLabels_[i]->setString(GMCommon::convertMoney(values[i]));
  }
}

void GameView::setBetRates(const float* rates) {
  for (int d = 0; d < kDoorCount; ++d) {
    const int whole = static_cast<int>(rates[d]);
    const int tenth = static_cast<int>(std::lround((rates[d] - whole) * 10)) % 10;
    std::string line = "(1x" + std::to_string(whole);
    if (tenth != 0) line += "." + std::to_string(tenth);
    doors_[d].rate->setString(line + ")");
  }
}

void GameView::setTableInfo(int tableNumber, double tableBet, bool currency) {
  caption_->setString(text(currency ? "xocdia_table_vip" : "xocdia_table_normal") + " " + std::to_string(tableNumber));
  // The frame is changed before the icon's size is read, since the two pictures may differ in
  // width and the stake label is placed right of the icon.
  setFrame(currencyIcon_, kKeySelectGame, currency ? "cara_ico.png" : "xu_ico.png");
  tableBetLabel_->setString(GMCommon::addDot(tableBet));
  const engine::Size icon = currencyIcon_->getContentSize();
  tableBetLabel_->setPosition(icon.width + 10, icon.height / 2);
}

// ---- seats ------------------------------------------------------------------------------------

int GameView::getSeatOf(double id) const {
  const auto it = seatOf_.find(id);
  return it == seatOf_.end() ? -1 : it->second;
}

// Unknown and seatless users both get the shared `kNoSeat` point, so the result can always be used
// as the start or end of a chip's flight.
engine::Vec2 GameView::seatPlace(double id) const {
  const int seat = getSeatOf(id);
  if (seat >= 0 && seat < 9) return {kSeatPlaces[seat][0], kSeatPlaces[seat][1]};
  return {kNoSeat[0], kNoSeat[1]};
}

void GameView::showSeatless() {
  seatlessLabel_->setString(std::to_string(std::max(0, seatless_)));
  seatlessIcon_->setVisible(seatless_ > 0);
}

void GameView::addUser(double id, const std::string& avatar, const std::string& name, double money) {
  if (seatOf_.count(id)) {
    const int seat = seatOf_[id];
    if (seat < 9) seats_[seat].money->setString(GMCommon::convertMoney(money));
    if (id == Params::myUserId) myMoney_ = money;
    return;
  }
  int seat = 9;
  if (id == Params::myUserId) {
    seat = 0;
    myMoney_ = money;
  } else {
    for (int i = 1; i < 9; ++i)
      if (seatFree_[i]) {
        seat = i;
        break;
      }
  }
  if (seat == 9) {
    seatOf_[id] = 9;
    // The counter is lifted to zero first, so the new user is counted as 1 even after it fell
    // below.
    if (seatless_ < 0) seatless_ = 0;
    ++seatless_;
    showSeatless();
    return;
  }
  seatOf_[id] = seat;
  setSlotParams(seat, id, avatar, name, money);
}

// Fills a seat without looking at who held it before: the old holder's picture and texts are
// simply overwritten. The caller must have moved that user elsewhere in `seatOf_`, and must adjust
// `seatless_` itself if this user comes from there.
void GameView::setSlotParams(int seat, double id, const std::string& avatar, const std::string& name, double money) {
  Seat& s = seats_[seat];
  seatFree_[seat] = false;
  seatOf_[id] = seat;
  // `onTouchEnded` reads the id back from this name, taking the part before the underscore, to
  // know whose avatar was tapped.
  s.avatar->setName(idText(id) + "_user");
  s.avatar->setVisible(true);
  s.name->setString(GMCommon::cutString(name, 9));
  s.name->setVisible(true);
  s.money->setString(GMCommon::convertMoney(money));
  s.money->setVisible(true);
  s.moneyBg->setVisible(true);
  s.empty->setVisible(false);
  setAvatar(s.avatar, id, avatar);
}

// My own picture comes from `getAvartarMe`, and the circle is left as it is when there is none
// yet. For others, an id found inside the avatar text selects the first download and an empty
// result selects the second.
void GameView::setAvatar(GMAvartarCircles* circle, double id, const std::string& avatar) {
  if (id == Params::myUserId) {
    if (engine::SpriteFrame* mine = common()->getAvartarMe()) circle->changeAvartar(mine);
    return;
  }
  const std::string social = GMCommon::getIDFacebookFromString(avatar);
  if (!social.empty())
    circle->downloadAvartarWith_fbID(social);
  else
    circle->downloadAvartarWith_BaseID(avatar);
}

// Frees what `addUser` took: a seatless user lowers the counter, a seated one gives the seat back
// and the invitation returns. An unknown id changes nothing. The freed seat is not filled here;
// `getUserNoSlot` and `moveUserSlot` can do that afterwards.
void GameView::removeUser(double id) {
  const int seat = getSeatOf(id);
  if (seat < 0) return;
  if (seat == 9) {
    --seatless_;
    showSeatless();
  } else {
    Seat& s = seats_[seat];
    s.avatar->setVisible(false);
    s.avatar->resetAvartar();
    s.avatar->setName("");
    s.name->setString("");
    s.name->setVisible(false);
    s.money->setString("");
    s.money->setVisible(false);
    s.moneyBg->setVisible(false);
    s.light->stopAllActions();
    s.light->setVisible(false);
    s.empty->setVisible(true);
    seatFree_[seat] = true;
    // When the host leaves, his mark goes and the timer returns to seat 0, so neither stays at an
    // empty seat.
    if (id == Params::lHostId) {
      hostMark_->setVisible(false);
      timer_->setPosition(kSeatPlaces[0][0], kSeatPlaces[0][1]);
    }
  }
  seatOf_.erase(id);
}

// Gives one user who waits without a seat, or -1 if nobody does.
double GameView::getUserNoSlot() const {
  for (const auto& [id, seat] : seatOf_)
    if (seat == 9) return id;
  return -1;
}

// Gives a waiting user the first free seat and does nothing if all are taken. The user must be
// seatless, because `seatless_` is lowered without a check.
void GameView::moveUserSlot(double id, const std::string& avatar, const std::string& name, double money) {
  for (int seat = 0; seat < 9; ++seat)
    if (seatFree_[seat]) {
      setSlotParams(seat, id, avatar, name, money);
      --seatless_;
      showSeatless();
      return;
    }
}

// The test for a positive id matters: without it, two unset ids that happen to be equal would
// count as me being the host.
bool GameView::isHost() const { return Params::lHostId > 0 && Params::lHostId == Params::myUserId; }

void GameView::setButtonsForHost(bool host) {
  for (int i = 0; i < 5; ++i) {
    chipButtons_[i]->setVisible(!host);
    chipLabels_[i]->setVisible(!host);
  }
  // The marker returns only if a chip is chosen; with `selectedChip_` at -1 there is nothing to
  // mark.
  chipMarker_->setVisible(!host && selectedChip_ >= 0);
}

// Shows who holds the bank; an id below 1 means nobody, which offers registration instead. A
// positive id that was never added is ignored before anything changes. The resign button appears
// only when the host is me.
void GameView::setHost(double id, const std::string& avatar, const std::string& name, double money) {
  if (id > 0 && !seatOf_.count(id)) return;
  registerButton_->setVisible(id < 1);
  resignButton_->setVisible(id > 0 && id == Params::myUserId);
  const bool mine = id > 0 && id == Params::myUserId;
  // A host places no bets, so the offer to repeat the last ones is dropped before the next
  // `startBet` could show it.
  if (mine) betAgainOffer_ = false;
  setButtonsForHost(mine);
  if (id > 0) {
    if (seatOf_[id] == 9) {
      // The host always has a seat: seat 8 is his, its holder waits seatless.
      for (auto& [other, seat] : seatOf_)
        if (seat == 8 && other != id) {
          seat = 9;
          ++seatless_;
        }
      --seatless_;
      showSeatless();
      setSlotParams(8, id, avatar, name, money);
    }
    const engine::Vec2 place = seatPlace(id);
    hostMark_->setPosition(place.x + 45, place.y + 45);
  }
  hostMark_->setVisible(id > 0);
}

// Adjusts the two buttons for the host of the coming round while the current host keeps his mark.
// When someone else is next, only registration is closed and the resign button stays as it was.
void GameView::prepareHost(double nextHostId) {
  if (nextHostId > 0) {
    registerButton_->setVisible(false);
    if (nextHostId == Params::myUserId) resignButton_->setVisible(true);
  } else {
    registerButton_->setVisible(true);
    resignButton_->setVisible(false);
  }
}

// Updates the shown money and, for me, keeps the chosen chip affordable. A seatless user has no
// money label, but `myMoney_` still follows when the id is mine.
void GameView::updateUserMoney(double id, double money) {
  const int seat = getSeatOf(id);
  if (seat >= 0 && seat < 9) seats_[seat].money->setString(GMCommon::convertMoney(money));
  if (id != Params::myUserId) return;
  myMoney_ = money;
  if (selectedChip_ < 0 && myMoney_ > chipValues_[0]) selectChip(0);
  if (selectedChip_ >= 0 && chipValues_[selectedChip_] > myMoney_) {
    chipButtons_[selectedChip_]->setColor(engine::Color3B::GRAY);
    int lower = selectedChip_ - 1;
    while (lower >= 0 && chipValues_[lower] > myMoney_) --lower;
    selectChip(lower);
  }
}

void GameView::updateUserMoney(const std::map<double, double>& moneys) {
  for (const auto& [id, money] : moneys) updateUserMoney(id, money);
}

// Does not check the price; callers do. A negative index means no chip is chosen, and a tap on a
// door then answers that the money is not enough.
void GameView::selectChip(int i) {
  selectedChip_ = i;
  if (i < 0) {
    chipMarker_->setVisible(false);
    return;
  }
  chipButtons_[i]->setColor(engine::Color3B::WHITE);
  chipMarker_->setPosition(chipButtons_[i]->getPosition());
  chipMarker_->setVisible(chipButtons_[i]->isVisible());
}

// ---- round phases -----------------------------------------------------------------------------

void GameView::startNewRound() {
  phase_ = 1;
  for (Door& door : doors_) {
    door.box->setColor(engine::Color3B::WHITE);
    door.box->setOpacity(255);
    door.border->stopAllActions();
    door.border->setVisible(false);
  }
  refusedDoors_.clear();
  // The sold door's texts have to be cleared before `soldDoor_` is reset, since that index is the
  // only record of which door it was.
  if (soldDoor_ >= 0) {
    doors_[soldDoor_].bought->setString("");
    doors_[soldDoor_].selling->setVisible(false);
  }
  buySlider_->setVisible(false);
  buyButton_->setVisible(false);
  buyLabel_->setString("Mua");
  soldDoor_ = -1;
  // Only the counters are reset here; the chip sprites themselves are not touched.
  for (auto& door : piles_) door.fill(-1);
  for (Seat& seat : seats_) {
    seat.light->stopAllActions();
    seat.light->setVisible(false);
  }
}

void GameView::startBet() {
  phase_ = 2;
  if (betAgainOffer_) {
    betAgainOffer_ = false;
    betAgainButtons_[0]->setVisible(true);
    betAgainButtons_[1]->setVisible(true);
  }
}

void GameView::endBet() {
  phase_ = 3;
  for (int side = 0; side < 2; ++side) {
    refuseButtons_[side]->setVisible(false);
    sellButtons_[side]->setVisible(false);
    betAgainButtons_[side]->setVisible(false);
  }
  for (Door& door : doors_) {
    door.dim->setVisible(false);
    door.selling->setVisible(false);
  }
}

engine::Node* GameView::getTimer() const { return timer_; }

// The seat must be 0 to 8; the 9 used for seatless users lies beyond `seats_`.
std::vector<engine::Node*> GameView::seatPlates(int seat) const {
  const Seat& s = seats_[seat];
  return {s.avatar, s.name, s.moneyBg, s.money};
}

// Runs the countdown at the given user's seat, or at seat 0 when the user is unknown or seatless.
// With 5 of 20 seconds gone the circle starts at 100 - 500 / 20 = 75 percent and empties in the
// remaining 15 seconds.
void GameView::runBetTimer(int elapsed, int total, double id) {
  timer_->stopAllActions();
  const int seat = getSeatOf(id);
  const engine::Vec2 place = seat >= 0 && seat < 9 ? engine::Vec2{kSeatPlaces[seat][0], kSeatPlaces[seat][1]}
                                                   : engine::Vec2{kSeatPlaces[0][0], kSeatPlaces[0][1]};
  timer_->setPosition(place);
  timer_->setVisible(true);
  // Leaves the timer visible but still, and avoids the division by zero below.
  if (total <= 0) return;
  const float from = 100.0f - static_cast<float>(elapsed) * 100.0f / static_cast<float>(total);
  timer_->setPercentage(from);
  auto* run = engine::ProgressFromTo::create(static_cast<float>(std::max(0, total - elapsed)), from, 0);
  run->setTag(kTagTimer);
  timer_->runAction(run);
}

void GameView::stopBetTimer() {
  timer_->stopAllActions();
  timer_->setVisible(false);
}

// A new line replaces one still showing: the old fade is stopped and the opacity set back to 0
// before the new one starts. It takes 0.5 seconds to appear, stays for 1.5 and fades in 0.5. Text
// and background each get a sequence of their own.
void GameView::showNotice(const std::string& line) {
  notice_->setString(line);
  for (engine::Node* node : {static_cast<engine::Node*>(notice_), static_cast<engine::Node*>(noticeBg_)}) {
    node->stopActionByTag(kTagFade);
    node->setOpacity(0);
    auto* fade = engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(1.5f),
                                          engine::FadeOut::create(0.5f));
    fade->setTag(kTagFade);
    node->runAction(fade);
  }
}

void GameView::showSmallNotice(const std::string& line) {
  // The word "null" is treated as an absent message and shows nothing.
  if (line == "null") return;
  if (GMChatToast* toast = GMChatToast::create()) toast->show(this, {640, 340}, line);
}

// Messages from users who were never added are dropped; a seatless user's message appears at the
// shared point.
void GameView::showChatMessage(double id, const std::string& line) {
  if (!seatOf_.count(id)) return;
  if (GMChatToast* toast = GMChatToast::create()) toast->show(this, seatPlace(id), line);
}

engine::SpriteFrame* GameView::getAvartarSprite(double id) const {
  const int seat = getSeatOf(id);
  return seat >= 0 && seat < 9 ? seats_[seat].avatar->getAvartarFrame() : nullptr;
}

// `which` selects mine, total, bought, selling or rate as 0 to 4, and other values give null. The
// door index is not checked, so it must be valid.
engine::Label* GameView::getDoorLabel(int door, int which) const {
  const Door& d = doors_[door];
  engine::Label* labels[] = {d.mine, d.total, d.bought, d.selling, d.rate};
  return which >= 0 && which < 5 ? labels[which] : nullptr;
}

// ---- chips ------------------------------------------------------------------------------------

std::vector<int> GameView::moneyToChips(double amount) const {
  return casino::chipTypesCappingLargest(amount, chipValues_);
}

// Takes a hidden chip of this type from the pool or makes a new one. The chip comes back hidden,
// and hidden means free, so the caller must show it before asking for the next one or the same
// sprite is handed out twice.
engine::Sprite* GameView::takeChip(int type) {
  const std::string frame = "xd_chip" + std::to_string(type) + ".png";
  for (engine::Sprite* chip : chips_)
    if (!chip->isVisible() && chip->getTag() == type) {
      // A reused chip may still carry an unfinished flight or the opacity of 0 that `moveChip`
      // starts with; both are cleared so that it appears whole and stays where it is put.
      chip->stopAllActions();
      chip->setOpacity(255);
      chip->setScale(0.5f);
      chip->setName(std::to_string(type));
      return chip;
    }
  engine::Sprite* chip = frameSprite(kKeyXocDia, frame);
  chip->setTag(type);
  chip->setScale(0.5f);
  chip->setName(std::to_string(type));
  chip->setVisible(false);
  chips_.pushBack(chip);
  addChild(chip, 21);
  return chip;
}

// Types lie side by side, 36 apart: type 0 is 71 left of the door's centre and type 4 is 73 right
// of it. Each chip lies 4 higher than the one below, up to the seventh; from there on they share
// one place, so a tall pile does not grow off the door.
engine::Vec2 GameView::pilePlace(int door, int type, int count) const {
  return {kDoorCentres[door][0] + type * 36.0f - 71, kDoorCentres[door][1] + std::min(count, 6) * 4.0f - 10};
}

int GameView::countVisibleChips() const {
  int n = 0;
  for (engine::Sprite* chip : chips_) n += chip->isVisible() ? 1 : 0;
  return n;
}

// Puts one chip on a pile, at once or by a flight from `from`. The chip's name should already hold
// seat, type and door as three digits, because later calls find the chips of a pile by it.
void GameView::addChip(int door, int type, engine::Sprite* chip, bool animate, const engine::Vec2& from, float delay,
                       bool hideOnArrival) {
  int& pile = piles_[door][type];
  // A counter above 3 means five chips already lie there. Type 4 has no bigger type to turn into,
  // and type 3 stops merging once the pile of type 4 holds more than seven, so that full pile is
  // not fed further.
  if (pile > 3 && type < 4 && (type < 3 || piles_[door][4] <= 6)) {
    // Five chips of a type make one of the next: the pile stays short.
    const std::string suffix = std::to_string(type) + std::to_string(door);
    for (engine::Sprite* other : chips_) {
      if (!other->isVisible() || other == chip) continue;
      const std::string& name = other->getName();
      // Compares the last two digits, type and door, so the chips match whichever seat they came
      // from.
      if (name.size() >= 2 && name.compare(name.size() - 2, 2, suffix) == 0) {
        other->stopAllActions();
        other->setVisible(false);
      }
    }
    pile = -1;
    chip->setVisible(false);
    // The bigger chip inherits the seat digit: "312" divided by 100 gives 3. A shorter name
    // carries no seat, and 9 takes its place.
    const int seatDigit = chip->getName().size() > 2 ? GMCommon::strToInt(chip->getName()) / 100 : 9;
    // The chip is taken only after the loop, since `takeChip` may add to `chips_` while it is
    // being walked.
    engine::Sprite* bigger = takeChip(type + 1);
    bigger->setName(std::to_string(seatDigit) + std::to_string(type + 1) + std::to_string(door));
    // The call can merge again one type higher. It ends at type 4 at the latest, because the type
    // grows by one each time.
    addChip(door, type + 1, bigger, false, from, 0, false);
    return;
  }
  // The order is taken from the counter before it rises, so each chip is drawn over the one
  // beneath it.
  const int z = 21 + pile;
  ++pile;
  const engine::Vec2 place = pilePlace(door, type, pile);
  chip->setLocalZOrder(z);
  chip->setVisible(true);
  if (!animate) {
    chip->setPosition(place);
    return;
  }
  chip->setPosition(from);
  std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(delay), engine::MoveTo::create(0.3f, place)};
  // Hiding at the end of the flight returns the sprite to the pool, while its place in the counter
  // stays taken.
  if (hideOnArrival) steps.push_back(engine::Hide::create());
  chip->runAction(engine::Sequence::createWithVector(steps));
}

// Many bets can arrive together; the flag lets the sound start at most once in half a second.
void GameView::playChipSound() {
  if (!chipSoundOpen_) return;
  chipSoundOpen_ = false;
  GMAudio::getInstance()->xocdia_chipFly();
  runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFunc::create([this] { chipSoundOpen_ = true; })));
}

void GameView::showHostButtons(int door) {
  if (!isHost() || !hostFree()) return;
  const int side = sideOfDoor(door);
  refuseButtons_[side]->setVisible(true);
  if (door == side) sellButtons_[side]->setVisible(true);
}

// Shows a bet as chips flying from the user's place. Unknown users and doors out of range are
// ignored; seatless users count, and their chips start at the shared point. The money labels are
// not changed here but in `updateBetMoney`.
void GameView::bet(int door, double amount, double id) {
  const int seat = getSeatOf(id);
  if (seat < 0 || door < 0 || door >= kDoorCount) return;
  showHostButtons(door);
  if (id == Params::myUserId) betAgainOffer_ = true;
  const engine::Vec2 from = seatPlace(id);
  // With more than seven chips already on the largest pile, a bet worth at least the largest chip
  // flies in and vanishes on arrival.
  const bool hide = amount >= chipValues_[4] && piles_[door][4] > 6;
  const std::vector<int> types = moneyToChips(amount);
  for (std::size_t k = 0; k < types.size(); ++k) {
    engine::Sprite* chip = takeChip(types[k]);
    chip->setName(std::to_string(seat) + std::to_string(types[k]) + std::to_string(door));
    // Chips of one bet leave 0.05 seconds apart, so the third one waits 0.1 seconds.
    addChip(door, types[k], chip, true, from, static_cast<float>(k) * 0.05f, hide);
  }
  playChipSound();
}

void GameView::updateBetMoney(int door, double mine, double total, bool rebuild) {
  if (door < 0 || door >= kDoorCount) return;
  doors_[door].mine->setString(stakeText(mine));
  doors_[door].total->setString(stakeText(total));
  // With `rebuild` the pile is redrawn from the total; otherwise the chips already on the door
  // stay and only the numbers change.
  if (rebuild) createChipAt(door, total);
  if (total > 0) showHostButtons(door);
}

// Replaces the chips on a door by the split of the total, without flights. It clears the door's
// counters before adding, or the new chips would be stacked on the height of the old ones.
void GameView::createChipAt(int door, double total) {
  const char digit = static_cast<char>('0' + door);
  for (engine::Sprite* chip : chips_)
    if (chip->isVisible() && !chip->getName().empty() && chip->getName().back() == digit) {
      chip->stopAllActions();
      chip->setVisible(false);
    }
  piles_[door].fill(-1);
  for (int type : moneyToChips(total)) {
    engine::Sprite* chip = takeChip(type);
    // The total mixes the bets of many users, so the seat digit is 9 and not a real seat.
    chip->setName("9" + std::to_string(type) + std::to_string(door));
    addChip(door, type, chip, false, {}, 0, false);
  }
}

// Sends chips for an amount from the door to a point. These are extra sprites from the pool: the
// pile and its counters are not changed, so the caller updates those separately.
void GameView::moveChip(int door, double amount, const engine::Vec2& to, float delayBase) {
  const std::vector<int> types = moneyToChips(amount);
  int run = 0;
  for (std::size_t k = 0; k < types.size(); ++k) {
    // Counts equal chips in a row. For types 4, 4, 2 the delays are 0, 0.1 and 0 on top of
    // `delayBase`: equal chips follow each other, different ones leave together.
    run = k > 0 && types[k] == types[k - 1] ? run + 1 : 0;
    engine::Sprite* chip = takeChip(types[k]);
    chip->setName(std::to_string(types[k]));
    chip->setPosition(pilePlace(door, types[k], 0));
    chip->setOpacity(0);
    // Shown although still transparent: a visible chip counts as taken, so the next `takeChip` in
    // this loop returns another one. `Hide` at the end frees it again.
    chip->setVisible(true);
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(delayBase + run * 0.1f),
                                             engine::FadeIn::create(0.1f), engine::MoveTo::create(0.5f, to),
                                             engine::Hide::create()));
  }
}

// Returns the chips of all the user's doors at once. Seatless users are skipped here, while the
// version for a single door below does serve them.
void GameView::cancelBet(double id, const double* bets) {
  const int seat = getSeatOf(id);
  if (seat < 0 || seat == 9) return;
  for (int door = 0; door < kDoorCount; ++door)
    if (bets[door] > 0) cancelBet(id, bets[door], door, 0);
}

void GameView::cancelBet(double id, double amount, int door, float delayBase) {
  if (!seatOf_.count(id) || door < 0 || door >= kDoorCount) return;
  moveChip(door, amount, seatPlace(id), delayBase);
}

// Closes a door for the round: empties its numbers and chips, dims it and, if `animate` is set,
// sends each stake back to its owner. Without animation the door just ends in its refused state.
void GameView::refuseBetAndReturnMoney(int door, const std::map<double, double>& stakes, bool animate) {
  if (door < 0 || door >= kDoorCount) return;
  // A tap by the host has already put his side on the list, and the check of the first entry keeps
  // it from being added again.
  if (refusedDoors_.empty() || refusedDoors_.front() != door) refusedDoors_.push_back(door);
  doors_[door].mine->setString("");
  doors_[door].total->setString("");
  doors_[door].dim->setVisible(true);
  const char digit = static_cast<char>('0' + door);
  for (engine::Sprite* chip : chips_)
    if (chip->isVisible() && !chip->getName().empty() && chip->getName().back() == digit) {
      chip->stopAllActions();
      chip->setVisible(false);
    }
  if (!animate) return;
  for (const auto& [id, stake] : stakes) {
    if (!seatOf_.count(id) || stake <= 0) continue;
    const std::vector<int> types = moneyToChips(stake);
    for (std::size_t k = 0; k < types.size(); ++k) {
      engine::Sprite* chip = takeChip(types[k]);
      chip->setName(std::to_string(types[k]));
      chip->setPosition(pilePlace(door, types[k], 0));
      chip->setOpacity(0);
      chip->setVisible(true);
      // Here every chip of a stake waits its turn, 0.1 seconds after the one before, while the
      // stakes of different users leave side by side.
      chip->runAction(engine::Sequence::create(engine::DelayTime::create(k * 0.1f), engine::FadeIn::create(0.1f),
                                               engine::MoveTo::create(0.5f, seatPlace(id)), engine::Hide::create()));
    }
  }
}

void GameView::hideHostButtonsIfUsed() {
  if (hostFree()) return;
  for (int side = 0; side < 2; ++side) {
    refuseButtons_[side]->setVisible(false);
    sellButtons_[side]->setVisible(false);
  }
}

// Announces that a side is for sale. The host sees only the label, as he is the seller; everyone
// else gets the buy button, with the slider ranging from 0 to the offered amount. The bet again
// buttons give way because they occupy the same corner.
void GameView::showBuyBet(int side, double amount) {
  if (side < 0 || side > 1) return;
  soldDoor_ = side;
  doors_[side].selling->setVisible(true);
  if (isHost()) return;
  buySlider_->setRaiseMoney(0, amount);
  buyButton_->setVisible(true);
  betAgainButtons_[0]->setVisible(false);
  betAgainButtons_[1]->setVisible(false);
}

void GameView::setMyBuyMoney(int side, double amount) {
  // The buy controls are closed before the side is checked, so they go away even when no valid
  // side is given.
  buyButton_->setVisible(false);
  buySlider_->setVisible(false);
  if (side < 0 || side > 1) return;
  doors_[side].bought->setString(GMCommon::addDot(amount));
}

// ---- touch ------------------------------------------------------------------------------------

bool GameView::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 p = touch->getLocation();
  touched_ = nullptr;
  GMAudio* audio = GMAudio::getInstance();
  for (engine::Node* icon : {static_cast<engine::Node*>(back_), static_cast<engine::Node*>(chat_),
                             static_cast<engine::Node*>(settings_), static_cast<engine::Node*>(listIcon_),
                             static_cast<engine::Node*>(seatlessIcon_), registerButton_, resignButton_})
    if (hit(icon, p)) {
      audio->buttonClick();
      touched_ = icon;
      return true;
    }
  if (hostFree())
    for (engine::Node* host : {refuseButtons_[0], refuseButtons_[1], sellButtons_[0], sellButtons_[1]})
      if (hit(host, p)) {
        audio->buttonClick();
        touched_ = host;
        return true;
      }
  for (engine::Node* b : {buyButton_, betAgainButtons_[0], betAgainButtons_[1]})
    if (hit(b, p)) {
      audio->buttonClick();
      touched_ = b;
      return true;
    }
  for (int i = 0; i < 5; ++i)
    if (hit(chipButtons_[i], p)) {
      audio->buttonClick();
      // Moves the marker as an immediate response; the chip becomes the chosen one only on
      // release, after its price is checked.
      chipMarker_->setPosition(chipButtons_[i]->getPosition());
      touched_ = chipButtons_[i];
      return true;
    }
  for (int d = 0; d < kDoorCount; ++d) {
    if (!hit(doors_[d].box, p)) continue;
    const bool refused = std::find(refusedDoors_.begin(), refusedDoors_.end(), d) != refusedDoors_.end();
    // The tests run from the general to the particular and only the first reason is shown. After
    // the phase, the money and the role come the state of this door, and last the rule that doors
    // from 2 up are closed while there is no host.
    if (phase_ != 2)
      showSmallNotice(text("xocdia_bet_time_out"));
    else if (selectedChip_ < 0)
      showSmallNotice(text("xocdia_not_enough_money_to_bet"));
    else if (isHost())
      showSmallNotice(text("xocdia_host_can_not_bet"));
    else if (refused)
      showSmallNotice(text("xocdia_not_allowed_bet"));
    else if (d == soldDoor_)
      showSmallNotice(text("xocdia_bet_is_selling"));
    else if (d >= 2 && Params::lHostId < 0)
      showSmallNotice(text("xocdia_not_allowed_bet"));
    else {
      if (handler_) handler_->handleBet(d, chipValues_[selectedChip_]);
      betAgainButtons_[0]->setVisible(false);
      betAgainButtons_[1]->setVisible(false);
    }
    return true;
  }
  return true;
}

void GameView::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::Vec2 p = touch->getLocation();
  engine::Node* down = touched_;
  // Cleared before any handler runs, so a press cannot be used twice.
  touched_ = nullptr;
  if (!handler_) return;
  // An action needs the press and the release on the same control, and that control still visible.
  // Sliding off a button before letting go cancels it.
  const auto released = [&](engine::Node* node) { return down == node && hit(node, p); };
  if (released(back_)) return handler_->handleBackToLobby();
  if (released(chat_)) return handler_->handleOpenChatPopup();
  if (released(settings_)) return handler_->handleOpenSetting();
  if (released(registerButton_)) return handler_->handleRegisterHost();
  if (released(resignButton_)) return handler_->handleResignHost();
  for (int side = 0; side < 2; ++side) {
    // The phase is checked again on release, since betting may have ended while the finger was
    // down.
    if (!hostFree() || phase_ != 2) break;
    if (released(refuseButtons_[side])) {
      // The side is listed before the handler is told, so that `refuseBetAndReturnMoney` can find
      // it there when the refusal comes back.
      refusedDoors_.push_back(side);
      handler_->handleRefuseBet(side);
      return hideHostButtonsIfUsed();
    }
    if (released(sellButtons_[side])) {
      soldDoor_ = side;
      doors_[side].selling->setVisible(true);
      handler_->handleSellBet(side);
      return hideHostButtonsIfUsed();
    }
  }
  if (released(buyButton_)) {
    // Buying takes two taps: the first opens the slider and turns the caption to OK, the second
    // sends the amount and closes it. An amount of zero closes the slider without buying.
    if (buySlider_->isVisible()) {
      if (buySlider_->getValue() > 0) handler_->handleBuyBet(buySlider_->getValue());
      buyLabel_->setString("Mua");
      buySlider_->setVisible(false);
    } else {
      buySlider_->setVisible(true);
      buyLabel_->setString("OK");
    }
    return;
  }
  for (int i = 0; i < 2; ++i)
    if (released(betAgainButtons_[i])) {
      betAgainButtons_[0]->setVisible(false);
      betAgainButtons_[1]->setVisible(false);
      return i == 0 ? handler_->handleBetAgain() : handler_->handleBetAgainX2();
    }
  for (int i = 0; i < 5; ++i)
    if (released(chipButtons_[i])) {
      if (myMoney_ >= chipValues_[i])
        selectChip(i);
      else
        showSmallNotice(text("xocdia_not_enough_money_to_pick_chip"));
      return;
    }
  // A press that began on a control ends here, so letting go over a seat does not open that seat.
  if (down) {
    if (released(listIcon_)) return handler_->handleRequestListPlayer();
    if (released(seatlessIcon_)) return handler_->handleInvite();
    return;
  }
  for (const Seat& seat : seats_) {
    // The avatar circle is drawn around its position: its touch area is shifted by half its size.
    if (seat.avatar->isVisibleOnStage()) {
      const engine::Size size = seat.avatar->getContentSize();
      const engine::Vec2 at = seat.avatar->getPosition();
      // The standard circle size is used while the avatar reports no size of its own, so it can be
      // tapped in that state too.
      const float w = size.width > 0 ? size.width : GMAvartarCircles::kSize;
      const float h = size.height > 0 ? size.height : GMAvartarCircles::kSize;
      if (engine::Rect(at.x - w / 2, at.y - h / 2, w, h).containsPoint(p)) {
        GMAudio::getInstance()->clickUserInGame();
        const std::string& name = seat.avatar->getName();
        return handler_->handleUserInfo(GMCommon::strToInt(name.substr(0, name.find('_'))));
      }
    }
    if (hit(seat.empty, p)) return handler_->handleInvite();
  }
}

}  // namespace xocdia
