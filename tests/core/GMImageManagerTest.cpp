/*
 * Small sheets are written to a private resource folder, loaded through the GMImageManager
 * singleton and looked up again by key and frame name. A load finishes only while frames are
 * stepped, because the picture is decoded on a worker thread, so the tests wait on the callbacks.
 * The manager, the texture cache and the file utilities are shared by the whole process and are
 * reset around each test. Frames are told apart by the x of their square in the picture.
 */
#include "core/GMImageManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GMConstants.h"
#include "engine/action/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"

namespace {

using Frames = std::vector<std::pair<std::string, int>>;  // frame name, x of its 8x8 square

// Builds its own harness and resource folder instead of using the client fixture, so a test sees
// just the sheets it writes.
class GMImageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    harness_ = std::make_unique<engine::Harness>();
    // Process id and test name together keep test runs in parallel processes out of each other's
    // folders.
    root_ = std::filesystem::temp_directory_path() /
            ("gm_images_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::FileUtils::getInstance()->setResourceRoot(root_.string());
    // Sheets recorded by an earlier test would make load_plist treat the same name as loaded and
    // call nothing back, and the wait would then run out.
    GMImageManager::getInstance()->reset();
  }

  // The manager drops its sheets before the texture cache is emptied, and the folder goes last,
  // once nothing reads from it.
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    harness_.reset();
    engine::FileUtils::getInstance()->reset();
    std::filesystem::remove_all(root_);
  }

  // A 128x8 picture and a sheet of 8x8 frames over it.
  void writeSheet(const std::string& stem, const Frames& frames, bool withPicture = true) {
    // Leaving the picture out gives a well-formed sheet whose image cannot be found, which is one
    // of the failure cases.
    if (withPicture) {
      // 128 * 8 pixels at 4 bytes each make 4096 bytes. One row holds sixteen frames, so x may run
      // from 0 to 120 in steps of 8.
      std::vector<uint8_t> rgba(128 * 8 * 4, 200);
      engine::Image image;
      ASSERT_TRUE(image.initWithRawData(rgba.data(), 128, 8));
      ASSERT_TRUE(image.saveToFile((root_ / (stem + ".png")).string()));
    }
    std::ofstream out(root_ / (stem + ".plist"));
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& [name, x] : frames) {
      out << "<key>" << name << "</key><dict><key>frame</key><string>{{" << x
          << ",0},{8,8}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
          << "<key>sourceSize</key><string>{8,8}</string></dict>";
    }
    // The sheet names its picture by bare file name, so both files must lie in the same folder.
    out << "</dict><key>metadata</key><dict><key>textureFileName</key><string>" << stem
        << ".png</string></dict></dict></plist>\n";
  }

  // Steps frames until `done` holds (the picture decodes on a worker thread).
  bool waitFor(const std::function<bool()>& done) {
    // Gives up after 2000 rounds. The condition is asked again after the step, so a finished load
    // costs no extra sleep.
    for (int i = 0; i < 2000 && !done(); ++i) {
      harness_->step();
      if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Loads the sheets one after the other, each from the previous callback, as the loading scene
  // does; records every callback.
  void loadChain(std::vector<std::pair<std::string, std::string>> sheets) {
    // Queue and step function are shared because the callbacks run from later frames, and each
    // callback needs both to start the next sheet.
    auto queue = std::make_shared<std::vector<std::pair<std::string, std::string>>>(std::move(sheets));
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, queue, next] {
      if (queue->empty()) {
        chainDone_ = true;
        return;
      }
      // This takes copies. References into the vector would name the following sheet, or nothing,
      // after the erase.
      auto [plist, key] = queue->front();
      queue->erase(queue->begin());
      // The next load starts inside this callback, so the chain moves on only if failed sheets
      // call back too.
      GMImageManager::getInstance()->load_plist(plist, key, [this, next](const std::string& p, const std::string& k) {
        callbacks_.emplace_back(p, k);
        (*next)();
      });
    };
    (*next)();
    // A sheet that is already loaded calls nothing back, so putting one in the chain would stall
    // it here until the wait gives up.
    ASSERT_TRUE(waitFor([this] { return chainDone_; }));
    *next = nullptr;  // breaks the cycle
  }

  // No square starts at -1, so a missing frame fails the comparison instead of crashing the test.
  static float frameX(engine::SpriteFrame* frame) { return frame ? frame->getRect().origin.x : -1; }

  std::unique_ptr<engine::Harness> harness_;
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::string>> callbacks_;
  // Stays true after a chain has ended. A test that runs a second chain must set it back to false
  // first, or the wait returns at once.
  bool chainDone_ = false;
};

