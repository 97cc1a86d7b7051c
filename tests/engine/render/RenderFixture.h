#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Screenshot.h"

namespace engine::test {

using Pixel = Renderer::Pixel;

// A block of a picture: a rectangle (x, y from the top-left, pixels) of one RGBA colour.
struct Block {
  int x, y, w, h;
  uint8_t r, g, b, a;
};

// Each test gets a scratch folder on the resource search path, the bundled fonts, fresh caches,
// a clean director and the offscreen renderer; log lines are captured, not echoed.
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("gm_render_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Director::getInstance()->reset();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
    FileUtils::getInstance()->addSearchPath(dir_.string(), true);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    ASSERT_NE(Screenshot::renderer(), nullptr);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    FileUtils::getInstance()->reset();
    MainThread::clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    setLogEcho(true);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // A PNG of w x h, transparent, with the blocks painted in order.
  void writePng(const std::string& name, int w, int h, const std::vector<Block>& blocks) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0);
    for (const Block& b : blocks) {
      SDL_Rect r{b.x, b.y, b.w, b.h};
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, b.r, b.g, b.b, b.a));
    }
    ASSERT_EQ(IMG_SavePNG(s, path(name).c_str()), 0);
    SDL_FreeSurface(s);
  }
  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  // A sheet plist: frames given as (name, frame rect, rotated, offset, source size) strings.
  struct FrameSpec {
    FrameSpec(std::string n, std::string f, bool r = false, std::string o = "{0,0}",
              std::string s = "")
        : name(std::move(n)), frame(std::move(f)), rotated(r), offset(std::move(o)),
          sourceSize(std::move(s)) {}
    std::string name, frame;
    bool rotated;
    std::string offset, sourceSize;
  };
  static std::string sheet(const std::vector<FrameSpec>& frames, const std::string& texture) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>frames</key>\n<dict>\n";
    for (const auto& f : frames) {
      xml += "<key>" + f.name + "</key>\n<dict>\n<key>frame</key><string>" + f.frame +
             "</string>\n<key>offset</key><string>" + f.offset + "</string>\n<key>rotated</key>" +
             (f.rotated ? "<true/>" : "<false/>") + "\n<key>sourceSize</key><string>" +
             (f.sourceSize.empty() ? "{0,0}" : f.sourceSize) + "</string>\n</dict>\n";
    }
    xml += "</dict>\n";
    if (!texture.empty())
      xml += "<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
             "<key>textureFileName</key><string>" + texture + "</string>\n</dict>\n";
    xml += "</dict>\n</plist>\n";
    return xml;
  }

  // Shows `node` alone in a new running scene and draws one frame.
  Scene* show(Node* node) {
    Scene* scene = Scene::create();
    if (node) scene->addChild(node);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->applyPendingScene();
    Screenshot::drawNow();
    return scene;
  }
  Pixel at(int x, int y) { return Screenshot::renderer()->readPixel(x, y); }

  LogCapture logs_;
  std::filesystem::path dir_;
};

inline const Pixel kBlack{0, 0, 0, 255};

}  // namespace engine::test
