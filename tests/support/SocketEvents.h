#pragma once

// Shared by the tests that drive a platform socket by hand: its events recorded, and a pump that
// delivers them as a scene's per-frame update does.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket/SocketClient.h"

namespace platform::test {

// What a client delivered, recorded by its listeners.
struct SocketEvents {
  std::vector<bool> connections;
  int lost = 0;
  std::string data;
  std::vector<size_t> chunks;
  int errors = 0;

  void listen(SocketClient& client) {
    client.addConnectionListener([this](bool success) { connections.push_back(success); });
    client.addConnectionLostListener([this] { ++lost; });
    client.addDataListener([this](const std::vector<uint8_t>& bytes) {
      data.append(bytes.begin(), bytes.end());
      chunks.push_back(bytes.size());
    });
    client.addErrorListener([this](const std::string&) { ++errors; });
  }
};

// Delivers the client's events until the condition holds or the limit of real time passes.
inline bool pumpUntil(SocketClient& client, const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    client.processEvents();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace platform::test
