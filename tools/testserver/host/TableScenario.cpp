/*
 * Reads the "tables" section of a scenario's JSON into a TableScenario, checking it on the way.
 * parse goes through bots, free list, games with their rooms, and invitations, using small readers
 * that either fall back to a default or report failure. Only after that does it check that the bot
 * ids named in those lists exist. The first failure writes a message to error and gives up the
 * whole result, so a caller never gets a half-read scenario.
 */
#include "tools/testserver/host/TableScenario.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace testserver {

namespace {

using Value = rapidjson::Value;

// A missing member and one of the wrong type both give the fallback without an error. The value
// must be an object, which callers check first, because HasMember requires one.
double number(const Value& o, const char* name, double fallback) {
  return o.HasMember(name) && o[name].IsNumber() ? o[name].GetDouble() : fallback;
}

// Integers are accepted as text too, so an avatar written as 7 reads as "7", while 7.5 or true
// gives the fallback.
std::string text(const Value& o, const char* name, const std::string& fallback) {
  if (!o.HasMember(name)) return fallback;
  const Value& v = o[name];
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsInt64()) return std::to_string(v.GetInt64());
  return fallback;
}

// Appends while it reads, so a bad element leaves the earlier ids in out; callers drop the whole
// scenario on false. An empty list is accepted here.
bool ids(const Value& v, std::vector<double>& out) {
  if (!v.IsArray()) return false;
  for (const auto& id : v.GetArray()) {
    if (!id.IsNumber()) return false;
    out.push_back(id.GetDouble());
  }
  return true;
}

// Writes the parsed value out again as compact JSON, so the plug-in can read members this parser
// ignores after the document is gone.
std::string jsonText(const Value& v) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  v.Accept(writer);
  return buffer.GetString();
}

// Fills r in place and may leave it partly filled on failure. "type" and "bet" are required; a
// "realMoney" that is no boolean keeps the default of RoomConfig.
bool room(const Value& v, RoomConfig& r, std::string& error) {
  if (!v.IsObject() || !v.HasMember("type") || !v["type"].IsInt() || !v.HasMember("bet") || !v["bet"].IsNumber()) {
    error = "a room needs an integer \"type\" and a \"bet\"";
    return false;
  }
  r.type = v["type"].GetInt();
  r.bet = v["bet"].GetDouble();
  if (v.HasMember("realMoney") && v["realMoney"].IsBool()) r.realMoney = v["realMoney"].GetBool();
  if (v.HasMember("tables")) {
    if (!v["tables"].IsArray()) {
      error = "a room's \"tables\" is a list of bot id lists";
      return false;
    }
    for (const auto& t : v["tables"].GetArray()) {
      r.tables.emplace_back();
      // ids accepts an empty list, so the second test is what refuses a table without bots.
      if (!ids(t, r.tables.back()) || r.tables.back().empty()) {
        error = "a room's table is a non-empty list of bot ids";
        return false;
      }
    }
  }
  if (v.HasMember("joinNew") && !ids(v["joinNew"], r.joinNew)) {
    error = "\"joinNew\" is a list of bot ids";
    return false;
  }
  return true;
}

}  // namespace

// A linear search by exact id. The pointer leads into bots and can dangle once a bot is added.
const BotConfig* TableScenario::bot(double id) const {
  for (const auto& b : bots)
    if (b.id == id) return &b;
  return nullptr;
}

