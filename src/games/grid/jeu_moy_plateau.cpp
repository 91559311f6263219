#include "games/grid/jeu_moy_plateau.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Torvex {

namespace {

using Arith::Fraction;

/// Reduced, with the sign on the numerator; invalid stays invalid.
Fraction Normale(Fraction f) {
  if (f.Den == 0) return Fraction();
  f = f.Simplifier();
  if (f.Den < 0) f = Fraction(-f.Num, -f.Den);
  return f;
}

Fraction Moins(const Fraction& a, const Fraction& b) {
  return Normale(a + b * -1);
}

Fraction Divise(const Fraction& a, const Fraction& b) {
  if (b.Den == 0 || b.Num == 0) return Fraction();
  return Normale(a * Fraction(b.Den, b.Num));
}

bool Entier(const Fraction& f) {
  return f.Den == 1;
}

/// The inner values that make every inner cell the mean of its neighbours, the outer values
/// being those of `valeurs`: the linear system solved exactly by elimination.
void CalculerInterieurs(std::int64_t taille, platform::Array<Fraction>& valeurs) {
  const auto moyennes = MoyennesMoy(taille);
  const std::int64_t m = moyennes.size();
  platform::Array<std::int64_t> rang(valeurs.size(), -1);  // unknown's column, or -1
  for (std::int64_t i = 0; i < m; ++i) rang[moyennes[i].centre] = i;
  // Row i: 4·x(centre) − Σ inner neighbours = Σ outer neighbours.
  platform::Array2D<Fraction> a(m, m + 1, Fraction(0, 1));
  for (std::int64_t i = 0; i < m; ++i) {
    a(i, i) = Fraction(4, 1);
    for (int v : moyennes[i].voisins) {
      if (rang[v] >= 0)
        a(i, rang[v]) = Fraction(-1, 1);
      else
        a(i, m) = Normale(a(i, m) + valeurs[v]);
    }
  }
  // The matrix is diagonally dominant, so every pivot on the diagonal is non-zero.
  for (std::int64_t p = 0; p < m; ++p)
    for (std::int64_t i = 0; i < m; ++i) {
      if (i == p || a(i, p).Num == 0) continue;
      const Fraction f = Divise(a(i, p), a(p, p));
      for (std::int64_t j = p; j <= m; ++j) a(i, j) = Moins(a(i, j), Normale(a(p, j) * f));
    }
  for (std::int64_t i = 0; i < m; ++i) valeurs[moyennes[i].centre] = Divise(a(i, m), a(i, i));
}

/// A random choice of `n` cells out of `total`.
platform::Ints Choisir(platform::Random& r, std::int64_t total, std::int64_t n) {
  platform::Ints pris(total, 0);
  for (std::int64_t k = 0; k < n;) {
    const std::int64_t i = r.InRange(0, total - 1);
    if (!pris[i]) {
      pris[i] = 1;
      ++k;
    }
  }
  return pris;
}

}  // namespace

std::span<const PlaceMoy> PlacesMoy(std::int64_t taille) {
  if (taille == kTaille2442) return kPlaces2442;
  return kPlaces131;
}

std::int64_t CoteMoy(std::int64_t taille) {
  return taille == kTaille2442 ? 4 : 3;
}

platform::Array<MoyenneMoy> MoyennesMoy(std::int64_t taille) {
  const auto places = PlacesMoy(taille);
  const auto indice = [&](int lig, int col) {
    for (std::size_t k = 0; k < places.size(); ++k)
      if (places[k].lig == lig && places[k].col == col) return static_cast<int>(k);
    return -1;
  };
  platform::Array<MoyenneMoy> out;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto [l, c] = places[k];
    const std::array<int, 4> v = {indice(l - 1, c), indice(l, c - 1), indice(l, c + 1),
                                  indice(l + 1, c)};
    if (std::ranges::all_of(v, [](int i) { return i >= 0; }))
      out.push_back({static_cast<int>(k), v});
  }
  return out;
}

bool ResolublePasAPas(std::int64_t taille, const platform::Ints& inconnue) {
  auto reste = inconnue;
  const auto moyennes = MoyennesMoy(taille);
  for (bool avance = true; avance;) {
    avance = false;
    for (const auto& m : moyennes) {
      int manquantes = 0, derniere = -1;
      for (int c : {m.centre, m.voisins[0], m.voisins[1], m.voisins[2], m.voisins[3]})
        if (reste[c]) {
          ++manquantes;
          derniere = c;
        }
      if (manquantes == 1) {
        reste[derniere] = 0;
        avance = true;
      }
    }
  }
  return std::ranges::none_of(reste, [](std::int64_t b) { return b != 0; });
}

PlateauMoy TirerPlateauMoy(platform::Random& r, std::int64_t taille, std::int64_t niveau) {
  const auto places = PlacesMoy(taille);
  const std::int64_t n = static_cast<std::int64_t>(places.size());
  const auto moyennes = MoyennesMoy(taille);
  platform::Ints interieur(n, 0);
  for (const auto& m : moyennes) interieur[m.centre] = 1;

  for (;;) {
    platform::Array<Fraction> valeurs(n);
    for (std::int64_t k = 0; k < n; ++k)
      if (!interieur[k]) valeurs[k] = Fraction(r.InRange(kExterieurMin, kExterieurMax), 1);
    CalculerInterieurs(taille, valeurs);
    if (niveau == kNiveauEntiers && !std::ranges::all_of(valeurs, Entier)) continue;
    if (niveau == kNiveauDecimaux && !std::ranges::all_of(valeurs, [](const Fraction& f) {
          return TexteDecimalExact(f).has_value();
        }))
      continue;

    platform::Ints inconnue;
    do inconnue = Choisir(r, n, moyennes.size());
    while (!ResolublePasAPas(taille, inconnue));
    bool fractionnaire = false;
    for (std::int64_t k = 0; k < n; ++k) fractionnaire |= inconnue[k] != 0 && !Entier(valeurs[k]);
    if (niveau != kNiveauEntiers && !fractionnaire) continue;

    PlateauMoy p{taille, niveau, platform::Array<CaseMoy>(n)};
    for (std::int64_t k = 0; k < n; ++k) p.cases[k] = {valeurs[k], inconnue[k] == 0};
    return p;
  }
}

std::optional<std::string> TexteDecimalExact(const Fraction& f) {
  if (f.Den == 0) return std::nullopt;
  const Fraction g = Normale(f);
  std::string t = g.ToStringDeci();
  if (t.empty() || !Arith::ReadExactNumber(t).Equal(g)) return std::nullopt;
  return t;
}

std::string TexteMoy(const Fraction& f, std::int64_t niveau) {
  const Fraction g = Normale(f);
  if (niveau == kNiveauDecimaux) return g.ToStringDeci();
  return g.ToStringFrac();
}

bool MoyennesJustes(std::int64_t taille, const platform::Array<Fraction>& valeurs) {
  if (!std::ranges::all_of(valeurs, [](const Fraction& f) { return f.Den != 0; })) return false;
  for (const auto& m : MoyennesMoy(taille)) {
    Fraction somme(0, 1);
    for (int v : m.voisins) somme = somme + valeurs[v];
    if (!somme.Equal(valeurs[m.centre] * 4)) return false;
  }
  return true;
}

}  // namespace Torvex
