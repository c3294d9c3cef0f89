#pragma once

#include <string>
#include <vector>

namespace platform {

// One call that reached the app's native side: the native method's name and
// its arguments in order, as text. Tests read the journal of these.
struct NativeCall {
  std::string method;
  std::vector<std::string> args;

  friend bool operator==(const NativeCall&, const NativeCall&) = default;
};

}  // namespace platform