std::optional<TableScenario> TableScenario::parse(const std::string& scenarioJson, std::string& error) {
  rapidjson::Document d;
  d.Parse(scenarioJson.data(), scenarioJson.size());
  if (d.HasParseError() || !d.IsObject()) {
    error = "the scenario is no JSON object";
    return std::nullopt;
  }
  TableScenario out;
  // A scenario without this section is valid and gives an empty result; only a malformed one gives
  // nullopt.
  if (!d.HasMember("tables")) return out;
  const Value& t = d["tables"];
  if (!t.IsObject()) {
    error = "\"tables\" must be an object";
    return std::nullopt;
  }
  if (t.HasMember("bots")) {
    if (!t["bots"].IsArray()) {
      error = "\"bots\" must be a list";
      return std::nullopt;
    }
    for (const auto& b : t["bots"].GetArray()) {
      if (!b.IsObject() || !b.HasMember("id") || !b["id"].IsNumber()) {
        error = "a bot needs an \"id\"";
        return std::nullopt;
      }
      BotConfig bot;
      bot.id = b["id"].GetDouble();
      // The cast drops the fraction that to_string would print for a double: a nameless bot 9001
      // becomes "Bot 9001", not "Bot 9001.000000".
      bot.name = text(b, "name", "Bot " + std::to_string(static_cast<long long>(bot.id)));
      bot.money = number(b, "money", 1000000);
      bot.avatar = text(b, "avatar", "0");
      bot.think = number(b, "think", 1.0);
      bot.resetPause = number(b, "resetPause", 4.5);
      // Checked before the push, since afterwards the lookup would find the bot itself.
      if (out.bot(bot.id)) {
        error = "two bots with the id " + std::to_string(static_cast<long long>(bot.id));
        return std::nullopt;
      }
      out.bots.push_back(bot);
    }
  }
  if (t.HasMember("free") && !ids(t["free"], out.free)) {
    error = "\"free\" is a list of bot ids";
    return std::nullopt;
  }
  if (t.HasMember("games")) {
    if (!t["games"].IsArray()) {
      error = "\"games\" must be a list";
      return std::nullopt;
    }
    for (const auto& g : t["games"].GetArray()) {
      if (!g.IsObject() || !g.HasMember("game") || !g["game"].IsInt()) {
        error = "a game entry needs an integer \"game\"";
        return std::nullopt;
      }
      GameTablesConfig game;
      game.gameId = g["game"].GetInt();
      game.seats = static_cast<int>(number(g, "seats", 0));
      // A seed that is missing, negative or not an integer is ignored without an error and the
      // default stays.
      if (g.HasMember("seed") && g["seed"].IsUint()) game.seed = g["seed"].GetUint();
      // Keeps the whole entry, including the seats and rooms also parsed here.
      game.json = jsonText(g);
      if (g.HasMember("rooms")) {
        if (!g["rooms"].IsArray()) {
          error = "\"rooms\" must be a list";
          return std::nullopt;
        }
        for (const auto& r : g["rooms"].GetArray()) {
          game.rooms.emplace_back();
          // room has already set error when it fails, so nothing is added here.
          if (!room(r, game.rooms.back(), error)) return std::nullopt;
        }
      }
      out.games.push_back(std::move(game));
    }
  }
  if (t.HasMember("invitations")) {
    if (!t["invitations"].IsArray()) {
      error = "\"invitations\" must be a list";
      return std::nullopt;
    }
    for (const auto& i : t["invitations"].GetArray()) {
      if (!i.IsObject() || !i.HasMember("from") || !i["from"].IsNumber()) {
        error = "an invitation needs \"from\" (a bot id)";
        return std::nullopt;
      }
      out.invitations.push_back({number(i, "after", 0), i["from"].GetDouble(), text(i, "user", "")});
    }
  }
  // Every bot a table, a room or the free list names must exist.
  auto known = [&](const std::vector<double>& list) {
    // Stops at the first unknown id, so error names just that one; an empty list passes.
    for (double id : list)
      if (!out.bot(id)) {
        error = "no bot with the id " + std::to_string(static_cast<long long>(id));
        return false;
      }
    return true;
  };
  if (!known(out.free)) return std::nullopt;
  for (const auto& g : out.games)
    for (const auto& r : g.rooms) {
      if (!known(r.joinNew)) return std::nullopt;
      for (const auto& table : r.tables)
        if (!known(table)) return std::nullopt;
    }
  // The sender is wrapped in a one-element list to reuse the same check; the invited user is not
  // looked up, as he need not be a bot.
  for (const auto& i : out.invitations)
    if (!known({i.from})) return std::nullopt;
  return out;
}

}  // namespace testserver
