#pragma once


#include "engine/core/Object.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Widget.h"

// Lets an effect renderer (particles) on the same object draw among the UI:
// the widget hands the renderer its own slot, its panel and its depth, so the
// effect draws where the widget would, and keeps it there as the panel or the
// depth changes (the window manager renumbers depths when it shows a window).
// The widget itself draws nothing.
class UIEffectWidget : public engine::Widget {
 public:
  engine::SortedRenderer* Renderer() const { return mRender.Get(); }

 protected:
  void Awake() override;
  void LateUpdate() override { TakeSlot(); }

 private:
  void TakeSlot();

  engine::Ref<engine::SortedRenderer> mRender;
};
