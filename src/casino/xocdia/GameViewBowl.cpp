// The bowl, the reveal, the winners' chip flights and the road of xocdia::GameView.
#include <algorithm>
#include <cstdlib>

#include "casino/xocdia/GameView.h"
#include "casino/xocdia/Params.h"
#include "casino/xocdia/RaiseBar.h"
#include "casino/xocdia/ViewMakers.h"
#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/Animation.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

namespace xocdia {

namespace {

// Shared by the closing and the opening move, so that either can stop the other first. Otherwise
// both could change the bowl's position at once.
constexpr int kTagBowl = 91;
// Dark enough to read on a red cell as well as on a white one.
const engine::Color4B kCellBlue{10, 30, 130, 255};

engine::Sprite* frameSprite(const std::string& frame) { return casino::frameSprite(kKeyXocDia, frame); }
void setFrame(engine::Sprite* sprite, const std::string& frame) { casino::setFrame(sprite, kKeyXocDia, frame); }
using makers::slice;
using makers::ttf;

// The sign is written apart so that the formatters get a positive amount; 10000 and above use
// convertMoney, smaller sums addDot. Zero would come out with a minus, so showWinner calls this
// only for a net that is not zero.
std::string winText(double net) {
  const double magnitude = net < 0 ? -net : net;
  return std::string(net > 0 ? "+" : "-") +
         (magnitude >= 10000 ? GMCommon::convertMoney(magnitude) : GMCommon::addDot(magnitude));
}

}  // namespace

void GameView::buildBowl() {
  plate_ = frameSprite("xd_dia.png");
  plate_->setPosition(640, 520);
  plate_->setScale(1.2f);
  addChild(plate_, 1);
  for (int i = 0; i < 4; ++i) {
    discs_[i] = frameSprite("xd_white.png");
    // Two by two: disc 0 lies at (610, 490) and disc 3 at (653, 533), the same base points that
    // the reveal starts from.
    discs_[i]->setPosition(610 + 43 * (i % 2), 490 + 43 * (i / 2));
    addChild(discs_[i], 2);
  }
  bowl_ = frameSprite("xd_bat.png");
  bowl_->setPosition(640, 520);
  bowl_->setScale(1.2f);
  // The drawing order does the hiding: plate at 1, discs at 2, bowl at 3. The reveal and the next
  // shuffle change only the discs' order.
  addChild(bowl_, 3);
  shaker_ = frameSprite("xd_batdia1.png");
  shaker_->setPosition(640, 522);
  shaker_->setScale(1.2f);
  shaker_->setVisible(false);
  addChild(shaker_, 33);
}

void GameView::buildRoad() {
  road_ = slice("xd_dark_ratio.png", {425, 120});
  road_->setOpacity(150);
  road_->setAnchorPoint({0, 0});
  road_->setPosition(0, 0);
  addChild(road_, 4);
  // Sixteen columns and six rows at a step of 20, so x runs from 115 to 415 and y from 110 down to
  // 10. addResult and updateHistories use the same numbers and must change with them.
  for (int col = 0; col < 16; ++col)
    for (int row = 0; row < 6; ++row) {
      engine::Sprite* cell = frameSprite("xd_blue_ratio.png");
      // Fits the frame to 18 units, leaving a gap of 2 between cells; the lower bound of 1 avoids
      // dividing by a zero width.
      cell->setScale(18.0f / std::max(1.0f, cell->getContentSize().width));
      cell->setOpacity(90);
      cell->setPosition(115 + 20 * col, 110 - 20 * row);
      road_->addChild(cell);
    }
  engine::Scale9Sprite* block = slice("xd_brown_ratio.png", {80, 120});
  block->setAnchorPoint({0.5f, 0.5f});
  block->setPosition(40, 60);
  road_->addChild(block);
  engine::Scale9Sprite* evenBand = slice("xd_red_ratio.png", {16, 16});
  evenBand->setAnchorPoint({0.5f, 0.5f});
  evenBand->setScale(5, 1.3f);
  evenBand->setPosition(40, 110);
  road_->addChild(evenBand);
  engine::Scale9Sprite* oddBand = slice("xd_brown_ratio.png", {16, 16});
  oddBand->setAnchorPoint({0.5f, 0.5f});
  oddBand->setScale(5, 1.3f);
  oddBand->setPosition(40, 50);
  road_->addChild(oddBand);
  engine::Label* even = ttf(GMCommon::getInstance()->getStringforKey("xocdia_even"), 20);
  even->setPosition(40, 110);
  road_->addChild(even, 1);
  engine::Label* odd = ttf(GMCommon::getInstance()->getStringforKey("xocdia_odd"), 20);
  odd->setPosition(40, 50);
  road_->addChild(odd, 1);
  // Disc icons of the four special rows: reds out of four.
  const std::pair<float, int> rows[] = {{90, 4}, {70, 0}, {30, 3}, {10, 1}};
  for (const auto& [y, reds] : rows)
    for (int i = 0; i < 4; ++i) {
      engine::Sprite* disc = frameSprite(i < reds ? "xd_red.png" : "xd_white.png");
      disc->setScale(0.4f);
      disc->setPosition(10 + 20 * i, y);
      road_->addChild(disc, 1);
    }
  // The same order as the values in refreshStats and the disc icons above; the rows at 110 and 50
  // hold the even and odd totals.
  const float ys[6] = {110, 90, 70, 50, 30, 10};
  for (int i = 0; i < 6; ++i) {
    stats_[i] = ttf("0", 20);
    stats_[i]->setPosition(92, ys[i]);
    road_->addChild(stats_[i], 1);
  }
}

// ---- shaking and the reveal -------------------------------------------------------------------

void GameView::shuffleDice() {
  bowl_->stopActionByTag(kTagBowl);
  // The last reveal raised the discs to 4, above the bowl. Back at 2 they disappear under it as it
  // closes.
  for (engine::Sprite* disc : discs_) disc->setLocalZOrder(2);
  auto* cover = engine::MoveTo::create(0.5f, {640, 520});
  cover->setTag(kTagBowl);
  bowl_->runAction(cover);
  // Runs before each of the two passes. The second time only the sound matters, since the
  // visibility is already set.
  const auto hideBowl = [this] {
    plate_->setVisible(false);
    bowl_->setVisible(false);
    shaker_->setVisible(true);
    GMAudio::getInstance()->xocdia_xocdia();
  };
  // Builds a new action on each call, so the two passes do not share one object. With no animation
  // to play, a plain wait keeps the sequence going until the bowl is put back.
  const auto passes = [] {
    engine::Animate* pass = GMImageManager::getInstance()->animationFrame(kKeyXocDia, "xd_batdia", 1, 2, 0.15f, false);
    return pass ? static_cast<engine::FiniteTimeAction*>(engine::Repeat::create(pass, 6))
                : static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0.9f));
  };
  shaker_->stopAllActions();
  shaker_->runAction(engine::Sequence::create(
      engine::DelayTime::create(1), engine::CallFunc::create(hideBowl), passes(), engine::CallFunc::create(hideBowl),
      passes(), engine::CallFunc::create([this] {
        plate_->setVisible(true);
        bowl_->setVisible(true);
        shaker_->setVisible(false);
      })));
}

