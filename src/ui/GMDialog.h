#pragma once

// The standard message box: title, text, a confirm button and a close button, on the
// "sys_dialog2.png" frame. Confirming closes the dialog and runs the confirm callback; the close
// button only closes it.

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "ui/GMBaseDialog.h"

namespace engine {
class Label;
}

class GMButtonFrame;

class GMDialog : public GMBaseDialog {
 public:
  static GMDialog* create(GMBaseScene* scene);
  using GMBaseDialog::init;  // the engine's own init stays callable beside this one
  virtual bool init(GMBaseScene* scene);
  virtual void setGMContent(const std::string& text);
  virtual std::function<void()> getCallBackOnConfirm() const { return callBackOnConfirm_; }
  virtual void setCallBackOnConfirm(std::function<void()> callback) { callBackOnConfirm_ = std::move(callback); }

  void setGMTitle(const std::string& text);
  // The confirm button's caption (its child with tag 99).
  void setGMConfirm(const std::string& text);
  void setEnableCloseButton(bool enable);
  void setEnableConfirmButton(bool enable);
  void setPositionBtnYes(const engine::Vec2& position);
  void setPositionBtnNo(const engine::Vec2& position);
  void setLBTitle(const engine::Vec2& position, int fontSize);
  void setPositionLBContent(const engine::Vec2& position, int fontSize);

  // Starts closing, then runs the confirm callback at once (while the hide animation plays).
  void callBackYes();

  engine::Label* getTitleLabel() const { return title_; }
  engine::Label* getContentLabel() const { return content_; }
  GMButtonFrame* getConfirmButton() const { return confirm_; }
  GMButtonFrame* getCloseButton() const { return close_; }

  static constexpr int kCaptionTag = 99;

 protected:
  GMDialog() = default;
  // Builds the frame's content: confirm button with its caption, title, close button, content.
  bool buildContent(const std::string& sheetKey, const std::string& frameName);

 private:
  engine::Label* title_ = nullptr;
  engine::Label* content_ = nullptr;
  GMButtonFrame* confirm_ = nullptr;
  GMButtonFrame* close_ = nullptr;
  std::function<void()> callBackOnConfirm_;
  bool closing_ = false;
};
