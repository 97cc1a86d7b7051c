// Received bytes to queued messages, per message, beside rapidjson's bare parse of the same
// envelope texts and a memcpy of the same bytes (the floor).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "net/GMExtensionResponse.h"
#include "net/GMFrameBuffer.h"
#include "tools/testserver/host/Wire.h"

namespace {

using testserver::wire::envelope;
using testserver::wire::serverFrame;
using testserver::wire::value;

// A realistic burst: a full table state, seats sitting down, chat, turns and pings.
struct Burst {
  std::vector<std::string> texts;  // envelope texts, one message each
  std::vector<uint8_t> bytes;      // their frames, back to back, as the socket delivers them
  size_t messages = 0;

  Burst() {
    std::string users;
    for (int i = 0; i < 4; ++i) {
      if (i) users += '\x02';
      users += std::to_string(100200 + i) + "\x01" "player_" + std::to_string(i) + "\x01" "fb1000" +
               std::to_string(i) + "\x01" "1250000\x01" "1\x01" "0\x01" + std::to_string(i) + "\x01" "13";
    }
    std::vector<std::string> values = {
        value("1105", 1, {"57\x01" "5000\x01" "1\x01" "4\x03" + users}),
        value("1106", 1, {"100299", "newcomer", "3", "880000", "0", "1", "2"}),
        value("1300", 1, {"57", "player_1", "chúc mọi người may mắn \"vui\""}),
        value("1104", 1, {"57", "100201", "100202", "14#15#16", "20"}),
        value("1", 1, {"1"}),
        value("1110", 1, {"57", "100203", "1"}),
    };
    for (int round = 0; round < 20; ++round)
      for (const auto& v : values) {
        texts.push_back(envelope({v}));
        std::string frame = serverFrame(texts.back());
        bytes.insert(bytes.end(), frame.begin(), frame.end());
        ++messages;
      }
  }
};

const Burst& burst() {
  static Burst b;
  return b;
}

// As the connections do it: each socket read of 4 KiB through the receive buffer into the queue,
// then the queue emptied as the scenes would take the messages.
void BM_ReceivedBytesToQueuedMessages(benchmark::State& state) {
  engine::setLogEcho(false);
  const Burst& b = burst();
  GMExtensionResponse* queue = GMExtensionResponse::getInstance();
  GMFrameBuffer buffer;
  const size_t readSize = 4096;
  for (auto _ : state) {
    for (size_t at = 0; at < b.bytes.size(); at += readSize) {
      std::vector<uint8_t> chunk(b.bytes.begin() + at, b.bytes.begin() + std::min(b.bytes.size(), at + readSize));
      bool corrupt = false;
      buffer.receive(chunk, [&](std::string_view text) { queue->onExtensionResponse(text, "base"); }, corrupt);
    }
    GMJsonMessage message;
    while (queue->takeFront(message)) benchmark::DoNotOptimize(message);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.messages));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_ReceivedBytesToQueuedMessages);

void BM_RapidjsonParseOfTheSameTexts(benchmark::State& state) {
  const Burst& b = burst();
  for (auto _ : state) {
    for (const auto& text : b.texts) {
      rapidjson::Document document;
      document.Parse(text.data(), text.size());
      benchmark::DoNotOptimize(document.IsObject());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.messages));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_RapidjsonParseOfTheSameTexts);

void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
  const Burst& b = burst();
  std::vector<uint8_t> out(b.bytes.size());
  for (auto _ : state) {
    std::memcpy(out.data(), b.bytes.data(), b.bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * b.messages));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * b.bytes.size()));
}
BENCHMARK(BM_MemcpyOfTheSameBytes);

}  // namespace

BENCHMARK_MAIN();
