/*
 * Checks the chat bubble shown at a seat: whether it displays a face or text, which way the text
 * grows, and when it goes away. Each test creates a bubble and calls show with the parent, a
 * position and a string, then advances the harness clock and reads the nodes. show itself puts the
 * bubble into the parent, so the tests never add it.
 */
#include "ui/GMChatToast.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

class GMChatToastTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"chat.plist", "chat"}}));
    scene_ = run(engine::Scene::create());
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(GMChatToastTest, EmoticonCodesShowTheirFacePulsingAndNoBubble) {
  for (const auto& [code, frame] : {std::pair{":)", "chat_emo18.png"}, std::pair{">:D<", "chat_emo21.png"}}) {
    GMChatToast* bubble = GMChatToast::create();
    bubble->show(scene_, {300, 300}, code);
    std::vector<engine::Sprite*> faces = childrenOf<engine::Sprite>(bubble);
    ASSERT_EQ(faces.size(), 1u) << code;
    EXPECT_EQ(faces[0]->getSpriteFrame(), GMImageManager::getInstance()->spriteFrame("chat", frame)) << code;
    EXPECT_FALSE(bubble->getBackground()->isVisible());
    EXPECT_FALSE(bubble->getLabel()->isVisible());
    // The pulse is read at its peak of 1.1 after 0.2 s, and again at 0.4 s when it is back at 1.0.
    harness().advance(0.2);
    EXPECT_NEAR(faces[0]->getScale(), 1.1f, 0.01f);
    harness().advance(0.2);
    EXPECT_NEAR(faces[0]->getScale(), 1.0f, 0.01f);
  }
}

TEST_F(GMChatToastTest, TextBubbleGrowsAwayFromTheScreenEdge) {
  struct Case {
    float seatX;
    int side;  // -1 left of the seat, 0 centred, +1 right of it
  };
  for (const Case& c : {Case{1100, -1}, Case{640, 0}, Case{200, +1}}) {
    GMChatToast* bubble = GMChatToast::create();
    bubble->show(scene_, {c.seatX, 500}, "Chơi nhanh lên nào");
    ASSERT_TRUE(bubble->getBackground()->isVisible());
    // Label and background share a centre, shifted by half the text's width. A label 200 wide sits
    // at -100, 0 or +100, and its background is 240 wide, 20 more than the text at each end.
    const float half = bubble->getLabel()->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(bubble->getLabel()->getPositionX(), c.side * half) << c.seatX;
    EXPECT_FLOAT_EQ(bubble->getBackground()->getPositionX(), c.side * half);
    EXPECT_FLOAT_EQ(bubble->getBackground()->getContentSize().width, 2 * half + 40);
  }
}

TEST_F(GMChatToastTest, OneBubbleAParentForThreeAndAHalfSecondsAfterThePopIn) {
  GMChatToast* first = GMChatToast::create();
  first->show(scene_, {300, 300}, "một");
  harness().advance(1);
  GMChatToast* second = GMChatToast::create();
  second->show(scene_, {300, 300}, "hai");
  // No time passes between the second show and this check, so the first bubble has to go at once,
  // without waiting for its own end.
  ASSERT_EQ(childrenOf<GMChatToast>(scene_), std::vector<GMChatToast*>{second});
  EXPECT_EQ(second->getLocalZOrder(), GMChatToast::kZOrder);
  // The bubble ends at 0.25 + 3.5 = 3.75 s. The checks fall at 3.70 s, when it is still there, and
  // at 3.80 s, when it is gone.
  harness().advance(0.25 + 3.5 - 0.05);
  EXPECT_EQ(childrenOf<GMChatToast>(scene_).size(), 1u);
  harness().advance(0.1);
  EXPECT_TRUE(childrenOf<GMChatToast>(scene_).empty());
}

}  // namespace
