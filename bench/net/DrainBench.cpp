// A burst of 10,000 messages queued at once, then frames of 1/60 s until the running scene's
// handler has seen the last: the time is what those frames cost, and "frames" (with
// "on_screen_s", frames / 60) how long the burst holds up every later event on screen.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "ui/GMBaseScene.h"

namespace {

constexpr int kBurst = 10000;

void BM_BurstToLastHandled(benchmark::State& state) {
  engine::setLogEcho(false);
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  engine::Harness harness;
  GMCommon::getInstance()->loadConfiguration();
  GMBaseScene* scene = GMBaseScene::create();
  int handled = 0;
  scene->addGMEvent("1104", [&handled](GMJsonMessage message) { handled += !message.readDataReceiver().empty(); });
  harness.runScene(scene);
  harness.step(0);
  // A turn as a table sends it.
  GMJsonMessage turn("1104");
  turn.setSuccess(true);
  for (const char* field : {"57", "100201", "100202", "14#15#16", "20"}) turn.writeUTF(field);
  turn.pack();

  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    handled = 0;
    for (int i = 0; i < kBurst; ++i) GMExtensionResponse::getInstance()->onExtensionResponse(turn);
    state.ResumeTiming();
    while (handled < kBurst) {
      harness.step();
      ++frames;
    }
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["on_screen_s"] = benchmark::Counter(frames / 60, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BurstToLastHandled)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
