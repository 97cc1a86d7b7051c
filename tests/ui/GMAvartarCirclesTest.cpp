#include "ui/GMAvartarCircles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "tests/support/LocalHttpServer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

class GMAvartarCirclesTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"phom.plist", "phom"}}));
    scene_ = run(engine::Scene::create());
    circle_ = GMAvartarCircles::create();
    scene_->addChild(circle_);
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  static engine::Sprite* picture(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 120);
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height);
    return engine::Sprite::createWithTexture(engine::Texture::createWithImage(image));
  }
  engine::Sprite* shown() { return dynamic_cast<engine::Sprite*>(harness().findByTag(GMAvartarCircles::kTagPicture, circle_)); }

  engine::Scene* scene_ = nullptr;
  GMAvartarCircles* circle_ = nullptr;
};

TEST_F(GMAvartarCirclesTest, AnyPictureIsScaledTo130Square) {
  EXPECT_EQ(circle_->getAvartarFrame(), nullptr);
  EXPECT_EQ(circle_->getContentSize(), engine::Size(120, 120)) << "the empty avatar's size";
  circle_->changeAvartar(picture(260, 130));
  ASSERT_NE(shown(), nullptr);
  EXPECT_FLOAT_EQ(shown()->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(shown()->getScaleY(), 1.0f);
  EXPECT_NE(circle_->getAvartarFrame(), nullptr);
  circle_->changeAvartar(static_cast<engine::Sprite*>(nullptr));
  EXPECT_EQ(circle_->getAvartarFrame(), nullptr);

  circle_->downloadAvartarWith_BaseID("3");
  EXPECT_EQ(circle_->getAvartarFrame(), GMImageManager::getInstance()->spriteFrame("phom", "avartar0003.png"));
  circle_->downloadAvartarWith_BaseID("12");
  EXPECT_EQ(circle_->getAvartarFrame(), GMImageManager::getInstance()->spriteFrame("phom", "avartar0003.png"));
  circle_->resetAvartar();
  EXPECT_EQ(circle_->getAvartarFrame(), nullptr);
}

TEST_F(GMAvartarCirclesTest, DownloadsKeepTheCircleAliveAndOnlyPicturesReplaceIt) {
  std::string png;
  {
    std::vector<uint8_t> rgba(64 * 32 * 4, 30);
    engine::Image image;
    image.initWithRawData(rgba.data(), 64, 32);
    const std::string path = (root_ / "photo.png").string();
    image.saveToFile(path);
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  LocalHttpServer server([&](const LocalHttpServer::Request& request) {
    return LocalHttpServer::reply(200, std::string(request.target()) == "/photo" ? png : "not a picture", request);
  });
  circle_->downloadAvartarWith_BaseID("5");
  engine::SpriteFrame* before = circle_->getAvartarFrame();
  harness().step();  // the creation's autorelease is done with
  const unsigned refs = circle_->getReferenceCount();
  auto waitBack = [&] {
    for (int i = 0; i < 3000 && circle_->getReferenceCount() != refs; ++i) {
      harness().step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return circle_->getReferenceCount() == refs;
  };

  circle_->downloadAvartar(server.url("/junk"));
  EXPECT_EQ(circle_->getReferenceCount(), refs + 1);
  ASSERT_TRUE(waitBack());
  EXPECT_EQ(circle_->getAvartarFrame(), before);

  circle_->downloadAvartar(server.url("/photo"));
  ASSERT_TRUE(waitBack());
  ASSERT_NE(shown(), nullptr);
  EXPECT_NE(circle_->getAvartarFrame(), before);
  EXPECT_FLOAT_EQ(shown()->getScaleX(), 130.0f / 64);
  EXPECT_FLOAT_EQ(shown()->getScaleY(), 130.0f / 32);
}

}  // namespace
