#pragma once

#include "engine/core/Component.h"

namespace platform {

// The crash reporter's first start-up object: starting it starts the
// reporter. The start-up attaches it before every other service, so the
// reporter sees the exceptions of their start-up too.
class CrashReporterInit final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "CrashReporterInit";

 protected:
  void Awake() override;
};

}  // namespace platform
