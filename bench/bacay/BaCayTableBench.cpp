// One frame's update just after the end of a nine-seat Ba Cay hand: the seats count their money,
// the bet frames and the pot count, the chicken-pot chips fly to the winner, the others' cards
// flip face up and the points and money labels rise. Each iteration plays a hand up to its end
// untimed, then times the first half second of frames after the results.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "games/bacay/GMBaCayScene.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"

namespace {

constexpr int kFrames = 30;

std::string join(const std::vector<std::string>& fields, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? separator : "") + fields[i];
  return out;
}

void receive(engine::Harness& harness, const std::string& cmd, const std::string& body) {
  GMJsonMessage message(cmd);
  message.setSuccess(true);
  message.writeUTF(body);
  message.pack();
  GMExtensionResponse::getInstance()->onExtensionResponse(message);
  harness.step(0);
  harness.step(0);
}

void BM_NineSeatHandEndFrame(benchmark::State& state) {
  engine::setLogEcho(std::getenv("GM_BENCH_LOG") != nullptr);
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  auto harness = std::make_unique<engine::Harness>();
  GMCommon* common = GMCommon::getInstance();
  common->loadConfiguration();
  common->meData.userId = 1001;
  common->meData.gameId = 11;
  harness->runScene(engine::Scene::create());  // the loads finish on the running loop
  GMImageManager::getInstance()->reset();
  int loaded = 0;
  const std::vector<std::pair<std::string, std::string>> sheets = {
      {kPathRes, kKeyRes},   {kPathPhom, kKeyPhom},   {kPathLieng, kKeyLieng}, {kPathPoker, kKeyPoker},
      {kPathBinh, kKeyBinh}, {kPathCards, kKeyCards}, {kPathSysDialog, kKeySysDialog},
      {kPathSysDialog_Extend, kKeySysDialog_Extend}};
  for (const auto& [plist, key] : sheets)
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { ++loaded; });
  for (int i = 0; i < 5000 && loaded < static_cast<int>(sheets.size()); ++i) {
    harness->step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (loaded < static_cast<int>(sheets.size())) {
    state.SkipWithError("the sheets did not load");
    return;
  }

  GMBaCayScene* scene = GMBaCayScene::create();
  harness->runScene(scene);
  harness->step();
  const std::string E = SEPERATOR_ELEMENT, A = SEPERATOR_ARRAY, D = SEPERATOR_DIFF_ARRAY;
  // The banker 2001, me 1001 and seven more: nine seats.
  std::vector<std::string> ids{"2001", "1001"};
  for (int k = 0; k < 7; ++k) ids.push_back(std::to_string(3001 + k));
  std::vector<std::string> users;
  for (const std::string& id : ids) users.push_back(join({id, "player_" + id, "1", "5000000", "0", "0", "0"}, E));
  receive(*harness, "1105", join({join({"77", "10000", "0", "0", "", "12", "1", "0", ""}, E), join(users, A), "0"}, D));

  for (auto _ : state) {
    state.PauseTiming();
    receive(*harness, "1108", join({"15000", "0", join(ids, "#")}, E));
    std::vector<std::string> stakes;
    for (size_t k = 1; k < ids.size(); ++k) {
      receive(*harness, "2000", join({"20000", ids[k]}, E));
      stakes.push_back(join({ids[k], "20000"}, E));
    }
    for (const std::string& id : ids) receive(*harness, "50002", join({"0", id}, E));
    receive(*harness, "1112", "1#14#27" + D + join(stakes, A));
    harness->advance(5.0);  // the deal (27 cards, 0.15 s apart) and the counts done
    std::vector<std::string> results;
    for (size_t k = 0; k < ids.size(); ++k) {
      const int first = static_cast<int>(k) * 3 + 1;
      const std::string cards = k == 1 ? "1#14#27" : join({std::to_string(first), std::to_string(first + 1),
                                                           std::to_string(first + 2)}, "#");
      const double change = k == 0 ? 80000 : -10000;
      results.push_back(join({ids[k], std::to_string(change), std::to_string(5000000 + change),
                              std::to_string(static_cast<int>(k % 13) + 1), cards, "0", "0"}, E));
    }
    receive(*harness, "1114", join({"0", "2001"}, E) + D + join(results, A) + D + "");
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) harness->step(1.0f / 60);
    state.PauseTiming();
    if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/bacay_nine_seats.png");
    harness->advance(4.5);  // the reset
    state.ResumeTiming();
  }
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_NineSeatHandEndFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
