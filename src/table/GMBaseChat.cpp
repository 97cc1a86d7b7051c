/*
 * Builds a two-page chat popup and passes the chosen text to one callback. init makes both tabs
 * and their content nodes in matching order, fills the first page with the text box and quick
 * messages and the second with the emoticons, then opens the first tab. Quick messages and
 * emoticon codes go out unchanged through sendAndClose, while typed text passes through
 * repareMessageChat first. Each of these paths also hides the popup through
 * forceCloseWithCallBack.
 */
#include "table/GMBaseChat.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Value.h"
#include "engine/ui/ListView.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMImageViewFrame.h"
#include "ui/GMPayTab2.h"
#include "ui/GMPressScale.h"

namespace {

// The bouncing vertical list of a tab's page, right of the tabs.
engine::ui::ListView* addPageList(engine::Node* content, float height) {
  // Both callers stop on null and leave their page without a list. The chat page asks for 392 in
  // height because it also holds the text box; the emoticon page asks for 492.
  engine::ui::ListView* list = engine::ui::ListView::create();
  if (!list) return nullptr;
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setBounceEnabled(true);
  list->setContentSize({940, height});
  list->setPosition(236, 53);
  content->addChild(list);
  return list;
}

}  // namespace

GMBaseChat* GMBaseChat::create(GMBaseScene* scene) {
  // A failed allocation gives null here, and the && below then skips init.
  auto* chat = new (std::nothrow) GMBaseChat();
  return engine::autoreleaseOrDelete(chat, chat && chat->init(scene));
}

bool GMBaseChat::init(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  if (engine::SpriteFrame* frame = GMImageManager::getInstance()->spriteFrame(kKeySysDialog_Extend, "sys_extend_big.png"))
    setSpriteFrame(frame);
  setGMSceneTarget(scene);
  setPosition(640, 360);
  setGMTitle("");
  setEnableConfirmButton(false);
  setPositionBtnNo({1186, 596});
  if (GMButtonFrame* close = getCloseButton())
    GMPressScale::attach(close, 1.0f, 1.1f, [this] { forceCloseWithCallBack(); });

  const char* titles[] = {"CHAT", "EMOTICON"};
  const engine::Vec2 places[] = {{128, 464}, {128, 380}};
  for (int i = 0; i < 2; ++i) {
    GMPayTab2* tab = GMPayTab2::create();
    engine::Node* content = engine::Node::create();
    if (!tab || !content) return false;
    tab->setTitle(titles[i]);
    // The index must equal the position of the tab's content in contents_, because Open shows the
    // content whose position matches it.
    tab->setIndex(i);
    tab->setPosition(places[i]);
    tab->addTouchEventListener([this, tab](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::ENDED) onClickTab(tab);
    });
    addChild(tab);
    tabs_.pushBack(tab);
    addChild(content);
    contents_.pushBack(content);
  }
  initTab1(contents_.at(0));
  initTab2(contents_.at(1));
  // Has to come last: Open is what hides the second page, and it needs both contents in place.
  Open(tabs_.at(0));
  return true;
}

// The close callback waits as long as the hiding takes, so the scene hears of it after the
// animation and not at the press.
void GMBaseChat::forceCloseWithCallBack() {
  GMCommon::getInstance()->createActionHiddenPopup(this, kDialogTimeHiden);
  runAction(engine::Sequence::create(engine::DelayTime::create(kDialogTimeHiden),
                                     engine::CallFunc::create([this] { callBackOnClose(); })));
}

// Does not close the other tab; onClickTab does that first, and init calls this when no other tab
// has been opened.
void GMBaseChat::Open(GMPayTab2* tab) {
  tab->Open();
  for (size_t i = 0; i < contents_.size(); ++i)
    contents_.at(i)->setVisible(static_cast<int>(i) == tab->getIndex());
}

void GMBaseChat::onClickTab(GMPayTab2* tab) {
  if (tab->IsOpen()) return;
  for (GMPayTab2* other : tabs_)
    if (other != tab) other->Close();
  Open(tab);
}

void GMBaseChat::initMEssChat() {
  // The section is picked by the current gameId, written as text, and must hold the keys "1" to
  // "12"; key "1" lands in messages_[0]. The entries are appended without clearing, so a second
  // call would leave 24 messages with the first twelve still in use.
  const engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile("lang/chat_message.plist");
  const engine::ValueMap& game =
      file.at(std::to_string(GMCommon::getInstance()->meData.gameId)).asValueMap();
  for (int key = 1; key <= 12; ++key) {
    char name[8];
    std::snprintf(name, sizeof name, "%d", key);
    messages_.push_back(game.at(name).asString());
  }
}

void GMBaseChat::sendAndClose(const std::string& text) {
  forceCloseWithCallBack();
  if (callBackChat_) {
    // The copy keeps the function alive while it runs, even if the callback sets another one on
    // this popup.
    std::function<void(const std::string&)> chat = callBackChat_;
    chat(text);
  }
}

