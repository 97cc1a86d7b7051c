#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Value.h"

namespace engine {

// XML property lists (the sheet packers' and the language files' format): dict, array, string,
// integer, real, true and false. Dictionary members keep the order of the file. Integers that fit
// 32 bits read as Int, larger ones as Int64; reals as Double.
class PropertyList {
 public:
  // Parses a whole document whose top element is a dict or an array (inside <plist> or bare).
  // False with a reason in `error` when the text is not such a document; `out` is then null.
  static bool parse(std::string_view xml, Value& out, std::string* error = nullptr);
  // The whole document for a map or a list (a lone scalar is written as the top value).
  static std::string write(const Value& root);
};

}  // namespace engine
