#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/ItemViewBase.h"

// The countdown line of the quest window, shown while no daily task is left
// to show: the time to the next daily draw, refreshed once a second. Each
// refresh runs the daily tasks' day check, so the draw at midnight rebuilds
// the open window's daily page (from inside this line's refresh).
//
// Part by name below it: "_CountLabel".
class MSTaskTimeItem : public ItemViewBase {
 public:
  static constexpr float TIME_INTERVAL = 1.0f;

  std::int64_t CountDown() const { return countDown; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  void Update() override;

 private:
  void Refresh();

  engine::Ref<engine::Label> _CountLabel;
  std::int64_t countDown = 0;
  double curTime = 0.0;
};
