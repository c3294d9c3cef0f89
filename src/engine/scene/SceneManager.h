#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"

namespace engine {

class Runtime;

// Progress of an asynchronous scene load. A load that a later one replaced
// before it swapped ends as superseded: done, its scene never built.
struct SceneLoad {
  std::string sceneName;
  bool isDone = false;
  bool superseded = false;
  Delegate<void()> completed;
};

// Scenes are builders registered by name. LoadScene swaps at the end of a
// later frame (after that frame's end-of-frame routines): the old scene's
// non-persistent objects are destroyed while the old scene is still active,
// then the active name changes, then the new scene is built.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}

  static SceneManager& Current();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

  // Asynchronous load; an unknown name is logged and gives null. It
  // supersedes a load still pending.
  std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
  // Synchronous build of the start scene (hosts, before the first frame).
  bool LoadSceneNow(const std::string& name);

  const std::string& ActiveSceneName() const { return active_; }
  // Raised after a new scene was built, with its name.
  Delegate<void(const std::string&)>& SceneLoaded() { return sceneLoaded_; }

  // Called by the Runtime at the end of each frame.
  void SwapIfDue();

 private:
  void Swap(const std::string& name);
  void SupersedePending();

  Runtime& runtime_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::shared_ptr<SceneLoad> pending_;
  std::uint64_t pendingSinceFrame_ = 0;
  Delegate<void(const std::string&)> sceneLoaded_;
};

}  // namespace engine
