#pragma once

#include <string>

#include "engine/core/Runtime.h"

namespace testing_support {

// When the environment variable `folderVariable` names a folder (e.g.
// SKYPORT_RANK_SHOTS=/tmp/shots), keeps a picture of the runtime's frame there
// as <name>.png, so a test's screens can be looked at; otherwise does nothing.
void KeepShot(const engine::Runtime& runtime, const char* folderVariable, const std::string& name);

}  // namespace testing_support
