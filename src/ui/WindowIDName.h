#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/WindowID.h"

namespace Varkel {

// The enumeration name of a window id ("WindowID_ToastView"), for logs and
// for templates that name their id; the number as text for a value that is
// not an id.
std::string WindowIDName(WindowID id);
// The id of an enumeration name; nothing for any other text.
std::optional<WindowID> WindowIDFromName(std::string_view name);

}  // namespace Varkel
