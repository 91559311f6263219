// A solver of means boards that knows only what the player sees: where the cells stand, which
// ones are given and their values. It finds every inner cell by its four neighbours and solves
// the means exactly by elimination.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "arith/fraction.h"

namespace moy_test {

struct CaseVue {
  int lig, col;
  bool donnee;
  Arith::Fraction valeur;  // given cells only
};

/// The values of all cells when the shown board has exactly one solution; nothing when it has
/// none or many.
inline std::optional<std::vector<Arith::Fraction>> Resoudre(const std::vector<CaseVue>& cases) {
  using Arith::Fraction;
  const auto trouver = [&](int l, int c) {
    for (std::size_t k = 0; k < cases.size(); ++k)
      if (cases[k].lig == l && cases[k].col == c) return static_cast<int>(k);
    return -1;
  };
  std::vector<int> colonne(cases.size(), -1);
  int inconnues = 0;
  for (std::size_t k = 0; k < cases.size(); ++k)
    if (!cases[k].donnee) colonne[k] = inconnues++;
  // One row a cell with four neighbours: 4·centre − Σ neighbours = 0.
  std::vector<std::vector<Fraction>> m;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int l = cases[k].lig, c = cases[k].col;
    const int v[4] = {trouver(l - 1, c), trouver(l + 1, c), trouver(l, c - 1), trouver(l, c + 1)};
    if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) continue;
    std::vector<Fraction> row(static_cast<std::size_t>(inconnues) + 1, Fraction(0, 1));
    auto ajouter = [&](int cell, std::int64_t coef) {
      const auto& cv = cases[static_cast<std::size_t>(cell)];
      if (cv.donnee)
        row.back() = row.back() + cv.valeur * -coef;
      else
        row[static_cast<std::size_t>(colonne[static_cast<std::size_t>(cell)])] =
            row[static_cast<std::size_t>(colonne[static_cast<std::size_t>(cell)])] +
            Fraction(coef, 1);
    };
    ajouter(static_cast<int>(k), 4);
    for (int n : v) ajouter(n, -1);
    m.push_back(row);
  }
  // Gauss-Jordan elimination.
  const auto diviser = [](const Fraction& x, const Fraction& y) {
    return x * Fraction(y.Den, y.Num);
  };
  std::size_t r = 0;
  std::vector<int> pivotDe(static_cast<std::size_t>(inconnues), -1);
  for (int c = 0; c < inconnues && r < m.size(); ++c) {
    std::size_t p = r;
    while (p < m.size() && m[p][static_cast<std::size_t>(c)].Num == 0) ++p;
    if (p == m.size()) continue;
    std::swap(m[p], m[r]);
    for (std::size_t i = 0; i < m.size(); ++i) {
      if (i == r || m[i][static_cast<std::size_t>(c)].Num == 0) continue;
      const Fraction f =
          diviser(m[i][static_cast<std::size_t>(c)], m[r][static_cast<std::size_t>(c)]);
      for (std::size_t j = 0; j < m[i].size(); ++j) m[i][j] = m[i][j] + m[r][j] * f * -1;
    }
    pivotDe[static_cast<std::size_t>(c)] = static_cast<int>(r);
    ++r;
  }
  for (std::size_t i = r; i < m.size(); ++i)
    if (m[i].back().Num != 0) return std::nullopt;           // inconsistent
  if (static_cast<int>(r) < inconnues) return std::nullopt;  // not one solution
  std::vector<Fraction> out;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    if (cases[k].donnee) {
      out.push_back(cases[k].valeur);
      continue;
    }
    const auto row = static_cast<std::size_t>(pivotDe[static_cast<std::size_t>(colonne[k])]);
    out.push_back(diviser(m[row].back(), m[row][static_cast<std::size_t>(colonne[k])]));
  }
  return out;
}

}  // namespace moy_test
