/*
 * Wraps a vector of pointers so that each slot owns one reference; an object stored twice is
 * retained twice. Removals take the pointer out before releasing it, because the release may run a
 * destructor that looks at this same vector. Accessors and iterators hand out borrowed pointers: a
 * caller that needs an element after its removal must retain it.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A vector that owns one reference to each element it holds.
template <class T>
class RefVector {
 public:
  using iterator = typename std::vector<T*>::iterator;
  using const_iterator = typename std::vector<T*>::const_iterator;
  using reverse_iterator = typename std::vector<T*>::reverse_iterator;
  using const_reverse_iterator = typename std::vector<T*>::const_reverse_iterator;

  RefVector() = default;
  RefVector(std::initializer_list<T*> items) {
    for (T* item : items) pushBack(item);
  }
  RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
  // The references travel with the pointers, so no count changes; the source is left empty and its
  // destructor releases nothing.
  RefVector(RefVector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  RefVector& operator=(const RefVector& other) {
    if (this != &other) {
      // The old elements are released last, after the new ones are retained. An object in both
      // lists with a count of 1 goes to 2 and back to 1 instead of being deleted between.
      std::vector<T*> old = std::move(items_);
      items_ = other.items_;
      retainAll();
      for (T* item : old) item->release();
    }
    return *this;
  }
  RefVector& operator=(RefVector&& other) noexcept {
    if (this != &other) {
      // An element present in both vectors survives this, since other still holds its own
      // reference.
      clear();
      items_ = std::move(other.items_);
      other.items_.clear();
    }
    return *this;
  }
  ~RefVector() { clear(); }

  // Null items are refused: every element is a live object.
  void pushBack(T* item) {
    if (!item) return;
    item->retain();
    items_.push_back(item);
  }
  void push_back(T* item) { pushBack(item); }
  void insert(size_t index, T* item) {
    if (!item) return;
    item->retain();
    // An index past the end appends: inserting at 10 into three elements places the item at 3.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), item);
  }
  // Releases the element after it left the vector, so its destructor sees a consistent vector.
  void erase(size_t index) {
    if (index >= items_.size()) return;
    T* item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->release();
  }
  iterator erase(const_iterator it) {
    // The iterator must point at an element, not end(), because it is read before anything is
    // checked.
    T* item = *it;
    auto next = items_.erase(it);
    item->release();
    return next;
  }
  // Removes the first occurrence; false when absent.
  bool eraseObject(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    // Only the reference of this one slot is dropped; later occurrences of the item stay.
    erase(it);
    return true;
  }
  void popBack() {
    if (!items_.empty()) erase(items_.size() - 1);
  }
  void replace(size_t index, T* item) {
    if (index >= items_.size() || !item) return;
    // Retaining first makes replacing an item with itself harmless: a count of 1 goes to 2 and
    // back, never to 0.
    item->retain();
    T* old = items_[index];
    items_[index] = item;
    old->release();
  }
  void clear() {
    // The elements are moved out first, so destructors run by the loop see an empty vector, and
    // whatever they add does not disturb the iteration.
    std::vector<T*> old;
    old.swap(items_);
    for (T* item : old) item->release();
  }
  void reserve(size_t n) { items_.reserve(n); }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  // Unlike at(), this has no range check: index must be below size().
  T* operator[](size_t index) const { return items_[index]; }
  T* front() const { return items_.empty() ? nullptr : items_.front(); }
  T* back() const { return items_.empty() ? nullptr : items_.back(); }
  bool contains(const T* item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }
  // -1 when absent.
  long getIndex(const T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const_reverse_iterator rbegin() const { return items_.rbegin(); }
  const_reverse_iterator rend() const { return items_.rend(); }

  // Raw view, for algorithms that only read.
  const std::vector<T*>& raw() const { return items_; }

 private:
  // Node may only permute the pointers it gets from rawForReorder; adding, dropping or overwriting
  // one there would break the match between slots and references.
  friend class Node;
  // Reorders without touching the counts (the node keeps its children sorted this way).
  std::vector<T*>& rawForReorder() { return items_; }

  // Expects items_ to hold pointers just copied from another vector and not yet counted for this
  // one.
  void retainAll() {
    for (T* item : items_) item->retain();
  }
  std::vector<T*> items_;
};

}  // namespace engine
