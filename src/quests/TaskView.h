#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "quests/TaskItem.h"

namespace UI::View::Task {

class TaskItemView;

// The list of the legacy quest window: a "DAILY QUESTS" title and the daily
// quests not yet claimed, then an "ACHIEVEMENTS" title and the achievements,
// sorted for display. Lines are copies of the line template of the layout,
// made in batches of five a frame apart (a long list fills in over several
// frames), the list laid out after each batch. Once built it sets the quest
// button's count to the claimable lines and, asked to, scrolls towards the
// rank trophy.
//
// Parts by name below it: "_scrollView", "_uiTable", and the inactive
// templates "TitleContainer" and "TaskItemView".
class TaskView : public engine::Component {
 public:
  static constexpr const char* DAILY_TITLE = "DAILY QUESTS";
  static constexpr const char* ACHIEVEMENT_TITLE = "ACHIEVEMENTS";
  static constexpr int BATCH = 5;

  bool JumpToBadgeItem = false;

  void OnTaskItemClaimed(TaskItemView& line);
  bool DailyTaskNeedClear() const;
  bool Built() const { return built; }
  // The scroll-wheel amount the list was moved by when it jumped (0: none).
  float JumpAmount() const { return jumpAmount; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void InitTaskItem();
  engine::Routine DelayInstantiateItems();
  void AddTitle(const char* title);
  void AddLine(const DataBase::SaveModel::TaskItem& task);
  // The table laid out again, the scroll view back at its start; once the
  // window has a size (it opens from scale 0).
  void Layout();

  engine::Ref<engine::GameObject> _titleTemplate;
  engine::Ref<engine::GameObject> _itemTemplate;
  engine::Ref<engine::GameObject> _uiTable;
  engine::Ref<engine::GameObject> _scrollView;
  std::vector<DataBase::SaveModel::TaskItem> ongoingDailyTaskItems;
  std::vector<DataBase::SaveModel::TaskItem> ongoingAchievementTaskItems;
  std::int32_t _currentUnreadMsg = 0;
  bool layoutPending = false;
  bool built = false;
  float jumpAmount = 0.0f;
};

}  // namespace UI::View::Task
