#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "stub-backend/StubBackend.h"
#include "support/StartupFixture.h"

namespace social_testing {

// The real game, headless, against the stub backend running in this process
// on a free loopback port (the shipped fixtures and settings), with the
// real sign-in and HTTP over curl.
class StubGameFixture : public testing_support::StartupFixture {
 protected:
  StubGameFixture();
  ~StubGameFixture() override;

  // Steps frames, a little wall time between, until `done` (false after a
  // minute of wall time: only a hang should fail it, not a loaded machine).
  bool StepUntil(const std::function<bool()>& done);
  // A control route of the stub (GET without a body, else POST); its JSON
  // answer, or nothing when it failed.
  std::optional<engine::Json> Control(const std::string& path, const engine::Json& body = nullptr);

  std::unique_ptr<stub_backend::StubBackend> stub;
};

}  // namespace social_testing
