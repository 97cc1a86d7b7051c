#include "lobby/GMSystemMessage.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "ui/GMClippingText.h"

GMClippingText* addSystemMessageStrip(engine::Node* bar, float x) {
  GMClippingText* strip = GMClippingText::create();
  if (strip) {
    strip->initWithSpriteBG(GMImageManager::getInstance()->sprite(kKeyLobby, "lobby_sys_mess.png"));
    strip->setPosition(x, bar->getContentSize().height / 2);
    bar->addChild(strip);
  }
  return strip;
}

void runServerMessage(GMClippingText* strip, const std::string& text) {
  std::string shown = text;
  if (shown.empty()) {
    GMCommon* common = GMCommon::getInstance();
    shown = common->getStringforKey("sys_mess1");
    common->setServerMessageSlide(shown);
  }
  if (strip) strip->runWithText(shown);
}
