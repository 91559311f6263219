#include "lattice/disc_lattice.h"

#include <cmath>

#include "app/app.h"

namespace Shapes {

namespace {
// The label's baseline 10 pixels below the centre puts digits of size 30 on the node.
constexpr double kLabelEnDessous = 10;
constexpr double kTailleLabel = 30;

template <class F>
void ParcourirOrdreNoeuds(std::int64_t nAxes, std::int64_t a, std::int64_t b, std::int64_t c, F f) {
  // Node order: with three axes the third axis is outermost.
  if (nAxes == 3) {
    for (std::int64_t k = 0; k <= c; ++k)
      for (std::int64_t i = 0; i <= a; ++i)
        for (std::int64_t j = 0; j <= b; ++j) f(i, j, k);
  } else {
    for (std::int64_t i = 0; i <= a; ++i)
      for (std::int64_t j = 0; j <= b; ++j) f(i, j, std::int64_t{0});
  }
}
}  // namespace

DiscLattice::DiscLattice(const BasicPoint& P, const BasicPoint& Q, std::int64_t nAxes,
                         const platform::Ints& extents, std::int64_t card, double r, double scale,
                         platform::Color /*c1*/, platform::Color /*c2*/, std::int64_t /*o1*/,
                         std::int64_t /*o2*/)
    : Card(card), ndim(nAxes), ray(r), sc(scale), tdim(extents) {
  if (ndim < 1 || ndim > 3) return;
  const std::int64_t a = tdim(0);
  const std::int64_t b = ndim >= 2 ? tdim(1) : 0;
  const std::int64_t c = ndim == 3 ? tdim(2) : 0;
  Bu.resize(a + 1, b + 1, c + 1);
  Di.resize(a + 1, b + 1, c + 1);
  snl.resize(a + 1, b + 1, c + 1);

  BasicPoint somme;
  ParcourirOrdreNoeuds(ndim, a, b, c, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    BasicPoint raw;
    const double di = static_cast<double>(i), dj = static_cast<double>(j),
                 dk = static_cast<double>(k);
    if (ndim == 1) raw = {P.x * (di + 1), P.y};
    if (ndim == 2) raw = {P.x * (di + 1), P.y * (1 - dj)};
    if (ndim == 3) raw = {P.x * (di + 1) + Q.x * (dk + 1), P.y * (1 - dj) - Q.y * (dk + 1)};
    Bu(i, j, k) = raw;
    somme = somme + raw;
  });
  const double n = static_cast<double>((a + 1) * (b + 1) * (c + 1));
  const BasicPoint moyenne = somme / n;
  const BasicPoint centre(static_cast<double>(App().freeWidth()) / 2.0,
                          static_cast<double>(App().freeHeight()) / 2.0);
  const BasicPoint decalage = centre - moyenne;
  ParcourirOrdreNoeuds(ndim, a, b, c, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    Bu(i, j, k) = Bu(i, j, k) + decalage;
    auto disc = std::make_shared<Disque>(Bu(i, j, k), ray);
    disc->X = Bu(i, j, k).x;
    disc->Y = Bu(i, j, k).y;
    Di(i, j, k) = disc;
    append(disc);
  });
  ParcourirOrdreNoeuds(ndim, a, b, c, [&](std::int64_t i, std::int64_t j, std::int64_t k) {
    auto label = std::make_shared<platform::TextShape>();
    label->TextSize = kTailleLabel;
    label->TextFont = "Helvetica";
    label->X = Bu(i, j, k).x;
    label->Y = Bu(i, j, k).y + kLabelEnDessous;
    snl(i, j, k) = label;
    append(label);
  });
}

std::int64_t DiscLattice::Rang(std::int64_t i, std::int64_t j, std::int64_t k) const {
  const std::int64_t a = tdim(0);
  const std::int64_t b = ndim >= 2 ? tdim(1) : 0;
  if (ndim == 1) return i;
  if (ndim == 2) return i * (b + 1) + j;
  return k * (a + 1) * (b + 1) + i * (b + 1) + j;
}

void DiscLattice::Replace(const std::shared_ptr<Disque>& D) {
  for (std::int64_t i = 0; i < count(); ++i)
    if (item(i) == D) return;
  const std::int64_t m = D->Rang;
  remove(m);
  insert(m, D);
}

void DiscLattice::Substitute(const std::shared_ptr<Disque>& D, const std::shared_ptr<Rect>& R) {
  std::int64_t f = -1;
  for (std::int64_t i = 0; i < count(); ++i) {
    if (item(i) == D) {
      D->Rang = i;
      f = i;
    }
  }
  if (f == -1) return;
  R->X = D->X;
  R->Y = D->Y;
  remove(f);
  insert(f, R);
}

bool DiscLattice::PointSurFigure(std::int64_t i, std::int64_t j, std::int64_t k,
                                 const BasicPoint& p) const {
  const auto& disc = Di(i, j, k);
  const auto figure = item(Rang(i, j, k));
  if (figure == disc) return p.Distance(disc->center) < disc->Width / 2;
  if (const auto box = std::dynamic_pointer_cast<platform::RoundRect>(figure))
    return std::abs(p.x - box->X) <= box->Width / 2 && std::abs(p.y - box->Y) <= box->Height / 2;
  return false;
}

}  // namespace Shapes
