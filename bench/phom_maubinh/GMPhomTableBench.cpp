// The Phom table's two costs a player feels: the button decision after a draw in the lay-down
// stage (meld finder, instant-win check, take check and the lay-off plan over twelve laid melds)
// and one offscreen frame of a full table mid-round.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/GMConstants.h"
#include "core/GMCommon.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "games/phom_maubinh/GMLogicPhom.h"
#include "games/phom_maubinh/GMLogicPhom2.h"
#include "games/phom_maubinh/GMPhomScene.h"
#include "net/GMJsonMessage.h"

namespace {

// Sorts the samples in place, so their order in time is lost. At least one sample is required,
// since the last element is read unconditionally. The caller must pass microseconds, because the
// values go out under the _us names without conversion.
void report(benchmark::State& state, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  // The fraction is scaled by the sample count and truncated: with 250 samples, 0.99 gives 247.5
  // and so index 247. The min keeps a fraction of 1 on the last sample.
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<size_t>(q * micros.size()))]; };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

// Ten cards after a draw: a taken card in a run, a set, and loose cards that fit laid melds.
void BM_ButtonDecisionInLayDownStage(benchmark::State& state) {
  GMLogicPhom2* phom2 = GMLogicPhom2::getInstance();
  GMLogicPhom* phom = GMLogicPhom::getInstance();
  std::vector<PhomCard2> hand;
  // With 13 ids to a suit, 3 4 5 is the run, with 4 as the taken card, and 20 33 46 are the three
  // 7s. Of the loose cards, 9 continues the laid 6 7 8 and 38 continues 35 36 37.
  for (int id : {3, 4, 5, 20, 33, 46, 9, 24, 38, 52}) hand.push_back(PhomCard2::create(id, id == 4));
  // Twelve laid melds over three seats.
  std::vector<GMPhomSeatMelds> seats;
  const std::vector<std::vector<int>> runs = {{1, 2, 3}, {14, 15, 16}, {27, 28, 29}, {40, 41, 42},
                                              {6, 7, 8},  {18, 19, 20}, {31, 32, 33}, {44, 45, 46},
                                              {10, 11, 12}, {22, 23, 24}, {35, 36, 37}, {48, 49, 50}};
  for (int s = 0; s < 3; ++s) {
    GMPhomSeatMelds seat;
    seat.userId = 2000 + s;
    // Seat s takes the four runs from s * 4 on, so seat 2 gets entries 8 to 11. The list must
    // therefore hold four runs for each seat.
    for (int m = 0; m < 4; ++m) seat.melds.push_back(runs[static_cast<size_t>(s * 4 + m)]);
    seats.push_back(seat);
  }
  std::vector<double> micros;
  for (auto _ : state) {
    // One sample covers the whole chain, because each step feeds on an earlier one: the melds go
    // into the instant-win check and decide which cards are free, and the free cards go into the
    // lay-off plan.
    const auto start = std::chrono::steady_clock::now();
    const auto melds = phom2->findPhom(hand);
    const GMUuData2 u = phom2->checkUu(hand, melds, {});
    const bool eat = phom2->checkEatCard(25, hand);
    std::vector<int> free;
    for (const PhomCard2& c : hand) {
      bool inMeld = false;
      // A card is free only if no found meld holds it, so the plan below is asked about leftovers
      // and not about cards already melded.
      for (const auto& m : melds) inMeld = inMeld || m.holds(c.serverValue);
      if (!inMeld) free.push_back(c.serverValue);
    }
    const auto plan = phom->processGuiPhom(seats, free);
    // The results just computed fill the instant-win, meld and take fields; the others are fixed
    // to describe the lay-down stage, with cards matching the ten ids in the hand.
    GMPhomButtonInput in;
    in.myTurn = true;
    in.cards = 10;
    in.layDownStage = true;
    in.uType = static_cast<int>(u.getUType());
    in.uCard = u.getCard();
    in.handMelds = !melds.empty();
    in.laidMelds = true;
    in.lastFire = true;
    in.canEat = eat;
    const GMPhomButtonPlan buttons = GMPhomScene::planButtons(in);
    const auto end = std::chrono::steady_clock::now();
    // The plan is not read by the button input, so this is its only use and keeps the optimizer
    // from dropping the work. It stands after the end time and adds nothing to the sample.
    benchmark::DoNotOptimize(plan);
    benchmark::DoNotOptimize(buttons);
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  report(state, micros);
}
BENCHMARK(BM_ButtonDecisionInLayDownStage);

// Hands the message straight to the scene, so the scene must already exist. The body is written
// before pack and the packed message is what the scene gets.
void deliver(GMPhomScene* scene, const std::string& cmd, const std::string& body) {
  GMJsonMessage m(cmd);
  m.setSuccess(true);
  m.writeUTF(body);
  m.pack();
  scene->callGMEvent(cmd, m);
}

std::string fields(std::initializer_list<std::string> items) {
  std::string out;
  // A flag, not a test for an empty result, decides on the separator, so that a leading empty
  // field still keeps its place: an empty string followed by "a" gives the separator and then "a".
  bool first = true;
  for (const std::string& s : items) {
    out += (first ? "" : SEPERATOR_ELEMENT) + s;
    first = false;
  }
  return out;
}

// A full table rebuilt mid-round: four seats, discards, taken cards, laid melds, a ten-card hand.
void BM_FrameOfAFullTableMidRound(benchmark::State& state) {
  engine::setLogEcho(false);
  engine::Harness harness;
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  // The sheets load one after another, each given up to 600 harness steps to call back before the
  // next one starts.
  for (const auto& [plist, key] : std::vector<std::pair<std::string, std::string>>{
           {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathCards, kKeyCards}, {kPathBinh, kKeyBinh}}) {
    bool done = false;
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { done = true; });
    for (int i = 0; i < 600 && !done; ++i) harness.step();
  }
  GMPhomScene* scene = GMPhomScene::create();
  // Leaving here, before the timing loop, also means that report is never reached without samples.
  if (!scene || !engine::Screenshot::renderer()) {
    state.SkipWithError("no scene or renderer");
    return;
  }
  harness.runScene(scene);
  harness.step();
  // Set before the table message is delivered, so that the user id already matches the seat 1001
  // described in it.
  GMCommon::getInstance()->meData.userId = 1001;
  // Within a field, # parts the cards and ; parts the melds: "1#2#3;14#15#16" is two melds of
  // three.
  auto user = [](const std::string& id, const std::string& fire, const std::string& eat, const std::string& laid) {
    return fields({id, "player_" + id, "", "50000", "0", "0", "0", fire, eat, laid});
  };
  const std::string header =
      fields({"1", "1000", "5", "1", "1", "1", "1001", "9", "3#4#5#20#33#46#9#24#38#52", "0", "77", "4"});
  // Three separators nest here: elements within a seat, SEPERATOR_ARRAY between seats, and
  // SEPERATOR_DIFF_ARRAY between the header and the seat list. The hand in the header is the same
  // ten ids as in the button benchmark.
  deliver(scene, "3",
          header + SEPERATOR_DIFF_ARRAY + user("2002", "13#26#39", "", "1#2#3;14#15#16") + SEPERATOR_ARRAY +
              user("1001", "12#25", "", "") + SEPERATOR_ARRAY + user("3003", "51#11", "7", "6#7#8") + SEPERATOR_ARRAY +
              user("4004", "50#10", "", "27#28#29"));
  harness.advance(1);
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::Screenshot::drawNow();
    const auto end = std::chrono::steady_clock::now();
    // Milliseconds times 1000 are microseconds, as report expects: 4.2 ms is stored as 4200.
    micros.push_back(std::chrono::duration<double, std::milli>(end - start).count() * 1000);
  }
  report(state, micros);
  engine::Screenshot::shutdown();
}
// The unit applies to the benchmark's own time column; the percentile counters stay in
// microseconds.
BENCHMARK(BM_FrameOfAFullTableMidRound)->Unit(benchmark::kMillisecond);

}  // namespace
