/*
 * Fills the quest window's two pages with a line for each unclaimed task and keeps their layout
 * right as lines come and go. Opening builds both pages from the task manager's live lists, then
 * picks a tab; after that, notifications drive the changes. curDailyOnDiaplayTaskNum links the
 * daily paths: it decides when the countdown line appears and whether the page scrolls. Layouts
 * requested too early wait in pendingLayouts for WindowUpdate.
 */
#include "quests/MSTaskView.h"

#include <algorithm>
#include <string>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "foundation/resource/ResourcePool.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskItem.h"
#include "quests/MSTaskManager.h"
#include "quests/MSTaskSwitcherTabItem.h"
#include "social/SocialUi.h"
#include "ui/GameUIUtils.h"
#include "ui/Notification.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

// Destroyed at the end of the frame; hidden at once so a layout in this
// frame leaves it out.
void RemoveChildren(engine::GameObject* table) {
  if (table == nullptr) return;
  engine::Transform& root = table->transform();
  // Because destruction is deferred, the child count and indices hold still while this loop runs.
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::GameObject& child = root.GetChild(i)->gameObject();
    child.SetActive(false);
    engine::Destroy(child);
  }
}

// Sorts the caller's list in place. Being stable, it keeps tasks of equal status and equal row ID
// in their previous order, so lines don't swap places between rebuilds.
void SortForDisplay(std::vector<MSTaskSaveModel>& tasks) {
  std::stable_sort(tasks.begin(), tasks.end(),
                   [](const MSTaskSaveModel& a, const MSTaskSaveModel& b) { return a.CompareTo(b) < 0; });
}

}  // namespace

void MSTaskView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  widgets::OnTap(GetObject("_CloseBtn"), *this, &MSTaskView::CloseMSTaskView);
  // Must be loaded before the two page builders run; without the prefab they create no task lines.
  _MSTaskItem = ResourcePool::Instance().LoadPrefab(TASK_ITEM);
  InitDailyTaskView();
  InitAchieveTaskView();
  MSTaskManager& tasks = MSTaskManager::Instance();
  // The window opens on the achievements only if they alone have a reward waiting. With 0 daily
  // and 2 achievement rewards it opens there; with 1 and 2, or 0 and 0, it opens on the daily
  // tasks.
  const bool noDailyClaim = !tasks.dailyTaskController || tasks.DailyTasksOnRewardingCount() == 0;
  const bool achieveClaim = tasks.achieveTaskController && tasks.AchieveTasksOnRewardingCount() > 0;
  if (MSTaskSwitcherTabItem* switcher = Switcher()) {
    switcher->UpdateSwithcerTabItem(!(noDailyClaim && achieveClaim), gameObject());
  }
  if (engine::GameObject* bg = GetObject("_BgSpr")) {
    if (auto* sprite = bg->GetComponent<engine::Sprite>()) ResourcePool::Instance().SetAtlas(*sprite);
  }
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickMedalBtn_1), false, false);
}

MSTaskSwitcherTabItem* MSTaskView::Switcher() const {
  engine::GameObject* switcher = GetObject("_SwitcherTabItem");
  return switcher != nullptr ? switcher->GetComponent<MSTaskSwitcherTabItem>() : nullptr;
}

// Safe to repeat: the count restarts at 0 and old lines are removed first. It runs at opening, on
// a daily refresh and on the first daily tap after opening on the achievements.
void MSTaskView::InitDailyTaskView() {
  std::vector<MSTaskSaveModel>& daily = MSTaskManager::Instance().OnGoingDailyTaskItems();
  curDailyOnDiaplayTaskNum = 0;
  SortForDisplay(daily);
  engine::GameObject* table = GetObject("_DailyTaskTable");
  RemoveChildren(table);
  if (table != nullptr && _MSTaskItem) {
    for (const MSTaskSaveModel& task : daily) {
      if (task.Status() == MSTaskStatus::onFinished) continue;
      // Counted before the line is created, so the number stands for unclaimed tasks even if a
      // line can't be made.
      ++curDailyOnDiaplayTaskNum;
      engine::GameObject* line = engine::Instantiate(_MSTaskItem, table);
      if (line == nullptr) continue;
      line->SetName(DAILY_LINE + task.unique_type);
      if (auto* item = line->GetComponent<MSTaskItem>()) item->InitTaskItem(task, true);
    }
  }
  // Added before the layout below so that the countdown line is placed with it.
  if (curDailyOnDiaplayTaskNum == 0) CheckDailyTaskTimeItem();
  Relayout("_DailyTaskTable", "_ScrollView");
  UpdateScroll();
}

// Keeps no count of its lines: this page has no countdown line and its scrolling isn't switched on
// and off.
void MSTaskView::InitAchieveTaskView() {
  std::vector<MSTaskSaveModel>& achievements = MSTaskManager::Instance().OnGoingAcieveTaskItems();
  SortForDisplay(achievements);
  engine::GameObject* table = GetObject("_AchieveTaskTable");
  RemoveChildren(table);
  if (table != nullptr && _MSTaskItem) {
    for (const MSTaskSaveModel& task : achievements) {
      if (task.Status() == MSTaskStatus::onFinished) continue;
      engine::GameObject* line = engine::Instantiate(_MSTaskItem, table);
      if (line == nullptr) continue;
      line->SetName(ACHIEVE_LINE + task.unique_type);
      if (auto* item = line->GetComponent<MSTaskItem>()) item->InitTaskItem(task, false);
    }
  }
  Relayout("_AchieveTaskTable", "_AchieveScrollView");
}

