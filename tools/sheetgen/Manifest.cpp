/*
 * Turns a frame list into FrameSpec records and reads their attributes by type. readManifest
 * handles one line at a time: it cuts off the description, splits the rest into tokens, checks
 * them and stores the frame. Attribute values stay strings until a getter is called, so a bad
 * number passes the reading and throws only when a painter asks for it.
 */
#include "tools/sheetgen/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace sheetgen {

std::string FrameSpec::get(const std::string& k, const std::string& fallback) const {
  auto it = attrs.find(k);
  return it == attrs.end() ? fallback : it->second;
}

int FrameSpec::getInt(const std::string& k, int fallback) const {
  auto it = attrs.find(k);
  // The fallback covers a missing key only. An empty or non-numeric value throws, while "12px"
  // reads as 12.
  return it == attrs.end() ? fallback : std::stoi(it->second);
}

float FrameSpec::getFloat(const std::string& k, float fallback) const {
  auto it = attrs.find(k);
  return it == attrs.end() ? fallback : std::stof(it->second);
}

unsigned FrameSpec::getHex(const std::string& k, unsigned fallback) const {
  auto it = attrs.find(k);
  if (it == attrs.end()) return fallback;
  std::string v = it->second;
  // Both "#ffd54a" and "ffd54a" are accepted.
  if (!v.empty() && v[0] == '#') v = v.substr(1);
  return unsigned(std::stoul(v, nullptr, 16));
}

Manifest readManifest(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read manifest " + path);
  Manifest m;
  m.path = path;
  std::set<std::string> seen;
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + why);
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = raw;
    std::string desc;
    // The description goes before quotes are looked at, so a quoted value cannot hold " | ".
    if (auto bar = line.find(" | "); bar != std::string::npos) {
      desc = line.substr(bar + 3);
      line = line.substr(0, bar);
    }
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;

    // tokens, with key="value with blanks"
    std::vector<std::string> tok;
    std::string cur;
    bool quoted = false;
    for (size_t i = first; i < line.size(); ++i) {
      char c = line[i];
      // Quotes are dropped and only switch blank splitting off: text="A B" becomes the token
      // text=A B.
      if (c == '"') {
        quoted = !quoted;
        continue;
      }
      if (!quoted && (c == ' ' || c == '\t')) {
        if (!cur.empty()) tok.push_back(cur), cur.clear();
        continue;
      }
      cur += c;
    }
    if (quoted) fail("unclosed quote");
    if (!cur.empty()) tok.push_back(cur);
    if (tok.size() < 3) fail("expected: name WxH kind [key=value ...]");

    FrameSpec f;
    f.line = lineNo;
    f.name = tok[0];
    f.description = desc;
    auto x = tok[1].find('x');
    if (x == std::string::npos) fail("bad size " + tok[1]);
    try {
      f.w = std::stoi(tok[1].substr(0, x));
      f.h = std::stoi(tok[1].substr(x + 1));
    } catch (const std::exception&) {
      fail("bad size " + tok[1]);
    }
    if (f.w <= 0 || f.h <= 0 || f.w > 2048 || f.h > 2048) fail("size out of range " + tok[1]);
    f.kind = tok[2];
    for (size_t i = 3; i < tok.size(); ++i) {
      auto eq = tok[i].find('=');
      if (eq == std::string::npos) fail("expected key=value, got " + tok[i]);
      // Only the first '=' splits, and a repeated key keeps its last value.
      f.attrs[tok[i].substr(0, eq)] = tok[i].substr(eq + 1);
    }
    if (!seen.insert(f.name).second) fail("frame " + f.name + " listed twice");
    m.frames.push_back(std::move(f));
  }
  return m;
}

}  // namespace sheetgen
