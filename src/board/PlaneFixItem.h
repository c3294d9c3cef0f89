#pragma once

#include "engine/ui/PointerHandler.h"
#include "ui/ItemViewBase.h"

// The parked part of a plane item: the picture that stays in the cell (and
// takes the recall tap while the plane flies). When a plane is dragged over
// it, it tells the cell (its great-grandparent) to show its shade.
class PlaneFixItem : public ItemViewBase, public engine::PointerHandler {
 public:
  void OnDragOver(engine::GameObject& dragged) override;
  void OnDragOut(engine::GameObject& dragged) override;

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  void Announce(std::uint32_t id, const engine::GameObject& dragged) const;
};
