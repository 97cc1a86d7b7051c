#pragma once

// The test server's Xoc Dia paying: which doors four discs make win, the pays (stake included),
// the bet checks, the stakes a host cannot cover and what a bought side wins. Pure, so the
// table plug-in and its tests share one truth.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

// Doors: 0 even, 1 odd, 2 four red, 3 four white, 4 one red, 5 three red.
inline constexpr int kXocDiaDoors = 6;
inline constexpr double kXocDiaRates[kXocDiaDoors] = {2, 2, 15, 15, 3, 3};

bool xocDiaDoorWins(int door, int reds);
// What a stake on a door brings back, stake included (0 when the door loses).
double xocDiaPay(int door, double stake, int reds);

struct XocDiaStake {
  double user = 0;
  int door = 0;
  double amount = 0;
};

struct XocDiaBetCheck {
  bool betting = false;
  bool hasHost = false;
  bool fromHost = false;
  int refusedSide = -1;
  int soldSide = -1;
  double money = 0;   // the player's money less what he has staked and bought this round
  double onDoor = 0;  // what he already has on the door
  double tableBet = 0;
};
// The refusal text of a bet, or none when the bet stands.
std::optional<std::string> xocDiaRefusal(const XocDiaBetCheck& check, int door, double amount);

// With a host: the stakes on the larger of even and odd beyond the other's total plus the host's
// money, given back latest first. The door is -1 when nothing comes back.
struct XocDiaReturn {
  int door = -1;
  std::map<double, double> amounts;  // user -> returned
};
XocDiaReturn xocDiaReturn(const std::vector<XocDiaStake>& stakes, double hostMoney);

// The round's net per user (winnings less stakes) after the returns, and a buyer of the sold door
// winning what he bought when that door loses and losing it when it wins. With a host, he nets
// minus everyone else's.
std::map<double, double> xocDiaNets(const std::vector<XocDiaStake>& stakes, const XocDiaReturn& returned,
                                    const std::map<double, double>& purchases, int soldDoor, int reds, double host);

}  // namespace testserver
