#pragma once

// The dark panel over the table while the player picks a side bet: it holds every seat's two
// side-bet buttons and a close button, and blocks the table beneath.

#include <new>

#include "engine/base/Ref.h"
#include "engine/ui/Layout.h"

class GMButtonFrame;

class GMLayerDanhBien : public engine::ui::Layout {
 public:
  ENGINE_CREATE_FUNC(GMLayerDanhBien);
  bool init() override;

  void shadow_appearance();
  void shadow_disappearance();
  GMButtonFrame* closeButton() const { return close_; }

 protected:
  GMLayerDanhBien() = default;

 private:
  GMButtonFrame* close_ = nullptr;
};
