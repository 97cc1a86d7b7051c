#include "games/betting/GMBetTableParts.h"

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace GMBetTableParts {

PotBox makePotBox(const std::string& shown) {
  PotBox box;
  GMImageManager* images = GMImageManager::getInstance();
  if (!(box.frame = images->sprite(kKeyPoker, "bg_money_center.png"))) return box;
  box.frame->setScale(0.7f);
  box.frame->setOpacity(250);
  box.frame->setVisible(false);
  const engine::Size size = box.frame->getContentSize();
  if (engine::Sprite* chip = images->sprite(kKeyPoker, "chip_drag.png")) {
    chip->setScale(0.75f);
    chip->setPosition(50, size.height / 2);
    box.frame->addChild(chip);
  }
  if ((box.label = engine::Label::createWithTTF(shown, kFontSystem2Italic, 40))) {
    box.label->setName("txt_total_pot");
    box.label->setTextColor({249, 249, 3, 250});
    box.label->setPosition(size.width / 2 + 20, size.height / 2);
    box.frame->addChild(box.label);
  }
  return box;
}

engine::Label* makeNotice(const std::string& shown, float size) {
  engine::Label* label = engine::Label::createWithTTF(shown, kFontSystem2ItalicBold, size);
  if (!label) return label;
  label->setTextColor(kColorMoneyWin);
  label->enableOutline({0, 0, 0, 255}, 2);
  label->setVisible(false);
  return label;
}

}  // namespace GMBetTableParts
