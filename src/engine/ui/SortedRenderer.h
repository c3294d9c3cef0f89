#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Panel.h"

namespace engine {

// What kind of renderer a SortedRenderer is; windows shift the sorting order
// of particle renderers with their panels, not that of trails.
enum class RendererKind { Particles, Trail, Other };

// Base of renderers that draw outside widgets (particles, trails) but take
// part in the same drawing order. By default a renderer sorts by its own
// sorting order, after the panels of that order. A renderer may instead take
// a widget's slot: a panel and a depth inside it, so it draws among that
// panel's widgets (after widgets of the same depth created before it).
class SortedRenderer : public Component {
 public:
  explicit SortedRenderer(RendererKind kind) : kind_(kind) {}

  RendererKind Kind() const { return kind_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void SetWidgetSlot(Panel& panel, int depth);
  void ClearWidgetSlot() { slotPanel_ = nullptr; }
  // Null when it has no slot (or the slot's panel is gone).
  Panel* SlotPanel() const { return slotPanel_.Get(); }
  int SlotDepth() const { return slotDepth_; }

  DrawOrderKey DrawOrder() const;

  // sortingOrder
  void ReadProperties(const Json& props) override;

 private:
  RendererKind kind_;
  int sortingOrder_ = 0;
  Ref<Panel> slotPanel_;
  int slotDepth_ = 0;
};

}  // namespace engine
