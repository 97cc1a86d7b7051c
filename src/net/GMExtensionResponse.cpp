#include "net/GMExtensionResponse.h"

#include "engine/base/Log.h"

bool GMExtensionResponse::checkJson(const std::string& json) {
  return json.find("{\"r\":[{\"v\"") != std::string::npos;
}

bool GMExtensionResponse::parseJson(const std::string& text, rapidjson::Document& document) {
  document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  return !document.HasParseError();
}

void GMExtensionResponse::onExtensionResponse(const std::string& json, const std::string& tag) {
  if (!checkJson(json)) {
    engine::log("GMJsonMessage :: not is json");
    return;
  }
  // The separators must come escaped: a raw one inside a string does not parse.
  rapidjson::Document document;
  if (!parseJson(json, document) || !document.IsObject()) return;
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
