#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resource/Resources.h"

namespace engine {

// Keeps loaded resources of one kind by asset path, so every user of a path
// shares one instance. Entries belong to the assets root they were loaded
// from: changing the root (tests do) starts the cache afresh. Misses are not
// kept, so an asset added later is found.
template <typename T>
class ResourceCache {
 public:
  using Loader = std::function<std::shared_ptr<T>(std::string_view)>;

  std::shared_ptr<T> Get(std::string_view path, const Loader& load) {
    if (root_ != Resources::Root()) {
      entries_.clear();
      root_ = Resources::Root();
    }
    if (auto it = entries_.find(path); it != entries_.end()) return it->second;
    auto loaded = load(path);
    if (loaded) entries_.emplace(std::string(path), loaded);
    return loaded;
  }

  void Clear() { entries_.clear(); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
};

}  // namespace engine
