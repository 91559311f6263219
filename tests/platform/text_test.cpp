#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/text.h"

TEST(Text, AWholeNumberIsASignAndDigitsThatFitIn64Bits) {
  constexpr std::optional<std::int64_t> kNone;
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"7", 7},
      {"07", 7},
      {"-0", 0},
      {"+3", 3},
      {" \t-42\t ", -42},
      {"9007199254740993", 9007199254740993LL},  // no double holds it
      {"9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", INT64_MIN},
      {"00000000000000000000000000012", 12},
      {"9223372036854775808", kNone},
      {"-9223372036854775809", kNone},
      {"99999999999999999999999", kNone},
      {"", kNone},
      {"  ", kNone},
      {"-", kNone},
      {"+", kNone},
      {"+-3", kNone},
      {"8.", kNone},
      {"5.0", kNone},
      {"5,0", kNone},
      {".5", kNone},
      {"5e0", kNone},
      {"1e3", kNone},
      {"9007199254740993e0", kNone},
      {"9.2e18", kNone},
      {"12abc", kNone},
      {"abc", kNone},
      {"x7", kNone},
      {"1 2", kNone},
      {"- 3", kNone},
      {"3\n", kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}
