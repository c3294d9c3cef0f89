/*
 * Turns a template's type text into a UIWindowType by exact, case-sensitive comparison, so "popup"
 * gives nothing.
 */
#include "ui/WindowCoreData.h"

namespace Varkel {

std::optional<UIWindowType> UIWindowTypeFromName(std::string_view name) {
  if (name == "Normal") return UIWindowType::Normal;
  if (name == "Fixed") return UIWindowType::Fixed;
  if (name == "PopUp") return UIWindowType::PopUp;
  return std::nullopt;
}

}  // namespace Varkel
