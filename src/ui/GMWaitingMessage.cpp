/*
 * Assembles a waiting display from a picture, a panel and a label added straight to the given
 * parent, and turns the picture on request. Building doesn't start the turning: the caller passes
 * the returned node to the second function for that.
 */
#include "ui/GMWaitingMessage.h"

#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

engine::Node* addWaitingMessage(engine::Node* parent, const std::string& text, const std::string& labelName) {
  GMImageManager* images = GMImageManager::getInstance();
  engine::Sprite* picture = images->sprite(kKeyRes, "waiting.png");
  engine::Node* spinner = picture ? static_cast<engine::Node*>(picture) : engine::Node::create();
  spinner->setPosition(0, 0);
  parent->addChild(spinner);

  auto* label =
      engine::Label::createWithTTF(text, kFontSystem2Medium, 34, engine::Size::ZERO, engine::TextHAlignment::CENTER);
  // The panel is optional: without its frame the label is still added, just with nothing behind
  // it.
  if (engine::SpriteFrame* frame = images->spriteFrame(kKeyRes, "toast.png")) {
    if (auto* panel = engine::Scale9Sprite::createWithSpriteFrame(frame)) {
      panel->setPosition(0, -150);
      panel->setOpacity(220);
      // Sized from the label, 30 wider at each side and 15 taller above and below, which is why
      // the label is created first.
      if (label) panel->setPreferredSize(label->getContentSize() + engine::Size(60, 30));
      parent->addChild(panel);
    }
  }
  if (label) {
    label->setPosition(0, -150);
    label->setName(labelName);
    // Added after the panel so that the text draws on top of it.
    parent->addChild(label);
  }
  return spinner;
}

void spinWaiting(engine::Node* spinner) {
  // Clears an earlier turn first, since a second RotateBy would add to it and double the speed.
  // Other actions on the node stop as well.
  spinner->stopAllActions();
  // Half a turn each second, so a full turn takes two.
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 180.f)));
}
