/*
 * Builds the quest list in a coroutine started from Start and keeps it right as quests are
 * claimed. Start finds the parts and prepares the line template, so the copies made later carry
 * its sorting orders and atlas. The coroutine splits the ongoing quests into two sorted lists,
 * makes titles and lines in batches, and publishes the claimable count near the end. Layout puts
 * itself off until the window has a usable scale, and Update retries it. A claimed line calls back
 * into OnTaskItemClaimed, which drops the quest from its list and removes the line.
 */
#include "quests/TaskView.h"

#include <algorithm>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "foundation/resource/ResourcePool.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/TaskItemView.h"
#include "quests/TaskManager.h"
#include "quests/TitleContainer.h"
#include "social/SocialUi.h"
#include "ui/WidgetParts.h"

namespace UI::View::Task {

namespace {

using DataBase::SaveModel::TaskItem;

template <typename T>
T* PartOf(const engine::Ref<engine::GameObject>& root, const char* name) {
  engine::GameObject* holder = root.Get();
  engine::GameObject* object = holder != nullptr ? widgets::Find(holder->transform(), name) : nullptr;
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Stable, so quests that CompareTo ranks equal keep the order in which the manager lists them.
void SortForDisplay(std::vector<TaskItem>& tasks) {
  std::stable_sort(tasks.begin(), tasks.end(), [](const TaskItem& a, const TaskItem& b) { return a.CompareTo(b) < 0; });
}

}  // namespace

void TaskView::Start() {
  engine::Transform& root = transform();
  _titleTemplate = widgets::Object(root, "TitleContainer");
  _itemTemplate = widgets::Object(root, "TaskItemView");
  _uiTable = widgets::Object(root, "_uiTable");
  _scrollView = widgets::Object(root, "_scrollView");
  QoBehaviorEventHelper::TrackOpenQuest();
  InitTaskItem();
  StartRoutine(DelayInstantiateItems());
}

// Works on the template before the coroutine copies it. Orders are relative to the scroll panel:
// with the panel at 7, particles get 9, the reward foreground 10 and the status panel 17; without
// a panel the base is 0.
void TaskView::InitTaskItem() {
  auto* scrollPanel = _scrollView.Get() != nullptr ? _scrollView->GetComponent<engine::Panel>() : nullptr;
  const int a = scrollPanel != nullptr ? scrollPanel->SortingOrder() : 0;
  if (auto* status = PartOf<engine::Panel>(_itemTemplate, "TaskStatus")) {
    status->SetSortingOrder(a + 10);
    status->SetDepth(a + 50);
  }
  if (auto* reward = PartOf<engine::Panel>(_itemTemplate, "Reward_Type_Foreground")) reward->SetSortingOrder(a + 3);
  for (const char* name : {"particle_1", "particle_2", "particle_3"}) {
    if (auto* particles = PartOf<engine::ParticleSystem>(_itemTemplate, name)) particles->SetSortingOrder(a + 2);
  }
  std::vector<engine::Ref<engine::Sprite>> sprites;
  if (engine::GameObject* line = _itemTemplate.Get()) {
    if (auto* own = line->GetComponent<engine::Sprite>()) sprites.emplace_back(own);
  }
  for (const char* name : {"Progress_Forground", "Progress", "Reward_Coin", "Oval"}) {
    if (auto* sprite = PartOf<engine::Sprite>(_itemTemplate, name)) sprites.emplace_back(sprite);
  }
  ResourcePool::Instance().SetAtlas(sprites);
}

void TaskView::AddTitle(const char* title) {
  engine::GameObject* original = _titleTemplate.Get();
  if (original == nullptr || _uiTable.Get() == nullptr) return;
  engine::GameObject* line = engine::Instantiate(*original, _uiTable.Get());
  if (line == nullptr) return;
  line->SetName(title);
  // TitleContainer reads TitleName in its Start, so it is set before the line goes active;
  // OnTaskItemClaimed later finds the daily title by it.
  if (auto* container = line->GetComponent<TitleContainer>()) container->TitleName = title;
  line->SetActive(true);
}

void TaskView::AddLine(const TaskItem& task) {
  engine::GameObject* original = _itemTemplate.Get();
  if (original == nullptr || _uiTable.Get() == nullptr) return;
  engine::GameObject* line = engine::Instantiate(*original, _uiTable.Get());
  if (line == nullptr) return;
  line->SetName("quest_" + task.unique_type);
  if (auto* view = line->GetComponent<TaskItemView>()) {
    view->TaskItem = task;
    // The callback holds a reference that is checked on each call, so a claim after the list is
    // gone does nothing.
    engine::Ref<TaskView> self(this);
    view->OnTaskTypeFinished = [self](TaskItemView& finished) {
      if (TaskView* list = self.Get()) list->OnTaskItemClaimed(finished);
    };
  }
  line->SetActive(true);
}

void TaskView::Layout() {
  engine::GameObject* table = _uiTable.Get();
  auto* layout = table != nullptr ? table->GetComponent<engine::Table>() : nullptr;
  if (layout == nullptr) return;
  // At an unusable scale nothing is laid out; the flag makes Update call again each frame until it
  // is.
  if (!SocialUi::HasUsableScale(layout->transform())) {
    layoutPending = true;
    return;
  }
  layoutPending = false;
  layout->Reposition();
  if (auto* scroll = _scrollView.Get() != nullptr ? _scrollView->GetComponent<engine::ScrollView>() : nullptr) {
    scroll->ResetPosition();
  }
}

void TaskView::Update() {
  if (layoutPending) Layout();
}

engine::Routine TaskView::DelayInstantiateItems() {
  co_await engine::NextFrame{};
  ongoingDailyTaskItems.clear();
  ongoingAchievementTaskItems.clear();
  TaskManager& quests = TaskManager::Instance();
  for (const TaskItem& task : quests.OngoingTaskItems()) {
    const auto row = quests.GetTaskConfigByID(task.current_task_id);
    // A quest without a config row has no known type and goes into neither list.
    if (!row) continue;
    if (row->task_type == TaskManager::DAILY_QUESTS_TASK_TYPE) ongoingDailyTaskItems.push_back(task);
    if (row->task_type == TaskManager::ACHIEVEMENTS_TASK_TYPE) ongoingAchievementTaskItems.push_back(task);
  }
  SortForDisplay(ongoingDailyTaskItems);
  SortForDisplay(ongoingAchievementTaskItems);

  // Counts lines across both sections, so a batch can span them: with 3 daily lines, the second
  // achievement completes the first five.
  int made = 0;
  int dailyLines = 0;
  for (const TaskItem& task : ongoingDailyTaskItems) {
    if (task.task_status == TaskItem::TASK_STATUS_GOT) continue;
    if (task.task_status == TaskItem::TASK_STATUS_FINISHED) ++_currentUnreadMsg;
    // Made with the first unclaimed daily line, so no title shows when all daily quests are
    // claimed.
    if (dailyLines == 0) AddTitle(DAILY_TITLE);
    AddLine(task);
    ++dailyLines;
    if (++made % BATCH == 0) {
      co_await engine::NextFrame{};
      Layout();
    }
  }
  Layout();
  int rankPosition = 0;
  if (!ongoingAchievementTaskItems.empty()) AddTitle(ACHIEVEMENT_TITLE);
  for (std::size_t i = 0; i < ongoingAchievementTaskItems.size(); ++i) {
    const TaskItem task = ongoingAchievementTaskItems[i];
    if (task.task_status == TaskItem::TASK_STATUS_GOT) continue;
    if (task.task_status == TaskItem::TASK_STATUS_FINISHED) ++_currentUnreadMsg;
    if (task.unique_type == TaskManager::ARCHIVE_RANK_TASK_ID) rankPosition = static_cast<int>(i);
    AddLine(task);
    if (++made % BATCH == 0) {
      co_await engine::NextFrame{};
      Layout();
    }
  }
  Layout();
  co_await engine::NextFrame{};
  quests.SetUnreadDailyQuestsMessageCount(_currentUnreadMsg);
  if (JumpToBadgeItem) {
    // With 4 daily lines and the rank quest at index 3 of the sorted achievements this is -14, and
    // the list is moved by 14 wheel steps. Without a rank quest only the daily lines count.
    jumpAmount = -2.0f * static_cast<float>(dailyLines + rankPosition);
    if (auto* scroll = _scrollView.Get() != nullptr ? _scrollView->GetComponent<engine::ScrollView>() : nullptr) {
      // As the scroll wheel moves it.
      scroll->MoveRelative({0.0f, -jumpAmount * engine::ScrollView::kWheelPixels});
      scroll->RestrictWithinBounds(true);
    }
  }
  co_await engine::NextFrame{};
  // Repositions the table directly, since Layout would also reset the scroll view and undo the
  // jump.
  if (auto* layout = _uiTable.Get() != nullptr ? _uiTable->GetComponent<engine::Table>() : nullptr) layout->Reposition();
  built = true;
}

bool TaskView::DailyTaskNeedClear() const {
  // True for an empty list as well, as after the last daily quest is erased.
  return std::all_of(ongoingDailyTaskItems.begin(), ongoingDailyTaskItems.end(),
                     [](const TaskItem& task) { return task.task_status == TaskItem::TASK_STATUS_GOT; });
}

void TaskView::OnTaskItemClaimed(TaskItemView& line) {
  const auto row = TaskManager::Instance().GetTaskConfigByID(line.TaskItem.current_task_id);
  const auto same = [&line](const TaskItem& task) {
    return task.unique_type == line.TaskItem.unique_type && task.current_task_id == line.TaskItem.current_task_id;
  };
  if (row && row->task_type == TaskManager::DAILY_QUESTS_TASK_TYPE) {
    // Erased before the check below: the stored copy still has its status from build time and
    // would keep the title in place.
    std::erase_if(ongoingDailyTaskItems, same);
    if (DailyTaskNeedClear() && _uiTable.Get() != nullptr) {
      engine::Transform& table = _uiTable->transform();
      for (std::size_t i = 0; i < table.ChildCount(); ++i) {
        engine::GameObject& child = table.GetChild(i)->gameObject();
        auto* title = child.GetComponent<TitleContainer>();
        if (title == nullptr || title->TitleName != DAILY_TITLE || child.IsDestroyed()) continue;
        child.SetActive(false);
        engine::Destroy(child);
        break;
      }
    }
  } else {
    // A quest whose config row is missing is handled here as well.
    std::erase_if(ongoingAchievementTaskItems, same);
  }
  line.gameObject().SetActive(false);
  engine::Destroy(line.gameObject());
  // Closes the gap without going through Layout, which would throw the player back to the start of
  // the list.
  if (auto* layout = _uiTable.Get() != nullptr ? _uiTable->GetComponent<engine::Table>() : nullptr) layout->Reposition();
}

}  // namespace UI::View::Task
