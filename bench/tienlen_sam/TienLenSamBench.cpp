// Every call of the two rules engines on 13-card hands, timed one call at a time over many
// deals; each benchmark reports the mean and the 50th and 99th percentiles (goal: p99 < 10 us).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include "games/tienlen_sam/GMLogicSam.h"
#include "games/tienlen_sam/GMLogicTienLen.h"

namespace {

struct Scenario {
  GMSamCardList hand;
  GMSamCardList table;      // a valid set played from another hand
  GMSamCardValue tap;       // a hand card
  GMSamCardList pair;       // two hand cards
  GMSamCardList selection;  // some hand cards
  GMSamCardList attempt;    // hand cards as many as the table set
};

using Maker = GMSamCardValue (*)(int);

std::vector<int> subsetIds(const std::vector<int>& ids, unsigned mask) {
  std::vector<int> out;
  for (size_t i = 0; i < ids.size(); ++i)
    if (mask & (1u << i)) out.push_back(ids[i]);
  return out;
}

GMSamCardList cards(const std::vector<int>& ids, Maker make) {
  GMSamCardList list;
  for (int id : ids) list.push_back(make(id));
  return list;
}

// Deals built the same way for both games: half the hands hold a planted four or three pairs in a
// row, so that the chop searches run too; the table set is a play of the other hand of a kind
// chosen at random.
template <typename Engine>
std::vector<Scenario> makeScenarios(const Engine& engine, Maker make, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<Scenario> scenarios;
  while (scenarios.size() < 512) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::vector<int> hand;
    auto take = [&](int number, int count) {
      for (size_t i = 0; i < deck.size() && count > 0;) {
        if ((deck[i] - 1) % 13 + 1 == number) {
          hand.push_back(deck[i]);
          deck.erase(deck.begin() + static_cast<long>(i));
          --count;
        } else {
          ++i;
        }
      }
    };
    switch (rng() % 4) {
      case 0: take(1 + static_cast<int>(rng() % 13), 4); break;
      case 1: {
        int low = 3 + static_cast<int>(rng() % 9);
        for (int n = low; n < low + 3; ++n) take(n, 2);
        break;
      }
      default: break;
    }
    while (hand.size() < 13) {
      hand.push_back(deck.back());
      deck.pop_back();
    }
    std::vector<int> other(deck.end() - 13, deck.end());

    std::vector<std::vector<unsigned>> byGroup(70);
    for (unsigned mask = 1; mask < (1u << 13); ++mask) {
      if (__builtin_popcount(mask) > 8) continue;
      int group = engine.getGroupType(cards(subsetIds(other, mask), make));
      if (group != 0) byGroup[group].push_back(mask);
    }
    std::vector<int> groups;
    for (int g = 0; g < 70; ++g)
      if (!byGroup[g].empty()) groups.push_back(g);
    const auto& plays = byGroup[groups[rng() % groups.size()]];

    Scenario s;
    s.hand = cards(hand, make);
    s.table = cards(subsetIds(other, plays[rng() % plays.size()]), make);
    s.tap = s.hand[rng() % 13];
    std::vector<int> order(13);
    for (int i = 0; i < 13; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    s.pair = {s.hand[order[0]], s.hand[order[1]]};
    for (size_t i = 0; i < 2 + rng() % 7; ++i) s.selection.push_back(s.hand[order[i]]);
    for (size_t i = 0; i < s.table.size(); ++i) s.attempt.push_back(s.hand[order[i]]);
    scenarios.push_back(std::move(s));
  }
  return scenarios;
}

const std::vector<Scenario>& tienLenScenarios() {
  static const std::vector<Scenario> s =
      makeScenarios(*GMLogicTienLen::getInstance(), &GMSamCardValue::tienLen, 5);
  return s;
}

const std::vector<Scenario>& samScenarios() {
  static const std::vector<Scenario> s = makeScenarios(*GMLogicSam::getInstance(), &GMSamCardValue::sam, 37);
  return s;
}

// Times each call on its own and reports the percentiles of those times.
template <typename Call>
void timeCalls(benchmark::State& state, const std::vector<Scenario>& scenarios, Call call) {
  using Clock = std::chrono::steady_clock;
  constexpr size_t kMaxSamples = 1 << 20;  // plenty for a 99th percentile
  std::vector<double> samples;
  samples.reserve(kMaxSamples);
  size_t i = 0;
  for (auto _ : state) {
    const Scenario& s = scenarios[i++ % scenarios.size()];
    auto start = Clock::now();
    call(s);
    auto end = Clock::now();
    if (samples.size() < kMaxSamples) samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(samples.begin(), samples.end());
  auto at = [&](double q) { return samples.empty() ? 0.0 : samples[static_cast<size_t>(q * (samples.size() - 1))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = samples.empty() ? 0.0 : samples.back();
}

// One benchmark per engine call: Engine is the engine class, scenarios its deals, expr the call
// on a Scenario s through `engine`.
#define TIMED(Engine, scenarios, name, expr)                              \
  void Engine##_##name(benchmark::State& state) {                         \
    const Engine& engine = *Engine::getInstance();                        \
    timeCalls(state, scenarios(), [&](const Scenario& s) { benchmark::DoNotOptimize(expr); }); \
  }                                                                       \
  BENCHMARK(Engine##_##name)

TIMED(GMLogicTienLen, tienLenScenarios, isValidFight, engine.isValidFight(s.attempt, s.table));
TIMED(GMLogicTienLen, tienLenScenarios, isValidTurn, engine.isValidTurn(s.selection));
TIMED(GMLogicTienLen, tienLenScenarios, getGroupType, engine.getGroupType(s.table));
TIMED(GMLogicTienLen, tienLenScenarios, canFight, engine.canFight(s.table, s.hand));
TIMED(GMLogicTienLen, tienLenScenarios, findFightCard, engine.findFightCard(s.tap, s.hand, s.table));
TIMED(GMLogicTienLen, tienLenScenarios, findAutoCards, engine.findAutoCards(s.pair, {}, s.hand));
TIMED(GMLogicTienLen, tienLenScenarios, verifySelectedCard, engine.verifySelectedCard(s.selection, {}));
TIMED(GMLogicTienLen, tienLenScenarios, getSortSolutions, engine.getSortSolutions(s.hand));

TIMED(GMLogicSam, samScenarios, isValidFight, engine.isValidFight(s.attempt, s.table));
TIMED(GMLogicSam, samScenarios, getGroupType, engine.getGroupType(s.table));
TIMED(GMLogicSam, samScenarios, canFight, engine.canFight(s.table, s.hand));
TIMED(GMLogicSam, samScenarios, findFightCard, engine.findFightCard(s.tap, s.hand, s.table));
TIMED(GMLogicSam, samScenarios, findAutoCards, engine.findAutoCards(s.pair, {}, s.hand));
TIMED(GMLogicSam, samScenarios, verifySelectedCard, engine.verifySelectedCard(s.selection, {}));
TIMED(GMLogicSam, samScenarios, getSortSolution, engine.getSortSolution(s.hand));
TIMED(GMLogicSam, samScenarios, sortList, [&] {
  GMSamCardList copy = s.hand;
  return engine.sortList(copy);
}());
TIMED(GMLogicSam, samScenarios, normalizeTurnedList, [&] {
  GMSamCardList copy = s.table;
  engine.normalizeTurnedList(copy);
  return copy;
}());

}  // namespace

BENCHMARK_MAIN();
