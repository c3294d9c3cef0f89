/*
 * Keeps a progress bar in step with the planes on the board and plays the reveal after an unlock.
 * Notifications change sliderValue, either by one plane's share or by a full recount, and
 * UpdateSlider draws it. Closing the unlock window sets isInPlayUnlockAnim and starts
 * PlayAnimation, whose clips call back through OnAnimationEvent to swap pictures and start the
 * count-up. Until SliderAnim clears the flag, other changes still reach sliderValue but don't
 * redraw the bar directly.
 */
#include "progression/PlaneSliderItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "board/UserOwnedPlane.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/NotifyConst.h"

namespace {

engine::GameObject* Below(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

template <typename T>
T* Of(engine::Transform& root, const char* name) {
  engine::GameObject* object = Below(root, name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

std::string PlaneSliderItem::ValueToString(float value) {
  char text[16];
  // Capping first turns 1.5 into "100.0%". Rounding can show the same text just below full: 0.9996
  // is 99.96 percent and prints as "100.0%".
  std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(std::min(value, 1.0f)) * 100.0);
  return text;
}

float PlaneSliderItem::Measure(int maxPlaneLevel, const std::vector<int>& ownedLevels) {
  float measure = 0.0f;
  // With a highest level of 5, a level 5 plane adds 1/2 and a level 4 plane 1/4. Two level 4
  // planes thus equal one level 5, and two level 5 planes give 1. An empty list gives 0.
  for (int level : ownedLevels) measure += 1.0f / std::pow(2.0f, static_cast<float>(maxPlaneLevel - level + 1));
  return measure;
}

bool PlaneSliderItem::TopLevelReached() const {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  return planes != nullptr && planes->MaxsisPlaneEverShow();
}

void PlaneSliderItem::RemoveSelf() {
  if (removed) return;
  // Set before Destroy, so a repeated call does nothing and HandleNoti ignores notifications that
  // still arrive.
  removed = true;
  engine::Destroy(gameObject());
}

void PlaneSliderItem::OnItemStart() {
  if (!LevelManager::Instance().IsMainScene() || TopLevelReached()) {
    RemoveSelf();
    return;
  }
  for (const char* name : {"CurMaxPlane", "NextPlane", "SliderArrow", "SliderForeground"}) {
    if (auto* sprite = Of<engine::Sprite>(transform(), name)) ResourcePool::Instance().SetAtlas(*sprite);
  }
  engine::GameObject* fill = Below(transform(), "SliderForeground");
  if (auto* bar = Of<engine::ProgressBar>(transform(), "Slider"); bar != nullptr && fill != nullptr) {
    bar->SetForeground(fill->GetComponent<engine::Widget>());
  }
  // The data comes first, since the bar reads sliderValue and the pictures read maxPlaneLevel.
  UpdateData();
  UpdateSlider();
  UpdatePlaneSpr();
}

std::vector<std::uint32_t>& PlaneSliderItem::AddNotify() {
  notifyList.insert(notifyList.end(), {NotifyConst::CMD_ADD_PLANE, NotifyConst::CMD_UNLOCK_NEW_PLANE,
                                       NotifyConst::CMD_REMOVE_PLANE, NotifyConst::CMD_CLOSE_UNLOCK_VIEW});
  return notifyList;
}

void PlaneSliderItem::HandleNoti(const Varkel::Notification& notification) {
  if (removed) return;
  switch (notification.name) {
    case NotifyConst::CMD_ADD_PLANE: {
      const auto& plane = notification.Param<std::shared_ptr<UserOwnedPlane>>(0);
      // One plane is added to the running sum without a recount, weighed against the highest level
      // as last read by UpdateData.
      if (plane) AddPlaneSlider(plane->OwnedPlaneLevel);
      if (!isInPlayUnlockAnim) UpdateSlider();
      break;
    }
    case NotifyConst::CMD_UNLOCK_NEW_PLANE:
      if (TopLevelReached()) RemoveSelf();
      break;
    case NotifyConst::CMD_REMOVE_PLANE:
      // A removal recounts all owned planes instead of subtracting one share, which also picks up
      // a changed highest level.
      UpdateData();
      if (!isInPlayUnlockAnim) UpdateSlider();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
      isInPlayUnlockAnim = true;
      // The count-up needs the new highest level. Two level 5 planes fill the bar at highest level
      // 5; merged into one level 6 plane, with the highest level now 6, they count as 1/2.
      UpdateData();
      if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Stop();
      // Routines from an earlier reveal are stopped so that two count-ups can't write the bar in
      // turns.
      StopAllRoutines();
      StartRoutine(PlayAnimation());
      break;
    default:
      break;
  }
}

void PlaneSliderItem::UpdateData() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return;
  maxPlaneLevel = planes->MaxPlaneLevel();
  // The sum is reset, and maxPlaneLevel refreshed, before the loop because AddPlaneSlider
  // accumulates and weighs each plane against that level.
  sliderValue = 0.0f;
  for (const auto& [position, plane] : planes->UserOwnedPlaneDic()) {
    if (plane) AddPlaneSlider(plane->OwnedPlaneLevel);
  }
}

void PlaneSliderItem::AddPlaneSlider(int level) { sliderValue += Measure(maxPlaneLevel, {level}); }

void PlaneSliderItem::ShowBar(float value) {
  if (auto* bar = Of<engine::ProgressBar>(transform(), "Slider")) bar->SetValue(std::min(value, 1.0f));
  if (auto* label = Of<engine::Label>(transform(), "SliderLabel")) label->SetText(ValueToString(value));
}

void PlaneSliderItem::UpdateSlider() {
  ShowBar(sliderValue);
  // The tip follows the uncapped, unrounded value, so it needs a real 1.0 and not just a label
  // reading "100.0%".
  if (engine::GameObject* tip = Below(transform(), "TipParticle")) tip->SetActive(sliderValue >= 1.0f);
}

void PlaneSliderItem::UpdatePlaneSpr() {
  if (auto* current = Of<engine::Sprite>(transform(), "CurMaxPlane")) {
    current->SetSpriteName(PLANE_STR + std::to_string(maxPlaneLevel));
  }
  const int top = GameStateManager::Instance().MaxPlaneLevel();
  auto* next = Of<engine::Sprite>(transform(), "NextPlane");
  engine::GameObject* levelLabel = Below(transform(), "NextPlaneLevelLabel");
  if (maxPlaneLevel >= top) {
    // At the top there is no next plane, so both pictures show the highest one and the level label
    // is hidden.
    if (next != nullptr) next->SetSpriteName(PLANE_STR + std::to_string(maxPlaneLevel));
    if (levelLabel != nullptr) levelLabel->SetActive(false);
    return;
  }
  if (next != nullptr) next->SetSpriteName(SHADE_PLANE_SPR + std::to_string(maxPlaneLevel + 1));
  if (levelLabel != nullptr) {
    levelLabel->SetActive(true);
    if (auto* label = levelLabel->GetComponent<engine::Label>()) label->SetText("Lv." + std::to_string(maxPlaneLevel + 1));
  }
}

engine::Routine PlaneSliderItem::PlayAnimation() {
  auto* animation = gameObject().GetComponent<engine::Animation>();
  if (animation != nullptr) animation->Play(RIGHT_CLIP);
  co_await engine::WaitForSeconds{RIGHT_CLIP_SECONDS};
  for (const char* name : {"TipParticle", "UnlockParticle"}) {
    if (engine::GameObject* particle = Below(transform(), name)) particle->SetActive(false);
  }
  // Without the clips the count-up and the pictures still come.
  if (animation == nullptr || !animation->Play(SLIDER_CLIP)) {
    // These calls stand in for the clip's events. Starting the count-up matters beyond its looks:
    // SliderAnim is what clears isInPlayUnlockAnim, and without it the bar would stop following
    // the board.
    SetPlaneSprTrigger();
    DoSliderAnimTrigger();
  }
}

void PlaneSliderItem::SetRightPlaneSprTrigger() {
  if (auto* next = Of<engine::Sprite>(transform(), "NextPlane")) {
    // UpdateData has already raised maxPlaneLevel, so the plane just unlocked appears here in
    // full, in the place that held its silhouette. UpdatePlaneSpr later moves it to the current
    // side.
    next->SetSpriteName(PLANE_STR + std::to_string(maxPlaneLevel));
  }
  if (engine::GameObject* particle = Below(transform(), "UnlockParticle")) {
    particle->SetActive(true);
    if (auto* burst = particle->GetComponent<engine::ParticleSystem>()) burst->Play();
  }
}

void PlaneSliderItem::DoSliderAnimTrigger() { StartRoutine(SliderAnim()); }

void PlaneSliderItem::SetPlaneSprTrigger() { UpdatePlaneSpr(); }

// The count-up ends at once when there is nothing to count (its step would
// be 0).
engine::Routine PlaneSliderItem::SliderAnim() {
  // A value of 0.5 gives steps of 0.025, one per frame. The step stays fixed, but the loop rereads
  // sliderValue, so planes added or removed meanwhile move its end.
  const float step = sliderValue / static_cast<float>(COUNT_UP_STEPS);
  if (step > 0.0f) {
    for (float c = 0.0f; c <= sliderValue; c += step) {
      ShowBar(c);
      co_await engine::NextFrame{};
    }
  }
  // Rounding in the repeated additions can miss the end value, so the exact one is drawn last,
  // together with the tip particle.
  UpdateSlider();
  isInPlayUnlockAnim = false;
}

bool PlaneSliderItem::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.function == "SetRightPlaneSprTrigger") {
    SetRightPlaneSprTrigger();
  } else if (event.function == "DoSliderAnimTrigger") {
    DoSliderAnimTrigger();
  } else if (event.function == "SetPlaneSprTrigger") {
    SetPlaneSprTrigger();
  } else {
    // An unknown event name is reported as not handled.
    return false;
  }
  return true;
}
