#pragma once

#include "engine/tween/FromToTween.h"

namespace engine {

enum class WidgetDimension { Width, Height };

// Resizes the widget on its object along one dimension; TweenWidth and
// TweenHeight name the two. Template fields: "from", "to".
template <WidgetDimension D>
class TweenSize final : public FromToTween<float> {
 public:
  TweenSize() : FromToTween(100.0f, 100.0f) {}

  // The widget's width or height; 0 without a widget.
  float Value() const override;
  void SetValue(float size) override;

  static TweenSize* Begin(GameObject& object, float duration, float size) {
    return FromToTween::BeginTo<TweenSize>(object, duration, size);
  }
};

using TweenWidth = TweenSize<WidgetDimension::Width>;
using TweenHeight = TweenSize<WidgetDimension::Height>;

extern template class TweenSize<WidgetDimension::Width>;
extern template class TweenSize<WidgetDimension::Height>;

}  // namespace engine
