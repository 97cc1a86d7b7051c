#pragma once

// The exchange of the main currency for Xu at a fixed rate: four quick amounts or a typed one,
// checked against the main balance, then sent; the reply moves both balances everywhere. Made once
// per scene by the header bar and only hidden when closed.

#include <string>

#include "engine/ui/EditBox.h"
#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"

namespace engine {
class Label;
}

class GMChangeFreeMoneyUI : public GMDialogExtend, public engine::ui::EditBoxDelegate {
 public:
  static GMChangeFreeMoneyUI* create(GMBaseScene* scene);

  void editBoxReturn(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  virtual int getScale2Money() const { return scale_; }
  virtual void setScale2Money(int scale) { scale_ = scale; }
  virtual double getMoneyCurrDisplay() const { return typed_; }
  virtual void setMoneyCurrDisplay(double amount) { typed_ = amount; }

  bool init(GMBaseScene* scene) override;
  void show() override;
  void forceCloseWithCallBack() override;
  void onEnter() override;

  void setMoneyCa(double amount);
  void setMoneyXu(double xu);
  double getXuByCa(double amount) const { return amount * scale_; }
  void cbButtonQuick(double amount, double xu);
  // The OK button: the amount in the box as it stands.
  void cbOk();
  void onGMEventChangeZevaToXu(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  // The amount a text stands for: its whole part (the request carries no fractions), 0 for an
  // empty or non-numeric text.
  static double wholeAmount(const std::string& text);
  // The toast refusing an amount against the main balance, "" when it may be sent.
  static std::string refusal(double amount, double balance);
  // The result label's text: the Xu an amount yields, or the rate for nothing.
  static std::string xuText(double xu, int scale);

  engine::Label* getBalanceLabel() const { return balance_; }
  engine::Label* getResultLabel() const { return result_; }
  engine::ui::EditBox* getAmountBox() const { return box_; }

 protected:
  GMChangeFreeMoneyUI() = default;

 private:
  void initContentChangeDialog();
  void initButtonQuick(double amount, double xu, const engine::Vec2& position);
  void resetTyped();

  engine::Label* balance_ = nullptr;
  engine::Label* result_ = nullptr;
  engine::ui::EditBox* box_ = nullptr;
  int scale_ = 10;
  double typed_ = 0;
};
