// The wall puzzle apart from the window: a wall of `taille` rows of bricks, the bottom bricks
// holding numbers from a to b and every other brick the sum, or the product, of the two below
// it. `taille` bricks are given, chosen so that the others follow one operation at a time.
//
// Bricks are numbered from the bottom row, left to right, then row by row upwards; the number
// of a brick is also the number of its entry field.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/array.h"
#include "platform/random.h"

namespace Torvex::Mur {

enum class Operation { Produit, Somme };

[[nodiscard]] constexpr std::int64_t NombreBriques(std::int64_t taille) {
  return taille * (taille + 1) / 2;
}
/// The number of the brick at position p (from the left) of row r (0 at the bottom).
[[nodiscard]] constexpr std::int64_t Brique(std::int64_t taille, std::int64_t r, std::int64_t p) {
  return r * taille - r * (r - 1) / 2 + p;
}

/// Every brick's value from the bottom row's.
platform::Ints Construire(Operation op, const platform::Ints& bas);

/// The bricks known once one operation after another has been applied to a brick and the two
/// below it, starting from those that `valeurs` holds (kVide elsewhere): the sum or product of
/// two known bricks, or the difference or quotient that gives the third. A quotient that does
/// not come out whole stays unknown.
platform::Ints Deduire(Operation op, std::int64_t taille, platform::Ints valeurs);

/// The sets of `taille` given bricks, at most half of them in the bottom row, from which every
/// brick follows one operation at a time.
std::vector<std::vector<bool>> ChoixPossibles(std::int64_t taille);

struct Puzzle {
  Operation op = Operation::Somme;
  std::int64_t taille = 3;
  platform::Ints valeurs;
  std::vector<bool> donnee;
};

/// A random wall with bottom numbers from a to b and one of the possible choices of given
/// bricks.
Puzzle Tirer(platform::Random& r, Operation op, std::int64_t taille, std::int64_t a,
             std::int64_t b);

/// True when every brick above the bottom row is the sum or the product of the two below it.
bool Coherent(Operation op, std::int64_t taille, const platform::Ints& valeurs);

}  // namespace Torvex::Mur
