#pragma once

#include <cstdint>

namespace OrvoNetwork {

// Why a backend request failed.
enum class ErrorState : std::int32_t { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };

// "Unknown", "Error", "Aborted", "ConnectionTimedOut", "TimedOut".
const char* ErrorStateName(ErrorState state);

}  // namespace OrvoNetwork
