#include "net/GMJsonMessage.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "net/GMJsonMessageData.h"

namespace {

// The bytes of SEPERATOR_ELEMENT and SEPERATOR_MID.
constexpr char kElement = '\x01';
constexpr char kMid = '\x04';

std::string join(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += kElement;
    out += fields[i];
  }
  return out;
}

}  // namespace

GMJsonMessage::GMJsonMessage(std::string cmd) : cmd(std::move(cmd)) {}

void GMJsonMessage::writeInt(int value) { fields.push_back(std::to_string(value)); }

void GMJsonMessage::writeDouble(double value) {
  char text[512];  // "%.0f" of the largest double has 309 digits
  std::snprintf(text, sizeof text, "%.0f", value);
  fields.emplace_back(text);
}

void GMJsonMessage::writeBool(bool value) { fields.emplace_back(value ? "1" : "0"); }

void GMJsonMessage::writeUTF(const std::string& value) { fields.push_back(value); }

void GMJsonMessage::pack() { body = join(fields); }

std::string GMJsonMessage::value() const {
  std::string v = cmd;
  std::string joined = join(fields);
  if (!joined.empty()) {
    v += kMid;
    v += joined;
  }
  return v;
}

bool GMJsonMessage::carriesSecret(const std::string& cmd) {
  return cmd == "1000" || cmd == "2016008" || cmd == "10901" || cmd == "4000" || cmd == "400010";
}

std::string GMJsonMessage::readable(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 16);
  for (char c : value) {
    switch (c) {
      case '\x01': out += "  ELEMENT  "; break;
      case '\x02': out += "  ARRAY  "; break;
      case '\x03': out += "  DIFF_ARRAY  "; break;
      case '\x04': out += "  MID  "; break;
      case '\x05': out += "  N5  "; break;
      default: out += c;
    }
  }
  return out;
}

std::string GMJsonMessage::getDataSender(const std::string& tag) const {
  std::string v = value();
  engine::log("dorvisk :: send to Smartfox - %s :: %s", tag.c_str(),
              carriesSecret(cmd) ? cmd.c_str() : readable(v).c_str());
  // A quotation mark or backslash in a field (a chat line) must not end the JSON string; the
  // separators go raw, as the servers read them.
  std::string out = "{\"r\":[{\"v\":\"";
  out.reserve(out.size() + v.size() + 8);
  for (char c : v) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += "\"}]}";
  return out;
}

void GMJsonMessage::initWithData(std::string_view value, const std::string& tag) {
  if (value.empty()) return;
  // Split in place: only the command id, the body and the status are copied out.
  const size_t mid = value.find(kMid);
  const std::string_view header = value.substr(0, mid);
  // A reply to a login or a purchase may carry a token as well: logged as the send log does.
  if (engine::logWanted()) {
    const std::string id(header.substr(0, header.find(kElement)));
    engine::log("dorvisk :: receiver from Smartfox - %s :: %s", tag.c_str(),
                carriesSecret(id) ? id.c_str() : readable(value).c_str());
  }
  if (mid == std::string_view::npos) return;
  const size_t end = value.find(kMid, mid + 1);
  body.assign(value.substr(mid + 1, end == std::string_view::npos ? std::string_view::npos : end - mid - 1));
  const size_t element = header.find(kElement);
  if (element == std::string_view::npos) {
    cmd.assign(header);
    return;
  }
  cmd.assign(header.substr(0, element));
  const size_t statusEnd = header.find(kElement, element + 1);
  const std::string status(header.substr(
      element + 1, statusEnd == std::string_view::npos ? std::string_view::npos : statusEnd - element - 1));
  success = GMJsonMessageData::toInt(status) > 0;
}
