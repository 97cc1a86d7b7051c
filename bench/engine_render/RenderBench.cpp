// One offscreen frame of a busy screen: 200 sprites from a sheet (faded, upright or all turned)
// and 50 labels (one in five outlined), drawn by the software renderer at the design size.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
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

void BM_FrameOf200SpritesAnd50Labels(benchmark::State& state) {
  setLogEcho(false);
  FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  auto renderer = Renderer::create({});
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  Texture* sheet = makeSheetTexture();
  sheet->retain();
  Scene* scene = Scene::create();
  scene->retain();
  for (int i = 0; i < 200; ++i) {
    Rect rect((i % 4) * 64.0f, ((i / 4) % 4) * 64.0f, 60, 60);
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, rect, false));
    s->setPosition(40.0f + (i * 97) % 1200, 40.0f + (i * 53) % 720);
    // Arg 1 turns every sprite a little, which leaves SDL's fast upright copies.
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
  AutoreleasePool::drain();
  renderer->drawScene(scene);  // warm: uploads and rendered lines cached
  for (auto _ : state) {
    renderer->drawScene(scene);
    benchmark::DoNotOptimize(renderer->framesDrawn());
  }
  scene->release();
  sheet->release();
}
BENCHMARK(BM_FrameOf200SpritesAnd50Labels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
