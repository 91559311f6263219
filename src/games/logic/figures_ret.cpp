#include "games/logic/figures_ret.h"

#include <algorithm>
#include <cmath>

namespace Torvex::Ret {

namespace {

using Shapes::BasicPoint;

std::int64_t Tr(double v) {
  return static_cast<std::int64_t>(v);
}  // toward zero

// A regular pentagon of base side s standing on its base, from its lower left corner: the
// other corners and the centre, rounded as the figure has always been drawn.
constexpr double kPentaDroiteX = 1.31, kPentaFlancY = 0.95, kPentaMilieu = 0.5;
constexpr double kPentaHaut = 1.54, kPentaGaucheX = -0.31, kPentaCentreY = 0.688;
// The total height of the two pentagon target pictures, in sides.
constexpr double kPentaDeuxHauteurs = 3.08;
// 2√3: the width over the height of the triangle target pictures' block, in sides.
constexpr double kTriangleRapport = 3.464;

struct Cibles {
  double s;
  std::vector<BasicPoint> origines;  // exact
  std::vector<double> dessous;       // pentagon: from each medal 0 down to the bottom
};

Cibles CiblesExactes(std::int64_t taille, std::int64_t L, std::int64_t H) {
  const auto l = static_cast<double>(L);
  const auto h = static_cast<double>(H);
  const auto div = static_cast<double>(Diviseur(taille, L, H));
  Cibles t{l / div, {}, {}};
  const double s = t.s;
  const double o = (div - 4) * l / (6 * div);
  if (taille == 3) {
    const double x1 = l / 3 + o, x2 = l / 3 + 2 * o + s, x3 = l / 3 + 3 * o + 2 * l / div;
    const double y1 = (h - 3 * s) / 5 + s, y2 = 2 * y1, y3 = 3 * y1;
    t.origines = {
        {x1, y1},           {x2, y1}, {x3, y1}, {x1, y2}, {x2, y2}, {x3, y2}, {(x1 + x2) / 2, y3},
        {(x2 + x3) / 2, y3}};
  } else if (taille == 4) {
    const double x1 = l / 2 + o, x2 = l / 2 + s + 2 * o;
    const double y1 = (h - 2 * l / div) / 3 + s, y2 = 2 * y1;
    t.origines = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
  } else if (taille == 5) {
    const double x = l * (3 * div - 2) / (4 * div);
    const double e = (h - kPentaDeuxHauteurs * l / div) / 3;
    t.dessous = {2 * e + kPentaHaut * l / div, e};
    t.origines = {{x, h - t.dessous[0]}, {x, h - t.dessous[1]}};
  }
  return t;
}

}  // namespace

Medailles MedaillesCarre(std::int64_t a, std::int64_t b, std::int64_t c) {
  Medailles m;
  const std::int64_t h = a / 2;
  m.dx = h;
  m.ty = -h;
  for (std::int64_t r = 0; r < 3; ++r)
    for (std::int64_t k = 0; k < 3; ++k) {
      m.x.push_back(b + k * h);
      m.y.push_back(c + r * m.ty);
    }
  return m;
}

Medailles MedaillesTriangle(std::int64_t a, std::int64_t b, std::int64_t c) {
  Medailles m;
  const std::int64_t h = a / 2;
  m.dx = h;
  m.tx = h / 2;
  m.ty = Tr(-std::sqrt(3.0) * static_cast<double>(h) / 2);
  const std::int64_t q = m.tx, v = m.ty;
  m.x = {b, b + h, b + 2 * h, b + q, b + q + h, b + 2 * q};
  m.y = {c, c, c, c + v, c + v, c + 2 * v};
  return m;
}

Medailles MedaillesPenta(std::int64_t a, std::int64_t b, std::int64_t c) {
  Medailles m;
  const auto s = static_cast<double>(a);
  const auto bx = static_cast<double>(b);
  const auto cy = static_cast<double>(c);
  m.x = {b, b + a, Tr(bx + kPentaDroiteX * s), Tr(bx + kPentaMilieu * s),
         Tr(bx + kPentaGaucheX * s)};
  m.y = {c, c, Tr(cy - kPentaFlancY * s), Tr(cy - kPentaHaut * s), Tr(cy - kPentaFlancY * s)};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t j = (i + 1) % 5;
    m.x.push_back((m.x[i] + m.x[j]) / 2);
    m.y.push_back((m.y[i] + m.y[j]) / 2);
  }
  m.x.push_back(Tr(bx + kPentaMilieu * s));
  m.y.push_back(Tr(cy - kPentaCentreY * s));
  return m;
}

