#pragma once

// Who sits where at a card table, written once for every table: the seats, the seated list (in
// play order), the leavers cleared at the reset, the local player's seat and the spectators
// queued for a free seat. The roster keeps the lists and the seat records; what a game draws
// around a seat it does in the hooks. GMBaseGameScene owns one; a scene reads it typed through
// GMTableSeats<Seat>.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "net/GMUserData.h"

class GMBaseUser;

// One seated user as the display order sees it.
struct GMSeatOrderEntry {
  bool mine = false;     // the signed-in user's own seat
  bool playing = false;  // dealt into the running game
};

class GMSeatRoster {
 public:
  struct Hooks {
    // A new seat for `place`, not yet added to the scene (build()).
    std::function<GMBaseUser*(int place)> makeSeat;
    // Where `place` is drawn.
    std::function<engine::Vec2(int place)> placeOf;
    // A record took a seat (the seat's status is already refreshed).
    std::function<void(GMBaseUser*)> afterSeated;
    // A seated user stood up and his seat is empty.
    std::function<void(GMBaseUser*)> afterLeft;
    // The seats may be moved to their places now (today: no hand in play).
    std::function<bool()> mayRefresh;
    // Moves the seats to their places (the game's refreshDisplayUser).
    std::function<void()> refresh;
  };

  // What a "1106" did.
  enum class Sat { Ignored, Returned, Seated, Queued };
  // What a "1103" says, as the local player reads it.
  enum class Leave { OtherPending, LeaveRegistered, LeaveCancelled, MeLeft, OtherLeft };

  void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  // `count` seats from the makeSeat hook, seat i at place i.
  void build(int count);

  const std::vector<GMBaseUser*>& all() const { return seats_; }
  const std::vector<GMBaseUser*>& seated() const { return seated_; }
  const std::vector<GMBaseUser*>& leavers() const { return leavers_; }
  std::vector<GMUserData>& spectators() { return spectators_; }
  const std::vector<GMUserData>& spectators() const { return spectators_; }
  GMBaseUser* me() const { return me_; }
  void setMe(GMBaseUser* seat) { me_ = seat; }

  static double myId();
  static bool isMe(double userId);
  // A seat holding `userId` (above 0) among all seats, or among the seated ones.
  GMBaseUser* find(double userId) const;
  GMBaseUser* findSeated(double userId) const;
  GMBaseUser* atPlace(int place) const;
  GMBaseUser* firstFree() const;
  int count() const;       // seats holding a user
  int countReady() const;  // seats whose user is ready
  bool isSeated(const GMBaseUser* seat) const;

  // Every seat emptied (reset, cards of the last hand gone); nobody seated, no seat of mine.
  void clear();
  // The records on the seats in order, after clear(); records beyond the seats are dropped.
  // Then refresh.
  void seatAll(const std::vector<GMUserData>& records);
  // The first free seat takes `record` (joins the seated list, becomes mine when it is me);
  // nullptr when every seat is taken.
  GMBaseUser* seatRecord(const GMUserData& record);
  // "1106": a user already seated (a leaver who sat down again) moves to the end of the seated
  // list and leaves the leavers; a newcomer takes a free seat, out of the hand while one is in
  // play, or queues as a spectator. A record of no user (id 0 or below) is ignored.
  Sat sitDown(GMUserData user, bool playing);
  // A seated user stands up (keeping the cards of the hand shown, or not) and leaves the lists;
  // a user on no seat leaves the spectators. True when a seat was emptied.
  bool standUp(double userId, bool keepCards);
  // "1103": which of the kinds of notice this is for the local player.
  static Leave leaveKind(double userId, int code);

  // A seat that leaves at the reset; kept once.
  void markLeaving(GMBaseUser* seat);
  bool isLeaving(const GMBaseUser* seat) const;
  // The leavers, handed over and forgotten.
  std::vector<GMBaseUser*> takeLeavers();
  // The queued spectators take the free seats, in order; the queue empties.
  void seatSpectators();
  // The seated list in the given order (seats not seated are dropped).
  void reorder(const std::vector<GMBaseUser*>& order);
  // A deal to `userIds` (the "#" list of the deal, in the server's order): their seats play and
  // come first in that order; every other seated user waits for the next hand.
  void dealTo(const std::vector<std::string>& userIds);

  // The owner changes: the former owner's seat loses its owner mark, the new owner's gains it;
  // both are out of the game until the next one starts. Either id may name no seat.
  void switchOwner(double formerId, double ownerId);
  static void markOwner(GMBaseUser* seat, bool owner);

  // Rotation: positions into `seats` (in play order) in display order, the player's own seat
  // first; with two players of a hand among watchers, a watcher goes between them.
  static std::vector<int> displayOrder(const std::vector<GMSeatOrderEntry>& seats, bool meSeated, bool mePlaying);
  // The place of the i-th of `count` seats in display order: two seats face each other (0, 2).
  static int displayPlace(size_t count, size_t i);
  // The seated users in display order, from their records and my seat.
  std::vector<GMBaseUser*> displaySeats() const;
  static std::vector<GMBaseUser*> displaySeats(const std::vector<GMBaseUser*>& seats, const GMBaseUser* me);

 private:
  void refreshIfAllowed();

  Hooks hooks_;
  std::vector<GMBaseUser*> seats_;
  std::vector<GMBaseUser*> seated_;
  std::vector<GMBaseUser*> leavers_;
  std::vector<GMUserData> spectators_;
  GMBaseUser* me_ = nullptr;
};

// The roster read with the game's own seat type.
template <class Seat>
class GMTableSeats {
 public:
  explicit GMTableSeats(const GMSeatRoster& roster) : roster_(roster) {}

  std::vector<Seat*> all() const { return cast(roster_.all()); }
  std::vector<Seat*> seated() const { return cast(roster_.seated()); }
  std::vector<Seat*> leavers() const { return cast(roster_.leavers()); }
  Seat* me() const { return static_cast<Seat*>(roster_.me()); }
  Seat* find(double userId) const { return static_cast<Seat*>(roster_.find(userId)); }
  Seat* findSeated(double userId) const { return static_cast<Seat*>(roster_.findSeated(userId)); }
  Seat* atPlace(int place) const { return static_cast<Seat*>(roster_.atPlace(place)); }
  std::vector<Seat*> displaySeats() const { return cast(roster_.displaySeats()); }

  static std::vector<Seat*> cast(const std::vector<GMBaseUser*>& seats) {
    std::vector<Seat*> out;
    out.reserve(seats.size());
    for (GMBaseUser* seat : seats) out.push_back(static_cast<Seat*>(seat));
    return out;
  }

 private:
  const GMSeatRoster& roster_;
};
