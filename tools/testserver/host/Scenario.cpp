/*
 * Turns scenario JSON into the actions the frame servers play. Parsing goes down in layers: a
 * top-level member describes a server, its connect list and replies hold actions, and the messages
 * in those are encoded to wire values at once. A layer that meets a fault fills error and returns
 * false, and its callers stop there too. Optional settings such as "after" or "drop" are passed
 * over when their type is wrong and keep their defaults.
 */
#include "tools/testserver/host/Scenario.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace {

using Value = rapidjson::Value;

// Lets a scenario write ids and fields as bare numbers or booleans: 2200 gives "2200" and true
// gives "1", while null, arrays and objects give an empty string. Integers are tried before
// doubles because the stream keeps six digits and would turn 12345678 into 1.23457e+07.
std::string text(const Value& v) {
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsInt64()) return std::to_string(v.GetInt64());
  if (v.IsUint64()) return std::to_string(v.GetUint64());
  if (v.IsNumber()) {
    std::ostringstream out;
    out << v.GetDouble();
    return out.str();
  }
  if (v.IsBool()) return v.GetBool() ? "1" : "0";
  return {};
}

bool message(const Value& v, std::string& out, std::string& error) {
  if (!v.IsObject()) {
    error = "a message must be an object";
    return false;
  }
  // A "value" is passed on as written and wins over "cmd", "status" and "fields" when both forms
  // are present.
  if (v.HasMember("value")) {
    out = text(v["value"]);
    return true;
  }
  if (!v.HasMember("cmd")) {
    error = "a message needs \"cmd\" or \"value\"";
    return false;
  }
  // Stays unset, not 0, when the status is absent or not an int, so the encoder can tell the cases
  // apart.
  std::optional<int> status;
  if (v.HasMember("status") && v["status"].IsInt()) status = v["status"].GetInt();
  std::vector<std::string> fields;
  if (v.HasMember("fields") && v["fields"].IsArray())
    for (const auto& f : v["fields"].GetArray()) fields.push_back(text(f));
  out = wire::value(text(v["cmd"]), status, fields);
  return true;
}

std::string unhex(const std::string& hex, bool& ok) {
  std::string out;
  ok = true;
  // Holds the first digit of a pair, or -1 between pairs: "0A 1f" gives the bytes 10 and 31.
  // Spaces are skipped anywhere, even inside a pair.
  int high = -1;
  for (char c : hex) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -2;
    if (d == -2) {
      if (c == ' ') continue;
      ok = false;
      return {};
    }
    if (high < 0) {
      high = d;
    } else {
      out += static_cast<char>(high * 16 + d);
      high = -1;
    }
  }
  // An odd number of digits leaves half a byte waiting, which makes the text invalid.
  ok = high < 0;
  return out;
}

bool action(const Value& v, Action& a, std::string& error) {
  if (!v.IsObject()) {
    error = "an action must be an object";
    return false;
  }
  if (v.HasMember("after") && v["after"].IsNumber()) a.after = v["after"].GetDouble();
  if (v.HasMember("send")) {
    const Value& send = v["send"];
    // "send" takes one message or a list of them; both forms go through here, so they are checked
    // alike.
    auto add = [&](const Value& m) {
      std::string value;
      if (!message(m, value, error)) return false;
      a.values.push_back(std::move(value));
      return true;
    };
    if (send.IsArray()) {
      for (const auto& m : send.GetArray())
        if (!add(m)) return false;
    } else if (!add(send)) {
      return false;
    }
  }
  if (v.HasMember("raw")) {
    bool ok = false;
    a.raw = unhex(text(v["raw"]), ok);
    if (!ok) {
      error = "\"raw\" must be hexadecimal bytes";
      return false;
    }
  }
  if (v.HasMember("chunks") && v["chunks"].IsArray())
    for (const auto& c : v["chunks"].GetArray())
      if (c.IsUint()) a.chunks.push_back(c.GetUint());
  if (v.HasMember("drop") && v["drop"].IsBool()) a.drop = v["drop"].GetBool();
  if (v.HasMember("silent") && v["silent"].IsBool()) a.silent = v["silent"].GetBool();
  if (v.HasMember("refuse") && v["refuse"].IsBool()) a.refuse = v["refuse"].GetBool();
  return true;
}

bool actions(const Value& v, std::vector<Action>& out, std::string& error) {
  if (!v.IsArray()) {
    error = "expected a list of actions";
    return false;
  }
  for (const auto& item : v.GetArray()) {
    Action a;
    // Actions read before a bad one stay in out; parse() then discards the whole scenario.
    if (!action(item, a, error)) return false;
    out.push_back(std::move(a));
  }
  return true;
}

bool server(const Value& v, ServerScenario& s, std::string& error) {
  if (!v.IsObject()) {
    error = "a server must be an object";
    return false;
  }
  if (v.HasMember("port") && v["port"].IsInt()) s.port = v["port"].GetInt();
  if (v.HasMember("refuse") && v["refuse"].IsBool()) s.refuse = v["refuse"].GetBool();
  if (v.HasMember("silent") && v["silent"].IsBool()) s.silent = v["silent"].GetBool();
  if (v.HasMember("onConnect") && !actions(v["onConnect"], s.onConnect, error)) return false;
  if (v.HasMember("replies")) {
    if (!v["replies"].IsObject()) {
      error = "\"replies\" must map command ids to actions";
      return false;
    }
    // Indexing creates the entry even for an empty list, so such a command still appears in
    // replies. A command id written twice adds its actions to the same list.
    for (const auto& m : v["replies"].GetObject())
      if (!actions(m.value, s.replies[text(m.name)], error)) return false;
  }
  return true;
}

}  // namespace

std::optional<Scenario> Scenario::parse(const std::string& json, std::string& error) {
  rapidjson::Document d;
  d.Parse(json.data(), json.size());
  if (d.HasParseError()) {
    error = std::string("JSON: ") + rapidjson::GetParseError_En(d.GetParseError()) + " at " +
            std::to_string(d.GetErrorOffset());
    return std::nullopt;
  }
  if (!d.IsObject()) {
    error = "a scenario must be an object";
    return std::nullopt;
  }
  Scenario scenario;
  for (const auto& m : std::as_const(d).GetObject()) {
    std::string name = text(m.name);
    if (name.empty() || name[0] == '_') continue;  // "_comment" and the like
    if (name == "accounts" || name == "desk") continue;  // the account book's, not servers
    if (name == "tables") continue;                        // the table host's
    // Members that server() does not look for are ignored, so "mini" can carry its "rounds" for
    // RoundSettings::parse beside the server's own settings.
    if (!server(m.value, scenario.servers[name], error)) {
      // Names the server in front of the inner message, as in "mini: expected a list of actions".
      error = name + ": " + error;
      return std::nullopt;
    }
  }
  return scenario;
}

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error) {
  // Binary mode keeps line endings as they are, so the parser's error offset matches the position
  // in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream all;
  all << in.rdbuf();
  return parse(all.str(), error);
}

// Reads one action object under the same rules as those inside a scenario; a list is refused.
std::optional<Action> parseAction(const std::string& json, std::string& error) {
  rapidjson::Document d;
  d.Parse(json.data(), json.size());
  if (d.HasParseError()) {
    error = "JSON parse error";
    return std::nullopt;
  }
  Action a;
  if (!action(d, a, error)) return std::nullopt;
  return a;
}

}  // namespace testserver
