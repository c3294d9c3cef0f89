#pragma once

#include <cstdint>
#include <string>

#include "online/ErrorState.h"

namespace OrvoNetwork {

// A failed backend request: why, the HTTP status (0 without an answer) and a
// message.
struct NetworkError {
  ErrorState state = ErrorState::Unknown;
  std::int32_t code = 0;
  std::string message;

  // "Req State:<state name>, Code:<code>, msg:<message>".
  std::string ToString() const;
};

}  // namespace OrvoNetwork
