/*
 * Dims through the layout's solid background colour, so the opacity applies to the backing and not
 * to its children.
 */
#include "ui/GMScreenShade.h"

#include "engine/ui/Layout.h"

void shadeScreen(engine::ui::Layout* layer) {
  layer->setAnchorPoint({0, 0});
  layer->setContentSize({1280, 800});
  layer->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
  layer->setBackGroundColor(engine::Color3B(0, 0, 0));
  layer->setBackGroundColorOpacity(200);
  layer->setTouchEnabled(true);
}
