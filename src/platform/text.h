// Reading numbers from text the same way whatever the system's locale: "." is the decimal
// point, and whole numbers are read exactly.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

/// The number that the text begins with (after leading blanks), 0 when it begins with none.
double Val(std::string_view text);

/// True when the whole text, blanks around it aside, reads as a decimal number.
bool IsNumeric(std::string_view text);

/// Given to a typed whole number that does not fit in 64 bits: no game accepts it as an answer.
constexpr std::int64_t kHorsLimite = std::numeric_limits<std::int64_t>::min();

/// The whole number that the text begins with, its fraction part cut off: "2.9" gives 2, "-2.9"
/// gives -2, "7x" gives 7, "x7" gives 0. Read digit by digit, so 9007199254740993 stays itself;
/// a value beyond 64 bits gives kHorsLimite.
std::int64_t TypedInteger(std::string_view text);

/// The decimal text of an integer.
std::string Str(std::int64_t n);

/// The character code of the first character of a key text (0 for an empty text).
int Asc(std::string_view key);

/// The text with blanks removed at both ends.
std::string Trim(std::string_view text);

}  // namespace platform
