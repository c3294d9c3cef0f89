#include "foundation/BigNumber.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "engine/text/NumberFormat.h"

namespace {

constexpr double kBalanceLimit = 1000000.0;
constexpr double kUnitFactor = 1000.0;
// The largest gap in units over which a subtraction is still carried out.
constexpr std::int64_t Max_UNITS_D_VALUE = 5;

double PowerOfThousandth(std::int64_t k) { return std::pow(0.001, static_cast<double>(k)); }
double PowerOfThousand(std::int64_t k) { return std::pow(1000.0, static_cast<double>(k)); }

// The 32-bit integer part of a mantissa; values outside the range (and NaN,
// as 0) are clamped instead of left undefined.
std::int32_t IntegerPart(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Unit counts wrap like the 32-bit arithmetic they were written for.
std::int32_t WrapUnits(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// The largest mantissa whose saved text (15 significant digits) still reads
// back as a finite number: the largest double itself would be written rounded
// up, beyond the range of doubles.
constexpr double kLargestSavedMantissa = 1.79769313486231e308;

// A mantissa fit for the save: an infinity becomes the largest finite
// mantissa of its sign and NaN becomes 0, so every saved amount reads back.
double SavedMantissa(double number) {
  if (std::isfinite(number)) return number;
  const double saved = std::isnan(number) ? 0.0 : std::copysign(kLargestSavedMantissa, number);
  engine::Log::Error(std::string("An amount whose mantissa is ") + (std::isnan(number) ? "not a number" : "infinite") +
                     " is saved with the mantissa " + engine::NumberFormat::JsonNumber(saved));
  return saved;
}

BigNumber::UnitSuffixSource& SuffixSource() {
  static BigNumber::UnitSuffixSource source;
  return source;
}

}  // namespace

BigNumber& BigNumber::SetNumber(double num) { return SetNumber(num, 0); }

BigNumber& BigNumber::SetNumber(double num, std::int32_t unit) {
  number = num;
  units = unit;
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::SetNumber(const BigNumber& num) {
  number = num.number;
  units = num.units;
  return *this;
}

BigNumber& BigNumber::SetIntegerNumber(const BigNumber& num) {
  number = IntegerPart(num.number);
  units = num.units;
  return *this;
}

bool BigNumber::Equals(const BigNumber& value) const {
  return units == value.units && IntegerPart(number) == IntegerPart(value.number);
}

bool BigNumber::IsBiggerThan(BigNumber& currentBigNumber) {
  FixNumber();
  currentBigNumber.FixNumber();
  if (units != currentBigNumber.units) return units > currentBigNumber.units;
  return number >= currentBigNumber.number;
}

bool BigNumber::IsBiggerAndNotEquals(BigNumber& currentBigNumber) {
  FixNumber();
  currentBigNumber.FixNumber();
  if (units != currentBigNumber.units) return units > currentBigNumber.units;
  return number > currentBigNumber.number;
}

BigNumber& BigNumber::Add(const BigNumber& addNumber) {
  const std::int64_t gap = std::llabs(std::int64_t{units} - addNumber.units);
  if (units > addNumber.units) {
    number = number + addNumber.number * PowerOfThousandth(gap);
  } else {
    number = addNumber.number + number * PowerOfThousandth(gap);
    units = addNumber.units;
  }
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::Add(double num) {
  if (units != 0) num *= PowerOfThousandth(units);
  number += num;
  BalanceUnits();
  return *this;
}

BigNumber& BigNumber::Minus(const BigNumber& minusNumber) {
  const std::int64_t gap = std::int64_t{units} - minusNumber.units;
  if (gap >= 0 && gap <= Max_UNITS_D_VALUE) number -= minusNumber.number * PowerOfThousandth(gap);
  if (number < 0.0) {
    number = 0.0;
    units = 0;
  }
  if (number < kUnitFactor) FixNumber();
  return *this;
}

BigNumber& BigNumber::Times(double timesNum) {
  number *= timesNum;
  if (timesNum >= 1.0) {
    BalanceUnits();
  } else {
    FixNumber();
  }
  return *this;
}

BigNumber& BigNumber::Times(const BigNumber& timesNum) {
  number *= timesNum.number;
  units = WrapUnits(std::int64_t{units} + timesNum.units);
  BalanceUnits();
  return *this;
}

double BigNumber::Divide(BigNumber& divideNum) {
  if (!IsBiggerThan(divideNum)) return 0.0;
  number /= divideNum.number;
  units = WrapUnits(std::int64_t{units} - divideNum.units);
  FixNumber();
  return number * PowerOfThousand(units);
}

double BigNumber::FixNumber() {
  while (number < kUnitFactor && units >= 1) {
    // A mantissa of 0 or an infinite one stays as it is under the factor, so
    // the loop would only count the units down one by one (billions of turns
    // for a corrupt saved amount): they go at once.
    if (number == 0.0 || std::isinf(number)) {
      units = 0;
      break;
    }
    number *= kUnitFactor;
    --units;
  }
  return number;
}

double BigNumber::FixNumberLowerThan1000() {
  // An infinite mantissa would never come down; it is left as it is.
  while (number > kUnitFactor && std::isfinite(number)) {
    number /= kUnitFactor;
    units = WrapUnits(std::int64_t{units} + 1);
  }
  return number;
}

void BigNumber::BalanceUnits() {
  while (number > kBalanceLimit && std::isfinite(number)) {
    number /= kUnitFactor;
    units = WrapUnits(std::int64_t{units} + 1);
  }
}

std::string BigNumber::GetDanWei() const {
  if (units < 1) return "";
  const UnitSuffixSource& source = SuffixSource();
  return source ? source(units) : BuiltInUnitSuffix(units);
}

std::string BigNumber::ToString() {
  if (units == 0) return engine::NumberFormat::Grouped(number);
  FixNumber();
  return engine::NumberFormat::Grouped(number) + GetDanWei();
}

engine::Json BigNumber::ToJson() const {
  engine::Json json = engine::Json::object();
  json["number"] = SavedMantissa(number);
  json["units"] = units;
  return json;
}

BigNumber BigNumber::FromJson(const engine::Json& json) {
  return BigNumber(engine::JsonRead::Field<double>(json, "number"), engine::JsonRead::Field<int>(json, "units"));
}

BigNumber BigNumber::FromSavedAmount(const engine::Json& json) {
  const BigNumber amount = FromJson(json);
  if (!std::isfinite(amount.number) || amount.number < 0.0 || amount.units < 0 || amount.units > kMaxSavedUnits) {
    throw engine::JsonError("not an amount the game can hold (" + std::to_string(amount.number) + " at unit " +
                            std::to_string(amount.units) + ")");
  }
  return amount;
}

void BigNumber::SetUnitSuffixSource(UnitSuffixSource source) { SuffixSource() = std::move(source); }

std::string BigNumber::BuiltInUnitSuffix(int unitCount) {
  static const char* const kNamed[] = {"K", "M", "B", "T"};
  if (unitCount >= 1 && unitCount <= 4) return kNamed[unitCount - 1];
  const int index = unitCount - 5;
  if (index < 0 || index >= 26 * 26) return "";
  return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}
