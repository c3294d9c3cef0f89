#pragma once

#include <memory>

#include "foundation/Singleton.h"
#include "quests/MSAchieveTaskController.h"

// The medal-system daily and achievement tasks. Until the tasks are built
// the controllers hold none, so progress reports change nothing.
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

  // Absent until the task system has started.
  std::shared_ptr<MSAchieveTaskController> achieveTaskController;

 private:
  friend class foundation::BasicSingleton<MSTaskManager, foundation::GameSingletonFamily>;
  MSTaskManager() = default;
};
