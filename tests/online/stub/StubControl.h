#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/host/HeadlessHost.h"
#include "engine/json/Json.h"

namespace testing_support {

// A control route of the stub at `address`, sent through the engine's HTTP
// client (GET without a body, else POST), stepping the host's frames until
// the answer has come (at most half a minute): its JSON, or none when it
// failed.
std::optional<engine::Json> StubControl(engine::HeadlessHost& host, const std::string& address,
                                        const std::string& path, const std::string& body = "");

// Steps the host's frames, with a little wall time for the transport's
// thread, until `done` holds, for at most a minute of wall time (only a hang
// should fail it, not a loaded machine); whether it came to hold.
bool StepUntil(engine::HeadlessHost& host, const std::function<bool()>& done);

}  // namespace testing_support