Medailles MedaillesFigure(std::int64_t taille, std::int64_t a, std::int64_t b, std::int64_t c) {
  switch (taille) {
    case 3:
      return MedaillesTriangle(a, b, c);
    case 4:
      return MedaillesCarre(a, b, c);
    case 5:
      return MedaillesPenta(a, b, c);
    default:
      return {};
  }
}

const Trace& TraceDeTaille(std::int64_t taille) {
  static const Trace kTriangle{{0, 2, 5}, {}};
  static const Trace kCarre{{0, 2, 8, 6}, {{3, 5}, {1, 7}, {0, 8}, {2, 6}}};
  static const Trace kPenta{{0, 1, 2, 3, 4}, {{0, 7}, {1, 8}, {2, 9}, {3, 5}, {4, 6}}};
  static const Trace kRien{};
  switch (taille) {
    case 3:
      return kTriangle;
    case 4:
      return kCarre;
    case 5:
      return kPenta;
    default:
      return kRien;
  }
}

std::int64_t Diviseur(std::int64_t taille, std::int64_t L, std::int64_t H) {
  const auto l = static_cast<double>(L);
  const auto h = static_cast<double>(H);
  switch (taille) {
    case 3:
      return Tr(3 * std::max(4.0, kTriangleRapport * l / h) / 2 + 1);
    case 4:
      return Tr(3 * std::max(4.0, 2 * l / h) / 2);
    case 5:
      return Tr(3 * std::ceil(kPentaDeuxHauteurs * l / h) / 2);
    default:
      return 0;
  }
}

Origine OrigineJoueur(std::int64_t L, std::int64_t H) {
  const std::int64_t s = Tr(static_cast<double>(L) / 6);
  return {s, s, Tr(static_cast<double>(H) / 2)};
}

std::vector<Origine> OriginesCibles(std::int64_t taille, std::int64_t L, std::int64_t H) {
  const Cibles t = CiblesExactes(taille, L, H);
  std::vector<Origine> v;
  for (const auto& p : t.origines) v.push_back({Tr(t.s), Tr(p.x), Tr(p.y)});
  return v;
}

