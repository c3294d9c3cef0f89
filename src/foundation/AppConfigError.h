#pragma once

#include <stdexcept>

// A key the app configuration must hold is missing from both of its sections.
class AppConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