int GameView::getBetId(const bool* discs) {
  int reds = 0;
  for (int i = 0; i < 4; ++i) reds += discs[i] ? 1 : 0;
  // Indexed by the count of reds. Red, white, red, red counts 3 and gives code 5. Two reds have no
  // door of their own and give 0, the even door.
  const int codes[5] = {3, 4, 0, 5, 2};
  return codes[reds];
}

std::string GameView::getResultLabel(int code) { return std::to_string(getResultType(code)); }

void GameView::showResult(const bool* discs, const std::map<double, std::vector<double>>& results) {
  phase_ = 3;
  betAgainButtons_[0]->setVisible(false);
  betAgainButtons_[1]->setVisible(false);
  buyButton_->setVisible(false);
  buySlider_->setVisible(false);
  std::copy(discs, discs + 4, discFlags_);
  results_ = results;
  // Drops a reveal or payout still waiting from an earlier call, so that two results cannot
  // overlap.
  stopAllActions();
  // No delayed callback is left on the view to raise this flag, so it is raised here.
  chipSoundOpen_ = true;
  runAction(engine::Sequence::create(
      engine::DelayTime::create(3), engine::CallFunc::create([this] {
        showNotice(GMCommon::getInstance()->getStringforKey("xocdia_notice_open_result"));
        showResult(discFlags_);
      }),
      engine::DelayTime::create(2), engine::CallFunc::create([this] { showWinner(results_); })));
}

