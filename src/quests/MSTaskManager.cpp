#include "quests/MSTaskManager.h"

void MSTaskManager::InitTaskManger() { achieveTaskController = std::make_shared<MSAchieveTaskController>(); }

void MSTaskManager::MSDoDailyGetCardTask(std::int32_t number) {
  cardReports.push_back("MSDoDailyGetCardTask(" + std::to_string(number) + ")");
}

void MSTaskManager::MSDoDailyUpgradeCardTask() { cardReports.push_back("MSDoDailyUpgradeCardTask()"); }

void MSTaskManager::MSDoAchieveCardLevelUpTask(PropType type, std::int32_t level) {
  cardReports.push_back("MSDoAchieveCardLevelUpTask(" + std::to_string(static_cast<int>(type)) + "," +
                        std::to_string(level) + ")");
}
