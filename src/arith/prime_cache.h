// The run-long cache of prime numbers through which factorisations walk the primes in order, so
// that each prime is found at most once whatever the number of factorisations.
#pragma once

#include <cstdint>

#include "platform/array.h"

namespace Arith {

class PrimeCache {
 public:
  /// The prime after n when n is a cached prime; otherwise the prime after the largest cached
  /// one, which is then appended. The cache starts empty and gets 2 on the first call, so on an
  /// empty cache nextpremier(1) is 3.
  std::int64_t nextpremier(std::int64_t n);

  /// The first primes in increasing order, 2, 3, 5, ...; only nextpremier adds to them.
  [[nodiscard]] const platform::Ints& premiers() const { return premiers_; }

  /// Empties the cache, so that a test starts from the state of a new run.
  void reset() { premiers_.clear(); }

 private:
  platform::Ints premiers_;
};

/// The cache that the whole program shares.
PrimeCache& Primes();

}  // namespace Arith
