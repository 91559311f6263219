// "Compléter un treillis": the computer hides a number of at most 9999 with one, two or three
// distinct primes and shows the lattice of its divisors; the player reveals divisors node by
// node, or at random with the push button "Noeuds", and types the hidden number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "arith/naturel.h"
#include "host/jeu.h"
#include "lattice/treillis.h"
#include "platform/random.h"

namespace Torvex {

/// What a size asks of the hidden number: its count of primes, the largest exponent a prime may
/// get and the largest prime.
struct TailleTreillis {
  std::int64_t nfac, nexp, pmax;
};
inline constexpr std::array<TailleTreillis, 3> kTaillesTreillis = {
    {{1, 5, 97}, {2, 5, 97}, {3, 4, 43}}};

/// Draws the hidden number with k distinct primes of at most pmax: a single prime gets an
/// exponent of 2 to nexp, two primes 1 to nexp each, three primes 1 to nexp adding up to at most
/// 6; the product lies between 2 and 9999. The exponents are drawn once, the primes until the
/// product fits.
Arith::Naturel TirerCibleTreillis(std::int64_t k, std::int64_t nexp, std::int64_t pmax,
                                  platform::Random& r);

class JeuCompTre : public Jeu {
 public:
  explicit JeuCompTre(std::int64_t t);

  void engendrergrille() override;
  void Fixedim(std::int64_t code) override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void Valider() override;
  void PushButton1_Action() override;

  Arith::Naturel cible;
  std::int64_t nexp = 0;
  std::int64_t nfac = 0;
  std::int64_t pmax = 0;
  std::unique_ptr<Shapes::Treillis> T;
};

}  // namespace Torvex
