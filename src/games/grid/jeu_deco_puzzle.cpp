#include "games/grid/jeu_deco_puzzle.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/text.h"
#include "shapes/vide.h"

namespace Torvex::Deco {

namespace {

using Shapes::kVide;

/// The letters' counts on each line: rows first, then columns.
using Comptes = std::vector<std::array<std::int64_t, kLettres>>;

Comptes CompterLettres(const platform::Ints2D& lettres) {
  const std::int64_t n = lettres.rows();
  Comptes c(static_cast<std::size_t>(2 * n), std::array<std::int64_t, kLettres>{});
  for (std::int64_t i = 0; i < n; ++i)
    for (std::int64_t j = 0; j < n; ++j) {
      const auto l = static_cast<std::size_t>(lettres(i, j));
      ++c[static_cast<std::size_t>(i)][l];
      ++c[static_cast<std::size_t>(n + j)][l];
    }
  return c;
}

std::int64_t Resultat(Operation op, const std::array<std::int64_t, kLettres>& compte,
                      const Valeurs& v) {
  std::int64_t r = op == Operation::Produit ? 1 : 0;
  for (std::size_t l = 0; l < kLettres; ++l) {
    if (compte[l] == 0) continue;
    if (v[l] == kVide) return kVide;
    for (std::int64_t k = 0; k < compte[l]; ++k) {
      // Typed values need not be within the bounds: a result beyond 64 bits matches nothing.
      const bool deborde = op == Operation::Produit ? __builtin_mul_overflow(r, v[l], &r)
                                                    : __builtin_add_overflow(r, v[l], &r);
      if (deborde) return kVide;
    }
  }
  return r;
}

std::int64_t Lettres(const std::array<std::int64_t, kLettres>& compte) {
  return std::count_if(compte.begin(), compte.end(), [](std::int64_t c) { return c > 0; });
}

/// Row or column k of the grid (rows first) gets the letters that `choisir` picks.
template <class F>
void RemplirLigne(platform::Ints2D& lettres, std::int64_t k, F choisir) {
  const std::int64_t n = lettres.rows();
  for (std::int64_t m = 0; m < n; ++m) {
    if (k < n)
      lettres(k, m) = choisir();
    else
      lettres(m, k - n) = choisir();
  }
}

}  // namespace

Bornes BornesDe(Operation op, std::int64_t niveau) {
  if (op == Operation::Somme) return {-10, 10};
  constexpr std::int64_t kDebutProduits[] = {2, 1, 0};  // levels 3, 4, 5
  return {kDebutProduits[std::clamp<std::int64_t>(niveau, 3, 5) - 3], 10};
}

std::int64_t PlusGrandResultat(Operation op, std::int64_t n, std::int64_t niveau) {
  const Bornes b = BornesDe(op, niveau);
  const std::int64_t m = std::max(std::abs(b.a), std::abs(b.b));
  std::int64_t r = op == Operation::Produit ? 1 : 0;
  for (std::int64_t k = 0; k < n; ++k) r = op == Operation::Produit ? r * m : r + m;
  return r;
}

void Calculer(Operation op, const platform::Ints2D& lettres, const Valeurs& v, platform::Ints& lig,
              platform::Ints& col) {
  const std::int64_t n = lettres.rows();
  const Comptes c = CompterLettres(lettres);
  lig.resize(n);
  col.resize(n);
  for (std::int64_t k = 0; k < n; ++k) {
    lig(k) = Resultat(op, c[static_cast<std::size_t>(k)], v);
    col(k) = Resultat(op, c[static_cast<std::size_t>(n + k)], v);
  }
}

std::int64_t CompterSolutions(Operation op, const platform::Ints2D& lettres,
                              const platform::Ints& lig, const platform::Ints& col, Bornes bornes,
                              std::int64_t limite) {
  const std::int64_t n = lettres.rows();
  const Comptes c = CompterLettres(lettres);
  std::vector<std::int64_t> cibles;
  for (std::int64_t k = 0; k < n; ++k) cibles.push_back(lig(k));
  for (std::int64_t k = 0; k < n; ++k) cibles.push_back(col(k));
  std::int64_t trouvees = 0;
  Valeurs v{};
  const auto essayer = [&] {
    for (std::size_t k = 0; k < c.size(); ++k)
      if (Resultat(op, c[k], v) != cibles[k]) return;
    ++trouvees;
  };
  for (v[0] = bornes.a; v[0] <= bornes.b && trouvees < limite; ++v[0])
    for (v[1] = bornes.a; v[1] <= bornes.b && trouvees < limite; ++v[1]) {
      if (v[1] == v[0]) continue;
      for (v[2] = bornes.a; v[2] <= bornes.b && trouvees < limite; ++v[2]) {
        if (v[2] == v[0] || v[2] == v[1]) continue;
        for (v[3] = bornes.a; v[3] <= bornes.b && trouvees < limite; ++v[3])
          if (v[3] != v[0] && v[3] != v[1] && v[3] != v[2]) essayer();
      }
    }
  return trouvees;
}

std::int64_t NiveauSommes(const platform::Ints2D& lettres) {
  const Comptes c = CompterLettres(lettres);
  for (const auto& l : c)
    if (Lettres(l) == 1) return 3;
  for (std::size_t p = 0; p < c.size(); ++p)
    for (std::size_t q = p + 1; q < c.size(); ++q) {
      if (Lettres(c[p]) != 2 || Lettres(c[q]) != 2) continue;
      std::vector<std::size_t> paire;
      bool memes = true;
      for (std::size_t l = 0; l < kLettres; ++l) {
        if ((c[p][l] > 0) != (c[q][l] > 0)) memes = false;
        if (c[p][l] > 0) paire.push_back(l);
      }
      if (!memes) continue;
      // Two equations in the two letters: they determine them unless proportional.
      const std::size_t x = paire[0], y = paire[1];
      if (c[p][x] * c[q][y] != c[p][y] * c[q][x]) return 4;
    }
  return 5;
}

Puzzle Tirer(platform::Random& r, Operation op, std::int64_t n, std::int64_t niveau) {
  Puzzle z;
  z.op = op;
  z.n = n;
  z.niveau = niveau;
  const Bornes bornes = BornesDe(op, niveau);
  const auto lettre = [&r] { return r.InRange(0, kLettres - 1); };
  for (;;) {
    z.lettres.resize(n, n);
    for (std::int64_t i = 0; i < n; ++i)
      for (std::int64_t j = 0; j < n; ++j) z.lettres(i, j) = lettre();
    if (op == Operation::Somme && niveau == 3) {
      const std::int64_t l = lettre();
      RemplirLigne(z.lettres, r.InRange(0, 2 * n - 1), [l] { return l; });
    } else if (op == Operation::Somme && niveau == 4) {
      const std::int64_t x = lettre();
      const std::int64_t y = (x + r.InRange(1, kLettres - 1)) % kLettres;
      const std::int64_t p = r.InRange(0, 2 * n - 1);
      const std::int64_t q = (p + r.InRange(1, 2 * n - 1)) % (2 * n);
      for (const std::int64_t k : {p, q})
        RemplirLigne(z.lettres, k, [&] { return r.InRange(0, 1) == 0 ? x : y; });
    }
    std::array<bool, kLettres> utilisee{};
    for (std::int64_t i = 0; i < n; ++i)
      for (std::int64_t j = 0; j < n; ++j)
        utilisee[static_cast<std::size_t>(z.lettres(i, j))] = true;
    if (std::find(utilisee.begin(), utilisee.end(), false) != utilisee.end()) continue;
    if (op == Operation::Somme && NiveauSommes(z.lettres) != niveau) continue;

    std::vector<std::int64_t> possibles(static_cast<std::size_t>(bornes.b - bornes.a + 1));
    std::iota(possibles.begin(), possibles.end(), bornes.a);
    std::shuffle(possibles.begin(), possibles.end(), r.engine());
    std::copy_n(possibles.begin(), kLettres, z.valeurs.begin());
    Calculer(op, z.lettres, z.valeurs, z.lig, z.col);
    if (CompterSolutions(op, z.lettres, z.lig, z.col, bornes) == 1) return z;
  }
}

Rappel Examiner(std::string_view texte, const Valeurs& autres, Bornes bornes) {
  const std::string t = platform::Trim(texte);
  if (t.empty()) return Rappel::Aucun;
  const auto v = platform::ReadWholeNumber(t);
  if (!v) return Rappel::PasUnNombre;
  const auto libre = [&](std::int64_t x) {
    return std::find(autres.begin(), autres.end(), x) == autres.end();
  };
  const bool dansBornes = bornes.a <= *v && *v <= bornes.b;
  if (dansBornes && libre(*v)) return Rappel::Aucun;
  // The values that digits typed after this text can still give: those of the same sign whose
  // digits begin with the text's own, leading zeros aside ("0" can still become 07).
  const char signe = t.front() == '-' || t.front() == '+' ? t.front() : '+';
  std::string_view chiffres = t;
  if (chiffres.front() == '-' || chiffres.front() == '+') chiffres.remove_prefix(1);
  while (!chiffres.empty() && chiffres.front() == '0') chiffres.remove_prefix(1);
  for (std::int64_t x = bornes.a; x <= bornes.b; ++x) {
    if ((x < 0 && signe != '-') || (x > 0 && signe == '-') || !libre(x)) continue;
    if (platform::Str(x < 0 ? -x : x).starts_with(chiffres)) return Rappel::Attente;
  }
  return dansBornes ? Rappel::Differentes : Rappel::Bornes;
}

}  // namespace Torvex::Deco
