/*
 * Swaps the running scene for one whose builder was registered by name, at once or deferred. A
 * deferred request waits in pending_ with the frame it was made in until SwapIfDue finds a later
 * frame. Both ways end in Swap, and a newer request first closes the waiting one.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

SceneManager& SceneManager::Current() { return Runtime::Current().Scenes(); }

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::shared_ptr<SceneLoad> SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  SupersedePending();
  pending_ = std::make_shared<SceneLoad>();
  pending_->sceneName = name;
  pendingSinceFrame_ = runtime_.TimeData().frameCount;
  return pending_;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return false;
  }
  SupersedePending();
  Swap(name);
  return true;
}

void SceneManager::SupersedePending() {
  if (!pending_) return;
  auto replaced = std::move(pending_);
  pending_.reset();
  replaced->superseded = true;
  replaced->isDone = true;
  replaced->completed.Invoke();
}

void SceneManager::SwapIfDue() {
  // A load asked for in frame 10 is skipped at the end of frame 10 and swapped at the end of frame
  // 11.
  if (!pending_ || runtime_.TimeData().frameCount <= pendingSinceFrame_) return;
  // Emptied before Swap, so a LoadScene call from the new scene's builder queues a fresh load.
  auto load = std::move(pending_);
  pending_.reset();
  Swap(load->sceneName);
  load->isDone = true;
  load->completed.Invoke();
}

void SceneManager::Swap(const std::string& name) {
  runtime_.DestroySceneObjects();
  active_ = name;
  try {
    builders_.at(name)();
  } catch (const std::exception& e) {
    Log::Exception("Building scene '" + name + "' failed: " + e.what(), Log::ThrownStackText());
  }
  sceneLoaded_.Invoke(name);
}

}  // namespace engine
