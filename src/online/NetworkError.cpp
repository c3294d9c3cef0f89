/*
 * Turns a failed request's state, code and message into one line of text for logs or display.
 */
#include "online/NetworkError.h"

namespace OrvoNetwork {

const char* ErrorStateName(ErrorState state) {
  switch (state) {
    case ErrorState::Unknown: return "Unknown";
    case ErrorState::Error: return "Error";
    case ErrorState::Aborted: return "Aborted";
    case ErrorState::ConnectionTimedOut: return "ConnectionTimedOut";
    case ErrorState::TimedOut: return "TimedOut";
  }
  // A value with no case above, such as a cast integer, reads as "Unknown".
  return "Unknown";
}

std::string NetworkError::ToString() const {
  return std::string("Req State:") + ErrorStateName(state) + ", Code:" + std::to_string(code) + ", msg:" + message;
}

}  // namespace OrvoNetwork
