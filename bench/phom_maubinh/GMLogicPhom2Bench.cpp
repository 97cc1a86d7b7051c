// The meld finder runs on every take, discard and instant-win check of a turn; it has to stay
// far below a frame. Reports the per-call percentiles over dense hands (many melds to weigh).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "games/phom_maubinh/GMLogicPhom2.h"

namespace {

// Builds hands that are rich in overlapping melds by drawing from six neighbouring values in four
// suits, 24 cards, so size must not exceed 24. The seed depends on size alone, which repeats the
// same hands for a given size from run to run.
std::vector<std::vector<PhomCard2>> denseHands(int size, int count) {
  std::mt19937 rng(static_cast<unsigned>(size) * 7919u);
  std::vector<std::vector<PhomCard2>> hands;
  for (int k = 0; k < count; ++k) {
    std::vector<int> pool;
    // low is 1 to 7, so the highest value is 7 + 5 = 12 and an id never spills into the next
    // suit's block of 13.
    const int low = 1 + static_cast<int>(rng() % 7);
    for (int s = 0; s < 4; ++s) {
      for (int v = low; v < low + 6; ++v) pool.push_back(s * 13 + v);
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    const int taken = static_cast<int>(rng() % 4);
    std::vector<PhomCard2> hand;
    // The first 0 to 3 cards are flagged; the shuffle that follows spreads them through the hand.
    for (int i = 0; i < size; ++i) hand.push_back(PhomCard2::create(pool[i], i < taken));
    std::shuffle(hand.begin(), hand.end(), rng);
    hands.push_back(hand);
  }
  return hands;
}

void BM_FindPhom(benchmark::State& state) {
  const auto hands = denseHands(static_cast<int>(state.range(0)), 1024);
  GMLogicPhom2* logic = GMLogicPhom2::getInstance();
  std::vector<double> micros;
  size_t i = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The index wraps after 1024 hands, so long runs weigh the same mix again.
    auto melds = logic->findPhom(hands[i++ % hands.size()]);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(melds);
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_FindPhom)->Arg(10)->Arg(11);

}  // namespace
