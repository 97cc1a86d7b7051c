#include "engine/render/Sprite.h"

#include "engine/action/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

class SpriteTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Sheet: a red 20x30 frame, a green frame stored rotated (10 wide x 16 high on screen, so
    // 16 x 10 in the texture) whose three left columns are blue, and a trimmed yellow frame.
    writePng("sheet.png", 64, 64,
             {{0, 0, 20, 30, 255, 0, 0, 255},
              {20, 0, 16, 10, 0, 255, 0, 255},
              {20, 0, 16, 3, 0, 0, 255, 255},
              {40, 0, 10, 10, 255, 255, 0, 255}});
    writeFile("sheet.plist",
              sheet({{"red.png", "{{0,0},{20,30}}"},
                     {"green.png", "{{20,0},{10,16}}", true},
                     {"trim.png", "{{40,0},{10,10}}", false, "{5,0}", "{40,20}"}},
                    "sheet.png"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
  }
};

TEST_F(SpriteTest, DrawsItsColourWhereItIsPlaced) {
  Sprite* s = Sprite::createWithSpriteFrameName("red.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), Size(20, 30));
  s->setPosition(100, 200);  // anchor in the middle: 90..110 x 185..215
  show(s);
  EXPECT_EQ(at(100, 200), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(91, 186), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(at(88, 200), kBlack);
  EXPECT_EQ(at(100, 217), kBlack);

  // Colour multiplies, opacity fades; scale and rotation move the picture.
  s->setColor(Color3B(128, 255, 255));
  s->setOpacity(255);
  s->setScale(2);  // 80..120 x 170..230
  Screenshot::drawNow();
  EXPECT_NEAR(at(82, 172).r, 128, 1);
  s->setRotation(90);  // now 30 wide x 60 high... turned: 70..130 x 180..220
  s->setColor(Color3B::WHITE);
  s->setOpacity(128);
  Screenshot::drawNow();
  EXPECT_NEAR(at(72, 200).r, 128, 2);
  EXPECT_EQ(at(100, 225), kBlack);
}

TEST_F(SpriteTest, ZOrderDecidesWhichColourWins) {
  Sprite* red = Sprite::createWithSpriteFrameName("red.png");
  Sprite* yellow = Sprite::createWithSpriteFrameName("trim.png");
  Node* root = Node::create();
  root->addChild(red, 2);
  root->addChild(yellow, 1);
  red->setPosition(300, 300);
  yellow->setPosition(300, 300);
  show(root);
  EXPECT_EQ(at(300, 300), (Pixel{255, 0, 0, 255}));
  yellow->setLocalZOrder(3);
  Screenshot::drawNow();
  EXPECT_EQ(at(305, 300), (Pixel{255, 255, 0, 255}));
  // A negative z draws behind the parent's own picture.
  Sprite* parent = Sprite::createWithSpriteFrameName("red.png");
  Sprite* child = Sprite::createWithSpriteFrameName("trim.png");
  parent->addChild(child, -1);
  child->setPosition(10, 15);
  parent->setPosition(600, 300);
  show(parent);
  EXPECT_EQ(at(600, 300), (Pixel{255, 0, 0, 255}));
}

TEST_F(SpriteTest, RotatedAndTrimmedFramesLandRightSideUp) {
  Sprite* green = Sprite::createWithSpriteFrameName("green.png");
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->getContentSize(), Size(10, 16));
  green->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  green->setPosition(100, 100);  // 100..110 x 100..116
  show(green);
  // The texture's top rows (blue) are the picture's left columns once turned back.
  EXPECT_EQ(at(101, 108), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(at(105, 108), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(109, 115), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(at(111, 108), kBlack);
  EXPECT_EQ(at(105, 117), kBlack);

  green->setFlippedX(true);
  Screenshot::drawNow();
  EXPECT_EQ(at(108, 108), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(at(101, 108), (Pixel{0, 255, 0, 255}));

  // Trimmed: 10x10 of a 40x20 picture, centred then moved 5 right: x 20..30 of the box.
  Sprite* trim = Sprite::createWithSpriteFrameName("trim.png");
  EXPECT_EQ(trim->getContentSize(), Size(40, 20));
  trim->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  trim->setPosition(400, 400);
  show(trim);
  EXPECT_EQ(at(425, 410), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(at(412, 410), kBlack);
}

TEST_F(SpriteTest, FramesChangeAtRunTimeAndTextureRectCrops) {
  Sprite* s = Sprite::createWithSpriteFrameName("red.png");
  SpriteFrame* green = SpriteFrameCache::getInstance()->getSpriteFrameByName("green.png");
  s->setSpriteFrame(green);
  EXPECT_EQ(s->getSpriteFrame(), green);
  EXPECT_EQ(s->getContentSize(), Size(10, 16));
  s->setSpriteFrame("no_such_frame.png");  // logged, nothing changes
  EXPECT_EQ(s->getSpriteFrame(), green);
  EXPECT_TRUE(logs_.contains("no_such_frame.png"));
  // Frame animation sees the sprite through FrameDisplay.
  FrameDisplay* display = s;
  display->setDisplayFrameRef(SpriteFrameCache::getInstance()->getSpriteFrameByName("red.png"));
  EXPECT_EQ(s->getContentSize(), Size(20, 30));
  display->setDisplayFrameRef(s);  // not a frame: ignored
  EXPECT_EQ(s->getContentSize(), Size(20, 30));

  // A crop of a whole picture file: only its first 10 x 5 pixels.
  writePng("wide.png", 40, 20, {{0, 0, 40, 20, 0, 0, 255, 255}, {0, 0, 10, 5, 255, 0, 255, 255}});
  Sprite* file = Sprite::create("wide.png");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->getContentSize(), Size(40, 20));
  file->setTextureRect(Rect(0, 0, 10, 5));
  EXPECT_EQ(file->getContentSize(), Size(10, 5));
  file->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  file->setPosition(50, 50);
  show(file);
  EXPECT_EQ(at(55, 52), (Pixel{255, 0, 255, 255}));
  EXPECT_EQ(at(61, 52), kBlack);
}

TEST_F(SpriteTest, MissingThingsGiveNullOrAPlaceholder) {
  EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown.png"), nullptr);
  EXPECT_EQ(Sprite::create("no/such/file.png"), nullptr);
  EXPECT_TRUE(logs_.contains("no/such/file.png"));
  writeFile("broken.png", "\x89PNG\r\n\x1a\nnot really");
  EXPECT_EQ(Sprite::create("broken.png"), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

  Sprite* empty = Sprite::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getContentSize(), Size::ZERO);
  // A frame whose picture is gone: a neutral grey box of its size.
  Sprite* ghost = Sprite::createWithSpriteFrame(SpriteFrame::create(nullptr, Rect(0, 0, 30, 30)));
  ASSERT_NE(ghost, nullptr);
  ghost->setPosition(200, 200);
  Node* root = Node::create();
  root->addChild(empty);
  root->addChild(ghost);
  show(root);
  Pixel p = at(200, 200);
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.g, p.b);
  EXPECT_GT(p.r, 60);
  EXPECT_LT(p.r, 200);
}

}  // namespace
}  // namespace engine::test
