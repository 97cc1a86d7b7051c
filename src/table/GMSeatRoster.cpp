/*
 * Keeps track of who sits where by moving raw seat pointers between lists, while the user data
 * stays in the seats. build() makes the seats once; afterwards a seat is free when its record's
 * user id is 0. Sitting down, standing up and dealing update seated_, whose order is the play
 * order, and leavers_ and me_ follow where needed. Hooks run after the lists are updated, so a
 * game sees the new state. The display functions turn play order into screen order without
 * changing the lists.
 */
#include "table/GMSeatRoster.h"

#include <algorithm>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "net/GMJsonMessageData.h"
#include "table/GMBaseUser.h"

void GMSeatRoster::build(int count) {
  if (!hooks_.makeSeat) return;
  for (int place = 0; place < count; ++place) {
    GMBaseUser* seat = hooks_.makeSeat(place);
    // A skipped place leaves a gap: if place 1 yields no seat, seats_ holds places 0 and 2. That
    // is why atPlace() compares getIndex() and does not index the vector.
    if (!seat) continue;
    seat->setIndex(place);
    if (hooks_.placeOf) seat->setPosition(hooks_.placeOf(place));
    seats_.push_back(seat);
  }
}

double GMSeatRoster::myId() { return GMCommon::getInstance()->meData.userId; }
bool GMSeatRoster::isMe(double userId) { return userId > 0 && userId == myId(); }

GMBaseUser* GMSeatRoster::find(double userId) const {
  // Id 0 marks an empty seat, so searching for it would return a free one; the negated test also
  // turns away NaN.
  if (!(userId > 0)) return nullptr;
  for (GMBaseUser* seat : seats_)
    if (seat->getGMUserData().userId == userId) return seat;
  return nullptr;
}

GMBaseUser* GMSeatRoster::findSeated(double userId) const {
  if (!(userId > 0)) return nullptr;
  for (GMBaseUser* seat : seated_)
    if (seat->getGMUserData().userId == userId) return seat;
  return nullptr;
}

GMBaseUser* GMSeatRoster::atPlace(int place) const {
  for (GMBaseUser* seat : seats_)
    if (seat->getIndex() == place) return seat;
  return nullptr;
}

GMBaseUser* GMSeatRoster::firstFree() const {
  for (GMBaseUser* seat : seats_)
    if (seat->getGMUserData().userId == 0) return seat;
  return nullptr;
}

int GMSeatRoster::count() const {
  return static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), [](GMBaseUser* s) { return s->getGMUserData().userId > 0; }));
}

int GMSeatRoster::countReady() const {
  return static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), [](GMBaseUser* s) { return s->getGMUserData().isReady; }));
}

bool GMSeatRoster::isSeated(const GMBaseUser* seat) const {
  return std::find(seated_.begin(), seated_.end(), seat) != seated_.end();
}

// Empties the seats but keeps the seat objects, and leaves leavers_ and spectators_ as they are.
void GMSeatRoster::clear() {
  for (GMBaseUser* seat : seats_) {
    seat->reset();
    seat->resetCardEndGame();
  }
  seated_.clear();
  me_ = nullptr;
}

void GMSeatRoster::seatAll(const std::vector<GMUserData>& records) {
  clear();
  for (const GMUserData& record : records)
    if (!seatRecord(record)) engine::log("seatAll: no seat left for %.0f", record.userId);
  // Runs without asking mayRefresh, unlike the refresh after a single user sits or stands.
  if (hooks_.refresh) hooks_.refresh();
}

GMBaseUser* GMSeatRoster::seatRecord(const GMUserData& record) {
  GMBaseUser* seat = firstFree();
  if (!seat) return nullptr;
  seated_.push_back(seat);
  seat->onUserSitdownSuccess(record);
  seat->refreshStatus();
  if (isMe(record.userId)) me_ = seat;
  // Comes last so the hook already finds the seat in seated_ and, for the local user, me_ set.
  if (hooks_.afterSeated) hooks_.afterSeated(seat);
  return seat;
}

