/*
 * Ties the upgrade windows' components and two star animation behaviours to string names, so that
 * each can be created from its name. Views and effects go into the component registry, while the
 * behaviours go through the animator's own registration.
 */
#include "progression/UpgradeComponentTypes.h"

#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/resource/ComponentRegistry.h"
#include "progression/BoosterView.h"
#include "progression/StarAnimationBehaviour.h"
#include "progression/StarAnimationEndBehaviour.h"
#include "progression/StarEffect.h"
#include "progression/StarItemAnimation.h"
#include "progression/StarPath.h"
#include "progression/StarView.h"

void RegisterUpgradeComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<BoosterView>("BoosterView");
  ComponentRegistry::Register<StarView>("StarView");
  ComponentRegistry::Register<StarEffect>("StarEffect");
  ComponentRegistry::Register<StarItemAnimation>("StarItemAnimation");
  ComponentRegistry::Register<StarPath>("StarPath");
  // The names are plain strings: renaming a class leaves its registered name as it was.
  engine::AnimatorStateBehaviour::Register<StarAnimationBehaviour>("StarAnimationBehaviour");
  engine::AnimatorStateBehaviour::Register<StarAnimationEndBehaviour>("StarAnimationEndBehaviour");
}