std::vector<BasicPoint> CentresButs(std::int64_t taille, std::int64_t L, std::int64_t H, double c) {
  const auto l = static_cast<double>(L);
  const auto h = static_cast<double>(H);
  const double r3 = std::sqrt(3.0);
  std::vector<BasicPoint> v;
  if (taille == 3) {
    v = {{l / 6 - 31 * c, h / 2},
         {l / 3 + 25 * c, h / 2 + 25 * c},
         {l / 4 + 25 * c, h / 2 - r3 * l / 12 - 25 * c}};
  } else if (taille == 4) {
    v = {{l / 6 - 31 * c, h / 2},
         {l / 6 - 31 * c, h / 2 - l / 12},
         {l / 6 - 31 * c, h / 2 - l / 6},
         {l / 6, h / 2 + 30 * c},
         {l / 4, h / 2 + 30 * c},
         {l / 3, h / 2 + 30 * c},
         {l / 3 + 32 * c, h / 2 - l / 6 - 18 * c},
         {l / 3 + 32 * c, h / 2 + 30 * c}};
  } else if (taille == 5) {
    v = {{l / 6 - 31 * c, h / 2},
         {l / 3 - 5 * c, h / 2 + 30 * c},
         {2.31 * l / 6 + 23 * c, h / 2 - 0.95 * l / 6 + 23 * c},
         {l / 4 + 24 * c, h / 2 - 1.54 * l / 6 - 18 * c},
         {0.69 * l / 6 - 10 * c, h / 2 - 0.95 * l / 6 - 31 * c},
         {l / 4, h / 2 + 30 * c},
         {2.16 * l / 6 + 25 * c, h / 2 - 0.47 * l / 6 + 15 * c},
         {3.8 * l / 12 + 26 * c, h / 2 - 1.25 * l / 6 - 29 * c},
         {2.2 * l / 12 - 28 * c, h / 2 - 1.25 * l / 6 - 28 * c},
         {1.68 * l / 12 - 35 * c, h / 2 - 0.47 * l / 6 + 15 * c}};
  } else {
    return v;
  }
  const Cibles t = CiblesExactes(taille, L, H);
  const double s = t.s;
  for (std::size_t k = 0; k < t.origines.size(); ++k) {
    const BasicPoint& o = t.origines[k];
    if (taille == 3) {
      v.emplace_back(o.x + 11, o.y - s / 2 + 13 * c);
    } else if (taille == 4) {
      v.emplace_back(o.x + 13 + 20 * c, o.y - s - 28 * c);
    } else {
      // H / 3 - 40c above the target's medal 0.
      v.emplace_back(o.x - 30, 2 * h / 3 - t.dessous[k] + 40 * c);
    }
  }
  return v;
}

std::vector<BasicPoint> ToutesLesMedailles(std::int64_t taille, std::int64_t L, std::int64_t H) {
  std::vector<Origine> figures = OriginesCibles(taille, L, H);
  figures.push_back(OrigineJoueur(L, H));
  std::vector<BasicPoint> v;
  for (const auto& f : figures) {
    const Medailles m = MedaillesFigure(taille, f.a, f.b, f.c);
    for (std::size_t i = 0; i < m.x.size(); ++i)
      v.emplace_back(static_cast<double>(m.x[i]), static_cast<double>(m.y[i]));
  }
  return v;
}

namespace {

/// The distance from m to the nearest point of the square of half side `demi` centred on b.
double DistanceAuCarre(const BasicPoint& b, const BasicPoint& m, double demi) {
  const double dx = std::max(0.0, std::abs(m.x - b.x) - demi);
  const double dy = std::max(0.0, std::abs(m.y - b.y) - demi);
  return std::hypot(dx, dy);
}

}  // namespace

bool Recouvre(const BasicPoint& b, const BasicPoint& m, double c) {
  return DistanceAuCarre(b, m, DemiBouton(c)) < RayonMedaille(c);
}

std::vector<BasicPoint> CentresDegages(std::int64_t taille, std::int64_t L, std::int64_t H,
                                       double c) {
  std::vector<BasicPoint> v = CentresButs(taille, L, H, c);
  const std::vector<BasicPoint> medailles = ToutesLesMedailles(taille, L, H);
  const double demi = DemiBouton(c), rayon = RayonMedaille(c);
  for (auto& b : v) {
    // Moving a square away from one medal may bring it onto another: a few rounds settle it.
    for (int tour = 0; tour < 4; ++tour) {
      bool bouge = false;
      for (const auto& m : medailles) {
        if (!Recouvre(b, m, c)) continue;
        BasicPoint u = b - m;
        const double n = u.norme();
        u = n > 0 ? u / n : BasicPoint{0, -1};
        // Along a ray from the medal's centre the distance to the square only grows: halve the
        // interval between a step that reaches the medal and one that clears it.
        double dedans = 0, dehors = rayon + 2 * demi;
        for (int k = 0; k < 40; ++k) {
          const double t = (dedans + dehors) / 2;
          (DistanceAuCarre(b + u * t, m, demi) < rayon ? dedans : dehors) = t;
        }
        b = b + u * dehors;
        bouge = true;
      }
      if (!bouge) break;
    }
  }
  return v;
}

}  // namespace Torvex::Ret
