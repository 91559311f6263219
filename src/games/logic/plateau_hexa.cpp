#include "games/logic/plateau_hexa.h"

#include <cmath>

namespace Torvex::Hexa {

namespace {

// 240°, the direction from the first cell of a row to that of the next, longer row.
constexpr double kAngleRangee = 4.18879020470984;
// The board's width: a cell is a twelfth of the drawing width across its vertical sides.
constexpr double kCellulesParLargeur = 12;

}  // namespace

const Forme* FormeDeTaille(std::int64_t taille) {
  if (taille < 3 || taille > 5) return nullptr;
  return &kFormes[static_cast<std::size_t>(taille - 3)];
}

std::vector<Case> Voisinage(const platform::Ints& jmax, std::int64_t i, std::int64_t j) {
  const std::int64_t n = jmax.size();
  const std::int64_t m = (n - 1) / 2;
  std::vector<Case> v;
  auto ajouter = [&](std::int64_t r, std::int64_t c) {
    if (c >= 0 && c <= jmax(r)) v.emplace_back(r, c);
  };
  if (i >= 1) {
    const std::int64_t d = i <= m ? -1 : 0;  // the row above is shorter down to the middle
    ajouter(i - 1, j + d);
    ajouter(i - 1, j + d + 1);
  }
  ajouter(i, j - 1);
  ajouter(i, j);
  ajouter(i, j + 1);
  if (i <= n - 2) {
    const std::int64_t d = i < m ? 0 : -1;  // the row below is longer above the middle
    ajouter(i + 1, j + d);
    ajouter(i + 1, j + d + 1);
  }
  return v;
}

std::int64_t CompteVoisinage(const platform::Ints& jmax, const platform::Ints2D& couleurs,
                             std::int64_t i, std::int64_t j) {
  std::int64_t s = 0;
  for (const auto& [r, c] : Voisinage(jmax, i, j)) s += couleurs(r, c);
  return s;
}

std::optional<Case> CaseDIndice(const platform::Ints& jmax, std::int64_t n) {
  if (n < 0) return std::nullopt;
  for (std::int64_t i = 0; i < jmax.size(); ++i) {
    if (n <= jmax(i)) return Case{i, n};
    n -= jmax(i) + 1;
  }
  return std::nullopt;
}

std::int64_t TirerCase(platform::Random& r) {
  return std::lround(r.Number());
}

Geometrie CalculerGeometrie(std::int64_t taille, const platform::Ints& jmax, std::int64_t largeur,
                            std::int64_t hauteur) {
  Geometrie g;
  const double r3 = std::sqrt(3.0);
  const auto l = static_cast<double>(largeur);
  g.cot = l / (kCellulesParLargeur * r3);
  g.Vx = std::cos(kAngleRangee) * g.cot * r3;
  g.Vy = std::sin(kAngleRangee) * g.cot * r3;
  if (taille == 3 || taille == 4)
    g.depa = static_cast<std::int64_t>(l / 4 - r3 * g.cot / 2);
  else if (taille == 5)
    g.depa = static_cast<std::int64_t>(l / 4 - r3 * g.cot);
  g.depb = static_cast<std::int64_t>(static_cast<double>(g.depa) + l / 2);
  g.Depy = static_cast<double>(hauteur) / 4;
  const Forme* f = FormeDeTaille(taille);
  if (!f) return g;
  const auto depx = static_cast<double>(g.depb);
  for (std::int64_t i = 0; i < f->nlignes; ++i)
    for (std::int64_t j = 0; j <= jmax(i); ++j)
      g.centres.emplace_back(static_cast<double>(f->decalage[static_cast<std::size_t>(i)]) * g.Vx +
                                 depx + static_cast<double>(j) * r3 * g.cot,
                             g.Depy - static_cast<double>(i) * g.Vy);
  return g;
}

double DemiLargeurCase(double cot) {
  return std::sqrt(3.0) * cot / 2 + kBordCase;
}

double DemiHauteurCase(double cot) {
  return cot + kBordCase;
}

bool CarreDansCase(double cot, double demi) {
  // At a distance d from the centre line, a slanted side is cot - d / √3 from the centre.
  return demi <= std::sqrt(3.0) * cot / 2 && demi + demi / std::sqrt(3.0) <= cot;
}

}  // namespace Torvex::Hexa
