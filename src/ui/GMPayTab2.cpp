/*
 * Builds a touchable picture with an outlined title, and shows or hides the picture through the
 * tab's opacity while the title follows the parent's.
 */
#include "ui/GMPayTab2.h"

#include <new>

#include "core/GMConstants.h"
#include "engine/render/Label.h"

GMPayTab2* GMPayTab2::create() {
  auto* tab = new (std::nothrow) GMPayTab2();
  return engine::autoreleaseOrDelete(tab, tab && tab->init());
}

bool GMPayTab2::init() {
  if (!GMImageViewFrame::init()) return false;
  loadFrameTexture(kKeySysDialog_Extend, "sys_dl_tab.png");
  setTouchEnabled(true);
  title_ = engine::Label::createWithTTF("", kFontSystem2Bold, 30);
  if (!title_) return false;
  const engine::Size size = getContentSize();
  title_->setPosition(size.width / 2 - 10, size.height / 2);
  title_->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  title_->setTextColor(engine::Color4B(0, 255, 239, 255));
  addChild(title_);
  // A new tab starts closed until Open is called.
  Close();
  return true;
}

void GMPayTab2::setTitle(const std::string& title) { title_->setString(title); }

void GMPayTab2::updateDisplayedOpacity(uint8_t parentOpacity) {
  // The base runs first so that the title's opacity is set last, from the parent's value and not
  // the tab's own 0. title_ is null until init has created it, hence the check.
  GMImageViewFrame::updateDisplayedOpacity(parentOpacity);
  // Only the picture marks the open tab: the title of a closed one stays readable.
  if (title_) title_->updateDisplayedOpacity(parentOpacity);
}
