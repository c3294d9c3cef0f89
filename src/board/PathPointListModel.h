#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/json/Json.h"

// The track path asset ("Config/Track"): the points a flying plane follows,
// local to the track object, in order. Loaded once and shared read-only.
struct PathPointListModel {
  static constexpr const char* TRACK_PATH = "Config/Track";

  std::vector<engine::Vec2> pathPointList;

  // {"pathPointList": [{"x", "y", "z"}, ...]} (z is not used); nothing, with
  // the reason in `error`, for any other shape.
  static std::optional<PathPointListModel> FromJson(const engine::Json& root, std::string* error);
  // The asset at that path; null (logged) when missing or unreadable.
  static std::shared_ptr<const PathPointListModel> Load(const std::string& path = TRACK_PATH);
};
