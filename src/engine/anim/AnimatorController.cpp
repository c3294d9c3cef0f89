/*
 * Reads animator controllers from JSON and checks their state names at load, so that Animator can
 * look them up without handling failures. Parse reads the states first, because the default state
 * and the transitions are checked against them. One bad state or transition rejects the whole
 * controller. Load shares results through a cache.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/tween/JsonAsset.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

ResourceCache<const AnimatorController>& Cache() {
  static ResourceCache<const AnimatorController> cache;
  return cache;
}

std::optional<AnimatorController::State> ReadState(const Json& node, std::string& error) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
    error = "a state needs a \"name\"";
    return std::nullopt;
  }
  AnimatorController::State state;
  state.name = node["name"].get<std::string>();
  // The clip is optional, but one that is named and cannot be loaded fails the state. A value that
  // is not a string counts as no clip.
  if (auto clip = node.find("clip"); clip != node.end() && clip->is_string()) {
    state.clip = AnimationClip::Load(clip->get<std::string>());
    if (!state.clip) {
      error = "state '" + state.name + "': clip '" + clip->get<std::string>() + "' is not available";
      return std::nullopt;
    }
  }
  state.speed = node.value("speed", 1.0f);
  if (auto list = node.find("behaviours"); list != node.end() && list->is_array()) {
    for (const Json& b : *list) {
      // Just the type names are kept, since the controller is shared; each Animator creates its
      // own behaviour objects from them.
      if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
    }
  }
  return state;
}
}  // namespace

// The position found is the index Animator uses for its current state. If two states share a name,
// the first one is found.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::optional<AnimatorController> AnimatorController::Parse(const Json& root, std::string* error) {
  auto fail = [&](std::string reason) -> std::optional<AnimatorController> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // A root that is not an object gives end() here, and the check below tests for that before it
  // touches states.
  auto states = root.is_object() ? root.find("states") : root.end();
  if (!root.is_object() || states == root.end() || !states->is_array() || states->empty()) {
    return fail("an animator controller needs a list of \"states\"");
  }
  AnimatorController controller;
  std::string reason;
  for (const Json& s : *states) {
    auto state = ReadState(s, reason);
    if (!state) return fail(reason);
    controller.states_.push_back(std::move(*state));
  }
  // The first state is the default when none is named; front() is valid because an empty list was
  // refused above.
  controller.defaultState_ = root.value("defaultState", controller.states_.front().name);
  if (controller.FindState(controller.defaultState_) < 0) {
    return fail("default state '" + controller.defaultState_ + "' does not exist");
  }
  // Transitions are optional: without them a state runs until Play or Stop is called.
  if (auto transitions = root.find("transitions"); transitions != root.end() && transitions->is_array()) {
    for (const Json& t : *transitions) {
      Transition transition;
      transition.from = t.value("from", std::string());
      transition.to = t.value("to", std::string());
      transition.trigger = t.value("trigger", std::string());
      // Left unset when absent, which differs from 0: an exit time of 0 is a condition that holds
      // at once.
      if (auto exit = t.find("exitTime"); exit != t.end() && exit->is_number()) transition.exitTime = exit->get<float>();
      // "Any" is a wildcard for the source only; the target must be a real state. Animator passes
      // the target's index straight to Enter, where -1 would index outside the state list.
      if ((transition.from != "Any" && controller.FindState(transition.from) < 0) ||
          controller.FindState(transition.to) < 0) {
        return fail("transition from '" + transition.from + "' to '" + transition.to + "' names an unknown state");
      }
      // With neither trigger nor exit time the transition would be taken at the first check,
      // cutting its source state short.
      if (transition.trigger.empty() && !transition.exitTime) {
        return fail("transition from '" + transition.from + "' to '" + transition.to + "' has no condition");
      }
      // File order is kept, and it decides which transition wins when several could be taken.
      controller.transitions_.push_back(std::move(transition));
    }
  }
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  return LoadJsonAsset(Cache(), path, "Animator controller",
                       [](const Json& root, std::string_view, std::string* error) { return Parse(root, error); });
}

}  // namespace engine
