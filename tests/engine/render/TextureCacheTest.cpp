/*
 * Follows images from bytes to pixels: the shared cache is asked for files by name, at once or
 * asynchronously, and Image and Texture are then fed directly from memory buffers. Async results
 * arrive only when the main-thread queue is drained, so finishLoads() stands between a request and
 * its checks. Textures live by reference counts, so the order of pool drain, retain, release and
 * purge decides what the cache still holds.
 */
#include "engine/render/TextureCache.h"

#include <chrono>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

class TextureCacheTest : public RenderFixture {
 protected:
  TextureCache* cache = TextureCache::getInstance();
  // Drains the main-thread queue until the cache has no load in flight (or a second passed).
  void finishLoads() {
    // The cap of 1000 rounds keeps a load that never finishes from hanging the run; the asserts
    // after the call fail instead.
    for (int i = 0; i < 1000 && (cache->pendingLoads() > 0 || MainThread::pending() > 0); ++i) {
      MainThread::drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(TextureCacheTest, LoadsOnceAndDropsWhatNobodyUses) {
  writePng("a.png", 8, 4, {{0, 0, 8, 4, 1, 2, 3, 255}});
  Texture* t = cache->addImage("a.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixelsWide(), 8);
  EXPECT_EQ(t->pixelsHigh(), 4);
  EXPECT_EQ(cache->addImage("a.png"), t);
  EXPECT_EQ(cache->getTextureForKey("a.png"), t);
  // The relative name and the full path must reach one entry, or a file could be cached twice.
  EXPECT_EQ(cache->getTextureForKey(path("a.png")), t);
  uint8_t rgba[4];
  t->pixelAt(1, 1, rgba);
  // The rectangle fills the whole 8 by 4 image with 1, 2, 3, 255, so byte 2 of the pixel is 3.
  EXPECT_EQ(rgba[2], 3);

  AutoreleasePool::drain();  // the frame that loaded it has ended
  t->retain();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("a.png"), t);  // still held
  t->release();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->getTextureForKey("a.png"), nullptr);
  EXPECT_EQ(cache->count(), 0u);
}

TEST_F(TextureCacheTest, AsyncLoadsCallBackLaterOnTheMainThread) {
  writePng("b.png", 16, 16, {});
  // The explicit length 16 keeps the zero bytes, at which a plain C string would end: 8 bytes of
  // signature, 4 of chunk length and the IHDR tag, then text where the header fields belong.
  writeFile("corrupt.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + "truncated");
  struct Result {
    bool called = false;
    Texture* texture = nullptr;
    std::thread::id thread;
  };
  Result ok, missing, corrupt;
  auto recorder = [](Result* r) {
    // Writes through a raw pointer, so each Result must outlive the load it records.
    return [r](Texture* t) {
      r->called = true;
      r->texture = t;
      r->thread = std::this_thread::get_id();
    };
  };
  cache->addImageAsync("b.png", recorder(&ok));
  cache->addImageAsync("nowhere.png", recorder(&missing));
  cache->addImageAsync("corrupt.png", recorder(&corrupt));
  EXPECT_FALSE(ok.called || missing.called || corrupt.called);  // never inside the call
  finishLoads();
  // A failed load calls back too, with a null texture, so a waiting caller always gets its answer.
  ASSERT_TRUE(ok.called && missing.called && corrupt.called);
  EXPECT_EQ(ok.thread, std::this_thread::get_id());
  ASSERT_NE(ok.texture, nullptr);
  EXPECT_EQ(ok.texture->pixelsWide(), 16);
  EXPECT_EQ(cache->getTextureForKey("b.png"), ok.texture);
  EXPECT_EQ(missing.texture, nullptr);
  EXPECT_EQ(corrupt.texture, nullptr);
  EXPECT_TRUE(logs_.contains("nowhere.png"));
  EXPECT_TRUE(logs_.contains("corrupt.png"));
  EXPECT_EQ(cache->addImage("corrupt.png"), nullptr);
}

TEST_F(TextureCacheTest, ImagesDecodeFromBytesAndSaveAsPng) {
  Image bad;
  // Only the first four bytes match the PNG signature.
  const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(bad.initWithImageData(junk, sizeof junk));
  EXPECT_TRUE(bad.empty());
  EXPECT_FALSE(bad.initWithImageData(nullptr, 0));
  EXPECT_FALSE(bad.saveToFile(path("never.png")));
  EXPECT_EQ(Texture::createWithData(junk, sizeof junk), nullptr);

  // A JPEG written by SDL_image, then read back from memory.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 6, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
  ASSERT_EQ(IMG_SaveJPG(s, path("photo.jpg").c_str(), 90), 0);
  SDL_FreeSurface(s);
  std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path("photo.jpg"));
  Image jpeg;
  ASSERT_TRUE(jpeg.initWithImageData(bytes));
  EXPECT_EQ(jpeg.width(), 12);
  // JPEG is lossy, so a red of 200 may shift; 192 to 208 is accepted.
  EXPECT_NEAR(jpeg.pixels()[0], 200, 8);

  ASSERT_TRUE(jpeg.saveToFile(path("copy.png")));
  Image back;
  ASSERT_TRUE(back.initWithImageFile(path("copy.png")));
  EXPECT_EQ(back.height(), 6);
  // PNG is lossless, so this copy must match byte for byte.
  EXPECT_EQ(back.pixels(), jpeg.pixels());
  Texture* t = Texture::createWithImage(back);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->pixelsWide(), 12);
}

}  // namespace
}  // namespace engine::test
