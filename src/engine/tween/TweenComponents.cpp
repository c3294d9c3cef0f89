/*
 * Binds the tween component types to the strings that templates name them by. Each string is
 * written out separately from its class, so a class can be renamed without touching templates as
 * long as its string stays the same.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/resource/ComponentRegistry.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenSize.h"

namespace engine {

void RegisterTweenComponents() {
  ComponentRegistry::Register<TweenPosition>("TweenPosition");
  ComponentRegistry::Register<TweenScale>("TweenScale");
  ComponentRegistry::Register<TweenRotation>("TweenRotation");
  ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
  ComponentRegistry::Register<TweenColor>("TweenColor");
  ComponentRegistry::Register<TweenWidth>("TweenWidth");
  ComponentRegistry::Register<TweenHeight>("TweenHeight");
}

}  // namespace engine
