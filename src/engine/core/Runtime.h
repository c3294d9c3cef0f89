#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;

// The scene and its frame loop. Owns every root object, the clocks, the
// routine scheduler, the deferred-destroy queue and the engine systems. One
// Runtime is current at a time (hosts and tests create it); the static APIs
// (GameObject::Find, Time, Destroy) go to it.
//
// One frame: pending Starts -> input -> fixed steps (FixedUpdate, triggers,
// fixed-step routines) -> MainThread drain -> Update -> routines -> tweens and
// animations -> LateUpdate -> render -> end-of-frame routines -> deferred
// destroys -> a pending scene swap.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame that took `unscaledDelta` seconds. Does nothing while paused
  // or after quit.
  void Frame(float unscaledDelta);

  // Pause sends OnApplicationPause(true) and stops frames; no scaled or
  // unscaled time passes until Resume, which sends OnApplicationPause(false).
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  // Realtime that passed outside of frames (a pause).
  void AdvanceRealtime(double seconds) { time_.realtime += seconds; }

  // The orderly stop: OnApplicationPause(true), OnApplicationQuit, tear-down of
  // every object, then OnShutdown (the preference store flushes there).
  void Quit();
  bool HasQuit() const { return quit_; }
  Delegate<void()>& OnShutdown() { return onShutdown_; }
  // Set when something asked the app to quit (Application::Quit); the host
  // runs Quit() at the end of the frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  TimeState& TimeData() { return time_; }
  RoutineScheduler& Routines() { return *routines_; }
  SceneManager& Scenes() { return *scenes_; }

  void AddSystem(std::unique_ptr<EngineSystem> system);
  // The runtime's system of that type, added (default-constructed) when it
  // has none yet.
  template <typename T>
  T& EnsureSystem() {
    if (T* existing = GetSystem<T>()) return *existing;
    auto system = std::make_unique<T>();
    T& added = *system;
    AddSystem(std::move(system));
    return added;
  }
  template <typename T>
  T* GetSystem() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Deferred to the end of the frame; the object stays usable until then.
  void Destroy(GameObject& object, float delaySeconds = 0.0f);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  void DontDestroyOnLoad(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  void ForEachComponent(const std::function<void(Component&)>& visit) const;
  // Destroys every root that is not persistent (a scene swap).
  void DestroySceneObjects();

  // While a build is open, attached components wait for EndBuild to Awake, so
  // a template's whole tree exists before its first Awake runs.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild(GameObject& root);
  void CancelBuild() { --buildDepth_; }

  std::thread::id MainThreadId() const { return mainThread_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  // Called by GameObject and Component.
  GameObject* CreateObject(std::string name, GameObject* parent);
  void Register(Component& component);
  void Unregister(Component& component);
  void OnActivationChanged(GameObject& object, bool active);
  void OnComponentEnabledChanged(Component& component);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  void AttachTo(std::unique_ptr<GameObject> object, GameObject* parent, std::size_t index);

  void RunPendingStarts();
  void RunFixedSteps();
  void RunDeferredDestroys();
  void SendPause(bool paused);
  void ForEachSystem(const char* phase, const std::function<void(EngineSystem&)>& visit);
  // OnDisable (if it had OnEnable) and OnDestroy of one component, its
  // routines stopped; it stays attached.
  void TearDown(Component& component);
  // Whether a callback of a component in the object's subtree is running.
  static bool RunsACallback(GameObject& object);
  void DestroyAllRoots();
  // OnEnable / OnDisable, each only when the other came last (or, for
  // OnEnable, nothing came yet).
  void SendEnable(Component& component);
  void SendDisable(Component& component);
  void AwakeTree(GameObject& root);

  static std::vector<GameObject*> Subtree(GameObject& root);

  TimeState time_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order; null where removed
  std::vector<Ref<Component>> pendingStarts_;
  // Waiting components are looked at again only once something could have
  // woken one: a new component, a switch of activity or of being enabled.
  // Hidden windows keep hundreds of them waiting.
  bool startsMayRun_ = true;
  std::uint64_t startsCheckedAt_ = 0;  // the hierarchy's version then
  struct PendingDestroy {
    Ref<Object> target;
    bool isObject;
    double atScaledTime;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  Delegate<void()> onShutdown_;
  double fixedAccumulator_ = 0.0;
  int buildDepth_ = 0;
  bool launched_ = false;
  bool paused_ = false;
  bool quit_ = false;
  bool quitRequested_ = false;
  std::size_t removedComponents_ = 0;
  std::thread::id mainThread_;
  Runtime* previous_ = nullptr;
};

// Shorthands for the current Runtime.
void Destroy(GameObject& object, float delaySeconds = 0.0f);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
