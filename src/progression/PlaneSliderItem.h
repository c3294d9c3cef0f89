#pragma once

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

// The next-plane progress of the main board's HUD: the highest plane
// reached, the next one's silhouette and level, and a bar of how close the
// owned planes are to making it. Each owned plane adds 1 / 2^(M - level + 1)
// (M the highest level reached), so the bar is full once the planes can be
// merged up to M + 1; merging leaves it unchanged. When the unlock window
// closes the item reveals the new plane ("PlaneRightAnimation") and counts
// the bar up ("PlaneSliderAnimation"), through the clip events
// SetRightPlaneSprTrigger, DoSliderAnimTrigger and SetPlaneSprTrigger.
// Only in the main scene, and only until the top plane level is reached.
class PlaneSliderItem : public ItemViewBase, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* PLANE_STR = "plane/plane";
  static constexpr const char* SHADE_PLANE_SPR = "ShadePlane/";
  static constexpr const char* RIGHT_CLIP = "PlaneRightAnimation";
  static constexpr const char* SLIDER_CLIP = "PlaneSliderAnimation";
  static constexpr float RIGHT_CLIP_SECONDS = 0.7f;
  static constexpr int COUNT_UP_STEPS = 20;

  // min(v, 1) as a percentage with one decimal: 0.75 -> "75.0%".
  static std::string ValueToString(float value);
  // The measure of the owned planes against the highest level reached.
  static float Measure(int maxPlaneLevel, const std::vector<int>& ownedLevels);

  float SliderValue() const { return sliderValue; }
  bool IsInPlayUnlockAnim() const { return isInPlayUnlockAnim; }

  void SetRightPlaneSprTrigger();
  void DoSliderAnimTrigger();
  void SetPlaneSprTrigger();
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateData();
  void AddPlaneSlider(int level);
  void UpdateSlider();
  void ShowBar(float value);
  void UpdatePlaneSpr();
  bool TopLevelReached() const;
  void RemoveSelf();
  engine::Routine PlayAnimation();
  engine::Routine SliderAnim();

  int maxPlaneLevel = 1;
  float sliderValue = 0.0f;
  bool isInPlayUnlockAnim = false;
  bool removed = false;
};