// Takes the record by value because its flags may be changed before it is stored. Of the four
// results, Seated alone triggers a refresh.
GMSeatRoster::Sat GMSeatRoster::sitDown(GMUserData user, bool playing) {
  if (!(user.userId > 0)) return Sat::Ignored;  // a record of no one would hold a seat that reads as free
  if (GMBaseUser* back = find(user.userId)) {
    // Erasing before appending moves the seat to the end without a duplicate; its record is not
    // overwritten with the new one.
    std::erase(seated_, back);
    seated_.push_back(back);
    std::erase(leavers_, back);
    return Sat::Returned;
  }
  if (playing) {
    user.inGame = user.isReady = user.isOwner = false;
    user.isWaiting = true;
    engine::log("%s - joined", user.userName.c_str());
  }
  GMBaseUser* seat = seatRecord(user);
  if (!seat) {
    // The queued copy keeps the waiting flags set above, and seatSpectators() later seats it as
    // stored.
    spectators_.push_back(user);
    return Sat::Queued;
  }
  refreshIfAllowed();
  return Sat::Seated;
}

bool GMSeatRoster::standUp(double userId, bool keepCards) {
  GMBaseUser* seat = find(userId);
  if (!seat) {
    engine::log("+++ removeUserObServer +++");
    std::erase_if(spectators_, [userId](const GMUserData& user) { return user.userId == userId; });
    return false;
  }
  if (keepCards)
    seat->onUserStandUpNotResetCards();
  else
    seat->onUserStandUp();
  // Both lists and me_ drop the seat before afterLeft runs, so the hook cannot find it there.
  std::erase(seated_, seat);
  std::erase(leavers_, seat);
  if (seat == me_) me_ = nullptr;
  if (hooks_.afterLeft) hooks_.afterLeft(seat);
  refreshIfAllowed();
  return true;
}

GMSeatRoster::Leave GMSeatRoster::leaveKind(double userId, int code) {
  // Code 0 is final for anyone. Other codes matter just for the local user: 1 registers the leave,
  // while 2, say, cancels it; for someone else both give OtherPending.
  if (code == 0) return isMe(userId) ? Leave::MeLeft : Leave::OtherLeft;
  if (!isMe(userId)) return Leave::OtherPending;
  return code == 1 ? Leave::LeaveRegistered : Leave::LeaveCancelled;
}

void GMSeatRoster::markLeaving(GMBaseUser* seat) {
  if (seat && !isLeaving(seat)) leavers_.push_back(seat);
}

bool GMSeatRoster::isLeaving(const GMBaseUser* seat) const {
  return std::find(leavers_.begin(), leavers_.end(), seat) != leavers_.end();
}

std::vector<GMBaseUser*> GMSeatRoster::takeLeavers() {
  std::vector<GMBaseUser*> out;
  // Swapping empties leavers_ first, so the caller can walk the result while standUp() erases from
  // the member list.
  out.swap(leavers_);
  return out;
}

void GMSeatRoster::seatSpectators() {
  for (const GMUserData& record : spectators_)
    if (!seatRecord(record)) break;
  spectators_.clear();
}

// Seated seats missing from the argument also drop out of seated_, so it must name each one that
// is to stay. Repeats keep their first position.
void GMSeatRoster::reorder(const std::vector<GMBaseUser*>& order) {
  std::vector<GMBaseUser*> next;
  for (GMBaseUser* seat : order)
    if (isSeated(seat) && std::find(next.begin(), next.end(), seat) == next.end()) next.push_back(seat);
  seated_ = next;
}

