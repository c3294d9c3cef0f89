/*
 * Shows the time left until the next daily draw, refreshing at start and then from Update once
 * TIME_INTERVAL has passed.
 */
#include "quests/MSTaskTimeItem.h"

#include "engine/time/Time.h"
#include "foundation/TimeUtils.h"
#include "quests/MSTaskManager.h"
#include "ui/WidgetParts.h"

void MSTaskTimeItem::OnItemStart() {
  _CountLabel = widgets::Part<engine::Label>(transform(), "_CountLabel");
  Refresh();
}

void MSTaskTimeItem::Update() {
  if (engine::Time::ScaledTime() - curTime > TIME_INTERVAL) Refresh();
}

void MSTaskTimeItem::Refresh() {
  // Set before the countdown call, whose day check can rebuild the page holding this line.
  curTime = engine::Time::ScaledTime();
  countDown = MSTaskManager::Instance().DailyTaskRefreshCountDown();
  if (engine::Label* label = _CountLabel.Get()) label->SetText(Varkel::TimeUtils::GetTimeHour(static_cast<double>(countDown)));
}
