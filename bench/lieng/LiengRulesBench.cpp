// The dealer codes every hand it deals and settles every game; the workloads weigh all 22,100
// three-card hands and a full table's settlement with side pots.

#include <benchmark/benchmark.h>

#include <vector>

#include "tools/testserver/dealers/LiengRules.h"

namespace {

void BM_CodeEveryHand(benchmark::State& state) {
  for (auto _ : state) {
    long sum = 0;
    for (int a = 1; a <= 52; ++a)
      for (int b = a + 1; b <= 52; ++b)
        for (int c = b + 1; c <= 52; ++c) sum += testserver::lieng::code({a, b, c});
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 22100);
}
BENCHMARK(BM_CodeEveryHand);

// Nine players, three all in at different stakes, two folded: five layers of pots.
void BM_SettleAFullTable(benchmark::State& state) {
  using S = testserver::lieng::Stake;
  const std::vector<S> stakes = {{1, 2000, false, 7},    {2, 9000, false, 104},  {3, 9000, true, 10005},
                                 {4, 5000, false, 10},   {5, 9000, false, 3},    {6, 1000, true, 9},
                                 {7, 7000, false, 10002}, {8, 9000, false, 114}, {9, 3000, false, 0}};
  for (auto _ : state) benchmark::DoNotOptimize(testserver::lieng::settle(stakes));
}
BENCHMARK(BM_SettleAFullTable);

}  // namespace
