// The seedable random generator from which every puzzle is drawn; a test seeds it to repeat one.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void setSeed(std::uint64_t seed) { engine_.seed(seed); }
  /// A whole number from a to b, both included (b below a gives a).
  std::int64_t InRange(std::int64_t a, std::int64_t b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<std::int64_t>(a, b)(engine_);
  }
  /// A number in [0, 1).
  double Number() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
