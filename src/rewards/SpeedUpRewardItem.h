#pragma once

#include <cstdint>
#include <vector>

#include "board/SpeedUpRewardLevel.h"
#include "engine/core/Object.h"
#include "ui/ItemViewBase.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// One milestone chest of the speed-up window: claimable (glowing, its
// collider on) once the milestone of its level is reached today, hidden once
// claimed. A tap claims it through the board's speed-up timer, which opens
// the reward window with the milestone's coins.
class SpeedUpRewardItem : public ItemViewBase {
 public:
  SpeedUpRewardLevel _RewardLevel = SpeedUpRewardLevel::RewardLevel_1;

  void GetReward();
  // "_RewardLevel" (1 to 3)
  void ReadProperties(const engine::Json& props) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateRewardItemState();
  void UpdateMoneyLabel();
  engine::GameObject* Part(const char* name) const;

  engine::Ref<engine::Collider> _RewardBtnCollider;
};
