// A natural number that can carry its own prime factorisation: the games factorise with it,
// test primality, build numbers from prime powers and take greatest common divisors.
//
// Val is 0 or more, or -1 for an invalid number: a negative number given to the constructor,
// a negative difference, or a result that does not fit in 64 bits. An invalid operand makes
// every operator's result invalid too, so an overflow is never mistaken for a number. Two
// operations are given a meaning where the plain definition would never end:
// - x ^ n with n < 0 is invalid (-1), whatever x is;
// - Exposant(p) with p < 0 (-1 included, which divides everything) is 0.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/array.h"

namespace Arith {

class Naturel {
 public:
  /// Val = n when n >= 0, else -1. The factorisation stays empty until Decomposer.
  explicit Naturel(std::int64_t n = 0);

  /// Always empty: nothing defines what it would compute.
  [[nodiscard]] std::optional<platform::Ints> BaseNum(std::int64_t b) const;

  /// Fills fact (increasing primes), expo and nfact; no factors for a Val below 2. Any 64-bit
  /// value is factorised at once, and only small primes are ever added to the shared cache.
  void Decomposer();

  /// Val mod d = 0; for d = 0, true only when Val is 0.
  [[nodiscard]] bool divisibleby(std::int64_t d) const;

  /// The exponent of p in Val: -1 for p = 1, 0 for a Val below 2 and for p = 0 or p < 0.
  [[nodiscard]] std::int64_t Exposant(std::int64_t p) const;

  /// Reorders the factorisation by increasing exponent; equal exponents keep their order.
  void Ordonner();

  /// The greatest common divisor of the two Val (gcd(x, 0) = x); -1 when either is invalid.
  [[nodiscard]] std::int64_t PGCD(const Naturel& o) const;

  /// True when Val is prime; leaves the factorisation filled in increasing order.
  bool Premier();

  // Each returns a new number without factorisation; see above for invalid results. / is the
  // quotient truncated toward zero, % its remainder; a zero divisor gives 0 for both. Mind that
  // ^ binds more loosely than * in C++: write a * (b ^ 2).
  [[nodiscard]] Naturel operator+(const Naturel& o) const;
  [[nodiscard]] Naturel operator-(const Naturel& o) const;
  [[nodiscard]] Naturel operator*(const Naturel& o) const;
  [[nodiscard]] Naturel operator/(const Naturel& o) const;
  [[nodiscard]] Naturel operator%(const Naturel& o) const;
  /// Val to the power n: 1 when n = 0 or Val = 1, a copy of this number when n = 1.
  [[nodiscard]] Naturel operator^(std::int64_t n) const;

  platform::Ints expo;  ///< expo(i) is the exponent of fact(i)
  platform::Ints fact;  ///< the distinct primes, indices 0 to nfact - 1
  std::int64_t nfact = 0;
  std::int64_t Val = 0;
};

/// Puts the larger of a(0), a(1) first, and moves b(0), b(1) the same way.
void swap(platform::Ints& a, platform::Ints& b);

}  // namespace Arith
