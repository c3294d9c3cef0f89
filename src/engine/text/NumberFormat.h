#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Number texts as the game's tables, saves and labels expect them, the same
// on every machine whatever its locale: '.' as the decimal point, ',' between
// groups of three digits.
//
// A double is first taken to 15 significant digits (a float to 7), the
// precision the game's numbers were written with, and the format's own
// rounding then works on those digits, half away from zero: 2.5 gives "3",
// 0.125 with two decimals gives "0.13", 2.675 gives "2.68". A result that
// rounds to zero has no minus sign.
class NumberFormat {
 public:
  // "#,0": whole number with comma groups ("1,234,568").
  static std::string Grouped(double value);
  // "F1", "F2", ...: exactly `decimals` decimals ("3.10").
  static std::string Fixed(double value, int decimals);
  // "{0:0}": whole number, no groups.
  static std::string Whole(double value);
  // "D2", ...: an integer with at least `width` digits ("07", "-07", "123").
  static std::string Padded(std::int64_t value, int width);
  // The general form with at most `significant` digits: the shorter of fixed
  // and scientific ("15", "0.05", "1.5E+20", "1E-05"); no trailing zeros.
  static std::string General(double value, int significant);
  // The general form of a single-precision value (7 digits): 0.15f * 100 -> "15".
  static std::string General7(float value);
  // The general form with 15 significant digits: 0.15 * 100 -> "15".
  static std::string General15(double value);
  // A double as the game's JSON writes it: 15 significant digits, and ".0"
  // after a whole number ("20000.0", "0.5", "1E+20").
  static std::string JsonNumber(double value);

  // The format strings the game's code uses, by name: "#,0", "0", "F<n>",
  // "D<n>", "G", "G<n>" ("G" means G15). An unknown format is logged and
  // gives the general form.
  static std::string Format(double value, std::string_view format);
};

}  // namespace engine
