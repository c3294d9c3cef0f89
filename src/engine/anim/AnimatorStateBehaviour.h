#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;

// What a state behaviour learns about its state.
struct AnimatorStateInfo {
  std::string name;
  // Seconds one pass of the state takes at its own speed (its clip's length
  // over the state's speed; 0 without a clip).
  float length = 0.0f;
  // Passes made so far (1 = one whole pass of the clip).
  float normalizedTime = 0.0f;
  bool loops = false;
};

// Code attached to a state of an animator controller (listed by type name
// under the state's "behaviours"). Each animator makes its own instances when
// it gets its controller. Calls arrive in the animation phase: enter when the
// state begins, update every frame while it runs (after its clip is shown),
// exit when another state takes over or the animator stops.
class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

  using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;
  // Registers a behaviour type under the name controllers use for it.
  template <typename T>
  static void Register(const std::string& typeName) {
    RegisterFactory(typeName, [] { return std::make_unique<T>(); });
  }
  static void RegisterFactory(const std::string& typeName, Factory factory);
  // Null (logged) for an unregistered name.
  static std::unique_ptr<AnimatorStateBehaviour> Create(const std::string& typeName);
};

}  // namespace engine
