#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tools/testserver/RawClient.h"

namespace testserver {

// A raw client that reads what the stand-in server sends back: frames, envelopes and values
// (command id, status, body fields).
struct WireClient : RawClient {
  struct Message {
    std::string cmd;
    int status = -1;  // -1: the value had none
    std::vector<std::string> fields;
    std::string body;  // the fields as one text, separators kept
  };
  std::vector<Message> messages;

  // Reads the complete frames received so far.
  void decode() {
    while (data.size() - taken_ >= 4) {
      auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(data[taken_ + i])); };
      const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
      if (data.size() - taken_ < 4 + length) return;
      const size_t typeLength = byte(4) << 8 | byte(5);
      const size_t at = 6 + typeLength;
      const size_t textLength = byte(at) << 8 | byte(at + 1);
      const std::string text = data.substr(taken_ + at + 2, textLength);
      taken_ += 4 + length;
      rapidjson::Document d;
      d.Parse(text.c_str(), text.size());
      if (!d.IsObject() || !d.HasMember("r") || !d["r"].IsArray()) continue;
      for (const auto& v : d["r"].GetArray())
        if (v.IsObject() && v.HasMember("v") && v["v"].IsString()) messages.push_back(parse({v["v"].GetString(), v["v"].GetStringLength()}));
    }
  }
  static Message parse(const std::string& value) {
    Message m;
    const size_t head = value.find('\x04');
    const std::string header = value.substr(0, head);
    const size_t status = header.find('\x01');
    m.cmd = header.substr(0, status);
    if (status != std::string::npos) m.status = std::stoi(header.substr(status + 1));
    if (head == std::string::npos) return m;
    m.body = value.substr(head + 1);
    size_t from = 0;
    for (;;) {
      size_t next = m.body.find('\x01', from);
      m.fields.push_back(m.body.substr(from, next - from));
      if (next == std::string::npos) break;
      from = next + 1;
    }
    return m;
  }

  std::vector<Message> all(const std::string& cmd) {
    decode();
    std::vector<Message> out;
    for (const auto& m : messages)
      if (m.cmd == cmd) out.push_back(m);
    return out;
  }
  bool waitFor(const std::string& cmd, size_t count = 1, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
    return pumpUntil([&] { return all(cmd).size() >= count; }, limit);
  }
  // The last message of that command id (waits for one to arrive first).
  std::optional<Message> last(const std::string& cmd) {
    if (!waitFor(cmd)) return std::nullopt;
    return all(cmd).back();
  }
  // Nothing of that command id arrives within the time.
  bool quietOn(const std::string& cmd, std::chrono::milliseconds time = std::chrono::milliseconds(150)) {
    const size_t before = all(cmd).size();
    pumpUntil([] { return false; }, time);
    return all(cmd).size() == before;
  }

 private:
  size_t taken_ = 0;
};

}  // namespace testserver
