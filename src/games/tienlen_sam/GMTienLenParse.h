#pragma once

// The Tien Len and Sam messages read apart from the scene, each into a plain record; bad or short
// bodies read as the defaults (the message reader never fails).

#include <string>
#include <vector>

#include "net/GMUserData.h"
#include "table/GMUserEndGame.h"

class GMJsonMessageData;

namespace GMTienLenParse {

// The users of "1105" and "3" (part 1): items at SEPERATOR_ARRAY, each a listed seat record and,
// for a user in the hand, Int cards held. In the hand: listed in it while one is in play.
std::vector<GMUserData> users(const std::string& part, bool handInPlay);

// The head of "3" at Tien Len: Bool main currency, Double bet, Int table number, Bool in play,
// Bool cards shown, Int (unused), Double whose turn, UTF the last play ("#"), UTF my cards ("#"),
// Double table id, Double (unused), Int max users. Sam reads its own order into the same record.
struct Rejoin {
  bool mainCurrency = true;
  double bet = 0;
  double tableId = 0;
  int tableNumber = 0;
  int maxUsers = 4;
  bool inPlay = false;
  bool cardsShown = true;
  double turnId = 0;
  std::vector<std::string> lastPlay, myCards;
  bool declared = false;
  double declarer = 0;
  float turnSeconds = 25;
};
Rejoin rejoin(GMJsonMessageData& head);

// The head of "1114" at Tien Len: Double winner, Int win type, Double (unused), Int n and, when
// n > 5, Bool (unused); the last play ("#") only for a played-out hand (type 0); Double new owner.
struct EndHead {
  double winnerId = 0;
  int winType = 0;
  std::vector<std::string> lastPlay;
  double newOwner = 0;
};
EndHead endHead(GMJsonMessageData& head);

// "1112", the deal: Double first player, UTF my cards ("#"), Int the window time (ms), UTF the
// players of the hand ("#", the server's order).
struct Deal {
  double firstId = 0;
  std::vector<std::string> myCards;
  int windowMs = 0;
  std::vector<std::string> playerIds;
};
Deal deal(const std::string& body);

// "1104", a turn: Double who played, Double who plays next, UTF the play ("#"), Bool (unused),
// Bool passed, Bool new round; a beaten special play adds Double loser, Double winner, Double
// amount, Int kind (kind 1: two Doubles more, unused).
struct Turn {
  double actorId = 0;
  double nextId = 0;
  std::vector<std::string> play;
  bool passed = false;
  bool newRound = false;
  bool penalty = false;
  double loserId = 0;
  double winnerId = 0;
  double amount = 0;
};
Turn turn(const std::string& body);

// The players of "1114" (part 1): items at SEPERATOR_ARRAY, each Double id, Double money change,
// UTF (unused), UTF cards left ("#"), Bool leaves, Bool out of money.
std::vector<GMUserEndGame> endRecords(const std::string& part);

}  // namespace GMTienLenParse