void GMBaseChat::initTab1(engine::Node* content) {
  // Must run before the buttons are built, since they read messages_ by position.
  initMEssChat();
  initTextFieldChat(content);
  engine::ui::ListView* list = addPageList(content, 392);
  if (!list) return;
  for (int row = 0; row < 4; ++row) {
    GMImageViewFrame* item = GMImageViewFrame::create(kKeyChat, "chat_item.png");
    if (!item) continue;
    for (int column = 0; column < 3; ++column) {
      // Row 2, column 1 gives 3 * 2 + 1 = 7, the message of key "8". With fewer than twelve
      // messages, at() would throw.
      const std::string& message = messages_.at(static_cast<size_t>(3 * row + column));
      GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_blue.png");
      if (!button) continue;
      button->setScale9Enabled(true);
      button->setContentSize({300, 85});
      button->setTitleFontPath(kFontSystem2BigBold);
      button->setTitleFontSize(28);
      button->setTitleOutline(engine::Color4B(0, 0, 0, 255), 2);
      button->setTitleText(message);
      // The columns sit at 159, 469 and 779; a step of 310 leaves 10 between buttons 300 wide.
      button->setPosition(159 + 310.0f * column, 50);
      button->setTouchEnabled(true);
      // The capture copies the text, so the button does not depend on messages_ staying unchanged.
      button->addTouchEventListener([this, message](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) sendAndClose(message);
      });
      item->addChild(button);
    }
    list->pushBackCustomItem(item);
  }
}

void GMBaseChat::initTextFieldChat(engine::Node* content) {
  engine::SpriteFrame* inputFrame = GMImageManager::getInstance()->spriteFrame(kKeyRes, "res_bg_input.png");
  engine::Scale9Sprite* input =
      inputFrame ? engine::Scale9Sprite::createWithSpriteFrame(inputFrame) : engine::Scale9Sprite::create();
  textBox_ = engine::ui::EditBox::create(
      {680, 79}, GMImageManager::getInstance()->spriteFrame(kKeyChat, "chat_inbox_content.png"));
  GMButtonFrameWithLabel* send = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_yellow.png");
  // If one part is missing none is added to the page and send_ stays null; initTab1 still goes on
  // to build the list.
  if (!input || !textBox_ || !send) return;
  input->setContentSize({680, 79});
  input->setPosition(586, 490);
  content->addChild(input);

  textBox_->setPosition(586, 490);
  textBox_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  textBox_->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  textBox_->setFont(kFontSystem2Medium, 30);
  textBox_->setFontColor(engine::Color3B(255, 255, 255));
  textBox_->setPlaceHolder("");
  textBox_->setPlaceholderFontColor(engine::Color3B(127, 127, 127));
  textBox_->setMaxLength(50);
  textBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  // editBoxReturn is empty, so finishing the input on the keyboard sends nothing; the text leaves
  // only through the send button.
  textBox_->setDelegate(this);
  content->addChild(textBox_);

  send->setPosition(1061, 490);
  send->setTitleFontPath(kFontSystem2BigBold);
  send->setTitleFontSize(34);
  send->setTitleOutline(engine::Color4B(0, 0, 0, 255), 2);
  send->setTitleText(GMCommon::getInstance()->getStringforKey("chat_send"));
  GMPressScale::attach(send, 1.0f, 1.05f, [this] {
    if (callBackChat_) {
      // Works on a copy because the filter edits in place. The popup has to outlive the callback,
      // as the text box is used after it. With no callback set the typed text is dropped, but the
      // box is still emptied and the popup closes.
      std::string text = textBox_->getText();
      repareMessageChat(text);
      std::function<void(const std::string&)> chat = callBackChat_;
      chat(text);
    }
    textBox_->setText("");
    forceCloseWithCallBack();
  });
  content->addChild(send);
  send_ = send;
}

void GMBaseChat::initTab2(engine::Node* content) {
  engine::ui::ListView* list = addPageList(content, 492);
  if (!list) return;
  const std::vector<std::string> codes = GMCommon::getInstance()->getEmotionDesc();
  for (int row = 0; row < 3; ++row) {
    GMImageViewFrame* item = GMImageViewFrame::create(kKeyChat, "chat_item.png");
    if (!item) continue;
    for (int column = 0; column < 7; ++column) {
      // Counts from 1 to 21: row 2, column 3 gives 2 * 7 + 3 + 1 = 18, which is the image
      // chat_emo18.png and the code at codes[17].
      const int n = row * 7 + column + 1;
      char frame[24];
      std::snprintf(frame, sizeof frame, "chat_emo%d.png", n);
      GMImageViewFrame* emoticon = GMImageViewFrame::create(kKeyChat, frame);
      // A missing image leaves a gap in the row, since the others are placed by their column.
      if (!emoticon) continue;
      // Centred in the row: the rows are one emoticon high.
      emoticon->setPosition(109 + 120.0f * column, item->getContentSize().height / 2);
      emoticon->setTouchEnabled(true);
      // A code list shorter than 21 gives the later emoticons an empty code instead of a read past
      // its end.
      const std::string code = static_cast<size_t>(n - 1) < codes.size() ? codes[static_cast<size_t>(n - 1)] : "";
      emoticon->addTouchEventListener([this, code](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) sendAndClose(code);
      });
      item->addChild(emoticon);
    }
    list->pushBackCustomItem(item);
  }
}

void GMBaseChat::repareMessageChat(std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
  // dropped too, breaking every accented UTF-8 letter.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20) kept.push_back(c);
  text = std::move(kept);
  // By now the control bytes are gone, so one placed inside a banned word cannot hide it, and
  // lowering the text first lets a word listed in lower case match one typed in capitals.
  GMCommon::toLower(text);
  for (const std::string& word : listChatBanned) GMCommon::replaceString(text, word, "***");
}
