#include "lobby/GMAccountKit.h"

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"
#include "ui/GMTitleBand.h"

namespace account_kit {

engine::Label* label(const std::string& text, const std::string& font, float size, const engine::Color4B& color,
                     int outline) {
  engine::Label* l = engine::Label::createWithTTF(text, font, size);
  if (!l) return nullptr;
  l->setTextColor(color);
  if (outline > 0) l->enableOutline(engine::Color4B(0, 0, 0, 255), outline);
  return l;
}

engine::Sprite* dialogFrame(engine::ui::Layout* layer, const std::string& sheet, const std::string& picture) {
  engine::Sprite* frame = GMImageManager::getInstance()->sprite(sheet, picture);
  if (!frame) {
    frame = engine::Sprite::create();
    frame->setContentSize({690, 460});
  }
  frame->setPosition(640, 400);
  layer->addChild(frame, 10);
  return frame;
}

engine::Label* title(engine::Node* frame, const std::string& text, const engine::Vec2& position) {
  engine::Label* caption = label(text, kFontSystem2BigBold, 36, engine::Color4B(0, 255, 239, 255), 2);
  if (!caption) return nullptr;
  caption->setPosition(position);
  frame->addChild(caption);
  GMTitleBand::under(caption);
  return caption;
}

GMButtonFrame* okButton(engine::Node* parent, const engine::Vec2& position, float pressed, float rest,
                        std::function<void()> action) {
  GMButtonFrame* ok = GMButtonFrame::create(kKeyRes, "res_btn_yellow.png", kKeyRes, "res_btn_yellow.png");
  if (!ok) return nullptr;
  ok->setPosition(position);
  ok->setScale(rest);
  ok->setName("btn_ok");
  if (engine::Label* caption = label(GMCommon::getInstance()->getStringforKey("ok"), kFontSystem2BigBold, 34,
                                     engine::Color4B(255, 255, 255, 255), 2)) {
    caption->setPosition(ok->getContentSize().width / 2, ok->getContentSize().height / 2);
    ok->addChild(caption);
  }
  GMPressScale::attach(ok, rest, pressed, std::move(action));
  parent->addChild(ok);
  return ok;
}

engine::ui::EditBox* inputBox(engine::Node* parent, const engine::Vec2& position, engine::ui::EditBoxDelegate* delegate,
                              bool password) {
  engine::Size size(420, 72);
  if (engine::Sprite* back = GMImageManager::getInstance()->sprite(kKeyRes, "res_bg_input.png")) {
    back->setPosition(position);
    parent->addChild(back);
    size = back->getContentSize();
  }
  engine::ui::EditBox* box = engine::ui::EditBox::create(
      {size.width - 40, size.height}, GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
  if (!box) return nullptr;
  box->setPosition(position);
  box->setFont(kFontSystem2Medium, 32);
  box->setFontColor(engine::Color3B(255, 255, 255));
  box->setMaxLength(20);
  box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  box->setInputFlag(password ? engine::ui::EditBox::InputFlag::PASSWORD : engine::ui::EditBox::InputFlag::SENSITIVE);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setDelegate(delegate);
  parent->addChild(box);
  return box;
}

bool replyAccepted(GMBaseScene* scene, GMJsonMessage& message) {
  if (scene) scene->forceCloseAllDialog();
  if (message.getSuccess()) return true;
  if (scene) scene->showGMToast(message.readDataReceiver());
  return false;
}

bool handOnReply(const std::string& body, const std::string& id, const char* who) {
  GMJsonMessage message;
  message.initWithData(body, "base");
  if (message.getCMD() != id) {
    engine::log("%s: reply for %s dropped", who, message.getCMD().c_str());
    return false;
  }
  GMExtensionResponse::getInstance()->onExtensionResponse(message);
  return true;
}

}  // namespace account_kit
