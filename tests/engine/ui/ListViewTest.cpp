#include "engine/ui/ListView.h"

#include "engine/ui/ImageView.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

class ListViewTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    frame("row.png", 200, 50);
    list = ListView::create();
    list->setContentSize(Size(300, 200));
    list->setPosition(100, 100);
    list->setItemsMargin(10);
    scene->addChild(list);
  }
  ImageView* row(int tag) {
    auto* item = ImageView::create("row.png", TextureResType::PLIST);
    item->setTag(tag);
    return item;
  }
  ListView* list = nullptr;
};

TEST_F(ListViewTest, LaysItemsOutAtOnceFromTheTop) {
  for (int i = 0; i < 5; ++i) list->pushBackCustomItem(row(i));
  // 5 x 50 + 4 x 10 = 290 of content.
  EXPECT_EQ(list->getInnerContainerSize(), Size(300, 290));
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(150, 265));  // centred, top row, anchor middle
  EXPECT_EQ(list->getItem(4)->getPosition(), Vec2(150, 25));

  auto* inserted = row(9);
  list->insertCustomItem(inserted, 1);
  EXPECT_EQ(list->getIndex(inserted), 1);
  EXPECT_EQ(list->getItem(2)->getTag(), 1);
  EXPECT_EQ(list->getInnerContainerSize().height, 350);
  EXPECT_EQ(inserted->getPosition(), Vec2(150, 350 - 60 - 25));

  list->removeItem(0);
  EXPECT_EQ(list->getItems().size(), 5u);
  EXPECT_EQ(list->getItem(0), inserted);
  EXPECT_EQ(inserted->getPosition(), Vec2(150, 265));
  EXPECT_EQ(list->getIndex(row(7)), -1);
  list->removeAllItems();
  EXPECT_TRUE(list->getItems().empty());
  EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));
  EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, ScrollsAnItemsTopLeftToTheViewsTopLeft) {
  list->setGravity(ListView::Gravity::LEFT);
  for (int i = 0; i < 10; ++i) list->pushBackCustomItem(row(i));  // 590 high
  list->scrollToItem(3, Vec2(0, 1), Vec2(0, 1), 0.5f);
  harness.advance(0.6);
  // Item 3's top-left corner is now at the view's top-left corner.
  Widget* item = list->getItem(3);
  Vec2 topLeft = item->convertToWorldSpace(Vec2(0, item->getContentSize().height));
  EXPECT_NEAR(topLeft.x, 100, 0.01);
  EXPECT_NEAR(topLeft.y, 300, 0.01);

  // Near the end the content's end holds it back.
  list->jumpToItem(9, Vec2(0, 1), Vec2(0, 1));
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, HorizontalListsRunLeftToRightAndDragWithBounce) {
  list->setDirection(ScrollView::Direction::HORIZONTAL);
  list->setBounceEnabled(true);
  for (int i = 0; i < 3; ++i) list->pushBackCustomItem(row(i));  // 3 x 200 + 2 x 10 = 620 wide
  EXPECT_EQ(list->getInnerContainerSize(), Size(620, 200));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(210 + 100, 100));
  harness.drag(Vec2(350, 200), Vec2(150, 200), 4);
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-200, 0));
  harness.drag(Vec2(350, 200), Vec2(150, 200), 4);  // 120 left, then 80 past the end at half
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-360, 0));
  harness.advance(0.5);
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-320, 0));
}

}  // namespace
}  // namespace engine::ui::test
