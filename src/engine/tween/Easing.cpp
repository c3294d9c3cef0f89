/*
 * Reads an easing from JSON by trying three forms in order: a string is an ease name, an object
 * with "asset" points to a named curve in a curves asset, and anything else is read as an inline
 * curve.
 */
#include "engine/tween/Easing.h"

#include <nlohmann/json.hpp>

#include "engine/tween/CurveSet.h"

namespace engine {

std::optional<Easing> Easing::FromJson(const nlohmann::ordered_json& node, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<Easing> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  if (node.is_string()) {
    if (auto ease = EaseFromName(node.get<std::string>())) return Easing(*ease);
    return fail("unknown ease '" + node.get<std::string>() + "'");
  }
  // Must come before the inline form, which also accepts objects.
  if (node.is_object() && node.contains("asset")) {
    const auto asset = node.value("asset", std::string());
    const auto name = node.value("name", std::string());
    auto set = CurveSet::Load(asset);
    if (!set) return fail("curves asset '" + asset + "' is not available");
    auto curve = set->Find(name);
    if (!curve) return fail("no curve '" + name + "' in '" + asset + "'");
    // Shares the cached set's curve instead of copying it.
    return Easing(curve);
  }
  std::string reason;
  auto curve = AnimationCurve::FromJson(node, &reason);
  if (!curve) return fail(reason);
  return Easing(std::move(*curve));
}

}  // namespace engine
