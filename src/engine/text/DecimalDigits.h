#pragma once

#include <string>

namespace engine {

// A number as decimal digits: value = 0.d1d2d3... x 10^pointPosition, with
// the sign kept apart. Built from the exact value of a double (every double
// has a finite decimal expansion), so the roundings below never suffer from
// binary noise. Rounding is always half away from zero.
class DecimalDigits {
 public:
  static DecimalDigits Exact(double value);

  // Keeps at most `count` significant digits.
  void RoundToSignificant(int count);
  // Keeps `decimals` digits after the decimal point (0 rounds to a whole number).
  void RoundToDecimals(int decimals);

  bool IsZero() const { return digits_.empty(); }
  bool Negative() const { return negative_ && !IsZero(); }
  // Significant digits without leading or trailing zeros; empty for zero.
  const std::string& Digits() const { return digits_; }
  int PointPosition() const { return pointPosition_; }

  // The whole-number part ("0" when the value is below one).
  std::string IntegerPart() const;
  // Exactly `count` digits after the point, padded with zeros.
  std::string FractionPart(int count) const;

 private:
  void RoundKeeping(int keep);
  void StripZeros();

  bool negative_ = false;
  std::string digits_;
  int pointPosition_ = 0;
};

}  // namespace engine
