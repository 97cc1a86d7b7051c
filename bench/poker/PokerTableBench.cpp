// The Poker table's heaviest frame: all nine seats at the showdown (board, hole cards shown,
// bet frames, pots, hand types and money labels), drawn offscreen. Reports its 99th percentile
// in microseconds ("p99_us") beside the mean; it should stay under a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "games/poker/PokerScene.h"
#include "net/GMJsonMessage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Empty parts still get their separator, which matters because the records below carry empty
// fields whose position counts.
std::string join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// The command is a fixed "0" because the benchmark calls the scene's handlers by method and
// dispatches nothing by command.
GMJsonMessage message(const std::string& body) {
  GMJsonMessage m("0");
  m.setSuccess(true);
  m.writeUTF(body);
  m.pack();
  return m;
}

void BM_FrameOfTheNineSeatShowdown(benchmark::State& state) {
  engine::setLogEcho(false);
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  engine::Harness harness;
  int loaded = 0;
  const std::vector<std::pair<std::string, std::string>> sheets = {
      {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathPoker, kKeyPoker}, {kPathChat, kKeyChat},
      {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}};
  for (const auto& [plist, key] : sheets)
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { ++loaded; });
  // The callbacks raise the counter while the harness steps. The zero step with a real sleep
  // leaves the loads at least ten seconds before the loop gives up.
  for (int i = 0; i < 10000 && loaded < static_cast<int>(sheets.size()); ++i) {
    harness.step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Makes seat id 1 the local user before the scene is created; the same id is the winner in the
  // records below.
  GMCommon::getInstance()->meData.userId = 1;
  PokerScene* scene = PokerScene::create();
  harness.runScene(scene);
  harness.step();

  const std::string E = SEPERATOR_ELEMENT, A = SEPERATOR_ARRAY, D = SEPERATOR_DIFF_ARRAY;
  std::vector<std::string> players, ids, records;
  for (int i = 1; i <= 9; ++i) {
    const std::string id = std::to_string(i);
    players.push_back(join({id, "player_" + id, "", "50000", "0", "0", "0", "0", "0"}, E));
    ids.push_back(id);
    // Seat i holds i and 13 + i, the same value in two suits: seat 3 gets "3#16". The nine seats
    // use 1 to 9 and 14 to 22, so no card repeats between seats or on the board sent later.
    const std::string cards = std::to_string(i) + "#" + std::to_string(13 + i);
    // The figures balance: eight seats lose 5000 each and seat 1 gains 40000, which takes 50000 to
    // 45000 and 90000. The value 1 + i % 10 runs from 2 to 10, so it differs for each seat.
    records.push_back(join({id, i == 1 ? "40000" : "-5000", i == 1 ? "90000" : "45000", "0", "0", "100000",
                            i == 1 ? "0#1" : "", std::to_string(1 + i % 10), cards, ""},
                           E));
  }
  // The handlers are called in the order of a round, table, start, bets, board, end, with time
  // advanced between stages so that what one starts can move on before the next arrives.
  scene->onGMEventDataTableGuest(message(join({join({"77", "1000", "0", "0", "", "1", "1"}, E), join(players, A), "0"}, D)));
  scene->onGMEventStartGame(message(join({"1", "2", "3", "4", "1#14", "2000", "20000", join(ids, "#")}, E)));
  harness.advance(2.5);
  for (int i = 4; i <= 9; ++i)
    scene->onGMEventBet(message(join({std::to_string(i), "5000", "0", "0", "5000", "0", "45000", "0", "5000"}, E)));
  scene->onGMEventGetPoker(message(join({"2", "30000#15000", "27#40#51", "250"}, E)));
  harness.advance(1.5);
  // The final board repeats the three cards already sent, 27 40 51, and adds 30 and 45. The two
  // pots, 30000 and 15000, make 45000, which is nine times 5000.
  scene->onGMEventEndGame(message(join({"0", "0", "0", "27#40#51#30#45", "30000#15000"}, E) + D + join(records, A)));
  harness.advance(1.6);

  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(engine::Screenshot::drawNow());
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(micros.begin(), micros.end());
  // Integer arithmetic picks the sample: 250 of them give 24750 / 100, so index 247. The empty
  // test guards both the subtraction and the read.
  if (!micros.empty()) state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_FrameOfTheNineSeatShowdown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
