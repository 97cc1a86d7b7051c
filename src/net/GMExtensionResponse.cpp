#include "net/GMExtensionResponse.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"

bool GMExtensionResponse::checkJson(const std::string& json) {
  return json.find("{\"r\":[{\"v\"") != std::string::npos;
}

void GMExtensionResponse::onExtensionResponse(const std::string& json, const std::string& tag) {
  if (!checkJson(json)) {
    engine::log("GMJsonMessage :: not is json");
    return;
  }
  // Strict JSON: a raw byte below 0x20 inside a string is an error, so the separators must come
  // escaped. Parsed iteratively so deeply nested input cannot exhaust the stack.
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError() || document.IsNull() || !document.IsObject()) return;
  auto r = document.FindMember("r");
  if (r == document.MemberEnd() || !r->value.IsArray()) return;
  for (const auto& element : r->value.GetArray()) {
    if (!element.IsObject()) continue;
    auto v = element.FindMember("v");
    // An object without a text "v" is not expected from the servers; it is skipped like a
    // non-object element.
    if (v == element.MemberEnd() || !v->value.IsString()) continue;
    GMJsonMessage message;
    message.initWithData(std::string(v->value.GetString(), v->value.GetStringLength()), tag);
    queue.push_back(std::move(message));
  }
}

void GMExtensionResponse::onExtensionResponse(const GMJsonMessage& message) { queue.push_back(message); }

bool GMExtensionResponse::takeFront(GMJsonMessage& message) {
  if (queue.empty()) return false;
  message = std::move(queue.front());
  queue.pop_front();
  return true;
}
