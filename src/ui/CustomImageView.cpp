/*
 * Creates the view empty or with a frame texture already loaded; both ways return null when
 * creation fails.
 */
#include "ui/CustomImageView.h"

#include <new>

CustomImageView* CustomImageView::create() {
  auto* view = new (std::nothrow) CustomImageView();
  return engine::autoreleaseOrDelete(view, view && view->init());
}

CustomImageView* CustomImageView::create(const std::string& key, const std::string& frame) {
  CustomImageView* view = create();
  if (view) view->loadFrameTexture(key, frame);
  return view;
}
