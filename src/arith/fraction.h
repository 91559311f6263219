// An exact fraction of two 64-bit integers: the number type of the arithmetic-means game, with
// equality by value and the French decimal text that marks a repeating digit with "_".
//
// Den = 0 marks an empty or invalid value: a rejected answer, a text that is not a number or
// does not fit, or a result whose reduced form does not fit in 64 bits. An invalid fraction is
// equal to no fraction at all. A fraction is reduced only by Simplifier and by the operators,
// and signs stay where they were written: 1/-2 stays 1/-2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Arith {

class Fraction {
 public:
  /// The invalid fraction 0/0.
  Fraction() = default;
  /// n/d as given, not reduced; value = n / d when d != 0.
  Fraction(std::int64_t n, std::int64_t d);
  /// The decimal shown by the shortest text that reads back as x: 0.29 gives 29/100. Invalid for
  /// a number that is not finite or whose text does not fit. value stays 0.0.
  explicit Fraction(double x);
  /// A decimal text, blanks around it aside: an optional sign, digits with at most one ".", and
  /// an optional exponent ("e-3"). "2.50" gives 250/100, "5." gives 5/1. Invalid when the text is
  /// not such a number or when its numerator or denominator would not fit in 64 bits, which
  /// allows at most 18 digits after the point. value stays 0.0.
  explicit Fraction(std::string_view s);

  /// Equality by value, exact whatever the form: 1/2, 2/4 and -1/-2 are equal. False whenever
  /// either fraction is invalid, even for two invalid ones.
  [[nodiscard]] bool Equal(const Fraction& o) const;

  /// The number of decimals before the repeating part: the larger of the exponents of 2 and 5 in
  /// Den as it stands; 0 for a Den below 2.
  [[nodiscard]] std::int64_t Preperiode() const;

  /// The reduced fraction, signs in place (2/-4 gives 1/-2; n/0 gives 1/0, -1/0 or 0/0). Also
  /// stores Num / Den in this fraction's value.
  Fraction Simplifier();

  /// value, or 0.0 when Den is 0.
  [[nodiscard]] double ToDouble() const;

  /// The French decimal text, cut and never rounded: 5/4 gives 1,25; a denominator divisible by
  /// 3 keeps one digit more and the mark, 7/12 gives 0,583_. Empty for an invalid fraction.
  [[nodiscard]] std::string ToStringDeci() const;

  /// "Num/Den", or the text of Num alone when Den is 1.
  [[nodiscard]] std::string ToStringFrac() const;

  // Reduced results; invalid when an operand is or when the result does not fit.
  [[nodiscard]] Fraction operator+(const Fraction& o) const;
  [[nodiscard]] Fraction operator*(const Fraction& o) const;
  [[nodiscard]] Fraction operator*(std::int64_t k) const;

  std::int64_t Den = 0;
  std::int64_t Num = 0;
  double value = 0.0;  ///< Num / Den as last computed by a constructor or Simplifier
};

/// The exact value of a typed number, blanks (spaces and tabs) at both ends aside, reduced and
/// with its sign on the numerator. The text is one of
/// - a whole number, as platform::ReadWholeNumber reads it: "07", "-3";
/// - a decimal: an optional sign, digits, one decimal comma "," or point ".", digits, with at
///   least one digit in all ("3,5", "3.5", ",25", "5,"); a "_" at its end marks that its last
///   decimal repeats forever: "0,583_" is 7/12;
/// - a quotient: two whole numbers around a "/", blanks allowed around it, the second other than
///   0: "7/12", "7 / 12", "-7/12", "14/24" (which is 7/12).
/// Any other text gives the invalid fraction, and so does a value whose reduced form would not
/// fit in 64 bits: nothing is ever rounded.
Fraction ReadExactNumber(std::string_view text);

}  // namespace Arith
