#include "arith/naturel.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "arith/prime_cache.h"

namespace Arith {

namespace {

constexpr std::int64_t kInvalide = -1;

// Trial division walks the shared cache only this far; what remains of the number then has
// large prime factors only, found without the cache.
constexpr std::int64_t kTrialLimit = 1000;

__extension__ typedef unsigned __int128 U128;

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t n) {
  return static_cast<std::uint64_t>(static_cast<U128>(a) * b % n);
}

std::uint64_t PowMod(std::uint64_t a, std::uint64_t e, std::uint64_t n) {
  std::uint64_t r = 1 % n;
  a %= n;
  for (; e != 0; e >>= 1) {
    if (e & 1) r = MulMod(r, a, n);
    a = MulMod(a, a, n);
  }
  return r;
}

/// Miller-Rabin with the first twelve primes as bases, which decides every 64-bit number.
bool IsPrime(std::uint64_t n) {
  constexpr std::uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const std::uint64_t p : kBases)
    if (n % p == 0) return n == p;
  std::uint64_t d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  for (const std::uint64_t a : kBases) {
    std::uint64_t x = PowMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool witness = true;
    for (int i = 1; i < s && witness; ++i) {
      x = MulMod(x, x, n);
      if (x == n - 1) witness = false;
    }
    if (witness) return false;
  }
  return true;
}

/// A divisor of the composite n other than 1 and n (Pollard's rho, Brent's cycle search with
/// the differences multiplied in batches before each gcd).
std::uint64_t ProperDivisor(std::uint64_t n) {
  if (n % 2 == 0) return 2;
  constexpr std::uint64_t kBatch = 128;
  for (std::uint64_t c = 1;; ++c) {
    const auto f = [&](std::uint64_t v) { return (MulMod(v, v, n) + c) % n; };
    const auto dist = [](std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; };
    std::uint64_t y = 2, x = 2, ys = 2, q = 1, g = 1;
    for (std::uint64_t r = 1; g == 1; r *= 2) {
      x = y;
      for (std::uint64_t i = 0; i < r; ++i) y = f(y);
      for (std::uint64_t k = 0; k < r && g == 1; k += kBatch) {
        ys = y;
        for (std::uint64_t i = 0; i < std::min(kBatch, r - k); ++i) {
          y = f(y);
          q = MulMod(q, dist(x, y), n);
        }
        g = std::gcd(q, n);
      }
    }
    if (g == n) {  // the batch overshot: step through it again one difference at a time
      do {
        ys = f(ys);
        g = std::gcd(dist(x, ys), n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

void AppendPrimeFactors(std::uint64_t n, std::vector<std::uint64_t>& out) {
  if (n == 1) return;
  if (IsPrime(n)) {
    out.push_back(n);
    return;
  }
  const std::uint64_t d = ProperDivisor(n);
  AppendPrimeFactors(d, out);
  AppendPrimeFactors(n / d, out);
}

}  // namespace

Naturel::Naturel(std::int64_t n) : Val(n >= 0 ? n : kInvalide) {}

std::optional<platform::Ints> Naturel::BaseNum(std::int64_t /*b*/) const {
  return std::nullopt;
}

void Naturel::Decomposer() {
  fact.clear();
  expo.clear();
  nfact = 0;
  if (Val < 2) return;

  Naturel m(Val);  // the part still to factorise
  std::int64_t p = 2;
  while (m.Val != 1 && p < kTrialLimit && p * p <= m.Val) {
    if (m.Val % p == 0) {
      const std::int64_t e = m.Exposant(p);
      fact.push_back(p);
      expo.push_back(e);
      m = m / (Naturel(p) ^ e);
    }
    p = Primes().nextpremier(p);
  }

  // Every prime factor left is at least p, larger than all those appended so far.
  std::vector<std::uint64_t> large;
  AppendPrimeFactors(static_cast<std::uint64_t>(m.Val), large);
  std::ranges::sort(large);
  for (std::size_t i = 0; i < large.size(); ++i) {
    if (i > 0 && large[i] == large[i - 1]) {
      expo[expo.last()] += 1;
    } else {
      fact.push_back(static_cast<std::int64_t>(large[i]));
      expo.push_back(1);
    }
  }
  nfact = fact.size();
}

bool Naturel::divisibleby(std::int64_t d) const {
  if (d == 0) return Val == 0;
  if (d == 1 || d == -1) return true;  // also keeps INT64_MIN % -1 from being evaluated
  return Val % d == 0;
}

std::int64_t Naturel::Exposant(std::int64_t p) const {
  if (p == 1) return -1;
  if (Val < 2 || p <= 0) return 0;
  std::int64_t v = Val;
  std::int64_t count = 0;
  while (v % p == 0) {
    v /= p;
    ++count;
  }
  return count;
}

void Naturel::Ordonner() {
  for (std::int64_t i = 0; i + 1 < nfact; ++i) {
    for (std::int64_t j = 0; j + 1 < nfact - i; ++j) {
      if (expo[j + 1] < expo[j]) {
        std::swap(expo[j], expo[j + 1]);
        std::swap(fact[j], fact[j + 1]);
      }
    }
  }
}

std::int64_t Naturel::PGCD(const Naturel& o) const {
  if (Val < 0 || o.Val < 0) return kInvalide;
  return std::gcd(Val, o.Val);
}

bool Naturel::Premier() {
  Decomposer();
  return nfact == 1 && expo[0] == 1;
}

Naturel Naturel::operator+(const Naturel& o) const {
  std::int64_t r = 0;
  if (Val < 0 || o.Val < 0 || __builtin_add_overflow(Val, o.Val, &r)) return Naturel(kInvalide);
  return Naturel(r);
}

Naturel Naturel::operator-(const Naturel& o) const {
  if (Val < 0 || o.Val < 0) return Naturel(kInvalide);
  return Naturel(Val - o.Val);  // both are non-negative, so this cannot overflow
}

Naturel Naturel::operator*(const Naturel& o) const {
  std::int64_t r = 0;
  if (Val < 0 || o.Val < 0 || __builtin_mul_overflow(Val, o.Val, &r)) return Naturel(kInvalide);
  return Naturel(r);
}

Naturel Naturel::operator/(const Naturel& o) const {
  if (Val < 0 || o.Val < 0) return Naturel(kInvalide);
  return Naturel(o.Val == 0 ? 0 : Val / o.Val);
}

Naturel Naturel::operator%(const Naturel& o) const {
  if (Val < 0 || o.Val < 0) return Naturel(kInvalide);
  return Naturel(o.Val == 0 ? 0 : Val % o.Val);
}

Naturel Naturel::operator^(std::int64_t n) const {
  if (n < 0) return Naturel(kInvalide);
  if (Val == 1 || n == 0) return Naturel(1);
  if (Val < 0) return Naturel(kInvalide);
  if (n == 1) return *this;
  if (n % 2 == 1) return *this * (*this ^ (n - 1));
  return (*this * *this) ^ (n / 2);
}

void swap(platform::Ints& a, platform::Ints& b) {
  if (a[0] < a[1]) {
    std::swap(a[0], a[1]);
    std::swap(b[0], b[1]);
  }
}

}  // namespace Arith
