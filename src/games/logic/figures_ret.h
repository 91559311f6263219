// Where the medal puzzle's pieces stand for a drawing area of L × H pixels: the medals of a
// figure of given size and corner, the origins of the target pictures, and the centres of the
// click squares (the action squares at the ends of the player's figure's lines, then the answer
// squares beside the target pictures). Positions and steps are truncated toward zero where the
// figure is drawn to whole pixels; the click squares keep their exact centres.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "shapes/basic_point.h"

namespace Torvex::Ret {

/// The medal centres of one figure, by medal number, and the steps its drawing keeps.
struct Medailles {
  std::vector<std::int64_t> x, y;
  std::int64_t dx = 0;  // between neighbouring medals of a row (square, triangle)
  std::int64_t tx = 0;  // from a row to the next one up (triangle)
  std::int64_t ty = 0;  // the same, upwards on the screen (square, triangle)
};

/// Square of side a, triangle of side 2 × trunc(a / 2), pentagon of base side a; medal 0, the
/// lower left corner, at (b, c).
Medailles MedaillesCarre(std::int64_t a, std::int64_t b, std::int64_t c);
Medailles MedaillesTriangle(std::int64_t a, std::int64_t b, std::int64_t c);
Medailles MedaillesPenta(std::int64_t a, std::int64_t b, std::int64_t c);
/// The figure of size code 3, 4 or 5 (nothing for another code).
Medailles MedaillesFigure(std::int64_t taille, std::int64_t a, std::int64_t b, std::int64_t c);

/// The corners of each figure's outline in drawing order, and its inner lines, by medal number.
struct Trace {
  std::vector<std::int64_t> contour;
  std::vector<std::pair<std::int64_t, std::int64_t>> lignes;
};
const Trace& TraceDeTaille(std::int64_t taille);

/// A figure to draw: size and medal 0, as the figure operations take them.
struct Origine {
  std::int64_t a, b, c;
};

/// The divisor of the width that gives a target picture's size.
std::int64_t Diviseur(std::int64_t taille, std::int64_t L, std::int64_t H);
/// The player's figure.
Origine OrigineJoueur(std::int64_t L, std::int64_t H);
/// Target pictures 1 to Nsol, in order.
std::vector<Origine> OriginesCibles(std::int64_t taille, std::int64_t L, std::int64_t H);

/// The click squares' centres: action squares, in line order, then answer squares from target 1.
std::vector<Shapes::BasicPoint> CentresButs(std::int64_t taille, std::int64_t L, std::int64_t H,
                                            double coeff);

/// Every medal of the player's figure and of the target pictures.
std::vector<Shapes::BasicPoint> ToutesLesMedailles(std::int64_t taille, std::int64_t L,
                                                   std::int64_t H);

/// A medal's diameter and a click square's side, and the border both are drawn with.
constexpr double kDiametreMedaille = 32;
constexpr double kCoteBouton = 26;
constexpr double kBordure = 1.5;
/// How far a medal's and a click square's ink reaches from their centres, at drawing scale c.
constexpr double RayonMedaille(double c) {
  return (kDiametreMedaille + kBordure) * c / 2;
}
constexpr double DemiBouton(double c) {
  return (kCoteBouton + kBordure) * c / 2;
}
/// The ink of a click square centred on b reaches that of the medal centred on m.
bool Recouvre(const Shapes::BasicPoint& b, const Shapes::BasicPoint& m, double c);

/// The click squares' centres as they are drawn: the places of CentresButs, except that a square
/// that would reach a medal moves straight away from that medal's centre, just far enough to
/// leave it whole.
std::vector<Shapes::BasicPoint> CentresDegages(std::int64_t taille, std::int64_t L, std::int64_t H,
                                               double coeff);

}  // namespace Torvex::Ret
