// libFuzzer target over the receive path: bytes as a socket delivers them (in chunks whose size
// the first byte chooses), through frame decoding, the envelope parse and initWithData, to the
// queued messages and their field readers; the same bytes as an account-service reply body; and
// the same bytes as a JSON reply over HTTP (sign-in, registration, paged tables), through the
// shared parse and walked as those replies are read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "net/GMExtensionResponse.h"
#include "net/GMFrameBuffer.h"
#include "net/GMJsonMessage.h"
#include "net/GMJsonMessageData.h"

namespace {

void readAll(const GMJsonMessage& message) {
  GMJsonMessageData data(message.readDataReceiver());
  volatile double sink = 0;
  for (size_t i = 0; i <= data.size(); ++i) {
    GMJsonMessageData copy = data;
    sink = sink + copy.readInt() + copy.readDouble() + copy.readBool() + copy.readBool2();
    sink = sink + static_cast<double>(data.readUTF().size());
  }
  (void)sink;
}

// Every member, and every element of the arrays of the objects, read the way the HTTP replies are:
// by name and type, one level at a time.
void readHttpReply(const std::string& text) {
  rapidjson::Document document;
  if (!GMExtensionResponse::parseJson(text, document) || !document.IsObject()) return;
  volatile size_t sink = 0;
  for (const auto& member : document.GetObject()) {
    const rapidjson::Value& value = member.value;
    if (value.IsInt()) sink = sink + static_cast<size_t>(value.GetInt());
    if (value.IsString()) sink = sink + value.GetStringLength();
    if (!value.IsArray()) continue;
    for (const auto& element : value.GetArray()) {
      if (element.IsString()) sink = sink + element.GetStringLength();
      if (element.IsArray()) sink = sink + element.Size();
      if (!element.IsObject()) continue;
      for (const auto& field : element.GetObject()) {
        if (field.value.IsString()) sink = sink + field.value.GetStringLength();
        if (field.value.IsInt64()) sink = sink + static_cast<size_t>(field.value.GetInt64());
      }
    }
  }
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool quiet = (engine::setLogEcho(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const size_t chunk = bytes[0] % 97 + 1;
  ++bytes;
  --size;

  GMExtensionResponse* queue = GMExtensionResponse::getInstance();
  GMFrameBuffer buffer;
  for (size_t at = 0; at < size; at += chunk) {
    std::vector<uint8_t> piece(bytes + at, bytes + std::min(size, at + chunk));
    bool corrupt = false;
    buffer.receive(piece, [&](std::string_view text) { queue->onExtensionResponse(text, "base"); }, corrupt);
    if (corrupt) break;  // the link would be closed here
  }

  const std::string text(reinterpret_cast<const char*>(bytes), size);
  readHttpReply(text);

  GMJsonMessage reply;
  reply.initWithData(text, "base");
  queue->onExtensionResponse(reply);

  GMJsonMessage message;
  while (queue->takeFront(message)) readAll(message);
  return 0;
}
