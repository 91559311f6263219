#include "arith/prime_cache.h"

namespace Arith {

std::int64_t PrimeCache::nextpremier(std::int64_t n) {
  if (premiers_.empty()) premiers_.push_back(2);
  const std::int64_t e = premiers_.indexOf(n);
  if (e >= 0 && e < premiers_.last()) return premiers_[e + 1];

  // The cache holds every prime up to its last element, so the first candidate that none of
  // them divides is the next prime.
  std::int64_t c = premiers_[premiers_.last()];
  bool composite = true;
  while (composite) {
    ++c;
    composite = false;
    for (const std::int64_t p : premiers_) {
      if (c % p == 0) {
        composite = true;
        break;
      }
    }
  }
  premiers_.push_back(c);
  return c;
}

PrimeCache& Primes() {
  static PrimeCache cache;
  return cache;
}

}  // namespace Arith
