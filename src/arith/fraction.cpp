#include "arith/fraction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "arith/naturel.h"
#include "platform/text.h"

namespace Arith {

namespace {

__extension__ typedef __int128 I128;
__extension__ typedef unsigned __int128 U128;

constexpr std::int64_t kMaxDecimals = 18;  // 10^18 is the largest power of ten in 64 bits

/// |x| without the overflow of std::abs at the most negative value.
template <class S>
auto Magnitude(S x) {
  using U = std::conditional_t<sizeof(S) == 16, U128, std::uint64_t>;
  return x < 0 ? U(0) - static_cast<U>(x) : static_cast<U>(x);
}

U128 Gcd(U128 a, U128 b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

bool FitsIn64(I128 x) {
  return x >= std::numeric_limits<std::int64_t>::min() &&
         x <= std::numeric_limits<std::int64_t>::max();
}

/// n/d divided by the gcd of their magnitudes, signs in place; invalid when it does not fit.
/// Both magnitudes are below 2^127, so the gcd converts back to a signed value.
Fraction Reduced(I128 n, I128 d) {
  const U128 g = Gcd(Magnitude(n), Magnitude(d));
  if (g != 0) {
    n /= static_cast<I128>(g);
    d /= static_cast<I128>(g);
  }
  if (!FitsIn64(n) || !FitsIn64(d)) return Fraction();
  return Fraction(static_cast<std::int64_t>(n), static_cast<std::int64_t>(d));
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Reads [sign] digits [. digits] [e [sign] digits], blanks around it aside, into num/den with
/// den a power of ten. False when the text is not such a number or either part would not fit.
bool ReadDecimal(std::string_view s, std::int64_t& num, std::int64_t& den) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  constexpr std::uint64_t kMax = std::numeric_limits<std::int64_t>::max();

  const bool negative = at(i) == '-';
  if (at(i) == '-' || at(i) == '+') ++i;
  std::uint64_t mantissa = 0;
  std::int64_t digits = 0, decimals = 0;
  bool point = false;
  for (;; ++i) {
    const char c = at(i);
    if (c == '.' && !point) {
      point = true;
    } else if (digit(c)) {
      if (mantissa > (kMax - (c - '0')) / 10) return false;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      if (point) ++decimals;
    } else {
      break;
    }
  }
  if (digits == 0) return false;

  std::int64_t exponent = 0;
  if (at(i) == 'e' || at(i) == 'E') {
    ++i;
    const bool down = at(i) == '-';
    if (at(i) == '-' || at(i) == '+') ++i;
    if (!digit(at(i))) return false;
    for (; digit(at(i)); ++i)
      exponent = std::min<std::int64_t>(exponent * 10 + (at(i) - '0'), 9999);
    if (down) exponent = -exponent;
  }
  if (i != s.size()) return false;

  std::int64_t shift = decimals - exponent;  // num = mantissa / 10^shift
  if (shift > kMaxDecimals) return false;
  den = 1;
  for (; shift > 0; --shift) den *= 10;
  for (; shift < 0 && mantissa != 0; ++shift) {
    if (mantissa > kMax / 10) return false;
    mantissa *= 10;
  }
  num = negative ? -static_cast<std::int64_t>(mantissa) : static_cast<std::int64_t>(mantissa);
  return true;
}

}  // namespace

Fraction::Fraction(std::int64_t n, std::int64_t d)
    : Den(d), Num(n), value(d != 0 ? static_cast<double>(n) / static_cast<double>(d) : 0.0) {}

Fraction::Fraction(double x) {
  if (!std::isfinite(x)) return;
  char text[400];  // the longest plain text of a double is some 330 characters
  const auto [end, error] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
  if (error != std::errc() || !ReadDecimal(std::string_view(text, end), Num, Den)) {
    Num = 0;
    Den = 0;
  }
}

Fraction::Fraction(std::string_view s) {
  if (!ReadDecimal(s, Num, Den)) {
    Num = 0;
    Den = 0;
  }
}

bool Fraction::Equal(const Fraction& o) const {
  if (Den == 0 || o.Den == 0) return false;
  return static_cast<I128>(Num) * o.Den == static_cast<I128>(o.Num) * Den;
}

std::int64_t Fraction::Preperiode() const {
  if (Den < 2) return 0;
  const Naturel d(Den);
  return std::max(d.Exposant(2), d.Exposant(5));
}

Fraction Fraction::Simplifier() {
  value = Den != 0 ? static_cast<double>(Num) / static_cast<double>(Den) : 0.0;
  return Reduced(Num, Den);
}

double Fraction::ToDouble() const {
  return Den != 0 ? value : 0.0;
}

std::string Fraction::ToStringDeci() const {
  if (Den == 0) return "";
  if (Den == 1) return std::to_string(Num);
  const bool byThree = Naturel(Den).divisibleby(3);  // a negative Den reads as the invalid -1
  const std::int64_t decimals = Preperiode() + (byThree ? 1 : 0);

  // Long division of the magnitudes gives the exact digits, which are cut, never rounded.
  const std::uint64_t a = Magnitude(Num), b = Magnitude(Den);
  std::string t = (a != 0 && (Num < 0) != (Den < 0)) ? "-" : "";
  t += std::to_string(a / b);
  std::uint64_t r = a % b;
  if (r != 0) {
    t += ',';
    for (std::int64_t i = 0; i < decimals && r != 0; ++i) {
      const U128 x = static_cast<U128>(r) * 10;
      t += static_cast<char>('0' + static_cast<int>(x / b));
      r = static_cast<std::uint64_t>(x % b);
    }
  }
  if (byThree) t += '_';  // the digit before the mark repeats
  return t;
}

std::string Fraction::ToStringFrac() const {
  if (Den == 1) return std::to_string(Num);
  return std::to_string(Num) + "/" + std::to_string(Den);
}

Fraction Fraction::operator+(const Fraction& o) const {
  // Reducing the operands first changes no result, and keeps the sum of the two cross products
  // within 128 bits: only 2^63/2^63, which is not reduced, would make both of them 2^126.
  const Fraction a = Reduced(Num, Den), b = Reduced(o.Num, o.Den);
  I128 n = 0;
  if (__builtin_add_overflow(static_cast<I128>(b.Den) * a.Num, static_cast<I128>(b.Num) * a.Den,
                             &n))
    return Fraction();
  return Reduced(n, static_cast<I128>(b.Den) * a.Den);
}

Fraction Fraction::operator*(const Fraction& o) const {
  return Reduced(static_cast<I128>(o.Num) * Num, static_cast<I128>(o.Den) * Den);
}

Fraction Fraction::operator*(std::int64_t k) const {
  return Reduced(static_cast<I128>(k) * Num, Den);
}

Fraction ReadExactNumber(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);

