#include "quests/TaskStatusBar.h"

#include "progression/HudItemParts.h"
#include "quests/TaskItem.h"

namespace UI::View::Task {

using DataBase::SaveModel::TaskItem;

void TaskStatusBar::Bind() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  UnfinishedObj = hud::Object(root, "UnfinishedObj");
  GotObj = hud::Object(root, "GotObj");
  ClaimObj = hud::Object(root, "ClaimObj");
  LockObj = hud::Object(root, "LockObj");
  ButtonObj = hud::Object(root, "Button");
}

engine::GameObject* TaskStatusBar::Button() {
  Bind();
  return ButtonObj.Get();
}

void TaskStatusBar::SetTaskStatus(std::int32_t taskStatus, bool isLocked) {
  Bind();
  hud::Show(LockObj, isLocked);
  hud::Show(UnfinishedObj, false);
  if (isLocked) {
    hud::Show(GotObj, false);
    hud::Show(ClaimObj, false);
    hud::Show(ButtonObj, false);
    return;
  }
  switch (taskStatus) {
    case TaskItem::TASK_STATUS_FINISHED:
    case TaskItem::TASK_STATUS_UNFINISHED:
    case TaskItem::TASK_STATUS_GOT: {
      const bool claimable = taskStatus == TaskItem::TASK_STATUS_FINISHED;
      hud::Show(GotObj, taskStatus == TaskItem::TASK_STATUS_GOT);
      hud::Show(ClaimObj, claimable);
      hud::Show(ButtonObj, claimable);
      break;
    }
    default:
      break;
  }
}

}  // namespace UI::View::Task
