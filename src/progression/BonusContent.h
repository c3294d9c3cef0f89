#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Table.h"
#include "ui/ItemViewBase.h"

// The multiplier badges beside the board: the planes' speed and profit
// multipliers ("F2") while above 1, and the membership icon.
class BonusContent : public ItemViewBase {
 public:
  static constexpr const char* SPEED_LABEL_KEY = "PlaneMainView/BonusContent/SpeedLabel";
  static constexpr const char* PROFIT_LABEL_KEY = "PlaneMainView/BonusContent/ProfitLabel";

  void UpdateBadges();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& /*notification*/) override { UpdateBadges(); }

 private:
  engine::Ref<engine::GameObject> _ProfitBg;
  engine::Ref<engine::GameObject> _SpeedBg;
  engine::Ref<engine::GameObject> _VipIcon;
  engine::Ref<engine::Label> _SpeedLabel;
  engine::Ref<engine::Label> _ProfitLabel;
  engine::Ref<engine::Table> _UiTable;
};
