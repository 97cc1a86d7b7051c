#include "platform/bridge/DesktopBridge.h"

#include <cctype>
#include <random>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

extern char** environ;

namespace platform {

namespace {

bool spawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reap it whenever it ends, so no zombie stays behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i) {
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

std::string newDeviceId() {
  std::random_device random;
  static const char digits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(digits[random() & 15]);
  return id;
}

}  // namespace

DesktopBridge::DesktopBridge() : launcher_(spawnDetached) {}

void DesktopBridge::record(std::string method, std::vector<std::string> args) {
  std::string line = "Bridge: " + method;
  for (const auto& arg : args) line += " [" + arg + "]";
  engine::log("%s", line.c_str());
  calls_.push_back(BridgeCall{std::move(method), std::move(args)});
}

void DesktopBridge::moreGame() { record("moreGame"); }

bool DesktopBridge::tryIsInternetConnection() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool online = false;
  for (ifaddrs* entry = list; entry && !online; entry = entry->ifa_next) {
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP) ||
        !(entry->ifa_flags & IFF_RUNNING)) {
      continue;
    }
    int family = entry->ifa_addr->sa_family;
    online = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return online;
}

void DesktopBridge::tryRateApp() { record("tryRateApp"); }

void DesktopBridge::vibrate(int milliseconds) { record("vibrate", {std::to_string(milliseconds)}); }

std::string DesktopBridge::getDeviceID() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  std::string id = settings->getStringForKey(kDeviceIdKey);
  if (id.empty()) {
    id = newDeviceId();
    settings->setStringForKey(kDeviceIdKey, id);
    settings->flush();
  }
  return id;
}

// The number and text are the player's business, not the log's.
void DesktopBridge::sendSMS(const std::string& number, const std::string& text) {
  calls_.push_back(BridgeCall{"sendSMS", {number, text}});
  engine::log("Bridge: sendSMS (no SMS on the desktop)");
}

void DesktopBridge::callNumber(const std::string& number) {
  calls_.push_back(BridgeCall{"callNumber", {number}});
  engine::log("Bridge: callNumber (no phone on the desktop)");
}

void DesktopBridge::displayMessageNatives(const std::string& text) {
  record("displayMessageNatives", {text});
  if (messageHandler_) messageHandler_(text);
}

void DesktopBridge::logPurchase(int amount) { record("logPurchase", {std::to_string(amount)}); }

bool DesktopBridge::openURL(const std::string& url) {
  calls_.push_back(BridgeCall{"openURL", {url}});
  bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
  bool clean = url.find_first_of(std::string("\0\r\n", 3)) == std::string::npos;
  if (!web || !clean) {
    engine::log("Bridge: refused to open a URL that is not http or https");
    return false;
  }
  if (!launcher_({"xdg-open", url})) {
    engine::log("Bridge: could not start xdg-open");
    return false;
  }
  return true;
}

}  // namespace platform