// Waits one second, as long as the bowl takes to lift, then blinks ten times in two seconds. The
// last step is a fade in, so the border stays lit until other code hides it.
void GameView::blinkDoor(int door) {
  engine::Sprite* border = doors_[door].border;
  border->stopAllActions();
  border->setVisible(true);
  border->setOpacity(0);
  border->runAction(engine::Sequence::create(
      engine::DelayTime::create(1),
      engine::Repeat::create(engine::Sequence::create(engine::FadeOut::create(0.1f), engine::FadeIn::create(0.1f)), 10)));
}

void GameView::showResult(const bool* discs) {
  const float bases[4][2] = {{610, 490}, {653, 490}, {610, 533}, {653, 533}};
  for (int i = 0; i < 4; ++i) {
    // Each disc shifts by 0 to 16 units on both axes. Base points are 43 apart, so neighbours in a
    // row or column keep at least 27 between them on that axis.
    const long r1 = lrand48() % 17;
    const long r2 = lrand48() % 17;
    discs_[i]->setPosition(bases[i][0] + r1, bases[i][1] + r2);
    discs_[i]->setLocalZOrder(4);  // over the lifted bowl
    setFrame(discs_[i], discs[i] ? "xd_red.png" : "xd_white.png");
  }
  bowl_->stopActionByTag(kTagBowl);
  auto* open = engine::MoveTo::create(1, {720, 600});
  open->setTag(kTagBowl);
  bowl_->runAction(open);
  const int code = getBetId(discs);
  addResult(code);
  if (code == 0)
    GMAudio::getInstance()->phom_ba();
  else
    GMAudio::getInstance()->phom_bet();
  blinkDoor(code);
  // An exact result also wins its even or odd door: code 5 lights doors 5 and 1. Code 0 is already
  // the even door, so a second call would only restart its blink.
  if (code != 0) blinkDoor(isOddCode(code) ? 1 : 0);
}

