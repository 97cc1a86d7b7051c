// The Tien Len table's costs a player feels: a tap on the hand (hit test, the engine's
// suggestion, the new selection; the Sam hand's too), the check before a play, a deal into the hand layer (sort and
// 13 moves), and an offscreen frame of the dealt hand with a play on the table. Each reports its
// 99th percentile in microseconds ("p99_us") beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GMCardId.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "games/tienlen_sam/GMCardInGameTLMN.h"
#include "games/tienlen_sam/GMHandPicker.h"
#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMSamHandPicker.h"

namespace {

using Clock = std::chrono::steady_clock;

// A Tien Len deal of 13: 3 4 5 6 6 7 8 9 9 10 J K 2 over mixed suits.
const std::vector<int> kHand = {16, 4, 31, 45, 19, 33, 47, 8, 21, 35, 11, 13, 15};

void reportP99(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

std::vector<GMHandRow> rowsOf(const std::vector<int>& ids, GMSamCardValue (*value)(int) = &GMSamCardValue::tienLen) {
  std::vector<GMHandRow> rows;
  for (int id : ids) rows.push_back({value(id), false, false});
  std::sort(rows.begin(), rows.end(), [](const GMHandRow& a, const GMHandRow& b) { return GMSamCardValue::lessByRank(a.card, b.card); });
  return rows;
}

// Taps along a dealt hand, on a lead or against a pair of 5s: the hit test, the engine's
// suggestion and the new selection.
void tapAlong(benchmark::State& state, const GMHandPicker& picker, const std::vector<int>& hand,
              GMSamCardValue (*value)(int), float left, float spacing) {
  const std::vector<GMHandRow> start = rowsOf(hand, value);
  std::vector<GMCardPos> centres;
  for (size_t i = 0; i < start.size(); ++i) centres.push_back({left + spacing * i + 60, 100});
  GMHandRound round;
  round.newRound = state.range(0) == 0;
  if (!round.newRound) round.tablePlays = {{value(GMCardId::idOf(2, 5)), value(GMCardId::idOf(3, 5))}};
  std::vector<double> micros;
  size_t tap = 0;
  for (auto _ : state) {
    std::vector<GMHandRow> rows = start;
    const auto t0 = Clock::now();
    const int hit = GMHandPicker::hitCard(centres, {centres[tap % centres.size()].x - 20, 100}, spacing);
    picker.tap(rows, hit, round);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(rows);
    ++tap;
  }
  reportP99(state, micros);
}

void BM_Tap(benchmark::State& state) { tapAlong(state, GMHandPicker(), kHand, &GMSamCardValue::tienLen, 160, 83); }
BENCHMARK(BM_Tap)->Arg(0)->Arg(1);  // 0 a lead, 1 against a pair of 5s

// A Sam deal of 10: 3 4 5 6 6 7 8 9 9 2.
void BM_SamTap(benchmark::State& state) {
  std::vector<int> ten(kHand.begin(), kHand.begin() + 9);
  ten.push_back(15);
  tapAlong(state, GMSamHandPicker(), ten, &GMSamCardValue::sam, 180, 95);
}
BENCHMARK(BM_SamTap)->Arg(0)->Arg(1);

void BM_CheckCardFire(benchmark::State& state) {
  GMHandPicker picker;
  std::vector<GMHandRow> rows = rowsOf(kHand);
  for (int i : {4, 5, 6, 7}) rows[i].selected = true;  // 6 7 8 9: a straight
  GMHandRound round;
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    GMSamCardList play = picker.checkCardFire(rows, round);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(play);
  }
  reportP99(state, micros);
}
BENCHMARK(BM_CheckCardFire);

// The hand layer on a running scene with the card sheet loaded.
struct Table {
  Table() {
    engine::setLogEcho(false);
    engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
    bool done = false;
    GMImageManager::getInstance()->load_plist(kPathCards, kKeyCards, [&](const std::string&, const std::string&) { done = true; });
    for (int i = 0; i < 5000 && !done; ++i) {
      harness.step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    scene = engine::Scene::create();
    hand = GMCardInGameTLMN::create();
    scene->addChild(hand);
    hand->initListCard(53);
    harness.runScene(scene);
    harness.step();
    for (int id : kHand) ids.push_back(std::to_string(id));
  }
  engine::Harness harness;
  engine::Scene* scene = nullptr;
  GMCardInGameTLMN* hand = nullptr;
  std::vector<std::string> ids;
};

void BM_Deal(benchmark::State& state) {
  Table table;
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    table.hand->actionDealCard(table.ids);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    state.PauseTiming();
    table.hand->onResetGame();
    engine::AutoreleasePool::drain();
    state.ResumeTiming();
  }
  reportP99(state, micros);
}
BENCHMARK(BM_Deal);

void BM_FrameOfTheDealtHand(benchmark::State& state) {
  Table table;
  table.hand->actionDealCard(table.ids);
  table.harness.advance(1.2);
  table.hand->updateDataTurn(0, false, {}, false);
  table.hand->actionHitCardSam_me(1, {"5", "18"});
  table.harness.advance(0.3);
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(engine::Screenshot::drawNow());
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  reportP99(state, micros);
}
BENCHMARK(BM_FrameOfTheDealtHand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
