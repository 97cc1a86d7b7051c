#pragma once

// The rules of Tai Xiu from the help texts, in a scroll view (also opened by the Cao Thap window).

#include "mini/BaseMiniPopup.h"

class TaiXiuPopupGuide : public BaseMiniPopup {
 public:
  static TaiXiuPopupGuide* create(GMBaseScene* scene) { return createPopup<TaiXiuPopupGuide>(scene); }
  void loadFinish() override;

 protected:
  friend class BaseMiniPopup;
  TaiXiuPopupGuide() = default;
};
