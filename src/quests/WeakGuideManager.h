#pragma once

#include "engine/core/Component.h"

// The idle hint that points at a possible merge after a while without input.
// Attached under the service root at start-up; it shows nothing until the
// hint itself is built.
class WeakGuideManager : public engine::Component {};
