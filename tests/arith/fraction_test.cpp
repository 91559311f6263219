#include "arith/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Arith::Fraction;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

void ExpectFraction(const Fraction& f, std::int64_t num, std::int64_t den) {
  EXPECT_EQ(f.Num, num) << f.Num << "/" << f.Den;
  EXPECT_EQ(f.Den, den) << f.Num << "/" << f.Den;
}

TEST(Fraction, IntegerConstructorKeepsTheFormAndCachesTheValue) {
  const Fraction f(6, -4);
  ExpectFraction(f, 6, -4);
  EXPECT_EQ(f.value, -1.5);
  EXPECT_EQ(f.ToDouble(), -1.5);

  const Fraction empty(3, 0);
  EXPECT_EQ(empty.value, 0.0);
  EXPECT_EQ(empty.ToDouble(), 0.0);
  ExpectFraction(Fraction(), 0, 0);
}

TEST(Fraction, TextReadsDigitsExactlyOverAPowerOfTen) {
  const struct {
    const char* text;
    std::int64_t num, den;
  } cases[] = {
      {"2.50", 250, 100},
      {"-0.5", -5, 10},
      {"5.", 5, 1},
      {"7", 7, 1},
      {"-0", 0, 1},
      {"+4", 4, 1},
      {".5", 5, 10},
      {" 3.25 ", 325, 100},
      {"1e3", 1000, 1},
      {"1.5e-2", 15, 1000},
      {"2.5E1", 25, 1},
      {"9007199254740993", 9007199254740993, 1},  // beyond 2^53: not read through a double
      {"0.123456789012345678", 123456789012345678, 1000000000000000000},
      {"-9223372036854775807", -kMax, 1},
  };
  for (const auto& c : cases) {
    const Fraction f{std::string_view(c.text)};
    ExpectFraction(f, c.num, c.den);
    EXPECT_EQ(f.value, 0.0) << c.text;
  }
}

TEST(Fraction, TextThatIsNoNumberOrDoesNotFitIsInvalid) {
  for (const char* text : {"", " ", "abc", "-", ".", "+.", "1.2.3", "12a", "1,5", "1e", "e5", "--1",
                           "0.0000000000000000001",  // 19 decimals: 10^19 leaves 64 bits
                           "99999999999999999999", "9223372036854775808", "1e19", "1e99999"}) {
    ExpectFraction(Fraction{std::string_view(text)}, 0, 0);
  }
}

TEST(Fraction, ATypedNumberIsReadInEveryExactFormAndNothingElse) {
  const struct {
    const char* text;
    std::int64_t num, den;  // den 0: invalid
  } cases[] = {
      {"7", 7, 1},
      {" 12\t", 12, 1},
      {"07", 7, 1},
      {"+3", 3, 1},
      {"-0", 0, 1},
      {"9223372036854775807", kMax, 1},
      {"-9223372036854775808", kMin, 1},
      {"3,5", 7, 2},
      {"3.5", 7, 2},
      {"3,50", 7, 2},
      {"-0,5", -1, 2},
      {"+,5", 1, 2},
      {"5,", 5, 1},
      {",25", 1, 4},
      {"0,583_", 7, 12},
      {"0,3_", 1, 3},
      {"4,16_", 25, 6},
      {"-0,9_", -1, 1},
      {"12345678901234567,8", 61728394506172839, 5},
      {"0,000000000000000001", 1, 1000000000000000000},
      {"7/12", 7, 12},
      {"7 / 12", 7, 12},
      {" 7/ 12 ", 7, 12},
      {"-7/12", -7, 12},
      {"14/24", 7, 12},
      {"14/4", 7, 2},
      {"10/-4", -5, 2},
      {"-7/-12", 7, 12},
      {"+07/+012", 7, 12},
      {"9223372036854775807/-1", -kMax, 1},
      {"-9223372036854775808/2", kMin / 2, 1},
      {"", 0, 0},
      {" ", 0, 0},
      {"-", 0, 0},
      {",", 0, 0},
      {"_", 0, 0},
      {"0,_", 0, 0},
      {"5_", 0, 0},
      {"abc", 0, 0},
      {"12abc", 0, 0},
      {"3,5,2", 0, 0},
      {"3,5.2", 0, 0},
      {"- 5", 0, 0},
      {"1e3", 0, 0},
      {"5e0", 0, 0},
      {"1/0", 0, 0},
      {"0/0", 0, 0},
      {"1/", 0, 0},
      {"/2", 0, 0},
      {"1/2/3", 0, 0},
      {"3 1/2", 0, 0},
      {"7/1,5", 0, 0},
      {"1,5/2", 0, 0},
      {"99999999999999999999", 0, 0},
      {"1/99999999999999999999", 0, 0},
      {"-9223372036854775808/-1", 0, 0},  // 2^63 does not fit
      {"0,0000000000000000001", 0, 0},    // nor does 10^19
      {"99999999999999999999,5", 0, 0},   // nor 199999999999999999999/2
      // However many digits a decimal has, only its value decides.
      {"14,25000000000000000000000000000000000", 57, 4},
      {"000000000000000000000000000000000000014,25", 57, 4},
      {"-0,000000000000000000000000000000000000000", 0, 1},
      {"0,33333333333333333333333333333333333333333333333333333333333_", 1, 3},
      {"0,000000000000000000134217728", 1, 7450580596923828125},  // 1/5^27
      {"0,00000000000000000065052130349130266040447168052196502685546875", 3,
       4611686018427387904},  // 3/2^62
      {"9223372036854775807,000000000000000000000000000000000000000", kMax, 1},
      {"0,0000000000000000000268435456", 0, 0},                                     // 1/5^28
      {"0,000000000000000000108420217248550443400745280086994171142578125", 0, 0},  // 1/2^63
      {"9223372036854775808,000000000000000000000000000000000000000", 0, 0},
      {"0,1000000000000000000000000000000000000000000000000000000000000000000000001", 0, 0},
  };
  for (const auto& c : cases) {
    const Fraction f = Arith::ReadExactNumber(c.text);
    EXPECT_EQ(f.Den, c.den) << '"' << c.text << '"';
    if (c.den != 0) {
      EXPECT_EQ(f.Num, c.num) << '"' << c.text << '"';
    }
  }
}

