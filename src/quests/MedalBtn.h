#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The medal counter of the main screen: the medals of the board on screen;
// a tap opens the supplies window on its airdrop page. It shows in the
// medal-system generation only, once the board has a plane of level 8, on
// an event board, or once the tutorial is over.
//
// Parts by name below it: "_MedalBG" (the button, shown or hidden as a
// whole), "_MedalNum" (the count), "_Medal" (the medal picture).
class MedalBtn : public ItemViewBase {
 public:
  static constexpr float REVOLUTION_MEDAL_SIZE = 80.0f;
  static constexpr int SHOW_PLANE_LEVEL = 8;

  void UpdateMedalNum();
  void UpdateMedalContent();
  void OnClickMedal();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::Ref<engine::GameObject> _MedalBG;
  engine::Ref<engine::Label> _MedalNum;
  engine::Ref<engine::Sprite> _Medal;
};
