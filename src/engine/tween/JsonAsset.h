#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {

// Loads a JSON asset of one kind (curves, clips, animator controllers) once
// per path through `cache`. `parse(root, path, &error)` gives the value or
// nothing with a reason; a missing, unreadable or rejected asset is logged
// as "<kind> '<path>': <reason>" and gives null.
template <typename T, typename Parse>
std::shared_ptr<const T> LoadJsonAsset(ResourceCache<const T>& cache, std::string_view path, std::string_view kind,
                                       Parse parse) {
  return cache.Get(path, [&](std::string_view p) -> std::shared_ptr<const T> {
    std::string reason = "not found";
    std::optional<T> value;
    if (auto text = Resources::LoadText(p)) {
      const auto root = nlohmann::ordered_json::parse(*text, nullptr, false);
      reason = "not valid JSON";
      if (!root.is_discarded()) value = parse(root, p, &reason);
    }
    if (!value) {
      Log::Error(std::string(kind) + " '" + std::string(p) + "': " + reason);
      return nullptr;
    }
    return std::make_shared<const T>(std::move(*value));
  });
}

}  // namespace engine