TEST_F(GMImageManagerTest, SheetsUnderTwoKeysResolveTheirOwnFrames) {
  // Both sheets have an x.png, at 0 and at 16, so the x of the frame found shows which sheet
  // answered.
  writeSheet("cards", {{"x.png", 0}, {"only_cards.png", 8}});
  writeSheet("sam", {{"x.png", 16}, {"only_sam.png", 24}});
  loadChain({{"cards.plist", "cards"}, {"sam.plist", "sam"}});
  GMImageManager* images = GMImageManager::getInstance();

  EXPECT_EQ(callbacks_, (std::vector<std::pair<std::string, std::string>>{{"cards.plist", "cards"}, {"sam.plist", "sam"}}));
  EXPECT_TRUE(images->plistLoaded("cards.plist"));
  EXPECT_TRUE(images->plistLoaded("sam.plist"));
  EXPECT_EQ(frameX(images->spriteFrame("cards::x.png")), 0);
  // Key and name may be given apart or joined with "::"; both forms reach the same lookup result.
  EXPECT_EQ(frameX(images->spriteFrame("sam", "x.png")), 16);
  // The loader keeps earlier sheets' frames, so the later key finds them too, not the other way.
  EXPECT_EQ(frameX(images->spriteFrame("sam::only_cards.png")), 8);
  EXPECT_EQ(images->spriteFrame("cards::only_sam.png"), nullptr);
  EXPECT_EQ(frameX(images->spriteFrame("sam::only_sam.png")), 24);
  // Each sheet is recorded with its own picture.
  ASSERT_NE(images->textureForPLIST("cards.plist"), nullptr);
  // Comparing the two pictures catches a sheet that was recorded with the texture of its
  // neighbour.
  EXPECT_NE(images->textureForPLIST("cards.plist"), images->textureForPLIST("sam.plist"));
  EXPECT_EQ(images->textureForPLIST("sam.plist"), images->spriteFrame("sam::x.png")->getTexture());
}

TEST_F(GMImageManagerTest, RepeatedLoadCallsNothingBack) {
  writeSheet("res", {{"toast.png", 0}});
  loadChain({{"res.plist", "res"}});
  int calls = 0;
  GMImageManager::getInstance()->load_plist("res.plist", "res", [&](const std::string&, const std::string&) { ++calls; });
  // Half a second of frames gives a late callback the chance to show up before the count is
  // checked.
  harness_->advance(0.5);
  EXPECT_EQ(calls, 0);
  // Nothing is waiting to be decoded either, so the repeated call did not start a second read.
  EXPECT_EQ(engine::TextureCache::getInstance()->pendingLoads(), 0u);
}

TEST_F(GMImageManagerTest, FailingSheetsReportThroughTheCallbackAndTheChainGoesOn) {
  writeSheet("good", {{"a.png", 0}});
  // The four broken sheets fail at different points: no sheet file, a sheet that does not parse,
  // no picture file, and a picture that does not decode.
  writeSheet("nopicture", {{"b.png", 0}}, /*withPicture=*/false);
  std::ofstream(root_ / "corrupt.plist") << "<plist><dict><key>frames</key><dict>";  // cut short
  writeSheet("badpicture", {{"c.png", 0}}, false);
  std::ofstream(root_ / "badpicture.png") << "not a png";

  engine::LogCapture log;
  loadChain({{"missing.plist", "m"},
             {"corrupt.plist", "c"},
             {"nopicture.plist", "n"},
             {"badpicture.plist", "b"},
             {"good.plist", "g"}});
  GMImageManager* images = GMImageManager::getInstance();

  // Five callbacks for five sheets: the four failures are reported like the success, and only
  // plistLoaded and the log tell them apart.
  ASSERT_EQ(callbacks_.size(), 5u);
  EXPECT_EQ(callbacks_.back(), std::make_pair(std::string("good.plist"), std::string("g")));
  for (const char* failed : {"missing.plist", "corrupt.plist", "nopicture.plist", "badpicture.plist"}) {
    EXPECT_FALSE(images->plistLoaded(failed)) << failed;
    EXPECT_TRUE(log.contains(std::string("GMImageManager: sheet ") + failed)) << failed;
  }
  EXPECT_TRUE(images->plistLoaded("good.plist"));
  EXPECT_NE(images->spriteFrame("g", "a.png"), nullptr);
  // The sheet itself was readable, yet none of its frames may be found without the picture.
  EXPECT_EQ(images->spriteFrame("n", "b.png"), nullptr);
  // A failed sheet is not recorded, so it can be tried again.
  writeSheet("nopicture", {{"b.png", 0}});
  callbacks_.clear();
  // Left at true, it would end the next wait before the sheet was loaded.
  chainDone_ = false;
  loadChain({{"nopicture.plist", "n"}});
  EXPECT_TRUE(images->plistLoaded("nopicture.plist"));
}

