#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rewards/FreePlaneController.h"
#include "ui/ItemViewBase.h"

// The plane-shop button of the bottom bar (shown once the bottom bar is
// open). It checks for a free-plane offer at start and then at most every
// 20 s of game time, marks an offer with its free-plane logo, and in the
// main board, before the tutorial is over, marks the shop's new plane once
// the eighth plane level is unlocked. A tap opens the shop on its planes.
class ShopBtn : public ItemViewBase {
 public:
  static constexpr double UPDATE_FREE_PLANE_INTERVAL = 20.0;
  static constexpr int NEW_PLANE_TIP_LEVEL = 8;

  void OnClickShop();
  const FreePlaneController* FreePlanes() const { return freePlaneController ? &*freePlaneController : nullptr; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void UpdateVisibility();

  engine::Ref<engine::GameObject> _ShopButton;
  engine::Ref<engine::GameObject> _FreePlaneLogo;
  engine::Ref<engine::GameObject> _NewPlaneLogo;
  double lastUpdateTime = 0.0;
  bool started = false;
  std::optional<FreePlaneController> freePlaneController;
};
