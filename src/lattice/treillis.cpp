#include "lattice/treillis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app/app.h"
#include "host/work_window.h"
#include "platform/text.h"

namespace Shapes {

namespace {
constexpr double kAngleTroisiemeAxe = 0.6981317007849733;  // 40 degrees from the vertical
constexpr double kDiametreNoeud = 40;
constexpr std::int64_t kLargeurBoite = 70;
constexpr std::int64_t kHauteurBoite = 40;
constexpr platform::Color kGris = 0x808080;
constexpr platform::Color kRouge = 0xFF0000;
constexpr double kBordure = 1.5;  // the border of a node's figure and the width of an edge line
// A lattice is laid out anew when a line comes within kTouche of a node it does not join, or a
// node's figure within kTouche of another's or of a zone to keep clear; the new layout keeps
// kEcart of room.
constexpr double kTouche = 1;
constexpr double kEcart = 4;
// Half the drawn size of a node, border included: a revealed node's box covers its disc.
constexpr double kDemiLargeur = kLargeurBoite / 2.0 + kBordure / 2;
constexpr double kDemiHauteur = kHauteurBoite / 2.0 + kBordure / 2;

void Redessiner() {
  if (auto w = App().wnd) w->Refresh(true);
}

/// True when the segment from p to q meets the box of half sizes (hx, hy) around c.
bool SegmentDansBoite(const BasicPoint& p, const BasicPoint& q, const BasicPoint& c, double hx,
                      double hy) {
  double t0 = 0, t1 = 1;
  // The part of the segment where den · t <= num.
  auto couper = [&](double den, double num) {
    if (den == 0) return num >= 0;
    const double t = num / den;
    if (den < 0) t0 = std::max(t0, t);
    if (den > 0) t1 = std::min(t1, t);
    return t0 <= t1;
  };
  const double dx = q.x - p.x, dy = q.y - p.y;
  return couper(-dx, p.x - (c.x - hx)) && couper(dx, c.x + hx - p.x) &&
         couper(-dy, p.y - (c.y - hy)) && couper(dy, c.y + hy - p.y);
}

/// The steps of a third axis as a length and a lean from the vertical, relative to the first
/// choice (length 1, 40 degrees), nearest first: the ones tried when the first choice lets an
/// edge run under a node or two nodes touch.
const std::vector<std::pair<double, double>>& AutresTroisiemesAxes() {
  static const std::vector<std::pair<double, double>> pas = [] {
    std::vector<std::pair<double, double>> v;
    for (int l = 50; l <= 150; l += 2)
      for (int a = 15; a <= 75; ++a) v.emplace_back(l / 100.0, a * 3.14159265358979323846 / 180);
    auto ecart = [](const std::pair<double, double>& e) {
      return std::hypot(e.first * std::sin(e.second) - std::sin(kAngleTroisiemeAxe),
                        e.first * std::cos(e.second) - std::cos(kAngleTroisiemeAxe));
    };
    std::stable_sort(v.begin(), v.end(),
                     [&](const auto& x, const auto& y) { return ecart(x) < ecart(y); });
    return v;
  }();
  return pas;
}
}  // namespace

Treillis::Treillis(const Arith::Naturel& N) : Cible(N) {
  if (Cible.nfact == 1) Axes(Cible.expo(0));
  if (Cible.nfact == 2) Axes(Cible.expo(0), Cible.expo(1));
  if (Cible.nfact == 3) Axes(Cible.expo(0), Cible.expo(1), Cible.expo(2));
  const std::int64_t n0 = ndim ? tdim(0) + 1 : 1;
  const std::int64_t n1 = ndim ? tdim(1) + 1 : 1;
  const std::int64_t n2 = ndim ? tdim(2) + 1 : 1;
  Busy.resize(n0, n1, n2, false);
  col.resize(n0, n1, n2, platform::kBlack);
}

void Treillis::Axes(std::int64_t a) {
  ndim = 1;
  tdim = {a, 0, 0};
  Cardinal = a + 1;
}

void Treillis::Axes(std::int64_t a, std::int64_t b) {
  ndim = 2;
  if (a < b) {
    app::swap(a, b);
    std::swap(Cible.fact(0), Cible.fact(1));
    Cible.expo(0) = a;
    Cible.expo(1) = b;
  }
  tdim = {a, b, 0};
  Cardinal = (a + 1) * (b + 1);
}

void Treillis::Axes(std::int64_t a, std::int64_t b, std::int64_t c) {
  ndim = 3;
  if (a < b) {
    std::swap(Cible.fact(0), Cible.fact(1));
    std::swap(Cible.expo(0), Cible.expo(1));
    std::swap(a, b);
  }
  if (a < c) {
    std::swap(Cible.fact(0), Cible.fact(2));
    std::swap(Cible.expo(0), Cible.expo(2));
    std::swap(a, c);
  }
  tdim = {a, b, c};
  Cardinal = (a + 1) * (b + 1) * (c + 1);
}

template <class F>
void Treillis::Parcourir(F f) const {
  if (ndim < 1 || ndim > 3) return;
  for (std::int64_t i = 0; i <= tdim(0); ++i)
    for (std::int64_t j = 0; j <= tdim(1); ++j)
      for (std::int64_t k = 0; k <= tdim(2); ++k) f(i, j, k);
}

bool Treillis::EstSommet(std::int64_t i, std::int64_t j, std::int64_t k) const {
  return i == Sommet(0) && j == Sommet(1) && k == Sommet(2);
}

std::int64_t Treillis::CalculerDiviseur(std::int64_t i, std::int64_t j, std::int64_t k) const {
  auto puissance = [this](int d, std::int64_t e) {
    return static_cast<std::int64_t>(
        std::pow(static_cast<double>(Cible.fact(d)), static_cast<double>(e)));
  };
  if (ndim == 1) return puissance(0, i);
  if (ndim == 2) return puissance(0, i) * puissance(1, j);
  if (ndim == 3) return puissance(0, i) * puissance(1, j) * puissance(2, k);
  return 0;
}

void Treillis::CreerNoeuds(double r) {
  Noeuds = std::make_shared<DiscLattice>(bp0, bde, ndim, tdim, Cardinal, r, 1.0, platform::kBlack,
                                         platform::kWhite, 100, 100);
}

void Treillis::CreerAretes() {
  std::vector<BiBPoint> segments;
  platform::Ints counts;
  if (ndim >= 1 && ndim <= 3) {
    const auto& Bu = Noeuds->Bu;
    const std::int64_t a = tdim(0), b = tdim(1), c = tdim(2);
    if (ndim == 1) {
      segments.emplace_back(Bu(0, 0, 0), Bu(a, 0, 0));
      counts = {1};
    } else if (ndim == 2) {
      for (std::int64_t j = 0; j <= a; ++j) segments.emplace_back(Bu(j, 0, 0), Bu(j, b, 0));
      for (std::int64_t i = 0; i <= b; ++i) segments.emplace_back(Bu(0, i, 0), Bu(a, i, 0));
      counts = {a + 1, b + 1};
    } else {
      for (std::int64_t k = 0; k <= c; ++k)
        for (std::int64_t i = 0; i <= a; ++i) segments.emplace_back(Bu(i, 0, k), Bu(i, b, k));
      for (std::int64_t k = 0; k <= c; ++k)
        for (std::int64_t j = 0; j <= b; ++j) segments.emplace_back(Bu(0, j, k), Bu(a, j, k));
      for (std::int64_t i = 0; i <= a; ++i)
        for (std::int64_t j = 0; j <= b; ++j) segments.emplace_back(Bu(i, j, 0), Bu(i, j, c));
      counts = {a + 1, b + 1, c + 1};
    }
  }
  Aretes = std::make_shared<SetOfLines>(segments, counts, ndim);
}

void Treillis::Effacer() {
  if (ndim < 1 || ndim > 3) return;
  col(Sommet(0), Sommet(1), Sommet(2)) = kGris;
  Busy(Sommet(0), Sommet(1), Sommet(2)) = true;
  Parcourir([this](std::int64_t i, std::int64_t j, std::int64_t k) { EffacerDisque(i, j, k); });
}

void Treillis::EffacerDisque(std::int64_t i, std::int64_t j, std::int64_t k) {
  if (ndim < 2) j = 0;
  if (ndim < 3) k = 0;
  if (!Busy(i, j, k)) return;
  Noeuds->snl(i, j, k)->Text = EstSommet(i, j, k) ? "x" : "";
  Noeuds->Replace(Noeuds->Di(i, j, k));
}

void Treillis::Init() {
  drapfin = false;
  expmax = Cible.nfact > 0 ? Cible.expo(0) : 0;
  for (std::int64_t d = 1; d < Cible.nfact; ++d) expmax = std::max(expmax, Cible.expo(d));
  Busy.fill(false);
  col.fill(platform::kWhite);
  nbusy = 1;
}

void Treillis::Montrer(std::int64_t i, std::int64_t j, std::int64_t k) {
  if (ndim < 1 || ndim > 3) return;
  auto box = std::make_shared<Rect>(BasicPoint(0, 0), kLargeurBoite, kHauteurBoite);
  box->BorderColor = kRouge;
  box->BorderWidth = 1.5;
  box->FillColor = platform::kWhite;
  const std::int64_t d = CalculerDiviseur(i, j, k);
  if (ndim < 2) j = 0;
  if (ndim < 3) k = 0;
  Busy(i, j, k) = true;
  if (EstSommet(i, j, k) && !drapfin) {
    Noeuds->snl(i, j, k)->Text = "x";
    return;
  }
  Noeuds->Substitute(Noeuds->Di(i, j, k), box);
  Noeuds->snl(i, j, k)->Text = platform::Str(d);
}

void Treillis::RemplirDisque(std::int64_t i, std::int64_t j, std::int64_t k) {
  Montrer(i, j, k);
  Redessiner();
}

void Treillis::Remplir() {
  if (ndim < 1 || ndim > 3) return;
  col(Sommet(0), Sommet(1), Sommet(2)) = kGris;
  Busy(Sommet(0), Sommet(1), Sommet(2)) = true;
  Parcourir([this](std::int64_t i, std::int64_t j, std::int64_t k) {
    if (Busy(i, j, k)) Montrer(i, j, k);
  });
  Redessiner();
}

void Treillis::Compter(std::int64_t i, std::int64_t j, std::int64_t k) {
  Montrer(i, j, k);
  nbusy += 1;
  if (nbusy == Cardinal - 1)
    if (auto w = App().wnd) w->PushButton1().setVisible(false);
}

void Treillis::UpdateNoeud(std::int64_t i, std::int64_t j, std::int64_t k) {
  Compter(i, j, k);
  Redessiner();
}

void Treillis::EngendrerDiviseur() {
  std::vector<std::array<std::int64_t, 3>> caches;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) {
    if (!Busy(i, j, k) && !EstSommet(i, j, k)) caches.push_back({i, j, k});
  });
  if (caches.empty()) {
    // Nothing left to reveal: the button has no more use.
    if (auto w = App().wnd) w->PushButton1().setVisible(false);
    return;
  }
  const auto& n = caches[static_cast<std::size_t>(
      App().r.InRange(0, static_cast<std::int64_t>(caches.size()) - 1))];
  Pos = {n[0], n[1], n[2]};
  UpdateNoeud(n[0], n[1], n[2]);
}

