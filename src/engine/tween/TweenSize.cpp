/*
 * Reads and writes one dimension of the widget on the tween's object, looking the widget up on
 * each call.
 */
#include "engine/tween/TweenSize.h"

#include "engine/ui/Widget.h"

namespace engine {

template <WidgetDimension D>
float TweenSize<D>::Value() const {
  const auto* widget = this->gameObject().template GetComponent<Widget>();
  if (!widget) return 0.0f;
  return D == WidgetDimension::Width ? widget->Width() : widget->Height();
}

template <WidgetDimension D>
void TweenSize<D>::SetValue(float size) {
  auto* widget = this->gameObject().template GetComponent<Widget>();
  if (!widget) return;
  if constexpr (D == WidgetDimension::Width) {
    widget->SetWidth(size);
  } else {
    widget->SetHeight(size);
  }
}

// The member bodies are visible only here, so these instantiations supply the code for the
// header's extern declarations.
template class TweenSize<WidgetDimension::Width>;
template class TweenSize<WidgetDimension::Height>;

}  // namespace engine
