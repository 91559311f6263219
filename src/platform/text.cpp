#include "platform/text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

/// Length of the longest prefix of s that reads as a decimal number (sign, digits, one point,
/// an exponent); 0 when there is none.
std::size_t NumberPrefix(std::string_view s, bool allowExponent = true) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && Digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    std::size_t j = i + 1, frac = 0;
    while (j < s.size() && Digit(s[j])) ++j, ++frac;
    if (digits + frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) return 0;
  if (allowExponent && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t e = 0;
    while (j < s.size() && Digit(s[j])) ++j, ++e;
    if (e > 0) i = j;
  }
  return i;
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

}  // namespace

double Val(std::string_view text) {
  const std::string_view s = SkipBlanks(text);
  const std::size_t n = NumberPrefix(s);
  if (n == 0) return 0.0;
  std::string_view num = s.substr(0, n);
  if (num.front() == '+') num.remove_prefix(1);
  double v = 0.0;
  const auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow gives an infinity of the right sign; underflow gives 0.
    const bool neg = num.front() == '-';
    const auto e = num.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && num.substr(e + 1).starts_with('-');
    return tiny ? 0.0 : (neg ? -HUGE_VAL : HUGE_VAL);
  }
  return v;
}

bool IsNumeric(std::string_view text) {
  const std::string t = Trim(text);
  return !t.empty() && NumberPrefix(t) == t.size();
}

std::int64_t TypedInteger(std::string_view text) {
  std::string_view s = SkipBlanks(text);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  // Magnitudes are gathered as negative numbers so that the smallest 64-bit value fits.
  std::int64_t v = 0;
  std::size_t i = 0;
  for (; i < s.size() && Digit(s[i]); ++i) {
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_sub_overflow(v, s[i] - '0', &v))
      return kHorsLimite;
  }
  if (i == 0) return 0;
  // A number written with an exponent is scaled by it: read it like Val does.
  const std::string_view whole = SkipBlanks(text);
  if (whole.substr(0, NumberPrefix(whole)).find_first_of("eE") != std::string_view::npos) {
    const double d = Val(text);
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return kHorsLimite;
    return static_cast<std::int64_t>(std::trunc(d));
  }
  if (neg) return v;
  if (v == std::numeric_limits<std::int64_t>::min()) return kHorsLimite;
  return -v;
}

std::string Str(std::int64_t n) {
  return std::to_string(n);
}

int Asc(std::string_view key) {
  return key.empty() ? 0 : static_cast<unsigned char>(key.front());
}

std::string Trim(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return std::string(text.substr(a, b - a));
}

}  // namespace platform
