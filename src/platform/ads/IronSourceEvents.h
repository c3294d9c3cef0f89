#pragma once

#include "engine/core/Component.h"

namespace platform {

// The event receiver the IronSource SDK needs on a scene object of this
// name. The desktop SDK stand-in has no events to deliver yet, so it only
// holds its place.
class IronSourceEvents final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "IronSourceEvents";
};

}  // namespace platform
