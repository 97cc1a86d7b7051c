// One offscreen frame of a busy screen: 200 sprites from a sheet (faded, upright or all turned)
// and 50 labels (one in five outlined), drawn by the software renderer at the design size.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

using namespace engine;

Texture* makeSheetTexture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  for (int i = 0; i < 16; ++i) {
    SDL_Rect r{(i % 4) * 64, (i / 4) * 64, 60, 60};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 40 + i * 12, 255 - i * 10, 120, 230));
  }
  return Texture::createWithSurface(s);
}

// Builds the scene on a sheet once, then draws it once a timed iteration (after a warming
// frame: uploads and rendered lines cached).
template <typename Build>
void timeFrames(benchmark::State& state, Texture* (*makeSheet)(), Build build) {
  setLogEcho(false);
  FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  auto renderer = Renderer::create({});
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  Texture* sheet = makeSheet();
  sheet->retain();
  Scene* scene = Scene::create();
  scene->retain();
  build(scene, sheet);
  AutoreleasePool::drain();
  renderer->drawScene(scene);
  for (auto _ : state) {
    renderer->drawScene(scene);
    benchmark::DoNotOptimize(renderer->framesDrawn());
  }
  scene->release();
  sheet->release();
}

void BM_FrameOf200SpritesAnd50Labels(benchmark::State& state) {
  timeFrames(state, makeSheetTexture, [&](Scene* scene, Texture* sheet) {
    for (int i = 0; i < 200; ++i) {
      Rect rect((i % 4) * 64.0f, ((i / 4) % 4) * 64.0f, 60, 60);
      Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, rect, false));
      s->setPosition(40.0f + (i * 97) % 1200, 40.0f + (i * 53) % 720);
      // Arg 1 turns every sprite a little, off the plain upright copies.
      if (state.range(0)) s->setRotation(5.0f + static_cast<float>(i % 7) * 5);
      s->setOpacity(static_cast<uint8_t>(155 + i % 100));
      scene->addChild(s, i % 5);
    }
    for (int i = 0; i < 50; ++i) {
      Label* l = Label::createWithTTF("Người chơi " + std::to_string(i) + ": 1.250.000",
                                      "fonts/Roboto-Regular.ttf", 24);
      if (i % 5 == 0) l->enableOutline(Color4B::BLACK, 2);
      l->setPosition(120.0f + (i % 5) * 240, 30.0f + (i / 5) * 75);
      scene->addChild(l, 10);
    }
  });
}
BENCHMARK(BM_FrameOf200SpritesAnd50Labels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A card table as a game draws it: a felt backdrop, four seats (avatar, name, money, a turn
// timer), 13 cards fanned in the player's hand, 20 cards thrown on the table at all angles,
// the table's texts and a toast.
Texture* makeCardSheet() {
  // Card faces 72 x 96 (a white face, a coloured pip, a soft transparent margin), an avatar
  // and a panel.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (int i = 0; i < 12; ++i) {
    SDL_Rect face{(i % 6) * 80 + 2, (i / 6) * 100 + 2, 72, 96};
    SDL_FillRect(s, &face, SDL_MapRGBA(s->format, 250, 250, 245, 255));
    SDL_Rect pip{face.x + 24, face.y + 32, 24, 32};
    SDL_FillRect(s, &pip, SDL_MapRGBA(s->format, i % 2 ? 200 : 20, 20, 30, 255));
  }
  SDL_Rect avatar{0, 220, 100, 100};
  SDL_FillRect(s, &avatar, SDL_MapRGBA(s->format, 90, 140, 200, 255));
  SDL_Rect panel{120, 220, 120, 60};
  SDL_FillRect(s, &panel, SDL_MapRGBA(s->format, 20, 20, 40, 200));
  return Texture::createWithSurface(s);
}

void BM_CardTableFrame(benchmark::State& state) {
  timeFrames(state, makeCardSheet, [&](Scene* scene, Texture* sheet) {
    auto card = [&](int i) { return SpriteFrame::create(sheet, Rect((i % 12 % 6) * 80.0f, (i % 12 / 6) * 100.0f, 76, 100), false); };
    const char* font = "fonts/Roboto-Regular.ttf";
    scene->addChild(LayerColor::create(Color4B(10, 80, 40, 255), 1280, 800));
    const Vec2 seats[4] = {{640, 90}, {1180, 400}, {640, 720}, {100, 400}};
    for (int seat = 0; seat < 4; ++seat) {
      Sprite* avatar = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(0, 220, 100, 100), false));
      avatar->setPosition(seats[seat]);
      scene->addChild(avatar, 1);
      Sprite* panel = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(120, 220, 120, 60), false));
      panel->setPosition(seats[seat].x, seats[seat].y - 70);
      scene->addChild(panel, 1);
      Label* name = Label::createWithTTF("Người chơi " + std::to_string(seat + 1), font, 20);
      name->setPosition(seats[seat].x, seats[seat].y - 60);
      scene->addChild(name, 2);
      Label* money = Label::createWithTTF("1.250.000", font, 18);
      money->setTextColor(Color4B(255, 220, 60, 255));
      money->setPosition(seats[seat].x, seats[seat].y - 82);
      scene->addChild(money, 2);
      Sprite* ring = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(0, 220, 100, 100), false));
      ProgressTimer* timer = ProgressTimer::create(ring);
      timer->setType(ProgressTimer::Type::RADIAL);
      timer->setPercentage(35.0f + seat * 15);
      timer->setScale(1.2f);
      timer->setOpacity(160);
      timer->setPosition(seats[seat]);
      scene->addChild(timer, 3);
    }
    for (int i = 0; i < 13; ++i) {  // the hand, fanned about a point below the screen
      Sprite* s = Sprite::createWithSpriteFrame(card(i));
      const float angle = (i - 6) * 4.0f;
      s->setRotation(angle);
      s->setScale(1.3f);
      s->setPosition(640 + std::sin(angle * 3.14159265f / 180) * 700, -520 + std::cos(angle * 3.14159265f / 180) * 700);
      scene->addChild(s, 10 + i);
    }
    for (int i = 0; i < 20; ++i) {  // thrown on the table
      Sprite* s = Sprite::createWithSpriteFrame(card(i * 7));
      s->setRotation(static_cast<float>((i * 37) % 90 - 45));
      s->setPosition(420.0f + (i % 10) * 48, 380.0f + (i / 10) * 90 + (i % 3) * 6);
      scene->addChild(s, 5);
    }
    Label* pot = Label::createWithTTF("Tổng cược: 12.500.000", font, 26);
    pot->enableOutline(Color4B::BLACK, 2);
    pot->setPosition(640, 560);
    scene->addChild(pot, 6);
    Label* turn = Label::createWithTTF("Lượt của bạn", font, 22);
    turn->setPosition(640, 250);
    scene->addChild(turn, 6);
    Scale9Sprite* toastBack = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(120, 220, 120, 60), false));
    toastBack->setPreferredSize(Size(520, 64));
    toastBack->setPosition(640, 640);
    scene->addChild(toastBack, 50);
    Label* toast = Label::createWithTTF("Bạn đã thắng 2.400.000 ở ván trước", font, 22);
    toast->setPosition(640, 640);
    scene->addChild(toast, 51);
  });
}
BENCHMARK(BM_CardTableFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
