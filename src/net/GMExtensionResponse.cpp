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
  if (!document.HasMember("r") || !document["r"].IsArray()) return;
  for (const auto& element : document["r"].GetArray()) {
    // An object without a text "v" is not expected from the servers; it is skipped like an
    // element that is not an object.
    if (!element.IsObject() || !element.HasMember("v") || !element["v"].IsString()) continue;
    const auto& v = element["v"];
    GMJsonMessage message;
    message.initWithData(std::string(v.GetString(), v.GetStringLength()), tag);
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