// With A, B, C seated and ids C, A dealt, seated_ becomes C, A, B and B is marked waiting. Unknown
// and repeated ids are skipped, and ready flags are cleared for players and watchers alike.
void GMSeatRoster::dealTo(const std::vector<std::string>& userIds) {
  std::vector<GMBaseUser*> order;
  auto mark = [&order](GMBaseUser* seat, bool playing) {
    GMUserData& user = seat->getGMUserData();
    user.isWaiting = !playing;
    user.inGame = playing;
    user.isReady = false;
    seat->refreshStatus();
    order.push_back(seat);
  };
  for (const std::string& id : userIds) {
    GMBaseUser* seat = findSeated(GMJsonMessageData::toDouble(id));
    if (seat && std::find(order.begin(), order.end(), seat) == order.end()) mark(seat, true);
  }
  // Walks a copy, so a change to seated_ during refreshStatus() cannot upset the loop.
  for (GMBaseUser* seat : std::vector<GMBaseUser*>(seated_))
    if (std::find(order.begin(), order.end(), seat) == order.end()) mark(seat, false);
  seated_ = order;
}

void GMSeatRoster::markOwner(GMBaseUser* seat, bool owner) {
  if (!seat) return;
  GMUserData& user = seat->getGMUserData();
  user.isReady = user.inGame = false;
  user.isOwner = owner;
  user.isWaiting = true;
  seat->refreshStatus();
}

void GMSeatRoster::switchOwner(double formerId, double ownerId) {
  // With equal ids the first step is skipped, and the seat is marked as owner once.
  if (formerId != ownerId) markOwner(findSeated(formerId), false);
  markOwner(findSeated(ownerId), true);
}

// Example: seats 0 (playing), 1 (idle) and 2 (mine, playing) rotate to 2, 0, 1. Taking out the
// idle seat leaves 2, 0, and putting it between the two players gives 2, 1, 0.
std::vector<int> GMSeatRoster::displayOrder(const std::vector<GMSeatOrderEntry>& seats, bool meSeated, bool mePlaying) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(seats.size()); ++i) order.push_back(i);
  auto mine = std::find_if(order.begin(), order.end(), [&](int i) { return seats[i].mine; });
  if (meSeated && mine != order.end()) std::rotate(order.begin(), mine, order.end());
  if (order.size() < 3) return order;

  std::vector<int> idle;
  for (int i : order)
    if (!seats[i].playing && !seats[i].mine) idle.push_back(i);
  if (idle.empty()) return order;
  // My own seat stays even when idle, to keep first place. Two entries may then be me watching and
  // one player, which is why the next test asks for mePlaying.
  std::erase_if(order, [&](int i) { return !seats[i].playing && !seats[i].mine; });
  // Two players face each other: an idle seat goes between them.
  if (order.size() == 2 && (!meSeated || mePlaying)) {
    order.insert(order.begin() + 1, idle.front());
    idle.erase(idle.begin());
  }
  order.insert(order.end(), idle.begin(), idle.end());
  return order;
}

// For two seats the places are 0 and 2; for three they are 0, 1 and 2.
int GMSeatRoster::displayPlace(size_t count, size_t i) { return count == 2 && i == 1 ? 2 : static_cast<int>(i); }

std::vector<GMBaseUser*> GMSeatRoster::displaySeats(const std::vector<GMBaseUser*>& seats, const GMBaseUser* me) {
  std::vector<GMSeatOrderEntry> entries;
  // Entries run parallel to the seats, so the positions returned by displayOrder() index the same
  // vector.
  for (const GMBaseUser* seat : seats) entries.push_back({seat == me, seat->getGMUserData().inGame});
  const bool mePlaying = me && me->getGMUserData().inGame;
  std::vector<GMBaseUser*> out;
  for (int i : displayOrder(entries, me != nullptr, mePlaying)) out.push_back(seats[static_cast<size_t>(i)]);
  return out;
}

std::vector<GMBaseUser*> GMSeatRoster::displaySeats() const { return displaySeats(seated_, me_); }

void GMSeatRoster::refreshIfAllowed() {
  // A missing mayRefresh hook counts as permission.
  if (hooks_.refresh && (!hooks_.mayRefresh || hooks_.mayRefresh())) hooks_.refresh();
}