TEST_F(GMImageManagerTest, FrameAnimationPlaysEachFrameInItsShareAndRestoresTheFirst) {
  // Holds both spellings of the numbers, x1 at 8 and x01 at 40, so an animation built with the
  // wrong digits shows a wrong x instead of a missing frame.
  writeSheet("phom", {{"start.png", 0}, {"x1.png", 8}, {"x2.png", 16}, {"x3.png", 24}, {"x4.png", 32},
                      {"x01.png", 40}, {"x02.png", 48}, {"x03.png", 56}, {"x04.png", 64}});
  loadChain({{"phom.plist", "phom"}});
  GMImageManager* images = GMImageManager::getInstance();
  engine::Scene* scene = engine::Scene::create();
  harness_->runScene(scene);

  struct Case {
    bool twoDigits;
    std::vector<float> expectedX;
  };
  for (const Case& c : {Case{false, {8, 16, 24, 32}}, Case{true, {40, 48, 56, 64}}}) {
    engine::Sprite* sprite = images->sprite("phom", "start.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // animationFrame looks for x1 to x4 and animationFrame2 for x01 to x04, with the same range
    // and total time.
    engine::Animate* animate = c.twoDigits ? images->animationFrame2("phom", "x", 1, 4, 0.4f, true)
                                           : images->animationFrame("phom", "x", 1, 4, 0.4f, true);
    // The 0.4 s are the length of the whole animation: 0.4 / 4 frames = 0.1 s each.
    EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f);
    sprite->runAction(animate);
    // Sample the middle of each 0.1 s share.
    harness_->advance(0.05);
    // The samples fall at 0.05, 0.15, 0.25 and 0.35 s, away from the frame changes, where rounding
    // could pick either neighbour.
    for (float x : c.expectedX) {
      EXPECT_EQ(frameX(sprite->getSpriteFrame()), x) << "at " << harness_->time();
      harness_->advance(0.1);
    }
    // The loop leaves the clock at 0.45 s and this moves it to 0.5 s, past the end at 0.4 s.
    // Square 0 is start.png, the frame the sprite had before the animation.
    harness_->advance(0.05);
    EXPECT_EQ(frameX(sprite->getSpriteFrame()), 0) << "the first frame comes back";
    sprite->removeFromParent();
  }
}

TEST_F(GMImageManagerTest, SpriteFallsBackToTheFileThenToNothing) {
  writeSheet("res", {{"toast.png", 0}});
  loadChain({{"res.plist", "res"}});
  GMImageManager* images = GMImageManager::getInstance();
  engine::LogCapture log;

  EXPECT_NE(images->sprite("res", "toast.png"), nullptr);
  // There is no such frame, but writeSheet left res.png in the resource folder, and the sprite is
  // made from that.
  EXPECT_NE(images->sprite("res.png"), nullptr) << "an image file of that name";
  EXPECT_EQ(images->sprite("res", "nothing.png"), nullptr);
  EXPECT_TRUE(log.contains("Sprite with resource [res::nothing.png] not created."));
}

