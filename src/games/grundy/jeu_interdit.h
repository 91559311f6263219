// "Le nombre interdit": the player and the computer name divisors of N in turn on N's divisor
// lattice; a divisor of a number already named may not be named, and whoever is left with only N
// to name has lost. The computer moves by the Grundy values of the graph of all positions.
#pragma once

#include <cstdint>
#include <memory>

#include "arith/naturel.h"
#include "games/grundy/jeu_grundy.h"
#include "lattice/treillis.h"
#include "platform/random.h"

namespace Torvex {

/// Whether a level (3, 4 or 5) accepts the factorised number n (primes sorted by increasing
/// exponent), reordering n's primes as the level asks. At level 4 a number of three primes first
/// adds 1 to the counter `repet` and is refused once it exceeds 1; a number of two primes resets
/// it to 0.
bool AccepterInterdit(Arith::Naturel& n, std::int64_t niveau, std::int64_t& repet);

/// Draws N from 4 to 1000 until the level accepts it; returns it factorised.
Arith::Naturel TirerInterdit(std::int64_t niveau, std::int64_t& repet, platform::Random& r);

class JeuInterdit : public JeuGrundy {
 public:
  /// A new game at the chosen level.
  JeuInterdit();
  /// A new game on the given number (of two or three primes), whatever the level.
  explicit JeuInterdit(std::int64_t n);

  void engendrergrille() override;
  void layout() override;
  bool MouseDown(std::int64_t x, std::int64_t y) override;
  void MouseUp(std::int64_t x, std::int64_t y) override;
  void paint(platform::Graphics& g) override;
  void Reset() override;
  void CoupSuivant() override;
  void OrdiJoue() override;

  /// Draws the status text.
  void AfficherResultat(platform::Graphics& g);
  /// Builds the graph of every position reachable from the start.
  void CreerEtats();

  std::int64_t Cible = 0;
  std::shared_ptr<const Arith::Naturel> Inter;
  std::unique_ptr<Shapes::Treillis> T;

 private:
  void Construire(const Arith::Naturel& n);
  void Colorier(platform::Color c);
};

}  // namespace Torvex
