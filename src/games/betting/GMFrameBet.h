#pragma once

// The stake beside a seat: a chip and an amount that counts to each new stake.

#include <new>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GMImageViewFrame;

class GMFrameBet : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(GMFrameBet);
  bool init() override;
  // Seats 1 to 4 sit on the right of the table: their chip goes right of the amount.
  void initWithIndex(int index);
  // Counts the amount label from the amount shown last to this one in five steps, 0.1 s apart.
  void setValueBet(double amount);
  float getKc_width() const;

  double shownAmount() const { return shown_; }
  engine::Sprite* chip() const { return chip_; }
  engine::Label* amountLabel() const { return label_; }

 private:
  engine::Sprite* chip_ = nullptr;
  GMImageViewFrame* background_ = nullptr;
  engine::Label* label_ = nullptr;
  // The amount the label shows, kept as a number: its short text ("1.5K") does not read back.
  double shown_ = 0;
};
