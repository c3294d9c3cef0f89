/*
 * Turns a JSON list of named curves into a CurveSet and finds curves in it by name. Load passes
 * Parse to LoadJsonAsset, which keeps the result in the shared cache and logs the reason when
 * Parse refuses. One malformed entry rejects the whole set.
 */
#include "engine/tween/CurveSet.h"

#include <nlohmann/json.hpp>

#include "engine/tween/JsonAsset.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

ResourceCache<const CurveSet>& Cache() {
  // Built on the first call, so it is ready whenever Load first runs, even during static
  // initialisation.
  static ResourceCache<const CurveSet> cache;
  return cache;
}
}  // namespace

std::optional<CurveSet> CurveSet::Parse(const Json& root, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<CurveSet> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  auto anims = root.is_object() ? root.find("anims") : root.end();
  if (!root.is_object() || anims == root.end() || !anims->is_array()) return fail("no 'anims' list");
  CurveSet set;
  for (const Json& item : *anims) {
    auto name = item.is_object() ? item.find("animCurveName") : item.end();
    if (!item.is_object() || name == item.end() || !name->is_string()) return fail("an entry has no 'animCurveName'");
    auto curveNode = item.find("curve");
    if (curveNode == item.end()) return fail("curve '" + name->get<std::string>() + "' has no 'curve'");
    std::string reason;
    auto curve = AnimationCurve::FromJson(*curveNode, &reason);
    if (!curve) return fail("curve '" + name->get<std::string>() + "': " + reason);
    // Duplicate names are all kept, and Find returns the earliest. Shared ownership lets a found
    // curve outlive its set.
    set.entries_.emplace_back(name->get<std::string>(), std::make_shared<const AnimationCurve>(std::move(*curve)));
  }
  return set;
}

std::shared_ptr<const CurveSet> CurveSet::Load(std::string_view path) {
  return LoadJsonAsset(Cache(), path, "Curves",
                       [](const Json& root, std::string_view, std::string* error) { return Parse(root, error); });
}

std::shared_ptr<const AnimationCurve> CurveSet::Find(std::string_view name) const {
  for (const auto& [n, curve] : entries_) {
    if (n == name) return curve;
  }
  return nullptr;
}

}  // namespace engine
