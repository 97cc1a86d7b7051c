// Ranking runs on every drag of an arrangement; the split workload weighs every arrangement of
// one hand (C(13,5) x C(8,5) = 72,072), as a helper that searches arrangements would.

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <vector>

#include "games/phom_maubinh/GMLogicMauBinh.h"

namespace {

int id(int number, int suit) { return (suit - 1) * 13 + number; }

// Two flushes, two aces and some near-straights: promotions and fouls both occur.
const std::array<int, 13> kHand = {id(6, 4), id(7, 4), id(9, 4), id(10, 4), id(12, 4),
                                   id(2, 3), id(4, 3), id(5, 3), id(9, 3), id(12, 3),
                                   id(1, 2), id(1, 1), id(3, 2)};

void BM_RankArrangement(benchmark::State& state) {
  GMLogicMauBinh* logic = GMLogicMauBinh::getInstance();
  const std::span<const int> all(kHand);
  for (auto _ : state) {
    GMBinhArrangement a = logic->computeStrongCardList(all.subspan(0, 5), all.subspan(5, 5), all.subspan(10, 3), true);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_RankArrangement);

struct Split {
  std::array<int, 5> chi1;
  std::array<int, 5> chi2;
  std::array<int, 3> chi3;
};

std::vector<Split> allSplits() {
  std::vector<Split> splits;
  for (unsigned a = 0; a < (1u << 13); ++a) {
    if (std::popcount(a) != 5) continue;
    for (unsigned b = 0; b < (1u << 13); ++b) {
      if (std::popcount(b) != 5 || (a & b)) continue;
      Split s{};
      int n1 = 0, n2 = 0, n3 = 0;
      for (int i = 0; i < 13; ++i) {
        if (a >> i & 1) {
          s.chi1[n1++] = kHand[i];
        } else if (b >> i & 1) {
          s.chi2[n2++] = kHand[i];
        } else {
          s.chi3[n3++] = kHand[i];
        }
      }
      splits.push_back(s);
    }
  }
  return splits;
}

void BM_RankAllSplits(benchmark::State& state) {
  const std::vector<Split> splits = allSplits();
  GMLogicMauBinh* logic = GMLogicMauBinh::getInstance();
  int fouls = 0, specials = 0;
  for (auto _ : state) {
    fouls = specials = 0;
    for (const Split& s : splits) {
      const GMBinhArrangement a = logic->computeStrongCardList(s.chi1, s.chi2, s.chi3, true);
      fouls += a.foul;
      specials += a.special != kSpecialNone;
    }
    benchmark::DoNotOptimize(fouls);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(splits.size()));
  state.counters["splits"] = static_cast<double>(splits.size());
  state.counters["fouls"] = fouls;
  state.counters["specials"] = specials;
}
BENCHMARK(BM_RankAllSplits)->Unit(benchmark::kMillisecond);

}  // namespace
