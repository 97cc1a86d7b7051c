// One offscreen frame of the Tai Xiu window with its road-chart popup open on 120 rounds (both
// charts, the road and a full bead plate), drawn by the software renderer at the design size.
// A frame must stay well inside 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "mini/TaiXiu.h"
#include "mini/TaiXiuPopupSoiCau.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "ui/GMBaseScene.h"

#include "BenchSheets.h"

namespace {

// Everything up to the warming draw is untimed setup. A sheet that fails to load, or a missing
// renderer, marks the run skipped and returns before the loop.
void BM_TaiXiuWindowWithRoadCharts(benchmark::State& state) {
  engine::setLogEcho(false);
  engine::Harness harness;
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  GMCommon::getInstance()->loadConfiguration();
  // Only the first entry spells out the pair type. The element type of the list is deduced from
  // it, since the bare braces after it have none of their own.
  for (const auto& [plist, key] : {std::pair<std::string, std::string>{"taixiu.plist", "taixiu.plist"},
                                   {"tx_animations.plist", "tx_animations.plist"}, {"res.plist", kKeyRes},
                                   {"select_game.plist", kKeySelectGame},
                                   {"sysdialog_extend.plist", kKeySysDialog_Extend}}) {
    if (!loadSheet(harness, plist, key)) {
      state.SkipWithError(("no sheet " + plist).c_str());
      return;
    }
  }
  GMBaseScene* scene = GMBaseScene::create();
  harness.runScene(scene);
  TaiXiu* window = TaiXiu::make();
  window->init(scene);
  scene->addChild(window, window->getMiniZoder());
  // Dropped only after addChild, so the scene's hold keeps the window alive for openSoiCau below.
  window->release();
  std::string history;
  // Rounds run from 120 down to 1, five values each in one flat comma list: 120 divides by 3, so
  // the text starts "0,2,1,1,120,0,6,5,1,119". 40 rounds get the first pattern and 80 the second.
  for (int i = 120; i >= 1; --i)
    history += std::string(history.empty() ? "" : ",") + (i % 3 ? "0,6,5,1," : "0,2,1,1,") + std::to_string(i);
  GMJsonMessage info(cmdTaiXiuInfo);
  info.setSuccess(true);
  // Six fields, the last a single text with its own commas; the history follows as the seventh.
  for (const char* f : {"0", "700", "800", "40", "true", "10000,0,0,0"}) info.writeUTF(f);
  info.writeUTF(history);
  info.pack();
  GMExtensionResponse::getInstance()->onExtensionResponse(info);
  // The response is queued, so a frame runs to deliver it before the popup opens.
  harness.step();
  window->openSoiCau();
  harness.step();
  engine::Renderer* renderer = engine::Screenshot::renderer();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  renderer->drawScene(scene);  // warm: uploads and rendered lines cached
  for (auto _ : state) {
    renderer->drawScene(scene);
    benchmark::DoNotOptimize(renderer->framesDrawn());
  }
  engine::Screenshot::shutdown();
}
BENCHMARK(BM_TaiXiuWindowWithRoadCharts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
