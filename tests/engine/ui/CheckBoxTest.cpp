#include "engine/ui/CheckBox.h"

#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

using CheckBoxTest = UiFixture;

// Adds to the dispatch as a subclass would: the base's event first, then its own mark.
class CountingCheckBox : public CheckBox {
 public:
  ENGINE_CREATE_FUNC(CountingCheckBox)
  void dispatchSelectChangedEvent(bool selected) override {
    CheckBox::dispatchSelectChangedEvent(selected);
    order.push_back(selected ? "mine on" : "mine off");
  }
  std::vector<std::string> order;
};

TEST_F(CheckBoxTest, CheckBoxTogglesOnATapAndSetSelectedIsQuiet) {
  frame("box.png", 40, 40);
  frame("tick.png", 30, 30);
  auto* box = CountingCheckBox::create();
  box->loadTextureBackGround("box.png", TextureResType::PLIST);
  box->loadTextureFrontCross("tick.png", TextureResType::PLIST);
  box->setPosition(200, 200);
  box->addEventListener([box](Ref*, CheckBox::EventType type) {
    box->order.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
  });
  scene->addChild(box);
  EXPECT_EQ(box->getContentSize(), Size(40, 40));

  harness.tap(200, 200);
  EXPECT_TRUE(box->isSelected());
  harness.tap(210, 190);
  EXPECT_FALSE(box->isSelected());
  EXPECT_EQ(box->order, (std::vector<std::string>{"selected", "mine on", "unselected", "mine off"}));

  box->order.clear();
  box->setSelected(true);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(box->order.empty());

  // Released off the box: no toggle.
  harness.touchDown(200, 200);
  harness.touchUp(300, 300);
  EXPECT_TRUE(box->isSelected());
  box->setTouchEnabled(false);
  harness.tap(200, 200);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(box->order.empty());
}

}  // namespace
}  // namespace engine::ui::test
