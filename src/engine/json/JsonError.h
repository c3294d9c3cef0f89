#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A JSON text that does not parse, or a value of the wrong JSON type where a
// typed read expected another. The message says what was expected and where.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
