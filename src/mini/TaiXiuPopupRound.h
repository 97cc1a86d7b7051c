#pragma once

// One finished Tai Xiu round in detail from the page service: date, dice and total, the winning
// side, the totals and refunds of both sides and their bets, stepping through the rounds the
// window holds.

#include <vector>

#include "mini/BaseMiniPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BaseTable;
class GMButtonFrame;

class TaiXiuPopupRound : public BaseMiniPopup {
 public:
  static TaiXiuPopupRound* create(GMBaseScene* scene) { return createPopup<TaiXiuPopupRound>(scene); }
  void loadFinish() override;

  void setVecRefID(const std::vector<int>& ids) { ids_ = ids; }
  // Asks for the round at the index of the id list; an index outside it does nothing.
  void showHistoryRound(int index);
  void onLoadRoundSuccess(const std::string& body);

  int getIndex() const { return index_; }
  engine::Sprite* getSpinner() const { return spinner_; }
  BaseTable* getTable(bool tai) const { return tai ? taiTable_ : xiuTable_; }
  engine::Label* getLabel(const std::string& name) const;
  engine::Sprite* getDie(int i) const { return dice_[i]; }
  engine::Sprite* getCaption(bool tai) const { return tai ? taiCaption_ : xiuCaption_; }
  GMButtonFrame* getStepButton(bool next) const { return next ? next_ : previous_; }

 protected:
  friend class BaseMiniPopup;
  TaiXiuPopupRound() = default;

 private:
  engine::Label* addLabel(const std::string& name, const std::string& text, float size, float x, float y);
  GMButtonFrame* addStep(const std::string& frame, float x, int step);

  std::vector<int> ids_;
  int index_ = -1;
  BaseTable* taiTable_ = nullptr;
  BaseTable* xiuTable_ = nullptr;
  engine::Node* frame_ = nullptr;
  GMButtonFrame* next_ = nullptr;
  GMButtonFrame* previous_ = nullptr;
  engine::Sprite* taiCaption_ = nullptr;
  engine::Sprite* xiuCaption_ = nullptr;
  engine::Sprite* dice_[3] = {nullptr, nullptr, nullptr};
  engine::Sprite* spinner_ = nullptr;
};
