/*
 * Reads and writes the colour directly on the owning object, keeping no copy.
 */
#include "engine/tween/TweenColor.h"

#include "engine/tween/WidgetValues.h"

namespace engine {

Color TweenColor::Value() const { return ColorOf(gameObject()); }
void TweenColor::SetValue(Color color) { SetColorOf(gameObject(), color); }

}  // namespace engine
