#pragma once

// A seat of the poker tables: the card-table seat showing one player, plus what the hand needs
// of him: whether he folded or went all in, and the money shown behind what he has bet.

#include <string>

#include "games/betting/GMUserPokerData.h"
#include "table/GMBaseUser.h"

class AvaPokerComp : public GMBaseUser {
 public:
  static AvaPokerComp* create();
  ~AvaPokerComp() override;
  bool init() override;
  void reset() override;

  void onUserSitdownSuccess(const GMUserPokerData& record);
  // The money label shows the record's money.
  void refreshMoney();
  // The money label shows the record's money minus what he has put in this hand.
  void setMoneyChange(double committed);
  // A win light on the seat for a change above 0.
  void runEffectMoney(double change);

  double getShownMoney() const { return shownMoney_; }
  bool isFolded() const { return folded_; }
  void setFolded(bool folded) { folded_ = folded; }
  bool isAllIn() const { return allIn_; }
  void setAllIn(bool allIn) { allIn_ = allIn; }
  const std::string& getShownText() const { return shownText_; }
  const GMUserPokerData& getRecord() const { return record_; }

  static constexpr const char* kWinLight = "win_light";

 protected:
  AvaPokerComp() = default;

 private:
  double shownMoney_ = 0;
  bool folded_ = false;
  bool allIn_ = false;
  std::string shownText_;
  GMUserPokerData record_;
};
