#include "platform/text.h"

#include <cctype>
#include <limits>

namespace platform {

namespace {

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // The magnitude is gathered as a negative number so that the smallest 64-bit value fits.
  std::int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_sub_overflow(v, c - '0', &v))
      return std::nullopt;
  }
  if (negative) return v;
  if (v == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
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
