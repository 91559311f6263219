// A position of Juniper Green: which of the numbers 1 to Nmax have been played and which was
// played last. The first number must be even, every later one a divisor or a multiple of the
// last, none twice; the side that cannot play has lost (value 0). Values are not stored: each
// is computed afresh from the successors listed at the time, with two presets that cut the
// search short (1 after the number 1, 0 after a prime without a playable multiple).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/grundy/etat_jeu.h"

namespace Torvex {

/// What every position of one game shares: the largest number and the primes up to it.
struct RegleJuniper {
  std::int64_t Nmax = 0;
  std::vector<std::int64_t> Prem;  // ascending
};

class EtatJeuJuniper : public EtatJeu {
 public:
  /// Nothing played yet.
  EtatJeuJuniper(std::shared_ptr<const RegleJuniper> jeu, std::int64_t nmax);

  std::int64_t GetGrundy() override;
  /// The first successor of largest value, provided that value is above 0.
  EtatPtr GetGrundyMax() override;
  /// The first successor of value 0.
  EtatPtr GetGrundyNul() override;
  /// Every position one legal move away: the even numbers first; later the divisors of the last
  /// number, ascending, then its multiples, ascending.
  void ListerAccessibles() override;
  [[nodiscard]] bool valable(std::int64_t n) const;
  [[nodiscard]] bool Valable(std::int64_t n) const override { return valable(n); }
  [[nodiscard]] std::string Cle() const override;

  /// Appends e unless an equal successor is listed; presets its value.
  void AddToAccessibles(const std::shared_ptr<EtatJeuJuniper>& e);
  [[nodiscard]] std::shared_ptr<EtatJeuJuniper> CreerEtatAccessible(std::int64_t n) const;
  [[nodiscard]] bool Equal(const EtatJeuJuniper& other) const;
  /// The first position of `etats` equal to this one, or null.
  [[nodiscard]] EtatPtr GetEtat(const std::vector<EtatPtr>& etats) const;
  /// The first successor of smallest value, provided that value is below 100.
  EtatPtr GetGrundyMin();
  [[nodiscard]] std::int64_t LastNombre() const { return Last; }
  /// As the full listing, except that after 1 only the largest prime is listed.
  void LimiterAccessibles();
  /// The listed successor whose last number is n, or null.
  [[nodiscard]] EtatPtr Update(std::int64_t n) const;

  std::shared_ptr<const RegleJuniper> JJ;
  std::int64_t Last = -1;
  std::int64_t Lasttrue = -1;
  std::int64_t Nmax = 0;
  std::vector<bool> Nombres;  // indices 0 to Nmax
};

}  // namespace Torvex
