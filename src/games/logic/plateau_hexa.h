// The rules of the hexagon colouring puzzle that need no window: the three board shapes, the
// neighbourhood of a cell, the counts the boards show, the cell behind a linear index, and where
// the cells and their click squares stand for a given drawing area.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/array.h"
#include "platform/random.h"
#include "shapes/basic_point.h"

namespace Torvex::Hexa {

/// Cell states of the player's board.
constexpr std::int64_t kGris = 0;
constexpr std::int64_t kOrange = 1;
constexpr std::int64_t kBlanc = 2;
constexpr std::int64_t kEtats = 3;

/// One board shape: rows, the column count the colouring pass runs over, the last column of
/// each row, and each row's shift to the left in half cells.
struct Forme {
  std::int64_t nlignes;
  std::int64_t ncolonnes;
  std::array<std::int64_t, 5> jmax;
  std::array<std::int64_t, 5> decalage;
  std::int64_t cases;
};

inline constexpr std::array<Forme, 3> kFormes = {{
    {3, 3, {1, 2, 1, 0, 0}, {0, 1, 0, 0, 0}, 7},
    {5, 4, {1, 2, 3, 2, 1}, {0, 1, 2, 1, 0}, 14},
    {5, 6, {2, 3, 4, 3, 2}, {0, 1, 2, 1, 0}, 19},
}};

/// The shape of size code 3, 4 or 5; null for any other code.
const Forme* FormeDeTaille(std::int64_t taille);

using Case = std::pair<std::int64_t, std::int64_t>;  // (row, column)

/// The cell and the cells that share a side with it, row by row; `jmax` has one entry a row.
std::vector<Case> Voisinage(const platform::Ints& jmax, std::int64_t i, std::int64_t j);

/// The sum of `couleurs` (1 orange, 0 not) over the neighbourhood of (i, j).
std::int64_t CompteVoisinage(const platform::Ints& jmax, const platform::Ints2D& couleurs,
                             std::int64_t i, std::int64_t j);

/// The cell of linear index n (cells counted row by row), or nothing past the board.
std::optional<Case> CaseDIndice(const platform::Ints& jmax, std::int64_t n);

/// A hidden cell: orange or not with equal chances.
std::int64_t TirerCase(platform::Random& r);

/// The next state of a cell on a click: white, grey, orange, white.
constexpr std::int64_t EtatSuivant(std::int64_t etat) {
  return (etat + 1) % kEtats;
}

/// Where both boards stand in a drawing area of `largeur` × `hauteur`.
struct Geometrie {
  double cot = 0;  // circumradius of a cell, also its side
  double Vx = 0;   // step to the first cell of the next row, which starts half a cell left
  double Vy = 0;   // the matching y step, negated
  std::int64_t depa = 0;
  std::int64_t depb = 0;
  double Depy = 0;
  /// The right board's cell centres, which are the click squares' centres, in index order.
  std::vector<Shapes::BasicPoint> centres;
};
Geometrie CalculerGeometrie(std::int64_t taille, const platform::Ints& jmax, std::int64_t largeur,
                            std::int64_t hauteur);

/// The widest border a cell is drawn with: the left board's outlines.
constexpr double kBordCase = 1.5;
/// How far a drawn cell of circumradius `cot` reaches from its centre, across (to its vertical
/// sides) and up or down (to its vertices), the border and its mitred corners included.
double DemiLargeurCase(double cot);
double DemiHauteurCase(double cot);
/// A square of half side `demi`, centred on a cell of circumradius `cot`, lies inside the cell's
/// outline: its corners stay within the slanted sides.
bool CarreDansCase(double cot, double demi);

}  // namespace Torvex::Hexa