TEST(Fraction, DoubleGivesTheDecimalOfItsShortestText) {
  const struct {
    double x;
    std::int64_t num, den;
  } cases[] = {{0.29, 29, 100}, {2.5, 25, 10}, {3.0, 3, 1}, {-0.125, -125, 1000}, {0.0, 0, 1}};
  for (const auto& c : cases) {
    const Fraction f(c.x);
    ExpectFraction(f, c.num, c.den);
    EXPECT_EQ(f.value, 0.0);
  }
  for (const double x : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, 1e-30})
    ExpectFraction(Fraction(x), 0, 0);
}

TEST(Fraction, SimplifierReducesWithSignsInPlace) {
  const struct {
    std::int64_t num, den, rnum, rden;
  } cases[] = {
      {2, -4, 1, -2},         {-6, 4, -3, 2},       {250, 100, 5, 2}, {-1, -2, -1, -2},
      {0, 5, 0, 1},           {3, 0, 1, 0},         {-3, 0, -1, 0},   {0, 0, 0, 0},
      {kMin, 2, kMin / 2, 1}, {kMin, kMin, -1, -1}, {kMin, 0, -1, 0}, {kMax, kMax, 1, 1},
  };
  for (const auto& c : cases) {
    Fraction f(c.num, c.den);
    const Fraction r = f.Simplifier();
    ExpectFraction(r, c.rnum, c.rden);
    EXPECT_EQ(r.value, c.rden != 0 ? static_cast<double>(c.rnum) / c.rden : 0.0);
  }
}

TEST(Fraction, SimplifierRefreshesTheValueOfTextFractions) {
  Fraction f{std::string_view("2.50")};
  EXPECT_EQ(f.ToDouble(), 0.0);
  const Fraction r = f.Simplifier();
  ExpectFraction(r, 5, 2);
  EXPECT_EQ(r.value, 2.5);
  EXPECT_EQ(f.value, 2.5);
  EXPECT_EQ(f.ToDouble(), 2.5);
}

TEST(Fraction, EqualComparesExactValuesAndNeverAcceptsInvalid) {
  const struct {
    Fraction a, b;
    bool equal;
  } cases[] = {
      {{1, 2}, {2, 4}, true},
      {{1, -2}, {-1, 2}, true},
      {{-1, -2}, {1, 2}, true},
      {{0, 1}, {0, -7}, true},
      {{kMin, kMin}, {1, 1}, true},
      {{1, 3}, {3333, 10000}, false},
      {{1, 2}, {-1, 2}, false},
      // The same double, different numbers.
      {{kMax - 1, kMax}, {kMax - 2, kMax - 1}, false},
      {{(1LL << 60) + 1, 1}, {1LL << 60, 1}, false},
      // An invalid fraction equals nothing.
      {{0, 0}, {0, 5}, false},
      {{3, 0}, {5, 0}, false},
      {{0, 0}, {0, 0}, false},
      {{1, 0}, {1, 0}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.Equal(c.b), c.equal) << c.a.ToStringFrac() << " " << c.b.ToStringFrac();
    EXPECT_EQ(c.b.Equal(c.a), c.equal) << c.b.ToStringFrac() << " " << c.a.ToStringFrac();
  }
}

