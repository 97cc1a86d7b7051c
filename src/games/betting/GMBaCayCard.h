#pragma once

// The card of the three-card tables: the framework card plus a card-back mask over the face
// that the player drags down to peel. A peel dragged at least 65 % of the card's height
// uncovers the card and tells the running scene (GMPeelWatcher); a shorter one slides back.

#include <functional>
#include <new>

#include "engine/base/Ref.h"
#include "table/GMCard.h"

namespace engine {
class Sprite;
}

class GMBaCayCard : public GMCard {
 public:
  ENGINE_CREATE_FUNC(GMBaCayCard);
  bool init() override;

  virtual bool getIsDim() const { return isDim_; }
  virtual void setIsDim(bool dim) { isDim_ = dim; }
  virtual bool getIsShow() const { return isShow_; }
  virtual void setIsShow(bool show) { isShow_ = show; }
  virtual bool getIsNanBai() const { return isNanBai_; }
  virtual void setIsNanBai(bool peeled) { isNanBai_ = peeled; }
  virtual const std::function<void()>& getNanBai() const { return nanBai_; }
  virtual void setNanBai(std::function<void()> callback) { nanBai_ = std::move(callback); }

  // Flies face up (scale 0.7) or face down (scale 0.5) from `from` to `to` over 0.4 s after
  // the delay. The last argument is unused.
  void runEffectdistributeFor_Me(const engine::Vec2& from, const engine::Vec2& to, float delay, float spare);
  void runEffectdistributeFor_Guest(const engine::Vec2& from, const engine::Vec2& to, float delay, float spare);
  void dimCard(bool dim);
  void showMask(bool show);
  void resetMask();
  engine::Sprite* getMask() const { return mask_; }

  static constexpr float kPeelShare = 0.65f;
  static constexpr float kSlideBack = 0.12f;

 protected:
  GMBaCayCard() = default;

 private:
  void distribute(const engine::Vec2& from, const engine::Vec2& to, float delay, bool faceUp);
  engine::Sprite* mask_ = nullptr;
  bool isDim_ = false;
  bool isShow_ = false;
  bool isNanBai_ = false;
  std::function<void()> nanBai_;
};
