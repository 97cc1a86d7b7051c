/*
 * Builds sprites and labels for the betting tables and runs the dotted notice. makePotBox and
 * makeNotice hand back hidden nodes without a parent, which the caller adds and shows. showDots
 * drives such a label and takes its visibility as the sign that the dots already run. addFelt
 * instead adds its nodes straight to the given table.
 */
#include "games/betting/GMBetTableParts.h"

#include <vector>

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace GMBetTableParts {

PotBox makePotBox(const std::string& shown) {
  PotBox box;
  GMImageManager* images = GMImageManager::getInstance();
  // Without the plate both pointers stay null, so a caller has to test frame before using the box.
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

void showDots(engine::Label* label, bool show, const std::string& base, std::function<void()> onBare) {
  if (!label) return;
  if (!show) {
    // Hiding alone would leave the endless action running, and onBare with it.
    label->stopAllActions();
    label->setVisible(false);
    return;
  }
  // A second call while shown adds no second loop, but it also keeps the old base text and onBare.
  if (label->isVisible()) return;
  label->setVisible(true);
  std::vector<engine::FiniteTimeAction*> steps;
  for (const char* dots : {"", ".", "..", "..."}) {
    // The steps run long after this call returns, so base and onBare are copied; dots points at a
    // literal, which stays valid. Four steps of 0.5 s bring the bare text, and onBare, round every
    // 2 s.
    steps.push_back(engine::CallFunc::create([label, base, dots, onBare] {
      label->setString(base + dots);
      if (*dots == '\0' && onBare) onBare();
    }));
    steps.push_back(engine::DelayTime::create(0.5f));
  }
  label->runAction(engine::RepeatForever::create(engine::Sequence::createWithVector(steps)));
}

void addFelt(engine::Node* table, const engine::Vec2& centre, const engine::Vec2& tableAt, const std::string& zone) {
  if (engine::Sprite* room = engine::Sprite::create("bg_all.png")) {
    room->setPosition(centre);
    table->addChild(room, -10);
  }
  engine::Sprite* felt = engine::Sprite::create("bg_table_raise.png");
  // The dealer and the name plate are children of the felt, so without it there is nothing to hang
  // them on; a missing room picture does not stop the rest.
  if (!felt) return;
  felt->setPosition(tableAt);
  table->addChild(felt, -9);
  GMImageManager* images = GMImageManager::getInstance();
  if (engine::Sprite* dealer = images->sprite(kKeyPhom, "dealer_girl.png")) {
    dealer->setPosition(556.59f, 527.2f);
    felt->addChild(dealer);
  }
  // The game's name lies in the middle of the felt.
  engine::Sprite* plate = images->sprite(kKeyPhom, "name_center_all.png");
  if (!plate) return;
  plate->setPosition(felt->getContentSize().width / 2, felt->getContentSize().height / 2);
  felt->addChild(plate);
  if (engine::Label* name = engine::Label::createWithTTF(zone, kFontSystem2BigBold, 44)) {
    name->setTextColor({0, 51, 49, 255});
    name->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(name);
  }
}

}  // namespace GMBetTableParts
