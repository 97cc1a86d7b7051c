/*
 * Draws one row as a background image with three labels placed at GMRankLayer's column positions.
 * init() creates the labels empty, and set() and setID() write to them unchecked, so they need a
 * successful init().
 */
#include "table/GMItemInvite.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMRankLayer.h"

GMItemInvite* GMItemInvite::create() {
  auto* item = new (std::nothrow) GMItemInvite();
  return engine::autoreleaseOrDelete(item, item && item->init());
}

bool GMItemInvite::init() {
  if (!GMImageViewFrame::init()) return false;
  loadFrameTexture(kKeySysDialog, "sys_rankmid.png");
  const float middle = getContentSize().height / 2;
  // Addresses of the members, so the loop fills the fields themselves.
  engine::Label** labels[] = {&number_, &name_, &money_};
  for (int c = 0; c < 3; ++c) {
    *labels[c] = engine::Label::createWithTTF("", kFontSystem2Medium, 26);
    if (!*labels[c]) return false;
    (*labels[c])->setPosition(GMRankLayer::kColumns[c], middle);
    addChild(*labels[c]);
  }
  return true;
}

void GMItemInvite::set(int number, const std::string& name, double money) {
  // Room for the longest 32-bit int, 11 characters plus the terminator; 7 becomes "07" here.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  number_->setString(digits);
  name_->setString(GMCommon::cutString(name, 15));
  money_->setString(GMCommon::convertMoney(money));
}

void GMItemInvite::setID(int number) { number_->setString(GMCommon::intToStr(number)); }
