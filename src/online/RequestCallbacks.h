#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "online/ErrorState.h"

namespace OrvoNetwork {

// The callbacks of every backend operation: success with the typed answer,
// failure with why, the HTTP status (0 without an answer) and a message.
template <typename TOutput>
using RequestSuccess = std::function<void(const TOutput& output)>;
using RequestFail = std::function<void(ErrorState error_state, std::int32_t error_code,
                                       const std::string& error_message)>;

}  // namespace OrvoNetwork
