// Reading and writing numbers as text, the same way whatever the system's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole number that a typed text writes, or nothing. Blanks (spaces and tabs) at both ends
/// aside, the text is an optional "+" or "-" and then one or more digits 0 to 9, nothing else,
/// and its value fits in 64 bits: "07" is 7, "-0" is 0, " +3 " is 3. Anything else is no whole
/// number: "", "-", "8.", "5.0", "5,0", "5e0", "12abc", "1 2", "9223372036854775808". No
/// exponent is read, so no value is ever rounded.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);

/// The decimal text of an integer.
std::string Str(std::int64_t n);

/// The character code of the first character of a key text (0 for an empty text).
int Asc(std::string_view key);

/// The text with blanks removed at both ends.
std::string Trim(std::string_view text);

}  // namespace platform
