// The rules of the medal puzzle that need no window: the three figures with their lines (the
// triples of medals that one action square turns over) and their target configurations, the
// random start, and the verdict on an answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/array.h"
#include "platform/color.h"
#include "platform/random.h"

namespace Torvex::Ret {

constexpr platform::Color kRouge = platform::RGB(255, 0, 0);
constexpr platform::Color kBleu = platform::RGB(0, 0, 255);

using Ligne = std::array<std::int64_t, 3>;
/// A configuration as the set of its red medals, bit i for medal i.
using Rouges = std::uint32_t;

constexpr Rouges R(std::initializer_list<int> medailles) {
  Rouges r = 0;
  for (int m : medailles) r |= Rouges{1} << m;
  return r;
}

inline constexpr std::array<Ligne, 3> kLignesTriangle = {{{0, 1, 2}, {2, 4, 5}, {0, 3, 5}}};
inline constexpr std::array<Ligne, 8> kLignesCarre = {
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};
inline constexpr std::array<Ligne, 10> kLignesPenta = {{{0, 1, 5},
                                                        {1, 2, 6},
                                                        {2, 3, 7},
                                                        {3, 4, 8},
                                                        {4, 0, 9},
                                                        {3, 5, 10},
                                                        {4, 6, 10},
                                                        {0, 7, 10},
                                                        {1, 8, 10},
                                                        {2, 9, 10}}};

inline constexpr std::array<Rouges, 8> kCiblesTriangle = {
    R({0, 2, 5}), R({0, 5}), R({2, 5}), R({0, 2}), R({0}), R({5}), R({2}), R({})};
inline constexpr std::array<Rouges, 4> kCiblesCarre = {R({0, 2, 6, 8}), R({6, 8}), R({6}), R({8})};
inline constexpr std::array<Rouges, 2> kCiblesPenta = {R({0, 1, 2, 3, 4, 10}), R({10})};

/// One figure: its highest medal number, its lines (one action square each) and its targets.
struct Figure {
  std::int64_t Nmax;
  std::span<const Ligne> lignes;
  std::span<const Rouges> cibles;
  [[nodiscard]] std::int64_t nbut() const { return static_cast<std::int64_t>(lignes.size()); }
  [[nodiscard]] std::int64_t Nsol() const { return static_cast<std::int64_t>(cibles.size()); }
};

/// The figure of size code 3 (triangle), 4 (square) or 5 (pentagon); null for another code.
const Figure* FigureDeTaille(std::int64_t taille);

using Configurations = platform::Array2D<platform::Color>;

/// Rows 1 to Nsol of the table: the target configurations, red or blue medal by medal. Row 0,
/// the player's figure, is left alone.
void GarnirCibles(const Figure& f, Configurations& colsolu);

/// A start configuration: each medal, from medal 0, red when its draw falls below one half.
platform::Array<platform::Color> TirerDepart(platform::Random& r, std::int64_t Nmax);

/// The first target (1 to Nsol) equal to row 0, medal for medal.
std::optional<std::int64_t> Detecter(const Configurations& colsolu, std::int64_t Nsol,
                                     std::int64_t Nmax);

/// Whether rows a and b hold the same colours over medals 0 to Nmax.
bool MemesCouleurs(const Configurations& colsolu, std::int64_t a, std::int64_t b,
                   std::int64_t Nmax);

/// The verdict on the answer k: sol2 the figure equals a target (number Numsol), sol1 it equals
/// target k.
std::string MessageVerdict(bool sol1, bool sol2, std::int64_t Numsol, std::int64_t k);

/// "rouge", "bleu", or nothing for another colour.
std::string couleur(platform::Color c);

}  // namespace Torvex::Ret
