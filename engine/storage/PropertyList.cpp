/*
 * Converts property list text to a tree of Value and back, with a pugixml document in between.
 * parse() loads the text, steps inside an optional plist element and hands the dict or array to
 * readNode(), which calls itself for nested containers. write() builds the document header and
 * lets writeNode() walk the tree the other way. No state is kept between calls. A round trip can
 * change types: a date element, for instance, is read as text and written as a string.
 */
#include "engine/storage/PropertyList.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <pugixml.hpp>

namespace engine {

namespace {

// Deeper nesting than any real sheet or language file; stops a hostile file exhausting the stack.
constexpr int kMaxDepth = 200;

// "7" gives Int 7 and "3000000000" gives Int64. "12.0" stops the strict parse at the dot and goes
// through Value's lenient text conversion, which gives 12.
Value readInteger(const char* text) {
  std::string_view s(text);
  while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
  while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
  // from_chars() accepts a minus sign but not a plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t v = 0;
  auto result = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars() reports success for the "12" in "12.0", so the end pointer has to be checked as
  // well as the error code.
  if (result.ec != std::errc() || result.ptr != s.data() + s.size()) {
    // Not a plain whole number ("12.0", junk): keep what a reader would make of it.
    return Value(static_cast<int>(Value(std::string(s)).asInt64()));
  }
  if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return Value(static_cast<int>(v));
  return Value(v);
}

// Builds the value of one element and, through recursion, of all below it. A failure at any depth
// is passed straight up, and `out` is assigned only once the element is complete.
bool readNode(const pugi::xml_node& node, Value& out, int depth, std::string& error) {
  // The top element has depth 0, so 201 nested levels pass and the next one fails.
  if (depth > kMaxDepth) {
    error = "nesting too deep";
    return false;
  }
  std::string_view name = node.name();
  if (name == "dict") {
    ValueMap map;
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      // Stray text between elements is a child node too, and is passed over.
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "key") {
        // Of two keys in a row the later one wins: key a, key b, string x stores x under b.
        key = child.child_value();
        haveKey = true;
        continue;
      }
      if (!haveKey) continue;  // a value without its key has no name to go under
      Value v;
      if (!readNode(child, v, depth + 1, error)) return false;
      // A repeated key takes the later value but keeps its first position, because set()
      // overwrites in place.
      map.set(key, std::move(v));
      haveKey = false;
    }
    out = Value(std::move(map));
  } else if (name == "array") {
    ValueVector list;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      Value v;
      if (!readNode(child, v, depth + 1, error)) return false;
      list.push_back(std::move(v));
    }
    out = Value(std::move(list));
  } else if (name == "string") {
    out = Value(std::string(node.child_value()));
  } else if (name == "integer") {
    out = readInteger(node.child_value());
  } else if (name == "real") {
    // The detour through a string Value makes the parse independent of the process locale; text
    // without a number reads as 0.
    out = Value(Value(std::string(node.child_value())).asDouble());
  } else if (name == "true") {
    out = Value(true);
  } else if (name == "false") {
    out = Value(false);
  } else {
    // date, data and anything unknown: their text, so nothing silently vanishes.
    out = Value(std::string(node.child_value()));
  }
  return true;
}

// NaN and infinities are written as 0. Other values get the shortest text that reads back as the
// same double; to_chars() adds no terminator, so the string is built from the end pointer.
std::string realText(double v) {
  if (!std::isfinite(v)) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

void writeNode(pugi::xml_node parent, const Value& value) {
  switch (value.type()) {
    case Value::Type::Map: {
      pugi::xml_node dict = parent.append_child("dict");
      // Each key must come directly before its value, since readNode() pairs a value with the key
      // last seen. A map holding a = 1 becomes a key element "a" followed by an integer element
      // "1".
      for (const auto& [key, member] : value.asValueMap()) {
        dict.append_child("key").text().set(key.c_str());
        writeNode(dict, member);
      }
      break;
    }
    case Value::Type::Vector: {
      pugi::xml_node array = parent.append_child("array");
      for (const auto& member : value.asValueVector()) writeNode(array, member);
      break;
    }
    case Value::Type::Bool: parent.append_child(value.asBool() ? "true" : "false"); break;
    case Value::Type::Int:
    case Value::Type::Int64:
      parent.append_child("integer").text().set(std::to_string(value.asInt64()).c_str());
      break;
    case Value::Type::Double: parent.append_child("real").text().set(realText(value.asDouble()).c_str()); break;
    case Value::Type::String:
    // The format has no null element, so a null is written as an empty string and reads back as a
    // String.
    case Value::Type::Null: parent.append_child("string").text().set(value.asString().c_str()); break;
  }
}

}  // namespace

bool PropertyList::parse(std::string_view xml, Value& out, std::string* error) {
  out = Value();
  pugi::xml_document doc;
  // load_buffer() parses a private copy, so `xml` needs no terminator and is left unmodified.
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    if (error) *error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return false;
  }
  pugi::xml_node top = doc.document_element();
  if (std::string_view(top.name()) == "plist") {
    top = top.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
  }
  // An empty plist leaves `top` null, which becomes an empty name and fails the test below.
  std::string_view name = top ? top.name() : "";
  if (name != "dict" && name != "array") {
    if (error) *error = "no dict or array at the top";
    return false;
  }
  std::string reason;
  // The tree grows in a local, so a failure halfway leaves `out` null and not partly filled.
  Value result;
  if (!readNode(top, result, 0, reason)) {
    if (error) *error = reason;
    return false;
  }
  out = std::move(result);
  return true;
}

std::string PropertyList::write(const Value& root) {
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node doctype = doc.append_child(pugi::node_doctype);
  doctype.set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  writeNode(plist, root);
  // pugixml delivers its output in chunks, so each call has to append.
  struct Writer : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  } writer;
  doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace engine
