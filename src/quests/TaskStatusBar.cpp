/*
 * Shows the state of a quest line by switching its parts, with the lock taking priority over the
 * status. Both public methods call Bind first, so Button can be used before any status is set.
 */
#include "quests/TaskStatusBar.h"

#include "quests/TaskItem.h"
#include "ui/WidgetParts.h"

namespace UI::View::Task {

using DataBase::SaveModel::TaskItem;

void TaskStatusBar::Bind() {
  if (bound) return;
  // Set before the lookups, so they run once and are not repeated for a part that was not found.
  bound = true;
  engine::Transform& root = transform();
  UnfinishedObj = widgets::Object(root, "UnfinishedObj");
  GotObj = widgets::Object(root, "GotObj");
  ClaimObj = widgets::Object(root, "ClaimObj");
  LockObj = widgets::Object(root, "LockObj");
  ButtonObj = widgets::Object(root, "Button");
}

engine::GameObject* TaskStatusBar::Button() {
  Bind();
  return ButtonObj.Get();
}

void TaskStatusBar::SetTaskStatus(std::int32_t taskStatus, bool isLocked) {
  Bind();
  widgets::Show(LockObj, isLocked);
  widgets::Show(UnfinishedObj, false);
  if (isLocked) {
    widgets::Show(GotObj, false);
    widgets::Show(ClaimObj, false);
    widgets::Show(ButtonObj, false);
    return;
  }
  switch (taskStatus) {
    case TaskItem::TASK_STATUS_FINISHED:
    case TaskItem::TASK_STATUS_UNFINISHED:
    case TaskItem::TASK_STATUS_GOT: {
      // The button appears only while the reward can be claimed. An unfinished quest shows none of
      // these parts.
      const bool claimable = taskStatus == TaskItem::TASK_STATUS_FINISHED;
      widgets::Show(GotObj, taskStatus == TaskItem::TASK_STATUS_GOT);
      widgets::Show(ClaimObj, claimable);
      widgets::Show(ButtonObj, claimable);
      break;
    }
    // An unknown status leaves the got, claim and button parts unchanged.
    default:
      break;
  }
}

}  // namespace UI::View::Task
