// The Tien Len table's costs a player feels: a tap on the hand (hit test, the engine's
// suggestion, the new selection; the Sam hand's too), the check before a play, a deal into the
// hand layer (sort and 13 moves), and an offscreen frame of the whole dealt table with a play on
// it. Each reports its 99th percentile in microseconds ("p99_us") beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GMCardId.h"
#include "core/GMCommon.h"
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
#include "games/tienlen_sam/GMTienLenScene.h"
#include "net/GMJsonMessage.h"
#include "platform/bridge/RecordingBridge.h"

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

// The whole table scene, dealt: seats, my hand, the others' backs and counts, the buttons and
// a play on the table, as "1105", "1112" and "1104" left it.
struct DealtTable {
  DealtTable() {
    engine::setLogEcho(false);
    engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
    platform::Bridge::setInstance(&bridge);
    GMCommon* common = GMCommon::getInstance();
    common->loadConfiguration();
    GM_ME_Data me;
    me.userName = "bench";
    me.userId = 1001;
    me.gameId = 5;
    me.isRealMoney = true;
    me.money = 1500000;
    common->meData = me;
    for (const auto& [plist, key] : std::vector<std::pair<std::string, std::string>>{
             {kPathRes, kKeyRes}, {kPathPhom, kKeyPhom}, {kPathChat, kKeyChat}, {kPathSysDialog, kKeySysDialog},
             {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathCards, kKeyCards}, {kPathSam, kKeySam},
             {kPathBinh, kKeyBinh}}) {
      bool done = false;
      GMImageManager::getInstance()->load_plist(plist, key, [&](const std::string&, const std::string&) { done = true; });
      for (int i = 0; i < 5000 && !done; ++i) {
        harness.step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    scene = GMTienLenScene::create();
    harness.runScene(scene);
    harness.step();
    const std::string e(SEPERATOR_ELEMENT), a(SEPERATOR_ARRAY), d(SEPERATOR_DIFF_ARRAY);
    auto user = [&](const std::string& id, const std::string& name) {
      return id + e + name + e + "" + e + "100000" + e + "1" + e + "0" + e + "0" + e + "13";
    };
    receive("1105", "77" + e + "1000" + e + "0" + e + "4" + e + "" + e + "12" + e + "1" + e + "1" + d + user("1001", "bench") +
                        a + user("2002", "player_two") + a + user("3003", "player_three") + d + "0");
    std::string mine;
    for (int id : kHand) mine += (mine.empty() ? "" : "#") + std::to_string(id);
    receive("1112", "2002" + e + mine + e + "0" + e + "1001#2002#3003");
    harness.advance(1.2);
    receive("1104", "2002" + e + "3003" + e + "5#18" + e + "0" + e + "0" + e + "0");
    harness.advance(0.5);
  }
  void receive(const std::string& cmd, const std::string& body) {
    GMJsonMessage message(cmd);
    message.setSuccess(true);
    message.writeUTF(body);
    message.pack();
    scene->callGMEvent(cmd, message);
    harness.step();
  }
  platform::RecordingBridge bridge;
  engine::Harness harness;
  GMTienLenScene* scene = nullptr;
};

void BM_FrameOfTheDealtTable(benchmark::State& state) {
  DealtTable table;
  std::vector<double> micros;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(engine::Screenshot::drawNow());
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  reportP99(state, micros);
}
BENCHMARK(BM_FrameOfTheDealtTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
