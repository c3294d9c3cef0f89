#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// One apron cell (the cell object itself carries it): shows its shade while
// a plane is dragged over the cell or its plane, and on the membership-offer
// cell opens the membership window from its plus button. The board styles
// and tags the cell; the cell's plane item is its descendant "PlaneItem".
class AirportItem : public ItemViewBase {
 public:
  // The cell's plane item object, looked up among all descendants (it may
  // have been swapped with another cell's).
  engine::GameObject* _PlaneItem() const;
  engine::GameObject* _AirItemShade() const;
  engine::GameObject* _AirItemPlus() const;
  // Click handler of the plus button.
  void ShowVipView();

 protected:
  void Awake() override { Bind(); }
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();

  bool bound = false;
  engine::Ref<engine::GameObject> shade;
  engine::Ref<engine::GameObject> plus;
  // The object the cell's drops and drags land on (the cell itself).
  engine::Ref<engine::GameObject> colliderObj;
  engine::Ref<engine::Sprite> background;
};
