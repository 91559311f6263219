// A checked three-dimensional table indexed by lattice coordinates (i, j, k), sized to the
// lattice it belongs to: a coordinate outside the lattice raises OutOfBoundsException.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/array.h"

namespace Shapes {

template <class T>
class Table3D {
 public:
  Table3D() = default;
  Table3D(std::int64_t n0, std::int64_t n1, std::int64_t n2, const T& fill = T()) {
    resize(n0, n1, n2, fill);
  }

  void resize(std::int64_t n0, std::int64_t n1, std::int64_t n2, const T& fill = T()) {
    if (n0 < 0) platform::ThrowOutOfBounds(n0, 0);
    if (n1 < 0) platform::ThrowOutOfBounds(n1, 0);
    if (n2 < 0) platform::ThrowOutOfBounds(n2, 0);
    n_[0] = n0;
    n_[1] = n1;
    n_[2] = n2;
    v_.assign(static_cast<std::size_t>(n0 * n1 * n2), Case{fill});
  }
  void fill(const T& x) { v_.assign(v_.size(), Case{x}); }

  T& operator()(std::int64_t i, std::int64_t j, std::int64_t k) { return v_[Index(i, j, k)].v; }
  const T& operator()(std::int64_t i, std::int64_t j, std::int64_t k) const {
    return v_[Index(i, j, k)].v;
  }
  [[nodiscard]] std::int64_t extent(int d) const { return n_[d]; }

 private:
  std::size_t Index(std::int64_t i, std::int64_t j, std::int64_t k) const {
    const std::int64_t c[3] = {i, j, k};
    for (int d = 0; d < 3; ++d)
      if (c[d] < 0 || c[d] >= n_[d])
        platform::ThrowOutOfBounds(c[d], static_cast<std::size_t>(n_[d]));
    return static_cast<std::size_t>((i * n_[1] + j) * n_[2] + k);
  }
  std::int64_t n_[3] = {0, 0, 0};
  // Boxed so that a table of bool holds real bools.
  struct Case {
    T v;
  };
  std::vector<Case> v_;
};

}  // namespace Shapes
