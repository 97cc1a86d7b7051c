#pragma once

// A stand-alone full-screen notice (server notices): a dark layer that takes every touch, with
// a frame holding a title, the text, a confirm button and a close button. The caller adds it; it
// takes no part in the scene's dialog bookkeeping and stays until one of its buttons is pressed.

#include <functional>
#include <string>

#include "engine/ui/Layout.h"

namespace engine {
class Label;
}

class GMBaseScene;
class GMButtonFrame;
class GMButtonFrameWithLabel;
class GMImageViewFrame;

class GMDialogSystem : public engine::ui::Layout {
 public:
  static GMDialogSystem* create(GMBaseScene* scene, const std::string& content);
  using engine::ui::Layout::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene, const std::string& content);

  virtual std::function<void()> getcbConfirm() const { return cbConfirm_; }
  virtual void setcbConfirm(std::function<void()> callback) { cbConfirm_ = std::move(callback); }

  void callbackClose();
  void setEnableConfirm(bool enable);
  void setCenterGMContent();

  engine::Label* getContentLabel() const { return content_; }
  engine::Label* getTitleLabel() const { return title_; }
  GMButtonFrameWithLabel* getConfirmButton() const { return confirm_; }
  GMButtonFrame* getCloseButton() const { return close_; }

 protected:
  GMDialogSystem() = default;

 private:
  GMBaseScene* scene_ = nullptr;
  GMImageViewFrame* frame_ = nullptr;
  GMButtonFrameWithLabel* confirm_ = nullptr;
  GMButtonFrame* close_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* content_ = nullptr;
  std::function<void()> cbConfirm_;
};
