#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/text.h"

using platform::kHorsLimite;

TEST(Text, TypedWholeNumbersAreReadExactlyAndNeverOverflow) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"9007199254740993", 9007199254740993LL},  // not representable as a double
      {"9223372036854775807", 9223372036854775807LL},
      {"9223372036854775808", kHorsLimite},
      {"99999999999999999999999", kHorsLimite},
      {"-9223372036854775807", -9223372036854775807LL},
      {"2.9", 2},
      {"-2.9", -2},
      {"7x", 7},
      {"x7", 0},
      {"", 0},
      {"-", 0},
      {"  42", 42},
      {"1,5", 1},  // the comma is no decimal point, whatever the locale
      {"1e3", 1000},
      {"1e999", kHorsLimite},
      {"-1e999", kHorsLimite},
  };
  for (const char* locale : {"C", "fr_FR.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const auto& c : cases) EXPECT_EQ(platform::TypedInteger(c.text), c.value) << c.text;
  }
  std::setlocale(LC_ALL, "C");
}

TEST(Text, ValReadsTheLeadingNumberWithAPoint) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"3.5", 3.5}, {" 3.5kg", 3.5}, {"1,5", 1.0},   {"abc", 0.0}, {"-0.25", -0.25},
               {".5", 0.5},  {"2e2", 200.0},  {"12.7", 12.7}, {"", 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(platform::Val(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(platform::Val("1e999")));
}

TEST(Text, IsNumericNeedsTheWholeText) {
  for (const char* yes : {"12", " 12 ", "-3", "1.5", ".5", "2e3"})
    EXPECT_TRUE(platform::IsNumeric(yes)) << yes;
  for (const char* no : {"", " ", "12a", "1,5", "-", "x", "1.2.3"})
    EXPECT_FALSE(platform::IsNumeric(no)) << no;
}
