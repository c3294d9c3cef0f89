/*
 * Turns the track's JSON into an ordered list of points and keeps loaded paths in one cache shared
 * by every Load call. FromJson catches the JsonError of a bad shape itself and hands its text to
 * the caller.
 */
#include "board/PathPointListModel.h"

#include "engine/json/JsonRead.h"
#include "engine/resource/ResourceCache.h"
#include "engine/tween/JsonAsset.h"

std::optional<PathPointListModel> PathPointListModel::FromJson(const engine::Json& root, std::string* error) {
  using engine::JsonRead;
  try {
    PathPointListModel model;
    const engine::Json points = JsonRead::Field<engine::Json>(root, "pathPointList");
    if (!points.is_array()) throw engine::JsonError("\"pathPointList\": not an array");
    for (const engine::Json& point : points) {
      model.pathPointList.push_back({JsonRead::Field<float>(point, "x"), JsonRead::Field<float>(point, "y")});
    }
    // One point makes no path: PlaneFlyItem::StartMove throws on fewer than two, so such a list is
    // refused here.
    if (model.pathPointList.size() < 2) throw engine::JsonError("\"pathPointList\": fewer than two points");
    return model;
  } catch (const engine::JsonError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::shared_ptr<const PathPointListModel> PathPointListModel::Load(const std::string& path) {
  static engine::ResourceCache<const PathPointListModel> cache;
  return engine::LoadJsonAsset(cache, path, "Track path", [](const engine::Json& root, std::string_view, std::string* error) {
    return FromJson(root, error);
  });
}
