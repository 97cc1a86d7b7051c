/*
 * Turns command values into the text and bytes of the game link and back. Outgoing, value() builds
 * one message, envelope() wraps several as JSON and serverFrame() puts the lengths in front.
 * Incoming, takeClientFrames() cuts texts out of a receive buffer, parseClientEnvelope() unpacks
 * such a text and parseValue() splits a value into command and fields. Integers in frames are
 * big-endian. Nothing is remembered between calls: the bytes of an unfinished frame stay in the
 * caller's buffer.
 */
#include "tools/testserver/host/Wire.h"

#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace testserver::wire {

namespace {

void putU16(std::string& out, size_t v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}
void putI32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}
// Reads without a bounds check, so the caller makes sure that at + 3 lies inside s. The cast to
// uint8_t comes first because char may be signed, and a byte from 0x80 up would then spread its
// sign over the higher bytes.
uint32_t getU32(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
         (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
uint16_t getU16(const std::string& s, size_t at) {
  return static_cast<uint16_t>((uint8_t(s[at]) << 8) | uint8_t(s[at + 1]));
}

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// With no fields the value still ends in 0x04, which parseValue() reads back as one empty field.
std::string value(const std::string& cmd, std::optional<int> status, const std::vector<std::string>& fields) {
  std::string v = cmd;
  if (status) v += '\x01' + std::to_string(*status);
  v += '\x04';
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) v += '\x01';
    v += fields[i];
  }
  return v;
}

std::string envelope(const std::vector<std::string>& values) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("r");
  writer.StartArray();
  for (const auto& v : values) {
    writer.StartObject();
    writer.Key("v");
    writer.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string serverFrame(const std::string& text, const std::string& type) {
  std::string out;
  // The length counts what follows it: both uint16 lengths, the type and the text. For "json" and
  // ten bytes of text it is 18, and the frame takes 22 bytes.
  putI32(out, static_cast<uint32_t>(type.size() + text.size() + 4));
  putU16(out, type.size());
  out += type;
  putU16(out, text.size());
  out += text;
  return out;
}

std::vector<std::string> takeClientFrames(std::string& buffer, bool& corrupt) {
  std::vector<std::string> texts;
  corrupt = false;
  size_t at = 0;
  while (buffer.size() - at >= 5) {
    if (buffer[at] != '\x01') {
      corrupt = true;
      break;
    }
    uint32_t n = getU32(buffer, at + 1);
    // 8 is the smallest body: two uint16 lengths and the four letters of "json" (the type itself
    // is not compared). The upper bound reports an absurd length at once instead of waiting for
    // that many bytes.
    if (n < 8 || n > (1u << 20)) {
      corrupt = true;
      break;
    }
    if (buffer.size() - at < 5 + n) break;
    size_t p = at + 5;
    uint16_t typeLength = getU16(buffer, p);
    // Must come before the text length is read, since it keeps that read inside the frame.
    if (4u + typeLength > n) {
      corrupt = true;
      break;
    }
    uint16_t textLength = getU16(buffer, p + 2 + typeLength);
    if (4u + typeLength + textLength > n) {
      corrupt = true;
      break;
    }
    texts.push_back(buffer.substr(p + 4 + typeLength, textLength));
    // Steps by N rather than by the two inner lengths, so spare bytes at the end of a frame are
    // skipped.
    at += 5 + n;
  }
  // Frames ahead of a corrupt one are still returned and removed; the corrupt bytes stay at the
  // front.
  buffer.erase(0, at);
  return texts;
}

// Matches one exact spelling: blanks between tokens, other members, an empty list or text after
// the last brace all give nullopt.
std::optional<std::vector<std::string>> parseClientEnvelope(const std::string& json) {
  static const std::string open = "{\"r\":[";
  if (json.compare(0, open.size(), open) != 0) return std::nullopt;
  std::vector<std::string> values;
  size_t at = open.size();
  for (;;) {
    static const std::string item = "{\"v\":\"";
    if (json.compare(at, item.size(), item) != 0) return std::nullopt;
    at += item.size();
    std::string v;
    for (;;) {
      if (at >= json.size()) return std::nullopt;
      char c = json[at++];
      if (c == '"') break;
      if (c != '\\') {
        v += c;
        continue;
      }
      if (at >= json.size()) return std::nullopt;
      char e = json[at++];
      switch (e) {
        case 'n': v += '\n'; break;
        case 't': v += '\t'; break;
        case 'r': v += '\r'; break;
        case 'b': v += '\b'; break;
        case 'f': v += '\f'; break;
        case 'u': {
          if (at + 4 > json.size()) return std::nullopt;
          uint32_t cp = 0;
          for (int i = 0; i < 4; ++i) {
            char h = json[at++];
            int d = (h >= '0' && h <= '9') ? h - '0'
                    : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                    : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                             : -1;
            if (d < 0) return std::nullopt;
            cp = cp * 16 + static_cast<uint32_t>(d);
          }
          appendUtf8(v, cp);
          break;
        }
        default: v += e;  // \" \\ \/
      }
    }
    values.push_back(std::move(v));
    if (json.compare(at, 2, "}]") == 0 && json.compare(at + 2, std::string::npos, "}") == 0) return values;
    if (json.compare(at, 2, "},") != 0) return std::nullopt;
    at += 2;
  }
}

std::string number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

std::string dotted(double v) {
  std::string digits = number(v);
  const size_t first = digits[0] == '-' ? 1 : 0;
  // Works from the right, so an inserted dot does not shift the places still to come: 1500000
  // becomes 1500.000, then 1.500.000. Starting after the sign keeps -100000 from turning into
  // -.100.000.
  for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ".");
  return digits;
}

Message parseValue(const std::string& v) {
  Message m;
  m.value = v;
  size_t mid = v.find('\x04');
  std::string header = v.substr(0, mid);
  m.cmd = header.substr(0, header.find('\x01'));
  // Without 0x04 there is no body, and fields stays empty.
  if (mid == std::string::npos) return m;
  std::string body = v.substr(mid + 1);
  size_t start = 0;
  for (;;) {
    size_t at = body.find('\x01', start);
    m.fields.push_back(body.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return m;
}

}  // namespace testserver::wire
