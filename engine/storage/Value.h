#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

// One value of a property list or a settings record: nothing, a bool, a 32-bit or 64-bit whole
// number, a double, a text, a list or a map. The readers hand back "" / 0 / false / an empty
// container whenever the stored kind does not convert, so a missing or odd entry never throws.
class Value {
 public:
  enum class Type { Null, Bool, Int, Int64, Double, String, Vector, Map };

  Value() = default;
  Value(bool v) : type_(Type::Bool), bool_(v) {}
  Value(int v) : type_(Type::Int), int_(v) {}
  Value(int64_t v) : type_(Type::Int64), int_(v) {}
  Value(long long v) : type_(Type::Int64), int_(static_cast<int64_t>(v)) {}
  // Unsigned counts (sizes) keep 64 bits; beyond the signed range they stop at its top.
  Value(unsigned v) : type_(Type::Int64), int_(v) {}
  Value(unsigned long v) : Value(static_cast<unsigned long long>(v)) {}
  Value(unsigned long long v)
      : type_(Type::Int64), int_(v > 9223372036854775807ull ? INT64_MAX : static_cast<int64_t>(v)) {}
  Value(double v) : type_(Type::Double), double_(v) {}
  Value(float v) : Value(static_cast<double>(v)) {}
  Value(const char* v) : type_(Type::String), string_(v ? v : "") {}
  Value(std::string v) : type_(Type::String), string_(std::move(v)) {}
  Value(std::string_view v) : type_(Type::String), string_(v) {}
  Value(ValueVector v);
  Value(ValueMap v);

  Value(const Value& other);
  Value(Value&& other) noexcept = default;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept = default;
  ~Value();

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isNumber() const { return type_ == Type::Int || type_ == Type::Int64 || type_ == Type::Double; }

  // Conversions: numbers to text in the C locale ("12", "1.5"), text to numbers by its leading
  // number ("12abc" gives 12, "abc" 0), "true" / a nonzero number to true.
  std::string asString() const;
  int asInt() const;
  int64_t asInt64() const;
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  bool asBool() const;
  // A list or map of another kind reads as an empty one.
  const ValueVector& asValueVector() const;
  const ValueMap& asValueMap() const;
  ValueVector& asValueVector();  // turns this value into an empty list when it is not one
  ValueMap& asValueMap();        // likewise for a map

  bool operator==(const Value& other) const;

 private:
  Type type_ = Type::Null;
  bool bool_ = false;
  int64_t int_ = 0;
  double double_ = 0;
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
};

// A map that keeps its members in insertion order (the order of the file it was read from), with
// lookups by key through an index.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = std::vector<Entry>::iterator;
  using const_iterator = std::vector<Entry>::const_iterator;

  ValueMap() = default;
  ValueMap(std::initializer_list<Entry> entries);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(std::string_view key) const { return index_.count(std::string(key)) != 0; }
  size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }

  // The value under key, or a null value when absent.
  const Value& at(std::string_view key) const;
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Inserts a null value at the end when key is new.
  Value& operator[](std::string_view key);
  // Replaces the value of an existing key in place (its position kept), else appends.
  void set(std::string_view key, Value value);
  bool erase(std::string_view key);
  void clear();

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const ValueMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
