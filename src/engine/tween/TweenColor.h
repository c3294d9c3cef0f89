#pragma once

#include "engine/tween/FromToTween.h"
#include "engine/ui/Color.h"

namespace engine {

// Tints the widget on its object (alpha included) from `from` to `to`.
// Template fields: "from", "to" ("#RRGGBB[AA]" or [r, g, b(, a)]).
class TweenColor final : public FromToTween<Color> {
 public:
  TweenColor() : FromToTween(Color::White(), Color::White()) {}

  // The widget's colour; white without a widget.
  Color Value() const override;
  void SetValue(Color color) override;

  static TweenColor* Begin(GameObject& object, float duration, Color color) {
    return BeginTo<TweenColor>(object, duration, color);
  }
};

}  // namespace engine
