#pragma once

#include <string>

namespace stub_backend {

// What the stub's user service refuses of a new player name, like a real
// name service: too long (an error status), or holding a word of its own
// blocklist (answered with an empty body, as the real service does).
class StubNameRules {
 public:
  static constexpr std::size_t MAX_BYTES = 18;

  static bool IsTooLong(const std::string& name) { return name.size() > MAX_BYTES; }
  // Any blocklisted word inside the name, ASCII letters in any case.
  static bool IsBlocked(const std::string& name);
};

}  // namespace stub_backend
