#include "games/grid/jeu_mur_puzzle.h"

#include <bit>

#include "shapes/vide.h"

namespace Torvex::Mur {

namespace {

using Shapes::kVide;

std::int64_t Combiner(Operation op, std::int64_t x, std::int64_t y) {
  return op == Operation::Somme ? x + y : x * y;
}

/// The sum or product of two numbers the player typed; false when it does not fit in 64 bits.
bool CombinerSansDebordement(Operation op, std::int64_t x, std::int64_t y, std::int64_t& r) {
  return op == Operation::Somme ? !__builtin_add_overflow(x, y, &r)
                                : !__builtin_mul_overflow(x, y, &r);
}

/// The brick below a known brick h whose other neighbour below is the known brick c, or kVide.
std::int64_t Retrouver(Operation op, std::int64_t h, std::int64_t c) {
  if (op == Operation::Somme) return h - c;
  if (c == 0 || h % c != 0) return kVide;
  return h / c;
}

}  // namespace

platform::Ints Construire(Operation op, const platform::Ints& bas) {
  const std::int64_t t = bas.size();
  platform::Ints v(NombreBriques(t));
  for (std::int64_t p = 0; p < t; ++p) v(p) = bas(p);
  for (std::int64_t r = 1; r < t; ++r)
    for (std::int64_t p = 0; p < t - r; ++p)
      v(Brique(t, r, p)) = Combiner(op, v(Brique(t, r - 1, p)), v(Brique(t, r - 1, p + 1)));
  return v;
}

platform::Ints Deduire(Operation op, std::int64_t taille, platform::Ints v) {
  for (bool change = true; change;) {
    change = false;
    for (std::int64_t r = 1; r < taille; ++r)
      for (std::int64_t p = 0; p < taille - r; ++p) {
        std::int64_t& h = v(Brique(taille, r, p));
        std::int64_t& g = v(Brique(taille, r - 1, p));
        std::int64_t& d = v(Brique(taille, r - 1, p + 1));
        if (h == kVide && g != kVide && d != kVide) {
          h = Combiner(op, g, d);
        } else if (h != kVide && g != kVide && d == kVide) {
          d = Retrouver(op, h, g);
        } else if (h != kVide && g == kVide && d != kVide) {
          g = Retrouver(op, h, d);
        } else {
          continue;
        }
        change = change || (h != kVide && g != kVide && d != kVide);
      }
  }
  return v;
}

std::vector<std::vector<bool>> ChoixPossibles(std::int64_t taille) {
  const std::int64_t n = NombreBriques(taille);
  std::vector<std::vector<bool>> choix;
  // Every subset of the bricks as a bit mask; 15 bricks at most.
  for (std::uint32_t m = 0; m < (1U << n); ++m) {
    if (std::popcount(m) != taille) continue;
    if (std::popcount(m & ((1U << taille) - 1)) > taille / 2) continue;
    platform::Ints connus(n, kVide);
    for (std::int64_t k = 0; k < n; ++k)
      if (m & (1U << k)) connus(k) = 1;  // any value: whether a brick follows is structural
    const platform::Ints d = Deduire(Operation::Somme, taille, connus);
    bool complet = true;
    for (std::int64_t k = 0; k < n; ++k) complet = complet && d(k) != kVide;
    if (!complet) continue;
    std::vector<bool> c(static_cast<std::size_t>(n));
    for (std::int64_t k = 0; k < n; ++k) c[static_cast<std::size_t>(k)] = (m & (1U << k)) != 0;
    choix.push_back(std::move(c));
  }
  return choix;
}

Puzzle Tirer(platform::Random& r, Operation op, std::int64_t taille, std::int64_t a,
             std::int64_t b) {
  Puzzle z;
  z.op = op;
  z.taille = taille;
  platform::Ints bas(taille);
  for (std::int64_t p = 0; p < taille; ++p) bas(p) = r.InRange(a, b);
  z.valeurs = Construire(op, bas);
  const auto choix = ChoixPossibles(taille);
  z.donnee =
      choix.at(static_cast<std::size_t>(r.InRange(0, static_cast<std::int64_t>(choix.size()) - 1)));
  return z;
}

bool Coherent(Operation op, std::int64_t taille, const platform::Ints& v) {
  if (v.size() != NombreBriques(taille)) return false;
  for (std::int64_t r = 1; r < taille; ++r)
    for (std::int64_t p = 0; p < taille - r; ++p) {
      std::int64_t x = 0;
      if (!CombinerSansDebordement(op, v(Brique(taille, r - 1, p)), v(Brique(taille, r - 1, p + 1)),
                                   x) ||
          x != v(Brique(taille, r, p)))
        return false;
    }
  return true;
}

}  // namespace Torvex::Mur
