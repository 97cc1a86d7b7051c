// One offscreen frame of a four-player Mau Binh comparison: 52 cards on the table, chi 2 brought
// forward with the chi types and results, and the banner, drawn at the design size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/testing/Screenshot.h"
#include "games/phom_maubinh/GMMauBinhScene.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"

namespace {

// The separator depends on the index and not on the text so far, so empty fields keep their
// positions: "a", "" and "b" give two separators in a row between a and b.
std::string join(const std::vector<std::string>& fields, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? separator : "") + fields[i];
  return out;
}

// Goes in through the shared response object and not through a scene pointer, then steps the
// harness twice, so successive messages are never handled back to back without a step between
// them.
void receive(engine::Harness& harness, const std::string& cmd, const std::string& body) {
  GMJsonMessage message(cmd);
  message.setSuccess(true);
  message.writeUTF(body);
  message.pack();
  GMExtensionResponse::getInstance()->onExtensionResponse(message);
  harness.step();
  harness.step();
}

// Consecutive card ids as one # list: ids(14, 3) gives "14#15#16".
std::string ids(int from, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(std::to_string(from + i));
  return join(out, "#");
}

void BM_FourPlayerComparisonFrame(benchmark::State& state) {
  // The log echoes whenever the variable is set, even to an empty value.
  engine::setLogEcho(std::getenv("GM_BENCH_LOG") != nullptr);
  engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  auto harness = std::make_unique<engine::Harness>();
  if (!engine::Screenshot::renderer()) {
    state.SkipWithError("no renderer");
    return;
  }
  GMCommon* common = GMCommon::getInstance();
  common->loadConfiguration();
  common->meData.userId = 1001;
  common->meData.gameId = 14;
  harness->runScene(engine::Scene::create());  // the loads finish on the running loop
  GMImageManager::getInstance()->reset();
  int loaded = 0;
  const std::vector<std::pair<std::string, std::string>> sheets = {
      {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathBinh, kKeyBinh}, {kPathCards, kKeyCards},
      {kPathSysDialog, kKeySysDialog}, {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathSelectGame, kKeySelectGame}};
  for (const auto& [plist, key] : sheets)
    GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { ++loaded; });
  // One counter serves all the sheets. Each try steps with zero time and then sleeps a
  // millisecond, so the loads get real time, at least five seconds in total, while the harness is
  // given no time to advance.
  for (int i = 0; i < 5000 && loaded < static_cast<int>(sheets.size()); ++i) {
    harness->step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A frame with sheets absent would draw less and time too low, so the benchmark stops with an
  // error instead.
  if (loaded < static_cast<int>(sheets.size())) {
    state.SkipWithError("the sheets did not load");
    return;
  }

  GMMauBinhScene* scene = GMMauBinhScene::create();
  harness->runScene(scene);
  harness->step();
  const std::string E = SEPERATOR_ELEMENT;
  // The messages follow the course of a round: the table, the three other players, the deal, then
  // the comparison. Each builds on the state left by the one before.
  receive(*harness, "1100", join({"77", "1000", "1500000", "4", "12", "1"}, E));
  for (int id : {2002, 3003, 4004}) receive(*harness, "1106", join({std::to_string(id), "player", "", "90000", "0", "1"}, E));
  receive(*harness, "1108", join({ids(1, 13), "60000", "0", "1001#2002#3003#4004"}, E));
  harness->advance(1.6);
  std::vector<std::string> parts;
  const int players[] = {1001, 2002, 3003, 4004};
  // Each player gets one record of their own followed by three against the others. The cards are
  // five consecutive ids in that player's block of 13: 6 to 10 for p = 0, 45 to 49 for p = 3. The
  // amounts mirror each other, as p = 3 against q = 0 is 3000 and p = 0 against q = 3 is -3000, so
  // they cancel out over the table.
  for (int p = 0; p < 4; ++p) {
    std::vector<std::string> items{join({std::to_string(players[p]), "0", "5", ids(p * 13 + 6, 5), "2"}, E)};
    for (int q = 0; q < 4; ++q)
      if (q != p) items.push_back(join({std::to_string(players[q]), std::to_string((p - q) * 1000), "2"}, E));
    parts.push_back(join(items, SEPERATOR_ARRAY));
  }
  receive(*harness, "121006", join(parts, SEPERATOR_DIFF_ARRAY));
  harness->advance(2.5);  // every chi forward, types and results showing, the banner on

  // The optional picture is saved before the loop, so writing it is not timed.
  if (const char* dir = std::getenv("GM_SHOTS")) engine::Screenshot::save(std::string(dir) + "/maubinh_four_players.png");
  // The harness is not stepped between draws, so each iteration draws the scene as the last
  // advance left it.
  for (auto _ : state) engine::Screenshot::drawNow();
}

}  // namespace

BENCHMARK(BM_FourPlayerComparisonFrame)->Unit(benchmark::kMillisecond);
