#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/BigNumber.h"
#include "foundation/Singleton.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "progression/PropType.h"
#include "quests/MSAchieveTaskController.h"
#include "quests/MSDailyTaskController.h"
#include "quests/MSTaskSaveModel.h"
#include "social/RankType.h"

// The medal-system tasks of the board on screen, as the rest of the game
// reaches them: every progress report of the board, the shop, the cards
// and the reward windows comes in here and goes to the daily tasks or the
// achievement chains. Both controllers are built anew from the board's
// saved lists at start-up and at every board switch (InitTaskManger);
// before that, reports are dropped. Daily reports also wait for the daily
// tasks to open (main board plane level 10 in the medal-system generation);
// achievement reports do not.
//
// Every report runs to its end (progress, status, counts, save) before it
// returns. Main thread only.
class MSTaskManager : public Singleton<MSTaskManager> {
 public:
  static constexpr const char* UNIQUE_TYPE_SEPARATOR = "|";
  static constexpr const char* DAILY_GET_PLANE_UNIQUE_TYPE = "1|5";
  static constexpr const char* DAILY_GET_CARDS_UNIQUE_TYPE = "1|2";
  static constexpr char GET_PLANE_COMPLETE_CON = '#';
  static constexpr std::int32_t DAILY_TYPE = 1;

  // New controllers from the board on screen's saved lists.
  void InitTaskManger();

  void MSDoDailyMergeTask();
  void MSDoDailyGetCardTask(std::int32_t cardNumber);
  void MSDoDailyUpgradeCardTask();
  void MSDoDailyCostDimaondTask(std::int32_t diamondNumber);
  void MSDoDailyGetNewPlaneTask(std::int32_t planeLevel);
  void MSDoDailyBuyPlaneInShopTask();
  void MSDoGetSpeedUpTask();
  void MSDoGetFreeBonusRewardTask();
  void MSDoGetSpinRewardTask();
  void MSDoGetVideoPlaneTask();
  void MSDoFreeUpgradePlaneTask();

  void MSDoAchieveGetPlaneTask(std::int32_t planelevel);
  void MSDoAchieveCardLevelUpTask(PropType propType, std::int32_t cardLevel);
  void MSDoAchieveTotalProfitPerSecTask();
  void MSDoAchieveTotalEarningsTask();
  void MSDoAchieveRankTask(RankType rankType, std::int64_t rank, std::int64_t totalPlayCount);
  void OnMaxPlaneLevelChange(std::int32_t nowPlanelevel);

  void GetDailyReward(const MSTaskSaveModel& claimedTaskItem, const MSDailyTaskController::ClaimCallback& callback);
  void GetAchieveReward(const MSTaskSaveModel& claimedTaskItem,
                        const MSAchieveTaskController::NewTaskCallback& onNewTaskCallback);

  // The live lists (empty while the controllers are absent).
  std::vector<MSTaskSaveModel>& OnGoingDailyTaskItems();
  std::vector<MSTaskSaveModel>& OnGoingAcieveTaskItems();
  std::int32_t DailyTasksOnRewardingCount() const;
  std::int32_t AchieveTasksOnRewardingCount() const;
  bool DailyTasksOnRewarding() const { return DailyTasksOnRewardingCount() > 0; }
  bool AchieveTasksOnRewarding() const { return AchieveTasksOnRewardingCount() > 0; }
  bool ShowQuestReddot() const { return DailyTasksOnRewarding() || AchieveTasksOnRewarding(); }
  std::string MSDailyGetPlaneTaskComCondition() const;
  std::shared_ptr<const MSTaskInfoModel> GetTaskConfigByID(std::int32_t taskID) const;
  std::int32_t AchievePlaneTaskNeedCondition(const MSTaskInfoModel& infoModel) const;
  BigNumber AchieveEarningsTaskNeedCondition(const MSTaskInfoModel& infoModel) const;
  // Runs the day check, then the seconds from the corrected now to the next
  // UTC midnight of the device clock.
  std::int64_t DailyTaskRefreshCountDown();

  // Tests: from now on every report is also kept, as its call
  // ("MSDoDailyGetCardTask(5)", "MSDoAchieveRankTask(1,20,49)"), in order.
  void RecordReportsForTesting() { recordedReports.emplace(); }
  std::vector<std::string> RecordedReports() const { return recordedReports.value_or(std::vector<std::string>{}); }

  // Absent until InitTaskManger.
  std::shared_ptr<MSDailyTaskController> dailyTaskController;
  std::shared_ptr<MSAchieveTaskController> achieveTaskController;

 private:
  friend class foundation::BasicSingleton<MSTaskManager, foundation::GameSingletonFamily>;
  MSTaskManager() = default;

  // The daily controller when daily reports count now; null otherwise.
  MSDailyTaskController* DailyReports() const;
  void Daily(std::int32_t subtype, std::int32_t amount);

  void Note(const char* call, std::initializer_list<std::int64_t> arguments = {});

  std::vector<MSTaskSaveModel> noTasks;
  std::optional<std::vector<std::string>> recordedReports;
};
