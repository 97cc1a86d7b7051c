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

// The k-card subsets of n positions, as position lists with the positions left over after them.
struct Subset {
  std::array<int, 5> chosen;
  std::array<int, 8> rest;
};

std::vector<Subset> subsetsOfFive(int n) {
  std::vector<Subset> out;
  for (unsigned m = 0; m < (1u << n); ++m) {
    if (std::popcount(m) != 5) continue;
    Subset s{};
    int c = 0, r = 0;
    for (int i = 0; i < n; ++i) (m >> i & 1 ? s.chosen[c++] : s.rest[r++]) = i;
    out.push_back(s);
  }
  return out;
}

// Every split: chi 1 any five of the thirteen cards, chi 2 any five of the eight left, chi 3 the
// last three. The splits are made as they are ranked, from small position tables.
void BM_RankAllSplits(benchmark::State& state) {
  const std::vector<Subset> firsts = subsetsOfFive(13);
  const std::vector<Subset> seconds = subsetsOfFive(8);
  GMLogicMauBinh* logic = GMLogicMauBinh::getInstance();
  int fouls = 0, specials = 0, splits = 0;
  for (auto _ : state) {
    fouls = specials = splits = 0;
    for (const Subset& a : firsts) {
      std::array<int, 5> chi1;
      std::array<int, 8> left;
      for (int i = 0; i < 5; ++i) chi1[i] = kHand[a.chosen[i]];
      for (int i = 0; i < 8; ++i) left[i] = kHand[a.rest[i]];
      for (const Subset& b : seconds) {
        std::array<int, 5> chi2;
        std::array<int, 3> chi3;
        for (int i = 0; i < 5; ++i) chi2[i] = left[b.chosen[i]];
        for (int i = 0; i < 3; ++i) chi3[i] = left[b.rest[i]];
        const GMBinhArrangement r = logic->computeStrongCardList(chi1, chi2, chi3, true);
        fouls += r.foul;
        specials += r.special != kSpecialNone;
        ++splits;
      }
    }
    benchmark::DoNotOptimize(fouls);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(splits));
  state.counters["splits"] = splits;
  state.counters["fouls"] = fouls;
  state.counters["specials"] = specials;
}
BENCHMARK(BM_RankAllSplits)->Unit(benchmark::kMillisecond);

}  // namespace
