/*
 * Reads and writes the alpha directly on the owning object, keeping no copy.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/tween/WidgetValues.h"

namespace engine {

float TweenAlpha::Value() const { return AlphaOf(gameObject()); }
void TweenAlpha::SetValue(float alpha) { SetAlphaOf(gameObject(), alpha); }

}  // namespace engine
