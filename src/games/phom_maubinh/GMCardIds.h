#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

// Card ids of one chi or one hand: at most the thirteen cards of a Mau Binh hand, kept inline so
// that ranking every split of a hand allocates nothing. Ids beyond the thirteenth are dropped.
class GMCardIds {
 public:
  static constexpr std::size_t kCapacity = 13;

  GMCardIds() = default;
  explicit GMCardIds(std::span<const int> ids) { append(ids); }
  // The storage is copied whole as bytes (a fixed-size copy the compiler inlines); ids past the
  // size are never read as ids.
  GMCardIds(const GMCardIds& other) : size_(other.size_) { std::memcpy(ids_.data(), other.ids_.data(), sizeof ids_); }
  GMCardIds& operator=(const GMCardIds& other) {
    if (this != &other) {
      size_ = other.size_;
      std::memcpy(ids_.data(), other.ids_.data(), sizeof ids_);
    }
    return *this;
  }

  void push_back(int id) {
    if (size_ < kCapacity) ids_[size_++] = id;
  }
  void append(std::span<const int> ids) {
    for (int id : ids) push_back(id);
  }
  // Makes the list n ids long (at most the capacity) and lets write put them in place at once.
  template <typename Write>
  void overwrite(std::size_t n, Write write) {
    size_ = std::min(n, kCapacity);
    write(ids_.data(), size_);
  }
  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int* begin() { return ids_.data(); }
  int* end() { return ids_.data() + size_; }
  const int* begin() const { return ids_.data(); }
  const int* end() const { return ids_.data() + size_; }
  const int* data() const { return ids_.data(); }
  int& operator[](std::size_t i) { return ids_[i]; }
  int operator[](std::size_t i) const { return ids_[i]; }
  int front() const { return ids_[0]; }
  int back() const { return ids_[size_ - 1]; }
  operator std::span<const int>() const { return {ids_.data(), size_}; }

 private:
  std::array<int, kCapacity> ids_;
  std::size_t size_ = 0;
};
