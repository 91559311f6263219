// Checked arrays: an index outside the bounds raises OutOfBoundsException, so a slip in a game
// ends in the error report and never in a crash.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace platform {

[[noreturn]] void ThrowOutOfBounds(std::int64_t index, std::size_t size);

template <class T>
class Array {
 public:
  Array() = default;
  explicit Array(std::int64_t count, const T& fill = T()) : v_(Checked(count), fill) {}
  Array(std::initializer_list<T> init) : v_(init) {}
  explicit Array(std::vector<T> v) : v_(std::move(v)) {}

  T& operator[](std::int64_t i) { return v_[Index(i)]; }
  const T& operator[](std::int64_t i) const { return v_[Index(i)]; }
  T& operator()(std::int64_t i) { return v_[Index(i)]; }
  const T& operator()(std::int64_t i) const { return v_[Index(i)]; }

  [[nodiscard]] std::int64_t size() const { return static_cast<std::int64_t>(v_.size()); }
  /// Index of the last element, -1 when empty.
  [[nodiscard]] std::int64_t last() const { return size() - 1; }
  [[nodiscard]] bool empty() const { return v_.empty(); }
  void resize(std::int64_t count, const T& fill = T()) { v_.resize(Checked(count), fill); }
  void push_back(const T& x) { v_.push_back(x); }
  void clear() { v_.clear(); }
  void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }
  void removeAt(std::int64_t i) { v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(Index(i))); }
  void insertAt(std::int64_t i, const T& x) {
    if (i < 0 || i > size()) ThrowOutOfBounds(i, v_.size());
    v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(i), x);
  }
  [[nodiscard]] std::int64_t indexOf(const T& x) const {
    for (std::size_t i = 0; i < v_.size(); ++i)
      if (v_[i] == x) return static_cast<std::int64_t>(i);
    return -1;
  }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  const std::vector<T>& vec() const { return v_; }
  bool operator==(const Array& o) const = default;

 private:
  static std::size_t Checked(std::int64_t count) {
    if (count < 0) ThrowOutOfBounds(count, 0);
    return static_cast<std::size_t>(count);
  }
  std::size_t Index(std::int64_t i) const {
    if (i < 0 || static_cast<std::uint64_t>(i) >= v_.size()) ThrowOutOfBounds(i, v_.size());
    return static_cast<std::size_t>(i);
  }
  std::vector<T> v_;
};

/// A two-dimensional checked array indexed (row, column).
template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(std::int64_t rows, std::int64_t cols, const T& fill = T()) { resize(rows, cols, fill); }

  T& operator()(std::int64_t i, std::int64_t j) { return v_[Index(i, j)]; }
  const T& operator()(std::int64_t i, std::int64_t j) const { return v_[Index(i, j)]; }

  [[nodiscard]] std::int64_t rows() const { return rows_; }
  [[nodiscard]] std::int64_t cols() const { return cols_; }
  void resize(std::int64_t rows, std::int64_t cols, const T& fill = T()) {
    if (rows < 0) ThrowOutOfBounds(rows, 0);
    if (cols < 0) ThrowOutOfBounds(cols, 0);
    rows_ = rows;
    cols_ = cols;
    v_.assign(static_cast<std::size_t>(rows * cols), fill);
  }
  void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }
  bool operator==(const Array2D& o) const = default;

 private:
  std::size_t Index(std::int64_t i, std::int64_t j) const {
    if (i < 0 || i >= rows_) ThrowOutOfBounds(i, static_cast<std::size_t>(rows_));
    if (j < 0 || j >= cols_) ThrowOutOfBounds(j, static_cast<std::size_t>(cols_));
    return static_cast<std::size_t>(i * cols_ + j);
  }
  std::int64_t rows_ = 0;
  std::int64_t cols_ = 0;
  std::vector<T> v_;
};

using Ints = Array<std::int64_t>;
using Ints2D = Array2D<std::int64_t>;

}  // namespace platform
