/*
 * Puts a title, a separating line and the long rules text on the shared popup background, then
 * closes the build with finishBuilding. Both texts are looked up by key in the help strings, so
 * nothing is requested here.
 */
#include "mini/TaiXiuPopupGuide.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "mini/MiniGameManager.h"

void TaiXiuPopupGuide::loadFinish() {
  engine::Sprite* background = addPopupBackground();
  const engine::Size size = background->getContentSize();
  GMCommon* common = GMCommon::getInstance();
  if (engine::Label* title = engine::Label::createWithTTF(common->GetStringHelpByKey("tab_huongdan"), kFontSystem2Bold, 50)) {
    title->setPosition(size.width / 2, size.height - 60);
    background->addChild(title);
  }
  engine::SpriteFrame* line = GMImageManager::getInstance()->spriteFrame(kKeyXocDia, "xd_popup_line.png");
  // Without the line's frame just this decoration is left out and the rest is still built.
  if (engine::Scale9Sprite* rule = line ? engine::Scale9Sprite::createWithSpriteFrame(line) : nullptr) {
    rule->setPreferredSize({960, 18});
    rule->setPosition(500, 510);
    background->addChild(rule);
  }
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  engine::Label* rules = engine::Label::createWithTTF(common->GetStringHelpByKey("huongdan_taixiu"), kFontSystem2Medium,
                                                      30, {900, 0});
  if (scroll && rules) {
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    scroll->setBounceEnabled(true);
    scroll->setContentSize({900, 450});
    // The label wraps at 900 and its height follows from the text, so it is measured before the
    // inner area is sized: text 1200 high in the 450 window leaves 750 to scroll. The top left
    // anchor at y = height puts the first line at the top.
    const float height = rules->getContentSize().height;
    scroll->setInnerContainerSize({900, height});
    rules->setAnchorPoint({0, 1});
    rules->setPosition(0, height);
    scroll->addChild(rules);
    scroll->setPosition({50, 40});
    scroll->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::BEGAN) MiniGameManager::getInstance()->changeZOrderMiniGame(this);
    });
    background->addChild(scroll);
  }
  finishBuilding(background);
}
