/*
 * Builds the addresses of the mini-games' list pages and turns the bodies that come back into
 * records. The three readers start with parseData, which accepts a body only when its "data" is a
 * non-empty array, and then walk the rows; the first row that does not fit ends the reading, so a
 * caller gets a complete list or nothing. The date and page-count helpers work on plain values,
 * and no state is kept between calls.
 */
#include "mini/MiniListPages.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>

#include "core/GMCommon.h"
#include "engine/storage/FileUtils.h"
#include "net/GMExtensionResponse.h"

namespace MiniListPages {

namespace {

constexpr char kHostConfigFile[] = "lang/host_config.plist";

// An empty array is refused here, which is why readRanking may look at rows[0] without a size test
// of its own.
bool parseData(const std::string& body, rapidjson::Document& doc) {
  if (!GMExtensionResponse::parseJson(body, doc) || !doc.IsObject()) return false;
  const rapidjson::Value& root = doc;  // const iterators: C++20 finds the others ambiguous
  auto data = root.FindMember("data");
  return data != root.MemberEnd() && data->value.IsArray() && !data->value.Empty();
}

bool text(const rapidjson::Value& row, const char* name, std::string& out) {
  auto m = row.FindMember(name);
  if (m == row.MemberEnd() || !m->value.IsString()) return false;
  out.assign(m->value.GetString(), m->value.GetStringLength());
  return true;
}

// IsInt holds only for whole numbers that fit 32 bits, so 2147483648, 5.5 or "5" fail the read
// instead of being cut or converted; out is then left untouched.
bool int32(const rapidjson::Value& row, const char* name, int32_t& out) {
  auto m = row.FindMember(name);
  if (m == row.MemberEnd() || !m->value.IsInt()) return false;
  out = m->value.GetInt();
  return true;
}

}  // namespace

std::string pageUrl(const std::string& host, int type) {
  return "http://" + host + "/brenwoldy/index.php?type=" + std::to_string(type);
}

std::string pageUrl(int type) {
  const engine::ValueMap config = engine::FileUtils::getInstance()->getValueMapFromFile(kHostConfigFile);
  return pageUrl(config.at("server_host").asString(), type);
}

std::optional<std::vector<TopPlayer>> readTopPlayers(const std::string& body) {
  rapidjson::Document doc;
  if (!parseData(body, doc)) return std::nullopt;
  std::vector<TopPlayer> rows;
  for (const auto& row : doc["data"].GetArray()) {
    TopPlayer p;
    // The tests run left to right: FindMember needs an object, so IsObject has to come first.
    if (!row.IsObject() || !text(row, "acc", p.acc) || !int32(row, "money", p.money)) return std::nullopt;
    rows.push_back(std::move(p));
  }
  return rows;
}

std::optional<std::vector<InfoPlayer>> readInfoPlayers(const std::string& body) {
  rapidjson::Document doc;
  if (!parseData(body, doc)) return std::nullopt;
  std::vector<InfoPlayer> rows;
  for (const auto& row : doc["data"].GetArray()) {
    InfoPlayer p;
    int32_t phien, phong, dat, prize;
    if (!row.IsObject() || !int32(row, "phien", phien) || !text(row, "thoigian", p.thoigian) ||
        !int32(row, "phong", phong) || !text(row, "ketqua", p.ketqua) || !int32(row, "dat", dat) ||
        !int32(row, "prize", prize))
      return std::nullopt;
    p.phien = phien;
    p.phong = phong;
    p.dat = dat;
    p.prize = prize;
    rows.push_back(std::move(p));
  }
  return rows;
}

std::optional<Ranking> readRanking(const std::string& body) {
  rapidjson::Document doc;
  if (!parseData(body, doc)) return std::nullopt;
  Ranking ranking;
  const rapidjson::Value& root = doc;  // const iterators: C++20 finds the others ambiguous
  const auto rows = root["data"].GetArray();
  if (!rows[0].IsObject()) return std::nullopt;
  // The names come from the first row alone; a later row contributes its own values in its own
  // order, whatever its members are called.
  for (const auto& m : rows[0].GetObject()) ranking.members.emplace_back(m.name.GetString(), m.name.GetStringLength());
  int number = 0;
  for (const auto& row : rows) {
    if (!row.IsObject()) return std::nullopt;
    // The row number leads, so a row has one cell more than it has members.
    std::vector<std::string> cells{std::to_string(++number)};
    for (const auto& m : row.GetObject()) {
      const rapidjson::Value& v = m.value;
      // IsNumber is true for whole numbers too, so IsInt is asked before it; a whole number beyond
      // 32 bits takes the double branch.
      if (v.IsString()) cells.emplace_back(v.GetString(), v.GetStringLength());
      else if (v.IsInt()) cells.push_back(GMCommon::intToStr(v.GetInt()));
      else if (v.IsNumber()) cells.push_back(GMCommon::doubleToStr(v.GetDouble()));
      else cells.emplace_back();
    }
    ranking.rows.push_back(std::move(cells));
  }
  return ranking;
}

std::string formatdate(const std::string& text) {
  int year, month, day, hour, minute, second;
  // Catches a seventh item: "2016-05-25T16:04:08Z" converts seven and comes back unchanged, as
  // does a text cut after the minutes, which converts five.
  char tail;
  // Six numbers and nothing after them; anything else would print values never read.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
    return text;
  char out[64];
  std::snprintf(out, sizeof out, "%02d/%02d/%02d %02d:%02d:%02d", day, month, year, hour, minute, second);
  return out;
}

int pageCount(size_t records) {
  // The formula below would give (0 + 9) / 10 = 0 pages.
  if (records == 0) return 1;
  // Adding nine rounds the division up: 10 records give 19 / 10 = 1 page, 11 give 20 / 10 = 2.
  return static_cast<int>((records + kRowsPerPage - 1) / kRowsPerPage);
}

size_t rowsShown(size_t records) { return std::min<size_t>(records, kRowsPerPage); }

}  // namespace MiniListPages