void Treillis::Occupertout() {
  drapfin = true;
  Parcourir([this](std::int64_t i, std::int64_t j, std::int64_t k) {
    Montrer(i, j, k);
    Busy(i, j, k) = true;
  });
  Redessiner();
}

bool Treillis::Occupe() const {
  return Busy(Pos(0), Pos(1), Pos(2));
}

bool Treillis::IdentifierNoeud(const BasicPoint& p) {
  Pos = {0, 0, 0};
  if (ndim < 1 || ndim > 3) return false;
  bool trouve = false;
  double plusPres = 0;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) {
    if (!Noeuds->PointSurFigure(i, j, k, p)) return;
    const double d = p.Distance(Noeuds->Bu(i, j, k));
    if (!trouve || d < plusPres) {
      trouve = true;
      plusPres = d;
      Pos = {i, j, k};
    }
  });
  if (trouve) return true;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) {
    if (!trouve && Noeuds->Di(i, j, k)->PointInDisc(p)) {
      trouve = true;
      Pos = {i, j, k};
    }
  });
  return trouve;
}

void Treillis::layout(std::int64_t H, std::int64_t W) {
  const double h = static_cast<double>(H), w = static_cast<double>(W);
  double X = 0, Y = 0, U = 0, V = 0;
  if (ndim == 1) {
    X = w / static_cast<double>(tdim(0) + 2);
    Y = h / 3.0;
  } else if (ndim == 2) {
    X = w / static_cast<double>(tdim(0) + 2);
    Y = h / static_cast<double>(tdim(1) + 2);
  } else if (ndim == 3) {
    X = w / static_cast<double>(tdim(0) + tdim(2) + 2);
    Y = h / static_cast<double>(tdim(1) + tdim(2) + 2);
    U = Y * std::sin(kAngleTroisiemeAxe);
    V = Y * std::cos(kAngleTroisiemeAxe);
  }
  bp0 = BasicPoint(X, Y);
  bde = BasicPoint(U, V);
  if (ndim == 3 && !Lisible(bde, kTouche)) {
    // Another third axis, as near the first as can be, that keeps within the area.
    const double largeurMax = std::max(w, Etendue(bde).x), hauteurMax = std::max(h, Etendue(bde).y);
    for (const auto& [l, a] : AutresTroisiemesAxes()) {
      const BasicPoint q(l * Y * std::sin(a), l * Y * std::cos(a));
      const BasicPoint e = Etendue(q);
      if (e.x <= largeurMax && e.y <= hauteurMax && Lisible(q, kEcart)) {
        bde = q;
        break;
      }
    }
  }
  CreerNoeuds(kDiametreNoeud);
  CreerAretes();
}

