#include "engine/tween/TweenComponents.h"

#include "engine/resource/ComponentRegistry.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"

namespace engine {

void RegisterTweenComponents() {
  ComponentRegistry::Register<TweenPosition>("TweenPosition");
  ComponentRegistry::Register<TweenScale>("TweenScale");
  ComponentRegistry::Register<TweenRotation>("TweenRotation");
}

}  // namespace engine
