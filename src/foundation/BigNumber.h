#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/Json.h"

// A coin amount, price, income, reward or star count: a double mantissa
// `number` times 1000 to the power `units`, so that amounts far beyond the
// machine's integers stay representable. A new number is 0.
//
// Operations change the receiver in place and return it, so calls chain; a
// caller that must not change a number it was handed (a stored price, the
// live balance, a table row) copies it first with SetNumber(BigNumber).
// Two normal forms are used, and no operation keeps both:
//  - balanced up: the mantissa is at most 1,000,000 (setting, adding and
//    multiplying by the other number or by a factor of at least 1);
//  - scaled down: units is 0 or the mantissa is at least 1000 (comparisons,
//    subtraction, dividing, multiplying by a factor below 1 and formatting).
// Comparisons and formatting therefore rewrite the representation of the
// numbers they touch, never their value. Main thread only.
class BigNumber {
 public:
  // Where unit suffixes come from: the text for a units count of 1 or more,
  // or "" when the unit table has no row for it.
  using UnitSuffixSource = std::function<std::string(int units)>;

  double number = 0.0;
  std::int32_t units = 0;

  BigNumber() = default;
  BigNumber(double mantissa, std::int32_t unitCount) : number(mantissa), units(unitCount) {}

  // Mantissa = num, units = 0 (or `unit`), then balanced up.
  BigNumber& SetNumber(double num);
  BigNumber& SetNumber(double num, std::int32_t unit);
  // Copies both fields as they are.
  BigNumber& SetNumber(const BigNumber& num);
  // Copies num with its mantissa cut toward zero to a 32-bit integer.
  BigNumber& SetIntegerNumber(const BigNumber& num);

  // Same units and the same 32-bit integer part of the mantissa; neither side
  // is normalised first.
  bool Equals(const BigNumber& value) const;
  // This >= other (true on equality); both are scaled down in place first.
  bool IsBiggerThan(BigNumber& currentBigNumber);
  // This > other; both are scaled down in place first.
  bool IsBiggerAndNotEquals(BigNumber& currentBigNumber);

  BigNumber& Add(const BigNumber& addNumber);
  BigNumber& Add(double num);
  // Subtracts unless the other has more units, or fewer by more than five;
  // a negative result becomes 0. Then scales down.
  BigNumber& Minus(const BigNumber& minusNumber);
  // Balances up for factors of at least 1, else scales down.
  BigNumber& Times(double timesNum);
  BigNumber& Times(const BigNumber& timesNum);
  // The quotient as a plain double, or 0 when this is smaller than the
  // divisor. Both are scaled down; this number then holds the quotient (divide
  // a copy when the dividend is needed afterwards).
  double Divide(BigNumber& divideNum);

  // Scales down; returns the mantissa.
  double FixNumber();
  // Brings the mantissa to at most 1000 (for uploads that send mantissa and
  // units apart); returns it.
  double FixNumberLowerThan1000();

  // The suffix of the current units ("" for 0 units or beyond the table).
  std::string GetDanWei() const;
  // The display text: the mantissa rounded to a whole number with ',' groups
  // ("#,0"), after scaling down when there are units, then the suffix.
  std::string ToString();

  // The saved form: {"number": <real>, "units": <integer>}; JSON text writes
  // the mantissa with 15 significant digits ("20000.0"). A mantissa that is
  // not finite is never saved as such (logged): an infinity is written as the
  // largest finite mantissa of its sign, NaN as 0.
  engine::Json ToJson() const;
  // Both fields exactly as stored, without normalising. Throws
  // engine::JsonError when a field is missing or of another type.
  static BigNumber FromJson(const engine::Json& json);
  // A saved amount (coins, stars, a price): FromJson, and a JsonError as
  // well for one the game never holds: not finite, below zero, or of a unit
  // past the last one with a name.
  static BigNumber FromSavedAmount(const engine::Json& json);
  static constexpr int kMaxSavedUnits = 4 + 26 * 26;

  // The unit table in use; until a source is set, a built-in one (K, M, B, T,
  // then aa, ab, ... zz).
  static void SetUnitSuffixSource(UnitSuffixSource source);
  static std::string BuiltInUnitSuffix(int units);

 private:
  // Balancing up: while the mantissa exceeds 1,000,000, divide by 1000 and add
  // a unit.
  void BalanceUnits();
};
