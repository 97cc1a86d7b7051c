#pragma once

// The prize shop's redeem confirmation, and the layout it shares with the cancel confirmation
// (KakalotConfirmCancel2): a full-screen dark layer that takes every touch, with a frame holding
// a title, the question, an OK button and a close button.

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Layout.h"

namespace engine {
class Node;
class Sprite;
}
class GMBaseScene;

namespace kakalot_confirm {
// The shared layout on `layer`: title and question from the caller, OK calls `yes`, the close
// button `close`. Returns the frame.
engine::Sprite* build(engine::ui::Layout* layer, const std::string& title, const std::string& question,
                      std::function<void()> yes, std::function<void()> close);
// Takes a confirmation off the screen.
void close(engine::Node* confirm);
}  // namespace kakalot_confirm

class KakalotConfirm2 : public engine::ui::Layout {
 public:
  static KakalotConfirm2* create(GMBaseScene* scene, const std::string& name);
  using engine::ui::Layout::init;
  bool init(GMBaseScene* scene, const std::string& name);

  virtual double getMoneyOfItem() const { return money_; }
  virtual void setMoneyOfItem(double money) { money_ = money; }
  virtual int getIDOfItem() const { return id_; }
  virtual void setIDOfItem(int id) { id_ = id; }

  // The redeem check against the reserve, then "400005" with the spinner, or the refusal as a
  // native message; the confirmation closes either way.
  void callBackYes();
  void callbackClose();

  // The refusal's text when the main balance minus the price falls below the reserve.
  static std::optional<std::string> refusal(double balance, double price, int reserve);

 protected:
  KakalotConfirm2() = default;

 private:
  double money_ = 0;
  int id_ = 0;
  GMBaseScene* scene_ = nullptr;
};
