/*
 * Works on two lists: the fixed set of seats, and seated, which holds the occupied ones in seating
 * order. seatUsers empties both sides before filling them, and arrangeSeats then moves seats about
 * by swapping pairs. The functions keep no state of their own; everything lives in the seats and
 * lists passed in.
 */
#include "games/betting/BettingSeats.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "games/betting/GMBaCayUser.h"

namespace BettingSeats {

namespace {

GMBaCayUser* atPlace(const std::vector<GMBaCayUser*>& seats, int place) {
  for (GMBaCayUser* seat : seats)
    if (seat->getIndex() == place) return seat;
  return nullptr;
}

}  // namespace

void swapPlaces(GMBaCayUser* a, GMBaCayUser* b) {
  // A seat that already has its place is left alone and not marked as moved.
  if (!a || !b || a == b) return;
  a->setChangeIndex(true);
  b->setChangeIndex(true);
  // The values of a are saved first, since the lines below overwrite them before b receives them.
  // Visibility is swapped too, so it stays with the place rather than with the user.
  const engine::Vec2 seatA = a->getPosition();
  const engine::Vec2 handA = a->getDefaulPosCardHand();
  const int indexA = a->getIndex();
  const bool visibleA = a->isVisible();
  a->setPosition(b->getPosition());
  a->setDefaulPosCardHand(b->getDefaulPosCardHand());
  a->setIndex(b->getIndex());
  a->setVisible(b->isVisible());
  b->setPosition(seatA);
  b->setDefaulPosCardHand(handA);
  b->setIndex(indexA);
  b->setVisible(visibleA);
}

void clearSeats(const std::vector<GMBaCayUser*>& seats, std::vector<GMBaCayUser*>& seated) {
  for (GMBaCayUser* seat : seats) {
    seat->reset();
    seat->resetCardEndGame();
  }
  seated.clear();
}

void showInvites(const std::vector<GMBaCayUser*>& seats) {
  for (GMBaCayUser* seat : seats) seat->displayInvite();
}

GMBaCayUser* seatUsers(const std::vector<GMUserData>& users, const std::vector<GMBaCayUser*>& seats,
                       std::vector<GMBaCayUser*>& seated, double myId) {
  clearSeats(seats, seated);
  GMBaCayUser* me = nullptr;
  // Stops at the shorter list: users beyond the number of seats are left out.
  for (size_t n = 0; n < users.size() && n < seats.size(); ++n) {
    GMBaCayUser* seat = seats[n];
    seat->onUserSitdownSuccess(users[n]);
    seated.push_back(seat);
    seat->refreshStatus();
    if (users[n].userId == myId) {
      me = seat;
      showInvites(seats);
    }
  }
  return me;
}

void arrangeSeats(const std::vector<GMBaCayUser*>& order, const std::vector<GMBaCayUser*>& seats, GMBaCayUser* me,
                  bool playing, const engine::Vec2& home) {
  // Each swap settles place i for good, provided order has no duplicates and the indexes differ.
  // With A, B, C on places 0, 1, 2 and the order C, A, B, the first swap gives C, B, A, the second
  // C, A, B, and the third finds B in place. A place nobody holds gives nullptr, which swapPlaces
  // ignores.
  for (size_t i = 0; i < order.size(); ++i) swapPlaces(order[i], atPlace(seats, static_cast<int>(i)));
  for (GMBaCayUser* seat : seats) seat->setChangeIndex(false);
  if (me && !playing) {
    // A movement still running would carry the seat away from home again.
    me->stopAllActions();
    me->setPosition(home);
  }
}

void showSitDownSlots(const std::vector<GMBaCayUser*>& seats, const GMBaCayUser* me) {
  if (me) return;
  for (GMBaCayUser* seat : seats)
    if (!(seat->getGMUserData().userId > 0)) seat->setDisplaySisdown();
}

// The seat is used without a check and must not be null; me may be.
bool standUp(GMBaseUser* seat, const GMBaCayUser* me) {
  if (!me) {
    seat->setDisplaySisdown();
    return false;
  }
  seat->displayInvite();
  return seat == me;
}

void markOwner(GMBaCayUser* seat, bool owner) {
  if (!seat) return;
  GMUserData& user = seat->getGMUserData();
  // The flags are set in the seat's own record before refreshStatus, so that it works with the new
  // values.
  user.isReady = false;
  user.isOwner = owner;
  user.inGame = false;
  user.isWaiting = true;
  seat->refreshStatus();
}

void keepSeat(GMBaCayUser* seat, std::vector<GMBaCayUser*>& leavers, std::vector<GMBaCayUser*>& seated) {
  // Erasing before adding keeps the seat from being listed twice: A, B, C becomes B, C, A when A
  // is kept.
  std::erase(leavers, seat);
  std::erase(seated, seat);
  seated.push_back(seat);
}

GMUserData newcomer(const GMBaCayParse::SitDown& sat, bool waiting) {
  GMUserData user;
  user.userId = sat.id;
  user.userName = sat.name;
  user.avatar = sat.avatar;
  user.money = sat.money;
  user.isReady = false;
  user.isWaiting = waiting;
  return user;
}

void floatMoney(engine::Node* table, double amount, const engine::Vec2& at) {
  engine::Label* label = engine::Label::createWithTTF(GMCommon::convertSmartMoney(amount), kFontSystem2ItalicBold, 44);
  if (!label) return;
  label->setName("runEffectMoney");
  // A change of zero takes the winning colour.
  label->setTextColor(amount >= 0 ? kColorMoneyWin : kColorMoneyLoss);
  label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  label->setPosition(at.x, at.y - 30);
  table->addChild(label, 7);
  // Climbs from 30 below the point to 60 above it in 2 s, rests for 1 s, then removes itself, so
  // the caller has nothing to clean up.
  label->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveBy::create(2.0f, {0, 90})),
                                            engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

}  // namespace BettingSeats
