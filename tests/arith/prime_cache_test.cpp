#include "arith/prime_cache.h"

#include <gtest/gtest.h>

namespace {

using Arith::PrimeCache;
using platform::Ints;

TEST(PrimeCache, WalkFromTwoYieldsThePrimesInOrder) {
  PrimeCache cache;
  EXPECT_EQ(cache.nextpremier(2), 3);
  EXPECT_EQ(cache.premiers(), (Ints{2, 3}));

  const Ints expected{2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                      43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
  for (std::int64_t p = 3; p < 97;) p = cache.nextpremier(p);
  EXPECT_EQ(cache.premiers(), expected);
}

TEST(PrimeCache, CachedPrimeBeforeTheEndLeavesTheCacheAlone) {
  PrimeCache cache;
  for (std::int64_t p = 2; p < 7;) p = cache.nextpremier(p);
  ASSERT_EQ(cache.premiers(), (Ints{2, 3, 5, 7}));

  EXPECT_EQ(cache.nextpremier(3), 5);
  EXPECT_EQ(cache.nextpremier(2), 3);
  EXPECT_EQ(cache.premiers(), (Ints{2, 3, 5, 7}));

  EXPECT_EQ(cache.nextpremier(7), 11);
  EXPECT_EQ(cache.premiers(), (Ints{2, 3, 5, 7, 11}));
}

TEST(PrimeCache, UncachedNumberGivesThePrimeAfterTheLargestCached) {
  for (const std::int64_t n : {1, 4, 100, -5, 0}) {
    PrimeCache empty;
    EXPECT_EQ(empty.nextpremier(n), 3) << n;
    EXPECT_EQ(empty.premiers(), (Ints{2, 3})) << n;

    PrimeCache upToSeven;
    for (std::int64_t p = 2; p < 7;) p = upToSeven.nextpremier(p);
    EXPECT_EQ(upToSeven.nextpremier(n), 11) << n;
    EXPECT_EQ(upToSeven.premiers(), (Ints{2, 3, 5, 7, 11})) << n;
  }
}

TEST(PrimeCache, SharedCacheIsOneObjectThatResetEmpties) {
  auto& shared = Arith::Primes();
  EXPECT_EQ(&shared, &Arith::Primes());
  shared.reset();
  EXPECT_TRUE(shared.premiers().empty());
  EXPECT_EQ(Arith::Primes().nextpremier(2), 3);
  EXPECT_EQ(shared.premiers(), (Ints{2, 3}));
  shared.reset();
  EXPECT_TRUE(Arith::Primes().premiers().empty());
}

}  // namespace
