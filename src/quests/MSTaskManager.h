#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "progression/PropType.h"
#include "quests/MSAchieveTaskController.h"
#include "social/RankType.h"

// The medal-system daily and achievement tasks. Until the tasks are built
// the controllers hold none, so progress reports change nothing; the card
// reports are kept in CardReports, in the order they came, as the tasks will
// receive them.
class MSTaskManager : public Singleton<MSTaskManager> {
 public:
  // Sets up the task controllers of the board on screen.
  void InitTaskManger();

  void MSDoDailyMergeTask() {}
  void MSDoDailyGetNewPlaneTask(int /*planeLevel*/) {}
  void MSDoAchieveGetPlaneTask(int /*planeLevel*/) {}
  void OnMaxPlaneLevelChange(int /*level*/) {}
  void MSDoDailyCostDimaondTask(int /*diamondsSpent*/) {}
  // The profit per second changed: the achievement re-checks itself, when
  // the achievements have started.
  void MSDoAchieveTotalProfitPerSecTask() {
    if (achieveTaskController) achieveTaskController->TotalProfitPerSecChange();
  }
  // Cards collected (a positive number).
  void MSDoDailyGetCardTask(std::int32_t number);
  // One card level-up.
  void MSDoDailyUpgradeCardTask();
  // A card kind's new level.
  void MSDoAchieveCardLevelUpTask(PropType type, std::int32_t level);

  // A plane bought in the plane shop (coins or diamonds) and a plane got
  // from a video; kept in ShopReports until the daily tasks are built.
  void MSDoDailyBuyPlaneInShopTask() { shopReports.emplace_back("MSDoDailyBuyPlaneInShopTask()"); }
  void MSDoGetVideoPlaneTask() { shopReports.emplace_back("MSDoGetVideoPlaneTask()"); }
  // A bought plane upgraded for a video.
  void MSDoFreeUpgradePlaneTask() { shopReports.emplace_back("MSDoFreeUpgradePlaneTask()"); }
  // A speed-up bought in the speed-up window (video or diamonds).
  void MSDoGetSpeedUpTask() { shopReports.emplace_back("MSDoGetSpeedUpTask()"); }
  const std::vector<std::string>& ShopReports() const { return shopReports; }

  // A free bonus taken from its window and a spin-wheel win; kept in
  // RewardReports until the daily tasks are built.
  void MSDoGetFreeBonusRewardTask() { rewardReports.emplace_back("MSDoGetFreeBonusRewardTask()"); }
  void MSDoGetSpinRewardTask() { rewardReports.emplace_back("MSDoGetSpinRewardTask()"); }
  const std::vector<std::string>& RewardReports() const { return rewardReports; }

  // A permanent-board answer: the player's rank among that many players.
  // Kept in RankReports ("MSDoAchieveRankTask(1,20,49)") until the
  // achievements are built.
  void MSDoAchieveRankTask(RankType type, std::int64_t rank, std::int64_t total) {
    rankReports.push_back("MSDoAchieveRankTask(" + std::to_string(static_cast<int>(type)) + "," +
                          std::to_string(rank) + "," + std::to_string(total) + ")");
  }
  const std::vector<std::string>& RankReports() const { return rankReports; }

  // "MSDoDailyGetCardTask(3)", "MSDoDailyUpgradeCardTask()",
  // "MSDoAchieveCardLevelUpTask(2,4)".
  const std::vector<std::string>& CardReports() const { return cardReports; }

  // Daily and achievement tasks waiting for their reward to be collected.
  // None waits until the tasks are built; tests may set the counts.
  std::int32_t DailyTasksOnRewardingCount() const { return dailyTasksOnRewardingCount; }
  std::int32_t AchieveTasksOnRewardingCount() const { return achieveTasksOnRewardingCount; }
  bool DailyTasksOnRewarding() const { return dailyTasksOnRewardingCount > 0; }
  bool AchieveTasksOnRewarding() const { return achieveTasksOnRewardingCount > 0; }
  void SetOnRewardingCountsForTesting(std::int32_t daily, std::int32_t achievements) {
    dailyTasksOnRewardingCount = daily;
    achieveTasksOnRewardingCount = achievements;
  }

  // Absent until the task system has started.
  std::shared_ptr<MSAchieveTaskController> achieveTaskController;

 private:
  friend class foundation::BasicSingleton<MSTaskManager, foundation::GameSingletonFamily>;
  MSTaskManager() = default;

  std::vector<std::string> cardReports;
  std::vector<std::string> shopReports;
  std::vector<std::string> rewardReports;
  std::vector<std::string> rankReports;
  std::int32_t dailyTasksOnRewardingCount = 0;
  std::int32_t achieveTasksOnRewardingCount = 0;
};
