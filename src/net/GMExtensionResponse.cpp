#include "net/GMExtensionResponse.h"

#include "engine/base/Log.h"

bool GMExtensionResponse::checkJson(std::string_view json) {
  return json.find("{\"r\":[{\"v\"") != std::string_view::npos;
}

void GMExtensionResponse::onExtensionResponse(std::string_view json, const std::string& tag) {
  if (full()) return;
  if (!checkJson(json)) {
    engine::log("GMJsonMessage :: not is json");
    return;
  }
  // Strict JSON: a raw byte below 0x20 inside a string is an error, so the separators must come
  // escaped. Parsed iteratively so deeply nested input cannot exhaust the stack.
  // The values and the parse stack start in buffers on the stack: a message of ordinary size
  // is parsed without a heap allocation (a larger one takes more from the heap as it goes).
  char valueBuffer[8192];
  char stackBuffer[2048];
  rapidjson::MemoryPoolAllocator<> values(valueBuffer, sizeof valueBuffer);
  rapidjson::MemoryPoolAllocator<> stack(stackBuffer, sizeof stackBuffer);
  using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<>,
                                              rapidjson::MemoryPoolAllocator<>>;
  Document document(&values, sizeof stackBuffer / 2, &stack);
  document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
  if (document.HasParseError() || document.IsNull() || !document.IsObject()) return;
  if (!document.HasMember("r") || !document["r"].IsArray()) return;
  for (const auto& element : document["r"].GetArray()) {
    // An object without a text "v" is not expected from the servers; it is skipped like an
    // element that is not an object.
    if (!element.IsObject() || !element.HasMember("v") || !element["v"].IsString()) continue;
    if (full()) return;
    const auto& v = element["v"];
    queue.emplace_back().initWithData(std::string_view(v.GetString(), v.GetStringLength()), tag);
  }
}

void GMExtensionResponse::onExtensionResponse(const GMJsonMessage& message) { queue.push_back(message); }

bool GMExtensionResponse::takeFront(GMJsonMessage& message) {
  if (queue.empty()) return false;
  message = std::move(queue.front());
  queue.pop_front();
  return true;
}
