/*
 * Enlarges a background widget in one direction so that it matches the screen's aspect. It runs
 * once in Awake, after the reference size has been read, and does not follow later changes of the
 * screen.
 */
#include "ui/FullScreenTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Props.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"

void FullScreenTransform::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "originWidth", originWidth);
  engine::props::Read(props, "originHeight", originHeight);
}

void FullScreenTransform::Awake() {
  originRatio = originHeight / originWidth;
  // In double, so that exact ratios (1536 x 2048 against 1080 x 1920) give
  // exact sizes before the cut.
  const double origin = static_cast<double>(originHeight) / originWidth;
  const double screenRatio = static_cast<double>(engine::Screen::Height()) / engine::Screen::Width();
  engine::Widget* widget = gameObject().GetComponent<engine::Sprite>();
  if (widget == nullptr) widget = gameObject().GetComponent<engine::TextureWidget>();
  if (widget == nullptr) widget = gameObject().GetComponent<engine::Widget>();
  if (widget == nullptr) return;
  // Only one side grows, so the background never shrinks. On 1536 x 2048 the ratio is 4:3 against
  // 16:9, and a width of 1080 becomes 1440. Equal ratios take the else branch with a factor of 1.
  if (screenRatio > origin) {
    widget->SetHeight(static_cast<float>(std::trunc(widget->Height() * (screenRatio / origin))));
  } else {
    widget->SetWidth(static_cast<float>(std::trunc(widget->Width() * (origin / screenRatio))));
  }
}
