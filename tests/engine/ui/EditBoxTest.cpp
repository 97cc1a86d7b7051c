#include "engine/ui/EditBox.h"

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/testing/Texts.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

struct Recorder : EditBoxDelegate {
  void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
  void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed " + text); }
  void editBoxReturn(EditBox* box) override { events.push_back("return " + box->getText()); }
  std::vector<std::string> events;
};

class EditBoxTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    frame("input.png", 60, 40);
    box = EditBox::create(Size(400, 60), "input.png", TextureResType::PLIST);
    ASSERT_NE(box, nullptr);
    box->setPosition(640, 400);
    box->setDelegate(&recorder);
    scene->addChild(box);
  }
  void TearDown() override {
    box->setDelegate(nullptr);  // the recorder goes before the harness's scene does
    UiFixture::TearDown();
  }
  EditBox* box = nullptr;
  Recorder recorder;
};

TEST_F(EditBoxTest, KeepsTwentyFiveVietnameseCharactersWhenThatIsItsMaximum) {
  box->setMaxLength(25);
  const std::string name = "Nguyễn Thị Ánh Tuyết Đặng";  // 25 characters, 35 bytes
  ASSERT_EQ(utf8::length(name), 25u);
  harness.tap(640, 400);
  EXPECT_TRUE(box->isEditing());
  harness.typeText(name);
  EXPECT_EQ(box->getText(), name);
  harness.typeText("ở");  // a 26th does not fit
  EXPECT_EQ(box->getText(), name);

  box->setText(name + "ươ");
  EXPECT_EQ(box->getText(), name);  // cut at 25 characters, never inside one
  box->setMaxLength(3);
  EXPECT_EQ(box->getText(), "Ngu");
}

TEST_F(EditBoxTest, DropsControlBytesTypedOrSet) {
  harness.tap(640, 400);
  harness.typeText("ab\x01" "c\td\ne\x1f");
  EXPECT_EQ(box->getText(), "abcde");
  box->setText(std::string("x\x00y\x05z\r", 7));
  EXPECT_EQ(box->getText(), "xyz");
  for (char c : box->getText()) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

TEST_F(EditBoxTest, TypingEditingAndReturnReachTheDelegateInOrder) {
  harness.typeText("ignored");  // not focused yet
  EXPECT_EQ(box->getText(), "");
  harness.tap(640, 400);
  harness.typeText("Sâm");
  harness.pressKey(EventKeyboard::KeyCode::KEY_BACKSPACE);  // removes "m"
  harness.pressKey(EventKeyboard::KeyCode::KEY_BACKSPACE);  // removes "â", two bytes
  harness.typeText("a");
  harness.pressKey(EventKeyboard::KeyCode::KEY_ENTER);
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "changed Sâm", "changed Sâ", "changed S", "changed Sa",
                                                       "end", "return Sa"}));
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getTextInputTarget(), nullptr);
}

TEST_F(EditBoxTest, PlaceholderPasswordAndNumericModes) {
  box->setPlaceHolder("Mật khẩu");
  box->setPlaceholderFontColor(Color3B::GRAY);
  EXPECT_EQ(box->getDisplayedText(), "Mật khẩu");
  EXPECT_TRUE(Texts::contains(box, "Mật khẩu"));
  box->setInputFlag(EditBox::InputFlag::PASSWORD);
  box->setText("bí mật");
  EXPECT_EQ(box->getDisplayedText(), "******");
  EXPECT_FALSE(Texts::contains(box, "bí"));  // the text itself is never drawn
  EXPECT_EQ(box->getText(), "bí mật");

  box->setInputFlag(EditBox::InputFlag::SENSITIVE);
  box->setInputMode(EditBox::InputMode::NUMERIC);
  EXPECT_EQ(box->getText(), "");
  harness.tap(640, 400);
  harness.typeText("09a12-3");
  EXPECT_EQ(box->getText(), "09123");
}

TEST_F(EditBoxTest, FocusMovesBetweenBoxesAndLeavesWithTheBox) {
  auto* other = EditBox::create(Size(400, 60), "input.png", TextureResType::PLIST);
  other->setPosition(640, 200);
  scene->addChild(other);
  harness.tap(640, 400);
  harness.tap(640, 200);
  EXPECT_FALSE(box->isEditing());
  EXPECT_TRUE(other->isEditing());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "end"}));
  harness.typeText("x");
  EXPECT_EQ(other->getText(), "x");
  other->removeFromParent();
  EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getTextInputTarget(), nullptr);
  harness.typeText("y");  // nowhere to go, no crash
}

}  // namespace
}  // namespace engine::ui::test
