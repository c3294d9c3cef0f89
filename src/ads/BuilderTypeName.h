#pragma once

#include <optional>
#include <string>

// The registered name of a mediation builder, looked up as a placement
// manager does: within the game's own module first (the name followed by
// ", game"), then the plain name. None when neither is registered.
std::optional<std::string> RegisteredBuilderTypeName(const std::string& plainName);