void GameView::showWinner(const std::map<double, std::vector<double>>& results) {
  std::vector<int> winners;
  for (const auto& [id, figures] : results) {
    const int seat = getSeatOf(id);
    // Players without one of the nine seats have no light or win label, and the arrays end at 8.
    if (seat < 0 || seat > 8) continue;
    const double net = figures.empty() ? 0 : figures[0];
    Seat& s = seats_[seat];
    // Breaking even counts as winning here, so those players get their chips back, though they get
    // no light and no text.
    if (net >= 0) winners.push_back(seat);
    if (net > 0) {
      s.light->setVisible(true);
      s.light->stopAllActions();
      s.light->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::RotateTo::create(2.5f, 180), engine::RotateTo::create(2.5f, 360))));
    }
    if (net != 0) {
      s.win->setString(winText(net));
      s.win->setTextColor(net > 0 ? kColorMoneyWin : kColorMoneyLoss);
      s.win->stopAllActions();
      // The move below is relative, so the label has to start from its base each time or it would
      // climb 50 units a round.
      s.win->setPosition(kSeatPlaces[seat][0], kSeatPlaces[seat][1] + 20);
      s.win->setVisible(true);
      s.win->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, 50}), engine::DelayTime::create(2.5f),
                                                engine::Hide::create()));
    }
  }
  if (!results.empty()) GMAudio::getInstance()->xocdia_chipFly();
  for (Door& door : doors_) {
    door.mine->setString("");
    door.total->setString("");
    door.bought->setString("");
  }
  const int hostSeat = getSeatOf(Params::lHostId);
  for (engine::Sprite* chip : chips_) {
    if (!chip->isVisible()) continue;
    // A name of 312 gives owner 3. Chips of owner 9 go to a random winner's seat, a winning seat
    // takes back its own, and the other chips go to the host if there is one with a seat number.
    const int owner = GMCommon::strToInt(chip->getName()) / 100;
    int to = -1;
    if (owner == 9) {
      if (!winners.empty()) to = winners[static_cast<std::size_t>(lrand48()) % winners.size()];
    } else if (std::find(winners.begin(), winners.end(), owner) != winners.end()) {
      to = owner;
    } else if (Params::lHostId > 0 && hostSeat >= 0) {
      to = hostSeat;
    }
    // Nobody collects this chip, so it is hidden at once, which also takes it out of the visible
    // count.
    if (to < 0) {
      chip->stopAllActions();
      chip->setVisible(false);
      continue;
    }
    const engine::Vec2 place = to < 9 ? engine::Vec2{kSeatPlaces[to][0], kSeatPlaces[to][1]}
                                      : engine::Vec2{kNoSeat[0], kNoSeat[1]};
    chip->stopAllActions();
    // A random start of 0 to 0.9 seconds spreads the chips out. Hiding comes last, so a chip
    // counts as on the table until it lands.
    chip->runAction(engine::Sequence::create(engine::DelayTime::create((lrand48() % 10) * 0.1f),
                                             engine::MoveTo::create(0.5f, place), engine::Hide::create()));
  }
}

// ---- the road ---------------------------------------------------------------------------------

std::vector<engine::Sprite*> GameView::getVisibleCells() const {
  std::vector<engine::Sprite*> shown;
  for (engine::Sprite* cell : cells_)
    if (cell->isVisible()) shown.push_back(cell);
  return shown;
}

void GameView::drawResultNode(int code, bool odd, float x, float y) {
  // The pool's size serves as "no free cell"; the search replaces it with the first hidden one,
  // and the pool grows only when there is none.
  std::size_t index = cells_.size();
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (!cells_.at(i)->isVisible()) {
      index = i;
      break;
    }
  if (index == cells_.size()) {
    engine::Sprite* cell = frameSprite("xd_white.png");
    cell->setScale(0.5f);
    road_->addChild(cell, 2);
    cells_.pushBack(cell);
    engine::Label* label = ttf("", 18);
    label->setTextColor(kCellBlue);
    road_->addChild(label, 3);
    cellLabels_.pushBack(label);
  }
  lastCell_ = static_cast<int>(index);
  engine::Sprite* cell = cells_.at(index);
  engine::Label* label = cellLabels_.at(index);
  setFrame(cell, odd ? "xd_red.png" : "xd_white.png");
  cell->setPosition(x, y);
  cell->setVisible(true);
  label->setString(getResultLabel(code));
  label->setPosition(x - 2, y);
  label->setVisible(true);
}

void GameView::refreshStats() {
  const int values[6] = {counts_[0] + counts_[2] + counts_[4], counts_[4], counts_[0], counts_[1] + counts_[3],
                         counts_[3], counts_[1]};
  for (int i = 0; i < 6; ++i) stats_[i]->setString(std::to_string(values[i]));
}

