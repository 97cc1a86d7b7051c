#include "lobby/GMItemTable.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFontSize = 26;
constexpr float kNameX = 89.57f;
constexpr float kBetX = 348.84f;
constexpr float kPlayersX = 601.34f;
constexpr float kStatusX = 1113.84f;
constexpr float kBarX = 763.06f;
const engine::Color4B kYellow(233, 224, 60, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

GMCommon* common() { return GMCommon::getInstance(); }

}  // namespace

GMItemTable* GMItemTable::create() {
  auto* tile = new (std::nothrow) GMItemTable();
  return engine::autoreleaseOrDelete(tile, tile && tile->init());
}

bool GMItemTable::init() {
  if (!GMImageViewFrame::init()) return false;
  loadFrameTexture(kKeyLobby, "lobby_itembg.png");
  const float middle = getContentSize().height / 2;

  name_ = engine::Label::createWithTTF("", kFontSystem2Medium, kFontSize);
  bet_ = engine::Label::createWithTTF("", kFontSystem2Medium, kFontSize);
  players_ = engine::Label::createWithTTF("", kFontSystem2Medium, kFontSize);
  status_ = engine::Label::createWithTTF("", kFontSystem2Medium, kFontSize);
  if (!name_ || !bet_ || !players_ || !status_) return false;
  const float xs[] = {kNameX, kBetX, kPlayersX, kStatusX};
  engine::Label* labels[] = {name_, bet_, players_, status_};
  for (int i = 0; i < 4; ++i) {
    labels[i]->setPosition(xs[i], middle);
    common()->autoScaleNode(labels[i]);
    addChild(labels[i]);
  }

  if (engine::Sprite* track = GMImageManager::getInstance()->sprite(kKeyLobby, "lobby_bar_1.png")) {
    track->setPosition(kBarX, middle);
    common()->autoScaleNode(track);
    addChild(track);
    const std::string fill = common()->meData.isRealMoney ? "lobby_bar_3.png" : "lobby_bar_2.png";
    bar_ = engine::ProgressTimer::create(GMImageManager::getInstance()->sprite(kKeyLobby, fill));
    if (bar_) {
      bar_->setType(engine::ProgressTimer::Type::BAR);
      bar_->setMidpoint({0, 0.5f});
      bar_->setBarChangeRate({1, 0});
      bar_->setPercentage(0);
      bar_->setPosition(track->getContentSize().width / 2, track->getContentSize().height / 2);
      track->addChild(bar_);
    }
  }

  setTouchEnabled(true);
  addTouchEventListener([this](engine::Ref*, TouchEventType type) {
    if (type != TouchEventType::ENDED || !callBackEnterTable_) return;
    // A copy: entering a table replaces the scene that holds this tile.
    EnterTableCallback enter = callBackEnterTable_;
    enter(this);
  });
  return true;
}

void GMItemTable::refreshWithData(const GMItemTableData& data) {
  data_ = data;
  refreshName(data.number);
  // Not through setMoney(long): a bet that is NaN, infinite or beyond a long has no long value.
  showBet(data.bet);
  setNumberPlayer(data.players);
  setStatusPlaying(data.playing);
}

void GMItemTable::refreshName(int number) {
  if (number < 1) {
    name_->setString(common()->getStringforKey("name_room_0"));
  } else {
    name_->setString(common()->getStringforKey("name_room") + " " + std::to_string(number));
  }
}

void GMItemTable::setMoney(long bet) { showBet(static_cast<double>(bet)); }

void GMItemTable::showBet(double bet) {
  bet_->setString(GMCommon::convertMoney(bet));
  bet_->setTextColor(common()->meData.isRealMoney ? kYellow : kWhite);
}

void GMItemTable::setNumberPlayer(int players) {
  const int seats = data_.seats;
  const int shown = std::clamp(players, 0, std::max(seats, 0));
  char seatsText[16];
  std::snprintf(seatsText, sizeof seatsText, "/%d", seats);
  players_->setString(std::to_string(shown) + seatsText);
  // A table the server sent without seats (and of a game the table does not know) shows an
  // empty bar rather than dividing by zero.
  if (bar_) bar_->setPercentage(seats > 0 ? static_cast<float>(shown * 100 / seats) : 0.f);
}

void GMItemTable::setStatusPlaying(bool playing) {
  status_->setString(common()->getStringforKey(playing ? "stt_playing" : "stt_not_playing"));
  status_->setTextColor(playing ? kWhite : kYellow);
}