void MSTaskView::CheckDailyTaskTimeItem() {
  engine::GameObject* table = GetObject("_DailyTaskTable");
  auto countdown = ResourcePool::Instance().LoadPrefab(TIME_ITEM);
  if (table == nullptr || !countdown) return;
  if (engine::GameObject* line = engine::Instantiate(countdown, table)) line->SetName(DAILY_TIME_LINE);
}

// A short list is moved back to its start before scrolling is turned off; otherwise it could stay
// stuck at an offset the player can no longer undo. A count equal to SCROLL_LINE_COUNT still
// doesn't scroll.
void MSTaskView::UpdateScroll() {
  engine::GameObject* scroll = GetObject("_ScrollView");
  auto* view = scroll != nullptr ? scroll->GetComponent<engine::ScrollView>() : nullptr;
  if (view == nullptr) return;
  const bool scrolls = curDailyOnDiaplayTaskNum > SCROLL_LINE_COUNT;
  if (!scrolls) view->ResetPosition();
  view->SetEnabled(scrolls);
}

// Lines are placed before the scroll position is reset, so the reset works with the new positions.
// If the scale isn't usable yet, both steps are put off together. A missing table component skips
// only the placing.
void MSTaskView::Relayout(const char* table, const char* scroll) {
  engine::GameObject* tableObject = GetObject(table);
  auto* layout = tableObject != nullptr ? tableObject->GetComponent<engine::Table>() : nullptr;
  // Lines are measured through the window's scale, which opens from 0: a
  // table asked for meanwhile is laid out once the window has a size.
  if (layout != nullptr && !SocialUi::HasUsableScale(layout->transform())) {
    pendingLayouts.emplace_back(table, scroll);
    return;
  }
  if (layout != nullptr) layout->Reposition();
  engine::GameObject* scrollObject = GetObject(scroll);
  if (auto* view = scrollObject != nullptr ? scrollObject->GetComponent<engine::ScrollView>() : nullptr) {
    view->ResetPosition();
  }
}

void MSTaskView::WindowUpdate() {
  if (pendingLayouts.empty()) return;
  // Taken out first because Relayout may append to pendingLayouts, which would invalidate a loop
  // running over it. Requests put off again are tried on the next update.
  auto pending = std::move(pendingLayouts);
  pendingLayouts.clear();
  // Each comes back until the window has a size.
  for (const auto& [table, scroll] : pending) Relayout(table, scroll);
}

// Waits a frame because a claimed line is destroyed only at the end of the current one; laying out
// at once could leave a gap in its place.
engine::Routine MSTaskView::ResetDailyTable() {
  co_await engine::NextFrame{};
  Relayout("_DailyTaskTable", "_ScrollView");
}

engine::Routine MSTaskView::ResetAchieveTable() {
  co_await engine::NextFrame{};
  Relayout("_AchieveTaskTable", "_AchieveScrollView");
}

std::vector<std::uint32_t>& MSTaskView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_COMPLETED_DAILY_TASK);
  notifyList.push_back(NotifyConst::CMD_REFRESH_DAILY_TASK);
  notifyList.push_back(NotifyConst::CMD_COMPLETED_ACHIEVE_TASK);
  notifyList.push_back(NotifyConst::CMD_SELETE_DAILY_BUTTON);
  return notifyList;
}

void MSTaskView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_COMPLETED_DAILY_TASK:
      // Lowers the count without rebuilding the page, so it must match the lines built by
      // InitDailyTaskView. Going from 1 to 0 adds the countdown line; going from 3 to 2 only
      // updates scrolling and layout.
      --curDailyOnDiaplayTaskNum;
      if (curDailyOnDiaplayTaskNum == 0) CheckDailyTaskTimeItem();
      UpdateScroll();
      StartRoutine(ResetDailyTable());
      break;
    case NotifyConst::CMD_COMPLETED_ACHIEVE_TASK:
      StartRoutine(ResetAchieveTable());
      break;
    case NotifyConst::CMD_REFRESH_DAILY_TASK:
      // A full rebuild, which also sets the count afresh, so nothing has to be adjusted here.
      InitDailyTaskView();
      break;
    case NotifyConst::CMD_SELETE_DAILY_BUTTON: {
      GameStateManager& state = GameStateManager::Instance();
      // The flag is set when the window opens on the achievements. The first daily tap clears it
      // and rebuilds the page; later taps stop here and keep the existing lines.
      if (!state.isUnSelectedDailyTaskView) break;
      state.isUnSelectedDailyTaskView = false;
      InitDailyTaskView();
      break;
    }
    default:
      break;
  }
}

void MSTaskView::CloseMSTaskView() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_MSTaskView);
}
