// The boards of the means game, apart from any window: cells in rows of 1-3-1 or 2-4-4-2 in which
// every cell with four neighbours is their mean. Drawing a puzzle, reading a typed answer
// exactly and judging a board are plain functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "arith/fraction.h"
#include "platform/array.h"
#include "platform/random.h"

namespace Torvex {

/// Size codes of the two boards.
constexpr std::int64_t kTaille131 = 3;
constexpr std::int64_t kTaille2442 = 4;
/// Level codes: whole numbers, fractions, decimals.
constexpr std::int64_t kNiveauEntiers = 3;
constexpr std::int64_t kNiveauFractions = 4;
constexpr std::int64_t kNiveauDecimaux = 5;

/// The outer cells hold whole numbers in this range.
constexpr std::int64_t kExterieurMin = 1;
constexpr std::int64_t kExterieurMax = 20;

/// A cell's place on the board: its row and its column.
struct PlaceMoy {
  int lig, col;
};

/// The cells of a board, row by row; a cell's rank in this list is its entry field's index.
inline constexpr std::array<PlaceMoy, 5> kPlaces131 = {{{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}};
inline constexpr std::array<PlaceMoy, 12> kPlaces2442 = {{{0, 1},
                                                          {0, 2},
                                                          {1, 0},
                                                          {1, 1},
                                                          {1, 2},
                                                          {1, 3},
                                                          {2, 0},
                                                          {2, 1},
                                                          {2, 2},
                                                          {2, 3},
                                                          {3, 1},
                                                          {3, 2}}};

std::span<const PlaceMoy> PlacesMoy(std::int64_t taille);
/// Rows (and columns) of the board's square frame: 3 or 4.
std::int64_t CoteMoy(std::int64_t taille);

/// An inner cell and its four neighbours (up, left, right, down), by field index.
struct MoyenneMoy {
  int centre;
  std::array<int, 4> voisins;
};
/// The inner cells of a board, in field order: one for 1-3-1, four for 2-4-4-2.
platform::Array<MoyenneMoy> MoyennesMoy(std::int64_t taille);

struct CaseMoy {
  Arith::Fraction valeur;
  bool donnee = false;  // shown, and not to be found
};

struct PlateauMoy {
  std::int64_t taille = kTaille131;
  std::int64_t niveau = kNiveauEntiers;
  platform::Array<CaseMoy> cases;
};

/// A random puzzle: small whole numbers on the outer cells, the means on the inner ones, and as
/// many cells left to find as there are inner cells, chosen so that they can be found one after
/// the other, each from one mean in which it is the only cell missing. "Entiers": every value
/// is whole; the other levels: at least one value to find is not.
PlateauMoy TirerPlateauMoy(platform::Random& r, std::int64_t taille, std::int64_t niveau);

/// True when the cells missing (1 in `inconnue`, by field index) can be found one after the
/// other, each as the only missing cell of some mean.
bool ResolublePasAPas(std::int64_t taille, const platform::Ints& inconnue);

/// The decimal text of a fraction when it reads back as exactly that value (7/12 gives 0,583_);
/// nothing when it would not (1/7).
std::optional<std::string> TexteDecimalExact(const Arith::Fraction& f);

/// The text of a value as the level writes it: fraction text, or decimal text at "Décimaux".
std::string TexteMoy(const Arith::Fraction& f, std::int64_t niveau);

/// True when every value is valid and every inner cell is the mean of its four neighbours.
bool MoyennesJustes(std::int64_t taille, const platform::Array<Arith::Fraction>& valeurs);

}  // namespace Torvex
