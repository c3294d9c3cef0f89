#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
using Json = nlohmann::ordered_json;

// Base of every behaviour attached to a GameObject. The Runtime calls the
// lifecycle hooks below; a subclass overrides the ones it needs and never
// calls the base versions. Order: Awake (at attach or first activation),
// OnEnable, Start (start of the next frame, before the first FixedUpdate or
// Update), then FixedUpdate / Update / LateUpdate each frame while active and
// enabled; OnDisable and OnDestroy at the end.
class Component : public Object {
 public:
  Component() = default;
  // Copies (Instantiate) carry the subclass's fields and the enabled flag;
  // the copy starts its own lifecycle.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  // Start has run (it runs once, before the first Update, fixed step or
  // trigger contact).
  bool HasStarted() const { return started_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Starts a routine owned by this component; its body runs synchronously up
  // to its first wait. Refused (logged, invalid handle) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Fills the component from the "props" of an object template.
  virtual void ReadProperties(const Json& props);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Runtime;
  friend class GameObject;

  friend class CallbackScope;

  GameObject* owner_ = nullptr;
  // How many of this component's callbacks are on the stack right now.
  int runningCallbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  // Set by OnEnable, cleared by OnDisable, so the two strictly alternate.
  bool enableSent_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

// Marks a component as running one of its callbacks for the scope's life.
// Whoever calls into a component (the frame loop, the UI events, triggers,
// routines) holds one, so that DestroyImmediate of the component, or of an
// object above it, waits for the end of the frame instead of freeing code
// that is still running.
class CallbackScope {
 public:
  explicit CallbackScope(Component* component);
  ~CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

  static bool IsRunning(const Component& component) { return component.runningCallbacks_ > 0; }

 private:
  Ref<Component> component_;
};

}  // namespace engine
