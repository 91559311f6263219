// Speed of the work that a player waits for: run by hand on the release build,
//   build/release/bench/torvex_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "arith/naturel.h"

namespace {

void Factorise(benchmark::State& state, std::int64_t n) {
  for (auto _ : state) {
    Arith::Naturel x(n);
    x.Decomposer();
    benchmark::DoNotOptimize(x.nfact);
  }
}

BENCHMARK_CAPTURE(Factorise, LargestPrime, 9223372036854775783LL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Factorise, TwoLargePrimes, 3037000453LL * 3037000493LL)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
