/*
 * Puts GMInviteMe's shared layout on a plain dialog, so a change to buildOffer() alters this popup
 * too; init() fails when the second button cannot be made.
 */
#include "table/GMInviteOwner.h"

#include <new>

#include "table/GMInviteMe.h"

GMInviteOwner* GMInviteOwner::create(GMBaseScene* scene) {
  auto* popup = new (std::nothrow) GMInviteOwner();
  return engine::autoreleaseOrDelete(popup, popup && popup->init(scene));
}

bool GMInviteOwner::init(GMBaseScene* scene) {
  if (!GMDialog::init(scene)) return false;
  second_ = GMInviteMe::buildOffer(this, "thongBao_mua_chuong", "btnAgree", [this] {
    if (callBackOwner_) {
      std::function<void()> owner = callBackOwner_;
      owner();
    }
  });
  return second_ != nullptr;
}