TEST(Fraction, OperatorsGiveReducedResults) {
  const struct {
    Fraction result;
    std::int64_t num, den;
  } cases[] = {
      {Fraction(1, 2) + Fraction(1, 3), 5, 6},
      {Fraction(1, 6) + Fraction(1, 3), 1, 2},
      {Fraction(1, 2) + Fraction(-1, 2), 0, 1},
      {Fraction(3, 4) * 4, 3, 1},
      {Fraction(2, 3) * Fraction(3, 4), 1, 2},
      {Fraction(1, -2) * 1, 1, -2},
      // Intermediate products beyond 64 bits that reduce to small results.
      {Fraction(kMax, 3) * Fraction(3, kMax), 1, 1},
      {Fraction(1LL << 62, 3) * Fraction(3, 1LL << 61), 2, 1},
      {Fraction(1, kMax) + Fraction(1, kMax), 2, kMax},
      {Fraction(kMin, 1) * Fraction(1, 2), kMin / 2, 1},
      {Fraction(kMin, kMin) + Fraction(kMin, kMin), 2, 1},
      // An invalid operand gives an invalid result.
      {Fraction(1, 2) + Fraction(1, 0), 1, 0},
      {Fraction(0, 0) * Fraction(1, 2), 0, 0},
      {Fraction(5, 0) * 3, 1, 0},
  };
  for (const auto& c : cases) {
    ExpectFraction(c.result, c.num, c.den);
    EXPECT_EQ(c.result.value, c.den != 0 ? static_cast<double>(c.num) / c.den : 0.0);
  }
}

TEST(Fraction, OverflowingResultIsInvalid) {
  const Fraction results[] = {
      Fraction(kMax, 1) + Fraction(1, 1),
      Fraction(kMin, 1) + Fraction(-1, 1),
      Fraction(kMax, 1) * 2,
      Fraction(kMin, 1) * -1,
      Fraction(1, kMax) * Fraction(1, 2),
      Fraction(1, kMax) + Fraction(1, kMax - 1),
      Fraction(kMin, 1) + Fraction(kMin, 1),
      Fraction(kMin, -1) + Fraction(kMin, -1),
  };
  for (const auto& r : results) ExpectFraction(r, 0, 0);
}

TEST(Fraction, PreperiodeIsTheLargerExponentOfTwoAndFive) {
  const struct {
    std::int64_t den, expected;
  } cases[] = {{12, 2}, {40, 3}, {250, 3}, {3, 0},          {1, 0},
               {0, 0},  {-8, 0}, {7, 0},   {1LL << 62, 62}, {7450580596923828125, 27}};
  for (const auto& c : cases) EXPECT_EQ(Fraction(1, c.den).Preperiode(), c.expected) << c.den;
}

TEST(Fraction, ToStringDeciCutsTheExactExpansion) {
  const struct {
    std::int64_t num, den;
    const char* text;
  } cases[] = {
      {3, 1, "3"},
      {5, 4, "1,25"},
      {2, 5, "0,4"},
      {1, 8, "0,125"},
      {1, 3, "0,3_"},
      {2, 3, "0,6_"},
      {1, 6, "0,16_"},
      {7, 12, "0,583_"},
      {-7, 12, "-0,583_"},
      {7, -12, "-0,"},  // a negative denominator is not studied: cut right after the point
      {25, 6, "4,16_"},
      {100, 10, "10"},
      {3, 14, "0,2"},
      {1, 7, "0,"},
      {1, 21, "0,0_"},
      {-1, 700, "-0,00"},
      {0, 7, "0"},
      {5, -1, "-5"},
      {kMin, 1, "-9223372036854775808"},
      {9007199254740993, 2, "4503599627370496,5"},
      {1, 1LL << 62, "0,00000000000000000021684043449710088680149056017398834228515625"},
      {7450580596923828124, 7450580596923828125, "0,999999999999999999865782272"},
      {kMin, 7450580596923828125, "-1,237940039285380274899124224"},
      {1, 0, ""},
      {0, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Fraction(c.num, c.den).ToStringDeci(), c.text);
}

TEST(Fraction, ToStringFracWritesBothPartsUnlessDenIsOne) {
  const struct {
    std::int64_t num, den;
    const char* text;
  } cases[] = {{3, 1, "3"},     {6, 4, "6/4"}, {-1, 2, "-1/2"},
               {1, -2, "1/-2"}, {5, 0, "5/0"}, {kMin, -1, "-9223372036854775808/-1"}};
  for (const auto& c : cases) EXPECT_EQ(Fraction(c.num, c.den).ToStringFrac(), c.text);
}

}  // namespace
