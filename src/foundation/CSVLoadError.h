#pragma once

#include <stdexcept>

// A configuration table that could not be loaded: missing, too short, or with
// a line of fewer cells than headers. No part of the table is kept.
class CSVLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
