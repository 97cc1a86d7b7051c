/*
 * Holds the settings in a map that the constructor fills from the file and flush() writes back.
 * The typed setters go through set(), which marks the store dirty only when a value really
 * changes, and a clean store is not written. The destructor flushes as well, so closing a store
 * saves it. load() and flush() are mirror images: the type and encoding attributes that one writes
 * steer the other, so a change to either needs its counterpart.
 */
#include "engine/storage/UserDefault.h"

#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

std::unique_ptr<UserDefault>& sharedInstance() {
  // FileUtils first, so it outlives the shared store, whose destructor flushes through it.
  FileUtils::getInstance();
  // Local statics are destroyed in reverse order of construction, which is why the call above
  // matters. Holding a pointer lets destroyInstance() drop the store and a later getInstance()
  // build a new one.
  static std::unique_ptr<UserDefault> instance;
  return instance;
}

// XML cannot carry most control bytes and folds line ends and edge blanks; such texts are kept
// as hex so that a saved value always reads back byte for byte.
bool needsHex(const std::string& text) {
  // front() and back() below need at least one character.
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ') return true;
  // The bytes must be unsigned: as signed chars, UTF-8 bytes from 0x80 up would be negative and
  // pass for control characters.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// Two lowercase digits per byte, high half first: "A" and a line feed give "410a".
std::string toHex(const std::string& text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char c : text) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Fails on an odd length or a character that is not a hex digit. `out` may then hold the part
// decoded so far, so use it only after true.
bool fromHex(const std::string& hex, std::string& out) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = nibble(hex[i]), low = nibble(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out.push_back(static_cast<char>(high * 16 + low));
  }
  return true;
}

// NaN and infinities are saved as 0.
std::string doubleText(double v) {
  if (!std::isfinite(v)) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

}  // namespace

// The writable path is read only when the store is created; changing it later does not move a
// store that already exists.
UserDefault* UserDefault::getInstance() {
  auto& instance = sharedInstance();
  if (!instance) instance = std::make_unique<UserDefault>(FileUtils::getInstance()->getWritablePath() + "UserDefault.xml");
  return instance.get();
}

void UserDefault::destroyInstance() { sharedInstance().reset(); }

UserDefault::UserDefault(std::string filePath) : filePath_(std::move(filePath)) { load(); }

UserDefault::~UserDefault() { flush(); }

void UserDefault::load() {
  values_.clear();
  std::vector<uint8_t> bytes;
  if (!FileUtils::getInstance()->getContents(filePath_, bytes)) return;  // first run: no settings yet
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
  pugi::xml_node root = doc.child("settings");
  // After a bad file `dirty_` is still false, so that file stays untouched until a setter or a
  // deletion changes something and flush() replaces it.
  if (!parsed || !root) {
    log("UserDefault: %s unreadable (%s); starting from defaults", filePath_.c_str(),
        parsed ? "no settings element" : parsed.description());
    return;
  }
  for (pugi::xml_node entry : root.children("entry")) {
    std::string key = entry.attribute("key").value();
    std::string type = entry.attribute("type").value();
    std::string text = entry.child_value();
    if (std::string_view(entry.attribute("encoding").value()) == "hex") {
      std::string decoded;
      // A damaged hex entry is dropped alone; its key then gives the getter's default.
      if (!fromHex(text, decoded)) continue;
      text = std::move(decoded);
    }
    if (type == "bool") {
      values_.set(key, Value(text == "true"));
    } else if (type == "int") {
      // Conversion through a string Value clamps to the int range, so "99999999999" loads as
      // 2147483647.
      values_.set(key, Value(Value(text).asInt()));
    } else if (type == "double") {
      values_.set(key, Value(Value(text).asDouble()));
    } else {
      // An unknown or absent type loads as a string, which the numeric getters still convert: "12"
      // gives 12.
      values_.set(key, Value(text));
    }
  }
}

// As in the other getters, the default stands in only for an absent key. A stored value of another
// type is converted: Int 3 reads here as "3", while the text "abc" read as an integer gives 0, not
// the default.
std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
  const Value* v = values_.find(key);
  return v ? v->asString() : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
  const Value* v = values_.find(key);
  return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
  const Value* v = values_.find(key);
  return v ? v->asInt() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
  const Value* v = values_.find(key);
  return v ? v->asDouble() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
  return static_cast<float>(getDoubleForKey(key, defaultValue));
}

void UserDefault::set(const std::string& key, Value value) {
  const Value* old = values_.find(key);
  // Equality includes the type, so Int 1 over Bool true counts as a change. An equal value leaves
  // the file unwritten.
  if (old && *old == value) return;
  values_.set(key, std::move(value));
  dirty_ = true;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Value(value)); }
void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }

void UserDefault::deleteValueForKey(const std::string& key) {
  // Deleting an absent key does not cause a write.
  if (values_.erase(key)) dirty_ = true;
}

bool UserDefault::flush() {
  if (!dirty_) return true;
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child("settings");
  for (const auto& [key, value] : values_) {
    pugi::xml_node entry = root.append_child("entry");
    entry.append_attribute("key") = key.c_str();
    std::string text;
    switch (value.type()) {
      case Value::Type::Bool:
        entry.append_attribute("type") = "bool";
        text = value.asBool() ? "true" : "false";
        break;
      case Value::Type::Int:
        entry.append_attribute("type") = "int";
        text = value.asString();
        break;
      case Value::Type::Double:
        entry.append_attribute("type") = "double";
        text = doubleText(value.asDouble());
        break;
      // Only strings arrive here, because the setters and load() store nothing but Bool, Int,
      // Double and String.
      default:
        entry.append_attribute("type") = "string";
        text = value.asString();
        break;
    }
    // The check runs on the finished text: " hi" starts with a blank and is stored as "206869"
    // with the hex mark that load() looks for.
    if (needsHex(text)) {
      entry.append_attribute("encoding") = "hex";
      text = toHex(text);
    }
    entry.text().set(text.c_str());
  }
  struct Writer : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  } writer;
  doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  // On failure `dirty_` stays set, so the next flush, the destructor's included, tries again.
  if (!FileUtils::getInstance()->writeStringToFile(writer.text, filePath_)) return false;
  dirty_ = false;
  return true;
}

}  // namespace engine
