#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The states of an animator and the ways between them, loaded from a JSON
// asset:
//   { "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "Anim/Star/Idle", "speed": 1,
//                   "behaviours": ["StarAnimationBehaviour"] },
//                 { "name": "Shine", "clip": "Anim/Star/Shine" } ],
//     "transitions": [ { "from": "Idle", "to": "Shine", "trigger": "active" },
//                      { "from": "Shine", "to": "Idle", "exitTime": 1.0 },
//                      { "from": "Any", "to": "Idle", "trigger": "reset" } ] }
// A transition with a trigger is taken when the trigger is set (and used up);
// one with an exit time when the state's normalised time reaches it (1 = one
// pass of its clip); one with both needs both. "Any" stands for every state.
// Transitions are instant and tried in the listed order. A state without a
// clip lasts no time. The first state is the default when none is named.
class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<std::string> behaviours;
  };
  struct Transition {
    std::string from;  // "Any" for every state
    std::string to;
    std::string trigger;
    std::optional<float> exitTime;
  };

  static std::shared_ptr<const AnimatorController> Load(std::string_view path);
  static std::optional<AnimatorController> Parse(const nlohmann::ordered_json& root, std::string* error = nullptr);

  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  const std::string& DefaultState() const { return defaultState_; }
  // Index of a state, or -1.
  int FindState(std::string_view name) const;

 private:
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