  if (const auto bar = s.find('/'); bar != std::string_view::npos) {
    const auto num = platform::ReadWholeNumber(s.substr(0, bar));
    const auto den = platform::ReadWholeNumber(s.substr(bar + 1));
    if (!num || !den || *den == 0) return Fraction();
    return *den < 0 ? Reduced(-static_cast<I128>(*num), -static_cast<I128>(*den))
                    : Reduced(*num, *den);
  }
  if (const auto whole = platform::ReadWholeNumber(s)) return Fraction(*whole, 1);

  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  const bool repeats = !s.empty() && s.back() == '_';
  if (repeats) s.remove_suffix(1);
  const auto point = s.find_first_of(",.");
  if (point == std::string_view::npos) return Fraction();
  const std::string_view whole = s.substr(0, point), decimals = s.substr(point + 1);
  const auto digits = [](std::string_view d) {
    return std::ranges::all_of(d, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() && decimals.empty()) return Fraction();
  if (repeats && decimals.empty()) return Fraction();
  if (!digits(whole) || !digits(decimals)) return Fraction();
  // 36 digits stay below 10^36, far inside 128 bits; a longer text would not fit once reduced
  // unless it held many zeros, and is refused rather than read wrong.
  if (whole.size() + decimals.size() > 36) return Fraction();

  // All the digits as one whole number over a power of ten.
  I128 all = 0, power = 1;
  for (const char c : whole) all = all * 10 + (c - '0');
  for (const char c : decimals) {
    all = all * 10 + (c - '0');
    power *= 10;
  }
  if (repeats) {
    // The last digit repeats: x·10^d − x·10^(d−1) = all − all/10, so x = that / (9·10^(d−1)).
    all -= all / 10;
    power = 9 * (power / 10);
  }
  return Reduced(negative ? -all : all, power);
}

}  // namespace Arith
