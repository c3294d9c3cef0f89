#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/tween/AnimationCurve.h"

namespace engine {

// A curves asset: named keyframed curves, e.g.
//   { "anims": [ { "animCurveName": "Bomb", "curve": [[0, 0], [0.7, 1.2], [1, 1]] } ] }
// where each "curve" takes any form AnimationCurve::FromJson reads. Loaded
// assets are cached and shared read-only.
class CurveSet {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<const AnimationCurve>>;

  // The set at an asset path; null (logged) when missing or malformed.
  static std::shared_ptr<const CurveSet> Load(std::string_view path);
  static std::optional<CurveSet> Parse(const nlohmann::ordered_json& root, std::string* error = nullptr);

  // The first curve of that exact name; null when there is none.
  std::shared_ptr<const AnimationCurve> Find(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
