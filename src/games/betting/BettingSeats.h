#pragma once

// The seat steps the Ba Cay and Lieng tables take alike over their GMBaCayUser seats: swapping
// two seats' places, putting a table's users on the seats, marking the owner, keeping a leaver
// who sat down again, the newcomer's record and the money that floats up from a seat. Used by
// this folder's two scenes only.

#include <vector>

#include "engine/base/Types.h"
#include "games/betting/GMBaCayParse.h"
#include "net/GMUserData.h"

namespace engine {
class Node;
}  // namespace engine
class GMBaCayUser;
class GMBaseUser;

namespace BettingSeats {

// Two seats trade places, hand places, indexes and visibility; both are marked as moved.
void swapPlaces(GMBaCayUser* a, GMBaCayUser* b);
// Every seat emptied; nobody is seated.
void clearSeats(const std::vector<GMBaCayUser*>& seats, std::vector<GMBaCayUser*>& seated);
// The seats offer invitations (the local player sat down).
void showInvites(const std::vector<GMBaCayUser*>& seats);
// The users on the seats in order, after clearing them; returns the local player's seat (or
// nullptr), whose invitations are offered.
GMBaCayUser* seatUsers(const std::vector<GMUserData>& users, const std::vector<GMBaCayUser*>& seats,
                       std::vector<GMBaCayUser*>& seated, double myId);
// The seated users take the places of `order` (place n for the n-th); the local player outside a
// game goes straight to `home`.
void arrangeSeats(const std::vector<GMBaCayUser*>& order, const std::vector<GMBaCayUser*>& seats, GMBaCayUser* me,
                  bool playing, const engine::Vec2& home);
// Without the local player seated, the empty seats offer to sit down.
void showSitDownSlots(const std::vector<GMBaCayUser*>& seats, const GMBaCayUser* me);
// A seat stood up: with the local player seated it offers invitations, without him it offers
// to sit down. True when it was the local player's own seat (the table then leaves).
bool standUp(GMBaseUser* seat, const GMBaCayUser* me);
// A seat's owner mark set or taken away; either way he is out of the game until the next one.
void markOwner(GMBaCayUser* seat, bool owner);
// A leaver who sat down again stays, last in the seating order.
void keepSeat(GMBaCayUser* seat, std::vector<GMBaCayUser*>& leavers, std::vector<GMBaCayUser*>& seated);
// The record of a user who sat down.
GMUserData newcomer(const GMBaCayParse::SitDown& sat, bool waiting);
// A money change floats up from `at` and goes.
void floatMoney(engine::Node* table, double amount, const engine::Vec2& at);

}  // namespace BettingSeats
