// libFuzzer target over the message handlers of the scenes: the first byte picks a scene of the
// list (HandlerScenes.h), which is built and run headless; the rest becomes messages to the ids
// the scene registered: each a chosen id, a success flag and a body of fields built from the
// bytes (numbers at the limits, NaN text, nested separators, long and broken UTF-8 texts).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HandlerScenes.h"
#include "app/GMAppHooks.h"
#include "app/GMGameRegistry.h"
#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "net/GMJsonMessage.h"
#include "platform/bridge/RecordingBridge.h"
#include "platform/credentials/MemoryCredentialStore.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  std::string take(size_t n) {
    std::string out;
    while (n-- > 0 && !empty()) out.push_back(static_cast<char>(next()));
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

const char* const kEdgeFields[] = {
    "0", "1", "-1", "2147483647", "-2147483648", "2147483648", "9223372036854775807", "1e308", "-1e308", "1e-320",
    "nan", "NaN", "inf", "-inf", "true", "false", "", " ", "999999999999999999999999", "0x10", "5", "37",
    "\xc3", "\xe1\xbb", "\xff\xfe", "\xed\xa0\x80", "Ti\xe1\xba\xbfn L\xc3\xaan", "abcdef", "#", "1#14#27#40",
};
const char* const kSeparators[] = {"\x01", "\x02", "\x03", "\x04", "\x05"};

// One field: an edge value, raw bytes, a long text or a nest of separated pieces.
std::string field(Bytes& in, int depth = 0) {
  const uint8_t kind = in.next();
  switch (kind % 6) {
    case 0:
    case 1: return kEdgeFields[in.next() % std::size(kEdgeFields)];
    case 2: return in.take(in.next() % 24);
    case 3: return std::string(200 + in.next() * 20, static_cast<char>("a\xe1\x80\xc3"[kind % 4]));
    case 4: return std::to_string(static_cast<int8_t>(in.next()));
    default: {
      if (depth > 2) return "";
      std::string nested;
      const int pieces = in.next() % 6;
      const char* separator = kSeparators[1 + in.next() % 4];
      for (int i = 0; i < pieces; ++i) nested += (i ? separator : "") + field(in, depth + 1) + "\x01" + field(in, depth + 1);
      return nested;
    }
  }
}

struct World {
  World() {
    engine::setLogEcho(false);
    const std::filesystem::path writable = std::filesystem::temp_directory_path() / "gm_handler_fuzz";
    std::filesystem::create_directories(writable);
    engine::FileUtils::getInstance()->setResourceRoot(GM_SOURCE_RESOURCES);
    engine::FileUtils::getInstance()->setWritablePath(writable.string() + "/");
    platform::Bridge::setInstance(&bridge);
    platform::CredentialStore::setInstance(&credentials);
    harness = std::make_unique<engine::Harness>();
    GMCommon* common = GMCommon::getInstance();
    common->loadConfiguration();
    GM_ME_Data me;
    me.userName = "fuzzer";
    me.userId = 1001;
    me.gameId = 5;
    me.isRealMoney = true;
    me.money = 1500000;
    common->meData = me;
    // The screens plug into the base and the game table as at start-up.
    installAppHooks();
    registerGames();
  }
  platform::RecordingBridge bridge;
  platform::MemoryCredentialStore credentials;
  std::unique_ptr<engine::Harness> harness;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  Bytes in(data, size);
  const auto& scenes = handlerScenes();
  GMBaseScene* scene = scenes[in.next() % scenes.size()].create();
  if (!scene) return 0;
  world.harness->runScene(scene);
  world.harness->step();
  const std::vector<std::string> ids = scene->getGMEventIds();
  if (ids.empty()) return 0;

  for (int messages = 0; messages < 16 && !in.empty(); ++messages) {
    // A handler may have replaced the scene (back to the lobby); the rest of the input is spent.
    if (world.harness->runningScene() != scene) break;
    GMJsonMessage message(ids[in.next() % ids.size()]);
    message.setSuccess(in.next() % 4 != 0);
    const int fields = in.next() % 12;
    for (int i = 0; i < fields; ++i) message.writeUTF(field(in));
    message.pack();
    scene->callGMEvent(message.getCMD(), message);
    world.harness->step(static_cast<double>(in.next() % 8) * 0.1);
  }
  // Closes whatever the messages opened and lets the scene go.
  world.harness->advance(1.0);
  world.harness->runScene(GMBaseScene::create());
  world.harness->step();
  return 0;
}
