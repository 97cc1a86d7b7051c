#pragma once

// The test server's Baccarat dealing and paying: the shoe, the third-card rule, the pays and the
// bet checks. Pure, so the table plug-in and its tests share one truth.
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testserver {

// Cards are 0-51 (rank = card mod 13, ace first); -1 is no card.
int baccaratPoint(int card);
int baccaratTotal(const std::array<int, 3>& hand);

// Whether the banker draws a third card on `bankerTotal`, given the player's third card
// (-1 when the player stood).
bool baccaratBankerDraws(int bankerTotal, int playerThird);

struct BaccaratRound {
  std::array<int, 3> banker{-1, -1, -1};
  std::array<int, 3> player{-1, -1, -1};
  int bankerScore = 0;
  int playerScore = 0;
  bool bankerPair = false;
  bool playerPair = false;
  int winner = 0;  // 0 banker, 1 player, 2 tie
};

// Deals one round, taking cards in the order player, banker, player, banker, then the thirds.
BaccaratRound dealBaccarat(const std::function<int()>& draw);

// An eight-deck shoe of ids 0-51, shuffled by a seed; cards a scenario fixes come first.
class BaccaratShoe {
 public:
  explicit BaccaratShoe(unsigned seed, std::vector<int> fixed = {});
  int draw();
  std::size_t left() const { return cards_.size() - next_; }

 private:
  void refill();
  std::mt19937 rng_;
  std::vector<int> cards_;
  std::size_t next_ = 0;
};

// Net result of a stake on a door (0 banker, 1 player, 2 tie, 3 banker pair, 4 player pair):
// banker pays 0.95 to 1 rounded down, player 1 to 1, tie 8 to 1, each pair 11 to 1; banker and
// player stakes come back on a tie.
double baccaratNet(int door, double stake, const BaccaratRound& round);
double baccaratNet(const std::array<double, 5>& stakes, const BaccaratRound& round);

struct BaccaratBetCheck {
  bool betting = false;
  bool fromHost = false;
  double money = 0;       // the player's money less what he has staked this round
  double onDoor = 0;      // what he already has on the door
  double tableBet = 0;
};
// The refusal text of a bet, or none when the bet stands.
std::optional<std::string> baccaratRefusal(const BaccaratBetCheck& check, int door, double amount);

}  // namespace testserver
