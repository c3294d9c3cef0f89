#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

// A text that is not a number in the game's decimal grammar.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A number too large for the type it is converted to.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

}  // namespace foundation
