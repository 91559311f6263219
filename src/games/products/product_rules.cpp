#include "games/products/product_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text.h"

namespace Torvex::Products {

namespace {

constexpr std::array<std::int64_t, 12> kPrimesCroises = {2,  3,  5,  7,  11, 13,
                                                         17, 19, 23, 29, 31, 37};
constexpr std::array<std::int64_t, 8> kEntiersCube = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::array<std::int64_t, 8> kPremiersCube = {2, 3, 5, 7, 11, 13, 17, 19};
constexpr std::int64_t kPlacesReserve = 17;
constexpr std::int64_t kCote = 5;  // the games' grids have room for 5 × 5 cells

/// The n - 1 entries of one line, sorted.
template <class At>
std::vector<std::int64_t> Sorted(std::int64_t n, At at) {
  std::vector<std::int64_t> v;
  for (std::int64_t k = 0; k + 1 < n; ++k) v.push_back(at(k));
  std::ranges::sort(v);
  return v;
}

}  // namespace

platform::Ints RandomPermutation(platform::Random& r, std::int64_t n) {
  platform::Ints perm;
  for (std::int64_t k = 0; k < n; ++k) {
    std::int64_t v = r.InRange(0, n - 1);
    while (perm.indexOf(v) >= 0) v = r.InRange(0, n - 1);
    perm.push_back(v);
  }
  return perm;
}

std::optional<CrossedSize> CrossedDimensions(std::int64_t code) {
  if (code == 3) return CrossedSize{3, 3, 1, 9};
  if (code == 4) return CrossedSize{3, 4, 2, 13};
  return std::nullopt;
}

platform::Ints CrossedNumbers(std::int64_t level, std::int64_t nd, std::int64_t n) {
  if (level != 3) return platform::Ints(std::vector(kPrimesCroises.begin(), kPrimesCroises.end()));
  platform::Ints numbers(kPlacesReserve);
  for (std::int64_t k = 0; k < n; ++k) numbers(k) = nd + k;
  return numbers;
}

platform::Ints2D DrawCrossedGrid(platform::Random& r, const platform::Ints& numbers,
                                 std::int64_t rows, std::int64_t cols) {
  const platform::Ints perm = RandomPermutation(r, rows * cols);
  platform::Ints2D g(kCote, kCote);
  std::int64_t c = 0;
  for (std::int64_t i = 0; i < rows; ++i)
    for (std::int64_t j = 0; j < cols; ++j) g(i, j) = numbers(perm(c++));
  return g;
}

platform::Ints RowProducts(const platform::Ints2D& g, std::int64_t rows, std::int64_t cols) {
  platform::Ints p(kCote);
  for (std::int64_t i = 0; i < rows; ++i) {
    p(i) = 1;
    for (std::int64_t j = 0; j < cols; ++j) p(i) *= g(i, j);
  }
  return p;
}

platform::Ints ColumnProducts(const platform::Ints2D& g, std::int64_t rows, std::int64_t cols) {
  platform::Ints p(kCote);
  for (std::int64_t j = 0; j < cols; ++j) {
    p(j) = 1;
    for (std::int64_t i = 0; i < rows; ++i) p(j) *= g(i, j);
  }
  return p;
}

std::string FactorisationText(const platform::Ints& primes, const platform::Ints& exponents,
                              std::int64_t count) {
  std::string text;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ".";
    const std::string p = platform::Str(primes(i));
    text += exponents(i) == 1 ? p : "(" + p + "^" + platform::Str(exponents(i)) + ")";
  }
  return text;
}

platform::Ints CubeFactors(std::int64_t level) {
  const auto& set = level == 3 ? kEntiersCube : kPremiersCube;
  return platform::Ints(std::vector(set.begin(), set.end()));
}

platform::Ints DrawCube(platform::Random& r, const platform::Ints& factors) {
  const platform::Ints perm = RandomPermutation(r, 8);
  platform::Ints cube(8);
  for (std::int64_t n = 0; n < 8; ++n) cube(n) = factors(perm(n));
  return cube;
}

Faces FaceProducts(const platform::Ints& cube) {
  Faces f;
  for (std::int64_t v = 0; v <= 1; ++v) {
    f.lat(v) = f.front(v) = f.horiz(v) = 1;
    for (std::int64_t a = 0; a <= 1; ++a)
      for (std::int64_t b = 0; b <= 1; ++b) {
        f.lat(v) *= cube(Vertex(v, a, b));
        f.front(v) *= cube(Vertex(a, v, b));
        f.horiz(v) *= cube(Vertex(a, b, v));
      }
  }
  return f;
}

platform::Ints2D DrawLinkedGrid(platform::Random& r, std::int64_t n, std::int64_t nd,
                                std::int64_t nf) {
  platform::Ints2D g(n, n);
  for (std::int64_t i = 0; i < n; ++i)
    for (std::int64_t j = 0; j < n; ++j) g(i, j) = r.InRange(nd, nf);
  return g;
}

platform::Ints2D HorizontalProducts(const platform::Ints2D& g, std::int64_t n) {
  platform::Ints2D p(n, n);
  for (std::int64_t i = 0; i < n; ++i)
    for (std::int64_t k = 0; k + 1 < n; ++k) p(i, k) = g(i, k) * g(i, k + 1);
  return p;
}

platform::Ints2D VerticalProducts(const platform::Ints2D& g, std::int64_t n) {
  platform::Ints2D p(n, n);
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t k = 0; k + 1 < n; ++k) p(k, j) = g(k, j) * g(k + 1, j);
  return p;
}

void ShuffleProducts(platform::Random& r, const platform::Ints2D& pl, const platform::Ints2D& pc,
                     platform::Ints2D& prodli, platform::Ints2D& prodcol, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    const platform::Ints perm = RandomPermutation(r, n - 1);
    for (std::int64_t k = 0; k + 1 < n; ++k) prodli(i, k) = pl(i, perm(k));
  }
  for (std::int64_t j = 0; j < n; ++j) {
    const platform::Ints perm = RandomPermutation(r, n - 1);
    for (std::int64_t k = 0; k + 1 < n; ++k) prodcol(k, j) = pc(perm(k), j);
  }
}

bool SameLinkedProducts(const platform::Ints2D& prodli, const platform::Ints2D& prodcol,
                        const platform::Ints2D& prodatl, const platform::Ints2D& prodatc,
                        std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i)
    if (Sorted(n, [&](std::int64_t k) { return prodli(i, k); }) !=
        Sorted(n, [&](std::int64_t k) { return prodatl(i, k); }))
      return false;
  for (std::int64_t j = 0; j < n; ++j)
    if (Sorted(n, [&](std::int64_t k) { return prodcol(k, j); }) !=
        Sorted(n, [&](std::int64_t k) { return prodatc(k, j); }))
      return false;
  return true;
}

}  // namespace Torvex::Products
