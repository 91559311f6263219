// A position of "Le nombre interdit": the named divisors of N that divide no other named number
// (the only ones that still matter), in ascending order. A divisor may be named when it divides
// none of them; the side left with N as its only move has lost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arith/naturel.h"
#include "games/grundy/etat_jeu.h"

namespace Torvex {

class EtatJeuInterdit : public EtatJeu {
 public:
  /// The start position of the game of N (factorised, primes in the lattice's axis order).
  explicit EtatJeuInterdit(std::shared_ptr<const Arith::Naturel> N);

  /// Not -1, and no recorded number is a multiple of a.
  [[nodiscard]] bool Valable(std::int64_t a) const override;
  /// One new successor for each divisor of N that may be named, the exponent of the first prime
  /// varying slowest and that of the last fastest.
  void ListerAccessibles() override;
  [[nodiscard]] std::string Cle() const override;

  /// The first recorded number that `other` lacks, 0 when none.
  [[nodiscard]] std::int64_t Complement(const EtatJeuInterdit& other) const;
  /// The position reached by naming a; this one is unchanged.
  [[nodiscard]] std::shared_ptr<EtatJeuInterdit> CreerEtataccessible(std::int64_t a) const;
  [[nodiscard]] bool Equal(const EtatJeuInterdit& other) const;
  void Ordonner();
  /// The first successor that records a, or null.
  [[nodiscard]] EtatPtr Update(std::int64_t a) const;

  std::vector<std::int64_t> Div;
  std::shared_ptr<const Arith::Naturel> Inter;
};

}  // namespace Torvex
