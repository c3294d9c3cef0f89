#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quests/MSTaskSaveModel.h"
#include "quests/MSTaskTables.h"

// The daily tasks of the board on screen in the medal-system generation:
// five kinds drawn for each UTC day of the corrected clock (three of kinds
// 1 to 5, two of kinds 11 to 14), counted from the reports of the task
// facade, claimed through the reward windows. It keeps the number of
// claimable tasks (every change posts 111) and saves the list per board at
// every change. Made by the facade at start-up and at every board switch.
//
// The get-plane kind ("1|5") takes its goal "level#count" from TaskNeedPlane
// at the board's highest plane level when it is drawn, and keeps it saved
// beside the list. The first draw of a board records its time, so it is not
// drawn again on the same day.
class MSDailyTaskController {
 public:
  static constexpr std::int32_t UPGRADE_CARD_SUB_TYPE = 3;
  static constexpr const char* DAILY_GET_PLANE_UNIQUE_TYPE = "1|5";
  static constexpr const char* LIST_KEY = "ms_on_going_daily_task_item";
  static constexpr const char* GET_PLANE_GOAL_KEY = "ms_daily_task_get_plane_complete_condition";

  using ClaimCallback = std::function<void(bool claimDailyTask)>;

  explicit MSDailyTaskController(MSTaskTables tables);

  // Draws a new set on a new day (156), else keeps the list, then counts
  // the claimable tasks again.
  void CheckDailyTask();
  void OnDoingDailyTask(const std::string& taskId, std::int32_t number);
  void OnDoingDailyGetPlaneTask(const std::string& taskId, std::int32_t planelevel);
  // Claims a claimable task: its status and the record of its reward reach
  // the disk in one flush; the reward window pays.
  void GetDailyReward(const MSTaskSaveModel& claimedTaskItem, const ClaimCallback& claimDailyTask);

  bool IsTaskCompleted(const MSTaskSaveModel& task) const;
  std::shared_ptr<const MSTaskInfoModel> GetTaskConfigByID(std::int32_t id) const { return tables.Row(id); }
  std::vector<MSTaskSaveModel>& OnGoingDailyTaskItems() { return onGoingDailyTaskItems; }
  std::int32_t MsDailyTasksCompleteMessageCount() const { return msDailyTasksCompleteMessageCount; }
  // A task for the first row of every daily group, without the draw.
  void CreatAllOnGoingDailyTaskItems();
  // The saved get-plane goal (level, count); none without a readable one.
  std::optional<std::pair<std::int64_t, std::int64_t>> GetPlaneGoal() const;

 private:
  void InitDailyTaskItems();
  void CreatOnGoingDailyTaskItems(std::int32_t kind);
  MSTaskSaveModel BuildBeginTaskItem(const MSTaskInfoModel& row);
  void Reach(MSTaskSaveModel& task);
  void SetCount(std::int32_t count);
  void Save() const;
  // A fresh set for today, its time recorded.
  void DrawNewSet(std::int64_t now);

  MSTaskTables tables;
  std::vector<MSTaskSaveModel> onGoingDailyTaskItems;
  bool listInMemory = false;
  std::int64_t lastDailyTaskSaveTime = 0;
  std::int32_t msDailyTasksCompleteMessageCount = 0;
};
