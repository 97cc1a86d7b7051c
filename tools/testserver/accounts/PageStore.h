#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace testserver {

// The bodies of the mini-games' HTTP pages, served by the page routes of the HTTP service: one
// body per page ("/taixiu/history.aspx") or per page type ("/brenwoldy/index.php?type=4"), and
// pages a round host writes as it plays (a player's own history, a round's detail). Thread-safe.
//
// In a scenario file, the member "pages" of "http":
//   {"/taixiu/history.aspx?moneytype=1": {...} | [...] | "text", "/brenwoldy/index.php?type=1": ...}
// where a key may carry one query pair that must match ("type=1"); JSON values are served as
// their text.
class PageStore {
 public:
  using Query = std::map<std::string, std::string>;
  // Answers a path from the query, or nothing to fall back on the stored bodies.
  using Source = std::function<std::optional<std::string>(const Query&)>;

  void set(const std::string& key, std::string body);
  void setSource(const std::string& path, Source source);
  // A source's answer first, then the body stored under "path?name=value" for a pair of the
  // query, then the one under the bare path.
  std::optional<std::string> find(const std::string& path, const Query& query) const;

  // Adds the scenario's "http"."pages" (none is fine).
  bool load(const std::string& scenarioJson, std::string& error);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::map<std::string, Source> sources_;
};

}  // namespace testserver
