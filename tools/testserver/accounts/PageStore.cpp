/*
 * Holds page bodies by key and answers lookups from them, asking a path's registered callback
 * before the stored text. Scenario loading fills the same map as direct calls to set, so whichever
 * writes a key last wins. One mutex guards both maps.
 */
#include "tools/testserver/accounts/PageStore.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace testserver {

void PageStore::set(const std::string& key, std::string body) {
  std::lock_guard lock(mutex_);
  bodies_[key] = std::move(body);
}

void PageStore::setSource(const std::string& path, Source source) {
  std::lock_guard lock(mutex_);
  // An empty function removes the path's source, so lookups go straight to the stored bodies.
  if (source)
    sources_[path] = std::move(source);
  else
    sources_.erase(path);
}

std::optional<std::string> PageStore::find(const std::string& path, const Query& query) const {
  // The callable is copied, so a setSource on another thread cannot destroy it while it runs.
  Source source;
  {
    std::lock_guard lock(mutex_);
    auto it = sources_.find(path);
    if (it != sources_.end()) source = it->second;
  }
  // Outside the lock: a source reads its host's state under that host's own lock.
  if (source)
    if (auto body = source(query)) return body;
  std::lock_guard lock(mutex_);
  // The query is a sorted map, so with several matching pairs the alphabetically first name wins:
  // "moneytype=1" is tried before "type=4".
  for (const auto& [name, value] : query) {
    auto it = bodies_.find(path + "?" + name + "=" + value);
    if (it != bodies_.end()) return it->second;
  }
  auto it = bodies_.find(path);
  if (it != bodies_.end()) return it->second;
  return std::nullopt;
}

bool PageStore::load(const std::string& scenarioJson, std::string& error) {
  rapidjson::Document doc;
  doc.Parse(scenarioJson.c_str(), scenarioJson.size());
  if (doc.HasParseError()) {
    error = std::string("scenario is not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError());
    return false;
  }
  if (!doc.IsObject() || !doc.HasMember("http") || !doc["http"].IsObject()) return true;
  const auto& http = doc["http"];
  if (!http.HasMember("pages")) return true;
  if (!http["pages"].IsObject()) {
    error = "\"pages\" must be an object";
    return false;
  }
  for (const auto& page : http["pages"].GetObject()) {
    std::string body;
    // A JSON string is served without its quotes; other values are written back as compact JSON,
    // so {"a": 1} becomes {"a":1}.
    if (page.value.IsString()) {
      body.assign(page.value.GetString(), page.value.GetStringLength());
    } else {
      rapidjson::StringBuffer buffer;
      rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
      page.value.Accept(writer);
      body = buffer.GetString();
    }
    set(std::string(page.name.GetString(), page.name.GetStringLength()), std::move(body));
  }
  return true;
}

}  // namespace testserver
