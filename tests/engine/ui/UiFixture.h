#pragma once

#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"

namespace engine::ui::test {

// A running scene on the harness, and sprite frames of any size made in memory.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogEcho(false);
    FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    scene = Scene::create();
    harness.runScene(scene);
  }
  void TearDown() override {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    FileUtils::getInstance()->reset();
    setLogEcho(true);
  }

  // Registers a plain frame of w x h in one colour under `name` and returns it.
  SpriteFrame* frame(const std::string& name, int w, int h, Color3B colour = Color3B(200, 100, 50)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 255));
    Texture* texture = Texture::createWithSurface(surface);
    SpriteFrame* made = SpriteFrame::createWithTexture(texture);
    SpriteFrameCache::getInstance()->addSpriteFrame(made, name);
    return made;
  }

  Harness harness;
  Scene* scene = nullptr;
};

}  // namespace engine::ui::test
