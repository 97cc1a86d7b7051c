#pragma once

// The chat popup of a table: twelve quick messages of the game, 21 emoticons and a text box. The
// chosen text goes to the scene through one callback; the scene sends it and shows the bubble.
// Typed text is filtered; the popup is kept by its scene and shown again on the next press.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/ui/EditBox.h"
#include "ui/GMDialogExtend.h"

class GMPayTab2;

class GMBaseChat : public GMDialogExtend, public engine::ui::EditBoxDelegate {
 public:
  static GMBaseChat* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;
  // Hides with the popup animation and tells the scene; the popup stays for the next press.
  void forceCloseWithCallBack() override;

  virtual void initTab2(engine::Node* content);
  virtual void initTab1(engine::Node* content);
  virtual void initMEssChat();
  void editBoxReturn(engine::ui::EditBox*) override {}
  virtual std::function<void(const std::string&)> getCallBackChat() const { return callBackChat_; }
  virtual void setCallBackChat(std::function<void(const std::string&)> callback) {
    callBackChat_ = std::move(callback);
  }

  void Open(GMPayTab2* tab);
  void onClickTab(GMPayTab2* tab);
  // The typed-text filter, in place: bytes below 0x20 dropped (0x01..0x05 separate the fields of
  // a message, so one pasted in would reshape the chat at every client), lower case, and every
  // banned word, also inside longer words, masked as "***".
  static void repareMessageChat(std::string& text);

  const std::vector<std::string>& getQuickMessages() const { return messages_; }
  const engine::RefVector<GMPayTab2>& getTabs() const { return tabs_; }
  const engine::RefVector<engine::Node>& getContents() const { return contents_; }
  engine::ui::EditBox* getTextBox() const { return textBox_; }
  engine::Node* getSendButton() const { return send_; }

 protected:
  GMBaseChat() = default;

 private:
  void initTextFieldChat(engine::Node* content);
  void sendAndClose(const std::string& text);

  engine::RefVector<GMPayTab2> tabs_;
  engine::RefVector<engine::Node> contents_;
  std::vector<std::string> messages_;
  std::function<void(const std::string&)> callBackChat_;
  engine::ui::EditBox* textBox_ = nullptr;
  engine::Node* send_ = nullptr;
};
