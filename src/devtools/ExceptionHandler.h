#pragma once

#include "engine/core/Component.h"

// Attached under the service root at start-up. It uploads error and
// exception logs once the diagnostics upload is built; until then it only
// holds its place.
class ExceptionHandler : public engine::Component {};
