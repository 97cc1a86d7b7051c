/*
 * Loads small sprite sheets, written by the tests themselves, through the shared frame cache and
 * checks what can then be looked up by name. The fixture tests write pictures and plists first,
 * add the plists, then read back frames or the captured log. The frames and the record of loaded
 * plists are separate state and are checked apart. The geometry parsers are static, so their test
 * runs without the fixture.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

class SpriteFrameCacheTest : public RenderFixture {
 protected:
  // GoogleTest builds a new fixture object for each test, so this pointer is fetched again each
  // time, before SetUp runs.
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheirGeometry) {
  writePng("cards.png", 64, 32, {{0, 0, 20, 30, 255, 0, 0, 255}});
  writeFile("cards.plist",
            sheet({{"a.png", "{{0,0},{20,30}}", false, "{1,-2}", "{24,36}"},
                   {"b.png", "{{20,0},{10,16}}", true, "{0,0}", "{16,10}"}},
                  "cards.png"));
  ASSERT_TRUE(cache->addSpriteFramesWithFile("cards.plist"));
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("cards.plist"));

  SpriteFrame* a = cache->getSpriteFrameByName("a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getRect(), Rect(0, 0, 20, 30));
  EXPECT_EQ(a->getOffset(), Vec2(1, -2));
  EXPECT_EQ(a->getOriginalSize(), Size(24, 36));
  EXPECT_FALSE(a->isRotated());
  ASSERT_NE(a->getTexture(), nullptr);
  // This is the width of the whole picture, not of the 20 wide frame cut from it.
  EXPECT_EQ(a->getTexture()->pixelsWide(), 64);

  SpriteFrame* b = cache->getSpriteFrameByName("b.png");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isRotated());
  EXPECT_EQ(b->getTexture(), a->getTexture());  // one texture for the sheet
  EXPECT_EQ(cache->getSpriteFrameByName("nope.png"), nullptr);

  // The ordered copy, then the record reset and removals.
  auto all = cache->getSpriteFrames();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.begin()->first, "a.png");
  // Only the record of loaded plists is forgotten here.
  cache->resetLoadedFiles();
  EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("cards.plist"));
  EXPECT_NE(cache->getSpriteFrameByName("a.png"), nullptr);  // the frames stay
  cache->removeSpriteFrameByName("a.png");
  EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
  // The record was reset and a.png is already gone, yet removal by plist must still find b.png,
  // taking the count from 1 to 0.
  cache->removeSpriteFramesFromFile("cards.plist");
  EXPECT_EQ(cache->count(), 0u);
}

TEST_F(SpriteFrameCacheTest, ALaterSheetsFrameOfTheSameNameReplacesTheEarlier) {
  writePng("one.png", 32, 32, {});
  writePng("two.png", 48, 48, {});
  writeFile("one.plist", sheet({{"x.png", "{{0,0},{8,8}}"}, {"only1.png", "{{8,0},{8,8}}"}}, "one.png"));
  writeFile("two.plist", sheet({{"x.png", "{{4,4},{12,12}}"}}, "two.png"));
  ASSERT_TRUE(cache->addSpriteFramesWithFile("one.plist"));
  SpriteFrame* first = cache->getSpriteFrameByName("x.png");
  first->retain();  // a sprite still showing the old frame keeps it alive
  ASSERT_TRUE(cache->addSpriteFramesWithFile("two.plist"));
  SpriteFrame* second = cache->getSpriteFrameByName("x.png");
  ASSERT_NE(second, nullptr);
  // The extra reference keeps the first frame's address in use, so differing pointers prove that a
  // new object was stored.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->getRect(), Rect(4, 4, 12, 12));
  EXPECT_EQ(second->getTexture()->pixelsWide(), 48);
  // Replacement goes by frame name, not by sheet: only1.png from the first sheet survives the
  // second load.
  EXPECT_NE(cache->getSpriteFrameByName("only1.png"), nullptr);
  // Draining drops references still waiting in the pool; without it the count below could include
  // them as well as the test's own.
  AutoreleasePool::drain();
  EXPECT_EQ(first->getReferenceCount(), 1u);  // the cache let go of it
  // Balances the retain above; the frame must not be touched after this.
  first->release();
}

TEST_F(SpriteFrameCacheTest, TextureNameFallsBackToThePlistNameAndIsLogged) {
  writePng("sub_sheet.png", 16, 16, {});
  std::filesystem::create_directories(dir_ / "sub");
  writePng("sub/inner.png", 16, 16, {});
  writeFile("sub_sheet.plist", sheet({{"f.png", "{{0,0},{16,16}}"}}, ""));
  // inner.png was written only under sub, so a lookup at the root would find no picture and the
  // load would fail.
  writeFile("sub/beside.plist", sheet({{"g.png", "{{0,0},{4,4}}"}}, "inner.png"));
  ASSERT_TRUE(cache->addSpriteFramesWithFile("sub_sheet.plist"));
  EXPECT_TRUE(logs_.contains("sub_sheet.png"));
  ASSERT_NE(cache->getSpriteFrameByName("f.png"), nullptr);
  // textureFileName is taken beside the plist, not at the root.
  ASSERT_TRUE(cache->addSpriteFramesWithFile("sub/beside.plist"));
  EXPECT_NE(cache->getSpriteFrameByName("g.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BadSheetsSayFalseAndLogWithoutCrashing) {
  writePng("ok.png", 16, 16, {});
  writeFile("garbage.plist", "<plist><dict><key>frames</key><dict><key>");
  writeFile("noframes.plist", "<plist><dict><key>frames</key><string>x</string></dict></plist>");
  writeFile("array.plist", "<plist><array><string>x</string></array></plist>");
  writeFile("notexture.plist", sheet({{"t.png", "{{0,0},{4,4}}"}}, "missing.png"));
  // The PNG signature is right but text follows it, so a look at the first eight bytes is not
  // enough: decoding has to fail.
  writeFile("corrupt.png", "\x89PNG\r\n\x1a\n this is not a picture");
  writeFile("corrupt.plist", sheet({{"c.png", "{{0,0},{4,4}}"}}, "corrupt.png"));
  // Pairs a plist with the name its log must contain: the plist itself when its structure is bad,
  // the picture when that is what cannot be loaded.
  struct Case {
    const char* plist;
    const char* logged;
  } cases[] = {{"absent.plist", "absent.plist"},     {"garbage.plist", "garbage.plist"},
               {"noframes.plist", "noframes.plist"}, {"array.plist", "array.plist"},
               {"notexture.plist", "missing.png"},   {"corrupt.plist", "corrupt.png"}};
  for (const Case& c : cases) {
    // Cleared per case so that a name logged by an earlier sheet cannot satisfy this one.
    logs_.clear();
    EXPECT_FALSE(cache->addSpriteFramesWithFile(c.plist)) << c.plist;
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(c.plist)) << c.plist;
    EXPECT_TRUE(logs_.contains(c.logged)) << c.plist;
  }
  // The frames t.png and c.png have valid geometry, but a sheet without a usable picture must
  // leave nothing behind.
  EXPECT_EQ(cache->count(), 0u);

  // Frames that cannot be used are skipped one by one; the good ones load.
  writeFile("mixed.plist",
            sheet({{"good.png", "{{0,0},{8,8}}"},
                   {"bad.png", "{{0,0},{oops}}"},
                   {"empty.png", "{{0,0},{0,5}}"},
                   {"outside.png", "{{10,10},{20,20}}"}},
                  "ok.png"));
  logs_.clear();
  EXPECT_TRUE(cache->addSpriteFramesWithFile("mixed.plist"));
  EXPECT_NE(cache->getSpriteFrameByName("good.png"), nullptr);
  // The second has an unreadable size, the next a width of 0, and the last reaches 10 + 20 = 30 in
  // a picture 16 pixels wide.
  for (const char* name : {"bad.png", "empty.png", "outside.png"}) {
    EXPECT_EQ(cache->getSpriteFrameByName(name), nullptr) << name;
    EXPECT_TRUE(logs_.contains(name)) << name;
  }
}

TEST(SpriteFrameCacheParse, GeometryStrings) {
  Rect r;
  EXPECT_TRUE(SpriteFrameCache::parseRect("{{2,3},{40,50}}", &r));
  EXPECT_EQ(r, Rect(2, 3, 40, 50));
  // Spaces, fractions and negative origins are accepted.
  EXPECT_TRUE(SpriteFrameCache::parseRect("{{ 2.5, -3 }, { 4, 5 }}", &r));
  EXPECT_EQ(r, Rect(2.5f, -3, 4, 5));
  Vec2 p;
  EXPECT_TRUE(SpriteFrameCache::parsePoint("{-1,2}", &p));
  EXPECT_EQ(p, Vec2(-1, 2));
  for (const char* bad : {"", "{{1,2},{3}}", "{a,b}", "{{1,2},{3,4},{5,6}}", "{1e40,2}"}) {
    EXPECT_FALSE(SpriteFrameCache::parseRect(bad, &r) && SpriteFrameCache::parsePoint(bad, &p)) << bad;
  }
  // Each parser insists on its full set of numbers: four for a rect, two for a point.
  EXPECT_FALSE(SpriteFrameCache::parseRect("{{1,2},{3}}", &r));
  EXPECT_FALSE(SpriteFrameCache::parsePoint("{1}", &p));
}

}  // namespace
}  // namespace engine::test
