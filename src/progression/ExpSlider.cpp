/*
 * Shows the user level as a number and the experience as a bar that moves a little each frame. The
 * notifications only set the target in sliderValue, the label or the marker; Update alone moves
 * the bar after start. Level and experience are read from their managers whenever they are needed,
 * and sliderValue keeps the last announced fraction so that the bar waits for the star to land.
 * Widgets that are not found are skipped.
 */
#include "progression/ExpSlider.h"

#include <string>

#include "board/ExpManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "ui/NotifyConst.h"

namespace {

engine::GameObject* Below(engine::Transform& root, const char* name) {
  engine::Transform* found = root.FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

void ExpSlider::OnItemStart() {
  if (engine::GameObject* label = Below(transform(), "LevelLabel")) _LevelLabel = label->GetComponent<engine::Label>();
  if (engine::GameObject* bar = Below(transform(), "LevelSlider")) _LevelSlider = bar->GetComponent<engine::ProgressBar>();
  _MaxLevelExp = engine::Ref<engine::GameObject>(Below(transform(), "MaxLevelExp"));
  engine::GameObject* fill = Below(transform(), "ForSpr");
  if (engine::ProgressBar* bar = _LevelSlider.Get(); bar != nullptr && fill != nullptr) {
    bar->SetForeground(fill->GetComponent<engine::Widget>());
    // The bar starts empty while UpdateExpValue below sets the target, so it fills up to the
    // current experience when the item appears.
    bar->SetValue(0.0f);
  }
  UpdateLevelLabel();
  UpdateExpValue();
  started = true;
  for (const char* name : {"ForSpr", "BackSpr", "LevelIcon"}) {
    engine::GameObject* object = Below(transform(), name);
    if (auto* sprite = object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr) {
      ResourcePool::Instance().SetAtlas(*sprite);
    }
  }
}

std::vector<std::uint32_t>& ExpSlider::AddNotify() {
  notifyList.insert(notifyList.end(), {NotifyConst::CMD_EXP_CHANGED, NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM,
                                       NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW});
  return notifyList;
}

void ExpSlider::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_EXP_CHANGED:
      UpdateExpValue();
      break;
    case NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM:
      UpdateLevelLabel();
      break;
    case NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW:
      ShowMaxLevel();
      break;
    default:
      break;
  }
}

// With 30 of 120 points the fraction is 0.25. No loaded experience, or a requirement of zero,
// gives 0 and avoids the division.
float ExpSlider::CurrentFraction() const {
  ExpManager* exp = InstanceManager::Instance().ExpManager();
  if (exp == nullptr) return 0.0f;
  const auto need = static_cast<float>(exp->LevelUpUserExp());
  return need > 0.0f ? static_cast<float>(exp->CurrentUserExp()) / need : 0.0f;
}

void ExpSlider::ShowMaxLevel() {
  ExpManager* exp = InstanceManager::Instance().ExpManager();
  if (engine::GameObject* marker = _MaxLevelExp.Get()) marker->SetActive(exp != nullptr && exp->IsUserLevelMax());
}

// Moves only the target; the bar follows in Update. The top-level marker is refreshed along with
// it.
void ExpSlider::UpdateExpValue() {
  sliderValue = CurrentFraction();
  ShowMaxLevel();
}

void ExpSlider::UpdateLevelLabel() {
  if (engine::Label* label = _LevelLabel.Get()) label->SetText(std::to_string(NativeDataManager::Instance().UserLevel()));
}

float ExpSlider::BarValue() const {
  const engine::ProgressBar* bar = _LevelSlider.Get();
  return bar != nullptr ? bar->Value() : 0.0f;
}

// Frames before OnItemStart has finished are ignored.
void ExpSlider::Update() {
  engine::ProgressBar* bar = _LevelSlider.Get();
  if (bar == nullptr || !started) return;
  const float value = bar->Value();
  const float next = value + SLIDER_ADD_VALUE;
  if (value <= sliderValue) {
    // A step that would reach or pass the target is not taken, so the bar rests up to one step
    // below it: for a target of 0.25, rising from 0 by 0.02, it stops at about 0.24.
    if (next < sliderValue) bar->SetValue(next);
  } else if (next < 1.0f) {
    // The bar stands above the target, as after a level-up: from 0.9 with a target of 0.1 it
    // climbs on towards 1 instead of sliding back.
    bar->SetValue(next);
  } else {
    // The next step would fill the bar, so it jumps to the fraction read afresh from the
    // experience manager.
    bar->SetValue(CurrentFraction());
  }
}
