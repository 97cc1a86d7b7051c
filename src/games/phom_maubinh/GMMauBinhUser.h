#pragma once

// One seat of the Mau Binh table: the framework seat plus the seat's thirteen cards held as three
// chi (five, five and three cards), a pool of card sprites that lives as long as the table, the
// arranging / arranged sign, a node for the seat's effects, and the chain of end-of-round card
// moves. Card places and z-orders come from the ranking library's layouts.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "table/GMBaseUser.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine
class GMCard;

// The Mau Binh fields of a seated user for the running round.
struct GMBinhRoundData {
  bool sortDone = false;
  int handCode = 0;        // -1 foul, 0 normal, above 0 a special hand
  int chiType = 0;         // the type of the chi being compared
  int chiTotal = 0;        // the chi won or lost in this comparison
  int resultVsFirst = 0;   // chi won against the first player of the comparison
  bool foul = false;
  std::string cards;       // card ids joined by "#"
  std::string results;     // "opponent id<0x01>money" items joined by "#"
};

class GMMauBinhUser : public GMBaseUser {
 public:
  static GMMauBinhUser* create();
  bool init() override;
  ~GMMauBinhUser() override;

  static constexpr float kBinhTimeMove = 0.2f;
  static constexpr float kRestScale = 0.65f;

  void onUserStandUp() override;
  void resetCardEndGame() override;

  virtual engine::Node* getRootNodeEffect() const { return effects_; }
  virtual void setRootNodeEffect(engine::Node* node) { effects_ = node; }
  virtual int getCountSapCaLang() const { return countSapCaLang_; }
  virtual void setCountSapCaLang(int count) { countSapCaLang_ = count; }

  GMBinhRoundData& round() { return round_; }

  // ---- pool and chi -------------------------------------------------------------------------
  void createPoolCardWithTarget(int n);
  void addGMCardToPool();
  GMCard* getCardFreedom();
  void resetPool();
  std::vector<GMCard*>& GetChi1Cards() { return chi_[0]; }
  std::vector<GMCard*>& GetChi2Cards() { return chi_[1]; }
  std::vector<GMCard*>& GetChi3Cards() { return chi_[2]; }
  std::vector<GMCard*>& chi(int n) { return chi_[n - 1]; }
  std::vector<GMCard*> getAllCards() const;
  // 1..3; 3 for a card in none.
  int findChiForGMCard(const GMCard* card) const;
  void updateChiCard(std::vector<GMCard*> chi1, std::vector<GMCard*> chi2, std::vector<GMCard*> chi3);
  void setCrashAllCard(bool crash);
  bool getCrashAllCard() const;
  // The ids of the three chi in order, joined by "#".
  std::string cardsText() const;

  // ---- placement ----------------------------------------------------------------------------
  void changeToPosition(const engine::Vec2& signPosition, const engine::Vec2& effectsPosition);
  void setRootNodeCardsPos(const engine::Vec2& position);
  void Me_QuickUpdatePosCards(const engine::Vec2& position, bool asGuest);
  float sortAllCards(const engine::Vec2& position, bool mine);
  void Me_Swap2GMCard(GMCard* a, GMCard* b);

  // ---- dealing and rebuilding ---------------------------------------------------------------
  void runEffectdistributeCardsForMe(const std::vector<int>& ids, const engine::Vec2& position);
  void runEffectdistributeCardsForGuest(const engine::Vec2& position);
  void MeReconnect(const std::vector<int>& ids, const engine::Vec2& position);
  void GuestReconnect(const std::vector<int>& ids, const engine::Vec2& position);
  void MeSetAllCardsValue(const std::vector<int>& ids);
  void GuestSetAllCardsValue(const std::vector<int>& ids);
  void GuestSetChiCardsValue(int chi, const std::vector<int>& ids);

  // ---- signs and effects (positions in table coordinates) -----------------------------------
  void showTextSorting(const engine::Vec2& position, bool show, bool done, float delay);
  void showChiType(const engine::Vec2& position, int type, float duration);
  void showChiWin(const engine::Vec2& position, int n);
  void showChiWin2(const engine::Vec2& position, int n);
  void runEffectMoney(const engine::Vec2& position, double amount);
  void showSpecialCase(const engine::Vec2& position, int type);
  void showSapHam(const engine::Vec2& position, int n);
  void showSapLang(const engine::Vec2& position, int n);

  // ---- end of round -------------------------------------------------------------------------
  float GuestShowEffectEndCardHand(const engine::Vec2& position);
  void hidenChiWithout(int chi);
  void ShowCardEndGameByChi(const engine::Vec2& position, const std::vector<GMCard*>& cards, int chi, float delay);
  void Me_ShowCardEndGameChi(const engine::Vec2& position, int chi, float delay);
  void Guest_ShowCardEndGameChi(const engine::Vec2& position, int chi, const std::vector<int>& ids, float delay);
  void Me_ShowCardEndGameChiWithDelay(const engine::Vec2& position, int chi, float wait, float delay);
  // After `wait` the chi comes forward with the given faces and `done` runs, in one step.
  void Guest_ShowCardEndGameChiWithDelay(const engine::Vec2& position, int chi, const std::vector<int>& ids,
                                         float wait, float delay, std::function<void()> done);
  void showAllChi();
  void runGMActionEffectCard(engine::Action* action);
  void stopAllGMAction();

  engine::Node* getCardsNode() const { return cardsNode_; }
  engine::Sprite* getSortSign() const { return sortSign_; }
  const std::vector<GMCard*>& getPool() const { return pool_; }

  static std::string chiWinText(int n);

 protected:
  GMMauBinhUser() = default;

 private:
  engine::Vec2 toCards(const engine::Vec2& tablePosition) const;
  engine::Vec2 toEffects(const engine::Vec2& tablePosition) const;
  void placeAtOnce(const engine::Vec2& cardsPosition, bool mine);
  // Thirteen free cards laid out at once, as the player's (arranging) or another seat's hand.
  void rebuildAtOnce(const engine::Vec2& position, bool mine);

  std::vector<GMCard*> pool_;
  std::vector<GMCard*> chi_[3];
  engine::Sprite* sortSign_ = nullptr;
  engine::Sprite* sortSignBack_ = nullptr;
  std::vector<engine::Action*> tracked_;
  engine::Node* cardsNode_ = nullptr;
  engine::Node* effects_ = nullptr;
  int countSapCaLang_ = 0;
  GMBinhRoundData round_;
};
