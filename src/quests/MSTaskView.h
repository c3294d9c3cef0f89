#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "quests/MSTaskSaveModel.h"
#include "ui/WindowBase.h"

class MSTaskSwitcherTabItem;

// The quest window of the medal-system tasks: the board's daily tasks and
// achievement chains on two pages, one line per task not yet claimed (lines
// from "Item/MSTaskItem"; the daily page shows the countdown line
// "Item/MSTaskTimeItem" once no daily line is left). The lists are the task
// controllers' own: building a page sorts them for display, which is the
// order they are saved in next. It opens on the achievements only when no
// daily task but an achievement can be claimed.
//
// Parts by name: "_CloseBtn", "_BgSpr", "_SwitcherTabItem", the daily page's
// "_ScrollView" (dragged only when more than three daily lines show) and
// table "_DailyTaskTable", the achievement table "_AchieveTaskTable".
class MSTaskView : public WindowBase {
 public:
  static constexpr const char* TASK_ITEM = "Item/MSTaskItem";
  static constexpr const char* TIME_ITEM = "Item/MSTaskTimeItem";
  static constexpr const char* DAILY_LINE = "daily_";
  static constexpr const char* DAILY_TIME_LINE = "daily_time";
  static constexpr const char* ACHIEVE_LINE = "achieve_";
  static constexpr std::int32_t SCROLL_LINE_COUNT = 3;

  void CloseMSTaskView();
  MSTaskSwitcherTabItem* Switcher() const;
  std::int32_t DailyLinesShown() const { return curDailyOnDiaplayTaskNum; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void WindowUpdate() override;

 private:
  void InitDailyTaskView();
  void InitAchieveTaskView();
  void CheckDailyTaskTimeItem();
  void UpdateScroll();
  // Lays a table out again, its scroll view back at the start.
  void Relayout(const char* table, const char* scroll);
  engine::Routine ResetDailyTable();
  engine::Routine ResetAchieveTable();

  std::shared_ptr<const engine::ObjectTemplate> _MSTaskItem;
  std::int32_t curDailyOnDiaplayTaskNum = 0;
  // Tables (and their scroll views) waiting for the window to have a size.
  std::vector<std::pair<const char*, const char*>> pendingLayouts;
};
