/*
 * Sends touches to a two-item menu and checks which item callbacks run, and in what order. The
 * items append their labels to one shared list, which the tests compare with the touches they
 * made. One test drives the plain menu, the other a subclass that overrides how an item is chosen.
 */
#include "engine/ui/Menu.h"

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// Picks by the touch's side of the screen, as a radial menu picks by angle; falls back to the
// rectangles elsewhere.
class SideMenu : public Menu {
 public:
  static SideMenu* createWith(MenuItem* left, MenuItem* right) {
    auto* menu = new SideMenu();
    return autoreleaseOrDelete(menu, menu->initWithArray({left, right}));
  }
  MenuItem* getItemForTouch(Touch* touch, const Camera* camera) override {
    if (touch->getLocation().y > 700) {
      // Above y 700 only the half of the screen counts, wherever the items lie: x 100 gives child
      // 0, x 1200 gives child 1.
      auto* item = dynamic_cast<MenuItem*>(getChildren().at(touch->getLocation().x < 640 ? 0 : 1));
      return item && item->isEnabled() ? item : nullptr;
    }
    return Menu::getItemForTouch(touch, camera);
  }
};

class MenuTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    frame("mini.png", 80, 80);
    frame("mini_on.png", 80, 80);
    for (const char* name : {"taixiu", "baucua"}) {
      std::string label = name;
      // The lambda copies its label, because the callback runs after this loop's variables are
      // gone.
      items.push_back(MenuItemImage::create("mini.png", "mini_on.png", [this, label](Ref*) { calls.push_back(label); },
                                            TextureResType::PLIST));
    }
    items[0]->setPosition(-200, 0);  // the menu's origin is the screen's centre
    items[1]->setPosition(200, 0);
  }
  std::vector<MenuItemImage*> items;
  std::vector<std::string> calls;
};

TEST_F(MenuTest, AnItemActsWhenTheTouchEndsOnIt) {
  Menu* menu = Menu::create(items[0], items[1]);
  scene->addChild(menu);
  harness.tap(440, 400);
  // An 80 x 80 item reaches 40 from its centre each way, so 30 off is still inside.
  harness.tap(840 + 30, 400 - 30);
  EXPECT_EQ(calls, (std::vector<std::string>{"taixiu", "baucua"}));

  harness.touchDown(440, 400);
  EXPECT_EQ(items[0]->shownPicture(), 1);
  harness.touchMove(640, 400);  // off every item
  EXPECT_EQ(items[0]->shownPicture(), 0);
  harness.touchUp(640, 400);
  EXPECT_EQ(calls.size(), 2u);

  items[1]->setEnabled(false);
  harness.tap(840, 400);
  items[0]->setVisible(false);
  harness.tap(440, 400);
  menu->setEnabled(false);
  // Item 0 is shown again so that only the disabled menu can stop the last tap.
  items[0]->setVisible(true);
  harness.tap(440, 400);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MenuTest, SubclassesChooseTheItemForATouch) {
  SideMenu* menu = SideMenu::createWith(items[0], items[1]);
  scene->addChild(menu);
  harness.tap(100, 750);
  harness.tap(1200, 750);
  harness.tap(440, 400);  // the default test still answers below
  EXPECT_EQ(calls, (std::vector<std::string>{"taixiu", "baucua", "taixiu"}));
}

}  // namespace
}  // namespace engine::ui::test
