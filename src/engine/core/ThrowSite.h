#pragma once

#include <vector>

namespace engine {

// Every exception thrown on a thread records the call stack of its throw
// (a handful of the latest are kept per thread), so that the handler that
// finally logs it can show where it came from rather than where it was
// caught.
class ThrowSite {
 public:
  // Inside a catch block: the return addresses recorded when the exception
  // being handled was thrown, innermost first; empty when it is not known.
  static std::vector<void*> FramesOfCurrentException();
};

}  // namespace engine
