#pragma once

#include <string>

namespace OrvoNetwork {

// The answer of a backend request: its raw JSON text, read by the
// operation's own accessors.
class APIOutput {
 public:
  virtual ~APIOutput() = default;
  std::string output;
};

}  // namespace OrvoNetwork