// Places one new result after the newest: below it while the type stays the same, otherwise at the
// top of the next column.
void GameView::addResult(int code) {
  const int reds = getResultType(code);
  // The check guards the five-entry array against a code whose red count falls outside 0 to 4.
  if (reds >= 0 && reds <= 4) ++counts_[reds];
  const bool odd = isOddCode(code);
  float x = 115;
  float y = 110;
  if (previousResult_ >= 0 && lastCell_ >= 0) {
    // A copy, taken before the road shifts, so it still holds the old place when x is set from it
    // below.
    const engine::Vec2 last = cells_.at(static_cast<std::size_t>(lastCell_))->getPosition();
    // Six rows end at y = 10. A cell at 30 may still get one below it, while a cell at 10 sends
    // the next result to a new column even if the type is the same.
    if (GameLogic::isSameType(previousResult_, code) && last.y > 20) {
      x = last.x;
      y = last.y - 20;
    } else if (last.x < 400) {
      // Column 15 at x = 395 still leads to the last one at 415; from 415 the road has to shift
      // instead. y stays at its default, the top row.
      x = last.x + 20;
    } else {
      // The road is full: everything moves a column left and the oldest column goes.
      for (std::size_t i = 0; i < cells_.size(); ++i) {
        engine::Sprite* cell = cells_.at(i);
        if (!cell->isVisible()) continue;
        engine::Label* label = cellLabels_.at(i);
        cell->setPositionX(cell->getPosition().x - 20);
        label->setPositionX(cell->getPosition().x - 2);
        // The oldest column moves from 115 to 95 and is dropped, while the next one lands on 115
        // and stays.
        if (cell->getPosition().x < 110) {
          // The label holds the count of reds, so it tells which entry to lower. Any other text in
          // the cells would break the statistics.
          const int gone = GMCommon::strToInt(label->getString());
          if (gone >= 0 && gone <= 4 && counts_[gone] > 0) --counts_[gone];
          cell->setVisible(false);
          label->setVisible(false);
        }
      }
      // The shift has emptied the last column, so the new result starts there at the top.
      x = last.x;
    }
  }
  previousResult_ = code;
  drawResultNode(code, odd, x, y);
  refreshStats();
}

void GameView::updateHistories(const std::vector<int>& codes) {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_.at(i)->setVisible(false);
    cellLabels_.at(i)->setVisible(false);
  }
  // Cells, counts and both markers are reset together; a leftover lastCell_ would let addResult
  // continue from a hidden cell.
  counts_ = {};
  previousResult_ = -1;
  lastCell_ = -1;
  if (codes.empty()) {
    refreshStats();
    return;
  }
  // Walk back from the newest, counting the columns as they will be drawn, up to nine.
  std::size_t first = codes.size();
  int columns = 0;
  int rows = 0;
  bool side = !isOddCode(codes.back());
  while (first > 0) {
    const bool odd = isOddCode(codes[first - 1]);
    // A new column starts at the newest result, at a change between odd and even, and after six
    // rows. Eight even results in a row take two columns, six and then two.
    if (columns == 0 || odd != side || rows == 6) {
      // Stops before taking this result, so first stays on the oldest one that fits. Nine columns
      // end at x = 275, leaving seven free before addResult has to shift the road.
      if (columns == 9) break;
      ++columns;
      rows = 0;
    }
    ++rows;
    side = odd;
    --first;
  }
  float x = 115;
  float y = 110;
  int inColumn = 0;
  for (std::size_t i = first; i < codes.size(); ++i) {
    const int code = codes[i];
    const int reds = getResultType(code);
    // Only the drawn results are counted, so the figures beside the road match its cells.
    if (reds >= 0 && reds <= 4) ++counts_[reds];
    if (i > first) {
      if (GameLogic::isSameType(codes[i - 1], code) && inColumn < 6) {
        y -= 20;
      } else {
        x += 20;
        y = 110;
        inColumn = 0;
      }
    }
    ++inColumn;
    drawResultNode(code, isOddCode(code), x, y);
  }
  // Lets the next addResult carry on from this road; drawResultNode has already set lastCell_ to
  // the newest cell.
  previousResult_ = codes.back();
  refreshStats();
}

}  // namespace xocdia
