// The puzzle of the grid-window game, apart from any window: the whole numbers from 1 written row
// by row in a large grid, a 10 × 10 window on it, and two hidden numbers whose multiples are
// marked. Drawing a window whose picture no other pair could give is a plain function.
#pragma once

#include <bitset>
#include <cstdint>

#include "platform/array.h"
#include "platform/random.h"

namespace Torvex {

/// Level codes: a large grid 20 wide, or of a hidden width.
constexpr std::int64_t kNiveauLargeurFixe = 3;
constexpr std::int64_t kNiveauLargeurCachee = 4;

constexpr std::int64_t kLargeurFixe = 20;
constexpr std::int64_t kLargeurMin = 11;
constexpr std::int64_t kLargeurMax = 30;
/// The window shows this many rows and columns.
constexpr int kCoteFenetre = 10;
constexpr int kCasesFenetre = kCoteFenetre * kCoteFenetre;
/// The window's first row is drawn from 0 to this row of the large grid, which keeps every
/// number below 1000.
constexpr std::int64_t kLigneMax = 20;
/// The hidden numbers lie in this range.
constexpr std::int64_t kCacheMin = 2;
constexpr std::int64_t kCacheMax = 9;

/// Two hidden numbers, a < b, neither dividing the other.
struct PaireGril {
  std::int64_t a, b;
};
/// Every such pair, by increasing a then b.
const platform::Array<PaireGril>& PairesGril();

struct FenetreGril {
  std::int64_t a = 0, b = 0;
  std::int64_t largeur = kLargeurFixe;
  /// Row and column of the large grid (from 0) of the window's top-left cell.
  std::int64_t ligne = 0, colonne = 0;

  /// The number in cell (i, j) of the window.
  [[nodiscard]] std::int64_t nombre(int i, int j) const {
    return (ligne + i) * largeur + colonne + j + 1;
  }
};

/// The marked cells of a window, row by row: the multiples of a or of b.
using ImageGril = std::bitset<kCasesFenetre>;
ImageGril ImageFenetre(const FenetreGril& f);

/// True when a pair other than the window's own gives the same picture in some window of a large
/// grid that the level allows (20 wide, or any width from 11 to 30).
bool ImageAmbigue(const FenetreGril& f, std::int64_t niveau);

/// A random window on which only the hidden pair gives the picture; `tirages`, when given,
/// receives the number of windows drawn.
FenetreGril TirerFenetre(platform::Random& r, std::int64_t niveau, int* tirages = nullptr);

/// How a number is marked: not at all, as a multiple of a or b, or as a multiple of both.
enum class MarqueGril { Aucune, Multiple, Commun };
MarqueGril Marque(std::int64_t n, std::int64_t a, std::int64_t b);

}  // namespace Torvex
