// The games against the computer: a new forbidden-number game on its largest graph, and the
// computer's replies, Juniper Green's graph builds included. No window: painting is left out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "games/grundy/jeu_interdit.h"
#include "games/grundy/jeu_juniper.h"

namespace {

void NouveauNombreInterdit(benchmark::State& state) {
  for (auto _ : state) {
    Torvex::JeuInterdit g(720);
    benchmark::DoNotOptimize(g.Etats.size());
  }
}
BENCHMARK(NouveauNombreInterdit)->Unit(benchmark::kMillisecond);

/// The player's first number and the computer's reply, the first evaluation of the graph included.
void ReponseNombreInterdit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Torvex::JeuInterdit>(state.range(0));
    g->Prop = 3;
    state.ResumeTiming();
    g->MouseUp(0, 0);
    benchmark::DoNotOptimize(g->Prop);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ReponseNombreInterdit)->Arg(720)->Arg(960)->Unit(benchmark::kMillisecond);

/// Plays the player's numbers, then times the player's last number and the computer's reply.
void ReponseJuniper(benchmark::State& state, std::int64_t nmax, std::vector<std::int64_t> coups) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = std::make_unique<Torvex::JeuJuniper>(nmax);
    for (std::size_t i = 0; i + 1 < coups.size(); ++i) {
      g->Prop = coups[i];
      g->MouseUp(0, 0);
    }
    g->Prop = coups.back();
    state.ResumeTiming();
    g->MouseUp(0, 0);
    benchmark::DoNotOptimize(g->Prop);
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}
// The first reply builds the graph; after the computer's 1, a reply extends it.
BENCHMARK_CAPTURE(ReponseJuniper, PremiereApres2, 20, {2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReponseJuniper, PremiereApres12, 20, {12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReponseJuniper, PremiereApres16, 20, {16})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReponseJuniper, ApresLeUnDeLOrdi, 8, {2, 8, 3})->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// Every line of Juniper Green up to nmax, replayed; the slowest single reply of the computer
/// (the player's number and the computer's answer, graph builds included) as a counter.
void PireReponseJuniper(benchmark::State& state) {
  const std::int64_t nmax = state.range(0);
  double pire = 0;
  for (auto _ : state) {
    std::vector<std::vector<std::int64_t>> pile{{}};
    while (!pile.empty()) {
      const auto coups = pile.back();
      pile.pop_back();
      auto g = std::make_unique<Torvex::JeuJuniper>(nmax);
      for (auto n : coups) {
        g->Prop = n;
        const auto t0 = std::chrono::steady_clock::now();
        g->MouseUp(0, 0);
        const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
        pire = std::max(pire, d.count());
      }
      if (Torvex::finished) continue;
      for (std::int64_t n = 1; n <= nmax; ++n)
        if (g->Position().valable(n)) {
          auto suite = coups;
          suite.push_back(n);
          pile.push_back(suite);
        }
    }
  }
  state.counters["pire_ms"] = pire;
}
BENCHMARK(PireReponseJuniper)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
