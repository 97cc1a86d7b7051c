// The five-reel machine: its reels turning while a result is awaited (a steady frame allocates
// nothing and moves the reels in well under 0.1 ms), and one offscreen frame with all twenty
// lines lit, drawn by the software renderer at the design size (under 8 ms, half a 60 Hz frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "mini/SlotsNew1.h"

#include "../AllocationCounter.h"
#include "BenchSheets.h"

namespace {

// A machine on the shipped resources, its sheets loaded.
SlotsNew1* openMachine(engine::Harness& harness, benchmark::State& state) {
  engine::setLogEcho(false);
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  GMCommon::getInstance()->loadConfiguration();
  for (const auto& [plist, key] : {std::pair<std::string, std::string>{"slot1.plist", "slot1.plist"},
                                   {"slot2.plist", "slot2.plist"}, {"res.plist", kKeyRes},
                                   {kPathXocDia, kKeyXocDia}, {kPathPoker, kKeyPoker}, {kPathPhom, kKeyPhom}}) {
    if (!loadSheet(harness, plist, key)) {
      state.SkipWithError(("no sheet " + plist).c_str());
      return nullptr;
    }
  }
  SlotsNew1* machine = SlotsNew1::create();
  harness.runScene(machine);
  harness.step();
  return machine;
}

void BM_SlotsNew1SpinningFrame(benchmark::State& state) {
  engine::Harness harness;
  SlotsNew1* machine = openMachine(harness, state);
  if (!machine) return;
  GMCommon::getInstance()->meData.money = 1e9;
  machine->quay();  // no server: the reels turn for the answer
  // Every reel started and wrapped, and the scene's own start-up timers (about 7 s in) are past.
  harness.advance(10);
  // A minute of the machine's frames on this thread, counted outside the timing loop (the loop's
  // own start allocates).
  const long before = g_threadAllocations;
  for (int frame = 0; frame < 3600; ++frame) machine->updateReels(1.0f / 60);
  const long allocations = g_threadAllocations - before;
  if (!machine->getSpinning() || machine->getReel(4).counter() < 100) state.SkipWithError("the reels are not turning");
  state.counters["allocs_per_minute"] = benchmark::Counter(static_cast<double>(allocations));
  if (allocations != 0) state.SkipWithError("the turning reels allocated");
  machine->setStopTarget(1 << 30);  // the timed frames go on turning however many there are
  for (auto _ : state) machine->updateReels(1.0f / 60);
}
BENCHMARK(BM_SlotsNew1SpinningFrame)->Unit(benchmark::kMicrosecond);

void BM_SlotsNew1FrameWithAllLines(benchmark::State& state) {
  engine::Harness harness;
  SlotsNew1* machine = openMachine(harness, state);
  if (!machine) return;
  for (int line = 1; line <= 20; ++line) machine->getLine(line)->setVisible(true);
  engine::Renderer* renderer = engine::Screenshot::renderer();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  renderer->drawScene(machine);  // warm: uploads and rendered texts cached
  for (auto _ : state) {
    renderer->drawScene(machine);
    benchmark::DoNotOptimize(renderer->framesDrawn());
  }
  // GM_BENCH_FRAME=<file.png> keeps the frame's picture, to compare builds to the bit.
  if (const char* path = std::getenv("GM_BENCH_FRAME")) renderer->saveScreenshot(path);
  engine::Screenshot::shutdown();
}
BENCHMARK(BM_SlotsNew1FrameWithAllLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
