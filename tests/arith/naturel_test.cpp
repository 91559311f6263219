#include "arith/naturel.h"

#include <gtest/gtest.h>

#include <limits>

#include "arith/prime_cache.h"

namespace {

using Arith::Naturel;
using platform::Ints;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

void ExpectFactorisation(const Naturel& x, const Ints& fact, const Ints& expo) {
  EXPECT_EQ(x.fact, fact) << x.Val;
  EXPECT_EQ(x.expo, expo) << x.Val;
  EXPECT_EQ(x.nfact, fact.size()) << x.Val;
}

TEST(Naturel, FactorisesIntoIncreasingPrimes) {
  const struct {
    std::int64_t n;
    Ints fact, expo;
  } cases[] = {
      {2, {2}, {1}},
      {97, {97}, {1}},
      {360, {2, 3, 5}, {3, 2, 1}},
      {36, {2, 3}, {2, 2}},
      {1024, {2}, {10}},
      {9999, {3, 11, 101}, {2, 1, 1}},
      {kMax, {7, 73, 127, 337, 92737, 649657}, {2, 1, 1, 1, 1, 1}},
      // Factors beyond the trial-division walk, one of them repeated.
      {1009LL * 1009 * 1013, {1009, 1013}, {2, 1}},
  };
  for (const auto& c : cases) {
    Naturel x(c.n);
    x.Decomposer();
    ExpectFactorisation(x, c.fact, c.expo);
    EXPECT_EQ(x.Val, c.n);
  }
}

TEST(Naturel, LargePrimeFactorsEndQuicklyAndKeepTheCacheSmall) {
  Arith::Primes().reset();
  const struct {
    std::int64_t n;
    Ints fact, expo;
    bool prime;
  } cases[] = {
      {9223372036854775783, {9223372036854775783}, {1}, true},         // the largest 64-bit prime
      {9223371873002223329, {3037000453, 3037000493}, {1, 1}, false},  // two primes near 2^31.5
      {9223371994482243049, {3037000493}, {2}, false},                 // a prime squared
      {9223372036854775694, {2, 4611686018427387847}, {1, 1}, false},
  };
  for (const auto& c : cases) {
    Naturel x(c.n);
    EXPECT_EQ(x.Premier(), c.prime) << c.n;
    ExpectFactorisation(x, c.fact, c.expo);
  }
  EXPECT_LT(Arith::Primes().premiers().size(), 2000);
}

TEST(Naturel, BelowTwoHasNoFactorsAndClearsAnEarlierOne) {
  for (const std::int64_t n : {1, 0, -5}) {
    Naturel x(12);
    x.Decomposer();
    x.Val = Naturel(n).Val;
    x.Decomposer();
    ExpectFactorisation(x, {}, {});
    EXPECT_FALSE(x.Premier()) << n;
  }
  EXPECT_EQ(Naturel(-5).Val, -1);
}

TEST(Naturel, PremierNeedsOneFactorWithExponentOne) {
  const struct {
    std::int64_t n;
    bool prime;
  } cases[] = {{2, true}, {97, true}, {1, false}, {4, false}, {49, false}, {0, false}};
  for (const auto& c : cases) {
    Naturel x(c.n);
    EXPECT_EQ(x.Premier(), c.prime) << c.n;
  }
}

TEST(Naturel, OrdonnerSortsByExponentStably) {
  const struct {
    std::int64_t n;
    Ints fact, expo;
  } cases[] = {
      {360, {5, 3, 2}, {1, 2, 3}},
      {36, {2, 3}, {2, 2}},
      {12, {3, 2}, {1, 2}},
      {2100, {3, 7, 2, 5}, {1, 1, 2, 2}},  // 2^2 3 5^2 7: equal exponents keep the prime order
      {97, {97}, {1}},
  };
  for (const auto& c : cases) {
    Naturel x(c.n);
    x.Decomposer();
    x.Ordonner();
    ExpectFactorisation(x, c.fact, c.expo);
  }

  // A later Decomposer or Premier puts the primes back in increasing order.
  Naturel x(12);
  x.Decomposer();
  x.Ordonner();
  x.Decomposer();
  ExpectFactorisation(x, {2, 3}, {2, 1});
  x.Ordonner();
  EXPECT_FALSE(x.Premier());
  ExpectFactorisation(x, {2, 3}, {2, 1});
}

TEST(Naturel, ExposantEndsForEveryArgument) {
  const struct {
    std::int64_t n, p, expected;
  } cases[] = {
      {40, 2, 3},  {40, 3, 0}, {40, 5, 1}, {40, 1, -1}, {40, 0, 0}, {40, -1, 0},
      {40, -2, 0}, {1, 2, 0},  {0, 2, 0},  {-5, 1, -1}, {-5, 2, 0}, {kMax, 7, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Naturel(c.n).Exposant(c.p), c.expected) << c.n << " " << c.p;
}

TEST(Naturel, PgcdTakesZeroAsTheNeutralValue) {
  const struct {
    std::int64_t a, b, expected;
  } cases[] = {
      {12, 18, 6},
      {18, 12, 6},
      {7, 7, 7},
      {0, 7, 7},
      {7, 0, 7},
      {0, 0, 0},
      {kMax, std::int64_t{7} * 7 * 73, std::int64_t{7} * 7 * 73},
      {-5, 6, -1},
      {6, -5, -1},
      {(1LL << 62) + 2, (1LL << 62) + 4, 2},  // above 2^53, where doubles would blur them
  };
  for (const auto& c : cases) EXPECT_EQ(Naturel(c.a).PGCD(Naturel(c.b)), c.expected);
}

TEST(Naturel, OperatorsFollowIntegerArithmetic) {
  const auto v = [](std::int64_t n) { return Naturel(n); };
  const struct {
    Naturel result;
    std::int64_t expected;
  } cases[] = {
      {v(2) + v(3), 5}, {v(3) - v(5), -1}, {v(5) - v(3), 2}, {v(6) * v(7), 42},
      {v(7) / v(2), 3}, {v(7) % v(2), 1},  {v(7) / v(0), 0}, {v(7) % v(0), 0},
      {v(0) / v(5), 0}, {v(2) ^ 10, 1024}, {v(3) ^ 5, 243},  {v(1) ^ 7, 1},
      {v(5) ^ 0, 1},    {v(0) ^ 0, 1},     {v(0) ^ 3, 0},    {v(2) ^ 62, 1LL << 62},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.Val, c.expected);
    EXPECT_EQ(c.result.nfact, 0);
    EXPECT_TRUE(c.result.fact.empty());
  }
}

TEST(Naturel, PowerOneCopiesItsOperandWithItsFactorisation) {
  Naturel x(360);
  x.Decomposer();
  const Naturel y = x ^ 1;
  EXPECT_EQ(y.Val, 360);
  ExpectFactorisation(y, {2, 3, 5}, {3, 2, 1});
}

TEST(Naturel, OverflowAndInvalidOperandsGiveInvalid) {
  const auto v = [](std::int64_t n) { return Naturel(n); };
  const Naturel results[] = {
      v(kMax) + v(1),
      v(1LL << 62) * v(2),
      v(3037000500) * v(3037000500),
      v(2) ^ 63,
      v(10) ^ 19,
      (v(97) ^ 5) * (v(89) ^ 5),  // a product of prime powers that leaves 64 bits
      v(-1) + v(5),
      v(-1) * v(0),
      v(-1) / v(0),
      v(5) % v(-1),
      v(-1) ^ 2,
      v(2) ^ -1,  // a negative exponent ends at once
      v(1) ^ -3,
      v(0) ^ std::numeric_limits<std::int64_t>::min(),
  };
  for (const auto& r : results) EXPECT_EQ(r.Val, -1);
}

TEST(Naturel, DivisiblebyTreatsZeroAsDivisibleOnlyByZero) {
  const struct {
    std::int64_t n, d;
    bool expected;
  } cases[] = {
      {12, 3, true}, {10, 3, false}, {0, 0, true},   {5, 0, false},
      {0, 7, true},  {-5, 1, true},  {-5, -1, true}, {-5, 2, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Naturel(c.n).divisibleby(c.d), c.expected) << c.n << " " << c.d;
}

TEST(Naturel, SwapPutsTheLargerFirstAndMovesThePartner) {
  const struct {
    Ints a, b, a2, b2;
  } cases[] = {
      {{3, 8}, {1, 2}, {8, 3}, {2, 1}},
      {{8, 3}, {1, 2}, {8, 3}, {1, 2}},
      {{4, 4}, {1, 2}, {4, 4}, {1, 2}},
      {{3, 8, 1}, {1, 2, 9}, {8, 3, 1}, {2, 1, 9}},
  };
  for (auto c : cases) {
    Arith::swap(c.a, c.b);
    EXPECT_EQ(c.a, c.a2);
    EXPECT_EQ(c.b, c.b2);
  }
  Ints one{5}, pair{1, 2};
  EXPECT_THROW(Arith::swap(one, pair), platform::OutOfBoundsException);
}

TEST(Naturel, BaseNumReturnsNoArray) {
  for (const std::int64_t b : {2, 10, 0, -3}) EXPECT_FALSE(Naturel(360).BaseNum(b).has_value());
}

}  // namespace
