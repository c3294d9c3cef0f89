#pragma once

#include <cstdint>

#include "online/APIOutput.h"

namespace OrvoNetwork {

// The answer of the time sync.
class SyncTimeOutput : public APIOutput {
 public:
  // The server's UTC seconds: the answer's "utc_time" (milliseconds) / 1000,
  // truncated; 0 when the text is empty, not JSON or lacks a whole number there.
  std::int64_t CurrentUtcTime() const;
};

}  // namespace OrvoNetwork
