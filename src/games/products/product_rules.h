// The arithmetic of the three product puzzles, apart from any window: the number sets, the
// hidden arrangements drawn from the random generator, the products that are shown, the text of
// a factorisation and the comparison of the player's products with the shown ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "arith/naturel.h"
#include "platform/array.h"
#include "platform/random.h"
#include "shapes/vide.h"

namespace Torvex::Products {

/// An empty cell, vertex or reserve place, and an empty hand. A product over a line or a face
/// that holds it is negative or at least 9999², so it never equals a shown product.
inline constexpr std::int64_t kVide = Shapes::kVide;

/// A uniformly random order of 0 .. n - 1, drawn by rejection: each place draws from 0 .. n - 1
/// until it finds a value that no earlier place holds.
platform::Ints RandomPermutation(platform::Random& r, std::int64_t n);

// Crossed products ---------------------------------------------------------------------------

struct CrossedSize {
  std::int64_t rows, cols, nd, nf;
};

/// Size code 3: 3 × 3 with 1 to 9; 4: 3 × 4 with 2 to 13; no other code has a size.
std::optional<CrossedSize> CrossedDimensions(std::int64_t code);

/// The puzzle's numbers in reserve order. Level 3: 17 places, the first n holding nd, nd + 1, ...
/// and the others 0; any other level: the twelve primes 2 to 37 (a 3 × 3 puzzle uses nine).
platform::Ints CrossedNumbers(std::int64_t level, std::int64_t nd, std::int64_t n);

/// The hidden grid (5 × 5, rows × cols used): numbers(perm(c)) in cell c, row by row.
platform::Ints2D DrawCrossedGrid(platform::Random& r, const platform::Ints& numbers,
                                 std::int64_t rows, std::int64_t cols);

/// Products of the rows and of the columns (5 entries each); empty cells enter as kVide.
platform::Ints RowProducts(const platform::Ints2D& g, std::int64_t rows, std::int64_t cols);
platform::Ints ColumnProducts(const platform::Ints2D& g, std::int64_t rows, std::int64_t cols);

/// The terms of a decomposed number, "p" or "(p^e)", joined by ".": 360 gives "(2^3).(3^2).5".
/// Empty when the number has no prime factor (below 2, or invalid).
std::string FactorisationText(const platform::Ints& primes, const platform::Ints& exponents,
                              std::int64_t count);

// Cube products -------------------------------------------------------------------------------

/// Index of vertex (i, j, k) in the arrays of eight: i left to right, j front to back, k bottom to
/// top, each 0 or 1.
constexpr std::int64_t Vertex(std::int64_t i, std::int64_t j, std::int64_t k) {
  return i + 2 * j + 4 * k;
}

/// The eight factors in reserve order: 1 to 8 at level 3, the primes 2 to 19 otherwise.
platform::Ints CubeFactors(std::int64_t level);

/// The hidden cube: vertex n holds factors(perm(n)) for a random permutation perm.
platform::Ints DrawCube(platform::Random& r, const platform::Ints& factors);

/// The six face products: left, right (lat), front, back (front), bottom, top (horiz).
struct Faces {
  platform::Ints lat = platform::Ints(2), front = platform::Ints(2), horiz = platform::Ints(2);
  bool operator==(const Faces&) const = default;
};
Faces FaceProducts(const platform::Ints& cube);

// Linked products -----------------------------------------------------------------------------

/// An n × n grid of independent draws from nd to nf (repeats allowed), drawn row by row.
platform::Ints2D DrawLinkedGrid(platform::Random& r, std::int64_t n, std::int64_t nd,
                                std::int64_t nf);

/// Products of neighbours: horizontal (i, k) = g(i, k) · g(i, k + 1), vertical (k, j) =
/// g(k, j) · g(k + 1, j), for k = 0 .. n - 2; both arrays are n × n.
platform::Ints2D HorizontalProducts(const platform::Ints2D& g, std::int64_t n);
platform::Ints2D VerticalProducts(const platform::Ints2D& g, std::int64_t n);

/// Shows the products of each row, then of each column, in a random order of their own, drawn
/// by rejection: rows top to bottom, then columns left to right.
void ShuffleProducts(platform::Random& r, const platform::Ints2D& pl, const platform::Ints2D& pc,
                     platform::Ints2D& prodli, platform::Ints2D& prodcol, std::int64_t n);

/// True when every row and every column gives the player's products (prodatl, prodatc) with the
/// same multiplicities as the shown ones, whatever their order along the line.
bool SameLinkedProducts(const platform::Ints2D& prodli, const platform::Ints2D& prodcol,
                        const platform::Ints2D& prodatl, const platform::Ints2D& prodatc,
                        std::int64_t n);

}  // namespace Torvex::Products
