// One frame's update of a scene of 500 nodes, each running a sequence of actions, as a busy
// table with cards and chips in flight does.
#include <benchmark/benchmark.h>

#include "engine/action/ActionEase.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include "../AllocationCounter.h"

namespace {

using namespace engine;

void BM_FrameUpdate500Nodes(benchmark::State& state) {
  Harness harness;
  auto* scene = Scene::create();
  harness.runScene(scene);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* node = Node::create();
    node->setPosition(static_cast<float>(i % 40) * 30, static_cast<float>(i / 40) * 60);
    node->setContentSize({60, 80});
    scene->addChild(node, i % 7);
    node->runAction(RepeatForever::create(Sequence::create(
        EaseExponentialOut::create(MoveBy::create(0.3f, {40, 10})), DelayTime::create(0.05f),
        Spawn::create(FadeTo::create(0.2f, 120), ScaleTo::create(0.2f, 1.2f), RotateBy::create(0.2f, 30)),
        CallFunc::create([] {}), MoveBy::create(0.3f, {-40, -10}), FadeTo::create(0.1f, 255),
        ScaleTo::create(0.1f, 1.0f), nullptr)));
  }
  harness.step();  // the first frame drains the creation pool
  long before = g_allocations.load();
  for (auto _ : state) harness.step();
  long allocations = g_allocations.load() - before;
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameUpdate500Nodes)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
