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

/// Whether the decimal digits d, read as a whole number, are a multiple of k; if so d becomes
/// the quotient, without leading zeros.
bool DivideExactly(std::string& d, int k) {
  std::string q;
  int r = 0;
  for (const char ch : d) {
    r = r * 10 + (ch - '0');
    if (!q.empty() || r / k != 0) q += static_cast<char>('0' + r / k);
    r %= k;
  }
  if (r != 0) return false;
  d = q;
  return true;
}

/// a − b for decimal digits with a ≥ b, without leading zeros.
std::string DigitsMinus(const std::string& a, const std::string& b) {
  std::string out(a.size(), '0');
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::size_t ia = a.size() - 1 - i;
    int x = (a[ia] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = x < 0 ? 1 : 0;
    out[ia] = static_cast<char>('0' + x + 10 * borrow);
  }
  return out.substr(std::min(out.find_first_not_of('0'), out.size()));
}

/// The reduced value of ±p / (c·10^m), p decimal digits and c 1 or 9; invalid only when that
/// value does not fit in 64 bits, however many digits p has. Only 2, 3 and 5 divide the
/// denominator, so taking out of p what it shares with them leaves the two parts prime to each
/// other.
Fraction ExactQuotient(std::string p, int c, std::int64_t m, bool negative) {
  p.erase(0, std::min(p.find_first_not_of('0'), p.size()));
  if (p.empty()) return Fraction(0, 1);
  // Zeros that end p cancel powers of ten, which also bounds the work below: once p ends in
  // another digit, 2 or 5 does not divide it and the denominator keeps 2^m or 5^m, more than
  // 64 bits hold past m = 62.
  const auto zeros = static_cast<std::int64_t>(p.size() - 1 - p.find_last_not_of('0'));
  const std::int64_t cancelled = std::min(zeros, m);
  p.resize(p.size() - static_cast<std::size_t>(cancelled));
  m -= cancelled;
  if (m > 62) return Fraction();
  // The numerator, below 2^63, times at most 9·5^62 is below 10^64.
  if (p.size() > 64) return Fraction();
  std::int64_t twos = 0, fives = 0;
  while (twos < m && DivideExactly(p, 2)) ++twos;
  while (fives < m && DivideExactly(p, 5)) ++fives;
  while (c > 1 && DivideExactly(p, 3)) c /= 3;
  if (p.size() > 19) return Fraction();
  I128 num = 0, den = c;
  for (const char ch : p) num = num * 10 + (ch - '0');
  for (std::int64_t i = twos; i < m && den <= std::numeric_limits<std::int64_t>::max(); ++i)
    den *= 2;
  for (std::int64_t i = fives; i < m && den <= std::numeric_limits<std::int64_t>::max(); ++i)
    den *= 5;
  return Reduced(negative ? -num : num, den);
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

  // The value is P / (c·10^m): all the digits over a power of ten, or, when the last digit
  // repeats, x·10^d − x·10^(d−1) = all − all/10 over 9·10^(d−1).
  std::string p = std::string(whole) + std::string(decimals);
  std::int64_t m = static_cast<std::int64_t>(decimals.size());
  int c = 1;
  if (repeats) {
    const std::string tenth = p.substr(0, p.size() - 1);
    p = DigitsMinus(p, tenth);
    m -= 1;
    c = 9;
  }
  return ExactQuotient(std::move(p), c, m, negative);
}

}  // namespace Arith
