/*
 * Polls the free-spin count at a fixed interval and switches the dot only when its state has to
 * change.
 */
#include "rewards/SpinContent.h"

#include "engine/time/Time.h"
#include "foundation/scene/InstanceManager.h"
#include "rewards/SpinDataManager.h"

void SpinContent::OnItemStart() {
  if (engine::Transform* dot = transform().FindDeep("_Redot")) _Redot = engine::Ref<engine::GameObject>(&dot->gameObject());
  // Counting starts here, so the first check comes 2 s later and the dot keeps its initial state
  // until then.
  currentTime = engine::Time::ScaledTime();
}

void SpinContent::Update() {
  if (engine::Time::ScaledTime() - currentTime < REFRESH_TIME_INDERVAL) return;
  currentTime = engine::Time::ScaledTime();
  engine::GameObject* dot = _Redot.Get();
  const SpinDataManager* spin = InstanceManager::Instance().SpinDataManager();
  if (dot == nullptr || spin == nullptr) return;
  const bool shown = spin->TodayFreeSpinTimes() > 0;
  if (dot->ActiveSelf() != shown) dot->SetActive(shown);
}