void Treillis::layout(std::int64_t H, std::int64_t W, const std::vector<Zone>& libres) {
  std::int64_t h = H;
  layout(h, W);
  auto couvre = [&](double marge) {
    for (const auto& z : libres)
      if (Recouvre(z, marge)) return true;
    return false;
  };
  if (!couvre(kTouche)) return;
  while (couvre(kEcart) && h > H / 2) {
    h -= 4;
    layout(h, W);
  }
}

BasicPoint Treillis::Centre(const BasicPoint& q, std::int64_t i, std::int64_t j,
                            std::int64_t k) const {
  const double di = static_cast<double>(i), dj = static_cast<double>(j),
               dk = static_cast<double>(k);
  return {di * bp0.x + dk * q.x, -dj * bp0.y - dk * q.y};
}

BasicPoint Treillis::Etendue(const BasicPoint& q) const {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) {
    const BasicPoint c = Centre(q, i, j, k);
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  });
  return {x1 - x0 + 2 * kDemiLargeur, y1 - y0 + 2 * kDemiHauteur};
}

bool Treillis::Lisible(const BasicPoint& q, double marge) const {
  std::vector<std::array<std::int64_t, 3>> noeuds;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) { noeuds.push_back({i, j, k}); });
  std::vector<BasicPoint> c;
  for (const auto& n : noeuds) c.push_back(Centre(q, n[0], n[1], n[2]));
  const double hx = kDemiLargeur + kBordure / 2 + marge, hy = kDemiHauteur + kBordure / 2 + marge;
  for (std::size_t m = 0; m < noeuds.size(); ++m)
    for (std::size_t p = m + 1; p < noeuds.size(); ++p)
      if (std::abs(c[m].x - c[p].x) < 2 * kDemiLargeur + marge &&
          std::abs(c[m].y - c[p].y) < 2 * kDemiHauteur + marge)
        return false;
  // Each edge, from a node to its neighbour on one axis, against every other node.
  for (std::size_t m = 0; m < noeuds.size(); ++m)
    for (int d = 0; d < ndim; ++d) {
      if (noeuds[m][static_cast<std::size_t>(d)] == tdim(d)) continue;
      auto voisin = noeuds[m];
      voisin[static_cast<std::size_t>(d)] += 1;
      const BasicPoint fin = Centre(q, voisin[0], voisin[1], voisin[2]);
      for (std::size_t p = 0; p < noeuds.size(); ++p)
        if (p != m && noeuds[p] != voisin && SegmentDansBoite(c[m], fin, c[p], hx, hy))
          return false;
    }
  return true;
}

bool Treillis::Recouvre(const Zone& z, double marge) const {
  if (!Noeuds) return false;
  bool touche = false;
  Parcourir([&](std::int64_t i, std::int64_t j, std::int64_t k) {
    const BasicPoint& c = Noeuds->Bu(i, j, k);
    touche =
        touche || (c.x + kDemiLargeur + marge > z.x && c.x - kDemiLargeur - marge < z.x + z.w &&
                   c.y + kDemiHauteur + marge > z.y && c.y - kDemiHauteur - marge < z.y + z.h);
  });
  return touche;
}

void Treillis::Paint(platform::Graphics& g) {
  if (Aretes) g.drawObject(*Aretes, 0, 0);
  if (Noeuds) g.drawObject(*Noeuds, 0, 0);
}

}  // namespace Shapes
