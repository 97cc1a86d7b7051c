#pragma once

// One row of the invitation list: number, name and money of a free player.

#include <string>

#include "ui/GMImageViewFrame.h"

namespace engine {
class Label;
}

class GMItemInvite : public GMImageViewFrame {
 public:
  static GMItemInvite* create();
  bool init() override;

  virtual double getIDUSer() const { return userId_; }
  virtual void setIDUSer(double userId) { userId_ = userId; }

  // Number as "%02d", name cut to 15 bytes, money as money text.
  void set(int number, const std::string& name, double money);
  // The number as plain decimal (the renumbering after a row was taken away).
  void setID(int number);

  engine::Label* getNumberLabel() const { return number_; }
  engine::Label* getNameLabel() const { return name_; }
  engine::Label* getMoneyLabel() const { return money_; }

 protected:
  GMItemInvite() = default;

 private:
  engine::Label* number_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* money_ = nullptr;
  double userId_ = 0;
};
