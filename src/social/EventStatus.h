#pragma once

#include <cstdint>

// Where an event stands.
enum class EventStatus : std::int32_t { OnGoing = 1, Finished = 3, Waiting = 4 };
