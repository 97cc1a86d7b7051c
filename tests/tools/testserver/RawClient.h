#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/socket/SocketClient.h"
#include "tests/platform/socket/SocketEvents.h"

namespace testserver {

// A raw client of the stand-in server: the platform socket with its events pumped here.
struct RawClient : platform::test::SocketEvents {
  platform::SocketClient socket;

  RawClient() { listen(socket); }
  bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    return platform::test::pumpUntil(socket, condition, limit);
  }
  bool connect(int port) {
    socket.connect("127.0.0.1", port);
    return pumpUntil([&] { return !connections.empty(); }) && connections.back();
  }
  void send(const std::string& cmd, const std::vector<std::string>& fields) {
    // What the client writes: separators raw inside the JSON string, quotes escaped.
    std::string v = cmd + "\x04";
    for (size_t i = 0; i < fields.size(); ++i) v += (i ? "\x01" : "") + fields[i];
    std::string json = "{\"r\":[{\"v\":\"";
    for (char c : v) {
      if (c == '"' || c == '\\') json += '\\';
      json += c;
    }
    json += "\"}]}";
    std::string frame = "\x01";
    uint32_t n = static_cast<uint32_t>(json.size() + 8);
    for (int s = 24; s >= 0; s -= 8) frame += static_cast<char>((n >> s) & 0xFF);
    frame += std::string("\0\x04json", 6);
    frame += static_cast<char>(json.size() >> 8);
    frame += static_cast<char>(json.size() & 0xFF);
    socket.sendGMData(frame + json);
  }
};

}  // namespace testserver
