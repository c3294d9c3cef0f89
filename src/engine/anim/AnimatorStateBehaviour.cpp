/*
 * Keeps one process-wide table from type name to factory: registration fills it, and Create looks
 * a name up to make a new behaviour.
 */
#include "engine/anim/AnimatorStateBehaviour.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>>& Factories() {
  // Built on the first call, so registering from another file's static initialiser works in any
  // initialisation order.
  static std::map<std::string, AnimatorStateBehaviour::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void AnimatorStateBehaviour::RegisterFactory(const std::string& typeName, Factory factory) {
  Factories().insert_or_assign(typeName, std::move(factory));
}

std::unique_ptr<AnimatorStateBehaviour> AnimatorStateBehaviour::Create(const std::string& typeName) {
  auto it = Factories().find(typeName);
  if (it == Factories().end()) {
    Log::Error("Unknown animator state behaviour '" + typeName + "'");
    return nullptr;
  }
  return it->second();
}

}  // namespace engine
