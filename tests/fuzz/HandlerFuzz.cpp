// libFuzzer target over the message handlers of the scenes: the first byte picks a scene of the
// list (HandlerScenes.h), which is built and run headless; the rest becomes messages to the ids
// the scene registered: each a chosen id, a success flag and a body of fields built from the
// bytes (numbers at the limits, NaN text, nested separators, long and broken UTF-8 texts).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HandlerScenes.h"
#include "app/GMAppHooks.h"
#include "app/GMGameRegistry.h"
#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/testing/Harness.h"
#include "mini/MiniGameManager.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessage.h"
#include "net/GMReconnectBase.h"
#include "net/GMSendData.h"
#include "net/SFSConnection.h"
#include "net/SFSConnectionMiniGame.h"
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

// The configuration the fuzzer plays with: every server on a loopback port that is bound but never
// listens, so a handler that connects is refused at once and no link is opened anywhere; and
// every HTTP request through a "proxy" on that same port, so none leaves either, whatever host a
// message names.
struct Nowhere {
  Nowhere() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      std::abort();
    port = ntohs(address.sin_port);
    const std::string proxy = "http://127.0.0.1:" + std::to_string(port);
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
      ::setenv(name, proxy.c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
  }
  // The shipped host configuration with every host and port replaced.
  std::string hostConfig() const {
    const std::string p = std::to_string(port);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>http_host</key><string>127.0.0.1</string><key>http_port</key><integer>" + p + "</integer>"
           "<key>server_host</key><string>127.0.0.1</string><key>server_port</key><integer>" + p + "</integer>"
           "<key>server_mini_host</key><string>127.0.0.1</string><key>server_mini_port</key><integer>" + p + "</integer>"
           "<key>taixiu_base_url</key><string>http://127.0.0.1:" + p + "</string>"
           "<key>kakalot_host</key><string>http://127.0.0.1:" + p + "</string>"
           "<key>client_version_code_android</key><integer>1</integer>"
           "<key>client_version_name_android</key><string>1.0.0</string>"
           "<key>login_scramble_offset</key><integer>23</integer>"
           "<key>password_sms_number</key><string>8079</string>"
           "<key>agent_name</key><string>A</string><key>agent_region</key><string>R</string>"
           "<key>agent_ingame</key><string>a</string><key>agent_phone</key><string>0900000000</string>"
           "</dict></plist>\n";
  }
  int fd = -1;
  int port = 0;
};

struct World {
  World() {
    engine::setLogEcho(false);
    root = std::filesystem::temp_directory_path() / ("gm_handler_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "override/lang");
    std::ofstream(root / "override/lang/host_config.plist") << nowhere.hostConfig();
    platform::Bridge::setInstance(&bridge);
    platform::CredentialStore::setInstance(&credentials);
  }

  // Every input starts from the same state, so a crash file reproduces by itself: a new director
  // and clock, empty settings, no window, link or queued message left by the input before.
  void fresh() {
    harness.reset();
    MiniGameManager::getInstance()->ClearAllMini();
    MiniGameManager::getInstance()->setTaiXiuEventID("");
    SFSConnection::getInstance()->reset();
    SFSConnectionMiniGame::getInstance()->disconnectToServer();
    GMJsonMessage message;
    while (GMExtensionResponse::getInstance()->takeFront(message)) {
    }
    engine::MainThread::clear();
    engine::UserDefault::destroyInstance();
    std::filesystem::remove_all(root / "writable");
    std::filesystem::create_directories(root / "writable");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->reset();
    files->setResourceRoot(GM_SOURCE_RESOURCES);
    files->addSearchPath((root / "override").string() + "/", true);
    files->setWritablePath((root / "writable").string() + "/");
    bridge.clear();
    credentials = platform::MemoryCredentialStore();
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
    GMSendData::getInstance()->setGMReconnect(false);
    GMReconnectBase::getInstance()->reset();
    GMReconnectBase::getInstance()->resetBackoff();
    // The screens plug into the base and the game table as at start-up.
    installAppHooks();
    registerGames();
  }

  // Changes scene the way the client does, so the windows are handed over or closed.
  void change(GMBaseScene* next) {
    if (auto* current = dynamic_cast<GMBaseScene*>(harness->runningScene()))
      GMCommon::getInstance()->replaceScene(current, next);
    else
      harness->runScene(next);
    harness->step();
  }

  Nowhere nowhere;
  std::filesystem::path root;
  platform::RecordingBridge bridge;
  platform::MemoryCredentialStore credentials;
  std::unique_ptr<engine::Harness> harness;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  world.fresh();
  Bytes in(data, size);
  const auto& scenes = handlerScenes();
  GMBaseScene* scene = scenes[in.next() % scenes.size()].create();
  if (!scene) return 0;
  world.change(scene);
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
  world.change(GMBaseScene::create());
  return 0;
}
