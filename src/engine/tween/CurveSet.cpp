#include "engine/tween/CurveSet.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<const CurveSet>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const CurveSet>, std::less<>> cache;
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
    set.entries_.emplace_back(name->get<std::string>(), std::make_shared<const AnimationCurve>(std::move(*curve)));
  }
  return set;
}

std::shared_ptr<const CurveSet> CurveSet::Load(std::string_view path) {
  const auto file = Resources::ResolveFile(path, {".json"});
  const std::string key = file ? file->string() : std::string(path);
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::shared_ptr<const CurveSet> result;
  if (auto text = Resources::LoadText(path)) {
    Json root = Json::parse(*text, nullptr, false);
    std::string reason = "not valid JSON";
    std::optional<CurveSet> set;
    if (!root.is_discarded()) set = Parse(root, &reason);
    if (set) {
      result = std::make_shared<const CurveSet>(std::move(*set));
    } else {
      Log::Error("Curves '" + std::string(path) + "': " + reason);
    }
  } else {
    Log::Error("Curves '" + std::string(path) + "' not found");
  }
  Cache()[key] = result;
  return result;
}

std::shared_ptr<const AnimationCurve> CurveSet::Find(std::string_view name) const {
  for (const auto& [n, curve] : entries_) {
    if (n == name) return curve;
  }
  return nullptr;
}

}  // namespace engine
