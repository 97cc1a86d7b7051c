#pragma once

// Small pieces the account screens (header bar, profile, mail, help, name and password dialogs)
// build from: a label in one call, the frame, OK button and input boxes of the edit dialogs.

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class EditBox;
class EditBoxDelegate;
class Layout;
class Widget;
}  // namespace ui
}  // namespace engine
class GMBaseScene;
class GMButtonFrame;
class GMJsonMessage;

namespace account_kit {

// A TTF label; an outline of 0 draws none.
engine::Label* label(const std::string& text, const std::string& font, float size,
                     const engine::Color4B& color = engine::Color4B(255, 255, 255, 255), int outline = 0);

// The frame of a full-screen edit dialog: the picture added to the layer at z 10 at (640, 400),
// corrected for the screen aspect by the caller once its content is in. Never null.
engine::Sprite* dialogFrame(engine::ui::Layout* layer, const std::string& sheet, const std::string& picture);
// A dialog's title on its frame: bold 36 in the title colour with a black outline, on its band.
engine::Label* title(engine::Node* frame, const std::string& text, const engine::Vec2& position);
// A yellow "ok" button with its caption, added to the parent.
GMButtonFrame* okButton(engine::Node* parent, const engine::Vec2& position, float pressed, float rest,
                        std::function<void()> action);
// An edit box over an input background at the position: 40 narrower than the background, the
// inbox picture stretched, white 32 text, at most 20 characters, single line, done key.
engine::ui::EditBox* inputBox(engine::Node* parent, const engine::Vec2& position, engine::ui::EditBoxDelegate* delegate,
                              bool password);

// The common start of a reply handler: the scene's open dialogs (the spinner) closed and, for a
// refusal, the reply body toasted. True when the reply carries a success.
bool replyAccepted(GMBaseScene* scene, GMJsonMessage& message);
// An account-service reply body handed to the received-message queue when its command is `id`;
// false (logged for `who`) otherwise.
bool handOnReply(const std::string& body, const std::string& id, const char* who);

}  // namespace account_kit
