#pragma once

#include "engine/core/Component.h"

namespace platform {

// The crash reporter's second start-up object: it opens the session when it
// starts and closes it on an orderly quit, so a session left open was a
// crash.
class CrashReporterSession final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "CrashReporterSession";

 protected:
  void Awake() override;
  void OnApplicationQuit() override;
};

}  // namespace platform
