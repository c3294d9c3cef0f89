#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/WindowBase.h"

// The congratulation for a plane won with a free-plane video
// (WindowID_CongratulationView, template "CongratulationsView"). It is
// opened without data and shows only what CMD_CONGRA_PLANE_LEVEL tells it
// (posted by the opener right after the open): the plane's picture and name
// from the PlaneInfo table, and its speed and earnings as bars that grow to
// the table's values in 0.25 s. Its flash plays 0.5 s after the open; its
// glow appears when the second step of the opening animation ends. The
// "Cool" button closes it.
//
// Objects by name: "CoolButton", "FlashParti", "PlaneSprite",
// "PlaneNameLabel", "PlaneSpeedSprite", "PlaneEarningsSprite" (bars scaled
// along x), "Effect", "Mask", and the sprites below "LevelSprites".
class ContragulationView : public WindowBase {
 public:
  static constexpr float FLASH_DELAY = 0.5f;
  static constexpr float BAR_SECONDS = 0.25f;
  static constexpr int EFFECT_TWEEN_INDEX = 1;

  std::int32_t CurrentPlaneLevel() const { return currentPlaneLevel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void ShowOpenWindowAnima() override;

 private:
  void ShowPlane(std::int32_t level);
  engine::Routine FlashLater();

  std::int32_t currentPlaneLevel = 0;
  engine::Ref<engine::GameObject> _CoolButton;
  engine::Ref<engine::ParticleSystem> _FlashParti;
  engine::Ref<engine::Sprite> _PlaneSprite;
  engine::Ref<engine::Label> _PlaneNameLabel;
  engine::Ref<engine::GameObject> _PlaneSpeedSprite;
  engine::Ref<engine::GameObject> _PlaneEarningsSprite;
  engine::Ref<engine::GameObject> _Effect;
  engine::Ref<engine::GameObject> _Mask;
  std::vector<engine::Ref<engine::Sprite>> _LevelSpriteList;
};
