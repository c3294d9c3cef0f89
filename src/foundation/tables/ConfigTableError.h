#pragma once

#include <stdexcept>

// A configuration table that could not be built: its asset is missing or
// broken, a cell is not a number, a map key repeats, a tutorial chain loops.
// The message names the asset path and, where there is one, the line.
class ConfigTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
