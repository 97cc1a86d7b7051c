#pragma once

#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/socket/SocketClient.h"
#include "tests/support/SocketEvents.h"
#include "tools/testserver/host/Wire.h"

namespace testserver {

// A raw client of the stand-in server: the platform socket with its events pumped here.
struct RawClient : platform::test::SocketEvents {
  platform::SocketClient socket;
  size_t readAt = 0;
  std::vector<wire::Message> messages;  // every server value read back, in order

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
  // The header status of a value read back (-1 when it has none).
  static int statusOf(const wire::Message& m) {
    const std::string header = m.value.substr(0, m.value.find('\x04'));
    const size_t mark = header.find('\x01');
    return mark == std::string::npos ? -1 : std::atoi(header.c_str() + mark + 1);
  }
  // Reads the complete server frames received so far into messages.
  void readMessages() {
    auto u32 = [&](size_t at) {
      return (uint32_t(uint8_t(data[at])) << 24) | (uint32_t(uint8_t(data[at + 1])) << 16) |
             (uint32_t(uint8_t(data[at + 2])) << 8) | uint32_t(uint8_t(data[at + 3]));
    };
    auto u16 = [&](size_t at) { return size_t((uint8_t(data[at]) << 8) | uint8_t(data[at + 1])); };
    while (data.size() - readAt >= 4 && data.size() - readAt >= 4 + u32(readAt)) {
      const size_t n = u32(readAt);
      const size_t typeLength = u16(readAt + 4);
      const size_t textLength = u16(readAt + 6 + typeLength);
      const std::string text = data.substr(readAt + 8 + typeLength, textLength);
      readAt += 4 + n;
      rapidjson::Document doc;
      doc.Parse(text.c_str(), text.size());
      if (!doc.IsObject() || !doc.HasMember("r") || !doc["r"].IsArray()) continue;
      for (const auto& v : doc["r"].GetArray())
        if (v.IsObject() && v.HasMember("v") && v["v"].IsString())
          messages.push_back(wire::parseValue(std::string(v["v"].GetString(), v["v"].GetStringLength())));
    }
  }
  // Pumps until a message with the command id is read (after those seen before `from`).
  const wire::Message* waitFor(const std::string& cmd, size_t from = 0) {
    const wire::Message* found = nullptr;
    pumpUntil([&] {
      readMessages();
      for (size_t i = from; i < messages.size(); ++i)
        if (messages[i].cmd == cmd) {
          found = &messages[i];
          return true;
        }
      return false;
    });
    return found;
  }
};

}  // namespace testserver
