/*
 * Implements a value that can hold a scalar, a list or a map, and a map that remembers insertion
 * order. The type tag decides which field counts, and the getters convert between types instead of
 * failing, with zero, false or empty as the fallback. Conversions from text share the helpers at
 * the top, and narrowing to an integer clamps where a plain cast would wrap or be undefined.
 * ValueMap keeps its entries in a vector beside an index from key to position, and every insertion
 * or removal has to update both.
 */
#include "engine/storage/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// This and the next two give const lookups something to refer to when there is no content; the
// shared objects last until the program ends.
const ValueVector& emptyVector() {
  static const ValueVector empty;
  return empty;
}

const ValueMap& emptyMap() {
  static const ValueMap empty;
  return empty;
}

const Value& nullValue() {
  static const Value null;
  return null;
}

// Shortest text that reads back as the same double, in the C locale whatever the process's.
std::string doubleText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// The leading number of a text, C-locale, as strtod reads it; 0 when there is none.
double leadingDouble(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
  double v = 0;
  auto result = std::from_chars(begin, text.c_str() + text.size(), v);
  if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range) return 0;
  return v;
}

// Reads as far as the digits go: "42abc" gives 42 and "abc" gives 0.
int64_t leadingInt64(const std::string& text) {
  const char* begin = text.c_str();
  const char* end = text.c_str() + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
  if (begin < end && *begin == '+') ++begin;
  int64_t v = 0;
  auto result = std::from_chars(begin, end, v);
  // from_chars() leaves `v` unchanged on overflow, so the sign in the text picks the limit to
  // return.
  if (result.ec == std::errc::result_out_of_range) {
    return (begin < end && *begin == '-') ? std::numeric_limits<int64_t>::min()
                                          : std::numeric_limits<int64_t>::max();
  }
  if (result.ec != std::errc()) return 0;
  return v;
}

int64_t clampToInt64(double v) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  // The bound is 2^63, as the largest int64_t has no exact double. The test includes equality
  // because 2^63 itself no longer fits.
  if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

int clampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

// Tag and pointer are set together; operator== and the non-const asValueVector() dereference the
// pointer on the strength of the tag alone.
Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

// A deep copy: lists and maps are cloned with everything nested in them, so the two values share
// nothing.
Value::Value(const Value& other)
    : type_(other.type_),
      bool_(other.bool_),
      int_(other.int_),
      double_(other.double_),
      string_(other.string_),
      vector_(other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr),
      map_(other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr) {}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy is finished before the old content goes, so a value may be assigned from one of its
    // own members, as in v = v.asValueVector()[0].
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value::~Value() = default;

std::string Value::asString() const {
  switch (type_) {
    case Type::String: return string_;
    case Type::Bool: return bool_ ? "true" : "false";
    case Type::Int:
    case Type::Int64: return std::to_string(int_);
    case Type::Double: return doubleText(double_);
    default: return "";
  }
}

int64_t Value::asInt64() const {
  switch (type_) {
    case Type::Int:
    case Type::Int64: return int_;
    case Type::Double: return clampToInt64(double_);
    case Type::Bool: return bool_ ? 1 : 0;
    case Type::String: {
      // A real written in the text ("1.5", "2e3") reads as its whole part; plain digits stay exact
      // beyond 2^53.
      size_t digits = string_.find_first_not_of(" \t\r\n+-0123456789");
      // "1.5" stops at the dot and gives 1; "2e3" stops at the e and gives 2000.
      // "9007199254740993" has no such character and stays exact, where a double would round it to
      // 9007199254740992.
      if (digits != std::string::npos && (string_[digits] == '.' || string_[digits] == 'e' || string_[digits] == 'E')) {
        return clampToInt64(leadingDouble(string_));
      }
      return leadingInt64(string_);
    }
    default: return 0;
  }
}

// An Int64 of 3000000000 gives 2147483647, not a wrapped negative number.
int Value::asInt() const { return clampToInt(asInt64()); }

double Value::asDouble() const {
  switch (type_) {
    case Type::Int:
    case Type::Int64: return static_cast<double>(int_);
    case Type::Double: return double_;
    case Type::Bool: return bool_ ? 1.0 : 0.0;
    case Type::String: return leadingDouble(string_);
    default: return 0;
  }
}

bool Value::asBool() const {
  switch (type_) {
    case Type::Bool: return bool_;
    case Type::Int:
    case Type::Int64: return int_ != 0;
    case Type::Double: return double_ != 0;
    // The words are case-sensitive: "true", "YES", "1" and "0.5" are true, while "True" and "yes"
    // are false.
    case Type::String: return string_ == "true" || string_ == "YES" || asDouble() != 0;
    default: return false;
  }
}

const ValueVector& Value::asValueVector() const { return vector_ ? *vector_ : emptyVector(); }

const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }

// Unlike the const overload, this changes the value: anything that is not a list is discarded and
// replaced by an empty one. asValueMap() below does the same for maps.
ValueVector& Value::asValueVector() {
  if (type_ != Type::Vector) *this = Value(ValueVector{});
  return *vector_;
}

ValueMap& Value::asValueMap() {
  if (type_ != Type::Map) *this = Value(ValueMap{});
  return *map_;
}

bool Value::operator==(const Value& other) const {
  // Types are compared first, so Int 1 differs from both Int64 1 and Double 1.0.
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::Null: return true;
    case Type::Bool: return bool_ == other.bool_;
    case Type::Int:
    case Type::Int64: return int_ == other.int_;
    case Type::Double: return double_ == other.double_;
    case Type::String: return string_ == other.string_;
    case Type::Vector: return *vector_ == *other.vector_;
    case Type::Map: return *map_ == *other.map_;
  }
  return false;
}

// A key listed twice keeps its first position and its last value.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
  for (const auto& entry : entries) set(entry.first, entry.second);
}

// Unlike operator[], this never adds the key.
const Value& ValueMap::at(std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : nullValue();
}

// The pointer leads into the entries vector, so adding or erasing a key may invalidate it.
const Value* ValueMap::find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value* ValueMap::find(std::string_view key) {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

Value& ValueMap::operator[](std::string_view key) {
  if (Value* v = find(key)) return *v;
  // The index takes the size before the entry is appended, which is the position the entry will
  // get. In the opposite order it would point one past it.
  index_.emplace(std::string(key), entries_.size());
  entries_.emplace_back(std::string(key), Value());
  return entries_.back().second;
}

// `value` is a separate object before the slot is made, so set("b", map.at("a")) works even if the
// insertion moves the entries.
void ValueMap::set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

bool ValueMap::erase(std::string_view key) {
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return false;
  // Saved first, because erasing the index entry invalidates `it`.
  size_t position = it->second;
  index_.erase(it);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  // Later entries have moved down by one. Erasing b from a, b, c moves c from 2 to 1, and its
  // index must follow. The cost grows with the size of the map.
  for (auto& [name, slot] : index_) {
    if (slot > position) --slot;
  }
  return true;
}

void ValueMap::clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace engine