TEST_F(GMImageManagerTest, UnloadDropsTheKeysFramesAndSheetAndAllowsAReload) {
  writeSheet("mini", {{"a.png", 0}, {"b.png", 8}});
  writeSheet("res", {{"toast.png", 16}});
  loadChain({{"res.plist", "res"}});
  callbacks_.clear();
  chainDone_ = false;
  GMImageManager* images = GMImageManager::getInstance();
  bool loaded = false;
  // Sheets loaded through this call are the ones unloadReservedPlists drops. The "res" sheet came
  // through load_plist and stays.
  images->load_plist_smart("mini.plist", "mini", [&](const std::string&, const std::string&) { loaded = true; });
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  engine::Texture* picture = images->textureForPLIST("mini.plist");
  ASSERT_NE(picture, nullptr);

  engine::LogCapture log;
  images->unloadReservedPlists();
  EXPECT_TRUE(log.contains("unload: [mini::a.png]"));
  EXPECT_TRUE(log.contains("unload: [mini::b.png]"));
  EXPECT_EQ(images->spriteFrame("mini::a.png"), nullptr);
  EXPECT_FALSE(images->plistLoaded("mini.plist"));
  // This lookup also writes the message that the next line looks for, so the two must keep their
  // order.
  EXPECT_EQ(images->textureForPLIST("mini.plist"), nullptr);
  EXPECT_TRUE(log.contains("texture for plist[mini.plist] not found"));
  EXPECT_NE(images->spriteFrame("res::toast.png"), nullptr) << "other keys stay";
  EXPECT_TRUE(images->plistLoaded("res.plist"));

  // The same flag serves both loads, so it is cleared before the reload is waited for.
  loaded = false;
  images->load_plist("mini.plist", "mini", [&](const std::string&, const std::string&) { loaded = true; });
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  EXPECT_NE(images->spriteFrame("mini::a.png"), nullptr);
}

TEST_F(GMImageManagerTest, TheFifteenShippedSheetsLoadInTheLoadingOrder) {
  // Replaces the temporary folder set by the fixture with the real resources. TearDown resets the
  // file utilities, so later tests are not affected.
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  const std::vector<std::pair<std::string, std::string>> sheets = {
      {kPathCards, kKeyCards}, {kPathLobby, kKeyLobby}, {kPathSysDialog, kKeySysDialog},
      {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathSelectGame, kKeySelectGame}, {kPathRes, kKeyRes},
      {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathBinh, kKeyBinh}, {kPathPoker, kKeyPoker},
      {kPathMiniGame, kKeyMiniGame}, {kPathSam, kKeySam}, {kPathLieng, kKeyLieng}, {kPathXocDia, kKeyXocDia},
      {kPathBaccarat, kKeyBaccarat}};
  loadChain(sheets);
  // Compares path and key of each callback in order, so a sheet that was skipped, repeated or
  // reported under another key fails here.
  EXPECT_EQ(callbacks_, sheets);
  for (const auto& [plist, key] : sheets) EXPECT_TRUE(GMImageManager::getInstance()->plistLoaded(plist)) << plist;
  EXPECT_NE(GMImageManager::getInstance()->spriteFrame(kKeyRes, "toast.png"), nullptr);
  EXPECT_NE(GMImageManager::getInstance()->spriteFrame(kKeyPhom, "phom_user_bg.png"), nullptr);
}

}  // namespace

TEST_F(GMImageManagerTest, LoadsAskedForWhileOneIsUnderWayEachCallBackInTurn) {
  writeSheet("cards", {{"c.png", 0}});
  writeSheet("sam", {{"s.png", 8}});
  GMImageManager* images = GMImageManager::getInstance();
  std::vector<std::string> order;
  auto record = [&](const std::string& plist, const std::string&) { order.push_back(plist); };
  // Two windows opening together: neither load may lose its callback; the same sheet asked for
  // twice is read once and answers once.
  images->load_plist("cards.plist", "cards", record);
  // No frame has been stepped since the first call, so this request arrives while the first load
  // is still under way.
  images->load_plist("sam.plist", "sam", record);
  images->load_plist("cards.plist", "cards", record);
  ASSERT_TRUE(waitFor([&] { return order.size() == 2; }));
  // The wait ends at the second answer. These extra frames would let a wrong third answer for
  // "cards.plist" arrive before the order is compared.
  harness_->advance(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"cards.plist", "sam.plist"}));
  EXPECT_NE(images->spriteFrame("cards::c.png"), nullptr);
  EXPECT_NE(images->spriteFrame("sam::s.png"), nullptr);
}
