// Text built a piece at a time, as a receiver prepares a block of marker lines: an append is
// a length check and a copy, both inline, where a std::string append is a library call that
// also keeps a terminating NUL. Rows of a handful of short pieces make the difference.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace rumbalis {

class PreparedText {
 public:
  void append(std::string_view piece) {
    if (piece.empty()) return;  // nothing to copy, perhaps from nowhere
    if (piece.size() > capacity_ - size_) Grow(piece.size());
    std::memcpy(data_.get() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }
  PreparedText& operator+=(std::string_view piece) {
    append(piece);
    return *this;
  }
  PreparedText& operator+=(char c) {
    if (size_ == capacity_) Grow(1);
    data_[size_++] = c;
    return *this;
  }
  void reserve(std::size_t capacity) {
    if (capacity > capacity_) Reallocate(capacity);
  }
  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_.get(); }
  operator std::string_view() const { return {data_.get(), size_}; }  // NOLINT: a text view

 private:
  void Grow(std::size_t more) {
    Reallocate(2 * capacity_ > size_ + more ? 2 * capacity_ : size_ + more);
  }
  void Reallocate(std::size_t capacity) {
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace rumbalis
